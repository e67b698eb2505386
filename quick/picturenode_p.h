// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelPictureNode: a painted item's picture in the software scene graph, drawn straight from the
// item's image into the window. The item paints a change into the same image again, so that a
// new picture of the same size allocates nothing and copies nothing before it is drawn: the image
// is the texture. The node holds a share of the image; the item takes it back before painting,
// since painting an image that another holds would copy it first.

#include <QImage>
#include <QRectF>
#include <QSGRenderNode>

class QQuickWindow;

class ZelPictureNode : public QSGRenderNode {
public:
    explicit ZelPictureNode(QQuickWindow* window);
    ~ZelPictureNode() override;

    // Draws the picture over the place, in the item's logical pixels; an opaque picture sets every
    // pixel there.
    void setPicture(const QImage& picture, const QRectF& place, bool opaque);
    // Gives up the node's share of the picture, until the next setPicture.
    void releasePicture();

    void render(const RenderState* state) override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;

private:
    QQuickWindow* m_window;
    QImage m_picture;
    QRectF m_place;
    bool m_opaque = false;
};
