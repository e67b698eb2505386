#pragma once
// Fonts, brushes and pens: the drawing attributes a canvas holds, and the translation of colours
// and fonts to the windowing system's.

#include "types.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

namespace zel {

// The RGB value of a colour; system colours are looked up in the application's palette.
QColor ColorToQColor(TColor color);
// The colour's identifier ("clBlue") when it has one, else an empty string.
QString ColorToIdent(TColor color);
// Reads an identifier, a decimal or a $/0x hexadecimal number; false when it is none of them.
bool IdentToColor(const QString& text, TColor& color);

// A font: face name, height (negative: character height in pixels; positive: cell height),
// colour and style. Changing a value announces it, so that owners can follow.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(zel::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(zel::TFontStyles Style READ Style WRITE SetStyle)

public:
    explicit TFont(QObject* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    QString Name() const { return FName; }
    void SetName(const QString& value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);

    // Copies every attribute of the other font (one change announcement).
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;
    QFont ToQFont() const;

Q_SIGNALS:
    void Changed();

private:
    TColor FColor = clWindowText;
    int FHeight = -13;
    QString FName = QStringLiteral("System");
    TFontStyles FStyle;
};

class TBrush {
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

class TPen {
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
