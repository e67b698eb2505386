// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelpainteditem_p.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <memory>

namespace {
// QT_LOGGING_RULES="zel.quick.paint.debug=true" shows every picture an item paints.
Q_LOGGING_CATEGORY(lcPaint, "zel.quick.paint", QtWarningMsg)
}  // namespace

ZelPaintedItem::ZelPaintedItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

ZelPaintedItem::~ZelPaintedItem() = default;

void ZelPaintedItem::repaint()
{
    m_dirty = true;
    update();
}

void ZelPaintedItem::setAccessibleRole(QAccessible::Role role)
{
    m_accessible.set("role", QVariant::fromValue(role));
}

void ZelPaintedItem::setAccessibleName(const QString& name) { m_accessible.set("name", name); }

void ZelPaintedItem::setAccessibleDescription(const QString& description)
{
    m_accessible.set("description", description);
}

void ZelPaintedItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_accessible.complete();
}

QImage ZelPaintedItem::picture(QSize size, qreal ratio)
{
    // The painters draw in logical pixels on an image of the device's, as on a widget's backing
    // store, so the picture is the widget's at the same ratio. Each picture is a new image: the
    // texture may keep the last one's pixels, which painting them again would copy.
    const bool opaque = isOpaque();
    QImage image((QSizeF(size) * ratio).toSize(),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    if (!opaque)
        image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, size);
    painter.end();
    qCDebug(lcPaint).nospace() << metaObject()->className() << " painted " << size.width() << 'x'
                               << size.height() << " at ratio " << ratio;
    return image;
}

QSGNode* ZelPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    // The painters paint whole pixels; a fractional size is shown a little stretched.
    const QSize size(qRound(width()), qRound(height()));
    if (size.isEmpty())
        return nullptr;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (!node) {
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        m_dirty = true;
    }
    if (m_dirty || size != m_paintedSize || ratio != m_paintedRatio) {
        m_dirty = false;
        m_paintedSize = size;
        m_paintedRatio = ratio;
        // The node deletes the texture it had.
        node->setTexture(window()->createTextureFromImage(picture(size, ratio)));
    }
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(), node->texture()->textureSize()));
    return node.release();
}

void ZelPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ZelPaintedItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
