/*
 * Exercises the Speaker record: writing and reading it as a "speaker" DOM element, validity from
 * vendor and model, tolerant equality, filling in missing Q values and the force factor, derived
 * Cms, Mms and Bl, the Qts agreement check, lookup by attribute name and use as a Qt meta type.
 * Most tests build a record through setters or from an XML fixture via read, then compare getters
 * with hand-worked figures. The round trips go through a serialized byte array, so escaping and
 * number formatting are part of what is checked.
 */
#include "model/speaker.h"
#include "testenvironment.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMetaType>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>
#include <utility>

class TestSpeaker : public QObject
{
    Q_OBJECT

private:
    // Parses a fixture into a fresh Speaker; a fixture that is not well-formed XML aborts the
    // whole run through qFatal instead of failing one case.
    static Speaker read(const QString &xml)
    {
        QDomDocument doc;
        if (!doc.setContent(xml))
            qFatal("bad fixture");
        Speaker s;
        s.fromDomElement(doc.documentElement());
        return s;
    }

private slots:
    void defaultRecord()
    {
        const Speaker s;
        QVERIFY(!s.isValid());
        QVERIFY(s.getVendor().isNull());
        QCOMPARE(s.getVc(), 1);
        QVERIFY(s == Speaker());

        QDomDocument doc;
        const QDomElement e = s.toDomElement(doc);
        QCOMPARE(e.tagName(), QStringLiteral("speaker"));
        // Seventeen attributes are the vendor and model names, the fourteen figures checked below
        // and vc, so every field is written even when it holds its default.
        QCOMPARE(e.attributes().count(), 17);
        QCOMPARE(e.attribute("vendor", "x"), QString());
        QCOMPARE(e.attribute("model", "x"), QString());
        for (const char *name : {"fs", "vas", "re", "qts", "sd", "xmax", "z", "le", "qms", "qes",
                                 "spl", "pe", "bl", "dia"})
            QCOMPARE(e.attribute(name), QStringLiteral("0"));
        QCOMPARE(e.attribute("vc"), QStringLiteral("1"));
        // Written without names, read back without names: still not a driver.
        Speaker back;
        back.setVendor("v");
        // Reading replaces the vendor set just before with the empty value from the element, so an
        // empty name in the file wins over what the object held.
        back.fromDomElement(e);
        QVERIFY(!back.isValid());
    }

    void validity()
    {
        Speaker s;
        s.setVendor("Acme");
        QVERIFY(!s.isValid());
        s.setModel("W10");
        QVERIFY(s.isValid());
        // A fixture without a vendor is invalid whatever numbers it carries; both names are
        // needed.
        QVERIFY(!read("<speaker model='W10' fs='20'/>").isValid());
        QVERIFY(read("<speaker vendor='Acme' model='W10'/>").isValid());
    }

    void readNumbers_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<double>("fs");
        QTest::addColumn<int>("vc");
        QTest::newRow("plain") << "<speaker fs='27.5' vc='2'/>" << 27.5 << 2;
        QTest::newRow("exponent") << "<speaker fs='2.75e1'/>" << 27.5 << 1;
        // "27,5" is rejected outright rather than read as 27 or 27.5, leaving the default 0.
        QTest::newRow("decimal comma") << "<speaker fs='27,5'/>" << 0.0 << 1;
        QTest::newRow("letters") << "<speaker fs='abc' vc='x'/>" << 0.0 << 1;
        QTest::newRow("empty") << "<speaker fs='' vc=''/>" << 0.0 << 1;
        // vc falls back to 1 not only when it is missing or unparsable but also for 0.
        QTest::newRow("vc zero") << "<speaker vc='0'/>" << 0.0 << 1;
        QTest::newRow("no attributes") << "<speaker/>" << 0.0 << 1;
    }

    void readNumbers()
    {
        QFETCH(QString, xml);
        QFETCH(double, fs);
        QFETCH(int, vc);
        const Speaker s = read(xml);
        QCOMPARE(s.getFs(), fs);
        QCOMPARE(s.getVc(), vc);
    }

    void roundTripKeepsSixDigits()
    {
        Speaker s;
        // Non-ASCII letters and the XML specials & and < in the vendor must survive escaping on
        // write and unescaping on read.
        s.setVendor(QStringLiteral("Seas \u00e9 & <co>"));
        s.setModel("L26RO4Y");
        s.setFs(24.4);
        s.setVas(123.456789);
        s.setRe(3.2);
        s.setQts(0.33);
        s.setSd(0.0214);
        s.setZ(4);
        s.setQms(3.5);
        s.setQes(0.36);
        s.setSpl(88.5);
        s.setPe(150);
        s.setLe(0.6);
        s.setXmax(6.5);
        s.setBl(8.1);
        s.setDia(0.231);
        s.setVc(2);
        QDomDocument doc;
        doc.appendChild(s.toDomElement(doc));
        QDomDocument reread;
        QVERIFY(reread.setContent(doc.toByteArray(1)));
        Speaker back;
        back.fromDomElement(reread.documentElement());
        QCOMPARE(back.getVendor(), s.getVendor());
        // Numbers are written with six significant digits: 123.456789 becomes 123.457, so Vas is
        // the one field that changes, since every other value fits in six digits.
        QCOMPARE(back.getVas(), 123.457);
        // With Vas restored, equality shows that every other figure and vc came back within the
        // equality tolerance.
        back.setVas(s.getVas());
        QVERIFY(back == s);
    }

    void controlCharactersAreCleaned()
    {
        Speaker s;
        s.setVendor(QString("Ac") + QChar(0x1) + "me");
        // 0xFFFE is a non-character and 0xD800 a lone high surrogate; neither may appear in XML,
        // so each comes back as U+FFFD, as does the control character 0x1 in the vendor.
        s.setModel(QString("W") + QChar(0xFFFE) + QChar(0xD800));
        QDomDocument doc;
        doc.appendChild(s.toDomElement(doc));
        QDomDocument reread;
        QVERIFY(reread.setContent(doc.toByteArray(1)));
        Speaker back;
        back.fromDomElement(reread.documentElement());
        QCOMPARE(back.getVendor(), QString("Ac\uFFFDme"));
        QCOMPARE(back.getModel(), QString("W\uFFFD\uFFFD"));
    }

    void equality_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << 1.0 << 1.0 << true;
        // Figures compare relatively, not exactly: values one ulp apart are equal, while a
        // difference of 1e-6 on 1 is not.
        QTest::newRow("one ulp") << 1.0 << 1.0000000000000002 << true;
        QTest::newRow("1e-6 apart") << 1.0 << 1.000001 << false;
        // 0 and -0 are equal, and NaN is unequal even to itself, as with plain double comparison.
        QTest::newRow("zeros") << 0.0 << -0.0 << true;
        QTest::newRow("nan") << qQNaN() << qQNaN() << false;
        // At 1e300 a one-ulp step is about 2e284 in absolute terms and still compares equal, which
        // only a relative tolerance allows.
        QTest::newRow("large") << 1e300 << 1e300 * (1 + 2.220446049250313e-16) << true;
    }

    void equality()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equal);
        Speaker x;
        Speaker y;
        x.setDia(a);
        y.setDia(b);
        QCOMPARE(x == y, equal);
        // != must be the exact negation of == in each row.
        QCOMPARE(x != y, !equal);
    }

    void equalityIgnoresNamesNotVc()
    {
        Speaker x;
        Speaker y;
        x.setVendor("A");
        y.setVendor("B");
        y.setModel("M");
        // Vendor and model take no part in equality: an unnamed record equals one with other
        // names.
        QVERIFY(x == y);
        y.setVc(2);
        // vc does take part, so a change of coil count alone makes two records differ.
        QVERIFY(x != y);
    }

    void completeParameters_data()
    {
        QTest::addColumn<double>("qes");
        QTest::addColumn<double>("qms");
        QTest::addColumn<double>("qts");
        QTest::addColumn<double>("expQes");
        QTest::addColumn<double>("expQms");
        QTest::addColumn<double>("expQts");
        // The three Q values are linked by 1/Qts = 1/Qes + 1/Qms; here 0.5 * 2 / (0.5 + 2) = 0.4,
        // and the next two rows solve the same relation for the other missing value.
        QTest::newRow("qts from qes, qms") << 0.5 << 2.0 << 0.0 << 0.5 << 2.0 << 0.4;
        QTest::newRow("qms from qes, qts") << 0.5 << 0.0 << 0.4 << 0.5 << 2.0 << 0.4;
        QTest::newRow("qes from qms, qts") << 0.0 << 2.0 << 0.4 << 0.5 << 2.0 << 0.4;
        // With Qts equal to Qes the relation would need an infinite Qms, so Qms is left at 0.
        QTest::newRow("qts equals qes") << 0.5 << 0.0 << 0.5 << 0.5 << 0.0 << 0.5;
        QTest::newRow("all set") << 0.5 << 3.0 << 0.3 << 0.5 << 3.0 << 0.3;
        // With two of the three missing nothing can be solved, and all stay as given.
        QTest::newRow("only one") << 0.5 << 0.0 << 0.0 << 0.5 << 0.0 << 0.0;
    }

    void completeParameters()
    {
        QFETCH(double, qes);
        QFETCH(double, qms);
        QFETCH(double, qts);
        Speaker s;
        s.setQes(qes);
        s.setQms(qms);
        s.setQts(qts);
        s.completeParameters();
        QTEST(s.getQes(), "expQes");
        QTEST(s.getQms(), "expQms");
        QFETCH(double, expQts);
        // Qts comes from a division and may differ in its last bits; adding 1 keeps qFuzzyCompare
        // meaningful when the expected value is 0.
        QVERIFY(qFuzzyCompare(s.getQts() + 1, expQts + 1));
        // With Fs, Vas, Sd and Re all 0 the force factor cannot be derived and stays 0.
        QCOMPARE(s.getBl(), 0.0);
    }

    void forceFactor()
    {
        Speaker s;
        s.setFs(30);
        s.setRe(5.6);
        s.setQes(0.45);
        s.setVas(50);
        s.setSd(0.0214);
        s.completeParameters();
        // Cms = 0.05 / (0.0214^2 * 142062.669), Mms = 1 / (Cms w^2), bl = sqrt(Mms w Re / Qes)
        const double w = 6.283185307179586 * 30;
        // Vas is given in litres, so 50 becomes 0.05 m³; 142062.669 is rho c² for the air of the
        // worked example above derivedValues.
        const double cms = 0.05 / (0.0214 * 0.0214 * 142062.669);
        const double expected = std::sqrt(1 / (cms * w * w) * w * 5.6 / 0.45);
        QCOMPARE(s.getBl(), expected);
        QVERIFY(s.getBl() > 9 && s.getBl() < 9.5); // about 9.27 T*m

        // A nonzero Bl that is already set is kept by completeParameters, not replaced by the
        // derived value.
        Speaker kept = s;
        kept.setBl(99);
        kept.completeParameters();
        QCOMPARE(kept.getBl(), 99.0);

        Speaker noSd = s;
        noSd.setBl(0);
        noSd.setSd(0);
        // Without Sd the compliance cannot be found, and Bl stays 0 rather than becoming NaN or
        // infinite.
        noSd.completeParameters();
        QCOMPARE(noSd.getBl(), 0.0);
    }

    // A hand-worked driver: fs 50 Hz, Vas 20 L, Sd 0.02 m², Re 6 ohm, Qes 0.5, in air of
    // rho 1.204 kg/m³ and c 343.5 m/s (rho c² = 142062.669 Pa).
    //   Cms = Vas / (rho c² Sd²)      = 0.020 / (142062.669 * 0.0004)  = 0.351957 mm/N
    //   Mms = 1 / ((2 pi fs)² Cms)    = 1 / (98696.04 * 3.51957e-4)   = 28.7879 g
    //   Bl  = sqrt(2 pi fs Mms Re / Qes) = sqrt(314.159 * 0.0287879 * 12) = 10.4177 T*m
    void derivedValues()
    {
        Speaker s;
        s.setFs(50);
        s.setVas(20);
        s.setSd(0.02);
        s.setRe(6);
        s.setQes(0.5);
        // derivedCms is in m/N and derivedMms in kg; times 1000 they match the mm/N and g of the
        // worked figures.
        QVERIFY(std::fabs(s.derivedCms() * 1000 - 0.351957) < 1e-6);
        QVERIFY(std::fabs(s.derivedMms() * 1000 - 28.7879) < 1e-4);
        QVERIFY(std::fabs(s.derivedBl() - 10.4177) < 1e-4);

        // The three values give back the figures they came from: the resonance of mass
        // and compliance, the electrical Q of the motor, and Vas from the compliance.
        const double pi = 3.141592653589793;
        QVERIFY(qFuzzyCompare(1 / (2 * pi * std::sqrt(s.derivedMms() * s.derivedCms())), 50.0));
        QVERIFY(qFuzzyCompare(2 * pi * 50 * s.derivedMms() * 6 / std::pow(s.derivedBl(), 2), 0.5));
        QVERIFY(qFuzzyCompare(1.204 * 343.5 * 343.5 * 0.02 * 0.02 * s.derivedCms() * 1000, 20.0));

        // completeParameters fills in the same force factor.
        Speaker completed = s;
        completed.completeParameters();
        QCOMPARE(completed.getBl(), s.derivedBl());
    }

    void derivedValuesNeedTheirFigures_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("cms");
        QTest::addColumn<bool>("mms");
        QTest::addColumn<bool>("bl");
        QTest::newRow("vas") << "vas" << false << false << false;
        QTest::newRow("sd") << "sd" << false << false << false;
        QTest::newRow("fs") << "fs" << true << false << false;
        QTest::newRow("re") << "re" << true << true << false;
        QTest::newRow("qes") << "qes" << true << true << false;
    }

    // Without a figure it needs a derived value is unknown (NaN), never 0 or infinite.
    void derivedValuesNeedTheirFigures()
    {
        QFETCH(QString, missing);
        QString attributes = "fs='50' vas='20' sd='0.02' re='6' qes='0.5'";
        // Zeroes one input: for "fs" the pattern fs='[^']*' turns fs='50' into fs='0' and leaves
        // the other four figures as they are.
        attributes.replace(QRegularExpression(missing + "='[^']*'"), missing + "='0'");
        const Speaker s = read("<speaker vendor='V' model='M' " + attributes + "/>");
        // The rows give the chain of inputs: Cms needs Vas and Sd, Mms also needs Fs, and Bl also
        // needs Re and Qes.
        QTEST(std::isfinite(s.derivedCms()), "cms");
        QTEST(std::isfinite(s.derivedMms()), "mms");
        QTEST(std::isfinite(s.derivedBl()), "bl");
    }

    void qtsAgreement_data()
    {
        QTest::addColumn<double>("qts");
        QTest::addColumn<double>("qes");
        QTest::addColumn<double>("qms");
        QTest::addColumn<double>("deviation");
        // Qes 0.5 and Qms 2 give 0.5 * 2 / 2.5 = 0.4.
        QTest::newRow("agree") << 0.4 << 0.5 << 2.0 << 0.0;
        // The deviation is relative to the combined value: |0.41 - 0.4| / 0.4 = 0.025, and 0.38
        // gives 0.02 / 0.4 = 0.05, in either direction.
        QTest::newRow("2.5 % above") << 0.41 << 0.5 << 2.0 << 0.025;
        QTest::newRow("5 % below") << 0.38 << 0.5 << 2.0 << 0.05;
        // 0.4121 gives 0.0121 / 0.4 = 0.03025, just above the 3 % border used at the end.
        QTest::newRow("just over 3 %") << 0.4121 << 0.5 << 2.0 << 0.03025;
        // With any of the three at 0 there is nothing to compare, and the deviation is NaN instead
        // of a number.
        QTest::newRow("no qts") << 0.0 << 0.5 << 2.0 << qQNaN();
        QTest::newRow("no qms") << 0.4 << 0.5 << 0.0 << qQNaN();
        QTest::newRow("no qes") << 0.4 << 0.0 << 2.0 << qQNaN();
    }

    void qtsAgreement()
    {
        QFETCH(double, qts);
        QFETCH(double, qes);
        QFETCH(double, qms);
        QFETCH(double, deviation);
        Speaker s;
        s.setQts(qts);
        s.setQes(qes);
        s.setQms(qms);
        if (std::isnan(deviation)) {
            QVERIFY(std::isnan(s.qtsDeviation()));
            return;
        }
        // Every row that gets here uses Qes 0.5 and Qms 2, so the combined Qts is 0.4.
        QVERIFY(qFuzzyCompare(s.combinedQts(), 0.4));
        QVERIFY2(std::fabs(s.qtsDeviation() - deviation) < 1e-12,
                 qPrintable(QString::number(s.qtsDeviation(), 'g', 17)));
        // qtsTolerance must lie at the 3 % border: 0.025 must not exceed it, while 0.03025 and
        // 0.05 must.
        QCOMPARE(s.qtsDeviation() > Speaker::qtsTolerance, deviation > 0.03);
    }

    void numberByAttribute()
    {
        const Speaker s = read("<speaker vendor='V' model='M' fs='31' vas='52' re='5.5' qts='0.41' "
                               "sd='0.03' z='8' qms='3.1' qes='0.46' spl='89' pe='100' le='0.8' "
                               "xmax='6.5' bl='9.2' dia='0.23' vc='2'/>");
        const QList<std::pair<QString, double>> expected = {
            {"fs", 31},  {"vas", 52},   {"re", 5.5},   {"qts", 0.41}, {"sd", 0.03},
            {"z", 8},    {"qms", 3.1},  {"qes", 0.46}, {"spl", 89},   {"pe", 100},
            {"le", 0.8}, {"xmax", 6.5}, {"bl", 9.2},   {"dia", 0.23}, {"vc", 2}};
        // vc comes back through number as a double, alongside the fourteen figures.
        for (const auto &[attribute, value] : expected)
            QCOMPARE(s.number(attribute), value);
        QVERIFY(std::isnan(s.number("vendor")));
        // Names are matched case-sensitively, and text attributes such as vendor have no number,
        // so both give NaN.
        QVERIFY(std::isnan(s.number("FS")));
    }

    void metaType()
    {
        // Speaker must be known to the meta-type system by this name, and a QVariant holding it
        // must give back the figures and compare equal to another wrapping of the same record.
        const QMetaType type = QMetaType::fromName("Speaker");
        QVERIFY(type.isValid());
        Speaker s;
        s.setFs(20);
        const QVariant v = QVariant::fromValue(s);
        QCOMPARE(v.value<Speaker>().getFs(), 20.0);
        QVERIFY(v == QVariant::fromValue(s));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestSpeaker)
#include "tst_speaker.moc"
