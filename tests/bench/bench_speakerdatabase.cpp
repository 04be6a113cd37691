// Speed and memory of the driver database with generated files of 100, 2 000 and
// 20 000 drivers (about 25 per vendor, so that the per-vendor queries see the same
// amount of work at every size). Run by hand, for example with -median 5; not part
// of the test suite.
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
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

double threadCpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The floor of the first read: what a minimal Qt program does with the same file. A
// stream reader over the file, one Speaker per speaker element from its attributes,
// kept in a list, and a hash from (vendor, model) to the first entry of each.
struct FloorTable
{
    QList<Speaker> speakers;
    QHash<QPair<QString, QString>, qsizetype> index;
};

FloorTable floorRead(const QString &path)
{
    FloorTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"speaker")
            continue;
        Speaker s;
        for (const QXmlStreamAttribute &a : reader.attributes()) {
            const QStringView name = a.name();
            const QStringView value = a.value();
            if (name == u"vendor")
                s.setVendor(value.toString());
            else if (name == u"model")
                s.setModel(value.toString());
            else if (name == u"fs")
                s.setFs(value.toDouble());
            else if (name == u"vas")
                s.setVas(value.toDouble());
            else if (name == u"re")
                s.setRe(value.toDouble());
            else if (name == u"qts")
                s.setQts(value.toDouble());
            else if (name == u"sd")
                s.setSd(value.toDouble());
            else if (name == u"xmax")
                s.setXmax(value.toDouble());
            else if (name == u"z")
                s.setZ(value.toDouble());
            else if (name == u"le")
                s.setLe(value.toDouble());
            else if (name == u"qms")
                s.setQms(value.toDouble());
            else if (name == u"qes")
                s.setQes(value.toDouble());
            else if (name == u"spl")
                s.setSpl(value.toDouble());
            else if (name == u"pe")
                s.setPe(value.toDouble());
            else if (name == u"bl")
                s.setBl(value.toDouble());
            else if (name == u"dia")
                s.setDia(value.toDouble());
            else if (name == u"vc")
                s.setVc(value.toInt());
        }
        const QPair<QString, QString> key(s.getVendor(), s.getModel());
        if (!table.index.contains(key))
            table.index.insert(key, table.speakers.size());
        table.speakers.append(s);
    }
    return table;
}

// Heap in use, large blocks (which malloc maps on their own) included.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Below any floor: the stream reader's pass over the file alone, every token read and
// every start tag's attributes taken, nothing converted or kept.
qsizetype readerPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader reader(&file);
    qsizetype attributes = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            attributes += reader.attributes().size();
    }
    return attributes;
}

// Median thread CPU time of runs of work: what the work itself costs, whatever else the
// machine runs.
template <typename Work>
double medianMs(int runs, Work work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        work();
        times.append(threadCpuMs() - start);
    }
    return median(times);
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
    // over the same file (thread CPU time, medians). Goals: any file within 2 s, peak
    // memory within 10 times its size plus a constant.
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

    // The first read of the driver file, the way the program reads it (the guard's
    // bounds applied, entries kept whole, the query indexes built), beside the floor and
    // the bare reader pass, taken in turn, in thread CPU time; medians. Goal: within
    // 1.2 times the floor.
    void firstReadAgainstFloor()
    {
        const QString path = SpeakerDatabase::userDatabasePath();
        qInfo("%8s %10s %10s %7s %12s", "drivers", "read ms", "floor ms", "ratio", "pass ms");
        for (const int count : {2000, 20000, 100000}) {
            prepare(count);
            const int runs = count >= 100000 ? 7 : 15;
            QList<double> ours, floor, pass;
            for (int run = 0; run < runs; ++run) {
                double start = threadCpuMs();
                const FloorTable table = floorRead(path);
                floor << threadCpuMs() - start;
                if (table.speakers.size() != count)
                    qFatal("floor read %lld drivers", qint64(table.speakers.size()));
                touch(path);
                start = threadCpuMs();
                const QStringList vendors = SpeakerDatabase::vendors();
                ours << threadCpuMs() - start;
                if (vendors.size() != count / modelsPerVendor)
                    qFatal("read %lld vendors", qint64(vendors.size()));
                start = threadCpuMs();
                if (readerPass(path) != qsizetype(count) * 17)
                    qFatal("reader pass");
                pass << threadCpuMs() - start;
            }
            qInfo("%8d %10.1f %10.1f %7.2f %12.1f", count, median(ours), median(floor),
                  median(ours) / median(floor), median(pass));
        }
    }

    // Heap kept per driver after the first read, beside the floor's. Goal: within 1.5
    // times the floor.
    void memoryAgainstFloor()
    {
        const QString path = SpeakerDatabase::userDatabasePath();
        qInfo("%8s %12s %12s %7s", "drivers", "bytes", "floor", "ratio");
        for (const int count : {2000, 20000, 100000}) {
            prepare(count);
            malloc_trim(0);
            size_t before = heapInUse();
            FloorTable table = floorRead(path);
            const double floor = double(heapInUse() - before) / count;
            table = FloorTable();

            QFile::remove(path); // drops the previous reading
            SpeakerDatabase::vendors();
            prepare(count);
            malloc_trim(0);
            before = heapInUse();
            SpeakerDatabase::vendors();
            const double ours = double(heapInUse() - before) / count;
            qInfo("%8d %12.0f %12.0f %7.2f", count, ours, floor, ours / floor);
        }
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
        const size_t before = heapInUse();
        SpeakerDatabase::vendors();
        const size_t after = heapInUse();
        qInfo("20000 drivers: %.1f MiB kept in memory", double(after - before) / (1024 * 1024));
    }
};

VENTARO_TEST_GUILESS_MAIN(BenchSpeakerDatabase)
#include "bench_speakerdatabase.moc"
