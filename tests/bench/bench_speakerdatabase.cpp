// Speed and memory of the driver database with generated files of 100, 2 000 and
// 20 000 drivers (about 25 per vendor, so that the per-vendor queries see the same
// amount of work at every size). Run by hand, for example with -median 5; not part
// of the test suite.
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"
#include "pairedrounds.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <malloc.h>
#include <vector>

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

// The floor of the first read: the least a program does to answer the window's queries
// from the same file. It reads the whole file once, finds each speaker element's
// attributes with a plain scan of the bytes (the generated files hold no entity
// references, so none are resolved), converts the numbers with std::from_chars, keeps
// per driver its two names (the vendor's text shared with the previous driver's when it
// is the same, as the files come grouped by vendor) and its fifteen numbers, and a hash
// from (vendor, model) to the first driver of each.
struct FloorDriver
{
    QString vendor;
    QString model;
    double values[14] = {};
    int vc = 1;
};

struct FloorTable
{
    std::vector<FloorDriver> speakers;
    QHash<QPair<QString, QString>, qsizetype> index;
};

FloorTable floorRead(const QString &path)
{
    static const char *const names[] = {"fs", "vas", "re",  "qts", "sd", "xmax", "z",
                                        "le", "qms", "qes", "spl", "pe", "bl",   "dia"};
    FloorTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QByteArray data = file.readAll();
    const char *p = data.constData();
    const char *const end = p + data.size();
    const QByteArrayView tag("<speaker ");
    while ((p = std::search(p, end, tag.begin(), tag.end())) != end) {
        p += tag.size();
        FloorDriver driver;
        // name="value" pairs up to the end of the tag.
        while (p < end && *p != '>' && *p != '/') {
            while (p < end && *p == ' ')
                ++p;
            const char *name = p;
            while (p < end && *p != '=')
                ++p;
            const QByteArrayView key(name, p - name);
            p += 2; // ="
            const char *value = p;
            while (p < end && *p != '"')
                ++p;
            const QByteArrayView text(value, p - value);
            ++p;
            if (key == "vendor") {
                if (!table.speakers.empty() && table.speakers.back().vendor == QLatin1String(text))
                    driver.vendor = table.speakers.back().vendor;
                else
                    driver.vendor = QString::fromUtf8(text);
            } else if (key == "model") {
                driver.model = QString::fromUtf8(text);
            } else if (key == "vc") {
                std::from_chars(text.begin(), text.end(), driver.vc);
            } else {
                for (int k = 0; k < 14; ++k) {
                    if (key == names[k]) {
                        std::from_chars(text.begin(), text.end(), driver.values[k]);
                        break;
                    }
                }
            }
        }
        const QPair<QString, QString> key(driver.vendor, driver.model);
        if (!table.index.contains(key))
            table.index.insert(key, qsizetype(table.speakers.size()));
        table.speakers.push_back(std::move(driver));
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
    // bounds applied, entries kept whole, the query indexes built), beside the floor
    // (floorRead) in interleaved rounds after warm-up, processor time; the median ratio
    // and its spread. Both give the file a new stamp first, which is what makes the
    // program read it again. The bare stream-reader pass is printed for scale. Goal:
    // within 1.15 times the floor.
    void firstReadAgainstFloor()
    {
        const QString path = SpeakerDatabase::userDatabasePath();
        for (const int count : {2000, 20000, 100000}) {
            prepare(count);
            const PairedRounds::Result result = PairedRounds::measure(
                [&] {
                    touch(path);
                    if (SpeakerDatabase::vendors().size() != count / modelsPerVendor)
                        qFatal("wrong number of vendors");
                },
                [&] {
                    touch(path);
                    if (qsizetype(floorRead(path).speakers.size()) != count)
                        qFatal("floor read a wrong number of drivers");
                });
            const QByteArray name = "first read, " + QByteArray::number(count) + " drivers";
            PairedRounds::print(name.constData(), result);
            const double pass = medianMs(5, [&] { readerPass(path); });
            qInfo("  stream reader pass alone: %.1f ms", pass);
        }
    }

    // Heap kept per driver after the first read, beside the floor's (floorRead). Goal:
    // within the floor's.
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
