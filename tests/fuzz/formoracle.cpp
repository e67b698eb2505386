// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formoracle.h"

#include "fuzzroots.h"
#include <zel/classregistry.h>
#include <zel/formreader.h>
#include <zel/formwriter.h>
#include <zel/private/formvalues_p.h>
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <memory>

namespace zel::fuzz {

namespace {

// The root the text describes: one of the program's windows, or any registered class (a
// label, a plain form), or, for a class nobody knows, a main window that will refuse it.
std::unique_ptr<TComponent> MakeRoot(const QString& text)
{
    static const QRegularExpression header(QStringLiteral(R"(^\s*object\s+(?:\w+\s*:\s*)?(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString className = header.match(text).captured(1);
    if (className.compare(QLatin1String("TfrmOrder"), Qt::CaseInsensitive) == 0)
        return std::make_unique<TEmptyOrder>(nullptr);
    if (className.compare(QLatin1String("TForm1"), Qt::CaseInsensitive) != 0)
        if (const TComponentFactory factory = FindComponentClass(className))
            return std::unique_ptr<TComponent>(factory(nullptr));
    return std::make_unique<TEmptyForm1>(nullptr);
}

std::unique_ptr<TComponent> MakeLike(const TComponent& root)
{
    if (qobject_cast<const TForm1*>(&root))
        return std::make_unique<TEmptyForm1>(nullptr);
    if (qobject_cast<const TfrmOrder*>(&root))
        return std::make_unique<TEmptyOrder>(nullptr);
    return std::unique_ptr<TComponent>(FindComponentClass(BareClassName(root))(nullptr));
}

std::string Utf8(const QString& text) { return text.toStdString(); }

std::optional<std::string> CheckReadBack(const TComponent& root)
{
    QString first;
    try {
        first = WriteComponent(root);
    } catch (const std::exception& error) {
        return "a description that was read cannot be written: " + std::string(error.what());
    }
    const std::unique_ptr<TComponent> copy = MakeLike(root);
    try {
        ReadComponent(first, QStringLiteral("WRITTEN"), *copy);
    } catch (const std::exception& error) {
        return "what the writer wrote does not read back: " + std::string(error.what());
    }
    QString second;
    try {
        second = WriteComponent(*copy);
    } catch (const std::exception& error) {
        return "the copy cannot be written: " + std::string(error.what());
    }
    if (second != first)
        return "the copy writes another text:\n" + Utf8(first) + "----\n" + Utf8(second);
    return std::nullopt;
}

// What an event loop does between two inputs: the events the input's windows posted are
// delivered, due timers (the font cache's clean-up among them) run, and objects given to
// deleteLater go. Without it Qt's queue of posted events grows over a run, and every widget
// destroyed searches all of it, so a worker would grow and slow down by the hour.
void FinishInput()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::optional<std::string> CheckOnce(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    const std::unique_ptr<TComponent> root = MakeRoot(text);
    const QString before = WriteComponent(*root);
    const QString name = root->Name();
    try {
        ReadComponent(text, QStringLiteral("FUZZ"), *root);
    } catch (const EReadError&) {
        if (!root->Components().empty())
            return "components are left after an error";
        if (root->Name() != name)
            return "the root's name changed after an error: " + Utf8(root->Name());
        if (root->Loading())
            return "the root is still loading after an error";
        const QString after = WriteComponent(*root);
        if (after != before)
            return "the root writes otherwise after an error:\n" + Utf8(before) + "----\n"
                   + Utf8(after);
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string("an exception other than EReadError escaped: ") + error.what();
    } catch (...) {
        return "an exception of unknown type escaped";
    }
    return CheckReadBack(*root);
}

}  // namespace

void RegisterFormClasses()
{
    RegisterStandardClasses();
    RegisterZelGrad();
    RegisterZelVertLabel();
}

std::optional<std::string> CheckForm(const QByteArray& input)
{
    std::optional<std::string> broken = CheckOnce(input);
    FinishInput();
    return broken;
}

}  // namespace zel::fuzz
