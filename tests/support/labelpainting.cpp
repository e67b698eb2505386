// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "labelpainting.h"

#include "picturediff.h"
#include <zel/paintercanvas.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <climits>
#include <cmath>

namespace zel::test {

void UseExampleMetrics(RecordingCanvas& canvas)
{
    canvas.Widths = {{"W", 23}, {"Z", 14}, {"e", 12}, {"l", 5}, {" ", 6},
                     {"G", 17}, {"R", 15}, {"A", 16}, {"D", 16}};
    canvas.DefaultWidth = 10;
    canvas.LineHeight = 28;
}

QString Out(int x, int y, TColor color, const QString& text)
{
    return QStringLiteral("TextOut %1 %2 %3 %4").arg(x).arg(y).arg(ColorHex(color), text);
}

TFontValue PixelFontValue(const QString& name, int pixels, TFontStyles style)
{
    TFontValue font;
    font.Name = name;
    font.Height = -pixels;
    font.Style = style;
    font.Color = RGB(0x20, 0x20, 0x80);
    return font;
}

QRect PaintedInk(const TFontValue& font, const TZelVertLabelLook& look, qreal ratio)
{
    constexpr int kSpare = 80;
    const TZelVertLabelRoom room = ZelVertLabelRoom(font, look);
    QImage image((QSizeF(room.Size + QSize(2 * kSpare, 2 * kSpare)) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.translate(QPoint(kSpare, kSpare) + room.Origin);
        TPainterCanvas canvas(&painter);
        PaintZelVertLabel(canvas, font, look);
    }
    const QRect ink = PixelsOtherThan(image, 0);
    if (ink.isNull())
        return ink;
    const QRect logical(
        QPoint(int(std::floor(ink.left() / ratio)), int(std::floor(ink.top() / ratio))),
        QPoint(int(std::ceil((ink.right() + 1) / ratio)) - 1,
               int(std::ceil((ink.bottom() + 1) / ratio)) - 1));
    return logical.translated(-QPoint(kSpare, kSpare) - room.Origin);
}

QRect RoomRect(const TZelVertLabelRoom& room) { return QRect(-room.Origin, room.Size); }

QList<PastedCaption> PastedCaptions()
{
    return {
        {"combining accent", QStringLiteral("Cafe\u0301")},
        {"zero-width space", QStringLiteral("Caf\u200be")},
        {"zero-width joiner", QStringLiteral("Ca\u200dfe")},
        {"soft hyphen", QStringLiteral("Ca\u00adfe")},
        {"tab", QStringLiteral("Ca\tfe")},
        {"line break", QStringLiteral("Ca\nfe")},
        {"emoji with a skin tone", QString::fromUtf8("ok\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")},
        {"emoji joined by joiners",
         QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                           "\xF0\x9F\x91\xA7")},
    };
}

QString Described(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString Described(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void AddExtremeLabels()
{
    QTest::addColumn<ExtremeLabel>("label");
    QTest::newRow("pixel size 8000") << ExtremeLabel{.PixelSize = 8000};
    QTest::newRow("pixel size 32767") << ExtremeLabel{.PixelSize = 32767};
    QTest::newRow("pixel size 100000") << ExtremeLabel{.PixelSize = 100000};
    QTest::newRow("shadow offset 32767") << ExtremeLabel{.ShadowOffset = 32767};
    QTest::newRow("shadow offset INT_MAX") << ExtremeLabel{.ShadowOffset = INT_MAX};
    QTest::newRow("squeeze 20000") << ExtremeLabel{.Squeeze = 20000};
    QTest::newRow("column of 5000 characters")
        << ExtremeLabel{.PixelSize = 12, .Caption = QString(5000, u'x')};
}

}  // namespace zel::test
