/*
 * Tests the alignment formulas and AlignmentOptimizer against one driver (Fs 30 Hz, Vas 50 L, Qts
 * 0.4) in three steps. First it compares each formula's double exactly. Then it runs the optimizer
 * with no target, where the box is written directly, and again with a Recorder target that logs
 * the macro and each field push in order. The run helper maps a rule name to an optimizer built on
 * the matching box and reads back its refusal. The refusal cases check the reason, the parameter,
 * the value and the limit, and check that neither path changes any box.
 */
#include "model/alignmentformulas.h"
#include "model/alignmentoptimizer.h"
#include "model/alignmenttarget.h"
#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "model/truncate.h"
#include "testhelpers.h"

#include <QTest>

#include <cmath>

// Stored values are compared exactly: the alignments are only right if the cut to
// hundredths lands on the same side as the exact double.
#define QCOMPARE_EXACT(actual, expected)                                                           \
    QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("%1: %2, expected %3")              \
                                                    .arg(#actual)                                  \
                                                    .arg(actual, 0, 'g', 17)                       \
                                                    .arg(expected, 0, 'g', 17)))

namespace {

// Records what the optimizer asks of the window and applies each push to the boxes
// the way the window's commands do.
class Recorder : public AlignmentTarget
{
public:
    // The boxes are held by reference and not owned, so they must outlive the Recorder. Port
    // sizing uses the summed piston area of every driver, e.g. two drivers double Sd.
    Recorder(SealedBox &sealed, PortedBox &ported, BandPassBox &bandPass, const Speaker &speaker,
             int driverCount)
        : sealed(sealed), ported(ported), bandPass(bandPass),
          totalSd(driverCount * speaker.getSd()), xmax(speaker.getXmax())
    {}

    // The macro text is prefixed with "begin ", so the tests expect entries such as "begin
    // applying Bessel alignment".
    void beginAlignmentMacro(const QString &text) override { log << "begin " + text; }
    void endAlignmentMacro() override { log << QStringLiteral("end"); }
    // Each known field is logged and then written to its box, so the box ends up as the window
    // would leave it. The tests can then check both the pushed values and the kept values.
    void pushField(BoxFieldId field, double oldValue, double newValue) override
    {
        switch (field) {
        case BoxFieldId::SealedVolume:
            record("sealed volume", oldValue, newValue);
            sealed.setVolume(newValue);
            break;
        case BoxFieldId::PortedVolume:
            record("ported volume", oldValue, newValue);
            ported.setBoxVolume(newValue);
            // The port is resized after each volume or tuning change, so it matches the port the
            // direct path sizes. bandpassTable relies on this when it compares the two ports
            // exactly.
            ported.updatePortDiam(totalSd, xmax);
            break;
        case BoxFieldId::PortedResFreq:
            record("ported tuning", oldValue, newValue);
            ported.setResFreq(newValue);
            ported.updatePortDiam(totalSd, xmax);
            break;
        // Sealed-chamber volumes leave the port alone; only the ported chamber's volume and tuning
        // resize it.
        case BoxFieldId::BandPassSealedVolume:
            record("bandpass sealed volume", oldValue, newValue);
            bandPass.setSealedVolume(newValue);
            break;
        case BoxFieldId::BandPassPortedVolume:
            record("bandpass ported volume", oldValue, newValue);
            bandPass.setPortedVolume(newValue);
            bandPass.updatePortDiam(totalSd, xmax);
            break;
        case BoxFieldId::BandPassPortedResFreq:
            record("bandpass tuning", oldValue, newValue);
            bandPass.setPortedResFreq(newValue);
            bandPass.updatePortDiam(totalSd, xmax);
            break;
        // Any other field leaves every box untouched but still enters the log, so an unexpected
        // push makes the log comparison fail.
        default:
            record("another field", oldValue, newValue);
            break;
        }
    }

    // oldValues and newValues hold one entry per field push and none for the begin and end entries
    // in log.
    QStringList log;
    QList<double> oldValues;
    QList<double> newValues;

private:
    void record(const char *what, double oldValue, double newValue)
    {
        log << QString::fromLatin1(what);
        oldValues << oldValue;
        newValues << newValue;
    }

    SealedBox &sealed;
    PortedBox &ported;
    BandPassBox &bandPass;
    double totalSd;
    double xmax;
};

// Runs the named rule on the box of its kind; refusal receives the optimizer's reason.
bool run(const QString &rule, const Speaker &speaker, int driverCount, SealedBox &sealed,
         PortedBox &ported, BandPassBox &bandPass, AlignmentTarget *target = nullptr,
         AlignmentRefusal *refusal = nullptr)
{
    // The optimizer's refusal is copied out after success as well as failure, so a caller also
    // sees the cleared reason when the rule applies.
    const auto finish = [refusal](const AlignmentOptimizer &optimizer, bool applied) {
        if (refusal)
            *refusal = optimizer.refusal();
        return applied;
    };
    // Sealed and bandpass rules build the optimizer on their own box. "bandpass 0.5 3" calls
    // alignBandpass with 0.5 and 3, while plain "bandpass" and "sealed" go through optimize(). For
    // a bandpass box, optimize() must give the same result as the formula with 0.7 and 0.0, as
    // bandpassTable checks.
    if (rule == "sealed" || rule == "bandpass" || rule == "bandpass 0.5 3") {
        AlignmentOptimizer optimizer =
            rule == "sealed" ? AlignmentOptimizer(speaker, sealed, driverCount, target)
                             : AlignmentOptimizer(speaker, bandPass, driverCount, target);
        return finish(optimizer, rule == "bandpass 0.5 3" ? optimizer.alignBandpass(0.5, 3)
                                                          : optimizer.optimize());
    }
    // Every other rule works on the ported box; "maxFlat" is optimize() on that box.
    AlignmentOptimizer optimizer(speaker, ported, driverCount, target);
    if (rule == "bessel")
        return finish(optimizer, optimizer.alignBessel());
    if (rule == "legendre")
        return finish(optimizer, optimizer.alignLegendre());
    if (rule == "keeleHoge")
        return finish(optimizer, optimizer.alignKeeleHoge());
    if (rule == "bullock")
        return finish(optimizer, optimizer.alignBullock());
    if (rule == "zbinden")
        return finish(optimizer, optimizer.alignZbinden());
    if (rule == "maxFlat")
        return finish(optimizer, optimizer.optimize());
    // qFatal aborts on a misspelt rule, and the return only satisfies the compiler.
    qFatal("unknown rule");
    return false;
}

} // namespace

class TestAlignments : public QObject
{
    Q_OBJECT

private slots:
    // Driver Fs 30 Hz, Vas 50 L, Qts 0.4: the formulas' doubles and what the box keeps.
    void portedTable_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("resFreq");
        QTest::addColumn<double>("storedVolume");
        QTest::addColumn<double>("storedResFreq");
        QTest::addColumn<QString>("macro");

        // stored1 and stored2 are the cut values for one and two drivers, and stored2 is not
        // always twice stored1. For example, keeleHoge gives 2 × 35.88728… = 71.7745…, which is
        // kept as 71.77, while 2 × 35.88 is 71.76.
        const struct
        {
            const char *rule;
            double volume;
            double resFreq;
            double stored1;
            double stored2;
            double storedFreq;
            const char *macro;
        } rows[] = {
            {"bessel", 37.78208094731714, 25.79684095905823, 37.78, 75.56, 25.79,
             "applying Bessel alignment"},
            {"legendre", 58.483191449171144, 30.284334502302826, 58.48, 116.96, 30.28,
             "applying Legendre alignment"},
            {"keeleHoge", 35.88728108643641, 30.0, 35.88, 71.77, 30.0,
             "applying Keele & Hoge alignment"},
            {"bullock", 36.959999999999994, 30.0, 36.95, 73.91, 30.0, "applying Bullock alignment"},
            {"zbinden", 32.9, 29.79095164643117, 32.9, 65.8, 29.79, "applying Zbinden alignment"},
            {"maxFlat", 48.618098747671944, 30.26178803172239, 48.61, 97.23, 30.26,
             "applying 'max flat' alignment"},
        };
        // Each rule yields two rows, so a rule that ignores the driver count fails the two-driver
        // row.
        for (const auto &row : rows) {
            QTest::addRow("%s, 1 driver", row.rule) << row.rule << 1 << row.volume << row.resFreq
                                                    << row.stored1 << row.storedFreq << row.macro;
            // Two drivers: twice the volume (an exact doubling), the same tuning.
            QTest::addRow("%s, 2 drivers", row.rule)
                << row.rule << 2 << 2 * row.volume << row.resFreq << row.stored2 << row.storedFreq
                << row.macro;
        }
    }

    void portedTable()
    {
        QFETCH(QString, rule);
        QFETCH(int, drivers);
        QFETCH(double, volume);
        QFETCH(double, resFreq);
        QFETCH(double, storedVolume);
        QFETCH(double, storedResFreq);
        QFETCH(QString, macro);
        const Speaker speaker = driver(30, 50, 0.4);

        using namespace AlignmentFormulas;
        // Any rule not named earlier falls through to maxFlat, which is the only one left in the
        // rows.
        const PortedAlignment raw = rule == "bessel"      ? bessel(speaker, drivers)
                                    : rule == "legendre"  ? legendre(speaker, drivers)
                                    : rule == "keeleHoge" ? keeleHoge(speaker, drivers)
                                    : rule == "bullock"   ? bullock(speaker, drivers)
                                    : rule == "zbinden"   ? zbinden(speaker, drivers)
                                                          : maxFlat(speaker, drivers);
        QCOMPARE_EXACT(raw.volume, volume);
        QCOMPARE_EXACT(raw.resFreq, resFreq);

        // Without a window the box is written directly and its port sized for the drivers.
        SealedBox sealed;
        PortedBox ported;
        BandPassBox bandPass;
        // No target is passed, so the optimizer writes the ported box itself.
        QVERIFY(run(rule, speaker, drivers, sealed, ported, bandPass));
        QCOMPARE_EXACT(ported.getBoxVolume(), storedVolume);
        QCOMPARE_EXACT(ported.getResFreq(), storedResFreq);
        // The reference port is sized from the kept values and the drivers' total Sd, so the
        // result must come from the truncated box values and not the raw doubles.
        PortedBox expected(1, storedVolume, storedResFreq);
        expected.updatePortDiam(drivers * speaker.getSd(), speaker.getXmax());
        // The positive check keeps the equality below from passing when neither box has a port.
        QVERIFY(ported.getPortDiam() > 0);
        QCOMPARE_EXACT(ported.getPortDiam(), expected.getPortDiam());
        QCOMPARE_EXACT(ported.getPortLen(), expected.getPortLen());

        // With a window: one macro, the volume then the tuning, each from the box's
        // value at that moment to the formula's untruncated value.
        PortedBox windowPorted(1, 20.0, 40.0);
        Recorder recorder(sealed, windowPorted, bandPass, speaker, drivers);
        QVERIFY(run(rule, speaker, drivers, sealed, windowPorted, bandPass, &recorder));
        QCOMPARE(recorder.log,
                 QStringList({"begin " + macro, "ported volume", "ported tuning", "end"}));
        QCOMPARE(recorder.oldValues, QList<double>({20.0, 40.0}));
        // The pushes carry the untruncated doubles, yet the box afterwards holds the cut values,
        // so the box setters do the cutting.
        QCOMPARE_EXACT(recorder.newValues.at(0), volume);
        QCOMPARE_EXACT(recorder.newValues.at(1), resFreq);
        QCOMPARE_EXACT(windowPorted.getBoxVolume(), storedVolume);
        QCOMPARE_EXACT(windowPorted.getResFreq(), storedResFreq);
    }

    void sealedTable_data()
    {
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("storedVolume");
        // 23.53986… is cut to 23.53, and for two drivers the exact doubling 47.07973… is cut to
        // 47.07.
        QTest::newRow("1 driver") << 1 << 23.53986623471013 << 23.53;
        QTest::newRow("2 drivers") << 2 << 47.07973246942026 << 47.07;
    }

    void sealedTable()
    {
        QFETCH(int, drivers);
        QFETCH(double, volume);
        QFETCH(double, storedVolume);
        const Speaker speaker = driver(30, 50, 0.4);
        QCOMPARE_EXACT(AlignmentFormulas::sealedOptimum(speaker, drivers), volume);

        SealedBox sealed;
        PortedBox ported;
        BandPassBox bandPass;
        QVERIFY(run("sealed", speaker, drivers, sealed, ported, bandPass));
        QCOMPARE_EXACT(sealed.getVolume(), storedVolume);

        // A 10 L starting volume makes the single pushed old value recognisable.
        SealedBox windowSealed(10.0);
        Recorder recorder(windowSealed, ported, bandPass, speaker, drivers);
        QVERIFY(run("sealed", speaker, drivers, windowSealed, ported, bandPass, &recorder));
        QCOMPARE(recorder.log,
                 QStringList({"begin optimizing sealed box", "sealed volume", "end"}));
        QCOMPARE(recorder.oldValues, QList<double>({10.0}));
        QCOMPARE_EXACT(recorder.newValues.at(0), volume);
        QCOMPARE_EXACT(windowSealed.getVolume(), storedVolume);
    }

    void bandpassTable_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("sealedVolume");
        QTest::addColumn<double>("portedVolume");
        QTest::addColumn<double>("resFreq");
        QTest::addColumn<double>("storedSealed");
        QTest::addColumn<double>("storedPorted");
        QTest::addColumn<double>("storedResFreq");
        // Plain "bandpass" rows use ripple 0.7 and gain 0, and the "bandpass 0.5 3" rows use
        // ripple 0.5 and gain 3.
        QTest::newRow("ripple 0.7, gain 0, 1 driver")
            << "bandpass" << 1 << 22.843822843822846 << 15.679999999999996 << 53.57142857142858
            << 22.84 << 15.67 << 53.57;
        QTest::newRow("ripple 0.7, gain 0, 2 drivers")
            << "bandpass" << 2 << 45.68764568764569 << 31.359999999999992 << 53.57142857142858
            << 45.68 << 31.35 << 53.57;
        QTest::newRow("ripple 0.5, gain 3, 1 driver")
            << "bandpass 0.5 3" << 1 << 6.387034092786004 << 8.000000000000002 << 89.13766705777635
            << 6.38 << 8.0 << 89.13;
        QTest::newRow("ripple 0.5, gain 3, 2 drivers")
            << "bandpass 0.5 3" << 2 << 12.774068185572007 << 16.000000000000004
            << 89.13766705777635 << 12.77 << 16.0 << 89.13;
    }

    void bandpassTable()
    {
        QFETCH(QString, rule);
        QFETCH(int, drivers);
        QFETCH(double, sealedVolume);
        QFETCH(double, portedVolume);
        QFETCH(double, resFreq);
        QFETCH(double, storedSealed);
        QFETCH(double, storedPorted);
        QFETCH(double, storedResFreq);
        const Speaker speaker = driver(30, 50, 0.4);
        const bool flat = rule == "bandpass";

        // The flat case uses 0.7 and 0.0, the values optimize() must reproduce for the plain
        // "bandpass" rule.
        const auto raw =
            AlignmentFormulas::bandpass(speaker, drivers, flat ? 0.7 : 0.5, flat ? 0.0 : 3.0);
        QCOMPARE_EXACT(raw.sealedVolume, sealedVolume);
        QCOMPARE_EXACT(raw.portedVolume, portedVolume);
        QCOMPARE_EXACT(raw.resFreq, resFreq);

        SealedBox sealed;
        PortedBox ported;
        BandPassBox bandPass;
        QVERIFY(run(rule, speaker, drivers, sealed, ported, bandPass));
        QCOMPARE_EXACT(bandPass.getSealedVolume(), storedSealed);
        QCOMPARE_EXACT(bandPass.getPortedVolume(), storedPorted);
        QCOMPARE_EXACT(bandPass.getPortedResFreq(), storedResFreq);
        QVERIFY(bandPass.getPortDiam() > 0);

        // The three starting values 5, 6 and 70 become the old values of the sealed volume, ported
        // volume and tuning pushes, in that order.
        BandPassBox windowBandPass(1, 5.0, 6.0, 70.0);
        Recorder recorder(sealed, ported, windowBandPass, speaker, drivers);
        QVERIFY(run(rule, speaker, drivers, sealed, ported, windowBandPass, &recorder));
        // All three pushes sit inside one macro, sealed volume first and tuning last.
        QCOMPARE(recorder.log,
                 QStringList({"begin applying bandpass box alignment", "bandpass sealed volume",
                              "bandpass ported volume", "bandpass tuning", "end"}));
        QCOMPARE(recorder.oldValues, QList<double>({5.0, 6.0, 70.0}));
        QCOMPARE_EXACT(recorder.newValues.at(0), sealedVolume);
        QCOMPARE_EXACT(recorder.newValues.at(1), portedVolume);
        QCOMPARE_EXACT(recorder.newValues.at(2), resFreq);
        // The window path resizes the port after each push, and it must end on the same port as
        // the direct path.
        QCOMPARE_EXACT(windowBandPass.getPortDiam(), bandPass.getPortDiam());
        QCOMPARE_EXACT(windowBandPass.getPortLen(), bandPass.getPortLen());
    }

    // Results that are not a usable box are refused with the reason and the value
    // behind it; the limits themselves are accepted.
    void refusals_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("fs");
        QTest::addColumn<double>("vas");
        QTest::addColumn<double>("qts");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<double>("limit");
        // Reasons are carried as int so they fit a data column, and None marks a row that must be
        // accepted.
        const int applied = AlignmentRefusal::None;
        const int missing = AlignmentRefusal::MissingParameter;

        // The sealed rule accepts Qts 0.706 and refuses 0.707. These refused rows expect a limit
        // of 0.000.
        QTest::newRow("sealed, Qts 0.706")
            << "sealed" << 30.0 << 50.0 << 0.706 << applied << "" << 0.0;
        QTest::newRow("sealed, Qts 0.707")
            << "sealed" << 30.0 << 50.0 << 0.707 << int(AlignmentRefusal::SealedQts) << "" << 0.0;
        QTest::newRow("sealed, Qts 0.9")
            << "sealed" << 30.0 << 50.0 << 0.9 << int(AlignmentRefusal::SealedQts) << "" << 0.0;
        QTest::newRow("bandpass, Qts 0.71")
            << "bandpass" << 30.0 << 50.0 << 0.71 << applied << "" << 0.0;
        // The refusal reports the bandpass Qts limit for its ripple and gain: 0.714 here, and
        // 1.189 for ripple 0.5 and gain 3.
        QTest::newRow("bandpass, Qts 0.72") << "bandpass" << 30.0 << 50.0 << 0.72
                                            << int(AlignmentRefusal::BandpassQts) << "" << 0.714;
        QTest::newRow("bandpass 0.5 3, Qts 1.2")
            << "bandpass 0.5 3" << 30.0 << 50.0 << 1.2 << int(AlignmentRefusal::BandpassQts) << ""
            << 1.189;
        // The zbinden boundary lies between 0.1388 (refused) and 0.139 (accepted).
        QTest::newRow("zbinden, Qts 0.139")
            << "zbinden" << 30.0 << 50.0 << 0.139 << applied << "" << 0.0;
        QTest::newRow("zbinden, Qts 0.1388") << "zbinden" << 30.0 << 50.0 << 0.1388
                                             << int(AlignmentRefusal::ZbindenQts) << "" << 0.0;
        QTest::newRow("zbinden, Qts 0.1")
            << "zbinden" << 30.0 << 50.0 << 0.1 << int(AlignmentRefusal::ZbindenQts) << "" << 0.0;
        // A positive volume too small to keep a hundredth of a litre.
        QTest::newRow("max flat, tiny volume")
            << "maxFlat" << 30.0 << 0.01 << 0.2 << int(AlignmentRefusal::Unusable) << "" << 0.0;
        // A zero or NaN parameter counts as missing and is named in the refusal. A driver with all
        // three at zero reports Fs.
        QTest::newRow("bessel, no Fs") << "bessel" << 0.0 << 50.0 << 0.4 << missing << "Fs" << 0.0;
        QTest::newRow("legendre, no Vas")
            << "legendre" << 30.0 << 0.0 << 0.4 << missing << "Vas" << 0.0;
        QTest::newRow("keeleHoge, no Qts")
            << "keeleHoge" << 30.0 << 50.0 << 0.0 << missing << "Qts" << 0.0;
        QTest::newRow("bullock, NaN Vas")
            << "bullock" << 30.0 << qQNaN() << 0.4 << missing << "Vas" << 0.0;
        QTest::newRow("sealed, no Vas")
            << "sealed" << 30.0 << 0.0 << 0.4 << missing << "Vas" << 0.0;
        QTest::newRow("bandpass, no Fs")
            << "bandpass" << 0.0 << 50.0 << 0.4 << missing << "Fs" << 0.0;
        QTest::newRow("maxFlat, driver with zeros")
            << "maxFlat" << 0.0 << 0.0 << 0.0 << missing << "Fs" << 0.0;
    }

    void refusals()
    {
        QFETCH(QString, rule);
        QFETCH(double, fs);
        QFETCH(double, vas);
        QFETCH(double, qts);
        QFETCH(int, reason);
        QFETCH(QString, parameter);
        QFETCH(double, limit);
        const Speaker speaker = driver(fs, vas, qts);

        // Every box starts from non-default values, so any write on the refused path would show.
        SealedBox sealed(10.0);
        PortedBox ported(1, 20.0, 40.0);
        ported.updatePortDiam(0.0133, 4.5);
        BandPassBox bandPass(1, 5.0, 6.0, 70.0);
        Recorder recorder(sealed, ported, bandPass, speaker, 1);
        AlignmentRefusal refusal;
        const bool accepted = run(rule, speaker, 1, sealed, ported, bandPass, &recorder, &refusal);
        // The reason is compared for accepted rows too, so success must leave the reason at None.
        QCOMPARE(int(refusal.reason), reason);
        QCOMPARE(accepted, reason == AlignmentRefusal::None);
        // An accepted row only needs some logged push; its values are covered by the table tests.
        if (accepted) {
            QVERIFY(!recorder.log.isEmpty());
            return;
        }
        // A refusal pushes nothing, not even the begin and end of a macro.
        QCOMPARE(recorder.log, QStringList());
        QCOMPARE(refusal.parameter, parameter);
        // The value the user is shown: the missing parameter's, or the driver's Qts.
        const double value = parameter == "Fs" ? fs : parameter == "Vas" ? vas : qts;
        // NaN never equals itself, so a NaN Vas is matched by checking that both values are NaN.
        QVERIFY(refusal.value == value || (std::isnan(value) && std::isnan(refusal.value)));
        // Limits are compared as three-decimal text, so 0.714 matches a computed limit that only
        // rounds to it.
        QCOMPARE(QString::number(refusal.limit, 'f', 3), QString::number(limit, 'f', 3));

        // The direct path refuses the same and leaves every box as it was.
        QVERIFY(!run(rule, speaker, 1, sealed, ported, bandPass));
        QCOMPARE_EXACT(sealed.getVolume(), 10.0);
        QCOMPARE_EXACT(ported.getBoxVolume(), 20.0);
        QCOMPARE_EXACT(ported.getResFreq(), 40.0);
        QCOMPARE_EXACT(bandPass.getSealedVolume(), 5.0);
        QCOMPARE_EXACT(bandPass.getPortedVolume(), 6.0);
        QCOMPARE_EXACT(bandPass.getPortedResFreq(), 70.0);
        // This bandpass box was built without a port, and the diameter stays 0 because a refusal
        // never sizes one.
        QCOMPARE_EXACT(bandPass.getPortDiam(), 0.0);
    }

    // One optimizer is reused: the zbinden refusal for Qts 0.1 must not outlive the next rule,
    // which applies.
    void refusalClearedByNextSuccess()
    {
        PortedBox ported;
        // No target is given, so these rules write the ported box directly.
        AlignmentOptimizer optimizer(driver(30, 50, 0.1), ported, 1);
        QVERIFY(!optimizer.alignZbinden());
        QCOMPARE(optimizer.refusal().reason, AlignmentRefusal::ZbindenQts);
        QVERIFY(optimizer.alignBessel());
        QCOMPARE(optimizer.refusal().reason, AlignmentRefusal::None);
    }

    // A ported alignment asked of a sealed optimizer must not touch the sealed box.
    void wrongKindIsIgnored()
    {
        SealedBox sealed(10.0);
        AlignmentOptimizer optimizer(driver(30, 50, 0.4), sealed, 1);
        // QTest fails the test unless exactly this warning is emitted, which checks that the
        // mismatch is reported and not silently skipped.
        QTest::ignoreMessage(QtWarningMsg, "alignBessel called on the wrong kind of box, ignored");
        QVERIFY(!optimizer.alignBessel());
        QCOMPARE_EXACT(sealed.getVolume(), 10.0);
        // The optimizer keeps the sealed kind after the ignored call.
        QCOMPARE(optimizer.getKind(), BoxKind::Sealed);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestAlignments)
#include "tst_alignments.moc"
