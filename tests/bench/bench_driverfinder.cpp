#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "model/portfit.h"
#include "pairedrounds.h"
#include "project/chartcontent.h"
#include "project/driverfinder.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <malloc.h>

using namespace DriverFinder;

// The driver search over 100 000 generated drivers in every kind of box, beside its floor:
// a plain single-threaded loop over the same drivers calling the same model functions (the
// Optimize alignment, the response curve and its -3 dB point, the port velocity curve, the
// levels), in interleaved rounds of wall time. Goals: on two cores the search takes at most
// 0.65 times the loop; what it keeps per driver adds at most 10 % to the database's memory.
class BenchDriverFinder : public QObject
{
    Q_OBJECT

    static constexpr int driverCount = 100000;

    QTemporaryDir dir;
    QList<DatabaseEntry> entries;
    qint64 databaseBytes = 0;

    // Resident memory in bytes.
    static qint64 resident()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return -1;
    }

    Drivers drivers() const
    {
        const QList<DatabaseEntry> list = entries;
        return {int(list.size()), [list](int i) { return list.at(i).speaker(); }};
    }

    // Targets a user might set: a box of at most 60 L down to 45 Hz, a port within 17 m/s
    // at 10 W, at least 100 dB at 50 Hz.
    static Settings typical()
    {
        Settings settings;
        settings.power = 10;
        settings.targets.maxVolume = 60;
        settings.targets.maxF3 = 45;
        settings.targets.maxPortVelocity = 17;
        settings.targets.minMaxSpl = 100;
        return settings;
    }

    // The floor: each driver in each kind, one after the other on this thread alone, with
    // the same calls as the search: the alignment, the response curve and its -3 dB point,
    // the port velocity curve, then the targets in the same order, the levels last and only
    // for the boxes that got that far.
    static Result floorLoop(const QList<DatabaseEntry> &list, const Settings &settings)
    {
        Result result;
        const Targets &targets = settings.targets;
        const std::vector<double> &grid = ChartContent::frequencyGrid();
        using Quantity = EnclosureAnalysis::Quantity;
        for (int i = 0; i < list.size(); ++i) {
            const Speaker speaker = list.at(i).speaker();
            for (BoxKind kind : settings.kinds) {
                const auto out = [&result](Reason reason) { ++result.counts[std::size_t(reason)]; };
                const std::optional<Design> design =
                    sizedDesign(speaker, kind, settings.driverCount);
                if (!design) {
                    out(Reason::NoAlignment);
                    continue;
                }
                Row row = boxRow(*design, kind);
                const QList<QPointF> points =
                    ChartContent::of(*design, kind, Quantity::Response, ChartContent::lowFrequency,
                                     ChartContent::highFrequency)
                        .points;
                const double low = ChartContent::cutoffsOf(points, ChartContent::cutoffLevel,
                                                           kind == BoxKind::BandPass)
                                       .low;
                if (low > 1.0)
                    row.f3 = low;
                const bool vented = namesOf(kind).vented;
                const double velocity =
                    vented ? PortFit::peakVelocity(design->analysis(kind, settings.power), grid)
                           : 0.0;
                if (targets.maxVolume && row.volume > *targets.maxVolume) {
                    out(Reason::Volume);
                    continue;
                }
                if (targets.maxF3 && (!row.f3 || *row.f3 > *targets.maxF3)) {
                    out(Reason::F3);
                    continue;
                }
                if (vented && targets.maxPortVelocity && velocity > *targets.maxPortVelocity) {
                    out(Reason::PortVelocity);
                    continue;
                }
                const EnclosureAnalysis analysis = design->analysis(kind, 1.0);
                const double maxSpl = analysis.valueAt(Quantity::MaxSpl, settings.frequency);
                row.sensitivity = analysis.valueAt(Quantity::Spl, settings.frequency);
                row.maxSpl = maxSpl;
                if (targets.minMaxSpl && !(maxSpl >= *targets.minMaxSpl)) {
                    out(Reason::MaxSpl);
                    continue;
                }
                out(Reason::Kept);
                result.rows.push_back(row);
            }
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("generated.xml"));
        QVERIFY(BenchDatabase::writeGenerated(path, driverCount));
        SpeakerDatabase::setUserDatabasePath(path);
        malloc_trim(0);
        const qint64 before = resident();
        entries = SpeakerDatabase::entries();
        databaseBytes = resident() - before;
        QCOMPARE(entries.size(), driverCount);
        std::printf("database: %d drivers, %.1f MiB resident, %.0f bytes per driver; %d "
                    "threads in the pool\n",
                    driverCount, double(databaseBytes) / (1 << 20),
                    double(databaseBytes) / driverCount,
                    QThreadPool::globalInstance()->maxThreadCount());
    }

    // A whole search, sizing included (a new Search each round, as a dialog opened anew
    // or a new driver count), against the loop.
    void firstSearchAgainstLoop()
    {
        const Settings settings = typical();
        Result searched;
        Result looped;
        PairedRounds::Options options;
        options.warmup = 1;
        options.rounds = 5;
        options.wallClock = true;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                Search search(drivers());
                searched = search.run(settings);
            },
            [&] { looped = floorLoop(entries, settings); }, options);
        PairedRounds::print("first search, 100 000 drivers x 3 kinds", result);
        std::printf("  %zu pairs meet the targets (floor %zu); goal: at most 0.65x on two "
                    "cores: %s\n",
                    searched.rows.size(), looped.rows.size(),
                    result.timeRatio.median <= 0.65 ? "met" : "NOT met");
        QCOMPARE(searched.count(Reason::Kept), looped.count(Reason::Kept));

        // How much of two cores the search had: on a machine busy with other work the
        // ratio above says little, and this says why.
        const double wall = PairedRounds::wallSeconds();
        const double processor = PairedRounds::processSeconds();
        Search(drivers()).run(settings);
        std::printf("  one search: %.2f s wall, %.2f s processor: %.2f cores busy on average\n",
                    PairedRounds::wallSeconds() - wall, PairedRounds::processSeconds() - processor,
                    (PairedRounds::processSeconds() - processor) /
                        (PairedRounds::wallSeconds() - wall));
    }

    // Only a target changes: the sizing is kept, the checks run again.
    void targetChangeAgainstLoop()
    {
        Search search(drivers());
        Settings settings = typical();
        search.run(settings);
        const long sized = search.sizedPairs();
        PairedRounds::Options options;
        options.warmup = 1;
        options.rounds = 5;
        options.wallClock = true;
        double volume = 60;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                volume = volume == 60 ? 59 : 60;
                settings.targets.maxVolume = volume;
                search.run(settings);
            },
            [&] { floorLoop(entries, settings); }, options);
        PairedRounds::print("new target, sizing kept", result);
        QCOMPARE(search.sizedPairs(), sized);
    }

    // What the search keeps between runs, and what one search adds to the process.
    void memoryPerDriver()
    {
        malloc_trim(0);
        const qint64 before = resident();
        auto search = std::make_unique<Search>(drivers());
        Result result = search->run(typical());
        const qint64 grown = resident() - before;
        const double kept = double(search->sizingBytes()) / driverCount;
        const double perDriver = double(databaseBytes) / driverCount;
        std::printf("memory: sizing kept %.1f bytes per driver (%.1f %% of the database's "
                    "%.0f); resident growth over one search with its %zu rows %.1f bytes per "
                    "driver (%.1f %%); goal at most 10 %%: %s\n",
                    kept, 100 * kept / perDriver, perDriver, result.rows.size(),
                    double(grown) / driverCount, 100 * double(grown) / double(databaseBytes),
                    kept <= 0.1 * perDriver ? "met" : "NOT met");
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment::setUp();
    QCoreApplication app(argc, argv);
    BenchDriverFinder bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_driverfinder.moc"
