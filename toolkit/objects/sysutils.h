// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The library's exceptions. Every failure the components and the program can meet is one of
// these, and all of them derive from Exception, itself a std::exception; the dispatch point of
// TApplication turns an escaping one into the default error box.

#include <zel/zelpainting_export.h>

#include <QString>

#include <exception>

namespace zel {

/// The base of every exception of the library: a message for the error box.
class ZEL_PAINTING_EXPORT Exception : public std::exception {
public:
    /// An exception with this message.
    explicit Exception(QString message);
    /// The message, as the error box shows it (the box adds a full stop).
    const QString& Message() const { return FMessage; }
    /// The class name as the last-resort error box shows it.
    virtual const char* ClassName() const { return "Exception"; }
    /// The message in UTF-8.
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

/// An input/output run-time error; the message is chosen by its code.
class ZEL_PAINTING_EXPORT EInOutError : public Exception {
public:
    /// The error of this input/output code, with the message the code names.
    explicit EInOutError(int code);
    /// The same error with a message of its own, for a failure that says more than its code.
    EInOutError(int code, QString message);
    /// The input/output code (the value IOResult would have given).
    int ErrorCode() const { return FErrorCode; }
    const char* ClassName() const override { return "EInOutError"; }
    /// The message of an input/output code ("Disk full" for 101).
    static QString MessageFor(int code);

private:
    int FErrorCode;
};

/// A printing failure: no printer, a refused or failed job.
class ZEL_PAINTING_EXPORT EPrinter : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPrinter"; }
};

/// An operation that cannot be carried out in the object's state, such as drawing on a control
/// that has no window to draw on.
class ZEL_PAINTING_EXPORT EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EInvalidOperation"; }
};

/// A floating-point result too large for its format, "Floating point overflow".
class ZEL_PAINTING_EXPORT EOverflow : public Exception {
public:
    /// The overflow, with its fixed message.
    EOverflow() : Exception(QStringLiteral("Floating point overflow")) {}
    const char* ClassName() const override { return "EOverflow"; }
};

/// Text of a stored form description that is no token or no valid sequence of tokens; the
/// reader turns it into an EReadError naming the form.
class ZEL_PAINTING_EXPORT EParserError : public Exception {
public:
    /// The fault found on a line (counted from 1).
    EParserError(int line, const QString& fault);
    /// The line of the fault, counted from 1.
    int Line() const { return FLine; }
    /// What was wrong, without the line.
    const QString& Fault() const { return FFault; }
    const char* ClassName() const override { return "EParserError"; }

private:
    int FLine;
    QString FFault;
};

/// Reading or writing a stored form description failed.
class ZEL_PAINTING_EXPORT EFilerError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EFilerError"; }
};

/// A stored form description that cannot be read: names the form, the line and the fault.
class ZEL_PAINTING_EXPORT EReadError : public EFilerError {
public:
    /// The fault on a line of the named form's description.
    EReadError(const QString& form, int line, const QString& fault);
    const char* ClassName() const override { return "EReadError"; }
};

/// A component that cannot be written as a stored form description without losing a value.
class ZEL_PAINTING_EXPORT EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
    const char* ClassName() const override { return "EWriteError"; }
};

/// Input as an error message quotes it: control, format and separator characters written by code
/// as the stored forms write them (#0, #9, #8238 for a right-to-left override), and a text longer
/// than a message line can hold cut after its first characters with "...". A message built from
/// it is one short line that reads in its own order, whatever the input was.
ZEL_PAINTING_EXPORT QString InputForMessage(QStringView text);

}  // namespace zel
