// Speed and memory of the driver database with generated files of 100, 2 000 and
// 20 000 drivers (about 25 per vendor, so that the per-vendor queries see the same
// amount of work at every size). Run by hand, for example with -median 5; not part
// of the test suite.
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <malloc.h>

namespace {

constexpr int modelsPerVendor = 25;

QString vendorName(int v)
{
    return QStringLiteral("Vendor %1").arg(v, 4, 10, QLatin1Char('0'));
}

QString modelName(int i)
{
    return QStringLiteral("W%1-8").arg(i);
}

Speaker generated(int i, bool upperCase = false)
{
    Speaker s;
    QString vendor = vendorName(i / modelsPerVendor);
    QString model = modelName(i);
    if (upperCase) {
        vendor = vendor.toUpper();
        model = model.toLower();
    }
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(20.0 + (i % 97) * 0.73);
    s.setVas(5.0 + (i % 211) * 1.37);
    s.setRe(3.1 + (i % 7) * 0.45);
    s.setQts(0.2 + (i % 31) * 0.011);
    s.setSd(0.005 + (i % 53) * 0.0011);
    s.setZ(i % 2 ? 8 : 4);
    s.setQms(2.0 + (i % 17) * 0.3);
    s.setQes(0.25 + (i % 29) * 0.013);
    s.setSpl(84.0 + (i % 11) * 0.9);
    s.setPe(50.0 + (i % 13) * 25);
    s.setLe(0.2 + (i % 19) * 0.07);
    s.setXmax(2.0 + (i % 23) * 0.6);
    s.setBl(4.0 + (i % 37) * 0.31);
    s.setVc(1 + i % 2);
    s.setDia(0.09 + (i % 41) * 0.006);
    return s;
}

QByteArray generatedFile(int count, int first = 0, bool upperCase = false)
{
    QList<DatabaseEntry> entries;
    entries.reserve(count);
    for (int i = first; i < first + count; ++i)
        entries.append(DatabaseEntry::fromSpeaker(generated(i, upperCase)));
    return DatabaseWriter::serialise(entries);
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Gives the file a new stamp, so that the next call reads it again.
void touch(const QString &path)
{
    static int tick = 0;
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-1000 + (++tick % 500)),
                     QFileDevice::FileModificationTime);
}

// Resident memory in KiB: "VmRSS" now, "VmHWM" the peak since the last reset.
qint64 residentKiB(const char *key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Restarts the peak ("VmHWM") at the current resident size.
void resetPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

template <typename Work>
double medianMs(int runs, Work work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchSpeakerDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    void sizes()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("100") << 100;
        QTest::newRow("2000") << 2000;
        QTest::newRow("20000") << 20000;
    }

    void prepare(int count)
    {
        writeFile(SpeakerDatabase::userDatabasePath(), generatedFile(count));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("Orvane");
        QCoreApplication::setApplicationName("Ventaro");
        SpeakerDatabase::setPackagedDatabaseCandidates({home.filePath("packaged.xml")});
    }

    void firstLoad_data() { sizes(); }
    void firstLoad()
    {
        QFETCH(int, count);
        prepare(count);
        const QString path = SpeakerDatabase::userDatabasePath();
        QBENCHMARK
        {
            touch(path);
            SpeakerDatabase::vendors();
        }
    }

    void vendorChange_data() { sizes(); }
    void vendorChange()
    {
        QFETCH(int, count);
        prepare(count);
        const int vendorCount = count / modelsPerVendor;
        SpeakerDatabase::vendors(); // loaded once, as at start-up
        int v = 0;
        QBENCHMARK
        {
            const QString vendor = vendorName(v);
            const QStringList models = SpeakerDatabase::modelsOfVendor(vendor);
            const QList<Speaker> speakers = SpeakerDatabase::speakersOfVendor(vendor);
            const Speaker s = SpeakerDatabase::findSpeaker(vendor, models.first());
            if (speakers.size() != modelsPerVendor || !s.isValid())
                qFatal("wrong query result");
            v = (v + 1) % vendorCount;
        }
    }

    void search_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("attribute");
        for (int count : {100, 20000}) {
            for (const char *attribute : {"fs", "vc"})
                QTest::addRow("%d %s", count, attribute) << count << QString(attribute);
        }
    }
    void search()
    {
        // fs is read from the record; vc, like any attribute that is not one of the
        // real fields, from the element's text.
        QFETCH(int, count);
        QFETCH(QString, attribute);
        prepare(count);
        SpeakerDatabase::vendors();
        QBENCHMARK
        {
            SpeakerDatabase::searchByParameter(attribute, 1.5, 30.0);
        }
    }

    void insertOrReplace_data() { sizes(); }
    void insertOrReplace()
    {
        QFETCH(int, count);
        prepare(count);
        SpeakerDatabase::vendors();
        int i = 0;
        QBENCHMARK
        {
            const Speaker s = generated(i);
            if (!SpeakerDatabase::insertOrReplace(s.getVendor(), s.getModel(), s))
                qFatal("insert failed");
            i = (i + 7) % count;
        }
    }

    void startupMerge_data() { sizes(); }
    void startupMerge()
    {
        // Half of the packaged drivers are the user's too (in other letter case), the
        // user has as many again of its own.
        QFETCH(int, count);
        const QString packaged = home.filePath("packaged.xml");
        writeFile(packaged, generatedFile(count));
        const QByteArray user = generatedFile(count, count / 2, true);
        const QString path = SpeakerDatabase::userDatabasePath();
        QBENCHMARK
        {
            writeFile(path, user); // not yet read, as at start-up
            SpeakerDatabase::mergePackagedDatabase(packaged);
        }
        QCOMPARE(SpeakerDatabase::vendors().size(), (count + count / 2) / modelsPerVendor);
    }

    // The costliest files within the size cap: every kind of markup a parser works on
    // one by one, packed as densely as it goes, and the largest ordinary file. Each is
    // read (or refused) with time and peak memory beside a plain stream-reader pass
    // over the same file. Goals: any file within 2 s, peak memory within 10 times
    // its size plus a constant.
    void worstCases()
    {
        const QByteArray dtd = "<!DOCTYPE Ventaro PUBLIC \"-//ORVANE//DTD Ventaro 1.0 //EN\" "
                               "\"http://ventaro.orvane.org/DTD/ventaro1.dtd\">\n";
        const QByteArray open = dtd + "<speakers><speaker vendor=\"V\" model=\"M\">";
        const QByteArray close = "</speaker></speakers>\n";
        QByteArray crowded = "<a";
        for (int i = 0; i < 64; ++i)
            crowded += " a" + QByteArray::number(i) + "=\"\"";
        QByteArray child = "<x";
        for (int i = 0; i < 40; ++i)
            child += " a" + QByteArray::number(i) + "=\"xxxxx\"";
        const QByteArray ordinary = DatabaseEntry::fromSpeaker(generated(1234)).xml();
        struct Shape
        {
            const char *name;
            QByteArray head, unit, tail;
        };
        const QList<Shape> shapes = {
            {"ordinary drivers", dtd + "<speakers>\n", ordinary, "</speakers>\n"},
            {"minimal drivers", dtd + "<speakers>\n", " <speaker vendor=\"V\" model=\"M\"/>\n",
             "</speakers>\n"},
            {"empty speakers", dtd + "<speakers>", "<speaker/>", "</speakers>\n"},
            {"empty children", open, "<a/>", close},
            {"comments", open, "<!---->", close},
            {"entity references", open, "&e;", close},
            {"elements outside speakers", dtd + "<speakers>", "<a/>", "</speakers>\n"},
            {"64 attributes per tag", dtd + "<speakers>", crowded + "/>", "</speakers>\n"},
            {"attributes of children", open, child + "/>", close},
            {"one text node", open, "x", close},
            {"one attribute of quotes", dtd + "<speakers><speaker vendor='", "\"",
             "' model=\"M\"/></speakers>\n"},
        };
        const qint64 cap = DatabaseReader::maxBytes;
        const QString path = home.filePath("worst.xml");
        qInfo("%-26s %8s %10s %10s %12s %8s  %s", "file (32 MiB)", "entries", "read ms", "floor ms",
              "peak MiB", "peak/size", "verdict");
        for (const Shape &shape : shapes) {
            const qint64 room = cap - shape.head.size() - shape.tail.size();
            writeFile(path,
                      shape.head + shape.unit.repeated(room / shape.unit.size()) + shape.tail);
            const double size = double(QFileInfo(path).size());

            DatabaseReader::Result result;
            const double read = medianMs(3, [&] { result = DatabaseReader::readFile(path); });
            result = DatabaseReader::Result();
            malloc_trim(0);
            const qint64 before = residentKiB("VmRSS:");
            resetPeak();
            result = DatabaseReader::readFile(path);
            const double peak = double(residentKiB("VmHWM:") - before) / 1024;

            const double floor = medianMs(3, [&] {
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                QXmlStreamReader reader(&file);
                while (!reader.atEnd())
                    reader.readNext();
            });
            const char *verdicts[] = {"missing", "good", "malformed", "hostile", "unreadable"};
            qInfo("%-26s %8lld %10.0f %10.0f %12.1f %8.1f  %s %s", shape.name,
                  qint64(result.entries.size()), read, floor, peak, peak * 1024 * 1024 / size,
                  verdicts[int(result.status)], qPrintable(result.reason));
            result = DatabaseReader::Result();
        }
        QFile::remove(path);
    }

    void memory()
    {
        // Heap kept by the module for the 20 000-driver file, read the way the
        // program reads it.
        prepare(20000);
        touch(SpeakerDatabase::userDatabasePath());
        QFile::remove(SpeakerDatabase::userDatabasePath()); // drops the previous reading
        SpeakerDatabase::vendors();
        prepare(20000);
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        SpeakerDatabase::vendors();
        const size_t after = mallinfo2().uordblks;
        qInfo("20000 drivers: %.1f MiB kept in memory", double(after - before) / (1024 * 1024));
    }
};

QTEST_GUILESS_MAIN(BenchSpeakerDatabase)
#include "bench_speakerdatabase.moc"
