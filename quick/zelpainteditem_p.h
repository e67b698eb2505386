// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelPaintedItem: the base of the Qt Quick items, which shows a picture one of the components'
// painters made. The picture is painted into an image at the window's device pixel ratio and
// handed to the scene graph as a texture, and painted again only when the item asks for it, its
// size changes, it moves to a screen of another ratio, or a part of it comes into view that the
// picture lacks: the picture holds only the part of the item that its window and its clipping
// ancestors show, so an item far larger than its window takes no more memory than that part.
// A new picture of the same size is painted into the same image: in the software scene graph
// that image is the texture the window is drawn from, so a change allocates and copies nothing
// before the window is drawn; with a graphics API the image is uploaded into a new texture.

#include "accessibledefaults_p.h"
#include <zel/private/propertyranges_p.h>

#include <QAccessible>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QRect>
#include <QtQml/qqmlregistration.h>

class QPainter;
class QSGImageNode;
class ZelPictureNode;

class ZelPaintedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ZelPaintedItem(QQuickItem* parent = nullptr);
    ~ZelPaintedItem() override;

protected:
    // Paints the picture over (0, 0, width, height) in logical pixels, on a transparent image,
    // or on an image of undefined pixels when the item is opaque.
    virtual void paint(QPainter* painter, QSize size) = 0;
    // Whether the picture sets every pixel, opaque: such an image is neither cleared first nor
    // blended into the window.
    virtual bool isOpaque() const { return false; }
    // A new picture at the next frame.
    void repaint();
    // Stores a new value of a property the picture shows: `changed` does what else the value
    // changes, the item is repainted, and the property's signal (of the derived item) is emitted.
    // The value already held changes nothing and emits nothing.
    template <typename T, typename Item, typename Signal, typename Changed>
    void assign(T& member, const T& value, Signal Item::*signal, Changed changed)
    {
        if (member == value)
            return;
        member = value;
        changed();
        repaint();
        Q_EMIT(static_cast<Item*>(this)->*signal)(value);
    }
    // The same for a property that changes nothing else.
    template <typename T, typename Item, typename Signal>
    void assign(T& member, const T& value, Signal Item::*signal)
    {
        assign(member, value, signal, [] {});
    }
    // Whether the value is one of its enumeration's values. A number that is none of them (given
    // in QML or JavaScript) is refused with a warning that names it; the property keeps `held`.
    template <typename T>
    bool isEnumerator(const char* property, T value, T held) const
    {
        return zel::detail::IsEnumerator(metaObject()->className(), property, value, int(held));
    }

    // What a screen reader is told (Accessible.role, .name and .description in QML), unless QML
    // gives the item values of its own, which stay.
    void setAccessibleRole(QAccessible::Role role);
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);

    void componentComplete() override;

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Paints the picture of the part of an item of that size, in its logical pixels, into
    // m_picture; whether that is a new image (one of another size, format or ratio).
    bool paintPicture(QSize size, const QRect& part, qreal ratio);
    // Tells the texture category of a texture made, or of one painted again in place.
    void logTexture(bool made) const;
    QSGImageNode* imageNode() const;
    // Where the picture lies, in the item's logical pixels.
    QRectF place() const;
    // The picture in the software scene graph, and as a texture of a graphics API; painted again
    // when stale.
    void showPicture(ZelPictureNode* node, bool stale);
    void showTexture(QSGImageNode* node, bool stale);
    // The part of an item of that size that the window shows, in whole logical pixels, beginning
    // on a whole device pixel; empty when none of it is in view.
    QRect visiblePart(QSize size, qreal ratio) const;
    // Follows the ancestors and the window, whose moves and clips bring other parts into view.
    void watchAncestors();
    void ancestorMoved();

    bool m_dirty = true;
    // What the texture shows: the size in whole logical pixels, the part of it, and the ratio.
    QSize m_paintedSize;
    QRect m_paintedPart;
    qreal m_paintedRatio = 0;
    // The last picture, kept to be painted again.
    QImage m_picture;
    QList<QMetaObject::Connection> m_ancestorWatches;
    ZelAccessibleDefaults m_accessible{this};
};
