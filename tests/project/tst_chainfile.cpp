/*
 * Tests how project files store signal chains and wiring. A design built in code is exported and
 * compared byte for byte with a stored reference file, and that reference is imported and its
 * chains and wiring compared with the same design. An older reference file without chains must
 * import with every chain empty and default wiring, and must export back to exactly its own bytes.
 * Hand-written files check that import drops only an unreadable stage and warns about it, and a
 * table of one-line stage texts checks StageText's error kinds and the form it writes back.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "project/stagetext.h"
#include "testenvironment.h"
#include "testhelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Stage = SignalStage;
using Family = SignalStage::Family;

namespace {

QString dataFile(const QString &name)
{
    // The slash is added here, so callers pass a bare file name.
    return QStringLiteral(VENTARO_TEST_DATA "/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing reference fails the byte
    // comparison instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The design of reference-chain.vnp.
Design chainedDesign()
{
    // Every value set here must match reference-chain.vnp, because goldenRoundTrip compares the
    // exported bytes exactly.
    Design d = referenceDesign();
    d.properties.setNote(QString());
    d.speaker.setModel(QStringLiteral("W8"));
    d.speaker.setLe(1.2);
    d.speaker.setPe(300);
    d.portedBox = PortedBox(1, 60.5, 28.25, 7.5, 20.5, 7);
    d.driverCount = 4;
    d.tabIndex = 0;
    d.properties.setTitle(QStringLiteral("Chained"));
    // The stages are listed in the order the file holds them. The band-pass chain is given none,
    // and goldenRoundTrip checks that it reads back empty.
    d.chain(BoxKind::Sealed).stages = {Stage::linkwitzTransform(38.5, 0.82, 20, 0.5),
                                       Stage::highPass(Family::Butterworth, 2, 15),
                                       Stage::roomGain(35, 9)};
    d.chain(BoxKind::Ported).stages = {Stage::highPass(Family::LinkwitzRiley, 4, 22),
                                       Stage::peakingEq(45, 2.5, -3.5),
                                       Stage::lowPass(Family::Bessel, 2, 90)};
    // The wiring is set away from Wiring() in every field, so reading and writing each field is
    // exercised. olderFileHasNoChain checks for the default instead.
    d.wiring.seriesResistance = 0.35;
    d.wiring.layout = Wiring::Layout::SeriesParallel;
    d.wiring.seriesCount = 2;
    d.wiring.coils = Wiring::Coils::Series;
    d.wiring.mounting = Wiring::Mounting::PushPull;
    return d;
}

} // namespace

class TestChainFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Every test writes into this directory, so a directory that could not be created stops the
    // run before any test.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The exact bytes of a design with chains and wiring, and the design read back.
    void goldenRoundTrip()
    {
        const QString written = dir.filePath(QStringLiteral("chain.vnp"));
        QVERIFY(ProjectFile::exportProject(written, chainedDesign()));
        // Exact bytes: any change in attribute order, number formatting or spacing on export fails
        // here.
        QCOMPARE(readFile(written), readFile(dataFile(QStringLiteral("reference-chain.vnp"))));

        Design read;
        QVERIFY(ProjectFile::importProject(read, dataFile(QStringLiteral("reference-chain.vnp"))));
        const Design expected = chainedDesign();
        QVERIFY(read.chains == expected.chains);
        QVERIFY(read.wiring == expected.wiring);
        // The band-pass chain had no stages, so it must not pick up another kind's stages on
        // import.
        QVERIFY(read.chain(BoxKind::BandPass).isEmpty());
    }

    // A file from before the chain opens with none and the plain wiring, and a design
    // without them still writes the bytes it always wrote.
    void olderFileHasNoChain()
    {
        // The import target already holds chains and non-default wiring, so this shows that import
        // resets them instead of keeping what was there.
        Design design = chainedDesign();
        QVERIFY(ProjectFile::importProject(design, dataFile(QStringLiteral("reference.vnp"))));
        for (const SignalChain &chain : design.chains)
            QVERIFY(chain.isEmpty());
        QVERIFY(design.wiring == Wiring());
        const QString written = dir.filePath(QStringLiteral("older.vnp"));
        QVERIFY(ProjectFile::exportProject(written, design));
        // Writing the imported design back must reproduce reference.vnp exactly, so empty chains
        // and default wiring must add nothing to the file.
        QCOMPARE(readFile(written), readFile(dataFile(QStringLiteral("reference.vnp"))));
    }

    // Each row is one stage element that import must reject: an unknown tag, a missing or
    // non-numeric attribute, a decimal comma, or values the stage refuses.
    void damagedStages_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("unknown") << QStringLiteral("<notch freq=\"50\"/>");
        QTest::newRow("no family") << QStringLiteral("<highpass order=\"2\" freq=\"20\"/>");
        QTest::newRow("bessel 4") << QStringLiteral(
            "<lowpass filter=\"bessel\" order=\"4\" freq=\"80\"/>");
        QTest::newRow("order letters")
            << QStringLiteral("<lowpass filter=\"butterworth\" order=\"two\" freq=\"80\"/>");
        QTest::newRow("no frequency")
            << QStringLiteral("<highpass filter=\"butterworth\" order=\"2\"/>");
        QTest::newRow("comma") << QStringLiteral("<eq freq=\"40\" q=\"1,5\" gain=\"3\"/>");
        QTest::newRow("gain too large") << QStringLiteral("<eq freq=\"40\" q=\"1\" gain=\"60\"/>");
        QTest::newRow("transform without qp")
            << QStringLiteral("<transform f0=\"40\" q0=\"0.7\" fp=\"20\"/>");
        QTest::newRow("negative room") << QStringLiteral("<room freq=\"40\" gain=\"-2\"/>");
    }

    // A stage that cannot be read is skipped with a warning; the stages around it stay.
    void damagedStages()
    {
        QFETCH(QString, element);
        // The bad element sits between a room stage and a high pass. The expected chain of exactly
        // those two shows that the bad one is dropped and that reading resumes after it.
        const QString text =
            QStringLiteral("<!DOCTYPE VentaroProject><project><box type=\"sealed\" volume=\"30\">"
                           "<chain><room freq=\"40\" gain=\"6\"/>%1"
                           "<highpass filter=\"butterworth\" order=\"3\" freq=\"18\"/></chain>"
                           "</box></project>")
                .arg(element);
        const QString path = dir.filePath(QStringLiteral("damaged.vnp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        // QTest fails the test if the expected warning is not emitted, and this also keeps the
        // warning out of the log.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^importProject skipped a damaged")));
        Design design;
        QVERIFY(ProjectFile::importProject(design, path));
        const std::vector<SignalStage> expected = {Stage::roomGain(40, 6),
                                                   Stage::highPass(Family::Butterworth, 3, 18)};
        QVERIFY(design.chain(BoxKind::Sealed).stages == expected);
        // The box volume is checked too, so a bad stage must not stop the rest of the box from
        // loading.
        QCOMPARE(design.sealedBox.getVolume(), 30.0);
    }

    // The expected error is stored as an int. The written column matters only for rows that read,
    // and it shows the normalised form.
    void stageText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("written"); // the text written back, when read
        using E = StageText::Error;
        QTest::newRow("hp bw") << "hp:butterworth:4:20" << int(E::None) << "hp:butterworth:4:20";
        // Type and family are read case-insensitively and written back in lower case.
        QTest::newRow("lp lr") << "LP:Linkwitz-Riley:8:80.5" << int(E::None)
                               << "lp:linkwitz-riley:8:80.5";
        QTest::newRow("bessel") << "hp:bessel:2:25" << int(E::None) << "hp:bessel:2:25";
        QTest::newRow("lt") << "lt:40:0.9:20:0.5" << int(E::None) << "lt:40:0.9:20:0.5";
        QTest::newRow("peq") << "peq:63:2:-4.5" << int(E::None) << "peq:63:2:-4.5";
        QTest::newRow("room") << "room:40:10" << int(E::None) << "room:40:10";
        QTest::newRow("type") << "bp:butterworth:2:40" << int(E::Type) << "";
        QTest::newRow("fields") << "hp:butterworth:20" << int(E::FieldCount) << "";
        QTest::newRow("family") << "hp:chebyshev:2:20" << int(E::Family) << "";
        QTest::newRow("order") << "hp:butterworth:x:20" << int(E::Number) << "";
        QTest::newRow("frequency") << "lp:bessel:2:abc" << int(E::Number) << "";
        QTest::newRow("comma") << "peq:40:1,5:3" << int(E::Number) << "";
        // Fields that parse but form a stage the code refuses give Stage, not Number. Examples are
        // a Linkwitz-Riley of odd order and a zero frequency.
        QTest::newRow("lr3") << "hp:linkwitz-riley:3:20" << int(E::Stage) << "";
        QTest::newRow("zero Hz") << "room:0:6" << int(E::Stage) << "";
        // An empty text fails on its type, before the field count is considered.
        QTest::newRow("empty") << "" << int(E::Type) << "";
    }

    void stageText()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        QFETCH(QString, written);
        SignalStage stage;
        StageText::Error problem;
        // problem.kind is compared even when reading succeeds, so read must set it to None in that
        // case.
        QCOMPARE(StageText::read(text, &stage, &problem), error == StageText::Error::None);
        QCOMPARE(int(problem.kind), error);
        if (error == StageText::Error::None)
            QCOMPARE(StageText::write(stage), written);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestChainFile)
#include "tst_chainfile.moc"
