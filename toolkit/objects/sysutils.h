// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The toolkit's exceptions, each an Exception of the painting core, and input as they quote it.

#include <zel/exception.h>
#include <zel/zeltoolkit_export.h>

#include <QString>
#include <QStringView>

namespace zel {

/// An input/output run-time error; the message is chosen by its code.
class ZEL_TOOLKIT_EXPORT EInOutError : public Exception {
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
class ZEL_TOOLKIT_EXPORT EPrinter : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPrinter"; }
};

/// An operation that cannot be carried out in the object's state, such as drawing on a control
/// that has no window to draw on.
class ZEL_TOOLKIT_EXPORT EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EInvalidOperation"; }
};

/// Text of a stored form description that is no token or no valid sequence of tokens; the
/// reader turns it into an EReadError naming the form.
class ZEL_TOOLKIT_EXPORT EParserError : public Exception {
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
class ZEL_TOOLKIT_EXPORT EFilerError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EFilerError"; }
};

/// A stored form description that cannot be read: names the form, the line and the fault.
class ZEL_TOOLKIT_EXPORT EReadError : public EFilerError {
public:
    /// The fault on a line of the named form's description.
    EReadError(const QString& form, int line, const QString& fault);
    const char* ClassName() const override { return "EReadError"; }
};

/// A component that cannot be written as a stored form description without losing a value.
class ZEL_TOOLKIT_EXPORT EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
    const char* ClassName() const override { return "EWriteError"; }
};

/// Input as an error message quotes it: control, format and separator characters written by code
/// as the stored forms write them (#0, #9, #8238 for a right-to-left override), and a text longer
/// than a message line can hold cut after its first characters with "...". A message built from
/// it is one short line that reads in its own order, whatever the input was.
ZEL_TOOLKIT_EXPORT QString InputForMessage(QStringView text);

}  // namespace zel
