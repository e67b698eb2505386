// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelVerticalLabel: a Qt widget that shows its text as a column of characters reading down or up,
// as one row reading forward or backward, or as that row turned sideways, with an optional drop
// shadow, hard or soft, and a raised, lowered or outlined look. It is the vertical label
// component for ordinary Qt applications: the same painter draws it, and its size hint is the
// size the component gives itself, grown where a shadow or a look reaches beyond it.

#include <zel/zelverlblmodel.h>
#include <zel/zelwidgets_export.h>

#include <QColor>
#include <QFrame>
#include <QString>

#include <memory>

class ZelVerticalLabelPrivate;

/**
 * \class ZelVerticalLabel zelverticallabel.h <zel/zelverticallabel.h>
 * \brief A label that shows its text as a column of characters, as one row or as a row turned
 * sideways, with a drop shadow and a raised, lowered or outlined look.
 *
 * The text is drawn in the palette's foreground colour (QWidget::foregroundRole()) over whatever
 * lies behind the widget; autoFillBackground or a style sheet's background gives it a background
 * of its own. A frame, the contents margins and a style sheet's border and padding stay around
 * the text.
 *
 * The label is painted with the same painter as the vertical label component of the Zel toolkit.
 * Its size hint is the size that component gives itself in the widget's font (a column as wide as
 * "W" and as high as its lines, a row as its text, each with some slack), grown so that every
 * pass (the shadow, the raised or lowered copies and the text) lies inside the widget at any
 * shadowOffset() and shadowDirection(). Where a pass would begin left of or above the widget, all
 * passes move right or down together; the label then shows the component's picture moved by as
 * much.
 *
 * \b Sideways: SidewaysDown and SidewaysUp turn the Forward row a quarter, clockwise to read
 * from top to bottom (a table's column header, a chart's axis on the right) or counter-clockwise
 * to read from bottom to top (an axis on the left). The size hint is the Forward one with width
 * and height swapped, and the picture is the Forward one turned, shadow and look included.
 *
 * \b Vertical text: in the Up and Down columns textOrientation() Mixed sets the text as Chinese
 * and Japanese are set vertically: punctuation in its vertical form where the font has one, the
 * long vowel mark turned, a run of Latin letters, digits and most symbols turned sideways as one,
 * and two digits side by side in one cell.
 *
 * \b layoutDirection: direction() and shadowDirection() name the reading order and the side of
 * the shadow as they are drawn, and a right-to-left layout does not mirror them. ShadowLeft shows
 * the shadow on the other side. Backward reverses the order of the user-perceived characters:
 * for a right-to-left script such as Arabic or Hebrew that spells another word (joined letters
 * take other shapes, or none), so it is no mirrored look. What a right-to-left layout does
 * mirror is alignment(): AlignLeft is the leading side, the right, unless AlignAbsolute is given.
 *
 * \b Ranges: squeeze() and shadowOffset() lie between -1024 and 1024 pixels, shadowBlur()
 * between 0 and 64, and the text is drawn at a pixel size of at most 1024: a larger font is drawn
 * at that size, with a warning when it is set. The size hint is never more than 32767 pixels
 * either way. A number that is none of an enumeration's values (a cast, a misspelt name in a
 * form) is refused with a warning, and the property keeps its value.
 *
 * \b Painting: the label paints only the part of itself that is exposed, so a label much larger
 * than its window (in a scroll area) takes no more memory than the part shown.
 *
 * Screen readers get the role QAccessible::StaticText and the widget's accessibleName as its
 * name, or its text where no name is set.
 */
class ZEL_WIDGETS_EXPORT ZelVerticalLabel : public QFrame {
    Q_OBJECT
    /**
     * \property ZelVerticalLabel::text
     * \brief The text shown; empty unless set. Every character is drawn as it is: no mnemonics,
     * no rich text.
     *
     * A column has a line for each user-perceived character: a letter with its accents (whether
     * typed as one character or as a letter and combining marks), an emoji with its modifiers
     * and the parts a joiner binds to it, a space, a tab. Invisible format characters (a
     * zero-width space, a soft hyphen, a direction mark) share the line of the character before
     * them. A column's lines end where they would pass 32767 pixels.
     */
    Q_PROPERTY(QString text READ text WRITE setText RESET resetText NOTIFY textChanged)
    /**
     * \property ZelVerticalLabel::direction
     * \brief How the text reads; Forward unless set. Backward and Up reverse the order of the
     * user-perceived characters, each kept whole; SidewaysDown and SidewaysUp turn the Forward
     * row a quarter.
     */
    Q_PROPERTY(Direction direction READ direction WRITE setDirection RESET resetDirection NOTIFY
                   directionChanged)
    /**
     * \property ZelVerticalLabel::squeeze
     * \brief Pixels by which each line of a column is pulled up against the one before; 2 unless
     * set. Rows are not squeezed. From -1024 to 1024: a value beyond is clamped, with a warning.
     */
    Q_PROPERTY(int squeeze READ squeeze WRITE setSqueeze RESET resetSqueeze NOTIFY squeezeChanged)
    /**
     * \property ZelVerticalLabel::shadow
     * \brief Whether a copy of the text in shadowColor() is drawn behind it; false unless set.
     */
    Q_PROPERTY(bool shadow READ hasShadow WRITE setShadow RESET resetShadow NOTIFY shadowChanged)
    /**
     * \property ZelVerticalLabel::shadowOffset
     * \brief Pixels by which the shadow is displaced downward and sideways towards
     * shadowDirection(); 3 unless set. From -1024 to 1024: a value beyond is clamped, with a
     * warning.
     */
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset RESET resetShadowOffset
                   NOTIFY shadowOffsetChanged)
    /**
     * \property ZelVerticalLabel::shadowColor
     * \brief The colour of the shadow and of the Outline effect's halo; grey (#808080) unless
     * set.
     */
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor RESET resetShadowColor
                   NOTIFY shadowColorChanged)
    /**
     * \property ZelVerticalLabel::shadowDirection
     * \brief The side towards which the shadow and the raised or lowered copies are displaced;
     * ShadowRight unless set.
     */
    Q_PROPERTY(ShadowDirection shadowDirection READ shadowDirection WRITE setShadowDirection RESET
                   resetShadowDirection NOTIFY shadowDirectionChanged)
    /**
     * \property ZelVerticalLabel::effect
     * \brief A raised, lowered or outlined look; NoEffect unless set.
     */
    Q_PROPERTY(Effect effect READ effect WRITE setEffect RESET resetEffect NOTIFY effectChanged)
    /**
     * \property ZelVerticalLabel::textOrientation
     * \brief How the Up and Down columns set their characters; Upright unless set. Rows and
     * sideways rows are set the same either way.
     */
    Q_PROPERTY(TextOrientation textOrientation READ textOrientation WRITE setTextOrientation RESET
                   resetTextOrientation NOTIFY textOrientationChanged)
    /**
     * \property ZelVerticalLabel::shadowBlur
     * \brief Pixels by which the shadow is blurred; 0 unless set, a hard shadow. Each pixel of
     * the shadow spreads as far and no further, and the size hint holds every pixel it reaches.
     * From 0 to 64: a value beyond is clamped, with a warning.
     */
    Q_PROPERTY(int shadowBlur READ shadowBlur WRITE setShadowBlur RESET resetShadowBlur NOTIFY
                   shadowBlurChanged)
    /**
     * \property ZelVerticalLabel::alignment
     * \brief Where the text stands in a label larger than its size hint; Qt::AlignLeft |
     * Qt::AlignTop unless set. As in Qt's own widgets, Qt::AlignLeft and Qt::AlignRight are the
     * leading and trailing sides, the other way round in a right-to-left layout, unless
     * Qt::AlignAbsolute is given.
     */
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment RESET resetAlignment NOTIFY
                   alignmentChanged)

public:
    /** How the text reads; the values are those of the component's model. */
    enum Direction : int {
        Forward = zel::drForward,            ///< one row, left to right
        Backward = zel::drBackward,          ///< one row with the characters in reverse order
        Up = zel::drUp,                      ///< a column read upward: the last character on top
        Down = zel::drDown,                  ///< a column read downward: the first character on top
        SidewaysDown = zel::drSidewaysDown,  ///< the Forward row turned clockwise, read downward
        SidewaysUp = zel::drSidewaysUp,  ///< the Forward row turned counter-clockwise, read upward
    };
    Q_ENUM(Direction)
    /** The side towards which the shadow and the raised or lowered copies are displaced. */
    enum ShadowDirection : int {
        ShadowRight = zel::sdRight,  ///< to the right (and the shadow downward)
        ShadowLeft = zel::sdLeft,    ///< to the left (and the shadow downward)
    };
    Q_ENUM(ShadowDirection)
    /** The look of the text. */
    enum Effect : int {
        NoEffect = zel::efNormal,  ///< the text alone
        Raised = zel::efRaised,    ///< a black copy a pixel down and towards shadowDirection(), a
                                   ///< white one a pixel up and away from it
        Lowered = zel::efLowered,  ///< the same copies the other way round: the white one down
                                   ///< and towards it
        Outline = zel::efOutline,  ///< a halo of a pixel all round the text in shadowColor(), for
                                   ///< text over any background
    };
    Q_ENUM(Effect)
    /** How a column sets its characters. */
    enum TextOrientation : int {
        Upright = zel::toUpright,  ///< every character upright, one a line
        Mixed = zel::toMixed,      ///< as vertical Chinese and Japanese: runs of Latin and digits
                                   ///< sideways, two digits in one cell, vertical punctuation
    };
    Q_ENUM(TextOrientation)

    /** An empty label. */
    explicit ZelVerticalLabel(QWidget* parent = nullptr);
    /** A label showing \a text. */
    explicit ZelVerticalLabel(const QString& text, QWidget* parent = nullptr);
    ~ZelVerticalLabel() override;

    /** The text shown (text). */
    QString text() const;
    /** How the text reads (direction). */
    Direction direction() const;
    /** Pixels each line of a column is pulled up (squeeze). */
    int squeeze() const;
    /** Whether the shadow is drawn (shadow). */
    bool hasShadow() const;
    /** The shadow's displacement in pixels (shadowOffset). */
    int shadowOffset() const;
    /** The shadow's colour (shadowColor). */
    QColor shadowColor() const;
    /** The side of the shadow and of the raised or lowered copies (shadowDirection). */
    ShadowDirection shadowDirection() const;
    /** The raised, lowered or outlined look (effect). */
    Effect effect() const;
    /** How a column sets its characters (textOrientation). */
    TextOrientation textOrientation() const;
    /** The shadow's blur in pixels (shadowBlur). */
    int shadowBlur() const;
    /** Where the text stands in a larger label (alignment). */
    Qt::Alignment alignment() const;

    /** The size that holds every pass of the text, with the frame and contents margins. */
    QSize sizeHint() const override;
    /** The same as sizeHint(): less would cut the text. */
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /** Sets text(); the layout is asked again and screen readers told of the new name. */
    void setText(const QString& text);
    /** Clears the text. */
    void resetText();
    /** Sets direction(). Like every setter of the label's look, it asks the layout again (the
     *  size hint follows) and repaints; the value already held changes nothing. */
    void setDirection(ZelVerticalLabel::Direction direction);
    /** Sets direction() back to Forward. */
    void resetDirection();
    /** Sets squeeze(). */
    void setSqueeze(int pixels);
    /** Sets squeeze() back to 2. */
    void resetSqueeze();
    /** Turns the shadow on or off. */
    void setShadow(bool on);
    /** Turns the shadow off. */
    void resetShadow();
    /** Sets shadowOffset(); a negative offset displaces the shadow up and the other way. */
    void setShadowOffset(int pixels);
    /** Sets shadowOffset() back to 3. */
    void resetShadowOffset();
    /** Sets shadowColor(); its alpha is kept but not drawn. */
    void setShadowColor(const QColor& color);
    /** Sets shadowColor() back to grey. */
    void resetShadowColor();
    /** Sets shadowDirection(). */
    void setShadowDirection(ZelVerticalLabel::ShadowDirection direction);
    /** Sets shadowDirection() back to ShadowRight. */
    void resetShadowDirection();
    /** Sets effect(). */
    void setEffect(ZelVerticalLabel::Effect effect);
    /** Sets effect() back to NoEffect. */
    void resetEffect();
    /** Sets textOrientation(). */
    void setTextOrientation(ZelVerticalLabel::TextOrientation orientation);
    /** Sets textOrientation() back to Upright. */
    void resetTextOrientation();
    /** Sets shadowBlur(). */
    void setShadowBlur(int pixels);
    /** Sets shadowBlur() back to 0. */
    void resetShadowBlur();
    /** Sets alignment(); it moves the text in a larger label, and changes no size hint. */
    void setAlignment(Qt::Alignment alignment);
    /** Sets alignment() back to Qt::AlignLeft | Qt::AlignTop. */
    void resetAlignment();

Q_SIGNALS:
    /** text() has changed to \a text. */
    void textChanged(const QString& text);
    /** direction() has changed to \a direction. */
    void directionChanged(ZelVerticalLabel::Direction direction);
    /** squeeze() has changed to \a pixels. */
    void squeezeChanged(int pixels);
    /** hasShadow() has changed to \a on. */
    void shadowChanged(bool on);
    /** shadowOffset() has changed to \a pixels. */
    void shadowOffsetChanged(int pixels);
    /** shadowColor() has changed to \a color. */
    void shadowColorChanged(const QColor& color);
    /** shadowDirection() has changed to \a direction. */
    void shadowDirectionChanged(ZelVerticalLabel::ShadowDirection direction);
    /** effect() has changed to \a effect. */
    void effectChanged(ZelVerticalLabel::Effect effect);
    /** textOrientation() has changed to \a orientation. */
    void textOrientationChanged(ZelVerticalLabel::TextOrientation orientation);
    /** shadowBlur() has changed to \a pixels. */
    void shadowBlurChanged(int pixels);
    /** alignment() has changed to \a alignment. */
    void alignmentChanged(Qt::Alignment alignment);

protected:
    /** Draws the frame, then the text's passes in the contents rectangle. */
    void paintEvent(QPaintEvent* event) override;
    /** Asks the layout again when the font changes, which changes the size hint, and repaints
     *  when the layout direction changes, which moves an aligned text. */
    void changeEvent(QEvent* event) override;

private:
    // The widget's state lives in its private class, so that it can grow without changing the
    // widget's size (QObject's own d_ptr is Qt's, hence a pointer of our own).
    const std::unique_ptr<ZelVerticalLabelPrivate> d;
    Q_DECLARE_PRIVATE_D(d, ZelVerticalLabel)
};
