// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// A repaint of the Qt Quick gradient, ZelGradient, in each style at the demo's size and at
// 1920x1080: one frame of the software scene graph after a colour change, on a window of the
// offscreen platform; beside a QML Rectangle of the same size filled with a Gradient whose stop
// colour changes the same way, a frame in which nothing changed, and a memset of the same pixels,
// the least any fill can cost. Ends with the table of ratios.

#include "benchsupport.h"
#include "medianreporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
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
        m_item->setSize(QSizeF(size.Width, size.Height));
        m_item->setParentItem(m_window.contentItem());
        m_window.resize(size.Width, size.Height);
        m_window.show();
        for (int i = 0; i < 100 && !m_window.isExposed(); ++i)
            QCoreApplication::processEvents();
    }

    QQuickItem* Item() const { return m_item.get(); }

    void Frame()
    {
        const QImage frame = m_window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }

private:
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

// A frame after each change of the start colour, between two colours, so that every frame
// paints the whole item again.
void Repaint(benchmark::State& state, QByteArray qml, NamedSize size)
{
    Scene scene(qml, size);
    if (!scene.Item()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    scene.Frame();
    const QColor colours[] = {QColor(0, 0, 255), QColor(0, 160, 40)};
    int frame = 0;
    for (auto _ : state) {
        scene.Item()->setProperty("fromColor", colours[++frame % 2]);
        scene.Frame();
    }
}

// A frame in which nothing changed: what the scene graph costs around a repaint.
void Unchanged(benchmark::State& state, NamedSize size)
{
    Scene scene(GradientQml(kStyles[0]), size);
    if (!scene.Item()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    scene.Frame();
    for (auto _ : state)
        scene.Frame();
}

void Memset(benchmark::State& state, NamedSize size)
{
    QImage image(size.Width, size.Height, QImage::Format_ARGB32_Premultiplied);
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
        RegisterWallTime(std::string("unchanged/") + size.Name, Unchanged, size);
        RegisterWallTime(std::string("memset/") + size.Name, Memset, size);
    }
}

// The console output, and at the end the ratio table of the medians.
class RatioReporter : public MedianReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : MedianReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void PrintRatios() const
    {
        std::printf("\nA frame after a colour change (software scene graph, offscreen; median of "
                    "the repetitions),\nbeside a Rectangle with a Gradient of the same size and "
                    "one memset of its pixels.\n");
        std::printf("%-18s %-10s %9s  %-20s %9s %6s %9s %7s %9s\n", "style", "size", "time us",
                    "reference", "ref us", "ratio", "memset us", "/memset", "frame us");
        for (const NamedSize& size : kSizes) {
            const double memset = Time(std::string("memset/") + size.Name);
            const double unchanged = Time(std::string("unchanged/") + size.Name);
            for (const Style& style : kStyles) {
                const double time =
                    Time(std::string("zelgradient/") + style.Name + "/" + size.Name);
                const std::string reference = std::string("rectangle/") + style.Orientation;
                const double referenceTime = Time(reference + "/" + size.Name);
                std::printf("%-18s %-10s %9.1f  %-20s %9.1f %6.2f %9.1f %7.2f %9.1f\n", style.Name,
                            size.Name, time * 1e6, reference.c_str(), referenceTime * 1e6,
                            time / referenceTime, memset * 1e6, time / memset, unchanged * 1e6);
            }
            for (const char* orientation : {"Vertical", "Horizontal"}) {
                const double time = Time(std::string("rectangle/") + orientation + "/" + size.Name);
                std::printf("%-18s %-10s %9.1f  %-20s %9s %6s %9.1f %7.2f %9.1f\n", orientation,
                            size.Name, time * 1e6, "(Rectangle)", "", "", memset * 1e6,
                            time / memset, unchanged * 1e6);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenByDefault();
    // The scene graph a machine without a GPU has, which the tests use too.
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
