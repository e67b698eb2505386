// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "inkbounds_p.h"

#include <QFontMetrics>
#include <QList>
#include <QPainterPath>

#include <algorithm>

namespace zel {

namespace {

bool HasMarks(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return QChar::isMark(char32_t(c)); });
}

}  // namespace

// Qt's tight box of a text without ink is empty but not null (it stands at 100000, 100000, and a
// tab gives it a width), and it leaves out accents placed on their letter by the font: for a
// text with such marks, or one Qt finds no ink in, the glyphs' outlines count too.
QRect InkOf(const QFont& font, const QString& text)
{
    QRect ink = QFontMetrics(font).tightBoundingRect(text);
    if (ink.isEmpty())
        ink = QRect();
    if (ink.isNull() || HasMarks(text)) {
        QPainterPath outline;
        outline.addText(0, 0, font, text);
        const QRect outlined = outline.boundingRect().toAlignedRect();
        if (!outlined.isEmpty())
            ink = ink.isNull() ? outlined : ink | outlined;
    }
    return ink.isNull() ? QRect() : ink.adjusted(-1, -1, 1, 1);
}

// A quarter turn clockwise takes the layer's pixel (x, y) to (X - 1 - y, Y + x), one
// counter-clockwise to (X + y, Y - 1 - x).
QRect TurnedRect(const QRect& rect, QPoint at, TLayerTurn turn)
{
    if (rect.isNull())
        return rect;
    switch (turn) {
    case ltClockwise:
        return QRect(QPoint(at.x() - 1 - rect.bottom(), at.y() + rect.left()),
                     QPoint(at.x() - 1 - rect.top(), at.y() + rect.right()));
    case ltCounterClockwise:
        return QRect(QPoint(at.x() + rect.top(), at.y() - 1 - rect.right()),
                     QPoint(at.x() + rect.bottom(), at.y() - 1 - rect.left()));
    case ltNone: break;
    }
    return rect.translated(at);
}

void TInkBoundsCanvas::Add(const QRect& pixels)
{
    if (!pixels.isNull())
        Bounds |= pixels;
}

void TInkBoundsCanvas::Draw(const TCanvasOperation& operation)
{
    if (const auto* text = std::get_if<TTextOut>(&operation)) {
        if (text->Text.isEmpty())
            return;
        const QFont font = Font().ToQFont();
        const QRect ink = InkOf(font, text->Text);
        if (!ink.isNull())
            Add(ink.translated(text->X, text->Y + TTextMetrics(font).Ascent()));
        if (!ink.isNull() || Brush().Style() == bsSolid)
            Add(QRect(text->X, text->Y, TextWidth(text->Text), TextHeight(text->Text)));
    } else if (const auto* fill = std::get_if<TFillRectangle>(&operation)) {
        const TRect& r = fill->Rect;
        if (Brush().Style() == bsSolid && r.Right > r.Left && r.Bottom > r.Top)
            Add(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
    } else if (const auto* polygon = std::get_if<TDrawPolygon>(&operation)) {
        QRect box;
        for (const TPoint& p : polygon->Points)
            box |= QRect(p.X, p.Y, 1, 1);
        Add(box);
    } else if (const auto* ellipse = std::get_if<TDrawEllipse>(&operation)) {
        Add(QRect(QPoint(ellipse->Left, ellipse->Top),
                  QPoint(ellipse->Right - 1, ellipse->Bottom - 1))
                .normalized());
    } else if (const auto* layer = std::get_if<TBeginLayer>(&operation)) {
        FOpen.push_back({*layer, Bounds});
        Bounds = QRect();
    } else if (!FOpen.empty()) {
        const OpenLayer open = FOpen.back();
        FOpen.pop_back();
        const int reach = std::max(0, open.Layer.Blur);
        const QRect inside =
            Bounds.isNull() ? Bounds : Bounds.adjusted(-reach, -reach, reach, reach);
        Bounds = open.Outside;
        Add(TurnedRect(inside, QPoint(open.Layer.X, open.Layer.Y), open.Layer.Turn));
    }
}

}  // namespace zel
