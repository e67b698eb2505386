#pragma once
// Fonts, brushes and pens: the drawing attributes a canvas holds, and the translation of colours
// and fonts to the windowing system's.

#include "types.h"
#include <zel/zelpainting_export.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QRect>
#include <QString>

class QPaintDevice;

namespace zel {

// The RGB value of a colour; system colours are looked up in the application's palette.
ZEL_PAINTING_EXPORT QColor ColorToQColor(TColor color);
// The colour's identifier ("clBlue") when it has one, else an empty string.
ZEL_PAINTING_EXPORT QString ColorToIdent(TColor color);
// The colour as people read it, "#0000ff"; a system colour as the palette has it now.
ZEL_PAINTING_EXPORT QString ColorToHexName(TColor color);
// Reads an identifier, a decimal or a $/0x hexadecimal number; false when it is none of them.
ZEL_PAINTING_EXPORT bool IdentToColor(const QString& text, TColor& color);

// What a font is made of, as a plain value: face name, height (negative: character height in
// pixels; positive: cell height), colour and style. A canvas draws with one of these, and drawing
// kept for later keeps a copy of it.
struct ZEL_PAINTING_EXPORT TFontValue {
    TColor Color = clWindowText;
    int Height = -13;
    QString Name = QStringLiteral("System");
    TFontStyles Style;
    bool operator==(const TFontValue&) const = default;
    QFont ToQFont() const;
};

// A font that a control publishes: the values above as properties, each change announced, so
// that the control and the controls following its font can follow.
class ZEL_PAINTING_EXPORT TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(zel::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(zel::TFontStyles Style READ Style WRITE SetStyle)

public:
    explicit TFont(QObject* parent = nullptr);

    TColor Color() const { return FValue.Color; }
    void SetColor(TColor value);
    int Height() const { return FValue.Height; }
    void SetHeight(int value);
    QString Name() const { return FValue.Name; }
    void SetName(const QString& value);
    TFontStyles Style() const { return FValue.Style; }
    void SetStyle(TFontStyles value);

    // Copies every attribute of the other font (one change announcement).
    void Assign(const TFont& other) { Assign(other.Value()); }
    // Takes every attribute of the value (one change announcement).
    void Assign(const TFontValue& value);
    const TFontValue& Value() const { return FValue; }
    QFont ToQFont() const { return FValue.ToQFont(); }

Q_SIGNALS:
    void Changed();

private:
    TFontValue FValue;
};

// Text measurements in a font, as the toolkit takes them wherever it measures text on the screen
// (canvas text, labels that size themselves, the caption row of a radio group).
//
// Widths and glyph shapes are always Qt's. So is the line height of a face the machine has. A face
// the machine lacks is drawn with fontconfig's substitute, whose line can be much taller or
// shorter than the named face's ("Bookman Old Style" bold at a character height of 24 had lines of
// 28 pixels; its substitute reports 35), and every size the stored forms hold was taken from the
// named face. So for a substitute the line height follows the named face's design, from a table
// of the faces the forms name (DesignedLineHeight); the baseline divides that line in the
// substitute's own proportion of ascent to descent. A substituted face that the table does not
// know keeps Qt's metrics.
class ZEL_PAINTING_EXPORT TTextMetrics {
public:
    // Measures on the device where given (a printer has other pixels), else on the screen.
    explicit TTextMetrics(const QFont& font, const QPaintDevice* device = nullptr);

    int Width(const QString& text) const { return FMetrics.horizontalAdvance(text); }
    // The full line: the height of every text's cell.
    int Height() const { return FHeight; }
    // From the top of the cell to the baseline.
    int Ascent() const { return FAscent; }
    // The box that Qt lays the text out in (flags as for QFontMetrics::boundingRect), with each
    // line of it the height above.
    QRect BoundingRect(const QRect& rect, int flags, const QString& text) const;
    // True when the line follows the named face's design rather than the substitute's.
    bool FollowsDesign() const { return FFollowsDesign; }

private:
    QFontMetrics FMetrics;
    int FHeight;
    int FAscent;
    bool FFollowsDesign = false;
};

// The face Qt really draws a font with (fontconfig's match), without the maker's name that Qt
// adds in brackets.
ZEL_PAINTING_EXPORT QString ResolvedFamily(const QFont& font);
// True when the machine lacks the face the font names, so that another one stands in for it.
ZEL_PAINTING_EXPORT bool IsSubstituted(const QFont& font);
// The line height in pixels that the named face was designed with at a character height in
// pixels, or 0 when the face is not one the toolkit knows the design of.
ZEL_PAINTING_EXPORT int DesignedLineHeight(const QString& family, int characterHeight);

class ZEL_PAINTING_EXPORT TBrush {
public:
    TColor Color() const { return FColor; }
    // Setting a colour makes a clear brush solid.
    void SetColor(TColor value)
    {
        FColor = value;
        FStyle = bsSolid;
    }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { FStyle = value; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class ZEL_PAINTING_EXPORT TPen {
public:
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value) { FStyle = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }

private:
    TPenStyle FStyle = psSolid;
    TColor FColor = clBlack;
};

}  // namespace zel
