// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "picturenode_p.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

ZelPictureNode::ZelPictureNode(QQuickWindow* window) : m_window(window) {}

ZelPictureNode::~ZelPictureNode() = default;

void ZelPictureNode::setPicture(const QImage& picture, const QRectF& place, bool opaque)
{
    m_picture = picture;
    m_place = place;
    m_opaque = opaque;
    // The renderer draws the node's rectangle again, whatever changed in it.
    markDirty(DirtyMaterial);
}

void ZelPictureNode::releasePicture() { m_picture = QImage(); }

void ZelPictureNode::render(const RenderState* state)
{
    // The software scene graph's painter on the window, or on the layer a grab renders into.
    auto* painter = static_cast<QPainter*>(m_window->rendererInterface()->getResource(
        m_window, QSGRendererInterface::PainterResource));
    if (!painter || m_picture.isNull())
        return;
    // The clip is in the window's coordinates, so it goes before the item's transform.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    // Device pixel for device pixel, as the scene graph draws a texture without smoothing; a
    // fractional size is stretched to the nearest pixel.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (m_opaque && inheritedOpacity() >= 1)
        painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(m_place, m_picture, QRectF(m_picture.rect()));
}

QSGRenderNode::StateFlags ZelPictureNode::changedStates() const { return {}; }

QSGRenderNode::RenderingFlags ZelPictureNode::flags() const
{
    // The renderer then draws what lies beneath only where the picture leaves it showing.
    return m_opaque ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
}

QRectF ZelPictureNode::rect() const { return m_place; }
