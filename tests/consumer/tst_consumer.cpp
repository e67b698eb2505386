// The installed package as a Qt developer meets it: cmake --install into a fresh prefix, a
// project outside this tree that finds it with find_package alone, built and run offscreen; the
// picture it takes of both widgets in a vertical layout is the components' picture.

#include "picturediff.h"
#include <zel/Zelverlbl.h>
#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

// Runs a program to its end; its output on failure.
bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr,
         const QString& folder = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    const bool done = process.waitForFinished(500'000);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    const bool ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << arguments.join(u' ') << "failed:\n" << text.right(4000);
    return ok;
}

QStringList ConfigureArguments(const QString& source, const QString& build, const QString& prefix)
{
    QStringList arguments{QStringLiteral("-S"),
                          source,
                          QStringLiteral("-B"),
                          build,
                          QStringLiteral("-G"),
                          QStringLiteral(ZEL_GENERATOR),
                          QStringLiteral("-DCMAKE_CXX_COMPILER=" ZEL_CXX),
                          QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix};
    const QString flags = QStringLiteral(ZEL_CONSUMER_FLAGS);
    if (!flags.isEmpty())
        arguments << QStringLiteral("-DCMAKE_CXX_FLAGS=") + flags
                  << QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=") + flags;
    return arguments;
}

const QString kCMake = QStringLiteral(ZEL_CMAKE);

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

}  // namespace

class TestConsumer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsLibrariesHeadersPackageAndPlugin();
    void consumerShowsTheComponentsPictures();
    void consumerRunsAToolkitForm();
    void versionTwoIsNotThisPackage();
    void asASubprojectOnlyTheLibrariesAreBuiltAndInstalled();

private:
    QTemporaryDir m_work;
    QString m_prefix;
    QString m_consumer;
};

void TestConsumer::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_prefix = m_work.filePath(QStringLiteral("prefix"));
    m_consumer = m_work.filePath(QStringLiteral("consumer"));
    QVERIFY(Run(kCMake, {QStringLiteral("--install"), QStringLiteral(ZEL_BUILD_DIR),
                         QStringLiteral("--prefix"), m_prefix}));
    QVERIFY(Run(kCMake,
                ConfigureArguments(QStringLiteral(ZEL_CONSUMER_PROJECT), m_consumer, m_prefix)));
    QVERIFY(Run(kCMake, {QStringLiteral("--build"), m_consumer, QStringLiteral("--parallel"),
                         QStringLiteral("4")}));
}

void TestConsumer::installsLibrariesHeadersPackageAndPlugin()
{
    const QDir prefix(m_prefix);
    const QString lib = QStringLiteral(ZEL_INSTALL_LIBDIR);
    for (const QString& header :
         {QStringLiteral("zelgrad.h"), QStringLiteral("Zelverlbl.h"),
          QStringLiteral("sixbytereal.h"), QStringLiteral("extended.h"),
          QStringLiteral("zelgradpainter.h"), QStringLiteral("zelverlblpainter.h"),
          QStringLiteral("form.h"), QStringLiteral("zelgradientwidget.h"),
          QStringLiteral("zelverticallabel.h")})
        QVERIFY2(prefix.exists(QStringLiteral("include/zel/") + header), qPrintable(header));
    // Private headers stay behind.
    QVERIFY(!prefix.exists(QStringLiteral("include/zel/controlpeer_p.h")));
    QVERIFY(!prefix.exists(QStringLiteral("include/zel/exactsum_p.h")));
    for (const QString& header :
         {QStringLiteral("rasteriser_p.h"), QStringLiteral("printspool_p.h"),
          QStringLiteral("printservice_p.h"), QStringLiteral("formlexer_p.h")})
        QVERIFY2(!prefix.exists(QStringLiteral("include/zel/") + header), qPrintable(header));
    QVERIFY(!prefix.exists(QStringLiteral("include/zel/private")));
    const QStringList libraries =
        QDir(prefix.filePath(lib)).entryList({QStringLiteral("libzel_*")});
    // The extended format is a part of the painting core; zel::extended is a name for it. A
    // shared library comes as the file of its full version, its SONAME and the name to link.
    const QStringList files = ZEL_SHARED_LIBS ? QStringList{QStringLiteral("libzel_%1.so.1.0.0"),
                                                            QStringLiteral("libzel_%1.so.1"),
                                                            QStringLiteral("libzel_%1.so")}
                                              : QStringList{QStringLiteral("libzel_%1.a")};
    for (const char* name : {"painting", "toolkit", "gradient", "vertlabel", "widgets"}) {
        const QStringList present = libraries.filter(
            QRegularExpression(QStringLiteral("^libzel_%1\\.").arg(QLatin1String(name))));
        QStringList expected;
        for (const QString& file : files)
            expected << file.arg(QLatin1String(name));
        QCOMPARE(QSet<QString>(present.begin(), present.end()),
                 QSet<QString>(expected.begin(), expected.end()));
    }
    for (const char* file : {"ZelComponentsConfig.cmake", "ZelComponentsConfigVersion.cmake",
                             "ZelComponentsTargets.cmake"})
        QVERIFY2(prefix.exists(lib + QStringLiteral("/cmake/ZelComponents/") + QLatin1String(file)),
                 file);
    QFile targets(
        prefix.filePath(lib + QStringLiteral("/cmake/ZelComponents/ZelComponentsTargets.cmake")));
    QVERIFY(targets.open(QIODevice::ReadOnly));
    const QByteArray exported = targets.readAll();
    for (const char* target : {"zel::painting", "zel::toolkit", "zel::extended", "zel::gradient",
                               "zel::vertlabel", "zel::widgets"})
        QVERIFY2(exported.contains(QByteArray("add_library(") + target + ' '), target);
    const QDir plugins(prefix.filePath(QStringLiteral(ZEL_INSTALL_QTPLUGINDIR "/designer")));
    QCOMPARE(plugins.entryList({QStringLiteral("*.so")}).size(), 1);
    // At the top level the demo comes too.
    QVERIFY(prefix.exists(QStringLiteral("bin/zeldemo")));
    QVERIFY(prefix.exists(QStringLiteral("share/applications/zeldemo.desktop")));
}

void TestConsumer::consumerShowsTheComponentsPictures()
{
    const QString picture = m_work.filePath(QStringLiteral("widgets.png"));
    const QString places = m_work.filePath(QStringLiteral("places.txt"));
    QVERIFY(Run(QDir(m_consumer).filePath(QStringLiteral("widgets-in-layout")), {picture, places}));
    const QImage window = QImage(picture).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!window.isNull());
    QFile file(places);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QRect> geometry;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 5)
            geometry.insert(QString::fromLatin1(f[0]),
                            QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    const QRect labelPlace = geometry.value(QStringLiteral("ZelVerticalLabel"));
    const QRect gradientPlace = geometry.value(QStringLiteral("ZelGradientWidget"));
    QVERIFY(labelPlace.isValid() && gradientPlace.isValid());
    // The layout stacks them: the label as high as its text, the gradient below it.
    QVERIFY(gradientPlace.top() > labelPlace.bottom());
    QVERIFY(gradientPlace.height() > 50);

    // What the consumer sets: its window's colours, the label's font and looks.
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

    TZelGrad grad(nullptr);
    grad.SetZelGradDir(gdDiag1Middle);
    grad.SetZelFromColor(clYellow);
    grad.SetZelToColor(clRed);
    difference = test::FirstDifference(window.copy(gradientPlace),
                                       OnBackground(grad, gradientPlace.size(), background));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("gradient: ") + difference));
    // Around them, the window's background.
    QCOMPARE(window.pixel(gradientPlace.right() + 2, gradientPlace.center().y()), background);
}

void TestConsumer::consumerRunsAToolkitForm()
{
    QString output;
    QVERIFY(Run(QDir(m_consumer).filePath(QStringLiteral("components-in-form")), {}, &output));
    // The label has painted and sized itself: a column of eight lines, no longer 65 x 17.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("label (\\d+) (\\d+)")).match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output));
    QVERIFY(match.captured(2).toInt() > 8 * 10);
}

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
                 && output.contains(QStringLiteral("version: 1.0")),
             qPrintable(output));
}

void TestConsumer::asASubprojectOnlyTheLibrariesAreBuiltAndInstalled()
{
    // A project that adds this tree as a subdirectory: configured only, then its build graph and
    // install scripts read.
    const QString source = m_work.filePath(QStringLiteral("outer"));
    QVERIFY(QDir().mkpath(source));
    QFile lists(source + QStringLiteral("/CMakeLists.txt"));
    QVERIFY(lists.open(QIODevice::WriteOnly | QIODevice::Text));
    lists.write("cmake_minimum_required(VERSION 3.25)\n"
                "project(Outer LANGUAGES CXX)\n"
                "add_subdirectory(\"" ZEL_SOURCE_TREE "\" zel)\n"
                "add_executable(outer main.cpp)\n"
                "target_link_libraries(outer PRIVATE zel::widgets)\n");
    lists.close();
    QFile main(source + QStringLiteral("/main.cpp"));
    QVERIFY(main.open(QIODevice::WriteOnly | QIODevice::Text));
    main.write("#include <zel/zelgradientwidget.h>\nint main() { return 0; }\n");
    main.close();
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
    QVERIFY(names.contains(QStringLiteral("zelwidgetsplugin")));
    for (const char* absent : {"zeldemo", "zel-render", "tst_zelgrad", "tst_widgets"})
        QVERIFY2(!names.contains(QLatin1String(absent)), absent);
    QString install;
    QFile script(build + QStringLiteral("/zel/cmake_install.cmake"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    install = QString::fromUtf8(script.readAll());
    QVERIFY(install.contains(QStringLiteral("ZelComponentsTargets")));
    QVERIFY(!QFile::exists(build + QStringLiteral("/zel/app/cmake_install.cmake")));
    QVERIFY(!QFile::exists(build + QStringLiteral("/zel/tools/zel-render/cmake_install.cmake")));
}

QTEST_MAIN(TestConsumer)
#include "tst_consumer.moc"
