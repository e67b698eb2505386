// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The painting core's exceptions: Exception, the base of every exception of the components and
// the program, and EOverflow, which the gradient's arithmetic raises.

#include <zel/zelpainting_export.h>

#include <QByteArray>
#include <QCoreApplication>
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

/// A floating-point result too large for its format, "Floating point overflow".
class ZEL_PAINTING_EXPORT EOverflow : public Exception {
public:
    /// The overflow, with its fixed message.
    EOverflow() : Exception(QCoreApplication::translate("painting", "Floating point overflow")) {}
    const char* ClassName() const override { return "EOverflow"; }
};

}  // namespace zel
