// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "customlabel.h"

#include <zel/private/storeifnew_p.h>

#include <QPainter>

namespace zel {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    SetBounds(Left(), Top(), 65, 17);
    SetOpaque(true);
}

TCustomLabel::~TCustomLabel() = default;

void TCustomLabel::SetAutosize(bool value)
{
    if (detail::StoreIfNew(FAutosize, value))
        AdjustBounds();
}

void TCustomLabel::SetTransparent(bool value)
{
    // Transparency has no field of its own: it is the inverse of the base's opaque flag, so both
    // the comparison and the store go through that flag.
    if (Transparent() == value)
        return;
    SetOpaque(!value);
    RequestRepaint();
}

void TCustomLabel::SetWordWrap(bool value)
{
    if (!detail::StoreIfNew(FWordWrap, value))
        return;
    // The repaint is requested separately because AdjustBounds does nothing while Autosize is off
    // or a form is loading, yet the line breaks still change.
    AdjustBounds();
    RequestRepaint();
}

void TCustomLabel::CaptionChanged()
{
    AdjustBounds();
    RequestRepaint();
}

void TCustomLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TCustomLabel::AdjustBounds()
{
    if (!FAutosize || Loading())
        return;
    const QSize size = FittedSize();
    SetBounds(Left(), Top(), static_cast<int16_t>(size.width()),
              static_cast<int16_t>(size.height()));
}

QSize TCustomLabel::FittedSize() const
{
    const TTextMetrics metrics(Font()->ToQFont());
    const int flags = Qt::TextShowMnemonic | (FWordWrap ? Qt::TextWordWrap : 0);
    // With word wrap the current width is the limit and is returned unchanged, so only the height
    // follows the text. Without it the limit is 32767, the largest int16_t, which AdjustBounds
    // casts to: a text 40000 pixels wide gives 32767, where the bare cast would give -25536.
    const QRect bounds(0, 0, FWordWrap ? Width() : 32767, 32767);
    // An empty caption is measured as one space, so the label keeps the height of a line instead
    // of collapsing.
    const QRect text =
        metrics.BoundingRect(bounds, flags, Caption().isEmpty() ? QStringLiteral(" ") : Caption());
    const int width = FWordWrap ? Width() : qMin(32767, text.width());
    return {width, qMin(32767, text.height())};
}

void TCustomLabel::PaintContent()
{
    auto* canvas = dynamic_cast<TPainterCanvas*>(&Canvas());
    QPainter* painter = canvas ? canvas->Painter() : nullptr;
    if (!painter)
        return;
    if (!Transparent())
        painter->fillRect(QRect(0, 0, Width(), Height()), ColorToQColor(Color()));
    painter->setFont(Font()->ToQFont());
    painter->setPen(ColorToQColor(Enabled() ? Font()->Color() : clGray));
    // The mnemonic and wrap flags must match those in FittedSize, or the text drawn would not fit
    // the size measured.
    const int flags =
        Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : 0);
    painter->drawText(QRect(0, 0, Width(), Height()), flags, Caption());
}

TLabel::TLabel(TComponent* owner) : TCustomLabel(owner) {}

void TLabel::Loaded()
{
    TCustomLabel::Loaded();
    // Only a caption the translation changed can need more room than the stored size; measuring
    // every label would make reading a large form some 40% slower.
    if (!Autosize() || !TextTranslated())
        return;
    // Taking the larger of each dimension means the label never shrinks here, as it could through
    // AdjustBounds: stored 65 x 17 with text needing 90 x 15 becomes 90 x 17.
    const QSize size = FittedSize().expandedTo(QSize(Width(), Height()));
    if (size != QSize(Width(), Height()))
        SetBounds(Left(), Top(), static_cast<int16_t>(size.width()),
                  static_cast<int16_t>(size.height()));
}

}  // namespace zel
