// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelpainteditem_p.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <memory>

namespace {
// QT_LOGGING_RULES="zel.quick.paint.debug=true" shows every picture an item paints.
Q_LOGGING_CATEGORY(lcPaint, "zel.quick.paint", QtWarningMsg)

// The fewest logical pixels that span whole device pixels at the ratio: 2 at 1.5, 4 at 1.25. A
// part of the picture that begins on such a step is painted as the whole picture is there. At a
// ratio that no step up to 16 fits, 1.
int AlignmentStep(qreal ratio)
{
    for (int step = 1; step <= 16; ++step) {
        const qreal device = step * ratio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return step;
    }
    return 1;
}

// Device pixels from the logical pixel at `logical`, no more than the whole picture has.
int DevicePixels(int logical, qreal ratio, int whole)
{
    return std::min(whole, int(std::ceil(logical * ratio - 1e-6)));
}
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

void ZelPaintedItem::warnRefused(const char* property, int value, const char* type,
                                 const char* held) const
{
    qWarning("%s: %d is no %s; %s stays %s", metaObject()->className(), value, type, property,
             held);
}

QImage ZelPaintedItem::picture(QSize size, const QRect& part, qreal ratio)
{
    // The painters draw in logical pixels on an image of the device's, as on a widget's backing
    // store, so the picture is the widget's at the same ratio. Each picture is a new image: the
    // texture may keep the last one's pixels, which painting them again would copy. The part
    // begins on a whole device pixel, so its pixels are those of the whole picture there.
    const QSize whole = (QSizeF(size) * ratio).toSize();
    const QPoint begin(qRound(part.left() * ratio), qRound(part.top() * ratio));
    const QPoint end(DevicePixels(part.right() + 1, ratio, whole.width()),
                     DevicePixels(part.bottom() + 1, ratio, whole.height()));
    const bool opaque = isOpaque();
    QImage image(QSize(end.x() - begin.x(), end.y() - begin.y()),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    if (!opaque)
        image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    paint(&painter, size);
    painter.end();
    qCDebug(lcPaint).nospace() << metaObject()->className() << " painted " << part.width() << 'x'
                               << part.height() << " of " << size.width() << 'x' << size.height()
                               << " at ratio " << ratio << " in " << image.width() << 'x'
                               << image.height() << " device pixels";
    return image;
}

QRect ZelPaintedItem::visiblePart(QSize size, qreal ratio) const
{
    QRectF shown = mapRectToScene(QRectF(QPointF(), QSizeF(size)));
    if (const QQuickWindow* shownIn = window())
        shown &= QRectF(0, 0, shownIn->width(), shownIn->height());
    for (const QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->clip())
            shown &= ancestor->mapRectToScene(ancestor->clipRect());
    if (shown.isEmpty())
        return {};
    const QRectF local = mapRectFromScene(shown);
    const int step = AlignmentStep(ratio);
    const int left = std::max(0, int(std::floor(local.left())));
    const int top = std::max(0, int(std::floor(local.top())));
    const QPoint begin(left - left % step, top - top % step);
    const QPoint end(int(std::ceil(local.right())), int(std::ceil(local.bottom())));
    return QRect(begin, end - QPoint(1, 1)) & QRect(QPoint(), size);
}

void ZelPaintedItem::watchAncestors()
{
    for (const QMetaObject::Connection& watch : std::as_const(m_ancestorWatches))
        disconnect(watch);
    m_ancestorWatches.clear();
    const auto watch = [this](const auto* sender, auto signal) {
        m_ancestorWatches << connect(sender, signal, this, &ZelPaintedItem::ancestorMoved);
    };
    for (QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        for (auto signal :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
              &QQuickItem::heightChanged, &QQuickItem::rotationChanged, &QQuickItem::scaleChanged})
            watch(ancestor, signal);
        watch(ancestor, &QQuickItem::clipChanged);
        m_ancestorWatches << connect(ancestor, &QQuickItem::parentChanged, this, [this] {
            watchAncestors();
            ancestorMoved();
        });
    }
    if (const QQuickWindow* shownIn = window()) {
        watch(shownIn, &QWindow::widthChanged);
        watch(shownIn, &QWindow::heightChanged);
    }
}

void ZelPaintedItem::ancestorMoved()
{
    const QQuickWindow* shownIn = window();
    const QSize size(qRound(width()), qRound(height()));
    if (!shownIn || size.isEmpty())
        return;
    // A picture of the whole item has nothing more to show.
    if (size == m_paintedSize && m_paintedPart == QRect(QPoint(), size))
        return;
    const QRect part = visiblePart(size, shownIn->effectiveDevicePixelRatio());
    if (!part.isEmpty() && !m_paintedPart.contains(part))
        update();
}

QSGNode* ZelPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    // The painters paint whole pixels; a fractional size is shown a little stretched.
    const QSize size(qRound(width()), qRound(height()));
    if (size.isEmpty())
        return nullptr;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRect part = visiblePart(size, ratio);
    if (part.isEmpty()) {
        m_paintedPart = QRect();
        return nullptr;
    }
    if (!node) {
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        m_dirty = true;
    }
    if (m_dirty || size != m_paintedSize || ratio != m_paintedRatio
        || !m_paintedPart.contains(part)) {
        m_dirty = false;
        m_paintedSize = size;
        m_paintedPart = part;
        m_paintedRatio = ratio;
        // The node deletes the texture it had.
        node->setTexture(window()->createTextureFromImage(picture(size, part, ratio)));
    }
    // The texture's device pixels over the part; a part that reaches the item's right or bottom
    // edge ends there, a fractional size being shown a little stretched.
    QRectF place(QPointF(m_paintedPart.topLeft()), QSizeF(node->texture()->textureSize()) / ratio);
    if (m_paintedPart.right() + 1 == size.width())
        place.setRight(width());
    if (m_paintedPart.bottom() + 1 == size.height())
        place.setBottom(height());
    node->setRect(place);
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
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        watchAncestors();
}
