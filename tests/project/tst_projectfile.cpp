/*
 * Tests ProjectFile's reader and writer for a single design. It checks exact bytes against
 * reference files, what each XML shape reads into, how numbers and texts survive a round trip, and
 * how unreadable, oversized or hostile files are refused with a Problem that names the reason.
 * untouched() fills the design with values that no reader default gives, and snapshot() turns a
 * design into a map of exact texts, so comparing snapshots shows which fields a read changed or
 * left alone. expectedSnapshot() applies a row's "key=value" list to the untouched snapshot, so
 * each data row states only what should change. Failed saves are provoked through permissions and
 * a file size limit, and each must leave the old file and no extra file in its folder.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Everything a project file carries, set to values no reader default produces, so
// that every field a read leaves alone is visible.
Design untouched()
{
    // untouched() is the start of most reads below. A field the reader sets shows as a change in
    // the snapshot, and a field it leaves alone keeps these values.
    Design d;
    d.properties.setTitle(QStringLiteral("old title"));
    d.properties.setNote(QStringLiteral("old note"));
    d.speaker.setVendor(QStringLiteral("Keep"));
    d.speaker.setModel(QStringLiteral("Me"));
    d.speaker.setFs(31);
    d.sealedBox = SealedBox(33.33);
    d.portedBox = PortedBox(3, 44.44, 55.55, 6.66, 7.77, 6.5);
    d.portedBox.setSlotWidth(8.88);
    d.portedBox.setSlotActivated(true);
    d.bandPassBox = BandPassBox(2, 11.11, 22.22, 66.66, 5.55, 4.44, 99.0);
    d.bandPassBox.setSlotWidth(3.33);
    // -7 differs from every count and tab the reader rows expect, so a read that writes either
    // field is always visible.
    d.driverCount = -7;
    d.tabIndex = -7;
    return d;
}

// The shortest text that reads back as the same double: -0 and 0 differ.
QString num(double value)
{
    // FloatingPointShortest gives the fewest digits that parse back to the same double: 0.1 gives
    // "0.1" rather than "0.10000000000000001". Since -0.0 gives "-0", the snapshot tells apart two
    // values that == calls equal.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The prefix lets the same keys serve the ported box ("p.") and the band-pass ported chamber
// ("b.p."). The two flags are stored as "1" or "0".
void addPorted(QMap<QString, QString> &map, const QString &prefix, const PortedBox &box)
{
    map[prefix + "volume"] = num(box.getBoxVolume());
    map[prefix + "res"] = num(box.getResFreq());
    map[prefix + "ql"] = num(box.getQl());
    map[prefix + "num"] = QString::number(box.getPortNumber());
    map[prefix + "len"] = num(box.getPortLen());
    map[prefix + "diam"] = num(box.getPortDiam());
    map[prefix + "width"] = num(box.getSlotWidth());
    map[prefix + "slot"] = box.getSlotActivated() ? "1" : "0";
    map[prefix + "end"] = num(box.getEndCorrection());
    map[prefix + "keep"] = box.getKeepDiam() ? "1" : "0";
}

// Every value of a design as exact text (so that -0 and 0 differ).
QMap<QString, QString> snapshot(const Design &d)
{
    // Only the fields named here are compared. A field added to Design must also be added here
    // before the reader tests can see it change.
    QMap<QString, QString> map;
    map["title"] = d.properties.getTitle();
    map["note"] = d.properties.getNote();
    map["vendor"] = d.speaker.getVendor();
    map["model"] = d.speaker.getModel();
    map["fs"] = num(d.speaker.getFs());
    map["vas"] = num(d.speaker.getVas());
    map["vc"] = QString::number(d.speaker.getVc());
    map["sealed"] = num(d.sealedBox.getVolume());
    addPorted(map, "p.", d.portedBox);
    map["b.ql"] = num(d.bandPassBox.getQl());
    map["b.sealedBox"] = num(d.bandPassBox.getSealedVolume());
    addPorted(map, "b.p.", d.bandPassBox.getPortedChamber());
    map["count"] = QString::number(d.driverCount);
    map["tab"] = QString::number(d.tabIndex);
    map["power"] = num(d.inputPower);
    map["portlimit"] = num(d.portVelocityLimit);
    map["portlimitpower"] = d.limitPowerByPortVelocity ? "1" : "0";
    return map;
}

// The snapshot of the untouched design with the given "key=value" changes applied.
QMap<QString, QString> expectedSnapshot(const QStringList &changes)
{
    // Starts from untouched() itself, so a change to that helper moves every expectation with it.
    QMap<QString, QString> map = snapshot(untouched());
    for (const QString &change : changes) {
        const qsizetype eq = change.indexOf(u'=');
        // The key must already exist. A misspelt change would otherwise add a new key and fail the
        // comparison for the wrong reason.
        Q_ASSERT(eq > 0 && map.contains(change.left(eq)));
        // Everything after the first '=' is the value, so "title=" sets an empty title, and a
        // value may itself contain '='.
        map[change.left(eq)] = change.mid(eq + 1);
    }
    return map;
}

// True only when every byte was written, so a short write fails the calling test before any read.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A missing or unreadable file reads as an empty array, which then fails the byte comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// VENTARO_TEST_DATA is joined to "/" by string-literal concatenation, so it must be a literal path
// to the test data folder.
QString dataFile(const QString &name)
{
    return QStringLiteral(VENTARO_TEST_DATA "/") + name;
}

} // namespace

// All slots share one temporary folder and several reuse a file name in it, so each slot writes
// its file before reading it.
class TestProjectFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void saveFilePath()
    {
        const QString dataDir =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY(!dataDir.isEmpty());
        // Removing the folder first shows that asking for the default path creates the folder.
        QDir(dataDir).removeRecursively();
        QCOMPARE(ProjectFile::saveFilePath(), dataDir + "/ventaro_save.xml");
        QVERIFY(QDir(dataDir).exists());

        // A chosen path replaces the default, and saveProject writes to it the same bytes
        // exportProject writes.
        ProjectFile::setSaveFilePath(path("chosen.vnp"));
        QCOMPARE(ProjectFile::saveFilePath(), path("chosen.vnp"));
        const Design d = referenceDesign();
        QVERIFY(ProjectFile::saveProject(d));
        QCOMPARE(readFile(path("chosen.vnp")), readFile(dataFile("reference.vnp")));

        // An empty path goes back to the default.
        ProjectFile::setSaveFilePath(QString());
        QCOMPARE(ProjectFile::saveFilePath(), dataDir + "/ventaro_save.xml");
    }

    // The exact bytes: DOCTYPE, no declaration, one space per level, children in order.
    void referenceFile()
    {
        QVERIFY(ProjectFile::exportProject(path("reference.vnp"), referenceDesign()));
        QCOMPARE(readFile(path("reference.vnp")), readFile(dataFile("reference.vnp")));

        // If the reader skipped any field the writer writes, untouched()'s value would be written
        // in its place and the bytes would differ.
        Design d = untouched();
        QVERIFY(ProjectFile::importProject(d, dataFile("reference.vnp")));
        QVERIFY(ProjectFile::exportProject(path("again.vnp"), d));
        QCOMPARE(readFile(path("again.vnp")), readFile(dataFile("reference.vnp")));
    }

    // A file from before the port's end correction and kept diameter opens with the
    // correction its lengths were sized with and the diameter not kept; its stored lengths
    // stay, and it saves as the same design with both written.
    void olderFile()
    {
        Design d = untouched();
        QVERIFY(ProjectFile::importProject(d, dataFile("reference-older.vnp")));
        // 0.732 is the correction the older file is read with; the stored lengths 20.5 and 3.5
        // stay as written rather than being derived again from it.
        QCOMPARE(d.portedBox.getEndCorrection(), 0.732);
        QVERIFY(!d.portedBox.getKeepDiam());
        QCOMPARE(d.bandPassBox.getEndCorrection(), 0.732);
        QVERIFY(!d.bandPassBox.getKeepDiam());
        QCOMPARE(d.portedBox.getPortLen(), 20.5);
        QCOMPARE(d.bandPassBox.getPortLen(), 3.5);

        // Setting only the ported box's correction and kept diameter makes the design equal to
        // reference.vnp's, so those two are the only differences. The band-pass chamber's 0.732
        // and unset kept diameter already match.
        d.portedBox.setEndCorrection(0.85);
        d.portedBox.setKeepDiam(true);
        Design reference = untouched();
        QVERIFY(ProjectFile::importProject(reference, dataFile("reference.vnp")));
        QCOMPARE(snapshot(d), snapshot(reference));
    }

    // The input power is an attribute of the layout, written only when it is not the
    // default: a design at 1 W saves the same bytes as before it existed, and a file
    // without it (every older file) opens at 1 W.
    void powerAttribute()
    {
        Design withPower = untouched();
        withPower.inputPower = 3;
        // The 3 W set before reading is replaced by the file's 25 W, and writing gives
        // reference-power.vnp again.
        QVERIFY(ProjectFile::importProject(withPower, dataFile("reference-power.vnp")));
        QCOMPARE(withPower.inputPower, 25.0);
        QVERIFY(ProjectFile::exportProject(path("power.vnp"), withPower));
        QCOMPARE(readFile(path("power.vnp")), readFile(dataFile("reference-power.vnp")));

        Design without = untouched();
        without.inputPower = 3;
        // reference.vnp has no power attribute, so the read sets 1 W instead of keeping 3: an
        // absent attribute means the default, not "leave alone".
        QVERIFY(ProjectFile::importProject(without, dataFile("reference.vnp")));
        QCOMPARE(without.inputPower, 1.0);
        // With 25 W set, the two reads are equal, so the power attribute is the only difference
        // between the two reference files.
        without.inputPower = 25;
        QCOMPARE(snapshot(withPower), snapshot(without));

        // referenceDesign() at 25 W writes the same file directly, so the output does not depend
        // on having read it first.
        Design reference = referenceDesign();
        reference.inputPower = 25;
        QVERIFY(ProjectFile::exportProject(path("power.vnp"), reference));
        QCOMPARE(readFile(path("power.vnp")), readFile(dataFile("reference-power.vnp")));
    }

    // The port velocity limit and its use for the maximum power are layout attributes too,
    // written only when they differ from 17 m/s and off; they read back as written.
    void portLimitAttributes()
    {
        Design design = referenceDesign();
        design.portVelocityLimit = 12.5;
        design.limitPowerByPortVelocity = true;
        QVERIFY(ProjectFile::exportProject(path("limits.vnp"), design));
        const QByteArray bytes = readFile(path("limits.vnp"));
        // Both attributes sit on the layout element, the limit before its use.
        QVERIFY(bytes.contains("portlimit=\"12.5\" portlimitpower=\"1\""));
        Design read = untouched();
        QVERIFY(ProjectFile::importProject(read, path("limits.vnp")));
        // The file's other numbers are written to 6 digits: compare with the reference file
        // read back, the two limits set.
        Design expected = untouched();
        QVERIFY(ProjectFile::importProject(expected, dataFile("reference.vnp")));
        expected.portVelocityLimit = 12.5;
        expected.limitPowerByPortVelocity = true;
        QCOMPARE(snapshot(read), snapshot(expected));

        // At the default 17 m/s and off, neither attribute is written at all.
        design.portVelocityLimit = Design::defaultPortVelocityLimit;
        design.limitPowerByPortVelocity = false;
        QVERIFY(ProjectFile::exportProject(path("limits.vnp"), design));
        QVERIFY(!readFile(path("limits.vnp")).contains("portlimit"));
    }

    // How each chamber is built is kept on its own box element, written only where it
    // differs from the defaults; older files open with the defaults and their volumes.
    void buildAttributes()
    {
        Design older = untouched();
        // reference.vnp carries no build or displacement attributes, so each of the four chambers
        // reads with a default build, and the displacement reads as 0.
        QVERIFY(ProjectFile::importProject(older, dataFile("reference.vnp")));
        for (const ChamberBuild *build :
             {&older.sealedBox.getBuild(), &older.portedBox.getBuild(),
              &older.bandPassBox.getSealedBuild(), &older.bandPassBox.getPortedBuild()})
            QVERIFY(build->isDefault());
        QCOMPARE(older.sealedBox.getVolume(), 40.0);
        QCOMPARE(older.portedBox.getBoxVolume(), 60.5);
        QCOMPARE(older.speaker.getDisplacement(), 0.0);

        // Three builds over four chambers: a ratio text with wall, fixed sides and bracing; the
        // word "cube" with one fixed side, used for two chambers; and a build that sets only
        // bracing.
        Design design = referenceDesign();
        design.speaker.setDisplacement(1.75);
        ChamberBuild trunk;
        trunk.setShapeText("1:1.5:2.25");
        trunk.setWall(2.2);
        trunk.setFixed(ChamberBuild::Width, 80);
        trunk.setFixed(ChamberBuild::Height, 35);
        trunk.setBracing(4);
        ChamberBuild cube;
        cube.setShapeText("cube");
        cube.setFixed(ChamberBuild::Depth, 30);
        ChamberBuild braced;
        braced.setBracing(12.5);
        design.sealedBox.setBuild(trunk);
        design.portedBox.setBuild(cube);
        design.bandPassBox.setSealedBuild(cube);
        design.bandPassBox.setPortedBuild(braced);
        QVERIFY(ProjectFile::exportProject(path("build.vnp"), design));
        const QByteArray bytes = readFile(path("build.vnp"));
        // The wall is written before the shape, and the shape keeps the ratio text as it was
        // given.
        QVERIFY(bytes.contains("wall=\"2.2\" shape=\"1:1.5:2.25\""));
        QVERIFY(bytes.contains("displacement=\"1.75\""));

        Design read = untouched();
        QVERIFY(ProjectFile::importProject(read, path("build.vnp")));
        // Each chamber reads back its own build, so the two chambers that share the cube build do
        // not disturb each other.
        QVERIFY(read.sealedBox.getBuild() == trunk);
        QVERIFY(read.portedBox.getBuild() == cube);
        QVERIFY(read.bandPassBox.getSealedBuild() == cube);
        QVERIFY(read.bandPassBox.getPortedBuild() == braced);
        QCOMPARE(read.speaker.getDisplacement(), 1.75);
        // The volumes read back equal the design's, so the build attributes do not change the
        // volumes stored beside them.
        QCOMPARE(read.sealedBox.getVolume(), design.sealedBox.getVolume());
        QCOMPARE(read.bandPassBox.getPortedVolume(), design.bandPassBox.getPortedVolume());
    }

    // Whatever order the reader accepted, the writer emits its own.
    void writerOrder()
    {
        // Children come in the reverse of the writer's order, with single quotes. The empty ported
        // box has no sealed chamber, which gives the two expected warnings.
        const QByteArray shuffled = "<project>\n"
                                    "<properties><note>n</note><title>t</title></properties>"
                                    "<state tab='2'/><layout sibling='3'/>"
                                    "<box type='bandpass'/><box type='ported'/>"
                                    "<box type='sealed' volume='1'/><speaker vendor='v'/>"
                                    "</project>";
        QVERIFY(writeFile(path("shuffled.vnp"), shuffled));
        Design d = untouched();
        QTest::ignoreMessage(QtWarningMsg, "fromDomElement wrong tag name while importing box!");
        QTest::ignoreMessage(QtWarningMsg,
                             "fromDomElement wrong box type! (not sealed, giving up)");
        QVERIFY(ProjectFile::importProject(d, path("shuffled.vnp")));
        QVERIFY(ProjectFile::exportProject(path("ordered.vnp"), d));
        QDomDocument doc;
        // The output must parse as a DOM document and carry the VentaroProject doctype.
        QVERIFY(doc.setContent(readFile(path("ordered.vnp"))));
        QCOMPARE(doc.doctype().name(), QStringLiteral("VentaroProject"));
        QStringList order;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            order << e.tagName() + e.attribute("type");
        // Boxes are listed by tag and type, so the expected order is speaker, then sealed, ported
        // and band-pass boxes, then layout, state and properties.
        QCOMPARE(order, QStringList({"speaker", "boxsealed", "boxported", "boxbandpass", "layout",
                                     "state", "properties"}));
    }

    // Every number comes back to 6 significant digits; values are read untruncated.
    void numbersRoundTrip()
    {
        // Values with more than six significant digits, and a sd in exponent form, show what the
        // writer rounds.
        const QByteArray file = "<project><speaker vendor='a' model='b' fs='27.123456789'"
                                " vas='123.456789' sd='1.23456789e-05' vc='3'/>"
                                "<box type='sealed' volume='12.345678'/>"
                                "<box type='ported' res='28.987654' ql='7.123456789'>"
                                "<box type='sealed' volume='1234567.8'/>"
                                "<port num='4' len='20.135' diam='7.55555' width='6.666666'"
                                " slot='1'/></box>"
                                "<box type='bandpass' ql='12345.678'>"
                                "<box type='sealed' volume='0.000123456789'/>"
                                "<box type='ported' res='60.0000001'/></box>"
                                "<layout sibling='12'/><state tab='2'/></project>";
        QVERIFY(writeFile(path("numbers.vnp"), file));
        Design d = untouched();
        QTest::ignoreMessage(QtWarningMsg, "fromDomElement wrong tag name while importing box!");
        QTest::ignoreMessage(QtWarningMsg,
                             "fromDomElement wrong box type! (not sealed, giving up)");
        QVERIFY(ProjectFile::importProject(d, path("numbers.vnp")));
        QCOMPARE(d.sealedBox.getVolume(), 12.345678); // as read, not cut to hundredths
        QVERIFY(ProjectFile::exportProject(path("numbers2.vnp"), d));
        Design e = untouched();
        QVERIFY(ProjectFile::importProject(e, path("numbers2.vnp")));
        // Each number passes through six significant digits on writing. For example, 27.123456789
        // becomes 27.1235, 1234567.8 becomes 1234570, 0.000123456789 becomes 0.000123457 and
        // 60.0000001 becomes 60, while 20.135 and 7.55555 already fit. The band-pass ported
        // chamber has no ql and no port, so it reads ql 7 and zeros, and its volume stays
        // untouched()'s 22.22 because it has no chamber. The file has no properties element, so
        // title and note read as empty.
        const QMap<QString, QString> expected =
            expectedSnapshot({"title=",        "note=",          "vendor=a",
                              "model=b",       "fs=27.1235",     "vas=123.457",
                              "vc=3",          "sealed=12.3457", "p.volume=1234570",
                              "p.res=28.9877", "p.ql=7.12346",   "p.num=4",
                              "p.len=20.135",  "p.diam=7.55555", "p.width=6.66667",
                              "p.slot=1",      "b.ql=12345.7",   "b.sealedBox=0.000123457",
                              "b.p.res=60",    "b.p.ql=7",       "b.p.volume=22.22",
                              "b.p.num=0",     "b.p.len=0",      "b.p.diam=0",
                              "b.p.width=0",   "b.p.slot=0",     "count=12",
                              "tab=2"});
        QCOMPARE(snapshot(e), expected);
        // sd is not in the snapshot, so it is checked on its own: 1.23456789e-05 rounded to six
        // digits.
        QCOMPARE(e.speaker.getSd(), 1.23457e-05);
    }

    // Each row gives a text and what the title reads back as. Characters XML 1.0 cannot carry
    // (NUL, C0 controls other than tab, LF and CR, U+FFFE, U+FFFF and lone surrogates) come back
    // as U+FFFD, one per character.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const QString replacement(QChar(QChar::ReplacementCharacter));
        QTest::newRow("plain") << "Garage sub"
                               << "Garage sub";
        QTest::newRow("empty") << ""
                               << "";
        // Markup characters, including the CDATA end ]]> and both quotes, are escaped on writing
        // and come back as typed.
        QTest::newRow("markup") << "a < b && c > d ]]> \"q\" 'a'"
                                << "a < b && c > d ]]> \"q\" 'a'";
        // Line ends come back as written, \r\n and a lone \r included, and the tab is kept.
        QTest::newRow("line ends") << "one\ntwo\r\nthree\rfour\tend"
                                   << "one\ntwo\r\nthree\rfour\tend";
        QTest::newRow("outer blanks") << "  padded  \n"
                                      << "  padded  \n";
        // A text made only of blanks and line ends reads back empty.
        QTest::newRow("blanks only") << " \n\t \r\n "
                                     << "";
        QTest::newRow("non-latin")
            << QString::fromUtf8("Tür ω 低音 🔊") << QString::fromUtf8("Tür ω 低音 🔊");
        QTest::newRow("nul") << QString("a") + QChar(0) + "b"
                             << "a" + replacement + "b";
        // Five control characters become five replacement characters; the tab is absent because it
        // is allowed.
        QTest::newRow("control") << QString("x\x01\x08\x0b\x0c\x1f")
                                 << "x" + replacement.repeated(5);
        QTest::newRow("escape") << QString("\x1b[0m") << replacement + "[0m";
        QTest::newRow("noncharacters")
            << QString(QChar(0xFFFE)) + QChar(0xFFFF) << replacement + replacement;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << replacement + "x";
    }

    // The program never writes a file its own reader refuses.
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        Design d = referenceDesign();
        d.properties.setTitle(text);
        // The note gets the text twice and the names get a letter in front, so each field's text
        // is told apart from the others.
        d.properties.setNote(text + text);
        d.speaker.setVendor("V" + text);
        d.speaker.setModel("M" + text);
        QVERIFY(ProjectFile::exportProject(path("text.vnp"), d));
        Design e = untouched();
        QVERIFY(ProjectFile::importProject(e, path("text.vnp")));
        QCOMPARE(e.properties.getTitle(), readBack);
        QCOMPARE(e.properties.getNote(), readBack.isEmpty() ? QString() : readBack + readBack);
        // Attribute values keep their blanks: only text nodes made of nothing else vanish.
        const QString cleaned = readBack.isEmpty() ? text : readBack;
        // Where the text node vanished, the attributes keep the raw text, blanks and all. Where
        // characters were replaced, they are replaced in the attributes too.
        QCOMPARE(e.speaker.getVendor(), "V" + cleaned);
        QCOMPARE(e.speaker.getModel(), "M" + cleaned);
    }

    // Each row holds a document, the "key=value" changes from untouched() it must give, and the
    // warnings it prints. defaults is what a read sets when the file says nothing of them: empty
    // title and note, 1 driver, tab 0.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("warnings");
        const QStringList none;
        const QStringList defaults{"title=", "note=", "count=1", "tab=0"};
        const QString unknown = "importProject unrecognized box type";

        QTest::newRow("empty project") << QByteArray("<project/>") << defaults << none;
        QTest::newRow("own doctype")
            << QByteArray("<!DOCTYPE VentaroProject>\n<project/>") << defaults << none;
        QTest::newRow("sealed") << QByteArray(
                                       "<project><box type='sealed' volume='12.3456'/></project>")
                                << (defaults + QStringList{"sealed=12.3456"}) << none;
        // A decimal comma is not accepted: the volume reads as 0 instead of keeping untouched()'s
        // value.
        QTest::newRow("decimal comma")
            << QByteArray("<project><box type='sealed' volume='12,5'/></project>")
            << (defaults + QStringList{"sealed=0"}) << none;
        // Without ql the ported box reads 7. Without a port element, each port value reads as 0
        // and the slot is off.
        QTest::newRow("ported without ql or port")
            << QByteArray("<project><box type='ported' res='30'><box type='sealed' volume='50'/>"
                          "</box></project>")
            << (defaults + QStringList{"p.res=30", "p.ql=7", "p.volume=50", "p.num=0", "p.len=0",
                                       "p.diam=0", "p.width=0", "p.slot=0"})
            << none;
        // Without a sealed chamber, the ported box keeps untouched()'s volume and the reader warns
        // twice; slot='7' reads as on.
        QTest::newRow("ported without chamber")
            << QByteArray("<project><box type='ported' res='30' ql='5'>"
                          "<port num='2' len='1' diam='2' width='3' slot='7'/></box></project>")
            << (defaults + QStringList{"p.res=30", "p.ql=5", "p.num=2", "p.len=1", "p.diam=2",
                                       "p.width=3", "p.slot=1"})
            << QStringList{"fromDomElement wrong tag name while importing box!",
                           "fromDomElement wrong box type! (not sealed, giving up)"};
        // A band-pass box without ql reads 10000. Its children are found by type, so the unknown
        // 'horn' box is passed over and the sealed chamber may come after the ported one.
        QTest::newRow("bandpass without ql")
            << QByteArray("<project><box type='bandpass'><box type='horn' volume='1'/>"
                          "<box type='ported' res='40' ql='3'/><box type='sealed' volume='9'/>"
                          "</box></project>")
            << (defaults + QStringList{"b.ql=10000", "b.sealedBox=9", "b.p.res=40", "b.p.ql=3",
                                       "b.p.num=0", "b.p.len=0", "b.p.diam=0", "b.p.width=0",
                                       "b.p.slot=0"})
            << QStringList{"fromDomElement wrong tag name while importing box!",
                           "fromDomElement wrong box type! (not sealed, giving up)"};
        // Types are matched case by case: 'Ported' and a box without a type are unknown and warn
        // once each, and the later sealed box's volume wins.
        QTest::newRow("unknown kinds between known ones")
            << QByteArray("<project><box type='sealed' volume='1'/><box type='Ported' res='9'/>"
                          "<box/><box type='sealed' volume='2'/></project>")
            << (defaults + QStringList{"sealed=2"}) << QStringList{unknown, unknown};
        // Only a box element serves as the chamber; the chamber element before it is ignored.
        QTest::newRow("chamber is the first box below")
            << QByteArray("<project><box type='ported' res='31'><chamber type='sealed' "
                          "volume='3'/><box type='sealed' volume='8'/></box></project>")
            << (defaults + QStringList{"p.res=31", "p.ql=7", "p.volume=8", "p.num=0", "p.len=0",
                                       "p.diam=0", "p.width=0", "p.slot=0"})
            << none;
        // The first speaker in document order is used, even one inside an unknown element; the
        // second is ignored.
        QTest::newRow("speaker anywhere")
            << QByteArray("<project><x><speaker vendor='A' model='B' fs='20'/></x>"
                          "<speaker vendor='C' model='D'/></project>")
            << (defaults + QStringList{"vendor=A", "model=B", "fs=20"}) << none;
        // Letters read as 0 drivers, and the first layout decides: the later sibling='5' is
        // ignored.
        QTest::newRow("sibling letters")
            << QByteArray("<project><layout sibling='two'/><layout sibling='5'/></project>")
            << QStringList{"title=", "note=", "count=0", "tab=0"} << none;
        // An empty layout and state read as 1 driver and tab 0.
        QTest::newRow("no sibling")
            << QByteArray("<project><layout/><state/></project>") << defaults << none;
        // 2147483648 does not fit a 32-bit int and reads as 0, while -2147483648 fits and is kept.
        QTest::newRow("sibling beyond 32 bits")
            << QByteArray("<project><layout sibling='2147483648'/><state tab='-2147483648'/>"
                          "</project>")
            << QStringList{"title=", "note=", "count=0", "tab=-2147483648"} << none;
        // Integers are decimal only: the hex and exponent forms read as 0.
        QTest::newRow("integers not base 10")
            << QByteArray("<project><layout sibling='0x10'/><state tab='1e1'/></project>")
            << QStringList{"title=", "note=", "count=0", "tab=0"} << none;
        // A group separator makes the count read as 0, but blanks round a number are accepted: ' 2
        // ' reads as 2.
        QTest::newRow("grouped integer")
            << QByteArray("<project><layout sibling='1,000'/><state tab=' 2 '/></project>")
            << QStringList{"title=", "note=", "count=0", "tab=2"} << none;
        QTest::newRow("power") << QByteArray(
                                      "<project><layout sibling='2' power='12.5'/></project>")
                               << QStringList{"title=", "note=", "count=2", "tab=0", "power=12.5"}
                               << none;
        // The power accepts exponent notation: 1.5e3 reads as 1500 W.
        QTest::newRow("power in an exponent")
            << QByteArray("<project><layout power='1.5e3'/></project>")
            << (defaults + QStringList{"power=1500"}) << none;
        // Zero, negatives, negative zero, words, a decimal comma, NaN, infinity, 1e400 (which
        // overflows) and an empty value each leave the power as untouched() has it.
        for (const char *power : {"0", "-5", "-0", "ten", "12,5", "nan", "inf", "1e400", ""}) {
            QTest::addRow("power '%s' unusable", power)
                << QByteArray("<project><layout power='") + power + "'/></project>" << defaults
                << none;
        }
        QTest::newRow("port velocity limit")
            << QByteArray("<project><layout portlimit='25.5' portlimitpower='1'/></project>")
            << (defaults + QStringList{"portlimit=25.5", "portlimitpower=1"}) << none;
        // A limit the window cannot take, and any other word for on, keep the defaults.
        for (const char *limit : {"0", "-3", "0.05", "341", "ten", "nan", "inf", "12,5", ""}) {
            QTest::addRow("port limit '%s' unusable", limit)
                << QByteArray("<project><layout portlimit='") + limit + "'/></project>" << defaults
                << none;
        }
        // Only the exact text "1" turns the limit's use on. " 1" with a leading blank is off,
        // although the integer attributes accept blanks.
        for (const char *on : {"yes", "true", "2", "0", " 1", ""}) {
            QTest::addRow("port limit power '%s' is off", on)
                << QByteArray("<project><layout portlimit='9' portlimitpower='") + on +
                       "'/></project>"
                << (defaults + QStringList{"portlimit=9"}) << none;
        }
        // Power is read only from the first layout: a power on state, or on a later layout, is
        // ignored.
        QTest::newRow("power elsewhere")
            << QByteArray("<project><state power='7'/><layout/><layout power='9'/></project>")
            << defaults << none;
        // The title is the text of the first title element anywhere under properties, with its
        // child markup dropped to text ("T bold"); only the first note counts.
        QTest::newRow("properties")
            << QByteArray("<project><properties><x><title>T <b>bold</b></title></x>"
                          "<note>first</note><note>second</note></properties></project>")
            << QStringList{"title=T bold", "note=first", "count=1", "tab=0"} << none;
        QTest::newRow("properties without note")
            << QByteArray("<project><properties><title>T</title></properties></project>")
            << QStringList{"title=T", "note=", "count=1", "tab=0"} << none;
        // With two boxes of one type, the later one's values are kept.
        QTest::newRow("later box wins")
            << QByteArray("<project><box type='sealed' volume='1'/><box type='sealed' "
                          "volume='2'/></project>")
            << (defaults + QStringList{"sealed=2"}) << none;
        // NaN and infinities (1e400 overflows to one, and 1e-400 underflows) read as 0, or as the
        // field's default for ql (7 and 10000). A negative port count and slot read as 0.
        QTest::newRow("non-finite numbers")
            << QByteArray("<project><box type='sealed' volume='nan'/>"
                          "<box type='ported' res='inf' ql='-inf'><box type='sealed' volume='NaN'/>"
                          "<port num='-1' len='1e400' diam='-1e400' width='1e-400' slot='-1'/>"
                          "</box><box type='bandpass' ql='nan'><box type='sealed' volume='inf'/>"
                          "</box></project>")
            << (defaults + QStringList{"sealed=0", "p.res=0", "p.ql=7", "p.volume=0", "p.num=0",
                                       "p.len=0", "p.diam=0", "p.width=0", "p.slot=0", "b.ql=10000",
                                       "b.sealedBox=0"})
            << none;
        // Negative zero reads as plain 0, while huge finite values, a negative volume and a count
        // of 4294967295 are kept. A slot of 4294967296 reads as off.
        QTest::newRow("negative zero and huge")
            << QByteArray("<project><box type='sealed' volume='-0'/>"
                          "<box type='ported' res='-0.0' ql='1e300'><box type='sealed' "
                          "volume='-1e300'/><port num='4294967295' len='-0' diam='1e308' "
                          "width='2.5e-300' slot='4294967296'/></box></project>")
            << (defaults + QStringList{"sealed=0", "p.res=0", "p.ql=1e+300", "p.volume=-1e+300",
                                       "p.num=4294967295", "p.len=0", "p.diam=1e+308",
                                       "p.width=2.5e-300", "p.slot=0"})
            << none;
    }

    // What the reader makes of each document, every other value untouched.
    void reader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, warnings);
        QVERIFY(writeFile(path("reader.vnp"), xml));
        // Each listed warning must appear during the read, or the test fails.
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        Design d = untouched();
        // Every row must load, so each document here is accepted, however odd.
        QVERIFY(ProjectFile::importProject(d, path("reader.vnp")));
        QCOMPARE(snapshot(d), expectedSnapshot(changes));
    }

    // Read into separate objects, an integer output that is not asked for is left alone;
    // the rest reads as into a whole design.
    void separateObjects()
    {
        QVERIFY(writeFile(path("optional.vnp"), "<project><layout sibling='3'/><state tab='2'/>"
                                                "<box type='sealed' volume='4'/></project>"));
        Design d = untouched();
        // The overload that takes the parts of a design reads straight into them. A null pointer
        // for the count or the tab leaves that field at untouched()'s -7, while the other field
        // reads from the file.
        QVERIFY(ProjectFile::importProject(d.properties, d.speaker, d.sealedBox, d.portedBox,
                                           d.bandPassBox, nullptr, &d.tabIndex,
                                           path("optional.vnp")));
        QCOMPARE(snapshot(d), expectedSnapshot({"title=", "note=", "sealed=4", "tab=2"}));
        Design e = untouched();
        QVERIFY(ProjectFile::importProject(e.properties, e.speaker, e.sealedBox, e.portedBox,
                                           e.bandPassBox, &e.driverCount, nullptr,
                                           path("optional.vnp")));
        QCOMPARE(snapshot(e), expectedSnapshot({"title=", "note=", "sealed=4", "count=3"}));
        // A missing file returns false and leaves every object as the previous read left it.
        QVERIFY(!ProjectFile::importProject(e.properties, e.speaker, e.sealedBox, e.portedBox,
                                            e.bandPassBox, &e.driverCount, &e.tabIndex,
                                            path("missing.vnp")));
        QCOMPARE(snapshot(e), expectedSnapshot({"title=", "note=", "sealed=4", "count=3"}));
    }

    void boxElements()
    {
        QDomDocument doc;
        const BandPassBox bandPass = referenceDesign().bandPassBox;
        const QDomElement elem = bandPass.toDomElement(doc);
        QVERIFY(elem.parentNode().isNull());
        QCOMPARE(elem.tagName(), QStringLiteral("box"));

        // A reader given another kind warns and keeps its box.
        SealedBox sealed(5);
        // fromDomElement given another box type warns and changes nothing: the sealed box keeps 5
        // and the ported box keeps 40.
        QTest::ignoreMessage(QtWarningMsg,
                             "fromDomElement wrong box type! (not sealed, giving up)");
        sealed.fromDomElement(elem);
        QCOMPARE(sealed.getVolume(), 5.0);
        PortedBox ported(2, 30, 40);
        QTest::ignoreMessage(QtWarningMsg,
                             "fromDomElement wrong box type! (not ported, giving up)");
        ported.fromDomElement(elem);
        QCOMPARE(ported.getResFreq(), 40.0);
        BandPassBox other(1, 1, 1, 1);
        QTest::ignoreMessage(QtWarningMsg,
                             "fromDomElement wrong box type! (not bandpass, giving up)");
        other.fromDomElement(ported.toDomElement(doc));
        // The failed read leaves ql at 10000, the value the band-pass box had before it.
        QCOMPARE(other.getQl(), 10000.0);

        // A wrong tag name only warns.
        QDomElement renamed = SealedBox(7.25).toDomElement(doc);
        // A tag other than box only warns. The element is still read, so the volume becomes 7.25.
        renamed.setTagName("crate");
        QTest::ignoreMessage(QtWarningMsg, "fromDomElement wrong tag name while importing box!");
        sealed.fromDomElement(renamed);
        QCOMPARE(sealed.getVolume(), 7.25);

        // Given its own type, the band-pass box takes its chamber, port and resonance values from
        // referenceDesign()'s element.
        other.fromDomElement(elem);
        QCOMPARE(other.getSealedVolume(), 20.0);
        QCOMPARE(other.getPortedVolume(), 15.0);
        QCOMPARE(other.getPortedResFreq(), 60.0);
        QCOMPARE(other.getPortDiam(), 5.25);
        QCOMPARE(other.getPortLen(), 3.5);
    }

    // The passive-radiator box: its chamber and radiators as written, read back the same;
    // a design that never touched it writes none, so older files save as they were, and
    // their tab 3 (meaningless before) now names it.
    void passiveRadiatorBox()
    {
        Design design = untouched();
        QVERIFY(ProjectFile::importProject(design, dataFile("reference.vnp")));
        // reference.vnp has no passive-radiator element, so the radiator stays as a new Design has
        // it.
        QVERIFY(design.passiveRadiatorBox.getRadiator() ==
                Design().passiveRadiatorBox.getRadiator());
        PassiveRadiator radiator;
        radiator.setCount(2);
        radiator.setSd(0.0133);
        radiator.setVas(26.2);
        radiator.setMms(80);
        radiator.setQms(10.9);
        radiator.setXmax(15);
        radiator.setCutout(0.178);
        radiator.setAddedMass(41.25);
        radiator.setAddedMassLimit(150);
        design.passiveRadiatorBox.setRadiator(radiator);
        design.passiveRadiatorBox.setBoxVolume(35.5);
        design.passiveRadiatorBox.setResFreq(31.5);
        design.passiveRadiatorBox.setQl(12);
        // The passive-radiator tab is stored as BoxKind::PassiveRadiator, which reads back as 3.
        design.tabIndex = int(BoxKind::PassiveRadiator);
        QVERIFY(ProjectFile::exportProject(path("passive.vnp"), design));
        QCOMPARE(readFile(path("passive.vnp")), readFile(dataFile("reference-passive.vnp")));
        Design read = untouched();
        QVERIFY(ProjectFile::importProject(read, dataFile("reference-passive.vnp")));
        QCOMPARE(read.tabIndex, 3);
        QVERIFY(read.passiveRadiatorBox.getRadiator() == radiator);
        QCOMPARE(read.passiveRadiatorBox.getBoxVolume(), 35.5);
        QCOMPARE(read.passiveRadiatorBox.getResFreq(), 31.5);
        QCOMPARE(read.passiveRadiatorBox.getQl(), 12.0);
        // Writing the design that was read gives the same bytes, so each radiator and box value
        // survives a round trip.
        QVERIFY(ProjectFile::exportProject(path("passive2.vnp"), read));
        QCOMPARE(readFile(path("passive2.vnp")), readFile(dataFile("reference-passive.vnp")));

        // An older file: no passive box, and its tab 3 is this box's.
        QByteArray older = readFile(dataFile("reference.vnp"));
        QVERIFY(!older.contains("passive"));
        // reference.vnp's state names tab 1. Changing it to 3 gives a file with no passive box
        // that opens on that box's tab, while its other values read as usual (ported resonance
        // 28.25).
        older.replace("<state tab=\"1\"/>", "<state tab=\"3\"/>");
        QVERIFY(writeFile(path("older-tab3.vnp"), older));
        Design olderDesign = untouched();
        QVERIFY(ProjectFile::importProject(olderDesign, path("older-tab3.vnp")));
        QCOMPARE(olderDesign.tabIndex, 3);
        QCOMPARE(olderDesign.portedBox.getResFreq(), 28.25);
        QVERIFY(olderDesign.passiveRadiatorBox.getRadiator() ==
                Design().passiveRadiatorBox.getRadiator());
    }

    // Why a file does not open, for the window to tell the user.
    void problems_data()
    {
        // Each row holds the file content (a null array means no file is written), the Problem
        // kind, and text the detail must contain. An empty detail string matches any detail.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        const int notProject = ProjectFile::Problem::NotProject;
        const int refused = ProjectFile::Problem::Refused;

        // No file at all is NotFound, the one kind whose detail may be empty.
        QTest::newRow("missing") << QByteArray() << int(ProjectFile::Problem::NotFound) << "";
        // Plain text and an empty file are not XML and read as NotProject.
        QTest::newRow("text") << QByteArray("Shopping: wood, glue, 4 screws\n") << notProject << "";
        QTest::newRow("empty file") << QByteArray("") << notProject << "";
        // The length is given because the bytes contain NULs, which would end a plain literal
        // early.
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notProject
                                 << "";
        // Well-formed XML whose root is not project is NotProject, and the detail names the root
        // it found.
        QTest::newRow("another document")
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><box type='sealed'/></svg>")
            << notProject << "<svg>";
        // A driver database holds speaker elements, but its root is speakers, so it is not taken
        // for a project.
        QTest::newRow("driver database")
            << QByteArray("<speakers><speaker vendor='A' model='B'/></speakers>") << notProject
            << "<speakers>";
        // Dropping the last 20 bytes leaves malformed XML, which is NotProject rather than
        // Refused.
        QTest::newRow("truncated project")
            << readFile(dataFile("reference.vnp")).chopped(20) << notProject << "";
        // A DOCTYPE with an internal subset is refused even when it declares a single short
        // entity, and the detail mentions the DTD.
        QTest::newRow("internal DTD subset")
            << QByteArray("<!DOCTYPE project [<!ENTITY e \"x\">]><project/>") << refused << "DTD";
        // 5 << 20 is 5,242,880 bytes of note, which the reader refuses as too large.
        QTest::newRow("too large")
            << QByteArray("<project><properties><note>" + QByteArray(5 << 20, 'n') +
                          "</note></properties></project>")
            << refused << "larger";
    }

    void problems()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        const QString file = path("problem.vnp");
        // Removing the file first means the "missing" row cannot find a file left by an earlier
        // row.
        QFile::remove(file);
        if (!content.isNull())
            QVERIFY(writeFile(file, content));
        // Refused files warn with a message starting "importProject ", so that warning is expected
        // only for them.
        if (kind == ProjectFile::Problem::Refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^importProject "));

        Design d = untouched();
        ProjectFile::Problem problem;
        QVERIFY(!ProjectFile::importProject(d, file, &problem));
        QCOMPARE(int(problem.kind), kind);
        QVERIFY2(problem.detail.contains(detail), qPrintable(problem.detail));
        if (kind != ProjectFile::Problem::NotFound)
            QVERIFY(!problem.detail.isEmpty());
        // A failed read leaves every compared field as untouched() set it.
        QCOMPARE(snapshot(d), snapshot(untouched()));
    }

    void folderAndUnreadableFile()
    {
        Design d = untouched();
        ProjectFile::Problem problem;
        // A folder path fails as NotProject, and the FileError records the kind, the node and the
        // path given.
        QVERIFY(!ProjectFile::importProject(d, dir.path(), &problem));
        QCOMPARE(problem.kind, ProjectFile::Problem::NotProject);
        QCOMPARE(problem.detail, "a folder, not a regular file");
        QCOMPARE(problem.file.kind, FileError::Kind::NotRegular);
        QCOMPARE(problem.file.node, FileError::Node::Folder);
        QCOMPARE(problem.file.path, dir.path());

        const QString file = path("locked.vnp");
        QVERIFY(ProjectFile::exportProject(file, referenceDesign()));
        // Only write permission is left. A user whose reads ignore permissions makes the test skip
        // rather than fail.
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        {
            FilePermissionsEnforced enforced;
            if (QFile(file).open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission");
            QVERIFY(!ProjectFile::importProject(d, file, &problem));
        }
        // A file that exists but cannot be opened is Unreadable, distinct from NotFound and
        // NotProject.
        QCOMPARE(problem.kind, ProjectFile::Problem::Unreadable);
        QVERIFY(!problem.detail.isEmpty());
        QCOMPARE(snapshot(d), snapshot(untouched()));
    }

    // The longest title and note the editor takes, in the characters that cost the most
    // bytes, beside driver names as long as a line edit takes: written, and read again.
    void largestTextsRoundTrip()
    {
        Design d = referenceDesign();
        d.properties.setTitle(QString(ProjectProperties::maxTitleLength, u'&'));
        d.properties.setNote(QString(ProjectProperties::maxNoteLength, u'&'));
        // In an attribute each '"' is written as &quot;, six bytes, so 32767 of them take 196,602
        // bytes per name. The whole file must still fit within maxFileSize() and read back as it
        // was.
        d.speaker.setVendor(QString(32767, u'"'));
        d.speaker.setModel(QString(32767, u'"'));
        const QString file = path("largest.vnp");
        ProjectFile::Problem problem;
        QVERIFY(ProjectFile::exportProject(file, d, &problem));
        // A save and a read that succeed leave the Problem empty.
        QVERIFY(problem.isEmpty());
        QVERIFY(QFileInfo(file).size() <= ProjectFile::maxFileSize());

        Design back = untouched();
        QVERIFY(ProjectFile::importProject(back, file, &problem));
        QVERIFY(problem.isEmpty());
        QCOMPARE(back.properties.getTitle(), d.properties.getTitle());
        QCOMPARE(back.properties.getNote(), d.properties.getNote());
        QCOMPARE(back.speaker.getVendor(), d.speaker.getVendor());
        QCOMPARE(back.speaker.getModel(), d.speaker.getModel());
    }

    // A design the reader would refuse is not written: the old file stays.
    void tooLargeNotWritten()
    {
        const QString file = path("large.vnp");
        QVERIFY(ProjectFile::exportProject(file, referenceDesign()));
        const QByteArray before = readFile(file);
        Design d = referenceDesign();
        // Twice the note limit makes a file larger than the reader accepts, so the save is refused
        // as TooLarge and the old bytes stay.
        d.properties.setNote(QString(ProjectProperties::maxNoteLength * 2, u'&'));
        ProjectFile::Problem problem;
        QVERIFY(!ProjectFile::exportProject(file, d, &problem));
        QCOMPARE(problem.kind, ProjectFile::Problem::TooLarge);
        QCOMPARE(readFile(file), before);
        // The only entry matching the name is the file itself, hidden files included, so the
        // refused save left no other file behind.
        QCOMPARE(QDir(dir.path()).entryList({"large.vnp*"}, QDir::Files | QDir::Hidden),
                 QStringList{"large.vnp"});
    }

    void readOnlyFolder()
    {
        const QString folder = path("read-only");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/kept.vnp";
        QVERIFY(ProjectFile::exportProject(file, referenceDesign()));
        const QByteArray before = readFile(file);
        // Only the folder loses write permission; the file itself stays writable. The save still
        // fails, so the writer needs to create a file in the folder.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Design d = referenceDesign();
        d.sealedBox = SealedBox(77);
        ProjectFile::Problem problem;
        bool written = true;
        {
            FilePermissionsEnforced enforced;
            if (QFile(folder + "/probe").open(QIODevice::WriteOnly))
                QSKIP("this user writes into read-only folders");
            written = ProjectFile::exportProject(file, d, &problem);
        }
        // Write permission is restored before any check, so a failing check cannot leave a folder
        // the temporary directory cannot remove.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(problem.kind, ProjectFile::Problem::WriteFailed);
        QVERIFY(!problem.detail.isEmpty());
        QCOMPARE(readFile(file), before);
        // Only kept.vnp remains, so nothing the failed save began is left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.vnp"});
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reason");
        QTest::newRow("missing") << "does-not-exist.vnp" << int(ProjectFile::Problem::NotFound);
        // "." resolves to the temporary folder itself, which is NotProject rather than NotFound.
        QTest::newRow("directory") << "." << int(ProjectFile::Problem::NotProject);
    }

    void unreadable()
    {
        QFETCH(QString, file);
        QFETCH(int, reason);
        Design d = untouched();
        ProjectFile::Problem why;
        QVERIFY(!ProjectFile::importProject(d, path(file), &why));
        QCOMPARE(snapshot(d), snapshot(untouched()));
        QCOMPARE(int(why.kind), reason);
    }

    // Each row holds a document, whether it loads, whether the reader warns with a message
    // starting "importProject ", and the changes when it loads. Rows that warn must end as
    // Refused; the other failing rows end as NotProject.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QStringList>("changes");
        const QStringList none;

        // Ten entities, each ten copies of the one before: &l9; would expand to 10^9 copies of
        // "ha", 2,000,000,000 characters of note.
        QByteArray laughs = "<!DOCTYPE project [<!ENTITY l0 \"ha\">";
        for (int i = 1; i < 10; ++i)
            laughs += QByteArray("<!ENTITY l%1 \"").replace("%1", QByteArray::number(i)) +
                      QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        laughs += "]><project><properties><note>&l9;</note></properties></project>";
        QTest::newRow("billion laughs") << laughs << false << true << none;

        // One 4000-byte entity used 100000 times would expand to 400,000,000 bytes of note.
        QTest::newRow("wide entity")
            << QByteArray("<!DOCTYPE project [<!ENTITY e \"" + QByteArray(4000, 'x') +
                          "\">]><project><properties><note>" + QByteArray("&e;").repeated(100000) +
                          "</note></properties></project>")
            << false << true << none;
        // A SYSTEM entity in the internal subset is refused, not read.
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE project [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<project><properties><title>&x;</title></properties></project>")
            << false << true << none;
        // An ATTLIST default would give the layout sibling 99 without the attribute appearing on
        // the element; the internal subset is refused, so the default is never applied.
        QTest::newRow("attribute defaults")
            << QByteArray("<!DOCTYPE project [<!ATTLIST layout sibling CDATA \"99\">]>"
                          "<project><layout/></project>")
            << false << true << none;
        // 100000 nested elements are refused as a whole rather than read.
        QTest::newRow("deep nesting")
            << QByteArray("<project>" + QByteArray("<a>").repeated(100000) +
                          QByteArray("</a>").repeated(100000) + "</project>")
            << false << true << none;
        // An undeclared prefix is an error to a namespace-aware parser but not to the
        // DOM, which reads without namespaces: the nesting is still refused.
        QTest::newRow("deep nesting behind an undeclared prefix")
            << QByteArray("<project><q:z/>" + QByteArray("<a>").repeated(4000) +
                          QByteArray("</a>").repeated(4000) + "</project>")
            << false << true << none;
        // 50 << 20 is 52,428,800 bytes in one attribute value, well over the 5 MiB note refused
        // above.
        QTest::newRow("50 MB attribute")
            << QByteArray("<project><properties><title t=\"" + QByteArray(50 << 20, 'x') +
                          "\"/></properties></project>")
            << false << true << none;
        // Half a million empty elements are refused.
        QTest::newRow("many elements")
            << QByteArray("<project>" + QByteArray("<a/>").repeated(500000) + "</project>") << false
            << true << none;
        // A lambda builds one title element with 30000 attributes, a0 to a29999.
        QTest::newRow("many attributes") << [] {
            QByteArray tag = "<project><properties><title";
            for (int i = 0; i < 30000; ++i)
                tag += " a" + QByteArray::number(i) + "=''";
            return tag + "/></properties></project>";
        }() << false << true << none;
        // 2000 elements of three attributes each, 6000 attributes in all, with both quote styles
        // and blanks round '='.
        QTest::newRow("many attributes over many elements")
            << QByteArray("<project>" + QByteArray("<a x='1' y=\"2\" z = '3'/>").repeated(2000) +
                          "</project>")
            << false << true << none;
        // 5000 boxes without a type are refused as a whole instead of being read with a warning
        // each.
        QTest::newRow("many unknown boxes")
            << QByteArray("<project>" + QByteArray("<box/>").repeated(5000) + "</project>") << false
            << true << none;
        // An external DTD identifier alone is accepted without a warning, and the project loads
        // with sibling 3.
        QTest::newRow("external DTD id")
            << QByteArray("<!DOCTYPE project SYSTEM \"file:///etc/passwd\"><project>"
                          "<layout sibling='3'/></project>")
            << true << false << QStringList{"title=", "note=", "count=3", "tab=0"};
        // An undeclared entity makes the XML malformed, so the file is NotProject rather than
        // Refused.
        QTest::newRow("undeclared entity")
            << QByteArray("<project><properties><title>&x;</title></properties></project>") << false
            << false << none;
        // A raw 0x01 is not allowed in XML 1.0 text, so the document is malformed.
        QTest::newRow("raw control character")
            << QByteArray("<project><properties><title>a\x01z</title></properties></project>")
            << false << false << none;
        QTest::newRow("truncated")
            << readFile(dataFile("reference.vnp")).chopped(20) << false << false << none;
        QTest::newRow("empty file") << QByteArray() << false << false << none;
        // The ten bytes are given by length because they contain NULs.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                                << false << false << none;
        // 16 bytes repeated 200000 times is 3,200,000 bytes, accepted below the size that is
        // refused. &lt; reads as '<', quotes and '>' in text stay as they are, and the layout
        // after the note still reads.
        QTest::newRow("long note with markup-like text")
            << QByteArray("<project><properties><note>" +
                          QByteArray("a = \"b\" &lt;br> ").repeated(200000) +
                          "</note></properties><layout sibling='3'/></project>")
            << true << false
            << QStringList{"title=", "note=" + QString("a = \"b\" <br> ").repeated(200000),
                           "count=3", "tab=0"};
    }

    // Refused files change nothing; the few accepted ones read with defaults.
    void hostile()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, loads);
        QFETCH(bool, warns);
        QFETCH(QStringList, changes);
        QVERIFY(writeFile(path("hostile.vnp"), xml));
        // Clearing the array frees this row's copy of a document that may be tens of megabytes
        // during the read.
        xml.clear();
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^importProject "));
        Design d = untouched();
        ProjectFile::Problem reason;
        // The return value must match loads exactly, and a refused file must leave every compared
        // field untouched.
        QCOMPARE(ProjectFile::importProject(d, path("hostile.vnp"), &reason), loads);
        QCOMPARE(snapshot(d), loads ? expectedSnapshot(changes) : snapshot(untouched()));
        // Why it does not load, for those who have to tell the user.
        if (!loads) {
            // Refused when a warning was expected, NotProject otherwise; in both cases the detail
            // is more than ten characters.
            QCOMPARE(reason.kind,
                     warns ? ProjectFile::Problem::Refused : ProjectFile::Problem::NotProject);
            QVERIFY2(reason.detail.size() > 10, qPrintable(reason.detail));
        }
    }

    // A save that cannot complete (here: the file size limit, as on a full disk)
    // leaves the previous file byte for byte.
    void failedSaveKeepsOldFile()
    {
        const QString file = path("full.vnp");
        QVERIFY(ProjectFile::exportProject(file, referenceDesign()));
        const QByteArray before = readFile(file);

        Design big = referenceDesign();
        // 64 * 1024 note characters make the file larger than the 16 KiB limit set below.
        big.properties.setNote(QString(64 * 1024, u'n'));

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored, so passing the file size limit makes the write fail with EFBIG
        // instead of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = 16 * 1024;
        // RLIMIT_FSIZE caps the size of a file this process writes at 16 * 1024 bytes; the hard
        // limit is left as saved.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        ProjectFile::Problem problem;
        const bool result = ProjectFile::exportProject(file, big, &problem);
        // The old limit and signal handler are restored right after the call, before any check can
        // return early and leave them in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!result);
        // The system's reason, not a count of bytes.
        QCOMPARE(problem.kind, ProjectFile::Problem::WriteFailed);
        QCOMPARE(problem.detail, QString::fromLocal8Bit(strerror(EFBIG)));
        QCOMPARE(problem.file.kind, FileError::Kind::TooLarge);
        QCOMPARE(problem.file.path, file);
        QCOMPARE(readFile(file), before);
        // The file and nothing else with its name is left, so no partly written file survives the
        // failure.
        QCOMPARE(QDir(dir.path()).entryList({"full.vnp*"}, QDir::Files | QDir::Hidden),
                 QStringList{"full.vnp"});
        // With the limit lifted the same design saves, so the failure came from the limit alone.
        QVERIFY(ProjectFile::exportProject(file, big));
        QVERIFY(readFile(file).size() > 64 * 1024);

        ProjectFile::Problem error;
        // A missing parent folder fails as WriteFailed with a NoFolder error that names the
        // folder, and the save does not create it.
        QVERIFY(!ProjectFile::exportProject(path("no-such-dir/x.vnp"), referenceDesign(), &error));
        QCOMPARE(error.kind, ProjectFile::Problem::WriteFailed);
        QVERIFY(!error.detail.isEmpty());
        QCOMPARE(error.file.kind, FileError::Kind::NoFolder);
        QCOMPARE(error.file.path, path("no-such-dir"));
        QVERIFY(!QFile::exists(path("no-such-dir")));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
