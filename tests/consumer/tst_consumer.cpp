// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The installed package as a Qt developer meets it: cmake --install into a fresh prefix; the
// examples and a C++17 project outside this tree find it with find_package alone, are built and
// run offscreen; pkg-config finds the widgets; Designer loads the plugin from the prefix; the
// system's Python imports the package zel from the prefix and runs the Python examples; and a
// project that adds this tree as a subdirectory gets only the libraries.

#include "filecontents.h"
#include "picturediff.h"
#include "requiredfaces.h"
#include <zel/Zelverlbl.h>
#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;
using zel::test::ReadAll;
using zel::test::WriteAll;

namespace {

const QString kCMake = QStringLiteral(ZEL_CMAKE);

// Runs a program to its end, keeping what it writes to its standard output; all it wrote on
// failure.
bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool done = process.waitForFinished(500'000);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (output)
        *output = text;
    const bool ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << arguments.join(u' ') << "failed:\n"
                             << text.right(4000)
                             << QString::fromLocal8Bit(process.readAllStandardError()).right(4000);
    return ok;
}

// A tool whose output is read, in its untranslated form whatever the locale.
QProcessEnvironment UntranslatedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

// An inner project is configured with this build's compiler, generator and flags.
QStringList ConfigureArguments(const QString& source, const QString& build, const QString& prefix)
{
    return {QStringLiteral("-S"),
            source,
            QStringLiteral("-B"),
            build,
            QStringLiteral("-G"),
            QStringLiteral(ZEL_GENERATOR),
            QStringLiteral("-DCMAKE_CXX_COMPILER=" ZEL_CXX),
            QStringLiteral("-DCMAKE_CXX_FLAGS=" ZEL_CONSUMER_CXX_FLAGS),
            QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=" ZEL_CONSUMER_EXE_LINKER_FLAGS),
            QStringLiteral("-DCMAKE_SHARED_LINKER_FLAGS=" ZEL_CONSUMER_SHARED_LINKER_FLAGS),
            QStringLiteral("-DCMAKE_MODULE_LINKER_FLAGS=" ZEL_CONSUMER_SHARED_LINKER_FLAGS),
            QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix};
}

bool Build(const QString& build)
{
    return Run(kCMake, {QStringLiteral("--build"), build, QStringLiteral("--parallel"),
                        QStringLiteral("4")});
}

// The value a CMake cache holds for a variable.
QString CacheValue(const QString& build, const QString& variable)
{
    QFile cache(build + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(no cache)");
    const QRegularExpression entry(QStringLiteral("^%1:[A-Z]+=(.*)$").arg(variable));
    for (const QByteArray& line : cache.readAll().split('\n'))
        if (const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line));
            match.hasMatch())
            return match.captured(1);
    return QStringLiteral("(not set)");
}

// The shared objects a program or library loads, as the dynamic loader finds them: name and path.
QMap<QString, QString> LoadedLibraries(const QString& file)
{
    QString output;
    QMap<QString, QString> libraries;
    if (!Run(QStringLiteral("ldd"), {file}, &output, UntranslatedEnvironment()))
        return libraries;
    const QRegularExpression line(QStringLiteral("^\\s*(\\S+) => (\\S+)"));
    for (const QString& text : output.split(u'\n'))
        if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
            libraries.insert(match.captured(1), match.captured(2));
    return libraries;
}

// The component painted over a plain background at the widget's size.
QImage OnBackground(TGraphicControl& control, QSize size, QRgb background)
{
    control.SetAlign(alNone);
    control.SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        control.PaintWith(canvas);
    }
    return image;
}

// A picture an example saved, in the format the comparisons read; null when there is none.
QImage SavedPicture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Where an example's widgets or items lie, by class, from the file it writes ("class x y width
// height", one a line).
QHash<QString, QRect> ReadPlaces(const QString& path)
{
    QHash<QString, QRect> places;
    for (const QByteArray& line : ReadAll(path).split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 5)
            places.insert(QString::fromLatin1(f[0]),
                          QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    return places;
}

// The gradient both window examples show, yellow to red in the first diagonal's middle style, as
// the component paints it at the size over the background.
QImage ExampleGradient(QSize size, QRgb background)
{
    TZelGrad grad(nullptr);
    grad.SetZelGradDir(gdDiag1Middle);
    grad.SetZelFromColor(clYellow);
    grad.SetZelToColor(clRed);
    return OnBackground(grad, size, background);
}

// The environment for a program without the sanitizers that loads a plugin of this build: a
// sanitized plugin needs the sanitizers' runtimes loaded first, and their leak check would judge
// the whole program.
QProcessEnvironment WithSanitizerRuntimes(QProcessEnvironment environment)
{
    QStringList preload;
    for (const QString& runtime :
         QStringLiteral(ZEL_SANITIZER_RUNTIMES).split(u' ', Qt::SkipEmptyParts)) {
        QString path;
        if (Run(QStringLiteral(ZEL_CXX), {QStringLiteral("-print-file-name=") + runtime}, &path))
            preload << path.trimmed();
    }
    if (!preload.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), preload.join(u' '));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }
    return environment;
}

#ifdef ZEL_PYTHON_PACKAGE
// The environment of the system's Python with the package zel of a prefix (and the folders
// given) on its module path.
QProcessEnvironment PythonEnvironment(const QString& prefix, const QStringList& more = {})
{
    QProcessEnvironment environment =
        WithSanitizerRuntimes(QProcessEnvironment::systemEnvironment());
    const QStringList path =
        QStringList{QDir(prefix).filePath(QStringLiteral(ZEL_INSTALL_PYTHONDIR))} + more;
    environment.insert(QStringLiteral("PYTHONPATH"), path.join(u':'));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    return environment;
}
#endif

// What an example printed matches the pattern, where one is given, with a label of its size: a
// column of lines, not the 65 x 17 of a new toolkit label; and every picture it was told to save
// is one.
void CheckExampleRan(const QString& output, const QString& prints, const QStringList& arguments)
{
    if (!prints.isEmpty()) {
        const QRegularExpressionMatch match = QRegularExpression(prints).match(output);
        QVERIFY2(match.hasMatch(), qPrintable(output));
        QVERIFY2(match.captured(2).toInt() > 5 * 10, qPrintable(output));
    }
    for (const QString& argument : arguments)
        if (argument.endsWith(QStringLiteral(".png")))
            QVERIFY(!QImage(argument).isNull());
}

}  // namespace

class TestConsumer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsLibrariesHeadersPackageAndPlugin();
    void innerProjectsGetTheOuterCompilerAndFlags();
    void examplesBuildAndRun_data();
    void examplesBuildAndRun();
#ifdef ZEL_PYTHON_PACKAGE
    void pythonImportsThePackageFromThePrefix();
    void pythonExamplesRun_data();
    void pythonExamplesRun();
    void pythonDesignerFormShowsWhatTheCxxExampleShows();
#if defined(ZEL_QUICK_MODULE) && ZEL_SHARED_LIBS
    void pythonEngineLoadsTheInstalledQmlModule();
#endif
#endif
    void layoutExampleShowsTheComponentsPictures_data();
    void layoutExampleShowsTheComponentsPictures();
    void consumerProgramsPrintWhatThePackageGives_data();
    void consumerProgramsPrintWhatThePackageGives();
#ifdef ZEL_QUICK_MODULE
    void eachComponentIsFoundByName_data();
    void eachComponentIsFoundByName();
    void projectUsesEveryComponentAndTheClassHeaders();
#endif
    void installedHeadersCompileAloneAsCxx17();
    void widgetsOnlyProgramLoadsNeitherToolkitNorPrintSupport();
    void pkgConfigBuildsAWidgetsProgram();
#if ZEL_SHARED_LIBS && ZEL_DESIGNER_PLUGIN
    void designerLoadsThePluginFromThePrefix();
#endif
#ifdef ZEL_QUICK_MODULE
    void quickExampleShowsTheItemsOfTheInstalledModule();
#endif
    void versionTwoIsNotThisPackage();
    void asASubprojectOnlyTheLibrariesAreBuilt();

private:
    QString ExampleBuild(const QString& name) const
    {
        return m_work.filePath(QStringLiteral("example-") + name);
    }

    QTemporaryDir m_work;
    QString m_prefix;
};

void TestConsumer::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_prefix = m_work.filePath(QStringLiteral("prefix"));
    QVERIFY(Run(kCMake, {QStringLiteral("--install"), QStringLiteral(ZEL_BUILD_DIR),
                         QStringLiteral("--prefix"), m_prefix}));
}

void TestConsumer::installsLibrariesHeadersPackageAndPlugin()
{
    const QDir prefix(m_prefix);
    const QString lib = QStringLiteral(ZEL_INSTALL_LIBDIR);
    // The include folder holds the public headers of the painting core and the widgets, their
    // export macros and the version, and nothing else: neither the toolkit's nor private ones.
    QStringList installed = QDir(prefix.filePath(QStringLiteral("include/zel")))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QStringList expected = QStringLiteral(ZEL_INSTALLED_HEADERS).split(u' ');
    expected.sort();
    QCOMPARE(installed, expected);
    for (const QString& header :
         {QStringLiteral("zelgradpainter.h"), QStringLiteral("zelverlblpainter.h"),
          QStringLiteral("zelgradientwidget.h"), QStringLiteral("zelcomponents_version.h")})
        QVERIFY2(installed.contains(header), qPrintable(header));
    for (const QString& header :
         {QStringLiteral("zelgrad.h"), QStringLiteral("Zelverlbl.h"), QStringLiteral("form.h"),
          QStringLiteral("sysutils.h"), QStringLiteral("zeltoolkit_export.h"),
          QStringLiteral("controlpeer_p.h"), QStringLiteral("exactsum_p.h"),
          QStringLiteral("rasteriser_p.h"), QStringLiteral("zelgradientwidget_p.h")})
        QVERIFY2(!installed.contains(header), qPrintable(header));

    // Only the painting core and the widgets are installed. A shared library comes as the file
    // of its full version, its SONAME and the name to link.
    const QStringList libraries =
        QDir(prefix.filePath(lib)).entryList({QStringLiteral("libzel_*")});
    const QStringList files = ZEL_SHARED_LIBS ? QStringList{QStringLiteral("libzel_%1.so.1.0.0"),
                                                            QStringLiteral("libzel_%1.so.1"),
                                                            QStringLiteral("libzel_%1.so")}
                                              : QStringList{QStringLiteral("libzel_%1.a")};
    QStringList allExpected;
    for (const char* name : {"painting", "widgets"}) {
        QStringList expected;
        for (const QString& file : files)
            expected << file.arg(QLatin1String(name));
        allExpected << expected;
        if (!ZEL_SHARED_LIBS)
            continue;
        QString dynamic;
        QVERIFY(Run(QStringLiteral("readelf"),
                    {QStringLiteral("-d"), prefix.filePath(lib + u'/' + expected.first())},
                    &dynamic, UntranslatedEnvironment()));
        QVERIFY2(dynamic.contains(QStringLiteral("Library soname: [%1]").arg(expected.at(1))),
                 name);
    }
    QCOMPARE(QSet<QString>(libraries.begin(), libraries.end()),
             QSet<QString>(allExpected.begin(), allExpected.end()));

    const QString cmakeDir = lib + QStringLiteral("/cmake/ZelComponents/");
    for (const char* file : {"ZelComponentsConfig.cmake", "ZelComponentsConfigVersion.cmake",
                             "ZelComponentsTargets.cmake"})
        QVERIFY2(prefix.exists(cmakeDir + QLatin1String(file)), file);
    const QByteArray exported =
        ReadAll(prefix.filePath(cmakeDir + QStringLiteral("ZelComponentsTargets.cmake")));
    for (const char* target : {"Zel::Painting", "Zel::Widgets"})
        QVERIFY2(exported.contains(QByteArray("add_library(") + target + ' '), target);
    for (const char* target : {"toolkit", "gradient", "vertlabel", "extended"})
        QVERIFY2(!exported.contains(QByteArray("::") + target + ' '), target);
    // Whoever includes the headers is told that they need C++17, and no more.
    QVERIFY(exported.contains("INTERFACE_COMPILE_FEATURES \"cxx_std_17\""));
    QVERIFY(!exported.contains("cxx_std_20"));
    QVERIFY(prefix.exists(lib + QStringLiteral("/pkgconfig/zelcomponents.pc")));
    // The widgets' class-named headers, beside zel/, as Qt's and KDE's libraries ship theirs.
    QCOMPARE(
        QDir(prefix.filePath(QStringLiteral("include/ZelWidgets")))
            .entryList(QDir::Files, QDir::Name),
        QStringList({QStringLiteral("ZelGradientWidget"), QStringLiteral("ZelVerticalLabel")}));

    if (ZEL_SHARED_LIBS && ZEL_DESIGNER_PLUGIN) {
        const QDir plugins(prefix.filePath(QStringLiteral(ZEL_INSTALL_QTPLUGINDIR "/designer")));
        QCOMPARE(plugins.entryList({QStringLiteral("*.so")}),
                 QStringList{QStringLiteral("libzelwidgetsplugin.so")});
    } else if (ZEL_DESIGNER_PLUGIN) {
        QVERIFY(exported.contains("add_library(Zel::DesignerPlugin "));
    }
    // At the top level the demo and the renderer come too.
    QVERIFY(prefix.exists(QStringLiteral("bin/zeldemo")));
    QVERIFY(prefix.exists(QStringLiteral("bin/zel-render")));
    QVERIFY(prefix.exists(QStringLiteral("share/applications/zeldemo.desktop")));
}

void TestConsumer::innerProjectsGetTheOuterCompilerAndFlags()
{
    // Built with flags of its own (a sanitizer given in CMAKE_CXX_FLAGS and the linker flags,
    // say), this build made libraries that only link with the same flags: the inner projects get
    // this build's compiler and every one of its flags.
    const QString build = ExampleBuild(QStringLiteral("flags"));
    QVERIFY(Run(kCMake, ConfigureArguments(QStringLiteral(ZEL_EXAMPLES "/widgets-in-layout"), build,
                                           m_prefix)));
    QCOMPARE(CacheValue(build, QStringLiteral("CMAKE_CXX_COMPILER")), QStringLiteral(ZEL_CXX));
    const struct {
        const char* Variable;
        QString Outer;
    } flags[] = {{"CMAKE_CXX_FLAGS", QStringLiteral(ZEL_OUTER_CXX_FLAGS)},
                 {"CMAKE_EXE_LINKER_FLAGS", QStringLiteral(ZEL_OUTER_EXE_LINKER_FLAGS)}};
    for (const auto& [variable, outer] : flags) {
        const QStringList inner =
            CacheValue(build, QLatin1String(variable)).split(u' ', Qt::SkipEmptyParts);
        for (const QString& flag : outer.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(inner.contains(flag),
                     qPrintable(QStringLiteral("%1 lacks %2: %3")
                                    .arg(QLatin1String(variable), flag, inner.join(u' '))));
    }
}

void TestConsumer::examplesBuildAndRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("prints");
    const QString picture = m_work.filePath(QStringLiteral("%1.png"));
    QTest::newRow("widgets-in-layout")
        << QStringLiteral("widgets-in-layout")
        << QStringList{picture.arg(QStringLiteral("widgets-in-layout")),
                       m_work.filePath(QStringLiteral("places.txt"))}
        << QString();
    QTest::newRow("designer-form") << QStringLiteral("designer-form")
                                   << QStringList{picture.arg(QStringLiteral("designer-form"))}
                                   << QStringLiteral("^style Ellipse label (\\d+) (\\d+)\\n$");
#if defined(ZEL_QUICK_MODULE) && ZEL_SHARED_LIBS
    QTest::newRow("quick-window") << QStringLiteral("quick-window")
                                  << QStringList{picture.arg(QStringLiteral("quick-window")),
                                                 m_work.filePath(
                                                     QStringLiteral("quick-places.txt"))}
                                  << QString();
#endif
}

void TestConsumer::examplesBuildAndRun()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, prints);
    const QString build = ExampleBuild(name);
    QVERIFY(
        Run(kCMake, ConfigureArguments(QStringLiteral(ZEL_EXAMPLES "/") + name, build, m_prefix)));
    QVERIFY(Build(build));
    // Under the sanitizers the slow unwinding names the frames that lsan-system.supp matches.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    QString output;
    QVERIFY(Run(QDir(build).filePath(name), arguments, &output, environment));
    CheckExampleRan(output, prints, arguments);
}

void TestConsumer::layoutExampleShowsTheComponentsPictures_data()
{
    // The pictures and places widgets-in-layout and its Python twin saved when they ran.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("places");
    QTest::newRow("C++") << QStringLiteral("widgets-in-layout.png") << QStringLiteral("places.txt");
#ifdef ZEL_PYTHON_PACKAGE
    QTest::newRow("Python") << QStringLiteral("python-widgets.png")
                            << QStringLiteral("python-places.txt");
#endif
}

void TestConsumer::layoutExampleShowsTheComponentsPictures()
{
    // The examples' label is set in DejaVu Sans bold.
    ZEL_REQUIRE_FACES(test::kDejaVuSansBold);
    QFETCH(QString, picture);
    QFETCH(QString, places);
    const QImage window = SavedPicture(m_work.filePath(picture));
    QVERIFY(!window.isNull());
    const QHash<QString, QRect> geometry = ReadPlaces(m_work.filePath(places));
    const QRect labelPlace = geometry.value(QStringLiteral("ZelVerticalLabel"));
    const QRect gradientPlace = geometry.value(QStringLiteral("ZelGradientWidget"));
    QVERIFY(labelPlace.isValid() && gradientPlace.isValid());
    // The layout stacks them: the label as high as its text, the gradient below it.
    QVERIFY(gradientPlace.top() > labelPlace.bottom());
    QVERIFY(gradientPlace.height() > 50);

    // What the example sets: its window's colours, the label's font and looks.
    const QRgb background = qRgb(0xe0, 0xe8, 0xf0);
    TZelVertLabel label(nullptr);
    label.SetCaption(QStringLiteral("Zel GRAD"));
    label.SetZelDirection(drDown);
    label.SetZelShadow(true);
    label.SetZelShadowColor(clRed);
    label.Font()->SetName(QStringLiteral("DejaVu Sans"));
    label.Font()->SetHeight(-20);
    label.Font()->SetStyle(fsBold);
    label.Font()->SetColor(RGB(0x20, 0x20, 0x80));
    QImage sizing(1, 1, QImage::Format_RGB32);
    {
        QPainter painter(&sizing);
        TPainterCanvas canvas(&painter);
        label.PaintWith(canvas);
    }
    QCOMPARE(labelPlace.height(), int(label.Height()));
    QString difference = test::FirstDifference(window.copy(labelPlace),
                                               OnBackground(label, labelPlace.size(), background));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("label: ") + difference));

    difference = test::FirstDifference(window.copy(gradientPlace),
                                       ExampleGradient(gradientPlace.size(), background));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("gradient: ") + difference));
    // Around them, the window's background.
    QCOMPARE(window.pixel(gradientPlace.right() + 2, gradientPlace.center().y()), background);
}

#ifdef ZEL_PYTHON_PACKAGE
void TestConsumer::pythonImportsThePackageFromThePrefix()
{
    const QDir package(QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_PYTHONDIR "/zel")));
    QVERIFY(package.exists(QStringLiteral("__init__.py")));
    QStringList modules;
    for (const char* name : {"zelgradientwidget", "zelverticallabel"}) {
        const QStringList found =
            package.entryList({QLatin1String(name) + QStringLiteral(".cpython-*.so")});
        QCOMPARE(found.size(), 1);
        modules << package.filePath(found.first());
        QVERIFY2(package.exists(QLatin1String(name) + QStringLiteral(".pyi")), name);
    }
    // The distribution's metadata names the package's dependency for Python's packaging tools.
    const QByteArray metadata = ReadAll(QDir(m_prefix).filePath(
        QStringLiteral(ZEL_INSTALL_PYTHONDIR "/zelcomponents-1.0.0.dist-info/METADATA")));
    QVERIFY2(metadata.contains("\nRequires-Dist: PyQt6"), metadata.constData());

    // The imports pyuic6 writes, from the prefix.
    QString output;
    QVERIFY(Run(QStringLiteral(ZEL_PYTHON),
                {QStringLiteral("-c"),
                 QStringLiteral("from zel.zelgradientwidget import ZelGradientWidget\n"
                                "from zel.zelverticallabel import ZelVerticalLabel\n"
                                "import sys, importlib.metadata as m\n"
                                "for c in (ZelGradientWidget, ZelVerticalLabel):\n"
                                "    print(sys.modules[c.__module__].__file__)\n"
                                "print(m.version('zelcomponents'))\n")},
                &output, PythonEnvironment(m_prefix)));
    QCOMPARE(output.split(u'\n', Qt::SkipEmptyParts),
             modules + QStringList{QStringLiteral("1.0.0")});
    if (ZEL_SHARED_LIBS)
        for (const QString& module : modules)
            QCOMPARE(QFileInfo(LoadedLibraries(module).value(QStringLiteral("libzel_widgets.so.1")))
                         .absolutePath(),
                     QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_LIBDIR)));
}

void TestConsumer::pythonExamplesRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("compiled");
    QTest::addColumn<QString>("prints");
    const QString examples = QStringLiteral(ZEL_EXAMPLES "/python/");
    QTest::newRow("widgets_window")
        << QStringList{examples + QStringLiteral("widgets_window.py"),
                       m_work.filePath(QStringLiteral("python-widgets.png")),
                       m_work.filePath(QStringLiteral("python-places.txt"))}
        << false << QString();
    QTest::newRow("designer_form, uic.loadUi")
        << QStringList{examples + QStringLiteral("designer_form.py"),
                       m_work.filePath(QStringLiteral("python-designer-form.png"))}
        << false << QStringLiteral("^style Ellipse label (\\d+) (\\d+)\\n$");
    QTest::newRow("designer_form, pyuic6")
        << QStringList{examples + QStringLiteral("designer_form.py"), QStringLiteral("--compiled"),
                       m_work.filePath(QStringLiteral("python-designer-form-compiled.png"))}
        << true << QStringLiteral("^style Ellipse label (\\d+) (\\d+)\\n$");
}

void TestConsumer::pythonExamplesRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, compiled);
    QFETCH(QString, prints);
    QStringList path;
    if (compiled) {
        // The form's module as pyuic6 writes it, where the example imports it from.
        const QString folder = m_work.filePath(QStringLiteral("pyuic"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Run(QStringLiteral(ZEL_PYTHON),
                    {QStringLiteral("-m"), QStringLiteral("PyQt6.uic.pyuic"),
                     QStringLiteral(ZEL_EXAMPLES "/python/colourwindow.ui"), QStringLiteral("-o"),
                     folder + QStringLiteral("/ui_colourwindow.py")}));
        QVERIFY(ReadAll(folder + QStringLiteral("/ui_colourwindow.py"))
                    .contains("from zel.zelgradientwidget import ZelGradientWidget"));
        path << folder;
    }
    QString output;
    QVERIFY(Run(QStringLiteral(ZEL_PYTHON), arguments, &output, PythonEnvironment(m_prefix, path)));
    CheckExampleRan(output, prints, arguments);
}

void TestConsumer::pythonDesignerFormShowsWhatTheCxxExampleShows()
{
    // The same form, built by uic in C++, by uic.loadUi and by pyuic6's module: the same window.
    const QImage cxx = SavedPicture(m_work.filePath(QStringLiteral("designer-form.png")));
    QVERIFY(!cxx.isNull());
    for (const char* name : {"python-designer-form.png", "python-designer-form-compiled.png"}) {
        const QString difference =
            test::FirstDifference(SavedPicture(m_work.filePath(QLatin1String(name))), cxx);
        QVERIFY2(difference.isEmpty(), qPrintable(QLatin1String(name) + u' ' + difference));
    }
}

#if defined(ZEL_QUICK_MODULE) && ZEL_SHARED_LIBS
void TestConsumer::pythonEngineLoadsTheInstalledQmlModule()
{
    // PyQt6's QQmlApplicationEngine with the prefix's QML folder on its import path.
    QString output;
    QVERIFY(Run(QStringLiteral(ZEL_PYTHON),
                {QStringLiteral(ZEL_PYTHON_SCRIPTS "/quick_from_python.py"),
                 QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_QMLDIR))},
                &output, PythonEnvironment(m_prefix)));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^style 8 width [1-9]\\d*\\n$")).match(output).hasMatch(),
        qPrintable(output));
}
#endif
#endif

void TestConsumer::consumerProgramsPrintWhatThePackageGives_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("printed");
    // The project asks for C++17, which is what the package's targets ask of it, and every
    // installed header compiles on its own with nothing but the package's targets.
    QTest::newRow("C++17") << QStringLiteral("cxx17-consumer")
                           << QStringLiteral("__cplusplus 201703 version 1.0.0\n");
    // A program loads the components' catalogue from the folder the package names, as it loads
    // Qt's, or through the painting core, which also finds the catalogues built into it.
    QTest::newRow("translations") << QStringLiteral("translations-consumer")
                                  << QStringLiteral("Gleitkommaüberlauf|Gleitkommaüberlauf\n");
}

// The consumer project, built against the installed package, runs and prints as it should.
void TestConsumer::consumerProgramsPrintWhatThePackageGives()
{
    QFETCH(QString, program);
    QFETCH(QString, printed);
    const QString build = m_work.filePath(QStringLiteral("consumer"));
    QVERIFY(Run(kCMake, ConfigureArguments(QStringLiteral(ZEL_CONSUMER_PROJECT), build, m_prefix)));
    QVERIFY(Build(build));
    QString output;
    QVERIFY(Run(QDir(build).filePath(program), {}, &output));
    QCOMPARE(output, printed);
}

#ifdef ZEL_QUICK_MODULE
void TestConsumer::eachComponentIsFoundByName_data()
{
    QTest::addColumn<QString>("components");
    QTest::addColumn<QString>("error");
    QTest::newRow("Painting") << QStringLiteral("Painting") << QString();
    QTest::newRow("Widgets") << QStringLiteral("Widgets") << QString();
    QTest::newRow("Quick") << QStringLiteral("Quick") << QString();
    QTest::newRow("Widgets and Quick") << QStringLiteral("Widgets;Quick") << QString();
    QTest::newRow("one the package lacks")
        << QStringLiteral("Widgets;Charts")
        << QStringLiteral("ZelComponents has no component Charts: its components are Painting, "
                          "Widgets and Quick");
}

void TestConsumer::eachComponentIsFoundByName()
{
    // Configured only: find_package with the components asked for, each of which the project
    // checks it got.
    QFETCH(QString, components);
    QFETCH(QString, error);
    const QString build = m_work.filePath(QStringLiteral("components-") + QTest::currentDataTag());
    QStringList arguments =
        ConfigureArguments(QStringLiteral(ZEL_CONSUMER_COMPONENTS), build, m_prefix);
    arguments << QStringLiteral("-DZEL_COMPONENTS=") + components
              << QStringLiteral("-DZEL_CONFIGURE_ONLY=ON");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kCMake, arguments);
    QVERIFY(process.waitForFinished(120'000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (error.isEmpty()) {
        QVERIFY2(process.exitCode() == 0, qPrintable(output.right(2000)));
    } else {
        QVERIFY(process.exitCode() != 0);
        QVERIFY2(output.simplified().contains(error), qPrintable(output.right(2000)));
    }
}

void TestConsumer::projectUsesEveryComponentAndTheClassHeaders()
{
    // The widgets through <ZelGradientWidget> and <ZelVerticalLabel>, and a ZelGradient of the
    // QML module: loaded from the prefix's QML folder, or, from a static build, the static plugin
    // the program links and imports.
    const QString build = m_work.filePath(QStringLiteral("components"));
    QVERIFY(
        Run(kCMake, ConfigureArguments(QStringLiteral(ZEL_CONSUMER_COMPONENTS), build, m_prefix)));
    QVERIFY(Build(build));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    QString output;
    QVERIFY(Run(QDir(build).filePath(QStringLiteral("zel-components-consumer")), {}, &output,
                environment));
    QCOMPARE(output, QStringLiteral("version 1.0.0 runtime 1.0.0 widget 8 item 8 label 1\n"));
}
#endif

void TestConsumer::installedHeadersCompileAloneAsCxx17()
{
    // Each installed header alone, as a C++17 compiler given the prefix and Qt's own flags
    // meets it.
    QString qtFlags;
    QVERIFY(Run(QStringLiteral("pkg-config"),
                {QStringLiteral("--cflags"), QStringLiteral("Qt6Widgets")}, &qtFlags));
    const QDir include(QDir(m_prefix).filePath(QStringLiteral("include")));
    const QStringList headers = QDir(include.filePath(QStringLiteral("zel")))
                                    .entryList({QStringLiteral("*.h")}, QDir::Files, QDir::Name);
    QVERIFY(headers.size() > 10);
    QStringList failed;
    for (const QString& header : headers) {
        const QString source = m_work.filePath(QStringLiteral("alone-%1.cpp").arg(header));
        QVERIFY(WriteAll(source, QByteArray("#include <zel/") + header.toUtf8() + ">\n"));
        QStringList arguments{QStringLiteral("-std=c++17"), QStringLiteral("-fsyntax-only"),
                              QStringLiteral("-fPIC"),      QStringLiteral("-Wall"),
                              QStringLiteral("-Wextra"),    QStringLiteral("-Wpedantic"),
                              QStringLiteral("-Werror"),    QStringLiteral("-I") + include.path()};
        arguments << qtFlags.simplified().split(u' ', Qt::SkipEmptyParts) << source;
        if (!Run(QStringLiteral("g++"), arguments))
            failed << header;
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u' ')));
}

void TestConsumer::widgetsOnlyProgramLoadsNeitherToolkitNorPrintSupport()
{
    // The program of widgets-in-layout, built in examplesBuildAndRun.
    const QString program = QDir(ExampleBuild(QStringLiteral("widgets-in-layout")))
                                .filePath(QStringLiteral("widgets-in-layout"));
    const QMap<QString, QString> loaded = LoadedLibraries(program);
    QVERIFY(loaded.contains(QStringLiteral("libQt6Widgets.so.6")));
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        QVERIFY2(!it.key().startsWith(QStringLiteral("libzel_toolkit")), qPrintable(it.value()));
        QVERIFY2(!it.key().startsWith(QStringLiteral("libQt6PrintSupport")),
                 qPrintable(it.value()));
    }
    if (ZEL_SHARED_LIBS) {
        // The installed widgets and painting core, and no other library of ours.
        const QString libraries = QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_LIBDIR));
        QStringList ours;
        for (auto it = loaded.begin(); it != loaded.end(); ++it)
            if (it.key().startsWith(QStringLiteral("libzel_"))) {
                ours << it.key();
                QCOMPARE(QFileInfo(it.value()).absolutePath(), libraries);
            }
        ours.sort();
        QCOMPARE(ours, QStringList({QStringLiteral("libzel_painting.so.1"),
                                    QStringLiteral("libzel_widgets.so.1")}));
    }
}

void TestConsumer::pkgConfigBuildsAWidgetsProgram()
{
    // A program built by hand from pkg-config's flags alone.
    const QString source = m_work.filePath(QStringLiteral("pc.cpp"));
    QVERIFY(WriteAll(source, "#include <zel/zelgradientwidget.h>\n"
                             "#include <QApplication>\n"
                             "#include <cstdio>\n"
                             "int main(int argc, char** argv) {\n"
                             "    QApplication application(argc, argv);\n"
                             "    ZelGradientWidget gradient;\n"
                             "    gradient.setGradientStyle(ZelGradientWidget::Ellipse);\n"
                             "    std::printf(\"%d %s\\n\", int(gradient.gradientStyle()),\n"
                             "                qPrintable(gradient.fromColor().name()));\n"
                             "}\n"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PKG_CONFIG_PATH"),
                       QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_LIBDIR "/pkgconfig")));
    QString flags;
    QVERIFY(
        Run(QStringLiteral("pkg-config"),
            {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("zelcomponents")},
            &flags, environment));
    QVERIFY2(flags.contains(QStringLiteral("-lzel_widgets")), qPrintable(flags));
    QString version;
    QVERIFY(Run(QStringLiteral("pkg-config"),
                {QStringLiteral("--modversion"), QStringLiteral("zelcomponents")}, &version,
                environment));
    QCOMPARE(version, QStringLiteral("1.0.0\n"));

    const QString program = m_work.filePath(QStringLiteral("pc-program"));
    QStringList arguments{QStringLiteral("-std=c++17"), QStringLiteral("-fPIC"), source,
                          QStringLiteral("-o"), program};
    arguments << QStringLiteral(ZEL_CONSUMER_CXX_FLAGS).split(u' ', Qt::SkipEmptyParts);
    arguments << QStringLiteral(ZEL_CONSUMER_EXE_LINKER_FLAGS).split(u' ', Qt::SkipEmptyParts);
    arguments << flags.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (ZEL_SHARED_LIBS)
        arguments << QStringLiteral("-Wl,-rpath,")
                         + QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_LIBDIR));
    QVERIFY(Run(QStringLiteral(ZEL_CXX), arguments));
    QString output;
    QVERIFY(Run(program, {}, &output));
    QCOMPARE(output, QStringLiteral("8 #0000ff\n"));
}

#if ZEL_SHARED_LIBS && ZEL_DESIGNER_PLUGIN
void TestConsumer::designerLoadsThePluginFromThePrefix()
{
    // The installed plugin loads the installed widgets library, not a copy of its own ...
    const QString plugins = QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_QTPLUGINDIR));
    const QString plugin = plugins + QStringLiteral("/designer/libzelwidgetsplugin.so");
    const QMap<QString, QString> loaded = LoadedLibraries(plugin);
    QCOMPARE(QFileInfo(loaded.value(QStringLiteral("libzel_widgets.so.1"))).absolutePath(),
             QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_LIBDIR)));

    // ... and Qt Designer, the real program, loads it from the prefix's plugin folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), plugins);
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The plugin of a sanitized build needs the sanitizers' runtimes, which Designer lacks.
    environment = WithSanitizerRuntimes(environment);
    QProcess designer;
    designer.setProcessEnvironment(environment);
    designer.setProcessChannelMode(QProcess::MergedChannels);
    designer.start(QStringLiteral(ZEL_DESIGNER), {});
    QVERIFY(designer.waitForStarted());
    QByteArray log;
    const QByteArray wanted = '"' + plugin.toLocal8Bit() + "\" loaded library";
    QDeadlineTimer deadline(120'000);
    while (!log.contains(wanted) && !deadline.hasExpired()) {
        designer.waitForReadyRead(500);
        log += designer.readAll();
        if (designer.state() == QProcess::NotRunning)
            break;
    }
    designer.kill();
    designer.waitForFinished();
    log += designer.readAll();
    QVERIFY2(log.contains(wanted), log.right(3000).constData());
    QVERIFY2(!log.contains("Cannot load library " + plugin.toLocal8Bit()),
             log.right(3000).constData());
}
#endif

#ifdef ZEL_QUICK_MODULE
void TestConsumer::quickExampleShowsTheItemsOfTheInstalledModule()
{
    // The example's label is set in DejaVu Sans bold.
    ZEL_REQUIRE_FACES(test::kDejaVuSansBold);
    const QString qml = QDir(m_prefix).filePath(QStringLiteral(ZEL_INSTALL_QMLDIR));
    // A static build's plugin is a static library, which a program links and imports
    // (projectUsesEveryComponentAndTheClassHeaders): nothing loads it from the folder.
    const QString plugin = qml
                           + QLatin1String(ZEL_SHARED_LIBS ? "/Zel/Components/libzelquickplugin.so"
                                                           : "/Zel/Components/libzelquickplugin.a");
    QVERIFY(QFile::exists(plugin));
    for (const char* file : {"qmldir", "zelquickplugin.qmltypes"})
        QVERIFY2(QFile::exists(qml + QStringLiteral("/Zel/Components/") + QLatin1String(file)),
                 file);
    // The package names the module's plugin Zel::Quick, in a file that comes with the module.
    const QByteArray quickTargets = ReadAll(QDir(m_prefix).filePath(
        QStringLiteral(ZEL_INSTALL_LIBDIR "/cmake/ZelComponents/ZelComponentsQuickTargets.cmake")));
    QVERIFY(quickTargets.contains("add_library(Zel::Quick "));
#if ZEL_SHARED_LIBS
    // The plugin loads Qt Quick and the painting core, neither the toolkit nor Qt Widgets.
    const QMap<QString, QString> loaded = LoadedLibraries(plugin);
    QVERIFY(loaded.contains(QStringLiteral("libQt6Quick.so.6")));
    QCOMPARE(loaded.contains(QStringLiteral("libzel_painting.so.1")), bool(ZEL_SHARED_LIBS));
    for (const char* absent : {"libzel_toolkit.so.1", "libzel_widgets.so.1", "libQt6Widgets.so.6",
                               "libQt6PrintSupport.so.6"})
        QVERIFY2(!loaded.contains(QLatin1String(absent)), absent);

    // The first frame quick-window saved in examplesBuildAndRun: the gradient as the component
    // paints it, the label beside it as high as its column of lines.
    const QImage window = SavedPicture(m_work.filePath(QStringLiteral("quick-window.png")));
    QVERIFY(!window.isNull());
    const QHash<QString, QRect> geometry =
        ReadPlaces(m_work.filePath(QStringLiteral("quick-places.txt")));
    const QRect gradientPlace = geometry.value(QStringLiteral("ZelGradient"));
    QVERIFY(gradientPlace.width() > 50 && gradientPlace.height() > 50);
    QVERIFY(geometry.value(QStringLiteral("ZelVerticalLabel")).height() > 8 * 10);
    const QString difference = test::FirstDifference(
        window.copy(gradientPlace), ExampleGradient(gradientPlace.size(), qRgb(0, 0, 0)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // qmllint knows the items from the installed type information and finds nothing to say.
    QString lint;
    QVERIFY(Run(QStringLiteral(ZEL_QMLLINT),
                {QStringLiteral("-I"), qml, QStringLiteral(ZEL_EXAMPLES "/quick-window/Main.qml")},
                &lint));
    QVERIFY2(lint.isEmpty(), qPrintable(lint));

    // Qt's qml viewer finds the module with the prefix's QML folder on its import path.
    const QString viewed = m_work.filePath(QStringLiteral("viewed.qml"));
    QVERIFY(WriteAll(
        viewed, "import QtQuick\nimport Zel.Components\n"
                "Item {\n"
                "    ZelGradient { id: gradient; gradientStyle: ZelGradient.Ellipse }\n"
                "    ZelVerticalLabel { id: label; text: \"Zel\" }\n"
                "    Component.onCompleted: {\n"
                "        console.log(\"style\", gradient.gradientStyle, \"width\", label.width)\n"
                "        Qt.quit()\n"
                "    }\n"
                "}\n"));
    QProcess viewer;
    viewer.setProcessEnvironment(WithSanitizerRuntimes(QProcessEnvironment::systemEnvironment()));
    viewer.setProcessChannelMode(QProcess::MergedChannels);
    viewer.start(QStringLiteral(ZEL_QML_VIEWER), {QStringLiteral("-I"), qml, viewed});
    QVERIFY(viewer.waitForFinished(120'000));
    const QString output = QString::fromLocal8Bit(viewer.readAll());
    QVERIFY2(viewer.exitStatus() == QProcess::NormalExit && viewer.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(QRegularExpression(QStringLiteral("style 8 width [1-9]")).match(output).hasMatch(),
             qPrintable(output));
#endif

    // Packaged apart, the module may be missing: then the package is found all the same, and
    // only a request for its component Quick fails.
    const QString moved = m_work.filePath(QStringLiteral("Components-moved"));
    QVERIFY(QDir().rename(qml + QStringLiteral("/Zel/Components"), moved));
    const bool widgetsFound =
        Run(kCMake,
            ConfigureArguments(QStringLiteral(ZEL_EXAMPLES "/widgets-in-layout"),
                               m_work.filePath(QStringLiteral("without-qml-widgets")), m_prefix));
    QProcess quick;
    quick.setProcessChannelMode(QProcess::MergedChannels);
    quick.start(kCMake,
                ConfigureArguments(QStringLiteral(ZEL_EXAMPLES "/quick-window"),
                                   m_work.filePath(QStringLiteral("without-qml-quick")), m_prefix));
    const bool quickDone = quick.waitForFinished(120'000);
    const QString quickOutput = QString::fromLocal8Bit(quick.readAll());
    QVERIFY(QDir().rename(moved, qml + QStringLiteral("/Zel/Components")));
    QVERIFY(widgetsFound);
    QVERIFY(quickDone && quick.exitCode() != 0);
    QVERIFY2(quickOutput.contains(QStringLiteral("(component Quick) is not installed")),
             qPrintable(quickOutput.right(1000)));
}
#endif

void TestConsumer::versionTwoIsNotThisPackage()
{
    QStringList arguments =
        ConfigureArguments(QStringLiteral(ZEL_CONSUMER_PROJECT),
                           m_work.filePath(QStringLiteral("consumer-2")), m_prefix);
    arguments << QStringLiteral("-DZEL_REQUIRED_VERSION=2.0");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kCMake, arguments);
    QVERIFY(process.waitForFinished(120'000));
    QVERIFY(process.exitCode() != 0);
    const QString output = QString::fromLocal8Bit(process.readAll());
    QVERIFY2(output.contains(QStringLiteral("compatible with requested version \"2.0\""))
                 && output.contains(QStringLiteral("version: 1.0.0")),
             qPrintable(output));
}

void TestConsumer::asASubprojectOnlyTheLibrariesAreBuilt()
{
    // A project that adds this tree as a subdirectory: configured only, then its build graph and
    // install scripts read; once as it comes, once asking for our installation.
    const QString source = m_work.filePath(QStringLiteral("outer"));
    QVERIFY(QDir().mkpath(source));
    QVERIFY(WriteAll(source + QStringLiteral("/CMakeLists.txt"),
                     "cmake_minimum_required(VERSION 3.25)\n"
                     "project(Outer LANGUAGES CXX)\n"
                     "add_subdirectory(\"" ZEL_SOURCE_TREE "\" zel)\n"
                     "add_executable(outer main.cpp)\n"
                     "target_link_libraries(outer PRIVATE Zel::Widgets)\n"
                     "install(TARGETS outer)\n"));
    QVERIFY(WriteAll(source + QStringLiteral("/main.cpp"),
                     "#include <zel/zelgradientwidget.h>\nint main() { return 0; }\n"));

    const QString build = m_work.filePath(QStringLiteral("outer-build"));
    QVERIFY(Run(kCMake, ConfigureArguments(source, build, m_prefix)));
    QString targets;
    QVERIFY(
        Run(kCMake,
            {QStringLiteral("--build"), build, QStringLiteral("--target"), QStringLiteral("help")},
            &targets));
    // One target a line: "name: kind" from Ninja, "... name" from Make.
    QStringList names;
    for (QString line : targets.split(u'\n')) {
        if (line.startsWith(QStringLiteral("... ")))
            line.remove(0, 4);
        names << line.section(u':', 0, 0).section(u'/', -1).trimmed();
    }
    QVERIFY(names.contains(QStringLiteral("zel_widgets")));
    for (const char* absent : {"zeldemo", "zel-render", "tst_zelgrad", "tst_widgets"})
        QVERIFY2(!names.contains(QLatin1String(absent)), absent);
    // The libraries are static there, so the outer program carries what it uses.
    QCOMPARE(CacheValue(build, QStringLiteral("BUILD_SHARED_LIBS")), QStringLiteral("(not set)"));
    // Nothing of ours is installed with the outer project, unless it asks.
    const QString script = build + QStringLiteral("/zel/cmake_install.cmake");
    const QString outerScript = build + QStringLiteral("/cmake_install.cmake");
    QVERIFY(ReadAll(outerScript).contains("outer"));
    QVERIFY(!ReadAll(script).contains("file(INSTALL"));
    QVERIFY(!ReadAll(build + QStringLiteral("/zel/widgets/cmake_install.cmake"))
                 .contains("file(INSTALL"));

    QStringList asking = ConfigureArguments(source, build, m_prefix);
    asking << QStringLiteral("-DZEL_INSTALL=ON");
    QVERIFY(Run(kCMake, asking));
    QVERIFY(ReadAll(script).contains("ZelComponentsTargets"));
    QVERIFY(ReadAll(build + QStringLiteral("/zel/widgets/cmake_install.cmake"))
                .contains("file(INSTALL"));
    QVERIFY(!QFile::exists(build + QStringLiteral("/zel/app/cmake_install.cmake")));
    QVERIFY(!QFile::exists(build + QStringLiteral("/zel/tools/zel-render/cmake_install.cmake")));
}

QTEST_MAIN(TestConsumer)
#include "tst_consumer.moc"
