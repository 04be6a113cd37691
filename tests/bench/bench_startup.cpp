#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "testenvironment.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

const char childFlag[] = "--first-paint-child";
const char floorFlag[] = "--floor-child";
const char startVariable[] = "VENTARO_BENCH_START_NS";
// The packaged database the child is to use, when set.
const char packagedVariable[] = "VENTARO_BENCH_PACKAGED";
// The driver file the floor child reads before its window, when set.
const char floorFileVariable[] = "VENTARO_BENCH_FLOOR_FILE";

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

// The processor time this process has used so far, all its threads, user and system.
double cpuMs()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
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
                printf("firstPaintMs=%.2f cpuMs=%.2f peakKiB=%ld\n", (monotonicNs() - start) / 1e6,
                       cpuMs(), peakResidentKiB());
                fflush(stdout);
                // Ended here, so that a profile of the child covers the start alone
                // and not the teardown.
                std::_Exit(0);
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
    if (qEnvironmentVariableIsSet(packagedVariable))
        SpeakerDatabase::setPackagedDatabaseCandidates({qEnvironmentVariable(packagedVariable)});
    MainWindow window;
    FirstPaintProbe probe;
    window.findChild<Plot *>("sealedPlot")->viewport()->installEventFilter(&probe);
    window.show();
    return app.exec();
}

// The floor: the least a window with three charts costs on this platform, without any
// file or computation of ours. Same application object and names, same first paint.
// With a file named, the floor first reads it as the least a driver list needs: one
// stream pass into a vector of entries with a hash index by vendor and model.
int runFloorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Orvane");
    QApplication::setApplicationName("Ventaro");
    std::vector<QXmlStreamAttributes> entries;
    QHash<QString, qsizetype> index;
    if (qEnvironmentVariableIsSet(floorFileVariable)) {
        QFile file(qEnvironmentVariable(floorFileVariable));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                reader.name() == QLatin1String("speaker")) {
                entries.push_back(reader.attributes());
                const QXmlStreamAttributes &a = entries.back();
                index.insert(a.value(QLatin1String("vendor")).toString() + QChar(0) +
                                 a.value(QLatin1String("model")).toString(),
                             qsizetype(entries.size() - 1));
            }
        }
        if (reader.hasError() || entries.empty())
            return 1;
    }
    QMainWindow window;
    auto *tabs = new QTabWidget(&window);
    QChartView *first = nullptr;
    for (const char *title : {"Sealed", "Ported", "Bandpass"}) {
        auto *chart = new QChart;
        auto *series = new QLineSeries;
        for (int i = 0; i <= 200; ++i)
            series->append(10.0 * std::pow(10.0, i / 100.0), -3.0);
        chart->addSeries(series);
        chart->createDefaultAxes();
        auto *view = new QChartView(chart);
        tabs->addTab(view, title);
        if (!first)
            first = view;
    }
    window.setCentralWidget(tabs);
    window.resize(1000, 700);
    FirstPaintProbe probe;
    first->viewport()->installEventFilter(&probe);
    window.show();
    return app.exec();
}

struct Sample
{
    double firstPaintMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

private:
    QMap<QString, Sample> medians;

    static Sample runOnce(const QTemporaryDir &home, const QString &flag, const QString &packaged,
                          const QString &floorFile = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        if (!env.contains("QT_QPA_PLATFORM") && !env.contains("DISPLAY"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!packaged.isEmpty())
            env.insert(packagedVariable, packaged);
        if (!floorFile.isEmpty())
            env.insert(floorFileVariable, floorFile);
        QProcess process;
        env.insert(startVariable, QString::number(monotonicNs()));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {flag});
        if (!process.waitForFinished(60000) || exitCodeOf(process) != 0)
            return {};
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const auto match =
            QRegularExpression("firstPaintMs=([0-9.]+) cpuMs=([0-9.]+) peakKiB=([0-9]+)")
                .match(out);
        if (!match.hasMatch())
            return {};
        return {match.captured(1).toDouble(), match.captured(2).toDouble(),
                match.captured(3).toDouble() / 1024.0};
    }

    // The floor a start kind is compared with: the window with three bare charts, and for
    // the generated 20000-driver file that window after one stream pass over the file.
    static QString floorOf(const QString &kind, int drivers)
    {
        return kind == "generated" && drivers == 20000 ? QStringLiteral("floor reading")
                                                       : QStringLiteral("floor");
    }

    // Medians of 21 cold starts of a fresh process. The start kinds: "floor" (three
    // bare charts, no file), "first start" (no user database: the packaged one is
    // merged), and a user database of the packaged drivers ("packaged") or of generated
    // ones. A kind that is not a floor runs in turns with its floor, start for start,
    // and the ratio is taken pair by pair: the speed of these shared machines drifts
    // within seconds, which would move two medians taken one after the other apart.
    bool measure(const QString &kind, int drivers)
    {
        const QString key = kind + QString::number(drivers);
        if (medians.contains(key))
            return true;
        QTemporaryDir home;
        const QString db = home.filePath("data/Orvane/Ventaro/ventaro_db.xml");
        const QString packaged = home.filePath("packaged/ventaro_db.xml");
        const bool isFloor = kind == "floor" || kind == "floor reading";
        const QString floor = floorOf(kind, drivers);
        bool ready = true;
        if (kind == "first start")
            ready = BenchDatabase::writePackaged(packaged);
        else if (kind == "packaged")
            ready = BenchDatabase::writePackaged(db);
        else if (kind == "generated" || kind == "floor reading")
            ready = BenchDatabase::writeGenerated(db, drivers);
        if (!ready)
            return false;
        const auto start = [&](const QString &which) {
            // A first start every time: the user database the last run merged goes.
            if (which == "first start") {
                QFile::remove(db);
                QDir(home.filePath("config")).removeRecursively();
            }
            const bool floorRun = which == "floor" || which == "floor reading";
            return runOnce(home, floorRun ? floorFlag : childFlag,
                           which == "first start" ? packaged : QString(),
                           which == "floor reading" ? db : QString());
        };
        QList<double> times;
        QList<double> cpu;
        QList<double> memory;
        QList<double> floorTimes;
        QList<double> floorCpu;
        QList<double> ratios;
        QList<double> cpuRatios;
        for (int i = 0; i < runs; ++i) {
            const Sample s = start(kind);
            if (s.firstPaintMs <= 0)
                return false;
            times << s.firstPaintMs;
            cpu << s.cpuMs;
            memory << s.peakMiB;
            if (isFloor)
                continue;
            const Sample f = start(floor);
            if (f.firstPaintMs <= 0)
                return false;
            floorTimes << f.firstPaintMs;
            floorCpu << f.cpuMs;
            ratios << s.firstPaintMs / f.firstPaintMs;
            cpuRatios << s.cpuMs / f.cpuMs;
        }
        if (kind == "first start" && !QFile::exists(db))
            return false; // the packaged database was not found
        medians[key] = {median(times), median(cpu), median(memory)};
        qInfo("median first paint %.1f ms (%.1f ms of processor time), peak %.1f MiB",
              median(times), median(cpu), median(memory));
        if (!isFloor) {
            qInfo("its floor (%s) in the same turns: %.1f ms (%.1f ms of processor time)",
                  qPrintable(floor), median(floorTimes), median(floorCpu));
            qInfo("ratio to the floor, median of %d pairs: %.2f (%.2f to %.2f); in processor "
                  "time %.2f (%.2f to %.2f)",
                  int(ratios.size()), median(ratios), minimum(ratios), maximum(ratios),
                  median(cpuRatios), minimum(cpuRatios), maximum(cpuRatios));
            // The two processors of a shared machine need not be equally fast: a start
            // that lands on the slower one takes a third longer, and a pair can put the
            // program and its floor on different ones. The fastest start of each side
            // ran on the faster one.
            qInfo("fastest starts: %.1f ms against %.1f ms, ratio %.2f; in processor time "
                  "%.1f ms against %.1f ms, ratio %.2f",
                  minimum(times), minimum(floorTimes), minimum(times) / minimum(floorTimes),
                  minimum(cpu), minimum(floorCpu), minimum(cpu) / minimum(floorCpu));
        }
        return true;
    }

    static double median(QList<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    static double minimum(const QList<double> &values)
    {
        return *std::min_element(values.begin(), values.end());
    }
    static double maximum(const QList<double> &values)
    {
        return *std::max_element(values.begin(), values.end());
    }

    static constexpr int runs = 21;

    static void startRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("drivers");
        QTest::newRow("floor: three charts, no file") << "floor" << 0;
        QTest::newRow("first start, packaged database") << "first start" << 0;
        QTest::newRow("packaged database as user database") << "packaged" << 0;
        QTest::newRow("100 drivers") << "generated" << 100;
        QTest::newRow("floor reading the 20000-driver file") << "floor reading" << 20000;
        QTest::newRow("20000 drivers") << "generated" << 20000;
    }

private slots:
    void firstPaint_data() { startRows(); }

    // From process start to the first painted chart, in milliseconds.
    void firstPaint()
    {
        QFETCH(QString, kind);
        QFETCH(int, drivers);
        if (!measure(kind, drivers))
            QSKIP("no database to measure with, or the child failed");
        QTest::setBenchmarkResult(medians[kind + QString::number(drivers)].firstPaintMs,
                                  QTest::WalltimeMilliseconds);
    }

    void peakMemory_data() { startRows(); }

    // Peak resident memory up to the first paint, in bytes.
    void peakMemory()
    {
        QFETCH(QString, kind);
        QFETCH(int, drivers);
        if (!measure(kind, drivers))
            QSKIP("no database to measure with, or the child failed");
        QTest::setBenchmarkResult(medians[kind + QString::number(drivers)].peakMiB * 1024 * 1024,
                                  QTest::BytesAllocated);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], floorFlag) == 0)
        return runFloorChild(argc, argv);
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
