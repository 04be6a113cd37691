/*
 * Tests CurveFileWriter, which writes a design's computed response as FRD text (pressure level and
 * phase) or ZMA text (impedance magnitude and phase) over a logarithmic frequency grid. Most tests
 * write the text with CurveFileWriter::contents, parse it back with CurveFileReader, and compare
 * each point with the EnclosureAnalysis the design gives for the same box kind and power. The
 * checks cover the grid's spacing, number output that ignores the locale, and the header lines.
 * They also cover phase agreeing with the model, the phase slope matching the group delay, a
 * nearly free-air driver's impedance against closed forms, and empty output when a needed
 * parameter is missing.
 */
#include "model/curvefilereader.h"
#include "model/enclosureanalysis.h"
#include "model/signalstage.h"
#include "project/curvefilewriter.h"
#include "project/design.h"
#include "testenvironment.h"

#include "config.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Lets BoxKind be a column type in the data-driven test.
Q_DECLARE_METATYPE(BoxKind)

namespace {

constexpr double pi = 3.141592653589793;
using Writer = CurveFileWriter::Kind;
using Reader = CurveFileReader;

// SB Acoustics SB17MFC35-8 as published.
Speaker sb17()
{
    // impedancePhaseCrossesZeroNearFs repeats these numbers in its closed forms (Fs 33, Vas 39 L,
    // Re 5.7, Sd 0.0118, Qms 4.9, Bl 5.9, Le 0.15 mH), so changing a value here means changing it
    // there too.
    Speaker s;
    s.setVendor(QStringLiteral("SB Acoustics"));
    s.setModel(QStringLiteral("SB17MFC35-8"));
    s.setFs(33);
    s.setVas(39);
    s.setRe(5.7);
    s.setQts(0.37);
    s.setSd(0.0118);
    s.setQms(4.9);
    s.setQes(0.4);
    s.setPe(60);
    s.setLe(0.15);
    s.setXmax(5.5);
    s.setBl(5.9);
    return s;
}

Design design()
{
    Design d;
    d.speaker = sb17();
    d.driverCount = 2;
    d.sealedBox = SealedBox(25);
    d.portedBox = PortedBox(1, 40, 38, 7, 0, 7);
    d.bandPassBox = BandPassBox(1, 30, 20, 70, 7, 0, 10);
    // Two 6.5" radiators with 40 g added, for two drivers.
    d.passiveRadiatorBox = PassiveRadiatorBox(30);
    // radiators is a local copy, so the count and added mass take effect only through setRadiator.
    PassiveRadiator radiators = d.passiveRadiatorBox.getRadiator();
    radiators.setCount(2);
    radiators.setAddedMass(40);
    d.passiveRadiatorBox.setRadiator(radiators);
    d.inputPower = 10;
    return d;
}

// A fixed write time makes the header's timestamp known to the test.
const QDateTime written(QDate(2026, 3, 1), QTime(12, 30), Qt::UTC);

Reader::Result roundTrip(const Design &d, BoxKind kind, Writer fileKind,
                         const std::vector<double> &grid)
{
    const QByteArray bytes =
        CurveFileWriter::contents(d, kind, d.inputPower, fileKind, grid, written);
    // The reader's kind follows the writer's, with FRD parsed as FRD and anything else as ZMA.
    return Reader::parse(bytes, fileKind == Writer::Frd ? Reader::Kind::Frd : Reader::Kind::Zma);
}

} // namespace

class TestCurveFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void grid()
    {
        // Worked example: log2(2000) is about 10.97 octaves, and 10.97 × 48 ≈ 526.4 rounds up to
        // 527 steps, giving 528 points with 20 kHz. The ratio loop skips the last step, because
        // the final step up to 20 kHz is shorter than the rest.
        const std::vector<double> grid = CurveFileWriter::frequencyGrid();
        // log2(2000) octaves at 48 points each, then 20 kHz itself.
        QCOMPARE(grid.size(), std::size_t(std::ceil(std::log2(2000.0) * 48)) + 1);
        QCOMPARE(grid.front(), 10.0);
        QCOMPARE(grid.back(), 20000.0);
        QCOMPARE(grid[48], 20.0);
        for (std::size_t i = 1; i + 1 < grid.size(); ++i)
            QVERIFY(std::fabs(grid[i] / grid[i - 1] - std::exp2(1.0 / 48)) < 1e-12);
        // The points per octave are a parameter: with 12, index 12 is one octave above 10 Hz.
        QCOMPARE(CurveFileWriter::frequencyGrid(12)[12], 20.0);
    }

    // Written in any locale with points; read back to the digits written; the header
    // says what the file holds.
    void roundTripAndHeader_data()
    {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<bool>("frd");
        for (BoxKind kind : allBoxKinds) {
            QTest::addRow("%s FRD", namesOf(kind).cliName) << kind << true;
            QTest::addRow("%s ZMA", namesOf(kind).cliName) << kind << false;
        }
    }
    void roundTripAndHeader()
    {
        QFETCH(BoxKind, kind);
        QFETCH(bool, frd);
        // The German locale uses a decimal comma, so the output must not follow the default
        // locale. It is set back to C before the text is read and before the next row runs.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Design d = design();
        const std::vector<double> grid = CurveFileWriter::frequencyGrid();
        const Writer fileKind = frd ? Writer::Frd : Writer::Zma;
        const QByteArray bytes =
            CurveFileWriter::contents(d, kind, d.inputPower, fileKind, grid, written);
        QLocale::setDefault(QLocale::c());

        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.contains(QLatin1String("SB Acoustics SB17MFC35-8, 2 drivers")));
        QVERIFY(text.contains(QLatin1String("* Box: ") + QLatin1String(namesOf(kind).cliName)));
        QVERIFY(text.contains(QLatin1String("2026-03-01T12:30:00Z")));
        QVERIFY(text.contains(QLatin1String(VENTARO_VERSION_STRING)));
        // Input power appears only in the FRD header, because impedance does not depend on it.
        QCOMPARE(text.contains(QLatin1String("Input power: 10 W")), frd);
        // Lines starting with '*' are header lines and may hold commas, but data lines must not.
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1Char('*')))
                QVERIFY2(!line.contains(QLatin1Char(',')), qPrintable(line));
        }

        const Reader::Result read =
            Reader::parse(bytes, frd ? Reader::Kind::Frd : Reader::Kind::Zma);
        QVERIFY(read.ok());
        QVERIFY(read.hasPhase);
        QCOMPARE(read.points.size(), qsizetype(grid.size()));
        const EnclosureAnalysis a = d.analysis(kind, d.inputPower);
        for (qsizetype i = 0; i < read.points.size(); ++i) {
            const double f = grid[std::size_t(i)];
            const Reader::Point &p = read.points[i];
            // Relative tolerance of 5e-6: at 1000 Hz the frequency read back may differ by up to
            // 0.005 Hz.
            QVERIFY(std::fabs(p.frequency - f) <= 5e-6 * f);
            const std::complex<double> value = frd ? a.pressureAt(f) : a.impedanceAt(f);
            // FRD values are dB of the pressure relative to referencePressure, while ZMA values
            // are the plain impedance magnitude.
            const double level =
                frd ? 20 * std::log10(std::abs(value) / EnclosureAnalysis::referencePressure)
                    : std::abs(value);
            QVERIFY2(std::fabs(p.value - level) <= 5e-6 * std::fabs(level),
                     qPrintable(QStringLiteral("%1 Hz: %2, %3").arg(f).arg(p.value).arg(level)));
            // Phases between -180 and 180 degrees, the same angle as the model's.
            QVERIFY(p.phase > -180 && p.phase <= 180);
            // std::remainder folds the gap into [-180, 180], so 179.9 written against -180.0 from
            // the model counts as 0.1 degrees apart. The limit is 0.0009 degrees.
            const double difference = std::remainder(p.phase - std::arg(value) * 180 / pi, 360.0);
            QVERIFY(std::fabs(difference) <= 5e-6 * 180);
        }
    }

    // -d(phase)/d(omega) of the written phase, by central differences, is the group
    // delay curve within 2 % wherever that curve is smooth (away from where it crosses
    // 0 and from the peak of a steep filter), with and without a signal chain.
    void phaseSlopeIsTheGroupDelay()
    {
        Design d = design();
        SignalStage highPass;
        highPass.type = SignalStage::Type::HighPass;
        highPass.frequency = 25;
        highPass.order = 2;
        // The first pass uses the bare boxes. The second pass keeps d and gives every kind the
        // same second-order 25 Hz high pass.
        for (bool chain : {false, true}) {
            if (chain)
                for (BoxKind kind : allBoxKinds)
                    d.chain(kind).stages = {highPass};
            for (BoxKind kind : allBoxKinds) {
                const std::vector<double> grid = CurveFileWriter::frequencyGrid();
                const Reader::Result read = roundTrip(d, kind, Writer::Frd, grid);
                QVERIFY(read.ok());
                const EnclosureAnalysis a = d.analysis(kind, d.inputPower);
                double largest = 0;
                // largest is the peak absolute group delay over the grid, which sets the 5 % floor
                // below.
                for (double f : grid)
                    largest = std::max(largest, std::fabs(a.valueAt(Q::GroupDelay, f)));
                int compared = 0;
                for (qsizetype i = 1; i + 1 < read.points.size(); ++i) {
                    const Reader::Point &before = read.points[i - 1];
                    const Reader::Point &after = read.points[i + 1];
                    const double f = read.points[i].frequency;
                    // Unwrapped: the neighbours lie far less than 180 degrees apart.
                    const double dPhase = std::remainder(after.phase - before.phase, 360.0);
                    // Degrees become radians, are divided by the angular frequency step and are
                    // scaled to milliseconds. A drop of 1 degree over 1 Hz gives
                    // (pi/180)/(2·pi)·1000 ≈ 2.78 ms.
                    const double slope =
                        -dPhase * pi / 180 / (2 * pi * (after.frequency - before.frequency)) * 1000;
                    const double delay = a.valueAt(Q::GroupDelay, f);
                    const double delayBefore = a.valueAt(Q::GroupDelay, before.frequency);
                    const double delayAfter = a.valueAt(Q::GroupDelay, after.frequency);
                    // Smooth: the curve bends little over the three points.
                    const bool smooth =
                        std::fabs(delay) > 0.05 * largest &&
                        std::fabs(delayBefore + delayAfter - 2 * delay) < 0.02 * std::fabs(delay);
                    if (!smooth)
                        continue;
                    ++compared;
                    QVERIFY2(std::fabs(slope - delay) <= 0.02 * std::fabs(delay),
                             qPrintable(QStringLiteral("%1%2 at %3 Hz: slope %4 ms, delay %5 ms")
                                            .arg(namesOf(kind).cliName)
                                            .arg(chain ? " with a chain" : "")
                                            .arg(f)
                                            .arg(slope)
                                            .arg(delay)));
                }
                // The passive box's notch makes a spike of delay that dwarfs the rest of the
                // curve: fewer of its points clear the 5 % floor.
                const int enough = kind == BoxKind::PassiveRadiator ? 20 : 100;
                QVERIFY2(compared > enough, qPrintable(QStringLiteral("%1: %2 compared")
                                                           .arg(namesOf(kind).cliName)
                                                           .arg(compared)));
            }
        }
    }

    // In a box far larger than Vas the driver sees almost no air spring: the impedance's
    // phase goes from positive (the suspension) to negative (the moving mass) near
    // Fs*sqrt(1 + Vas/Vb), and its magnitude peaks there.
    void impedancePhaseCrossesZeroNearFs()
    {
        Design d = design();
        d.driverCount = 1;
        // 3900 L against Vas 39 L gives Vas/Vb = 0.01, so fc = 33·sqrt(1.01) ≈ 33.16 Hz.
        d.sealedBox = SealedBox(3900); // Vas/Vb = 0.01
        const std::vector<double> grid = CurveFileWriter::frequencyGrid(96);
        const Reader::Result read = roundTrip(d, BoxKind::Sealed, Writer::Zma, grid);
        QVERIFY(read.ok());
        const double fc = 33 * std::sqrt(1.01);
        double crossing = 0;
        // The loop stops at the first step from positive to non-positive phase and places the zero
        // by linear interpolation. For example, 2 degrees at 33.0 Hz and -2 degrees at 33.3 Hz
        // give 33.15 Hz.
        for (qsizetype i = 1; i < read.points.size() && crossing == 0; ++i) {
            const Reader::Point &a = read.points[i - 1];
            const Reader::Point &b = read.points[i];
            if (a.phase > 0 && b.phase <= 0)
                crossing =
                    a.frequency + (b.frequency - a.frequency) * a.phase / (a.phase - b.phase);
        }
        QVERIFY2(std::fabs(crossing - fc) < 0.02 * fc, qPrintable(QString::number(crossing)));
        // Re + Bl^2/Rms at the peak: the motional resistance.
        const double mms =
            1 / (std::pow(2 * pi * 33, 2) * (0.039 / (EnclosureAnalysis::rhoC2 * 0.0118 * 0.0118)));
        const double rms = 2 * pi * 33 * mms / 4.9;
        const double peak = 5.7 + 5.9 * 5.9 / rms;
        double highest = 0;
        for (const Reader::Point &p : read.points)
            highest = std::max(highest, p.value);
        QVERIFY2(std::fabs(highest - peak) < 0.02 * peak, qPrintable(QString::number(highest)));
        // Far above resonance: Re and the inductance, |Z| = |Re + j*omega*Le|.
        const double f = 20000;
        // 2·pi·20000·0.15e-3 ≈ 18.85 ohms of reactance, and with Re 5.7 the magnitude is about
        // 19.69. The last grid point is 20 kHz.
        const double high = std::hypot(5.7, 2 * pi * f * 0.15e-3);
        QVERIFY(std::fabs(read.points.constLast().value - high) < 0.01 * high);
    }

    // With Sd at zero the output is empty and the missing parameter is reported through the
    // pointer. missing starts at None, so the comparison shows contents set it.
    void nothingWithoutTheQuantity()
    {
        Design d = design();
        d.speaker.setSd(0);
        EnclosureAnalysis::Missing missing = EnclosureAnalysis::Missing::None;
        QVERIFY(CurveFileWriter::contents(d, BoxKind::Sealed, 1, Writer::Frd,
                                          CurveFileWriter::frequencyGrid(), written, &missing)
                    .isEmpty());
        QCOMPARE(missing, EnclosureAnalysis::Missing::Sd);
    }

private:
    using Q = EnclosureAnalysis::Quantity;
};

VENTARO_TEST_GUILESS_MAIN(TestCurveFileWriter)
#include "tst_curvefilewriter.moc"
