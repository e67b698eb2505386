// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "stdctrls.h"

#include <zel/private/storeifnew_p.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace zel {

void ApplyBackgroundColor(QWidget* peer, TColor color)
{
    if (!peer)
        return;
    QPalette palette = peer->palette();
    palette.setColor(QPalette::Window, ColorToQColor(color));
    peer->setPalette(palette);
    peer->setAutoFillBackground(true);
}

void ApplyTextColor(QWidget* peer, TColor color)
{
    if (!peer)
        return;
    const QColor text = ColorToQColor(color);
    QPalette palette = peer->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    peer->setPalette(palette);
}

// ---------------------------------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    AttachPeer(button);
    // clicked comes from the mouse, the space key and the accelerator alike, never from code.
    connect(button, &QPushButton::clicked, this, [this] { Click(); });
    SetBounds(Left(), Top(), 75, 25);
    ApplyTextColor(button, Font()->Color());
}

TButton::~TButton() = default;

void TButton::CaptionChanged()
{
    // The button's own mnemonic handling reads '&' the way captions write it.
    if (auto* button = qobject_cast<QPushButton*>(Peer()))
        button->setText(Caption());
}

void TButton::FontChanged()
{
    TWinControl::FontChanged();
    ApplyTextColor(Peer(), Font()->Color());
}

// ---------------------------------------------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner)
{
    auto* box = new QGroupBox;
    // The frame runs through the middle of the caption, which sits on it at the top left, so
    // the area below the caption line (AlignRect) lies inside the frame.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    AttachPeer(box);
    SetBounds(Left(), Top(), 185, 105);
    ApplyBackgroundColor(Peer(), Color());
    ApplyTextColor(Peer(), Font()->Color());
}

TCustomGroupBox::~TCustomGroupBox() = default;

TRect TCustomGroupBox::AlignRect() const
{
    return {kFrameInset, kCaptionInset, std::max(kFrameInset, Width() - kFrameInset),
            std::max(kCaptionInset, Height() - kFrameInset)};
}

void TCustomGroupBox::CaptionChanged()
{
    if (auto* box = qobject_cast<QGroupBox*>(Peer()))
        box->setTitle(Caption());
}

void TCustomGroupBox::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyBackgroundColor(Peer(), Color());
}

void TCustomGroupBox::FontChanged()
{
    TWinControl::FontChanged();
    ApplyTextColor(Peer(), Font()->Color());
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}

// ---------------------------------------------------------------------------------------------

namespace {

struct ScrollBarPolicies {
    Qt::ScrollBarPolicy Horizontal;
    Qt::ScrollBarPolicy Vertical;
};

// Indexed by TScrollStyle: a bar the style names is always shown, the other never.
constexpr std::array<ScrollBarPolicies, 4> kScrollBarPolicies{{
    {Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},  // ssNone
    {Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},   // ssHorizontal
    {Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},   // ssVertical
    {Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},    // ssBoth
}};

// An Alt chord that no accelerator took: Qt's text control would type its letter. Ctrl+Alt is
// left to it, being how some keyboards report AltGr.
bool IsUnclaimedAltChord(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)
           && !event.text().isEmpty();
}

// The memo's peer. Qt's text control fails on a paste from a clipboard that holds nothing (on X11
// while no program owns the clipboard or the selection), whether by Ctrl+V, Shift+Insert or the
// middle button; a paste without text leaves the text as it is. Alt and a key types nothing.
class MemoEdit : public QPlainTextEdit {
protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText())
            QPlainTextEdit::insertFromMimeData(source);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsUnclaimedAltChord(*event)) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// Every line of the document, a trailing empty one included. A block is a paragraph; a line
// separator inside one (typed with Shift+Enter) breaks the line as well.
QStringList AllLines(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.text().split(QChar::LineSeparator);
    return lines;
}

// The longest run without a line break opportunity that is wrapped at word boundaries. Qt looks
// for the end of the word afresh at each line it breaks such a run into, which costs the square
// of its length (a million characters take minutes); a text with a longer run is wrapped
// anywhere instead.
constexpr qsizetype kMaxUnbreakableRun = 10000;

QTextOption::WrapMode WrapModeFor(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - previous > kMaxUnbreakableRun)
            return QTextOption::WrapAnywhere;
        previous = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

QString CutLine(const QString& line, int length)
{
    if (line.size() <= length)
        return line;
    // Never keep half of a surrogate pair.
    if (line.at(length - 1).isHighSurrogate())
        --length;
    return line.left(length);
}

}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner), FDocument(new QTextDocument(this))
{
    FDocument->setDocumentLayout(new QPlainTextDocumentLayout(FDocument));
    auto* edit = new MemoEdit;
    edit->setDocument(FDocument);
    AttachPeer(edit);
    connect(FDocument, &QTextDocument::contentsChanged, this, [this] { FLinesValid = false; });
    SetBounds(Left(), Top(), 185, 89);
    edit->setTabChangesFocus(!FWantTabs);
    edit->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    ApplyScrollBars();
    ApplyTextColor(edit, Font()->Color());
}

TMemo::~TMemo() = default;

const QStringList& TMemo::CurrentLines() const
{
    if (!FLinesValid) {
        FLines = AllLines(*FDocument);
        // A text that ends in a line break has as many lines as without it.
        if (!FLines.isEmpty() && FLines.constLast().isEmpty())
            FLines.removeLast();
        FLinesValid = true;
    }
    return FLines;
}

QStringList TMemo::Lines() const { return CurrentLines(); }

void TMemo::SetLines(const QStringList& value)
{
    // A final line break adds no line, so an empty last line needs one break of its own.
    const bool endsEmpty = !value.isEmpty() && value.constLast().isEmpty();
    SetText(value.join(u'\n') + (endsEmpty ? QStringLiteral("\n") : QString()));
}

QString TMemo::Text() const { return AllLines(*FDocument).join(u'\n'); }

void TMemo::SetText(const QString& value)
{
    if (value == Text())
        return;
    auto* edit = qobject_cast<QPlainTextEdit*>(Peer());
    if (edit)
        edit->setWordWrapMode(WrapModeFor(value));
    FDocument->setPlainText(value);
    // A new text is shown from its first line.
    if (edit)
        edit->moveCursor(QTextCursor::Start);
}

int TMemo::LineCount() const { return static_cast<int>(CurrentLines().size()); }

QString TMemo::Line(int index) const
{
    const QStringList& lines = CurrentLines();
    if (index < 0 || index >= lines.size())
        return {};
    return CutLine(lines.at(index), kMaxLineLength);
}

void TMemo::SetReadOnly(bool value)
{
    if (!detail::StoreIfNew(FReadOnly, value))
        return;
    auto* edit = qobject_cast<QPlainTextEdit*>(Peer());
    if (!edit)
        return;
    edit->setReadOnly(value);
    // Read-only text that Tab reaches shows a caret, which the arrow keys move through it, as
    // Qt's read-only text views do; otherwise its focus shows nowhere.
    if (value)
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle value)
{
    if (detail::StoreIfNew(FScrollBars, value))
        ApplyScrollBars();
}

void TMemo::ApplyScrollBars()
{
    auto* edit = qobject_cast<QPlainTextEdit*>(Peer());
    if (!edit || FScrollBars >= kScrollBarPolicies.size())
        return;
    const ScrollBarPolicies& policies = kScrollBarPolicies[FScrollBars];
    edit->setHorizontalScrollBarPolicy(policies.Horizontal);
    edit->setVerticalScrollBarPolicy(policies.Vertical);
}

void TMemo::SetWantTabs(bool value)
{
    if (!detail::StoreIfNew(FWantTabs, value))
        return;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Peer()))
        edit->setTabChangesFocus(!value);
}

void TMemo::SetWordWrap(bool value)
{
    if (!detail::StoreIfNew(FWordWrap, value))
        return;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Peer()))
        edit->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::FontChanged()
{
    TWinControl::FontChanged();
    ApplyTextColor(Peer(), Font()->Color());
}

}  // namespace zel
