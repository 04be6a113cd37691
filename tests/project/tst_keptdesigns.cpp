/*
 * Checks that a project file carries kept designs beside its own design. exportProject, given a
 * list of KeptDesign, writes them after the project's elements, and importProject fills that list
 * back. Byte comparisons against reference files in the test data folder pin the exact output.
 * Hand-written XML checks that a damaged kept entry is dropped with one warning while its
 * neighbours and the project's own design still load. The helpers write and read raw bytes so a
 * test can compare whole files, and the files go into the one temporary folder the test object
 * owns.
 */
#include "project/design.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// VENTARO_TEST_DATA must be a string literal: it is joined to "/" by literal concatenation, so a
// name such as "reference-kept.vnp" becomes a path inside the test data folder.
QString dataFile(const QString &name)
{
    return QStringLiteral(VENTARO_TEST_DATA "/") + name;
}

// A file that cannot be opened reads as an empty array, so a comparison with a reference file
// fails as a mismatch instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written, so a short write counts as failure and no test goes on to
// read a half-written document.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Only the two names are set; every other driver parameter keeps the value a new Speaker has.
Speaker speaker(const QString &vendor, const QString &model)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    return s;
}

// The kept designs of reference-kept.vnp, beside referenceDesign().
QList<KeptDesign> referenceKept()
{
    // The first entry is ported. It keeps the default visibility, and it is placed first so that
    // it reads back with colour 0. Its design starts from referenceDesign() and overrides the
    // power, the port velocity limit and its use, so all three must appear in its kept element.
    KeptDesign ported;
    ported.name = QStringLiteral("W8 \"Pro\", ported 60.5 L & 28 Hz");
    ported.kind = BoxKind::Ported;
    ported.design = referenceDesign();
    ported.design.inputPower = 25;
    ported.design.portVelocityLimit = 12.5;
    ported.design.limitPowerByPortVelocity = true;
    // What is not the kept kind's box is not saved: the reader never sees it.
    ported.design.sealedBox = SealedBox(99);

    // The second entry is hidden and given colour 7. Colour 7 does not survive: the reader numbers
    // colours by their order in the file, so this entry reads back as 1. It sets fifteen driver
    // parameters, so the reference file holds a speaker element that differs from the project's.
    KeptDesign sealed;
    sealed.name = QStringLiteral("Old driver, sealed");
    sealed.kind = BoxKind::Sealed;
    sealed.visible = false;
    sealed.colour = 7;
    Speaker &s = sealed.design.speaker;
    s = speaker(QStringLiteral("Gone"), QStringLiteral("Away"));
    s.setFs(40);
    s.setVas(30);
    s.setRe(6);
    s.setQts(0.45);
    s.setSd(0.013);
    s.setXmax(4);
    s.setZ(8);
    s.setLe(0.0005);
    s.setQms(3);
    s.setQes(0.5);
    s.setSpl(86);
    s.setPe(60);
    s.setBl(7);
    s.setDia(0.14);
    s.setVc(1);
    sealed.design.sealedBox = SealedBox(12.25);
    // The order matters: referenceFile expects the ported entry at index 0 and the sealed one at
    // index 1.
    return {ported, sealed};
}

// A project with one good kept design and a kept element between others.
QByteArray projectWithKept(const QByteArray &keptElement)
{
    // The inserted element sits between "first" (a sealed 10 L box, one driver by default) and
    // "last" (a ported box with a 50 L sealed chamber, 3 drivers, 10 W), so damaged() can check
    // that skipping it disturbs neither neighbour; the project's own driver is "Driver" in a 20 L
    // sealed box.
    return "<!DOCTYPE VentaroProject>\n<project>\n"
           " <speaker vendor=\"Own\" model=\"Driver\" fs=\"30\"/>\n"
           " <box type=\"sealed\" volume=\"20\"/>\n"
           " <layout sibling=\"1\"/>\n"
           " <kept name=\"first\"><speaker vendor=\"A\" model=\"B\" fs=\"40\"/>"
           "<box type=\"sealed\" volume=\"10\"/></kept>\n" +
           keptElement +
           "\n <kept name=\"last\"><speaker vendor=\"C\" model=\"D\"/>"
           "<box type=\"ported\" res=\"35\"><box type=\"sealed\" volume=\"50\"/>"
           "<port num=\"1\" diam=\"7\"/></box><layout sibling=\"3\" power=\"10\"/></kept>\n"
           "</project>\n";
}

} // namespace

// Every slot writes into the folder held by dir. initTestCase fails the run at once when that
// folder could not be made.
class TestKeptDesigns : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The exact bytes: the kept designs after the design, each with the project's own
    // elements for one box, and the same bytes again after a read.
    void referenceFile()
    {
        // Writing must give the stored file byte for byte, so any change to the writer's element
        // order, indentation or number format shows up here first.
        QVERIFY(ProjectFile::exportProject(path("kept.vnp"), referenceDesign(), referenceKept()));
        QCOMPARE(readFile(path("kept.vnp")), readFile(dataFile("reference-kept.vnp")));

        Design design;
        QList<KeptDesign> kept;
        // Reading the stored file checks the reader apart from the writer: kept[0] must carry
        // referenceDesign()'s ported box with the three overrides, and kept[1] the sealed entry.
        QVERIFY(ProjectFile::importProject(design, &kept, dataFile("reference-kept.vnp")));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[0].name, QStringLiteral("W8 \"Pro\", ported 60.5 L & 28 Hz"));
        QCOMPARE(kept[0].kind, BoxKind::Ported);
        QVERIFY(kept[0].visible);
        QCOMPARE(kept[0].design.driverCount, 2);
        QCOMPARE(kept[0].design.inputPower, 25.0);
        QCOMPARE(kept[0].design.portVelocityLimit, 12.5);
        QVERIFY(kept[0].design.limitPowerByPortVelocity);
        QCOMPARE(kept[0].design.portedBox.getBoxVolume(), 60.5);
        QCOMPARE(kept[0].design.portedBox.getPortNumber(), 2u);
        QVERIFY(kept[0].design.portedBox.getSlotActivated());
        QCOMPARE(kept[1].name, QStringLiteral("Old driver, sealed"));
        QCOMPARE(kept[1].kind, BoxKind::Sealed);
        QVERIFY(!kept[1].visible);
        QCOMPARE(kept[1].design.speaker.getModel(), QStringLiteral("Away"));
        QCOMPARE(kept[1].design.speaker.getPe(), 60.0);
        QCOMPARE(kept[1].design.sealedBox.getVolume(), 12.25);
        // The sealed entry never set a driver count or power, so both read back as the defaults
        // rather than as the ported entry's values.
        QCOMPARE(kept[1].design.driverCount, 1);
        QCOMPARE(kept[1].design.inputPower, Design::defaultInputPower);
        // The colours are numbered in the file's order.
        QCOMPARE(kept[0].colour, 0);
        QCOMPARE(kept[1].colour, 1);
        // The project's own design is the one before the kept ones.
        QCOMPARE(design.speaker.getVendor(), QStringLiteral("Orvane"));
        QCOMPARE(design.driverCount, 2);
        QCOMPARE(design.inputPower, Design::defaultInputPower);

        // Writing what was read gives the same bytes again. Only the kept kind's box is written,
        // so whatever the reader leaves in the other boxes cannot change the output.
        QVERIFY(ProjectFile::exportProject(path("again.vnp"), design, kept));
        QCOMPARE(readFile(path("again.vnp")), readFile(dataFile("reference-kept.vnp")));
    }

    // A file from before kept designs has none, and a project without them writes the
    // bytes it always wrote. A reader that does not ask for them reads the design alone.
    void filesWithoutKept()
    {
        Design design;
        // kept starts full: an import that left the list alone would fail here, so the reader must
        // empty it for a file without kept elements.
        QList<KeptDesign> kept = referenceKept();
        QVERIFY(ProjectFile::importProject(design, &kept, dataFile("reference.vnp")));
        QVERIFY(kept.isEmpty());
        // An empty kept list must write exactly reference.vnp, the bytes a project without kept
        // designs produced.
        QVERIFY(ProjectFile::exportProject(path("none.vnp"), design, kept));
        QCOMPARE(readFile(path("none.vnp")), readFile(dataFile("reference.vnp")));

        Design alone;
        // The overload without a kept list reads reference-kept.vnp. Writing that design alone
        // gives reference.vnp, so no kept element leaks into the project's own design.
        QVERIFY(ProjectFile::importProject(alone, dataFile("reference-kept.vnp")));
        QVERIFY(ProjectFile::exportProject(path("alone.vnp"), alone));
        QCOMPARE(readFile(path("alone.vnp")), readFile(dataFile("reference.vnp")));
    }

    // Each row pairs a bad kept element with the single warning the reader gives for it; damaged()
    // matches that text exactly.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("warning");

        QTest::newRow("no name") << QByteArray("<kept><speaker vendor=\"X\" model=\"Y\"/>"
                                               "<box type=\"sealed\" volume=\"5\"/></kept>")
                                 << "importProject kept design skipped: it has no name";
        // A name made only of blanks counts as no name, so the name is checked after its blanks
        // are stripped.
        QTest::newRow("blank name")
            << QByteArray("<kept name=\"  \"><speaker vendor=\"X\" model=\"Y\"/>"
                          "<box type=\"sealed\" volume=\"5\"/></kept>")
            << "importProject kept design skipped: it has no name";
        QTest::newRow("no speaker")
            << QByteArray("<kept name=\"bad\"><box type=\"sealed\" volume=\"5\"/></kept>")
            << "importProject kept design skipped: \"bad\" has no speaker";
        QTest::newRow("no box")
            << QByteArray("<kept name=\"bad\"><speaker vendor=\"X\" model=\"Y\"/></kept>")
            << "importProject kept design skipped: \"bad\" has no box of a known type";
        QTest::newRow("unknown box")
            << QByteArray("<kept name=\"bad\"><speaker vendor=\"X\" model=\"Y\"/>"
                          "<box type=\"horn\" volume=\"5\"/></kept>")
            << "importProject kept design skipped: \"bad\" has no box of a known type";
        // sibling on the layout is the driver count; an explicit 0 is refused.
        QTest::newRow("no drivers")
            << QByteArray("<kept name=\"bad\"><speaker vendor=\"X\" model=\"Y\"/>"
                          "<box type=\"sealed\" volume=\"5\"/><layout sibling=\"0\"/></kept>")
            << "importProject kept design skipped: \"bad\" has 0 drivers";
        // Letters do not parse as a number and read as 0 drivers, giving the same warning as an
        // explicit 0.
        QTest::newRow("letters for drivers")
            << QByteArray("<kept name=\"bad\"><speaker vendor=\"X\" model=\"Y\"/>"
                          "<box type=\"sealed\" volume=\"5\"/><layout sibling=\"two\"/></kept>")
            << "importProject kept design skipped: \"bad\" has 0 drivers";
        // A count of 65 is refused and named in the warning as it was written.
        QTest::newRow("too many drivers")
            << QByteArray("<kept name=\"bad\"><speaker vendor=\"X\" model=\"Y\"/>"
                          "<box type=\"sealed\" volume=\"5\"/><layout sibling=\"65\"/></kept>")
            << "importProject kept design skipped: \"bad\" has 65 drivers";
    }

    // A damaged kept element is left out with a warning; the design and the other kept
    // designs open.
    void damaged()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, warning);
        const QString file = path("damaged.vnp");
        // Each row writes a fresh file at the same path, so no row reads the one before it.
        QVERIFY(writeFile(file, projectWithKept(element)));

        Design design;
        QList<KeptDesign> kept;
        // ignoreMessage fails the test when the message never comes, so the damaged element must
        // produce exactly this warning.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(ProjectFile::importProject(design, &kept, file));
        // The project's own speaker and 20 L box still read, so a skipped kept element does not
        // stop the rest of the document.
        QCOMPARE(design.speaker.getModel(), QStringLiteral("Driver"));
        QCOMPARE(design.sealedBox.getVolume(), 20.0);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[0].name, QStringLiteral("first"));
        QCOMPARE(kept[0].design.speaker.getFs(), 40.0);
        QCOMPARE(kept[0].design.driverCount, 1);
        QCOMPARE(kept[1].name, QStringLiteral("last"));
        QCOMPARE(kept[1].kind, BoxKind::Ported);
        QCOMPARE(kept[1].design.portedBox.getResFreq(), 35.0);
        QCOMPARE(kept[1].design.portedBox.getBoxVolume(), 50.0);
        // The 3 drivers and 10 W come from the last entry's layout. This shows the reader goes on
        // parsing elements after a skipped one, and that the layout inside a kept element belongs
        // to that entry.
        QCOMPARE(kept[1].design.driverCount, 3);
        QCOMPARE(kept[1].design.inputPower, 10.0);
    }

    // A project without a driver of its own does not take a kept design's for it.
    void projectDriverNotTakenFromKept()
    {
        const QString file = path("nodriver.vnp");
        // The project has a box but no speaker element of its own; the only speaker is inside the
        // kept element.
        QVERIFY(writeFile(file, "<project><box type=\"sealed\" volume=\"20\"/>"
                                "<kept name=\"k\"><speaker vendor=\"A\" model=\"B\"/>"
                                "<box type=\"sealed\" volume=\"10\"/></kept></project>"));
        Design design;
        design.speaker = speaker(QStringLiteral("Stays"), QStringLiteral("Here"));
        QList<KeptDesign> kept;
        QVERIFY(ProjectFile::importProject(design, &kept, file));
        // The design keeps the speaker it had before the read, so the reader does not look inside
        // kept elements for the project's driver.
        QCOMPARE(design.speaker.getVendor(), QStringLiteral("Stays"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].design.speaker.getVendor(), QStringLiteral("A"));
    }

    // Two kept designs may share a name; a look-up finds the first and says it is not
    // the only one.
    void sameNames()
    {
        // Appending a copy of kept[0] gives two entries with the same name. Before freeColour
        // runs, the copy still holds colour 0.
        QList<KeptDesign> kept = referenceKept();
        kept.append(kept[0]);
        // With colours 0, 7 and the copied 0 in the list, freeColour returns 1.
        kept.last().colour = KeptDesign::freeColour(kept);
        QCOMPARE(kept.last().colour, 1);
        const QString file = path("twins.vnp");
        QVERIFY(ProjectFile::exportProject(file, referenceDesign(), kept));
        Design design;
        QList<KeptDesign> read;
        QVERIFY(ProjectFile::importProject(design, &read, file));
        QCOMPARE(read.size(), 3);
        bool ambiguous = false;
        // indexOf returns the index of the first match and sets ambiguous when another entry has
        // the same name; an unknown name gives -1.
        QCOMPARE(KeptDesign::indexOf(read, kept[0].name, &ambiguous), 0);
        QVERIFY(ambiguous);
        QCOMPARE(KeptDesign::indexOf(read, QStringLiteral("Old driver, sealed"), &ambiguous), 1);
        QVERIFY(!ambiguous);
        QCOMPARE(KeptDesign::indexOf(read, QStringLiteral("none"), &ambiguous), -1);
    }

    // The most kept designs a project holds, each of the largest box, save and open again.
    void mostKeptDesigns()
    {
        QList<KeptDesign> kept;
        // maxCount band-pass entries, the kind whose box writes two chambers, each with its own
        // colour; the whole list must save and read back complete.
        for (int i = 0; i < KeptDesign::maxCount; ++i) {
            KeptDesign entry;
            entry.name = QStringLiteral("design %1").arg(i);
            entry.kind = BoxKind::BandPass;
            entry.design = referenceDesign();
            entry.colour = i;
            kept.append(entry);
        }
        const QString file = path("most.vnp");
        QVERIFY(ProjectFile::exportProject(file, referenceDesign(), kept));
        Design design;
        QList<KeptDesign> read;
        QVERIFY(ProjectFile::importProject(design, &read, file));
        QCOMPARE(read.size(), KeptDesign::maxCount);
        // The last name is checked so that a list cut short at the limit would fail.
        QCOMPARE(read.last().name, QStringLiteral("design %1").arg(KeptDesign::maxCount - 1));
        QCOMPARE(read.last().design.bandPassBox.getSealedVolume(), 20.0);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestKeptDesigns)
#include "tst_keptdesigns.moc"
