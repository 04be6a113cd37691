#include "project/driverfinder.h"
#include "testhelpers.h"

#include <QTest>

#include <cmath>

using namespace DriverFinder;

Q_DECLARE_METATYPE(DriverFinder::Targets)

// The search for the drivers that meet a box's targets: the boxes it sizes, the figures
// it reports, the reasons it gives for the drivers it leaves out, and that it sizes each
// driver once however the targets change.
class TestDriverFinder : public QObject
{
    Q_OBJECT

    // A driver with everything the analysis needs: Bl from Qes, Le 0 so that the level
    // far above resonance is the plain reference efficiency's.
    static Speaker complete(const QString &model, double fs, double vas, double qts)
    {
        Speaker s = driver(QStringLiteral("Acme"), model, fs, vas, qts);
        s.setQes(qts * 1.1);
        s.setQms(qts * 1.1 / 0.1); // 1/Qts = 1/Qes + 1/Qms
        s.setRe(6);
        s.setPe(100);
        s.completeParameters();
        return s;
    }

    static Drivers listOf(const QList<Speaker> &speakers)
    {
        return {int(speakers.size()), [speakers](int i) { return speakers.at(i); }};
    }

    static Settings only(BoxKind kind)
    {
        Settings settings;
        settings.kinds = {kind};
        return settings;
    }

    // The reference fixture: Fs 30 Hz, Vas 50 L, Qts 0.4.
    static QList<Speaker> reference() { return {complete(QStringLiteral("W"), 30, 50, 0.4)}; }

private slots:
    void initTestCase() { TestEnvironment::setUp(); }

    // The boxes are those of the published alignments for Fs 30 Hz, Vas 50 L, Qts 0.4,
    // stored cut to hundredths: a sealed box of total Q 0.707, the vented "max flat"
    // (20·Vas·Qts^3.3, Fs·(Vas/Vb)^0.31) and the bandpass box of ripple 0.7, gain 0.
    void sizesByTheOptimizeAlignment_data()
    {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("fb");
        QTest::newRow("sealed") << BoxKind::Sealed << 1 << 23.53 << 0.0;
        QTest::newRow("ported") << BoxKind::Ported << 1 << 48.61 << 30.26;
        QTest::newRow("bandpass") << BoxKind::BandPass << 1 << 22.84 + 15.67 << 53.57;
        // Two drivers: twice the volume, the same tuning.
        QTest::newRow("two ported") << BoxKind::Ported << 2 << 97.23 << 30.26;
    }
    void sizesByTheOptimizeAlignment()
    {
        QFETCH(BoxKind, kind);
        QFETCH(int, count);
        QFETCH(double, volume);
        QFETCH(double, fb);
        Search search(listOf(reference()));
        Settings settings = only(kind);
        settings.driverCount = count;
        const Result result = search.run(settings);
        QCOMPARE(result.rows.size(), std::size_t(1));
        const Row &row = result.rows.front();
        QCOMPARE(row.kind, kind);
        QCOMPARE(row.model, QStringLiteral("W"));
        QVERIFY(std::abs(row.volume - volume) < 0.011 * count);
        QCOMPARE(row.fb.has_value(), fb > 0);
        if (fb > 0)
            QVERIFY(std::abs(*row.fb - fb) < 1e-9);
        QCOMPARE(row.portLength.has_value(), namesOf(kind).vented);
    }

    // A sealed box of total Q 0.707 is a Butterworth high pass at Fc = Fs·Qtc/Qts: its
    // -3 dB point is Fc, given as the chart sample just below it. Far above Fc, with no
    // voice coil inductance, the level at 1 W is the reference efficiency's,
    // eta0 = rho/(2 pi c)·Bl²Sd²/(Re·Mms²), radiated into half space at 1 m; the most power
    // at 1 kHz is N·Pe (the excursion there is tiny), 20 dB above 1 W for 100 W.
    void sealedFiguresFollowTheClosedForms()
    {
        const Speaker s = complete(QStringLiteral("W"), 30, 50, 0.4);
        Search search(listOf({s}));
        Settings settings = only(BoxKind::Sealed);
        settings.frequency = 1000;
        const Result result = search.run(settings);
        QCOMPARE(result.rows.size(), std::size_t(1));
        const Row &row = result.rows.front();
        const double fc = 30 * std::sqrt(1 + 50 / row.volume);
        QVERIFY(std::abs(fc - 30 * 0.707 / 0.4) < 0.05);
        QVERIFY(row.f3.has_value());
        QVERIFY2(*row.f3 <= fc && fc < *row.f3 * EnclosureResponse::gridStep,
                 qPrintable(QString::number(*row.f3)));

        const double rho = EnclosureAnalysis::rho;
        const double c = std::sqrt(EnclosureAnalysis::rhoC2 / rho);
        const double sd = s.getSd();
        const double cms = (s.getVas() / 1000) / (EnclosureAnalysis::rhoC2 * sd * sd);
        const double mms = 1 / (std::pow(2 * M_PI * s.getFs(), 2) * cms);
        const double bl = std::sqrt(2 * M_PI * s.getFs() * mms * s.getRe() / s.getQes());
        const double eta0 = rho / (2 * M_PI * c) * bl * bl * sd * sd / (s.getRe() * mms * mms);
        // Acoustic power eta0·1 W into half space: I = P/(2 pi r²), p² = I·rho·c.
        const double pressure = std::sqrt(eta0 / (2 * M_PI) * rho * c);
        const double spl0 = 20 * std::log10(pressure / EnclosureAnalysis::referencePressure);
        QVERIFY(row.sensitivity.has_value() && row.maxSpl.has_value());
        QVERIFY2(std::abs(*row.sensitivity - spl0) < 0.05,
                 qPrintable(QStringLiteral("%1 vs %2").arg(*row.sensitivity).arg(spl0)));
        QVERIFY(std::abs(*row.maxSpl - (spl0 + 20)) < 0.05);

        // The highest F3 compares the point as reported: out just below it, in at Fc.
        settings.targets.maxF3 = *row.f3 - 0.01;
        QCOMPARE(search.run(settings).count(Reason::F3), 1);
        settings.targets.maxF3 = fc;
        QCOMPARE(search.run(settings).rows.size(), std::size_t(1));
    }

    // Each pair is counted once, under the first reason that applies; the rows are the
    // pairs that meet everything.
    void countsEachReason_data()
    {
        QTest::addColumn<QList<Speaker>>("speakers");
        QTest::addColumn<Targets>("targets");
        QTest::addColumn<QList<int>>("counts"); // by Reason, Kept first

        const Speaker fine = complete(QStringLiteral("Fine"), 30, 50, 0.4);
        Speaker noFs = fine;
        noFs.setFs(0);
        Speaker noPe = complete(QStringLiteral("NoPe"), 30, 50, 0.4);
        noPe.setPe(0);
        // Qts 0.8: no sealed box of total Q 0.707, no bandpass sealed chamber (Qts < 0.714).
        const Speaker loose = complete(QStringLiteral("Loose"), 30, 50, 0.8);
        const QList<Speaker> mixed{fine, noFs, loose, noPe};

        QTest::newRow("no targets")
            << mixed << Targets() << QList<int>{7, 3, 2, 0, 0, 0, 0, 0, 0, 0};
        Targets small;
        small.maxVolume = 30; // sealed 23.53 L only; Qts 0.8's ported box is large
        QTest::newRow("volume") << mixed << small << QList<int>{2, 3, 2, 0, 5, 0, 0, 0, 0, 0};
        Targets spl;
        spl.minMaxSpl = 0; // anything computable: the driver without Pe is incomplete
        QTest::newRow("max SPL needs Pe")
            << mixed << spl << QList<int>{4, 6, 2, 0, 0, 0, 0, 0, 0, 0};
        Targets size;
        size.minCutout = 0.25; // every driver's is 0.2 m
        QTest::newRow("size") << mixed << size << QList<int>{0, 3, 2, 7, 0, 0, 0, 0, 0, 0};
        Targets port;
        port.maxPortLength = 0.01; // no port that short; the sealed box has none
        QTest::newRow("port length")
            << QList<Speaker>{fine} << port << QList<int>{1, 0, 0, 0, 0, 0, 2, 0, 0, 0};
        Targets loud;
        loud.minSensitivity = 200;
        QTest::newRow("sensitivity")
            << QList<Speaker>{fine} << loud << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 3, 0};
        QTest::newRow("empty list") << QList<Speaker>() << small << QList<int>(10, 0);
    }
    void countsEachReason()
    {
        QFETCH(QList<Speaker>, speakers);
        QFETCH(Targets, targets);
        QFETCH(QList<int>, counts);
        // The three kinds the counts are made for, whatever other kinds there are.
        Settings settings;
        settings.kinds = {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass};
        settings.targets = targets;
        const Result result = Search(listOf(speakers)).run(settings);
        QList<int> got;
        for (int count : result.counts)
            got << count;
        QCOMPARE(got, counts);
        QCOMPARE(result.rows.size(), std::size_t(counts.front()));
        for (const Row &row : result.rows) {
            QVERIFY(std::isfinite(row.volume));
            for (const auto &figure : {row.f3, row.fb, row.portLength, row.sensitivity, row.maxSpl})
                QVERIFY(!figure || std::isfinite(*figure));
        }
    }

    // With no driver left the result names the target that took out the most pairs.
    void namesTheTargetThatRemovedTheMost()
    {
        Settings settings;
        settings.targets.maxVolume = 1; // every box
        settings.targets.minSensitivity = 200;
        const Result result = Search(listOf(reference())).run(settings);
        QVERIFY(result.rows.empty());
        QCOMPARE(result.mostRemoving(), std::optional<Reason>(Reason::Volume));
        QCOMPARE(Search(listOf({})).run(settings).mostRemoving(), std::optional<Reason>());
    }

    // The rows the sizing kept give the same figures as a design aligned directly.
    void rowsAgreeWithTheDirectAlignment()
    {
        QList<Speaker> speakers;
        for (int i = 0; i < 12; ++i)
            speakers << complete(QStringLiteral("W%1").arg(i), 20 + 5 * i, 10 + 9 * i,
                                 0.25 + 0.04 * i);
        Settings settings;
        settings.driverCount = 2;
        settings.frequency = 40;
        const Result result = Search(listOf(speakers)).run(settings);
        QVERIFY(result.rows.size() > 20);
        for (const Row &row : result.rows) {
            const std::optional<Design> design =
                sizedDesign(speakers.at(row.driver), row.kind, settings.driverCount);
            QVERIFY(design.has_value());
            const Row direct = rowOf(*design, row.kind, settings.frequency);
            QCOMPARE(row.volume, direct.volume);
            QCOMPARE(row.f3, direct.f3);
            QCOMPARE(row.fb, direct.fb);
            QCOMPARE(row.portLength, direct.portLength);
            QCOMPARE(row.sensitivity, direct.sensitivity);
            QCOMPARE(row.maxSpl, direct.maxSpl);
        }
    }

    // The port velocity target compares the peak air velocity at the power with the
    // limit, as the summary's port check does.
    void portVelocityAtThePower()
    {
        const QList<Speaker> speakers = reference();
        Design design = *sizedDesign(speakers.front(), BoxKind::Ported, 1);
        design.inputPower = 50;
        const double velocity = design.portFit(BoxKind::Ported)->currentVelocity;
        QVERIFY(velocity > 0);
        Search search(listOf(speakers));
        Settings settings = only(BoxKind::Ported);
        settings.power = 50;
        settings.targets.maxPortVelocity = velocity * 1.0001;
        QCOMPARE(search.run(settings).rows.size(), std::size_t(1));
        settings.targets.maxPortVelocity = velocity * 0.9999;
        QCOMPARE(search.run(settings).count(Reason::PortVelocity), 1);
    }

    // Each driver and kind is sized once for a driver count, whatever the targets do;
    // a cancelled run leaves nothing behind and the next one is whole.
    void sizesOnceAndCancels()
    {
        QList<Speaker> speakers;
        for (int i = 0; i < 700; ++i)
            speakers << complete(QStringLiteral("W%1").arg(i), 20 + i % 40, 10 + i % 70,
                                 0.2 + (i % 50) / 100.0);
        Search search(listOf(speakers));
        const std::atomic<bool> stop{true};
        Settings settings;
        QVERIFY(search.run(settings, &stop).cancelled);
        QCOMPARE(search.sizedPairs(), 0L);

        const Result all = search.run(settings);
        QVERIFY(!all.cancelled);
        QCOMPARE(search.sizedPairs(), 700L * boxKindCount);
        settings.targets.maxVolume = 40;
        settings.targets.maxF3 = 45;
        settings.frequency = 60;
        settings.power = 10;
        const Result narrowed = search.run(settings);
        QCOMPARE(search.sizedPairs(), 700L * boxKindCount);
        QVERIFY(!narrowed.rows.empty() && narrowed.rows.size() < all.rows.size());
        // The same as a fresh search.
        const Result fresh = Search(listOf(speakers)).run(settings);
        QCOMPARE(fresh.counts, narrowed.counts);

        settings.driverCount = 2;
        search.run(settings);
        QCOMPARE(search.sizedPairs(), 2 * 700L * boxKindCount);
    }

    void sortsByAnyColumn()
    {
        auto rowWith = [](const char *vendor, double volume, std::optional<double> fb) {
            Row row;
            row.vendor = QLatin1String(vendor);
            row.volume = volume;
            row.fb = fb;
            return row;
        };
        std::vector<Row> rows{rowWith("b", 30, 40), rowWith("a", 10, std::nullopt),
                              rowWith("c", 20, 30)};
        const auto vendors = [&rows] {
            QString text;
            for (const Row &row : rows)
                text += row.vendor;
            return text;
        };
        sortRows(rows, Column::Volume);
        QCOMPARE(vendors(), QStringLiteral("acb"));
        sortRows(rows, Column::Volume, false);
        QCOMPARE(vendors(), QStringLiteral("bca"));
        // A row without the figure goes last both ways.
        sortRows(rows, Column::Fb);
        QCOMPARE(vendors(), QStringLiteral("cba"));
        sortRows(rows, Column::Fb, false);
        QCOMPARE(vendors(), QStringLiteral("bca"));
        sortRows(rows, Column::Vendor);
        QCOMPARE(vendors(), QStringLiteral("abc"));
        for (int i = 0; i < columnCount; ++i) {
            Column column = Column::Vendor;
            QVERIFY(columnFromName(columnName(Column(i)), &column));
            QCOMPARE(column, Column(i));
        }
    }
};

QTEST_GUILESS_MAIN(TestDriverFinder)
#include "tst_driverfinder.moc"
