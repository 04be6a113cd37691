#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "pairedrounds.h"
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
#include <array>
#include <charconv>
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
// With a file named, the floor first reads it as the least a driver list needs: the
// whole file read at once, one stream pass over it, each driver's numbers converted
// with std::from_chars into a plain record, and a hash index by vendor and model.
struct FloorDriver
{
    QString vendor;
    QString model;
    std::array<double, 15> values{};
};

int runFloorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Orvane");
    QApplication::setApplicationName("Ventaro");
    std::vector<FloorDriver> entries;
    QHash<QString, qsizetype> index;
    if (qEnvironmentVariableIsSet(floorFileVariable)) {
        QFile file(qEnvironmentVariable(floorFileVariable));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        static const char *const numbers[] = {"fs",   "vas", "qts", "qes", "qms", "re",  "z", "sd",
                                              "xmax", "spl", "pe",  "le",  "bl",  "dia", "vc"};
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement ||
                reader.name() != QLatin1String("speaker"))
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            FloorDriver driver;
            driver.vendor = attributes.value(QLatin1String("vendor")).toString();
            driver.model = attributes.value(QLatin1String("model")).toString();
            for (std::size_t i = 0; i < std::size(numbers); ++i) {
                const QByteArray text = attributes.value(QLatin1String(numbers[i])).toLatin1();
                std::from_chars(text.constData(), text.constData() + text.size(), driver.values[i]);
            }
            index.insert(driver.vendor + QChar(0) + driver.model, qsizetype(entries.size()));
            entries.push_back(std::move(driver));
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

    // Fresh processes from start to first paint, each kind that is not a floor in turns
    // with its floor, start for start: two warm-up pairs (the files in the page cache,
    // the libraries loaded once), then 15 measured pairs, which of the two starts first
    // alternating. The ratio is taken pair by pair, in the processor time each child
    // reports of itself up to its first paint (pairedrounds.h prints it). The start
    // kinds: "floor" (three bare charts, no file), "first start" (no user database: the
    // packaged one is merged), and a user database of the packaged drivers ("packaged")
    // or of generated ones.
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
        std::vector<double> times, cpu, memory, floorTimes, floorCpu, ratios, cpuRatios;
        for (int i = -warmup; i < rounds; ++i) {
            const bool workFirst = i % 2 == 0;
            Sample s, f;
            if (workFirst || isFloor)
                s = start(kind);
            if (!isFloor)
                f = start(floor);
            if (!workFirst && !isFloor)
                s = start(kind);
            if (s.firstPaintMs <= 0 || (!isFloor && f.firstPaintMs <= 0))
                return false;
            if (i < 0)
                continue;
            times.push_back(s.firstPaintMs);
            cpu.push_back(s.cpuMs / 1e3);
            memory.push_back(s.peakMiB);
            if (isFloor)
                continue;
            floorTimes.push_back(f.firstPaintMs);
            floorCpu.push_back(f.cpuMs / 1e3);
            ratios.push_back(s.firstPaintMs / f.firstPaintMs);
            cpuRatios.push_back(s.cpuMs / f.cpuMs);
        }
        if (kind == "first start" && !QFile::exists(db))
            return false; // the packaged database was not found
        medians[key] = {PairedRounds::spreadOf(times).median,
                        PairedRounds::spreadOf(cpu).median * 1e3,
                        PairedRounds::spreadOf(memory).median};
        if (isFloor) {
            qInfo("%s: first paint %.1f ms, %.1f ms of processor time, peak %.1f MiB (medians)",
                  qPrintable(kind), medians[key].firstPaintMs, medians[key].cpuMs,
                  medians[key].peakMiB);
            return true;
        }
        PairedRounds::Result result;
        result.workSeconds = PairedRounds::spreadOf(cpu);
        result.floorSeconds = PairedRounds::spreadOf(floorCpu);
        result.timeRatio = PairedRounds::spreadOf(cpuRatios);
        PairedRounds::print(qPrintable(kind + QStringLiteral(" %1, beside ").arg(drivers) + floor),
                            result);
        const PairedRounds::Spread wall = PairedRounds::spreadOf(ratios);
        qInfo("  wall time %.2fx (%.2f-%.2f), first paint %.1f ms against %.1f ms; peak %.1f MiB",
              wall.median, wall.low, wall.high, PairedRounds::spreadOf(times).median,
              PairedRounds::spreadOf(floorTimes).median, medians[key].peakMiB);
        return true;
    }

    static constexpr int warmup = 2;
    static constexpr int rounds = 15;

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
