#pragma once
// The library's exceptions. Every failure the components and the program can meet is one of
// these; the dispatch point of TApplication turns an escaping one into the default error box.

#include <QString>
#include <exception>

namespace zel {

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return FMessage; }
    // The class name as the last-resort error box shows it.
    virtual const char* ClassName() const { return "Exception"; }
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

// An input/output run-time error; the message is chosen by its code.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    // The same error with a message of its own, for a failure that says more than its code.
    EInOutError(int code, QString message);
    int ErrorCode() const { return FErrorCode; }
    const char* ClassName() const override { return "EInOutError"; }
    static QString MessageFor(int code);

private:
    int FErrorCode;
};

class EPrinter : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPrinter"; }
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EInvalidOperation"; }
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception(QStringLiteral("Floating point overflow")) {}
    const char* ClassName() const override { return "EOverflow"; }
};

// A stored form description that cannot be read: names the form, the line and the fault.
class EReadError : public Exception {
public:
    EReadError(const QString& form, int line, const QString& fault);
    const char* ClassName() const override { return "EReadError"; }
};

}  // namespace zel
