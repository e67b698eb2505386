// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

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

/// The RGB value of a colour; system colours are looked up in the application's palette.
ZEL_PAINTING_EXPORT QColor ColorToQColor(TColor color);
/// The colour's identifier ("clBlue") when it has one, else an empty string.
ZEL_PAINTING_EXPORT QString ColorToIdent(TColor color);
/// The colour as people read it, "#0000ff"; a system colour as the palette has it now.
ZEL_PAINTING_EXPORT QString ColorToHexName(TColor color);
/// Reads an identifier, a decimal or a $/0x hexadecimal number; false when it is none of them.
ZEL_PAINTING_EXPORT bool IdentToColor(const QString& text, TColor& color);

/// What a font is made of, as a plain value: face name, height (negative: character height in
/// pixels; positive: cell height), colour and style. A canvas draws with one of these, and drawing
/// kept for later keeps a copy of it.
struct ZEL_PAINTING_EXPORT TFontValue {
    TColor Color = clWindowText;              ///< the colour text is drawn in
    int Height = -13;                         ///< negative: character height; positive: cell height
    QString Name = QStringLiteral("System");  ///< the face's name, as a form names it
    TFontStyles Style;                        ///< bold, italic, underline, strike-out
    /// The same font in every attribute.
    bool operator==(const TFontValue& other) const
    {
        return Color == other.Color && Height == other.Height && Name == other.Name
               && Style == other.Style;
    }
    /// A font that differs in some attribute.
    bool operator!=(const TFontValue& other) const { return !(*this == other); }
    /// The Qt font of the face, size and style; a substitute stands in for a face the machine
    /// lacks. For a face of the forms' whose usual substitute the machine has (TTextMetrics), the
    /// font asks Qt for that substitute by name, which Qt finds at once where it would otherwise
    /// search every installed face for it; NamedFace still tells the named face.
    QFont ToQFont() const;
};

/// A font that a control publishes: the values above as properties, each change announced, so
/// that the control and the controls following its font can follow.
class ZEL_PAINTING_EXPORT TFont : public QObject {
    Q_OBJECT
    /// \property TFont::Color
    /// The colour text is drawn in.
    Q_PROPERTY(zel::TColor Color READ Color WRITE SetColor)
    /// \property TFont::Height
    /// Negative: the character height in pixels; positive: the cell height.
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    /// \property TFont::Name
    /// The face's name.
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    /// \property TFont::Style
    /// Bold, italic, underline and strike-out.
    Q_PROPERTY(zel::graphics::TFontStyles Style READ Style WRITE SetStyle)

public:
    /// The default font: "System", a character height of 13, the window text colour.
    explicit TFont(QObject* parent = nullptr);

    ///@{
    /// Each setter announces a change (Changed) only when the value is new.
    TColor Color() const { return FValue.Color; }
    void SetColor(TColor value);
    int Height() const { return FValue.Height; }
    void SetHeight(int value);
    QString Name() const { return FValue.Name; }
    void SetName(const QString& value);
    TFontStyles Style() const { return FValue.Style; }
    void SetStyle(TFontStyles value);
    ///@}

    /// Copies every attribute of the other font (one change announcement).
    void Assign(const TFont& other) { Assign(other.Value()); }
    /// Takes every attribute of the value (one change announcement).
    void Assign(const TFontValue& value);
    /// Every attribute as a plain value.
    const TFontValue& Value() const { return FValue; }
    /// The Qt font (TFontValue::ToQFont).
    QFont ToQFont() const { return FValue.ToQFont(); }

Q_SIGNALS:
    /// One or more attributes have changed.
    void Changed();

private:
    TFontValue FValue;
};

/// Text measurements in a font, as the toolkit takes them wherever it measures text on the screen
/// (canvas text, labels that size themselves, the caption row of a radio group).
///
/// Widths and glyph shapes are always Qt's. So is the line height of a face the machine has. A face
/// the machine lacks is drawn with fontconfig's substitute, whose line can be much taller or
/// shorter than the named face's ("Bookman Old Style" bold at a character height of 24 had lines of
/// 28 pixels; its substitute reports 35), and every size the stored forms hold was taken from the
/// named face. So for a substitute the line height follows the named face's design, from a table
/// of the faces the forms name (DesignedLineHeight); the baseline divides that line in the
/// substitute's own proportion of ascent to descent. A substituted face that the table does not
/// know keeps Qt's metrics. A font of TFontValue::ToQFont for a face of the table that the
/// machine lacks asks for the substitute by name: the face Qt's own search found for it once,
/// whichever fontconfig prefers on that machine ("URW Bookman" for "Bookman Old Style" where
/// its package is installed). Where the search finds none, the font is left to Qt.
class ZEL_PAINTING_EXPORT TTextMetrics {
public:
    /// Measures on the device where given (a printer has other pixels), else on the screen.
    explicit TTextMetrics(const QFont& font, const QPaintDevice* device = nullptr);

    /// The text's advance width, Qt's.
    int Width(const QString& text) const { return FMetrics.horizontalAdvance(text); }
    /// The full line: the height of every text's cell.
    int Height() const { return FHeight; }
    /// From the top of the cell to the baseline.
    int Ascent() const { return FAscent; }
    /// The box that Qt lays the text out in (flags as for QFontMetrics::boundingRect), with each
    /// line of it the height above.
    QRect BoundingRect(const QRect& rect, int flags, const QString& text) const;
    /// True when the line follows the named face's design rather than the substitute's.
    bool FollowsDesign() const { return FFollowsDesign; }

private:
    QFontMetrics FMetrics;
    int FHeight;
    int FAscent;
    bool FFollowsDesign = false;
};

/// The face Qt really draws a font with (fontconfig's match), without the maker's name that Qt
/// adds in brackets.
ZEL_PAINTING_EXPORT QString ResolvedFamily(const QFont& font);
/// The face the font names, as a form names it. A font of TFontValue::ToQFont that asks for a
/// substitute by name carries the named face in brackets after it ("URW Bookman [Bookman Old
/// Style]", which Qt reads as a maker it does not know and passes over); this gives the named
/// face back. Any other font's family as it stands.
ZEL_PAINTING_EXPORT QString NamedFace(const QFont& font);
/// True when the machine lacks the face the font names (NamedFace), so that another one stands
/// in for it.
ZEL_PAINTING_EXPORT bool IsSubstituted(const QFont& font);
/// The line height in pixels that the named face was designed with at a character height in
/// pixels, or 0 when the face is not one the toolkit knows the design of.
ZEL_PAINTING_EXPORT int DesignedLineHeight(const QString& family, int characterHeight);

/// How a canvas fills: a colour, solid or clear (nothing filled). White and solid unless set.
class ZEL_PAINTING_EXPORT TBrush {
public:
    /// The fill colour.
    TColor Color() const { return FColor; }
    /// Setting a colour makes a clear brush solid.
    void SetColor(TColor value)
    {
        FColor = value;
        FStyle = bsSolid;
    }
    /// Solid, or clear: nothing is filled.
    TBrushStyle Style() const { return FStyle; }
    /// Sets the style; the colour stays.
    void SetStyle(TBrushStyle value) { FStyle = value; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

/// How a canvas outlines polygons and ellipses: a colour, solid or clear (no outline). Black and
/// solid unless set.
class ZEL_PAINTING_EXPORT TPen {
public:
    /// Solid, or clear: no outline.
    TPenStyle Style() const { return FStyle; }
    /// Sets the style; the colour stays.
    void SetStyle(TPenStyle value) { FStyle = value; }
    /// The outline colour.
    TColor Color() const { return FColor; }
    /// Sets the outline colour; the style stays.
    void SetColor(TColor value) { FColor = value; }

private:
    TPenStyle FStyle = psSolid;
    TColor FColor = clBlack;
};

}  // namespace zel
