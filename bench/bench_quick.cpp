// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// A change of the Qt Quick gradient, ZelGradient, in each style at the demo's size and at
// 1920x1080, at the screen's device pixel ratio (QT_SCALE_FACTOR picks it): one frame of the
// software scene graph after a colour change, on a window of the offscreen platform, with what
// the frame allocated. Beside it: a QML Rectangle of the same size filled with a Gradient whose
// stop colour changes the same way; an item that hands the scene graph a new texture of a ready
// picture of the same size at each change, which is what a picture's way to the window costs
// without painting it; a frame in which nothing changed; a copy of the item's device pixels into
// an image, as a picture is drawn into the window; and a memset of the same device pixels, the
// least any fill can cost. Ends with the table of ratios.

#include "allocationcount.h"
#include "benchsupport.h"
#include "medianreporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScreen>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

constexpr std::array<NamedSize, 2> kSizes{{
    {343, 118, "343x118"},
    {1920, 1080, "1920x1080"},
}};

// The nine styles, as QML names them, and the Rectangle gradient each is set beside: bands from
// the top beside a vertical gradient, bands from the left beside a horizontal one; QML's
// gradients have no diagonal or elliptic form, so the rest stand beside the vertical one.
struct Style {
    const char* Name;
    const char* Orientation;
};

constexpr std::array<Style, 9> kStyles{{
    {"UpDown", "Vertical"},
    {"RightLeft", "Horizontal"},
    {"UpLeftDownRight", "Vertical"},
    {"UpRightDownLeft", "Vertical"},
    {"HorizontalMiddle", "Vertical"},
    {"VerticalMiddle", "Horizontal"},
    {"Diagonal1Middle", "Vertical"},
    {"Diagonal2Middle", "Vertical"},
    {"Ellipse", "Vertical"},
}};

const QColor kColours[] = {QColor(0, 0, 255), QColor(0, 160, 40)};

qreal ScreenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// Shows one of two ready pictures of its size in device pixels, both opaque as the band styles'
// pictures are, and hands the scene graph a new texture of the other at each change.
class TextureItem : public QQuickItem {
public:
    TextureItem() { setFlag(ItemHasContents); }

    void Show(int picture)
    {
        m_shown = picture;
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(oldNode);
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Nearest);
            const qreal ratio = window()->effectiveDevicePixelRatio();
            for (int i = 0; i < 2; ++i) {
                m_pictures[i] = QImage((size() * ratio).toSize(), QImage::Format_RGB32);
                m_pictures[i].setDevicePixelRatio(ratio);
                m_pictures[i].fill(kColours[i]);
            }
        }
        node->setTexture(window()->createTextureFromImage(m_pictures[m_shown]));
        node->setRect(boundingRect());
        node->setSourceRect(QRectF(QPointF(), m_pictures[m_shown].size()));
        return node;
    }

private:
    QImage m_pictures[2];
    int m_shown = 0;
};

// One item filling a window on the (offscreen) screen, rendered by the software scene graph a
// frame at a time: QQuickWindow::grabWindow renders the frame, as the window's own update would,
// and copies the window's pixels out, which a frame where nothing changed measures.
class Scene {
public:
    Scene(const QByteArray& qml, const NamedSize& size)
    {
        m_engine.addImportPath(QStringLiteral(ZEL_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        m_item.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        Show(size);
    }
    Scene(std::unique_ptr<QQuickItem> item, const NamedSize& size) : m_item(std::move(item))
    {
        Show(size);
    }

    QQuickItem* Item() const { return m_item.get(); }

    void Frame()
    {
        const QImage frame = m_window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }

private:
    void Show(const NamedSize& size)
    {
        m_item->setSize(QSizeF(size.Width, size.Height));
        m_item->setParentItem(m_window.contentItem());
        m_window.resize(size.Width, size.Height);
        m_window.show();
        for (int i = 0; i < 100 && !m_window.isExposed(); ++i)
            QCoreApplication::processEvents();
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_item;  // goes before the window and the engine
};

QByteArray GradientQml(const Style& style)
{
    return QByteArray("import Zel.Components\n"
                      "ZelGradient { fromColor: \"blue\"; toColor: \"black\"; gradientStyle: "
                      "ZelGradient.")
           + style.Name + " }\n";
}

QByteArray RectangleQml(const char* orientation)
{
    return QByteArray("import QtQuick\n"
                      "Rectangle {\n"
                      "    property alias fromColor: from.color\n"
                      "    gradient: Gradient {\n"
                      "        orientation: Gradient.")
           + orientation
           + "\n"
             "        GradientStop { id: from; position: 0; color: \"blue\" }\n"
             "        GradientStop { position: 1; color: \"black\" }\n"
             "    }\n"
             "}\n";
}

// What the frames of a case allocated, each: heap allocations, their bytes, and the pages the
// kernel gave the process.
void CountAllocations(benchmark::State& state, const AllocationCount& before)
{
    const AllocationCount spent = AllocationsSoFar() - before;
    state.counters["allocs"] =
        benchmark::Counter(double(spent.Calls), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] =
        benchmark::Counter(double(spent.Bytes), benchmark::Counter::kAvgIterations);
    state.counters["faults"] =
        benchmark::Counter(double(spent.PageFaults), benchmark::Counter::kAvgIterations);
}

// A frame after each change, between two colours, so that every frame paints the whole item
// again.
void Changes(benchmark::State& state, Scene& scene, const std::function<void(int)>& change)
{
    if (!scene.Item()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    scene.Frame();
    int frame = 0;
    const AllocationCount before = AllocationsSoFar();
    for (auto _ : state) {
        change(++frame % 2);
        scene.Frame();
    }
    CountAllocations(state, before);
}

// A change of the start colour of a QML item.
void Repaint(benchmark::State& state, QByteArray qml, NamedSize size)
{
    Scene scene(qml, size);
    Changes(state, scene,
            [&](int colour) { scene.Item()->setProperty("fromColor", kColours[colour]); });
}

// A new texture of a ready picture.
void Texture(benchmark::State& state, NamedSize size)
{
    auto item = std::make_unique<TextureItem>();
    TextureItem* shown = item.get();
    Scene scene(std::move(item), size);
    Changes(state, scene, [&](int picture) { shown->Show(picture); });
}

// A frame in which nothing changed: what the scene graph costs around a repaint.
void Unchanged(benchmark::State& state, NamedSize size)
{
    Scene scene(GradientQml(kStyles[0]), size);
    Changes(state, scene, [](int) {});
}

// One copy of the item's device pixels, opaque, into an image of the window's kind, as the
// software scene graph draws a kept picture into the window: the least that drawing costs.
void Copy(benchmark::State& state, NamedSize size)
{
    const QSize device = (QSizeF(size.Width, size.Height) * ScreenRatio()).toSize();
    QImage picture(device, QImage::Format_RGB32);
    picture.fill(kColours[0]);
    QImage window(device, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(), picture);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
        benchmark::ClobberMemory();
    }
}

// The item's device pixels.
void Memset(benchmark::State& state, NamedSize size)
{
    const qreal ratio = ScreenRatio();
    QImage image((QSizeF(size.Width, size.Height) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::memset(image.bits(), 0x5A, size_t(image.sizeInBytes()));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void RegisterAll()
{
    for (const NamedSize& size : kSizes) {
        for (const Style& style : kStyles)
            RegisterWallTime(std::string("zelgradient/") + style.Name + "/" + size.Name, Repaint,
                             GradientQml(style), size);
        for (const char* orientation : {"Vertical", "Horizontal"})
            RegisterWallTime(std::string("rectangle/") + orientation + "/" + size.Name, Repaint,
                             RectangleQml(orientation), size);
        RegisterWallTime(std::string("texture/") + size.Name, Texture, size);
        RegisterWallTime(std::string("unchanged/") + size.Name, Unchanged, size);
        RegisterWallTime(std::string("copy/") + size.Name, Copy, size);
        RegisterWallTime(std::string("memset/") + size.Name, Memset, size);
    }
}

// The console output, and at the end the ratio table of the medians.
class RatioReporter : public MedianReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : MedianReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        MedianReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                for (const auto& [name, counter] : run.counters)
                    m_counters[run.run_name.function_name][name] = counter.value;
    }

    void PrintRatios() const
    {
        std::printf("\nA frame after a colour change at device pixel ratio %g (software scene "
                    "graph, offscreen; median\nof the repetitions), beside a Rectangle with a "
                    "Gradient and a new texture of a ready picture of the\nsame size, and one "
                    "memset of its device pixels; what the frame allocated beyond a frame where\n"
                    "nothing changed (from the last repetition).\n",
                    ScreenRatio());
        std::printf("%-18s %-10s %9s  %-20s %6s %7s %7s %7s %10s %7s\n", "case", "size", "time us",
                    "reference", "ratio", "/tex", "/memset", "allocs", "bytes", "faults");
        for (const NamedSize& size : kSizes) {
            const std::string suffix = std::string("/") + size.Name;
            for (const Style& style : kStyles)
                PrintRow(style.Name, size.Name, "zelgradient/" + std::string(style.Name) + suffix,
                         std::string("rectangle/") + style.Orientation + suffix);
            for (const char* orientation : {"Vertical", "Horizontal"})
                PrintRow(orientation, size.Name, std::string("rectangle/") + orientation + suffix,
                         "");
            PrintRow("texture", size.Name, "texture" + suffix, "");
            PrintRow("unchanged", size.Name, "unchanged" + suffix, "");
        }
    }

private:
    double Counter(const std::string& name, const char* counter) const
    {
        const auto it = m_counters.find(name);
        if (it == m_counters.end() || !it->second.count(counter))
            return 0;
        return it->second.at(counter);
    }

    void PrintRow(const char* label, const char* size, const std::string& name,
                  const std::string& reference) const
    {
        const std::string suffix = std::string("/") + size;
        const double time = Time(name);
        const double texture = Time("texture" + suffix);
        const double memset = Time("memset" + suffix);
        const auto beyond = [&](const char* counter) {
            return Counter(name, counter) - Counter("unchanged" + suffix, counter);
        };
        std::printf("%-18s %-10s %9.1f  %-20s %6.2f %7.2f %7.2f %7.1f %10.0f %7.1f\n", label, size,
                    time * 1e6, reference.empty() ? "-" : reference.c_str(),
                    reference.empty() ? 0.0 : time / Time(reference), time / texture, time / memset,
                    beyond("allocs"), beyond("bytes"), beyond("faults"));
    }

    std::map<std::string, std::map<std::string, double>> m_counters;
};

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenByDefault();
    // The scene graph a machine without a GPU has, which the tests use too, unless QSG_RHI_BACKEND
    // names a graphics API to render with.
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
