#include "model/boxbuilder.h"
#include "testenvironment.h"

#include <QDomDocument>
#include <QTest>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

// An 8-inch woofer; displacement as its datasheet gives it.
Speaker woofer(double dia = 0.185, double displacement = 1.2)
{
    Speaker s;
    s.setVendor("Orvane");
    s.setModel("W8");
    s.setFs(27.5);
    s.setVas(123);
    s.setQts(0.38);
    s.setSd(0.0214);
    s.setXmax(6);
    s.setDia(dia);
    s.setDisplacement(displacement);
    return s;
}

ChamberBuild buildOf(const QString &shape, double wall, double bracing, double fixedWidth = 0,
                     double fixedHeight = 0, double fixedDepth = 0)
{
    ChamberBuild build;
    build.setShapeText(shape);
    build.setWall(wall);
    build.setBracing(bracing);
    build.setFixed(ChamberBuild::Width, fixedWidth);
    build.setFixed(ChamberBuild::Height, fixedHeight);
    build.setFixed(ChamberBuild::Depth, fixedDepth);
    return build;
}

double product(const ChamberBuild::Triple &t)
{
    return t[0] * t[1] * t[2];
}

bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

class TestBoxBuilder : public QObject
{
    Q_OBJECT

private slots:
    void identities_data();
    void identities();
    void closedForms();
    void fixedDimensions();
    void portVolume();
    void problems();
    void estimatedCutout_data();
    void estimatedCutout();
    void dimensionEditRoundTrip();
    void netForGross();
    void shapeText_data();
    void shapeText();
    void fileAttributes();
};

// Every kind with ports of either form, shapes, walls, bracing and fixed dimensions: the
// bookkeeping holds whatever the numbers.
void TestBoxBuilder::identities_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("wall");
    QTest::addColumn<double>("bracing");
    QTest::addColumn<double>("fixedWidth");
    QTest::addColumn<double>("fixedHeight");
    QTest::addColumn<bool>("slot");
    QTest::addColumn<int>("drivers");

    QTest::newRow("sealed golden") << 0 << "golden" << 1.8 << 0.0 << 0.0 << 0.0 << false << 1;
    QTest::newRow("sealed cube braced") << 0 << "cube" << 2.5 << 10.0 << 0.0 << 0.0 << false << 2;
    QTest::newRow("sealed trunk") << 0 << "1.26" << 1.2 << 5.0 << 60.0 << 35.0 << false << 1;
    QTest::newRow("ported round") << 1 << "golden" << 1.8 << 0.0 << 0.0 << 0.0 << false << 1;
    QTest::newRow("ported slot") << 1 << "2:3:4" << 1.9 << 7.5 << 0.0 << 0.0 << true << 3;
    QTest::newRow("ported width fixed") << 1 << "cube" << 1.8 << 0.0 << 45.0 << 0.0 << false << 1;
    QTest::newRow("bandpass") << 2 << "golden" << 1.8 << 0.0 << 0.0 << 0.0 << false << 1;
    QTest::newRow("bandpass slot braced") << 2 << "1.26" << 2.2 << 12.0 << 40.0 << 0.0 << true << 2;
}

void TestBoxBuilder::identities()
{
    QFETCH(int, kind);
    QFETCH(QString, shape);
    QFETCH(double, wall);
    QFETCH(double, bracing);
    QFETCH(double, fixedWidth);
    QFETCH(double, fixedHeight);
    QFETCH(bool, slot);
    QFETCH(int, drivers);
    const ChamberBuild build = buildOf(shape, wall, bracing, fixedWidth, fixedHeight);

    BoxBuilder::Result result;
    if (kind == 0) {
        SealedBox box(42.5);
        box.setBuild(build);
        result = BoxBuilder::build(woofer(), drivers, box);
    } else {
        PortedBox ported(2, 55, 32, 7.5, 0, 7);
        ported.setSlotActivated(slot);
        ported.setSlotWidth(20);
        ported.updatePortLen();
        if (kind == 1) {
            ported.setBuild(build);
            result = BoxBuilder::build(woofer(), drivers, ported);
        } else {
            BandPassBox bandpass(2, 30, 55, 32, 7.5, 0, 7);
            bandpass.setSlotActivated(slot);
            bandpass.setSlotWidth(20);
            bandpass.updatePortLen();
            bandpass.setSealedBuild(build);
            ChamberBuild front;
            front.setBracing(3);
            bandpass.setPortedBuild(front);
            result = BoxBuilder::build(woofer(), drivers, bandpass);
        }
    }
    const bool bandpass = kind == 2;
    QCOMPARE(int(result.chambers.size()), bandpass ? 2 : 1);
    QVERIFY(!result.has(BoxBuilder::Problem::NoRoom));

    double innerVolume = 0;
    double heights = 0;
    for (const BoxBuilder::Chamber &c : result.chambers) {
        const auto &d = c.displacement;
        QVERIFY(near(c.gross, c.net + d.drivers + d.ports + d.bracing));
        QVERIFY(d.ports >= 0);
        QVERIFY(near(product(c.inner) / 1000, c.gross));
        innerVolume += c.gross;
        heights += c.inner[1];
    }
    const auto &first = result.chambers.front();
    // Drivers sit in the first (the only, or the sealed) chamber; ports take room only
    // where there are ports.
    QVERIFY(near(first.displacement.drivers, 1.2 * drivers));
    QVERIFY((kind == 0) == (result.chambers.back().displacement.ports == 0));
    QVERIFY(near(first.displacement.bracing, first.gross * bracing / 100));

    QVERIFY(near(result.outer[0], first.inner[0] + 2 * wall));
    QVERIFY(near(result.outer[1], heights + 2 * wall + (bandpass ? wall : 0)));
    QVERIFY(near(result.outer[2], first.inner[2] + 2 * wall));
    if (fixedWidth > 0)
        QVERIFY(near(first.inner[0], fixedWidth));
    if (fixedHeight > 0)
        QVERIFY(near(first.inner[1], fixedHeight));
    if (bandpass) {
        // The compartments share the width and depth.
        QCOMPARE(result.chambers[1].inner[0], first.inner[0]);
        QCOMPARE(result.chambers[1].inner[2], first.inner[2]);
    }

    // Every board once: the wood is the outside less the air inside.
    QVERIFY(near(result.panelVolume(), result.outerVolume() - innerVolume));
    for (const BoxBuilder::Panel &p : result.panels) {
        QVERIFY(p.width > 0 && p.height > 0);
        QCOMPARE(p.thickness, wall);
    }
    QCOMPARE(int(result.panels.size()), bandpass ? 5 : 4);
}

void TestBoxBuilder::closedForms()
{
    // A 27 L cube without anything inside: 30 cm inside, 33.6 cm outside with 18 mm board.
    SealedBox cube(27);
    cube.setBuild(buildOf("cube", 1.8, 0));
    const auto r = BoxBuilder::build(woofer(0.185, 0), 1, cube);
    QVERIFY(!r.displacementKnown);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(near(r.chambers[0].inner[std::size_t(i)], 30, 1e-12));
        QVERIFY(near(r.outer[std::size_t(i)], 33.6, 1e-12));
    }
    // Front and back 30 x 30, top and bottom 33.6 x 33.6, sides 33.6 x 30.
    QCOMPARE(r.panels[0].kind, BoxBuilder::PanelKind::Front);
    QVERIFY(near(r.panels[2].width, 33.6) && near(r.panels[2].height, 33.6));
    QVERIFY(near(r.panels[3].width, 33.6) && near(r.panels[3].height, 30));

    // 20 % bracing of the gross around a 40 L net: gross 50 L.
    SealedBox braced(40);
    braced.setBuild(buildOf("cube", 1.8, 20));
    const auto b = BoxBuilder::build(woofer(0.185, 0), 1, braced);
    QVERIFY(near(b.chambers[0].gross, 50));
    QVERIFY(near(b.chambers[0].displacement.bracing, 10));

    // The golden box keeps its ratio, standing: depth : width : height = 0.618 : 1 : 1.618.
    SealedBox golden(60);
    const auto g = BoxBuilder::build(woofer(), 1, golden);
    QVERIFY(near(g.chambers[0].inner[1] / g.chambers[0].inner[0], 1.618));
    QVERIFY(near(g.chambers[0].inner[2] / g.chambers[0].inner[0], 0.618));
}

void TestBoxBuilder::fixedDimensions()
{
    // A trunk 40 cm wide and 30 cm high: 24 L gross leaves 20 cm of depth.
    const auto inner = BoxBuilder::innerOf(24, buildOf("golden", 1.8, 0, 40, 30));
    QVERIFY(near(inner[2], 20));
    // One fixed dimension: the other two keep the shape's proportion.
    const auto one = BoxBuilder::innerOf(50, buildOf("1:2:4", 1.8, 0, 0, 0, 25));
    QVERIFY(near(one[2], 25));
    QVERIFY(near(one[1] / one[0], 2));
    QVERIFY(near(product(one), 50000));
    // All three fixed: the depth gives way, and the caller is told.
    SealedBox over(24);
    over.setBuild(buildOf("cube", 1.8, 0, 40, 30, 99));
    const auto r = BoxBuilder::build(woofer(0.1, 0), 1, over);
    QVERIFY(near(r.chambers[0].inner[2], 20));
    QVERIFY(r.has(BoxBuilder::Problem::OverFixed));
}

void TestBoxBuilder::portVolume()
{
    // A round tube of 10 cm inside and 3 mm wall, 30 cm long of which 2 cm is the baffle.
    PortedBox round(2, 50, 30, 10, 30, 7);
    QVERIFY(near(round.getEffectivePortLen(), 30));
    QVERIFY(near(BoxBuilder::portVolume(round, 2), 2 * pi / 4 * 10.6 * 10.6 * 28 / 1000));
    // A port no longer than the baffle is thick takes nothing inside.
    PortedBox flush(1, 50, 30, 10, 1.5, 7);
    QCOMPARE(BoxBuilder::portVolume(flush, 2), 0.0);
    // A slot's air and its divider board; the slot's height is kept to hundredths.
    PortedBox slot(1, 50, 30, 10, 30, 7);
    slot.setSlotActivated(true);
    slot.setSlotWidth(25);
    const double length = slot.getEffectivePortLen();
    QVERIFY(near(BoxBuilder::portVolume(slot, 1.8), 25 * (3.14 + 1.8) * (length - 1.8) / 1000));
}

void TestBoxBuilder::problems()
{
    // A long port in a small box.
    PortedBox box(1, 10, 20, 10, 0, 7);
    box.updatePortLen();
    QVERIFY(box.getEffectivePortLen() > 30);
    const auto r = BoxBuilder::build(woofer(), 1, box);
    QVERIFY(r.has(BoxBuilder::Problem::PortTooLong));
    QVERIFY(!r.fits());
    // A 15-inch cut-out in a 10 L box: about 21.5 cm wide inside.
    const auto small = BoxBuilder::build(woofer(0.35), 1, SealedBox(10));
    QVERIFY(small.has(BoxBuilder::Problem::CutoutTooWide));
    QCOMPARE(int(small.problems.size()), 1);
    // Every driver needs its hole: a golden 40 L box is about 35 cm wide and 56 cm high
    // inside, room for two 20 cm cut-outs one above the other but not for a third.
    QVERIFY(BoxBuilder::build(woofer(0.2), 2, SealedBox(40)).fits());
    QVERIFY(
        BoxBuilder::build(woofer(0.2), 3, SealedBox(40)).has(BoxBuilder::Problem::CutoutTooWide));

    // A roomy box with a short port fits.
    PortedBox roomy(1, 80, 40, 7, 0, 7);
    roomy.updatePortLen();
    const auto ok = BoxBuilder::build(woofer(), 1, roomy);
    QVERIFY2(ok.fits(), qPrintable(QString::number(int(ok.problems.size()))));

    // A bandpass driver sits on the divider; the port leaves the upper compartment
    // through the front and runs along the depth.
    BandPassBox bandpass(1, 60, 8, 25, 10, 0, 7);
    bandpass.updatePortLen();
    const auto bp = BoxBuilder::build(woofer(), 1, bandpass);
    QVERIFY(bp.has(BoxBuilder::Problem::PortTooLong));
    QVERIFY(!bp.has(BoxBuilder::Problem::CutoutTooWide));

    // Bracing that takes everything leaves no box.
    SealedBox sealed(20);
    ChamberBuild all;
    all.setBracing(100);
    sealed.setBuild(all);
    QVERIFY(BoxBuilder::build(woofer(), 1, sealed).has(BoxBuilder::Problem::NoRoom));
}

void TestBoxBuilder::estimatedCutout_data()
{
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("cutout");
    // A 20 cm piston: 22 cm.
    QTest::newRow("20 cm piston") << pi / 4 * 0.2 * 0.2 << 0.22;
    QTest::newRow("no Sd") << 0.0 << 0.0;
    QTest::newRow("negative") << -0.01 << 0.0;
    QTest::newRow("nan") << std::nan("") << 0.0;
}

void TestBoxBuilder::estimatedCutout()
{
    QFETCH(double, sd);
    QFETCH(double, cutout);
    QVERIFY(near(BoxBuilder::estimatedCutout(sd), cutout));
    Speaker s = woofer(0);
    s.setSd(sd);
    const auto r = BoxBuilder::build(s, 1, SealedBox(50));
    QCOMPARE(r.cutout.has_value(), cutout > 0);
    QCOMPARE(r.cutoutEstimated, cutout > 0);
    // A cut-out of its own is never replaced.
    QVERIFY(near(BoxBuilder::cutoutOf(woofer(0.185)), 0.185));
}

void TestBoxBuilder::dimensionEditRoundTrip()
{
    // The edited dimension comes back from the new gross with the same shape and fixed
    // dimensions: what the user typed is what the tab then shows.
    for (const ChamberBuild &build : {buildOf("golden", 1.8, 0), buildOf("1:2:3", 1.8, 0, 0, 35),
                                      buildOf("cube", 1, 0, 40, 30)}) {
        const auto inner = BoxBuilder::innerOf(50, build);
        for (int axis = 0; axis < 3; ++axis) {
            if (build.getFixed(ChamberBuild::Axis(axis)) > 0)
                continue;
            const double gross =
                BoxBuilder::grossForDimension(build, inner, ChamberBuild::Axis(axis), 44);
            const auto again = BoxBuilder::innerOf(gross, build);
            QVERIFY(near(again[std::size_t(axis)], 44));
        }
    }
}

void TestBoxBuilder::netForGross()
{
    // A port that shrinks as the box grows: gross = net + 4 - net / 20.
    const double net = BoxBuilder::netForGross(61, [](double n) { return n + 4 - n / 20; });
    QVERIFY(std::fabs(net - 60) < 1e-3);
    QCOMPARE(BoxBuilder::netForGross(3, [](double n) { return n + 4; }), 0.0);
}

void TestBoxBuilder::shapeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("written");
    QTest::newRow("cube") << "cube" << true << "cube";
    QTest::newRow("golden") << "Golden" << true << "golden";
    QTest::newRow("1.26") << "1.26" << true << "1.26";
    QTest::newRow("custom") << "2:3:4.5" << true << "2:3:4.5";
    QTest::newRow("two numbers") << "2:3" << false << "golden";
    QTest::newRow("zero") << "0:3:4" << false << "golden";
    QTest::newRow("text") << "box" << false << "golden";
    QTest::newRow("empty") << "" << false << "golden";
}

void TestBoxBuilder::shapeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, written);
    ChamberBuild build;
    QCOMPARE(build.setShapeText(text), valid);
    QCOMPARE(build.shapeText(), written);
}

void TestBoxBuilder::fileAttributes()
{
    QDomDocument doc;
    // A plain chamber is written as before: no build attributes.
    const QDomElement plain = SealedBox(40).toDomElement(doc);
    QCOMPARE(plain.attributes().count(), 2);

    SealedBox box(40);
    box.setBuild(buildOf("3:2:1", 2.2, 7.5, 0, 30, 0));
    const QDomElement elem = box.toDomElement(doc);
    SealedBox read(1);
    read.fromDomElement(elem);
    QVERIFY(read.getBuild() == box.getBuild());
    QCOMPARE(read.getVolume(), 40.0);

    // Unreadable values read as the defaults, not as a wall of 0.
    QDomElement odd = doc.createElement("box");
    odd.setAttribute("type", "sealed");
    odd.setAttribute("volume", "12");
    odd.setAttribute("wall", "x");
    odd.setAttribute("shape", "1:2");
    odd.setAttribute("bracing", "-4");
    odd.setAttribute("fixed-width", "-3");
    read.fromDomElement(odd);
    QVERIFY(read.getBuild().isDefault());
}

VENTARO_TEST_GUILESS_MAIN(TestBoxBuilder)
#include "tst_boxbuilder.moc"
