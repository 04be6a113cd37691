// Whole runs of the programs beside floor programs of this directory, in interleaved
// rounds (warm-up first, then each round runs the program and its floor once each,
// alternating which goes first): the processor time of each child, user and system, as
// wait4 reports it, and its peak resident memory. The ratio is taken per round; the
// median and the spread (lowest and highest round) are printed. Instruction counts are
// not taken: a child's counter needs perf events, which this machine does not allow.
// Run by hand; not part of the test suite.
//
//   --help and --version    beside clifloor_exit: a QCoreApplication that is created
//                           and exits
//   curve, 10 000 points    beside clifloor_curve: parses the same arguments, reads the
//                           project, prints the same numbers (checked byte for byte)
//   db import, 100 000 rows beside clifloor_import: reads the CSV, merges it into the
//                           database of 20 000 drivers, writes the file
#include "benchdatabase.h"
#include "db/databaseentry.h"
#include "db/databasewriter.h"
#include "db/speakercsv.h"
#include "pairedrounds.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ChildRun
{
    double seconds = 0;
    double peakMiB = 0;
    int status = -1;
};

// Runs program with arguments, its output to outputPath (or nowhere).
ChildRun runChild(const QStringList &command, const QString &outputPath = QString())
{
    QList<QByteArray> bytes;
    for (const QString &argument : command)
        bytes << QFile::encodeName(argument);
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray output =
        outputPath.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(outputPath);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        dup2(out, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun run;
    struct rusage usage;
    if (pid < 0 || wait4(pid, &run.status, 0, &usage) != pid)
        qFatal("cannot run %s", argv[0]);
    run.seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    return run;
}

// prepare, when given, runs before each run of either (not timed).
void compare(const char *name, const QStringList &work, const QStringList &floor,
             const std::function<void()> &prepare = {}, int rounds = 15, int warmup = 2)
{
    const auto once = [&](const QStringList &command) {
        if (prepare)
            prepare();
        const ChildRun run = runChild(command);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0)
            qFatal("%s: %s failed (status %d)", name, qPrintable(command.first()), run.status);
        return run;
    };
    for (int i = 0; i < warmup; ++i) {
        once(work);
        once(floor);
    }
    std::vector<double> workTimes, floorTimes, ratios, workPeaks, floorPeaks, peakRatios;
    for (int round = 0; round < rounds; ++round) {
        ChildRun w, f;
        if (round % 2 == 0) {
            w = once(work);
            f = once(floor);
        } else {
            f = once(floor);
            w = once(work);
        }
        workTimes.push_back(w.seconds);
        floorTimes.push_back(f.seconds);
        ratios.push_back(f.seconds > 0 ? w.seconds / f.seconds : 0);
        workPeaks.push_back(w.peakMiB);
        floorPeaks.push_back(f.peakMiB);
        peakRatios.push_back(w.peakMiB / f.peakMiB);
    }
    const PairedRounds::Spread ratio = PairedRounds::spreadOf(ratios);
    const PairedRounds::Spread peak = PairedRounds::spreadOf(peakRatios);
    std::printf("%s: %.2fx floor (%.2f-%.2f over %d rounds), work %.1f ms, floor %.1f ms "
                "(processor time, median); peak memory %.2fx (%.2f-%.2f), %.1f MiB against "
                "%.1f MiB; instruction counts not available here\n",
                name, ratio.median, ratio.low, ratio.high, rounds,
                PairedRounds::spreadOf(workTimes).median * 1e3,
                PairedRounds::spreadOf(floorTimes).median * 1e3, peak.median, peak.low, peak.high,
                PairedRounds::spreadOf(workPeaks).median,
                PairedRounds::spreadOf(floorPeaks).median);
    std::fflush(stdout);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class BenchCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    const QString cli = QStringLiteral(VENTARO_CLI);
    const QString window = QStringLiteral(VENTARO_WINDOW);
    const QString floorDir = QStringLiteral(VENTARO_FLOOR_DIR);

private slots:
    void help()
    {
        compare("ventaro-cli --help", {cli, QStringLiteral("--help")},
                {floorDir + QLatin1String("/clifloor_exit")});
        compare("ventaro --version", {window, QStringLiteral("--version")},
                {floorDir + QLatin1String("/clifloor_exit")});
    }

    void curve()
    {
        const QString project = QStringLiteral(VENTARO_TEST_DATA "/design.vnp");
        QStringList frequencies;
        double f = 10;
        for (int i = 0; i < 10000; ++i, f *= 1.0006908)
            frequencies << QString::number(f, 'g', 6);
        const QStringList arguments = {project,
                                       QStringLiteral("--box"),
                                       QStringLiteral("sealed"),
                                       QStringLiteral("--quantity"),
                                       QStringLiteral("response"),
                                       QStringLiteral("--freq"),
                                       frequencies.join(QLatin1Char(','))};
        const QStringList work = QStringList{cli, QStringLiteral("curve")} + arguments;
        const QStringList floor =
            QStringList{floorDir + QLatin1String("/clifloor_curve"), QStringLiteral("curve")} +
            arguments;
        // The floor prints what the program prints, or it is no floor of it.
        runChild(work, dir.filePath("work.txt"));
        runChild(floor, dir.filePath("floor.txt"));
        const QByteArray printed = readAll(dir.filePath("work.txt"));
        QCOMPARE(printed.count('\n'), 10000);
        QCOMPARE(readAll(dir.filePath("floor.txt")), printed);
        compare("ventaro-cli curve, 10 000 points", work, floor);
    }

    void import()
    {
        // A database of 20 000 drivers; the table replaces 10 000 of them and adds
        // 90 000 more.
        QList<DatabaseEntry> existing;
        for (int i = 0; i < 20000; ++i)
            existing << DatabaseEntry::fromSpeaker(BenchDatabase::generatedDriver(i));
        const QByteArray database = DatabaseWriter::serialise(existing);
        QList<SpeakerCsv::Row> rows;
        for (int i = 10000; i < 110000; ++i) {
            SpeakerCsv::Row row;
            row.speaker = BenchDatabase::generatedDriver(i);
            row.speaker.setFs(row.speaker.getFs() + 1);
            rows << row;
        }
        const QString csv = dir.filePath("drivers.csv");
        writeAll(csv, SpeakerCsv::write(rows));
        const QString db = dir.filePath("ventaro_db.xml");
        const auto restore = [&] { writeAll(db, database); };
        const QStringList arguments = {QStringLiteral("db"), QStringLiteral("import"), csv,
                                       QStringLiteral("--database"), db};
        const QStringList work = QStringList{cli} + arguments;
        const QStringList floor =
            QStringList{floorDir + QLatin1String("/clifloor_import")} + arguments;
        // Both write the same file.
        restore();
        runChild(work);
        const QByteArray written = readAll(db);
        restore();
        runChild(floor);
        QCOMPARE(readAll(db).size(), written.size());
        QVERIFY(readAll(db) == written);
        compare("ventaro-cli db import, 100 000 rows", work, floor, restore, 15, 1);
    }
};

VENTARO_TEST_GUILESS_MAIN(BenchCli)
#include "bench_cli.moc"
