// Speed and memory of the driver database with generated files of 100, 2 000 and
// 20 000 drivers (about 25 per vendor, so that the per-vendor queries see the same
// amount of work at every size). Run by hand, for example with -median 5; not part
// of the test suite.
#include "db/databaseentry.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
