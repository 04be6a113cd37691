/*
 * Tests EnclosureAnalysis, which combines one driver's parameters, one box (sealed, ported or
 * bandpass), a driver count and an input power into frequency curves of named quantities such as
 * SPL, impedance, excursion, port velocity, group delay and power limits. The helpers in the
 * anonymous namespace build published and idealised drivers, build one design per box kind, and
 * compute closed-form levels that the test slots compare against. Each slot checks a different
 * aspect: name round trips, agreement with EnclosureResponse, a table of reference values,
 * textbook identities, scaling with parallel drivers, and the Missing code reported when an input
 * is absent. Throughout, curve() fills a point list and returns a Missing code, and valueAt()
 * gives a single value that is NaN whenever that code is not None.
 */
#include "model/bandpassbox.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "testenvironment.h"

#include <QTest>

#include <cmath>
#include <limits>

using Q = EnclosureAnalysis::Quantity;
using Missing = EnclosureAnalysis::Missing;
// Registering both enums lets QTest data columns and QFETCH carry them as typed values.
Q_DECLARE_METATYPE(EnclosureAnalysis::Quantity)
Q_DECLARE_METATYPE(EnclosureAnalysis::Missing)

namespace {

// Written out so the helper formulas and port areas below need no platform math constant.
constexpr double pi = 3.141592653589793;
// Used as a loss factor QL to model boxes without leakage, so terms like h/QL vanish.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Arguments follow the order vendor, model, Fs, Vas, Re, Qts, Sd, Qms, Qes, Pe, Le, Xmax, Bl,
// which differs from the setter order a reader might expect, so rows must be written in this
// order. Vas is in litres (divided by 1000 below), Sd in square metres and Xmax in millimetres.
Speaker driver(const char *vendor, const char *model, double fs, double vas, double re, double qts,
               double sd, double qms, double qes, double pe, double le, double xmax, double bl)
{
    // No completeParameters call is made here, so every zero argument stays zero in the returned
    // Speaker and can be reported as missing.
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(fs);
    s.setVas(vas);
    s.setRe(re);
    s.setQts(qts);
    s.setSd(sd);
    s.setQms(qms);
    s.setQes(qes);
    s.setPe(pe);
    s.setLe(le);
    s.setXmax(xmax);
    s.setBl(bl);
    return s;
}

// Drivers as their makers publish them (0 where a value is not published).
Speaker peerlessSls10()
{
    // The reference driver for most tests: every parameter is present, Pe 70 W sets the thermal
    // limits checked later and Xmax 8.3 mm is the excursion reached at maximum power.
    return driver("Peerless (Tymphany)", "SLS-P830668", 32.4, 72.9, 5.61, 0.55, 0.03464, 7.15, 0.59,
                  70, 1.37, 8.3, 10.42);
}
Speaker sb17()
{
    // A complete small driver, used only to check the reference efficiency.
    return driver("SB Acoustics", "SB17MFC35-8", 33, 39, 5.7, 0.37, 0.0118, 4.9, 0.4, 60, 0.15, 5.5,
                  5.9);
}
Speaker kicker()
{
    // Pe and Le are zero, so the max-spl and max-power rows expect Missing::Pe, while inductance
    // plays no part in the other quantities.
    return driver("Kicker", "51CWQ104", 37.8, 15.2258, 7.22, 0.4835, 0.034636, 10.648, 0.5065, 0, 0,
                  19.7, 25.9205);
}
Speaker jl13() // no Bl published
{
    // Qes and Qms are present, so Bl can be completed from them and every quantity is still
    // expected to be available.
    return driver("JL Audio", "13TW5v2-4", 27.61, 60.31, 3.513, 0.526, 0.0634, 10.692, 0.553, 600,
                  0, 11, 0);
}
Speaker redcatt() // no Xmax, no Pe
{
    // With both Xmax and Pe zero, the maximum quantities report Xmax, which shows it is checked
    // before Pe.
    return driver("Redcatt", "Exclusive 8", 38.52, 25.94, 5.88, 0.235, 0.02112, 9.975, 0.241, 0, 0,
                  0, 15.69);
}
Speaker hiviB4n() // no Sd
{
    // Sd is zero, so only the relative response is available for this driver.
    return driver("HiVi", "B4N", 66.27, 2.86, 6.4, 0.46, 0, 2.94, 0.54, 25, 0.82, 3.2, 6.22);
}

// The Peerless with Bl and Qts made consistent with its Qes and Qms and no inductance,
// the driver for which the textbook identities hold exactly.
Speaker idealDriver()
{
    Speaker s = peerlessSls10();
    // Bl and Qts are zeroed so that completeParameters derives both afresh from the remaining
    // parameters instead of keeping the published values, and Le is cleared so that inductance
    // does not bend the passband.
    s.setBl(0);
    s.setQts(0);
    s.setLe(0);
    s.completeParameters();
    return s;
}

// The design of every table row: one box per kind, its volumes times scale.
EnclosureAnalysis analysis(int kind, const Speaker &speaker, int drivers, double power = 1.0,
                           double scale = 1.0)
{
    // The kind is an int because the data columns store it that way: 0 is sealed, 1 ported and 2
    // bandpass, and any other value falls into the bandpass branch.
    switch (BoxKind(kind)) {
    case BoxKind::Sealed:
        return EnclosureAnalysis(speaker, SealedBox(60 * scale), drivers, power);
    case BoxKind::Ported:
        // Only the volume is scaled; the 30 Hz tuning, the 10 cm port and QL 7 stay fixed, so
        // raising scale together with the driver count keeps each cone's air load unchanged.
        return EnclosureAnalysis(speaker, PortedBox(1, 90 * scale, 30, 10, 0, 7), drivers, power);
    default:
        // Both chambers are scaled, while the 55 Hz tuning, the two 7 cm ports and QL 10 stay as
        // they are.
        return EnclosureAnalysis(speaker, BandPassBox(2, 50 * scale, 30 * scale, 55, 7, 0, 10),
                                 drivers, power);
    }
}

// Level (dB) of N drivers on an infinite baffle far above resonance, at P watts:
// p = rho*N*Sd*Bl*eg/(2*pi*Re*Mms).
double baffleLevel(const Speaker &s, int drivers, double power)
{
    // Compliance from Vas = rho*c^2*Sd^2*Cms, with Vas converted from litres to cubic metres.
    const double cms = s.getVas() / 1000 / (EnclosureAnalysis::rhoC2 * s.getSd() * s.getSd());
    // Moving mass from Fs = 1/(2*pi*sqrt(Mms*Cms)).
    const double mms = 1 / (cms * std::pow(2 * pi * s.getFs(), 2));
    // With N drivers in parallel each draws eg^2/Re, so N*eg^2/Re = P; for example, 1 W into one
    // 5.61 ohm driver gives about 2.37 V.
    const double eg = std::sqrt(power * s.getRe() / drivers);
    const double p =
        EnclosureAnalysis::rho * drivers * s.getSd() * s.getBl() * eg / (2 * pi * s.getRe() * mms);
    // Pressure is an amplitude, so 20*log10 is used against the reference pressure.
    return 20 * std::log10(p / EnclosureAnalysis::referencePressure);
}

// Level (dB) of N drivers without inductance in their passband at P watts, from the
// reference efficiency eta0 = 4*pi^2*Fs^3*Vas/(c^3*Qes) (Small): N drivers sharing P
// watts radiate N*eta0*P into half space, so p^2 = rho*c*N*eta0*P/(2*pi) at 1 m.
double passbandLevel(const Speaker &s, int drivers, double power)
{
    const double rho = EnclosureAnalysis::rho;
    // The speed of sound is recovered from the class's own constants, so the helper uses exactly
    // the analysis' air model.
    const double c = std::sqrt(EnclosureAnalysis::rhoC2 / rho);
    const double eta0 =
        4 * pi * pi * std::pow(s.getFs(), 3) * s.getVas() / 1000 / (std::pow(c, 3) * s.getQes());
    const double pressure2 = rho * c * drivers * eta0 * power / (2 * pi);
    // The ratio is of squared pressures, hence 10*log10 rather than 20*log10.
    return 10 * std::log10(pressure2 / std::pow(EnclosureAnalysis::referencePressure, 2));
}

// Small's vented-box response with leakage losses, whose C carries h/QL.
double smallVentedLevel(const Speaker &s, int drivers, double vb, double fb, double ql, double f)
{
    const double qts = s.getQts();
    // x is the squared frequency normalised to Fs, h the tuning ratio Fb/Fs and alpha the
    // compliance ratio, with N times Vas because N cones share one volume; vb must be in litres
    // like Vas.
    const double x = std::pow(f / s.getFs(), 2);
    const double h = fb / s.getFs();
    const double alpha = drivers * s.getVas() / vb;
    // With ql infinite, every h/ql term drops out and the coefficients reduce to the lossless
    // vented alignment.
    const double a = 1 / qts + h / ql;
    const double b = 1 + alpha + h * h + h / (ql * qts);
    const double c = h * h / qts + h / ql;
    // The numerator x^4 and the leading x^4 of the denominator cancel at high frequency, so the
    // level tends to 0 dB; it is therefore compared with SPL less the baffle level.
    return 10 * std::log10(std::pow(x, 4) /
                           (std::pow(x * x - b * x + h * h, 2) + x * std::pow(a * x - c, 2)));
}

// Relative tolerance scaled by the expected value, so an expected value of exactly zero passes
// only on exact equality.
bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

} // namespace

// Each private slot is one QTest case; a slot with a matching _data slot runs once per row added
// there.
class TestEnclosureAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void names()
    {
        // The ten names in the order of allQuantities; the comparison fixes both the spelling and
        // the order.
        const QStringList expected = {"response",           "spl",         "impedance", "excursion",
                                      "port-velocity",      "group-delay", "max-spl",   "max-power",
                                      "radiator-excursion", "chain"};
        QStringList names;
        for (Q q : EnclosureAnalysis::allQuantities) {
            names << EnclosureAnalysis::quantityName(q);
            Q back = Q::Response;
            // Every name must parse back to the quantity it came from.
            QVERIFY(EnclosureAnalysis::quantityFromName(names.last(), &back));
            QCOMPARE(back, q);
        }
        QCOMPARE(names, expected);
        Q untouched = Q::Spl;
        // Lookup is case sensitive and rejects the empty string, and a failed lookup must leave
        // the output argument untouched, as the next compare confirms.
        QVERIFY(!EnclosureAnalysis::quantityFromName("SPL", &untouched));
        QVERIFY(!EnclosureAnalysis::quantityFromName("", &untouched));
        QCOMPARE(untouched, Q::Spl);
        // Missing codes use the same lower-case hyphenated style as quantity names.
        QCOMPARE(EnclosureAnalysis::missingName(Missing::None), QString("none"));
        QCOMPARE(EnclosureAnalysis::missingName(Missing::BlOrQes), QString("bl-or-qes"));
        QCOMPARE(EnclosureAnalysis::missingName(Missing::InputPower), QString("input-power"));
    }

    // The relative response is EnclosureResponse's, to the bit.
    void responseIsTheRelativeResponse()
    {
        // The grid from 10 Hz to 1000 Hz has 201 points, as the missing test also expects.
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        const Speaker s = peerlessSls10();
        const SealedBox sealed(60);
        const PortedBox ported(1, 90, 30, 10, 0, 7);
        const BandPassBox bandPass(2, 50, 30, 55, 7, 0, 10);
        auto check = [&grid](const EnclosureAnalysis &analysis, const EnclosureResponse &response) {
            QList<QPointF> points;
            QCOMPARE(analysis.curve(Q::Response, grid, points), Missing::None);
            const QList<QPointF> expected = response.sample(10, 1000);
            QCOMPARE(points.size(), expected.size());
            for (int i = 0; i < points.size(); ++i)
                QVERIFY(points[i].x() == expected[i].x() && points[i].y() == expected[i].y());
            // A frequency off the grid checks that valueAt uses the same evaluation as responseAt,
            // not interpolation between points.
            QVERIFY(analysis.valueAt(Q::Response, 55.5) == response.responseAt(55.5));
        };
        // Each box kind is checked with one and two drivers, because the driver count changes the
        // relative response.
        for (int drivers : {1, 2}) {
            check(EnclosureAnalysis(s, sealed, drivers), EnclosureResponse(s, sealed, drivers));
            check(EnclosureAnalysis(s, ported, drivers), EnclosureResponse(s, ported, drivers));
            check(EnclosureAnalysis(s, bandPass, drivers), EnclosureResponse(s, bandPass, drivers));
        }
    }

    // Values of the lumped model for the Peerless, against an independent solution of
    // the same circuit as a linear system (group delay from its phase by central
    // differences). Ported box: 90 L at 30 Hz, QL 7, one 10 cm port; bandpass: 50 L
    // sealed, 30 L vented at 55 Hz, its own QL 10, two 7 cm ports.
    void table_data()
    {
        // Kind is stored as an int so the row lambda and the analysis helper can share the same
        // values.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("power");
        QTest::addColumn<Q>("quantity");
        QTest::addColumn<QList<QPointF>>("expected");
        // Every row names its box kind, driver count, total input power, quantity and expected
        // (frequency, value) points.
        auto row = [](const char *name, int kind, int drivers, double power, Q quantity,
                      const QList<QPointF> &expected) {
            QTest::newRow(name) << kind << drivers << power << quantity << expected;
        };
        const int sealed = int(BoxKind::Sealed);
        const int ported = int(BoxKind::Ported);
        const int bandPass = int(BoxKind::BandPass);
        // clang-format off
        row("sealed N1 spl", sealed, 1, 1.0, Q::Spl, {{20, 73.10933943}, {45, 85.77153233}, {150, 88.95591959}});
        row("sealed N1 impedance", sealed, 1, 1.0, Q::Impedance, {{20, 6.661217521}, {45, 41.68267675}, {150, 5.771020568}});
        row("sealed N1 excursion", sealed, 1, 1.0, Q::Excursion, {{20, 1.220482806}, {45, 1.035800877}, {150, 0.1345049126}});
        row("sealed N1 group delay", sealed, 1, 1.0, Q::GroupDelay, {{20, 5.074651461}, {45, 5.65296688}, {150, 0.7778575841}});
        row("sealed N1 max spl", sealed, 1, 1.0, Q::MaxSpl, {{20, 89.76026797}, {45, 103.8475687}, {150, 107.4069}});
        // The max power of 70 at 150 Hz is the thermal limit N*Pe with Pe 70 W; lower frequencies
        // are limited by excursion instead.
        row("sealed N1 max power", sealed, 1, 1.0, Q::MaxPower, {{20, 46.2479891}, {45, 64.21014287}, {150, 70}});
        row("sealed N2 spl", sealed, 2, 5.0, Q::Spl, {{20, 79.55705358}, {45, 94.34098805}, {150, 99.46469535}});
        row("sealed N2 impedance", sealed, 2, 5.0, Q::Impedance, {{20, 3.017746363}, {45, 5.612974283}, {150, 2.904772188}});
        row("sealed N2 excursion", sealed, 2, 5.0, Q::Excursion, {{20, 1.281998087}, {45, 1.389053793}, {150, 0.2255002041}});
        row("sealed N2 group delay", sealed, 2, 5.0, Q::GroupDelay, {{20, 3.385645876}, {45, 5.312112226}, {150, 0.8742231589}});
        row("sealed N2 max spl", sealed, 2, 5.0, Q::MaxSpl, {{20, 94.02863389}, {45, 108.8125684}, {150, 113.9362757}});
        // With two drivers in the 60 L box the thermal limit of 2*70 W holds at all three
        // frequencies, so excursion never limits there.
        row("sealed N2 max power", sealed, 2, 5.0, Q::MaxPower, {{20, 140}, {45, 140}, {150, 140}});
        row("ported N1 spl", ported, 1, 1.0, Q::Spl, {{20, 75.98734112}, {45, 89.8551369}, {150, 89.15085345}});
        row("ported N1 impedance", ported, 1, 1.0, Q::Impedance, {{20, 35.59018578}, {45, 24.40537614}, {150, 5.763774877}});
        row("ported N1 excursion", ported, 1, 1.0, Q::Excursion, {{20, 2.155913154}, {45, 0.9342723514}, {150, 0.1321138445}});
        row("ported N1 port velocity", ported, 1, 1.0, Q::PortVelocity, {{20, 2.119884183}, {45, 0.9186590734}, {150, 0.02287199043}});
        row("ported N1 group delay", ported, 1, 1.0, Q::GroupDelay, {{20, 22.40695534}, {45, 8.985335216}, {150, 0.7910149858}});
        row("ported N1 max spl", ported, 1, 1.0, Q::MaxSpl, {{20, 87.69627773}, {45, 108.3061173}, {150, 107.6018339}});
        row("ported N1 max power", ported, 1, 1.0, Q::MaxPower, {{20, 14.82155126}, {45, 70}, {150, 70}});
        row("ported N2 spl", ported, 2, 5.0, Q::Spl, {{20, 84.44812485}, {45, 97.68101275}, {150, 99.49125312}});
        row("ported N2 impedance", ported, 2, 5.0, Q::Impedance, {{20, 5.839246229}, {45, 5.07558485}, {150, 2.895440056}});
        row("ported N2 excursion", ported, 2, 5.0, Q::Excursion, {{20, 2.855225758}, {45, 1.150104476}, {150, 0.2172392618}});
        row("ported N2 port velocity", ported, 2, 5.0, Q::PortVelocity, {{20, 5.615020171}, {45, 2.261768552}, {150, 0.07521837452}});
        row("ported N2 group delay", ported, 2, 5.0, Q::GroupDelay, {{20, 23.0903483}, {45, 8.18062644}, {150, 0.8582077697}});
        row("ported N2 max spl", ported, 2, 5.0, Q::MaxSpl, {{20, 93.71687764}, {45, 112.1525931}, {150, 113.9628334}});
        row("ported N2 max power", ported, 2, 5.0, Q::MaxPower, {{20, 42.2518066}, {45, 140}, {150, 140}});
        row("bandpass N1 spl", bandPass, 1, 1.0, Q::Spl, {{20, 74.74304415}, {45, 88.6984279}, {150, 74.37422988}});
        row("bandpass N1 impedance", bandPass, 1, 1.0, Q::Impedance, {{20, 6.82580976}, {45, 7.014231767}, {150, 5.908278683}});
        row("bandpass N1 excursion", bandPass, 1, 1.0, Q::Excursion, {{20, 1.278541595}, {45, 0.4924441901}, {150, 0.1560328667}});
        row("bandpass N1 port velocity", bandPass, 1, 1.0, Q::PortVelocity, {{20, 0.8325335517}, {45, 1.84003708}, {150, 0.1027088162}});
        row("bandpass N1 group delay", bandPass, 1, 1.0, Q::GroupDelay, {{20, 7.411557753}, {45, 10.02910769}, {150, 0.8972845957}});
        row("bandpass N1 max spl", bandPass, 1, 1.0, Q::MaxSpl, {{20, 90.99030877}, {45, 107.1494083}, {150, 92.82521028}});
        row("bandpass N1 max power", bandPass, 1, 1.0, Q::MaxPower, {{20, 42.14309837}, {45, 70}, {150, 70}});
        row("bandpass N2 spl", bandPass, 2, 5.0, Q::Spl, {{20, 81.40453169}, {45, 94.63858395}, {150, 86.4058468}});
        row("bandpass N2 impedance", bandPass, 2, 5.0, Q::Impedance, {{20, 3.063840122}, {45, 3.141026023}, {150, 3.169028086}});
        row("bandpass N2 excursion", bandPass, 2, 5.0, Q::Excursion, {{20, 1.376446205}, {45, 0.487904501}, {150, 0.3117216298}});
        row("bandpass N2 port velocity", bandPass, 2, 5.0, Q::PortVelocity, {{20, 1.792569992}, {45, 3.646148707}, {150, 0.4103822518}});
        row("bandpass N2 group delay", bandPass, 2, 5.0, Q::GroupDelay, {{20, 5.732817205}, {45, 7.53925209}, {150, 1.6908867}});
        row("bandpass N2 max spl", bandPass, 2, 5.0, Q::MaxSpl, {{20, 95.87611201}, {45, 109.1101643}, {150, 100.8774271}});
        row("bandpass N2 max power", bandPass, 2, 5.0, Q::MaxPower, {{20, 140}, {45, 140}, {150, 140}});
        // clang-format on
        // A sealed box has no port.
        row("sealed N1 port velocity", sealed, 1, 1.0, Q::PortVelocity, {});
        row("sealed N2 port velocity", sealed, 2, 5.0, Q::PortVelocity, {});
    }

    void table()
    {
        QFETCH(int, kind);
        QFETCH(int, drivers);
        QFETCH(double, power);
        QFETCH(Q, quantity);
        QFETCH(QList<QPointF>, expected);
        // Every row uses the reference driver with the fixed designs of the analysis helper at
        // scale 1.
        const EnclosureAnalysis a = analysis(kind, peerlessSls10(), drivers, power);
        // This confirms that the helper built the box kind the row names.
        QCOMPARE(int(a.getKind()), kind);
        std::vector<double> frequencies;
        for (const QPointF &p : expected)
            frequencies.push_back(p.x());
        // Without this, a missing-port row would call curve on an empty grid and prove nothing
        // about what it returns.
        if (frequencies.empty())
            frequencies = {20, 45, 150};
        QList<QPointF> points;
        const Missing missing = a.curve(quantity, frequencies, points);
        if (expected.isEmpty()) {
            QCOMPARE(missing, Missing::Port);
            QVERIFY(points.isEmpty());
            // A single value for a missing quantity must be NaN rather than a number.
            QVERIFY(std::isnan(a.valueAt(quantity, 45)));
            return;
        }
        QCOMPARE(missing, Missing::None);
        QCOMPARE(points.size(), expected.size());
        for (int i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].x(), expected[i].x());
            // The message prints both values to ten significant digits so a failing row shows by
            // how much it misses.
            QVERIFY2(near(points[i].y(), expected[i].y(), 1e-7),
                     qPrintable(QString("%1 Hz: %2, expected %3")
                                    .arg(expected[i].x())
                                    .arg(points[i].y(), 0, 'g', 10)
                                    .arg(expected[i].y(), 0, 'g', 10)));
            // The single-point evaluation must agree with the curve's point at the same frequency.
            QCOMPARE(a.valueAt(quantity, expected[i].x()), points[i].y());
        }
    }

    // Far above resonance, without inductance, 1 W gives 112.1 + 10*log10(eta0) dB, with
    // eta0 = 4*pi^2*Fs^3*Vas/(c^3*Qes); drivers as published, Bl stored or completed.
    void referenceEfficiency_data()
    {
        QTest::addColumn<Speaker>("speaker");
        // Each driver is taken as published, apart from the inductance cleared in the slot.
        QTest::newRow("Peerless SLS-P830668") << peerlessSls10();
        QTest::newRow("SB Acoustics SB17MFC35-8") << sb17();
        QTest::newRow("Kicker 51CWQ104") << kicker();
        QTest::newRow("JL Audio 13TW5v2-4 (Bl completed)") << jl13();
    }

    void referenceEfficiency()
    {
        QFETCH(Speaker, speaker);
        // The fetched copy is changed, so the data row is not affected; without inductance the
        // high-frequency level stays flat.
        speaker.setLe(0);
        const double c = std::sqrt(EnclosureAnalysis::rhoC2 / EnclosureAnalysis::rho);
        const double eta0 = 4 * pi * pi * std::pow(speaker.getFs(), 3) * speaker.getVas() / 1000 /
                            (std::pow(c, 3) * speaker.getQes());
        const double expected = 112.1 + 10 * std::log10(eta0);
        // At 100 times Fs (3240 Hz for the reference driver) the box no longer matters, so sealed
        // and ported boxes must give the same level.
        const double f = 100 * speaker.getFs();
        const SealedBox sealed(40);
        const PortedBox ported(1, 40, 30, 10, 0, 7);
        for (int drivers : {1, 2}) {
            // N drivers at the same total power are 10*log10(N) dB louder.
            const double gain = 10 * std::log10(drivers);
            const double s = EnclosureAnalysis(speaker, sealed, drivers).valueAt(Q::Spl, f);
            const double p = EnclosureAnalysis(speaker, ported, drivers).valueAt(Q::Spl, f);
            // A 0.1 dB tolerance leaves room for the approximations behind the closed form; for
            // two drivers the gain subtracted is about 3.01 dB.
            QVERIFY2(std::fabs(s - gain - expected) < 0.1, qPrintable(QString::number(s)));
            QVERIFY2(std::fabs(p - gain - expected) < 0.1, qPrintable(QString::number(p)));
        }
    }

    // For a driver without inductance the relative response is the SPL less the drivers'
    // passband level at that power. The bandpass relative response counts the port's
    // output only, the SPL the front chamber's leak as well: they agree when the leak
    // is small.
    void responseIsSplBelowThePassbandLevel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("ql");
        // The sealed row's QL of 0 only reaches the ported and bandpass boxes, which that row does
        // not select.
        QTest::newRow("sealed") << int(BoxKind::Sealed) << 0.0;
        QTest::newRow("ported, QL 5") << int(BoxKind::Ported) << 5.0;
        QTest::newRow("ported, QL 7") << int(BoxKind::Ported) << 7.0;
        QTest::newRow("ported, QL 100") << int(BoxKind::Ported) << 100.0;
        QTest::newRow("bandpass, QL 100") << int(BoxKind::BandPass) << 100.0;
    }

    void responseIsSplBelowThePassbandLevel()
    {
        QFETCH(int, kind);
        QFETCH(double, ql);
        // The idealised driver is needed because inductance and an inconsistent Qts would break
        // the identity checked here.
        const Speaker s = idealDriver();
        QCOMPARE(s.getLe(), 0.0);
        const SealedBox sealed(45);
        const PortedBox ported(1, 80, 28, 8, 0, ql);
        const BandPassBox bandPass(1, 40, 25, 60, 8, 0, ql);
        for (int drivers : {1, 2}) {
            for (double power : {1.0, 10.0}) {
                const double passband = passbandLevel(s, drivers, power);
                // A placeholder that fills boxOfKind's passive-radiator argument; no row selects
                // that kind.
                const PassiveRadiatorBox unused;
                // boxOfKind picks the box matching the row's kind from the candidates given.
                const BoxRef box = *boxOfKind(BoxKind(kind), sealed, ported, bandPass, unused);
                const EnclosureAnalysis a(s, box, drivers, power);
                const EnclosureResponse response(s, box, drivers);
                // The grid is limited to 201 Hz, inside the range where the passband identity is
                // expected to hold within tolerance.
                for (double f : EnclosureResponse::frequencyGrid(10, 201)) {
                    const double difference =
                        a.valueAt(Q::Spl, f) - passband - response.responseAt(f);
                    // A 0.05 dB tolerance absorbs the bandpass front-chamber leak, which the SPL
                    // counts and the relative response does not.
                    QVERIFY2(std::fabs(difference) < 0.05,
                             qPrintable(QString("N %1, %2 W, %3 Hz: SPL less the passband level "
                                                "differs by %4 dB")
                                            .arg(drivers)
                                            .arg(power)
                                            .arg(f)
                                            .arg(difference)));
                }
            }
        }
    }

    // The bandpass relative response is the port's output alone, at any QL: the port's
    // volume velocity U, from its velocity and area, gives p = omega*rho*U/(2*pi) at 1 m.
    void bandPassResponseIsThePortsOutput()
    {
        const Speaker s = idealDriver();
        for (double ql : {5.0, 7.0, 100.0}) {
            // Two 8 cm ports at QL from the loop; losses change the port's output and the relative
            // response in the same way.
            const BandPassBox bandPass(2, 40, 25, 60, 8, 0, ql);
            // Total area of the two ports of radius 0.04 m: 2*pi*0.04^2, about 0.01005 square
            // metres.
            const double area = 2 * pi * 0.04 * 0.04;
            const EnclosureAnalysis a(s, bandPass, 1, 2.0);
            const EnclosureResponse response(s, bandPass, 1);
            const double passband = passbandLevel(s, 1, 2.0);
            for (double f : EnclosureResponse::frequencyGrid(10, 1000)) {
                // The reported velocity is divided by sqrt(2) as a peak value and multiplied by
                // the total area to give RMS volume velocity, matching the RMS passband level.
                const double flow = a.valueAt(Q::PortVelocity, f) / std::sqrt(2.0) * area;
                // omega*rho*U/(2*pi) with omega = 2*pi*f, so the two factors of 2*pi cancel; they
                // are kept to mirror the formula.
                const double pressure = 2 * pi * f * EnclosureAnalysis::rho * flow / (2 * pi);
                const double level =
                    20 * std::log10(pressure / EnclosureAnalysis::referencePressure);
                // A tolerance of 1e-6 dB requires the same model, not just a close approximation.
                QVERIFY2(std::fabs(level - passband - response.responseAt(f)) < 1e-6,
                         qPrintable(QString("QL %1, %2 Hz").arg(ql).arg(f)));
            }
        }
    }

    // SPL minus the infinite-baffle level is the relative response: sealed and bandpass
    // without losses, vented with or without leakage; and the vented SPL is Small's
    // vented-box function with leakage losses, whose C carries h/QL.
    void splIsTheRelativeResponseAboveTheBaffleLevel()
    {
        const Speaker s = idealDriver();
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        for (int drivers : {1, 2}) {
            // Any power works because both the SPL and the baffle level scale with it; 3 W makes
            // the test independent of the 1 W default.
            const double power = 3.0;
            const double baffle = baffleLevel(s, drivers, power);
            const SealedBox sealed(45);
            const BandPassBox bandPass(1, 40, 25, 60, 8, 0, infinity);
            // Infinite QL gives the lossless vented case, and QL 7 the leaky one.
            const PortedBox lossless(1, 80, 28, 8, 0, infinity);
            const PortedBox leaky(1, 80, 28, 8, 0, 7);
            const EnclosureAnalysis analyses[] = {EnclosureAnalysis(s, sealed, drivers, power),
                                                  EnclosureAnalysis(s, bandPass, drivers, power),
                                                  EnclosureAnalysis(s, lossless, drivers, power),
                                                  EnclosureAnalysis(s, leaky, drivers, power)};
            for (const EnclosureAnalysis &a : analyses) {
                for (double f : grid) {
                    const double difference =
                        a.valueAt(Q::Spl, f) - baffle - a.valueAt(Q::Response, f);
                    QVERIFY2(std::fabs(difference) < 0.01,
                             qPrintable(QString("kind %1, N %2, %3 Hz: %4")
                                            .arg(int(a.getKind()))
                                            .arg(drivers)
                                            .arg(f)
                                            .arg(difference)));
                }
            }
            // The leaky box is also checked against the closed-form vented function with the same
            // 80 L, 28 Hz and QL 7.
            const EnclosureAnalysis &vented = analyses[3];
            for (double f : grid) {
                const double small = smallVentedLevel(s, drivers, 80, 28, 7, f);
                QVERIFY(std::fabs(vented.valueAt(Q::Spl, f) - baffle - small) < 0.01);
            }
        }
    }

    // At very low frequency a sealed box's cone excursion tends to
    // eg*Bl/(Re*(1/Cms + N*Sd^2*rho*c^2/Vb)) per driver, times sqrt(2) for the peak.
    void sealedExcursionAtLowFrequency()
    {
        const Speaker s = peerlessSls10();
        // 0.035 cubic metres is the 35 L of the SealedBox below, in the SI units the formula
        // needs.
        const double vb = 0.035; // m^3
        const double cms = s.getVas() / 1000 / (EnclosureAnalysis::rhoC2 * s.getSd() * s.getSd());
        for (int drivers : {1, 2}) {
            const double power = 10;
            const double eg = std::sqrt(power * s.getRe() / drivers);
            // The cone works against its own suspension plus the air spring of the box, which N
            // cones share, hence the factor N on the air term.
            const double stiffness =
                1 / cms + drivers * s.getSd() * s.getSd() * EnclosureAnalysis::rhoC2 / vb;
            // The static force Bl*eg/Re divided by the total stiffness gives the displacement,
            // with eg taken as RMS and sqrt(2) giving the peak.
            const double expected = std::sqrt(2.0) * eg * s.getBl() / (s.getRe() * stiffness);
            const EnclosureAnalysis a(s, SealedBox(35), drivers, power);
            // Excursion is reported in millimetres, hence the division by 1000; 0.5 Hz stands in
            // for the static limit with a 1e-3 relative tolerance.
            QVERIFY(near(a.valueAt(Q::Excursion, 0.5) / 1000, expected, 1e-3));
        }
    }

    // A vented box's impedance has two peaks around Fb with the minimum between them
    // near Fb; the cone moves least at Fb.
    void ventedImpedanceAndExcursion()
    {
        const Speaker s = peerlessSls10();
        std::vector<double> fine;
        // 9001 points from 10 Hz to 100 Hz in 0.01 Hz steps, fine enough to locate the extrema
        // near the 30 Hz tuning.
        for (int i = 0; i <= 9000; ++i)
            fine.push_back(10 + 0.01 * i);
        for (int drivers : {1, 2}) {
            for (double ql : {7.0, infinity}) {
                const EnclosureAnalysis a(s, PortedBox(1, 90, 30, 10, 0, ql), drivers);
                QList<QPointF> z, x;
                a.curve(Q::Impedance, fine, z);
                a.curve(Q::Excursion, fine, x);
                QList<double> peaks, dips, excursionDips;
                // Strict comparison with both neighbours counts each local maximum or minimum
                // once; the ends of the grid are skipped.
                for (int i = 1; i + 1 < z.size(); ++i) {
                    if (z[i].y() > z[i - 1].y() && z[i].y() > z[i + 1].y())
                        peaks << z[i].x();
                    if (z[i].y() < z[i - 1].y() && z[i].y() < z[i + 1].y())
                        dips << z[i].x();
                    if (x[i].y() < x[i - 1].y() && x[i].y() < x[i + 1].y())
                        excursionDips << x[i].x();
                }
                QCOMPARE(peaks.size(), 2);
                QCOMPARE(dips.size(), 1);
                QVERIFY(peaks[0] < 30 && peaks[1] > 30);
                // The impedance minimum lies within 3 percent (0.9 Hz) of the 30 Hz tuning.
                QVERIFY(std::fabs(dips[0] - 30) < 0.03 * 30);
                QCOMPARE(excursionDips.size(), 1);
                // Without losses the excursion minimum must fall within 0.015 Hz of Fb, about one
                // grid step; with QL 7 it may shift by up to 0.3 Hz.
                QVERIFY(std::fabs(excursionDips[0] - 30) < (ql == infinity ? 0.015 : 0.01 * 30));
            }
        }
    }

    // Doubling the drivers and the volumes at the same total power: the impedance halves
    // (parallel wiring), the level rises by 10*log10(2), each cone moves 1/sqrt(2) as far
    // and the maximum power doubles.
    void parallelDrivers()
    {
        const Speaker s = peerlessSls10();
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        // In each pair the second design has twice the drivers and twice every volume, at the same
        // total power of 4 W.
        const EnclosureAnalysis pairs[][2] = {
            {EnclosureAnalysis(s, SealedBox(40), 1, 4), EnclosureAnalysis(s, SealedBox(80), 2, 4)},
            {EnclosureAnalysis(s, PortedBox(1, 60, 30, 8, 0, 7), 1, 4),
             EnclosureAnalysis(s, PortedBox(1, 120, 30, 8, 0, 7), 2, 4)},
            {EnclosureAnalysis(s, BandPassBox(1, 30, 20, 55, 8, 0, 10), 1, 4),
             EnclosureAnalysis(s, BandPassBox(1, 60, 40, 55, 8, 0, 10), 2, 4)}};
        for (const auto &[one, two] : pairs) {
            for (double f : grid) {
                QVERIFY(
                    near(two.valueAt(Q::Impedance, f), one.valueAt(Q::Impedance, f) / 2, 1e-12));
                // Parallel wiring scales the impedance by a real factor, so its phase must not
                // change.
                QVERIFY(std::fabs(std::arg(two.impedanceAt(f)) - std::arg(one.impedanceAt(f))) <
                        1e-12);
                QVERIFY(std::fabs(two.valueAt(Q::Spl, f) - one.valueAt(Q::Spl, f) -
                                  10 * std::log10(2.0)) < 1e-9);
                QVERIFY(near(two.valueAt(Q::Excursion, f),
                             one.valueAt(Q::Excursion, f) / std::sqrt(2.0), 1e-12));
                // Each cone moving 1/sqrt(2) as far at the same power means twice the power
                // reaches Xmax, and the thermal limit N*Pe also doubles.
                QVERIFY(near(two.valueAt(Q::MaxPower, f), 2 * one.valueAt(Q::MaxPower, f), 1e-12));
                // The shape of the response, and so its delay, is unchanged because each cone sees
                // the same load.
                QVERIFY(near(two.valueAt(Q::GroupDelay, f), one.valueAt(Q::GroupDelay, f), 1e-9));
            }
        }
    }

    // The group delay, computed from the circuit's derivatives, is the slope of the
    // pressure's phase.
    void groupDelayIsThePhaseSlope()
    {
        const Speaker s = peerlessSls10();
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        for (int kind : {0, 1, 2}) {
            for (int drivers : {1, 2}) {
                const EnclosureAnalysis a = analysis(kind, s, drivers);
                for (double f : grid) {
                    // The step scales with frequency, for example 1 mHz at 100 Hz, so the central
                    // difference stays accurate across the grid.
                    const double h = f * 1e-5;
                    // Taking the argument of the ratio gives the phase difference directly,
                    // avoiding the wrap of each phase near plus or minus pi.
                    const double dPhase = std::arg(a.pressureAt(f + h) / a.pressureAt(f - h));
                    // Group delay is -dphi/domega; the omega step is 2*pi*2h, and the factor 1000
                    // converts seconds to the milliseconds valueAt returns.
                    const double slope = -dPhase / (2 * pi * 2 * h) * 1000;
                    const double delay = a.valueAt(Q::GroupDelay, f);
                    // An absolute 1e-6 ms floor keeps the test meaningful where the delay is near
                    // zero.
                    QVERIFY2(std::fabs(delay - slope) < 1e-6 + 1e-5 * std::fabs(slope),
                             qPrintable(QString("kind %1, %2 Hz: %3 ms, phase slope %4 ms")
                                            .arg(kind)
                                            .arg(f)
                                            .arg(delay)
                                            .arg(slope)));
                }
            }
        }
    }

    // Thermal limit N*Pe at high frequency; below, the power that moves the cone by
    // exactly Xmax, and maximum SPL is the SPL at that power.
    void maxPowerLimits()
    {
        const Speaker s = peerlessSls10();
        for (int kind : {0, 1, 2}) {
            for (int drivers : {1, 2}) {
                // Volumes grow with the drivers, so that each cone sees the same load.
                const EnclosureAnalysis a = analysis(kind, s, drivers, 1.0, drivers);
                // With Pe 70 W the thermal limit is 70 W for one driver and 140 W for two.
                QCOMPARE(a.getThermalLimit(), drivers * 70.0);
                QCOMPARE(a.valueAt(Q::MaxPower, 1000), drivers * 70.0);
                const double low = 10;
                // At 10 Hz the excursion limit must lie below the thermal limit; the assert checks
                // that.
                const double power = a.valueAt(Q::MaxPower, low);
                QVERIFY(power < drivers * 70.0);
                // A fresh analysis at exactly that power must move the cone by Xmax 8.3 mm,
                // proving how the limit was found.
                EnclosureAnalysis atLimit = analysis(kind, s, drivers, power, drivers);
                QVERIFY(near(atLimit.valueAt(Q::Excursion, low), 8.3, 1e-12));
                QVERIFY(std::fabs(atLimit.valueAt(Q::Spl, low) - a.valueAt(Q::MaxSpl, low)) < 1e-9);
                // setInputPower on an existing analysis is enough for SPL to follow; at 1000 Hz
                // the maximum SPL is the SPL at the thermal limit.
                atLimit.setInputPower(drivers * 70.0);
                QVERIFY(std::fabs(atLimit.valueAt(Q::Spl, 1000) - a.valueAt(Q::MaxSpl, 1000)) <
                        1e-9);
                // The curve never rises above the thermal limit.
                QList<QPointF> curve;
                // The assertions below hold for every point in the curve, not only at the
                // frequencies tested above.
                a.curve(Q::MaxPower, EnclosureResponse::frequencyGrid(10, 1000), curve);
                for (const QPointF &p : curve)
                    QVERIFY(p.y() <= drivers * 70.0);
            }
        }
        // A lossless vented box holds the cone still at Fb: only the thermal limit is left.
        const EnclosureAnalysis lossless(s, PortedBox(1, 90, 30, 10, 0, infinity), 1);
        // At 30 Hz the cone of the lossless box does not move, so no excursion limit applies and
        // only Pe is left.
        QCOMPARE(lossless.valueAt(Q::MaxPower, 30), 70.0);
    }

    // What each quantity lacks, driver first, then box, port and input power.
    void missing_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("power");
        QTest::addColumn<QList<Missing>>("expected"); // in the order of allQuantities
        const Missing ok = Missing::None;
        // The same ints as BoxKind's Sealed, Ported and BandPass, as passed to the analysis
        // helper.
        const int sealed = 0, ported = 1, bandPass = 2;
        auto row = [](const char *name, const Speaker &s, int kind, int drivers, double power,
                      const QList<Missing> &expected) {
            QTest::newRow(name) << s << kind << drivers << power << expected;
        };
        row("complete, ported", peerlessSls10(), ported, 1, 1, {ok, ok, ok, ok, ok, ok, ok, ok});
        // Only port velocity fails on a sealed box, and it reports Port rather than a driver code.
        row("complete, sealed", peerlessSls10(), sealed, 1, 1,
            {ok, ok, ok, ok, Missing::Port, ok, ok, ok});
        // The relative response needs no Sd, while every absolute quantity does.
        row("no Sd (HiVi B4N)", hiviB4n(), bandPass, 1, 1,
            {ok, Missing::Sd, Missing::Sd, Missing::Sd, Missing::Sd, Missing::Sd, Missing::Sd,
             Missing::Sd});
        row("no Xmax, no Pe (Redcatt)", redcatt(), ported, 2, 1,
            {ok, ok, ok, ok, ok, ok, Missing::Xmax, Missing::Xmax});
        row("no Pe (Kicker)", kicker(), ported, 1, 1,
            {ok, ok, ok, ok, ok, ok, Missing::Pe, Missing::Pe});
        // A missing Bl is not reported when Qes is present, because it can be completed.
        row("no Bl, Qes given (JL Audio)", jl13(), ported, 1, 1, {ok, ok, ok, ok, ok, ok, ok, ok});

        Speaker noRe = peerlessSls10();
        noRe.setRe(0);
        const Missing re = Missing::Re;
        row("no Re", noRe, sealed, 1, 1, {ok, re, re, re, re, re, re, re});
        Speaker noBl = peerlessSls10();
        noBl.setBl(0);
        noBl.setQes(0);
        noBl.setQms(0);
        const Missing bl = Missing::BlOrQes;
        row("no Bl, no Qes, no Qms", noBl, sealed, 1, 1, {ok, bl, bl, bl, bl, bl, bl, bl});
        Speaker noQms = peerlessSls10();
        noQms.setQms(0);
        noQms.setQes(0);
        noQms.setQts(0);
        const Missing qms = Missing::Qms;
        // With all quality factors zero the response reports Qts, and every quantity that needs Bl
        // reports Qms.
        row("Bl but no quality factor", noQms, ported, 1, 1,
            {Missing::Qts, qms, qms, qms, qms, qms, qms, qms});
        Speaker nan = peerlessSls10();
        nan.setBl(std::numeric_limits<double>::quiet_NaN());
        nan.setQes(0);
        nan.setQms(0);
        // NaN is treated as an absent value, as zero is.
        row("a NaN Bl counts as missing", nan, ported, 1, 1, {ok, bl, bl, bl, bl, bl, bl, bl});
        Speaker noFs = peerlessSls10();
        noFs.setFs(0);
        const Missing fs = Missing::Fs;
        // Without Fs nothing can be computed, not even the relative response.
        row("no Fs", noFs, bandPass, 1, 1, {fs, fs, fs, fs, fs, fs, fs, fs});

        // A driver count of 0 is reported for each of the eight quantities before any other code.
        row("no drivers", peerlessSls10(), ported, 0, 1, QList<Missing>(8, Missing::DriverCount));
        row("no input power", peerlessSls10(), ported, 1, 0,
            {ok, Missing::InputPower, ok, Missing::InputPower, Missing::InputPower, ok, ok, ok});
        row("negative input power", peerlessSls10(), sealed, 1, -1,
            {ok, Missing::InputPower, ok, Missing::InputPower, Missing::Port, ok, ok, ok});
    }

    void missing()
    {
        QFETCH(Speaker, speaker);
        QFETCH(int, kind);
        QFETCH(int, drivers);
        QFETCH(double, power);
        QFETCH(QList<Missing>, expected);
        const EnclosureAnalysis a = analysis(kind, speaker, drivers, power);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        // Only the first eight entries of allQuantities are checked, matching the eight codes in
        // each row.
        for (int i = 0; i < 8; ++i) {
            const Q q = EnclosureAnalysis::allQuantities[size_t(i)];
            // The list starts with a dummy point so that the test shows curve clears it when it
            // fails.
            QList<QPointF> points = {{1, 1}};
            const Missing missing = a.curve(q, grid, points);
            QVERIFY2(missing == expected[i], qPrintable(EnclosureAnalysis::quantityName(q) + ": " +
                                                        EnclosureAnalysis::missingName(missing)));
            // missingFor must predict exactly the code that curve returns.
            QCOMPARE(a.missingFor(q), missing);
            if (missing == Missing::None) {
                // A successful curve has one point per grid frequency, each one finite.
                QCOMPARE(points.size(), 201);
                for (const QPointF &p : points)
                    QVERIFY2(std::isfinite(p.y()), qPrintable(EnclosureAnalysis::quantityName(q)));
            } else {
                QVERIFY(points.isEmpty());
                QVERIFY(std::isnan(a.valueAt(q, 50)));
            }
        }
    }

    void missingBox_data()
    {
        // which indexes the analyses array in missingBox, whose entries follow the row order here.
        QTest::addColumn<int>("which");
        QTest::addColumn<Missing>("expected");
        QTest::newRow("sealed volume 0") << 0 << Missing::BoxVolume;
        QTest::newRow("vented volume 0") << 1 << Missing::BoxVolume;
        QTest::newRow("vented tuning 0") << 2 << Missing::Tuning;
        QTest::newRow("vented QL 0") << 3 << Missing::LossFactor;
        QTest::newRow("bandpass front chamber 0") << 4 << Missing::BoxVolume;
        QTest::newRow("bandpass rear chamber 0") << 5 << Missing::BoxVolume;
        QTest::newRow("bandpass QL 0") << 6 << Missing::LossFactor;
    }

    void missingBox()
    {
        QFETCH(int, which);
        QFETCH(Missing, expected);
        const Speaker s = peerlessSls10();
        // Each entry zeroes one box parameter: volumes give BoxVolume, tuning gives Tuning and QL
        // gives LossFactor.
        const EnclosureAnalysis analyses[] = {
            EnclosureAnalysis(s, SealedBox(0), 1),
            EnclosureAnalysis(s, PortedBox(1, 0, 30, 8), 1),
            EnclosureAnalysis(s, PortedBox(1, 50, 0, 8), 1),
            EnclosureAnalysis(s, PortedBox(1, 50, 30, 8, 0, 0), 1),
            EnclosureAnalysis(s, BandPassBox(1, 40, 0, 50, 8), 1),
            EnclosureAnalysis(s, BandPassBox(1, 0, 20, 50, 8), 1),
            EnclosureAnalysis(s, BandPassBox(1, 40, 20, 50, 8, 0, 0), 1)};
        const EnclosureAnalysis &a = analyses[which];
        // The chain's own level needs no box.
        for (Q q : EnclosureAnalysis::allQuantities)
            QCOMPARE(a.missingFor(q), q == Q::Chain ? EnclosureAnalysis::Missing::None : expected);
    }

    // Port velocity is the port's volume velocity over the area of all its ports,
    // circular or slots.
    void portArea()
    {
        const Speaker s = peerlessSls10();
        // Two 8 cm round ports; the slot copy keeps everything else the same.
        PortedBox round(2, 90, 30, 8, 0, 7);
        PortedBox slot = round;
        slot.setSlotWidth(4);
        slot.setSlotActivated(true);
        const double roundArea = 2 * pi * 0.04 * 0.04;
        // Two slots of 4 cm (0.04 m) width times the slot height converted from centimetres to
        // metres.
        const double slotArea = 2 * 0.04 * slot.getSlotHeight() / 100;
        const EnclosureAnalysis a(s, round, 1), b(s, slot, 1);
        // The box sets the volume velocity, so velocity times area must agree whatever the port's
        // shape.
        for (double f : {15.0, 30.0, 100.0})
            QVERIFY(near(b.valueAt(Q::PortVelocity, f) * slotArea,
                         a.valueAt(Q::PortVelocity, f) * roundArea, 1e-12));

        // A zero diameter leaves no port area, so port velocity reports PortArea.
        PortedBox noDiameter(1, 90, 30, 0, 0, 7);
        QCOMPARE(EnclosureAnalysis(s, noDiameter, 1).missingFor(Q::PortVelocity),
                 Missing::PortArea);
        PortedBox noWidth(1, 90, 30, 8, 0, 7);
        // An active slot without a width also has no area, yet SPL does not depend on the port
        // area.
        noWidth.setSlotActivated(true);
        QCOMPARE(EnclosureAnalysis(s, noWidth, 1).missingFor(Q::PortVelocity), Missing::PortArea);
        QCOMPARE(EnclosureAnalysis(s, noWidth, 1).missingFor(Q::Spl), Missing::None);
    }

    // Missing quality factors and Bl are completed as the editor does.
    void completedParameters()
    {
        Speaker published = jl13();
        Speaker completed = published;
        completed.completeParameters();
        // completeParameters derives a positive Bl from the published quality factors.
        QVERIFY(completed.getBl() > 0);
        Speaker noQms = peerlessSls10();
        noQms.setQms(0);
        Speaker withQms = noQms;
        withQms.completeParameters();
        QVERIFY(withQms.getQms() > 0);
        // Each pair holds a driver with a gap and the same driver after completion.
        const std::pair<Speaker, Speaker> pairs[] = {{published, completed}, {noQms, withQms}};
        for (const auto &[partial, full] : pairs) {
            const EnclosureAnalysis a(partial, PortedBox(1, 60, 30, 8, 0, 7), 2, 2);
            const EnclosureAnalysis b(full, PortedBox(1, 60, 30, 8, 0, 7), 2, 2);
            for (Q q : EnclosureAnalysis::allQuantities)
                for (double f : {12.0, 30.0, 80.0, 700.0})
                    QCOMPARE(a.valueAt(q, f), b.valueAt(q, f));
        }
    }

    // The box is copied; the input power can change afterwards.
    void copiesTheBoxAndFollowsThePower()
    {
        SealedBox box(40);
        // The analysis is built without a power argument; the 20 dB rise below for 100 W shows the
        // default is 1 W.
        EnclosureAnalysis a(peerlessSls10(), box, 1);
        const double spl = a.valueAt(Q::Spl, 50);
        const double excursion = a.valueAt(Q::Excursion, 50);
        const double maxSpl = a.valueAt(Q::MaxSpl, 50);
        box.setVolume(400);
        // Changing the local box after construction has no effect, so the analysis holds its own
        // copy.
        QCOMPARE(a.valueAt(Q::Spl, 50), spl);
        a.setInputPower(100);
        QCOMPARE(a.getInputPower(), 100.0);
        // Going from 1 W to 100 W adds 10*log10(100) = 20 dB.
        QVERIFY(std::fabs(a.valueAt(Q::Spl, 50) - spl - 20) < 1e-9);
        // Excursion scales with voltage, sqrt(100) = 10 times.
        QVERIFY(near(a.valueAt(Q::Excursion, 50), 10 * excursion, 1e-12));
        // Maximum SPL is set by Xmax and Pe, not by the input power, so it stays the same.
        QCOMPARE(a.valueAt(Q::MaxSpl, 50), maxSpl);
    }
};

// Runs TestEnclosureAnalysis as the program's entry point; the generated .moc file included below
// supplies the meta-object code for the Q_OBJECT class declared in this source file.
VENTARO_TEST_GUILESS_MAIN(TestEnclosureAnalysis)
#include "tst_enclosureanalysis.moc"
