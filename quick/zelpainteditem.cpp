// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "picturenode_p.h"
#include "zelpainteditem_p.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <cmath>
#include <memory>

namespace {
// QT_LOGGING_RULES="zel.quick.paint.debug=true" shows every picture an item paints.
Q_LOGGING_CATEGORY(lcPaint, "zel.quick.paint", QtWarningMsg)
// QT_LOGGING_RULES="zel.quick.texture.debug=true" shows every texture an item makes, and every
// one it paints again in place.
Q_LOGGING_CATEGORY(lcTexture, "zel.quick.texture", QtWarningMsg)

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

bool ZelPaintedItem::paintPicture(QSize size, const QRect& part, qreal ratio)
{
    // The painters draw in logical pixels on an image of the device's, as on a widget's backing
    // store, so the picture is the widget's at the same ratio. The part begins on a whole device
    // pixel, so its pixels are those of the whole picture there. The image of the last picture
    // is painted again while its size, format and ratio stay: an opaque picture sets every pixel,
    // another is cleared first, as a new image would be.
    const QSize whole = (QSizeF(size) * ratio).toSize();
    const QPoint begin(qRound(part.left() * ratio), qRound(part.top() * ratio));
    const QPoint end(DevicePixels(part.right() + 1, ratio, whole.width()),
                     DevicePixels(part.bottom() + 1, ratio, whole.height()));
    const QSize device(end.x() - begin.x(), end.y() - begin.y());
    const bool opaque = isOpaque();
    const QImage::Format format =
        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const bool fresh = m_picture.size() != device || m_picture.format() != format
                       || m_picture.devicePixelRatio() != ratio;
    if (fresh) {
        m_picture = QImage(device, format);
        m_picture.setDevicePixelRatio(ratio);
    }
    if (!opaque)
        m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.translate(-part.topLeft());
    paint(&painter, size);
    painter.end();
    qCDebug(lcPaint).nospace() << metaObject()->className() << " painted " << part.width() << 'x'
                               << part.height() << " of " << size.width() << 'x' << size.height()
                               << " at ratio " << ratio << " in " << device.width() << 'x'
                               << device.height() << " device pixels";
    return fresh;
}

void ZelPaintedItem::logTexture(bool made) const
{
    qCDebug(lcTexture).nospace() << metaObject()->className()
                                 << (made ? " made a texture of " : " updated its texture of ")
                                 << m_picture.width() << 'x' << m_picture.height()
                                 << " device pixels";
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
    std::unique_ptr<QSGNode> node(oldNode);
    // The painters paint whole pixels; a fractional size is shown a little stretched.
    const QSize size(qRound(width()), qRound(height()));
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRect part = size.isEmpty() ? QRect() : visiblePart(size, ratio);
    if (part.isEmpty()) {
        // Nothing in view keeps no picture.
        if (!size.isEmpty())
            m_paintedPart = QRect();
        m_picture = QImage();
        return nullptr;
    }
    const bool software =
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!node) {
        node.reset(software ? static_cast<QSGNode*>(new ZelPictureNode(window())) : imageNode());
        m_dirty = true;
    }
    const bool stale = m_dirty || size != m_paintedSize || ratio != m_paintedRatio
                       || !m_paintedPart.contains(part);
    if (stale) {
        m_dirty = false;
        m_paintedSize = size;
        m_paintedPart = part;
        m_paintedRatio = ratio;
    }
    if (software)
        showPicture(static_cast<ZelPictureNode*>(node.get()), stale);
    else
        showTexture(static_cast<QSGImageNode*>(node.get()), stale);
    return node.release();
}

QSGImageNode* ZelPaintedItem::imageNode() const
{
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    return node;
}

QRectF ZelPaintedItem::place() const
{
    // The picture's device pixels over the part; a part that reaches the item's right or bottom
    // edge ends there, a fractional size being shown a little stretched.
    QRectF place(QPointF(m_paintedPart.topLeft()), QSizeF(m_picture.size()) / m_paintedRatio);
    if (m_paintedPart.right() + 1 == m_paintedSize.width())
        place.setRight(width());
    if (m_paintedPart.bottom() + 1 == m_paintedSize.height())
        place.setBottom(height());
    return place;
}

void ZelPaintedItem::showPicture(ZelPictureNode* node, bool stale)
{
    // The node draws from the image itself, which is the texture here.
    if (stale) {
        node->releasePicture();
        logTexture(paintPicture(m_paintedSize, m_paintedPart, m_paintedRatio));
    }
    const QRectF shown = place();
    if (stale || shown != node->rect())
        node->setPicture(m_picture, shown, isOpaque());
}

void ZelPaintedItem::showTexture(QSGImageNode* node, bool stale)
{
    // Qt Quick uploads a texture's image once, into a texture of the graphics API that it creates
    // for it; an existing texture takes no other image. So each picture is a new texture, but of
    // the same image, which the last texture no longer holds once it is uploaded.
    if (stale) {
        paintPicture(m_paintedSize, m_paintedPart, m_paintedRatio);
        // The node deletes the texture it had.
        node->setTexture(window()->createTextureFromImage(m_picture));
        logTexture(true);
    }
    node->setRect(place());
    node->setSourceRect(QRectF(QPointF(), node->texture()->textureSize()));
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
