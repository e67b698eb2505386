#pragma once
// ZelVerticalLabel: a Qt widget that shows its text as a column of upright characters reading
// down or up, or as one row reading forward or backward, with an optional drop shadow and a
// raised or lowered look. It is the vertical label component for ordinary Qt applications: the
// same painter draws it, and its size hint is the size the component gives itself.

#include <zel/zelwidgets_export.h>

#include <QColor>
#include <QString>
#include <QWidget>

class ZEL_WIDGETS_EXPORT ZelVerticalLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(Direction direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(int squeeze READ squeeze WRITE setSqueeze NOTIFY squeezeChanged)
    Q_PROPERTY(bool shadow READ hasShadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(ShadowDirection shadowDirection READ shadowDirection WRITE setShadowDirection NOTIFY
                   shadowDirectionChanged)
    Q_PROPERTY(Effect effect READ effect WRITE setEffect NOTIFY effectChanged)

public:
    // Forward and Backward draw one row; Down a column read downward, Up one read upward (the
    // last character on top).
    enum Direction { Forward, Backward, Up, Down };
    Q_ENUM(Direction)
    // The side towards which the shadow and the raised or lowered copies are displaced.
    enum ShadowDirection { ShadowRight, ShadowLeft };
    Q_ENUM(ShadowDirection)
    // Raised and Lowered add a dark and a light copy of the text one pixel to either side.
    enum Effect { NoEffect, Raised, Lowered };
    Q_ENUM(Effect)

    explicit ZelVerticalLabel(QWidget* parent = nullptr);
    explicit ZelVerticalLabel(const QString& text, QWidget* parent = nullptr);
    ~ZelVerticalLabel() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    // Pixels by which each line of a column is pulled up against the one before (2 unless set).
    int squeeze() const { return m_squeeze; }
    void setSqueeze(int pixels);
    bool hasShadow() const { return m_shadow; }
    void setShadow(bool on);
    // Shadow displacement: downward, and sideways towards shadowDirection (3 unless set).
    int shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(int pixels);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    ShadowDirection shadowDirection() const { return m_shadowDirection; }
    void setShadowDirection(ShadowDirection direction);
    Effect effect() const { return m_effect; }
    void setEffect(Effect effect);

    // The size the text takes in the widget's font, as the component sizes itself: a column as
    // wide as "W" and as high as its lines, a row as its text, each with some slack. Squeeze and
    // offsets do not enter it. The minimum size is the same.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString& text);
    void directionChanged(ZelVerticalLabel::Direction direction);
    void squeezeChanged(int pixels);
    void shadowChanged(bool on);
    void shadowOffsetChanged(int pixels);
    void shadowColorChanged(const QColor& color);
    void shadowDirectionChanged(ZelVerticalLabel::ShadowDirection direction);
    void effectChanged(ZelVerticalLabel::Effect effect);

protected:
    // The text is drawn in the palette's foreground colour over whatever lies behind the widget;
    // autoFillBackground gives it the palette's background.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    Direction m_direction = Forward;
    int m_squeeze = 2;
    bool m_shadow = false;
    int m_shadowOffset = 3;
    QColor m_shadowColor;
    ShadowDirection m_shadowDirection = ShadowRight;
    Effect m_effect = NoEffect;
};
