#include "benchdatabase.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

const char childFlag[] = "--first-paint-child";
const char startVariable[] = "VENTARO_BENCH_START_NS";

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The high-water mark of this process's own memory. getrusage() would also count
// what the parent had resident when it forked, which survives the exec.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(text);
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

// Reports, once the sealed chart has been painted the first time, the time since the
// parent started this process and the peak resident memory so far.
class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // After the paint event has been handled, not before.
            QTimer::singleShot(0, qApp, [] {
                const qint64 start = qEnvironmentVariable(startVariable).toLongLong();
                printf("firstPaintMs=%.2f peakKiB=%ld\n", (monotonicNs() - start) / 1e6,
                       peakResidentKiB());
                fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

// What the program's entry point does, up to the first painted chart.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Orvane");
    QApplication::setApplicationName("Ventaro");
    MainWindow window;
    FirstPaintProbe probe;
    window.findChild<Plot *>("sealedPlot")->viewport()->installEventFilter(&probe);
    window.show();
    return app.exec();
}

struct Sample
{
    double firstPaintMs = 0;
    double peakMiB = 0;
};

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

private:
    QMap<int, Sample> medians;

    static Sample runOnce(const QTemporaryDir &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        if (!env.contains("QT_QPA_PLATFORM") && !env.contains("DISPLAY"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        env.insert(startVariable, QString::number(monotonicNs()));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {childFlag});
        if (!process.waitForFinished(60000))
            return {};
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const auto match = QRegularExpression("firstPaintMs=([0-9.]+) peakKiB=([0-9]+)").match(out);
        if (!match.hasMatch())
            return {};
        return {match.captured(1).toDouble(), match.captured(2).toDouble() / 1024.0};
    }

    // Median of five cold starts of a fresh process.
    bool measure(int drivers)
    {
        if (medians.contains(drivers))
            return true;
        QTemporaryDir home;
        const QString db = home.filePath("data/Orvane/Ventaro/ventaro_db.xml");
        if (drivers == 0 ? !BenchDatabase::writePackaged(db)
                         : !BenchDatabase::writeGenerated(db, drivers))
            return false;
        QList<double> times;
        QList<double> memory;
        for (int i = 0; i < 5; ++i) {
            const Sample s = runOnce(home);
            if (s.firstPaintMs <= 0)
                return false;
            times << s.firstPaintMs;
            memory << s.peakMiB;
        }
        std::sort(times.begin(), times.end());
        std::sort(memory.begin(), memory.end());
        medians[drivers] = {times[2], memory[2]};
        return true;
    }

    static void databaseRows()
    {
        QTest::addColumn<int>("drivers");
        QTest::newRow("packaged database") << 0;
        QTest::newRow("100 drivers") << 100;
        QTest::newRow("20000 drivers") << 20000;
    }

private slots:
    void firstPaint_data() { databaseRows(); }

    // From process start to the first painted chart, in milliseconds.
    void firstPaint()
    {
        QFETCH(int, drivers);
        if (!measure(drivers))
            QSKIP("no database to measure with, or the child failed");
        QTest::setBenchmarkResult(medians[drivers].firstPaintMs, QTest::WalltimeMilliseconds);
    }

    void peakMemory_data() { databaseRows(); }

    // Peak resident memory up to the first paint, in bytes.
    void peakMemory()
    {
        QFETCH(int, drivers);
        if (!measure(drivers))
            QSKIP("no database to measure with, or the child failed");
        qInfo("peak resident memory %.1f MiB", medians[drivers].peakMiB);
        QTest::setBenchmarkResult(medians[drivers].peakMiB * 1024 * 1024, QTest::BytesAllocated);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
