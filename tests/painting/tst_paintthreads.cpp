// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Qt's painting threads: started up front and kept, so that painting never waits for a thread
// that could not be started. The cases under a limit on the address space run in a child process
// of this program, since a pool left with a thread that never started can no longer be ended.

#include <zel/private/paintthreads_p.h>

#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// What the child does: paint after the painting threads were started, or try to start a pool's
// threads, each under a limit that leaves no room for a new thread's stack.
constexpr char kChildFlag[] = "--child";

long VirtualMemoryBytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmSize: %ld kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes * 1024;
}

// Leaves the process this much room beyond what it has mapped.
bool LimitAddressSpace(long roomBytes)
{
    const long used = VirtualMemoryBytes();
    if (used <= 0)
        return false;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(used + roomBytes);
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// A fill of many spans with a translucent brush: Qt shares such a fill among its pool's threads.
void PaintLargeFill(QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addEllipse(QRectF(10, 10, image.width() - 20, image.height() - 20));
    painter.fillPath(path, QColor(200, 40, 40, 128));
}

int RunChild(const char* what)
{
    // The picture is made before the limit: only threads are to be short of room.
    QImage image(1600, 1600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (std::strcmp(what, "paint") == 0) {
        const bool started = StartPaintingThreads();
        // Room for the heap to grow a little, not for a thread's stack of the system's size.
        if (!LimitAddressSpace(4L * 1024 * 1024))
            return 3;
        PaintLargeFill(image);
        std::printf("painted %d\n", started ? 1 : 0);
    } else {
        // Not even room for the small stack of a painting thread.
        if (!LimitAddressSpace(256L * 1024))
            return 3;
        auto* pool = new QThreadPool;  // never destroyed: it could wait for ever
        const bool started = StartPoolThreads(*pool, 2, 2000ms);
        std::printf("started %d\n", started ? 1 : 0);
    }
    std::fflush(stdout);
    // The pool's end would wait for its threads; there is nothing left to tidy.
    std::_Exit(0);
}

}  // namespace

class TestPaintThreads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptThreadsTakeEveryTask();
    void underAddressLimit_data();
    void underAddressLimit();
};

void TestPaintThreads::keptThreadsTakeEveryTask()
{
    QThreadPool pool;
    QVERIFY(StartPoolThreads(pool, 3, 5000ms));
    QCOMPARE(pool.maxThreadCount(), 3);
    QCOMPARE(pool.expiryTimeout(), -1);
    QMutex mutex;
    QSet<QThread*> threads;
    for (int i = 0; i < 200; ++i)
        pool.start([&] {
            QThread::usleep(100);
            const QMutexLocker lock(&mutex);
            threads.insert(QThread::currentThread());
        });
    QVERIFY(pool.waitForDone(30000));
    // However many tasks, they share the threads started up front.
    QVERIFY2(threads.size() <= 3, qPrintable(QString::number(threads.size())));
    QVERIFY(!threads.contains(QThread::currentThread()));
}

void TestPaintThreads::underAddressLimit_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("answer");
    QTest::newRow("painting after the threads were started") << "paint"
                                                             << "painted 1";
    QTest::newRow("threads that cannot start are told") << "start"
                                                        << "started 0";
}

void TestPaintThreads::underAddressLimit()
{
    QFETCH(QString, what);
    QFETCH(QString, answer);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), what});
    QVERIFY(child.waitForStarted());
    // A child that waits for a thread that never started would never end.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the child process did not end: it waits for a thread that never started");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), answer);
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argv[2]);
    TestPaintThreads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_paintthreads.moc"
