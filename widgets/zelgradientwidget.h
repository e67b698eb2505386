// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelGradientWidget: a Qt widget that fills itself with a two-colour gradient. It is the gradient
// component for ordinary Qt applications: it holds the component's look and the same painter draws
// it, pixel for pixel, at every device pixel ratio.

#include <zel/zelgradlook.h>
#include <zel/zelwidgets_export.h>

#include <QByteArray>
#include <QColor>
#include <QFrame>

#include <memory>

class ZelGradientWidgetPrivate;

/**
 * \class ZelGradientWidget zelgradientwidget.h <zel/zelgradientwidget.h>
 * \brief A widget that fills itself with a two-colour gradient of bands.
 *
 * The gradient runs from fromColor() to toColor() in bands, diagonal strips, concentric ellipses,
 * diamonds or rectangles, or sectors of a turn, as gradientStyle() says, in as many bands as
 * bands() asks for, their colours taken between the two in the colorSpace(); it fills the
 * widget's contents rectangle: a frame, the contents margins and a style sheet's border and
 * padding stay around it, and a style sheet's background shows where the gradient leaves the
 * corners free (the Ellipse and Diamond styles). It takes the room a layout gives it (an
 * expanding size policy). toSvg() gives the same gradient as an SVG picture, shape for shape.
 *
 * The gradient is painted with the same painter and the same arithmetic as the gradient
 * component of the Zel toolkit, so both show the same pixels at every device pixel ratio.
 *
 * \b layoutDirection: the styles name sides of the widget (the bands of UpDown run from the top,
 * those of RightLeft from the left), and a right-to-left layout does not mirror them. Choose the
 * mirrored style where a right-to-left layout should show the gradient the other way round.
 *
 * Screen readers get the role QAccessible::Graphic, the widget's accessibleName as its name, and
 * the gradient in words as its description (accessibleDescription where one is set), for example
 * "vertical bands from #0000ff to #000000".
 */
class ZEL_WIDGETS_EXPORT ZelGradientWidget : public QFrame {
    Q_OBJECT
    /**
     * \property ZelGradientWidget::fromColor
     * \brief The colour the gradient starts from; blue unless set.
     *
     * Colours are painted opaque: their alpha is kept but not drawn.
     */
    Q_PROPERTY(QColor fromColor READ fromColor WRITE setFromColor RESET resetFromColor NOTIFY
                   fromColorChanged)
    /**
     * \property ZelGradientWidget::toColor
     * \brief The colour the gradient runs to; black unless set.
     */
    Q_PROPERTY(
        QColor toColor READ toColor WRITE setToColor RESET resetToColor NOTIFY toColorChanged)
    /**
     * \property ZelGradientWidget::gradientStyle
     * \brief The look of the gradient; UpDown unless set. A number that is none of the Style
     * values is refused with a warning, and the style stays.
     *
     * Named gradientStyle so that QWidget::style() keeps its meaning.
     */
    Q_PROPERTY(Style gradientStyle READ gradientStyle WRITE setGradientStyle RESET
                   resetGradientStyle NOTIFY gradientStyleChanged)
    /**
     * \property ZelGradientWidget::colorSpace
     * \brief Where the colours between fromColor and toColor are taken from; Srgb unless set. A
     * number that is none of the ColorSpace values is refused with a warning.
     */
    Q_PROPERTY(ColorSpace colorSpace READ colorSpace WRITE setColorSpace RESET resetColorSpace
                   NOTIFY colorSpaceChanged)
    /**
     * \property ZelGradientWidget::bands
     * \brief How many bands of equal size the gradient has: 0, unless set, for as many as the
     * style makes of the two colours, or 2 to 256. Any other number is refused with a warning.
     *
     * Band k of n has the colour at k / (n - 1) of the way from fromColor to toColor; the middle
     * styles count from the edges to the middle.
     */
    Q_PROPERTY(int bands READ bands WRITE setBands RESET resetBands NOTIFY bandsChanged)

public:
    /**
     * The looks, in the gradient component's order.
     */
    enum Style : int {
        UpDown = zel::gdUpDown,                    ///< horizontal bands from the top to the bottom
        RightLeft = zel::gdRightLeft,              ///< vertical bands from the left to the right
        UpLeftDownRight = zel::gdUpLeftDownRight,  ///< diagonal strips from the top-left corner
                                                   ///< to the bottom-right one
        UpRightDownLeft = zel::gdUpRightDownLeft,  ///< diagonal strips from the top-right corner
                                                   ///< to the bottom-left one
        HorizontalMiddle = zel::gdHorizMiddle,     ///< horizontal bands from the top and the bottom
                                                   ///< to the middle
        VerticalMiddle = zel::gdVertMiddle,    ///< vertical bands from the left and the right to
                                               ///< the middle
        Diagonal1Middle = zel::gdDiag1Middle,  ///< UpLeftDownRight mirrored about the middle
        Diagonal2Middle = zel::gdDiag2Middle,  ///< UpRightDownLeft mirrored about the middle
        Ellipse = zel::gdEllipse,      ///< concentric ellipses from the outside to the centre,
                                       ///< leaving the corners to the background
        Diamond = zel::gdDiamond,      ///< concentric diamonds (rhombi) from the outside to the
                                       ///< centre, leaving the corners to the background
        Rectangle = zel::gdRectangle,  ///< concentric rectangles of the widget's proportions from
                                       ///< the outside to the centre
        Conic = zel::gdConic,  ///< sectors turning clockwise from twelve o'clock round to twelve
                               ///< o'clock
    };
    Q_ENUM(Style)

    /**
     * Where the colours between the two colours are taken from: each band's colour is the one at
     * its position, interpolated there and rounded to 8 bits (zel::ZelGradientColorAt gives the
     * formulas).
     */
    enum ColorSpace : int {
        Srgb = zel::csSrgb,  ///< the colours' bytes as they stand, gamma-encoded sRGB; with the
                             ///< style's own bands the component's exact six-byte arithmetic
        LinearLight = zel::csLinearLight,  ///< sRGB decoded to linear light
        Oklab = zel::csOklab,              ///< the perceptual Oklab space
    };
    Q_ENUM(ColorSpace)

    /** A blue-to-black UpDown gradient. */
    explicit ZelGradientWidget(QWidget* parent = nullptr);
    ~ZelGradientWidget() override;

    /** The colour the gradient starts from (fromColor). */
    QColor fromColor() const;
    /** The colour the gradient runs to (toColor). */
    QColor toColor() const;
    /** The look of the gradient (gradientStyle). */
    Style gradientStyle() const;
    /** Where the colours between are taken from (colorSpace). */
    ColorSpace colorSpace() const;
    /** How many bands the gradient has; 0 for the style's own count (bands). */
    int bands() const;

    /**
     * The gradient of the contents rectangle's size as an SVG document: one element for each
     * shape the painter draws, in its colour, with crisp edges, so that an SVG renderer shows the
     * bands the widget shows.
     */
    QByteArray toSvg() const;

    /** 200 x 100 pixels of gradient, with the frame and contents margins around them. */
    QSize sizeHint() const override;

public Q_SLOTS:
    /** Sets fromColor() and repaints; the colour already held changes nothing. */
    void setFromColor(const QColor& color);
    /** Sets fromColor() back to blue. */
    void resetFromColor();
    /** Sets toColor() and repaints; the colour already held changes nothing. */
    void setToColor(const QColor& color);
    /** Sets toColor() back to black. */
    void resetToColor();
    /** Sets gradientStyle() and repaints; the style already held changes nothing. */
    void setGradientStyle(ZelGradientWidget::Style style);
    /** Sets gradientStyle() back to UpDown. */
    void resetGradientStyle();
    /** Sets colorSpace() and repaints; the space already held changes nothing. */
    void setColorSpace(ZelGradientWidget::ColorSpace colorSpace);
    /** Sets colorSpace() back to Srgb. */
    void resetColorSpace();
    /** Sets bands() and repaints; the count already held changes nothing. */
    void setBands(int bands);
    /** Sets bands() back to 0, the style's own count. */
    void resetBands();

Q_SIGNALS:
    /** fromColor() has changed to \a color. */
    void fromColorChanged(const QColor& color);
    /** toColor() has changed to \a color. */
    void toColorChanged(const QColor& color);
    /** gradientStyle() has changed to \a style. */
    void gradientStyleChanged(ZelGradientWidget::Style style);
    /** colorSpace() has changed to \a colorSpace. */
    void colorSpaceChanged(ZelGradientWidget::ColorSpace colorSpace);
    /** bands() has changed to \a bands. */
    void bandsChanged(int bands);

protected:
    /** Draws the frame, then the gradient in the contents rectangle. */
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget's state lives in its private class, so that it can grow without changing the
    // widget's size (QObject's own d_ptr is Qt's, hence a pointer of our own).
    const std::unique_ptr<ZelGradientWidgetPrivate> d;
    Q_DECLARE_PRIVATE_D(d, ZelGradientWidget)
};
