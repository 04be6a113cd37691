/*
 * Checks ventaro-cli on a passive-radiator box, run as a child process. initTestCase writes two
 * projects by adding a passive box to the shared design.vnp. One radiator is so large and lossless
 * that it acts like the air in a port, and its curves must match the vented box's. The other, a
 * published pair of radiators, is used for excursion, summary figures, warnings and alignment. run
 * turns a leading '@' into the temporary directory's path, and curve reads one value per frequency
 * from the CSV output.
 */
#include "testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// Used as Cab = Vb/ρc² for the box's acoustic compliance in initTestCase.
constexpr double rhoC2 = 142062.669; // Pa, air

} // namespace

// ventaro-cli on the passive-radiator box, run as a process.
class TestCliPassive : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Stays -1 unless run finds a normal exit.
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    QTemporaryDir dir;

    Result run(QStringList arguments) const
    {
        // "@/purifi.vnp" becomes the temporary directory's path followed by "/purifi.vnp"; other
        // arguments are left alone.
        for (QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('@')))
                argument = dir.path() + argument.mid(1);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_DATA_HOME", dir.filePath("home/data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("home/config"));
        env.insert("LC_ALL", "C.UTF-8");
        for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(display);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VENTARO_CLI), arguments);
        process.waitForFinished(60000);
        Result result;
        // A crash gives -1, so it never equals an expected status such as 0, 1 or 2.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The design of the other command-line tests with a passive-radiator box added.
    bool writeProject(const QString &name, const QByteArray &radiator, double volume, double fb)
    {
        QFile in(VENTARO_TEST_DATA "/design.vnp");
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = in.readAll();
        // A passive box with tuning res and ql 7, holding a sealed box of the given volume and the
        // radiator element the caller passes.
        const QByteArray box = "<box type=\"passive\" res=\"" + QByteArray::number(fb) +
                               "\" ql=\"7\"><box type=\"sealed\" volume=\"" +
                               QByteArray::number(volume) + "\"/>" + radiator + "</box>";
        // QByteArray::replace changes every "<layout"; with none the file is written unchanged and
        // the call still succeeds.
        text.replace("<layout", box + "\n <layout");
        QFile out(dir.filePath(name));
        // Succeeds only if the whole text was written.
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }

    // One value per frequency from curve's JSON form.
    QList<double> curve(const QString &project, const char *box, const char *quantity,
                        const char *freqs)
    {
        // The CSV output has a header line, skipped below, and then one "frequency,value" row per
        // frequency.
        const Result result = run({"curve", project, "--box", box, "--quantity", quantity, "--freq",
                                   freqs, "--format", "csv"});
        // A failed run is only logged; the list then comes back empty or short, and the callers'
        // size checks catch that.
        if (result.status != 0)
            qWarning() << result.err;
        QList<double> values;
        const QList<QByteArray> lines = result.out.trimmed().split('\n');
        for (const QByteArray &line : lines.mid(1))
            values << line.split(',').value(1).toDouble();
        return values;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // A radiator of enormous Vas and Qms is the port's air: its mass for the vented box's
        // 40 L at 35 Hz is the acoustic mass 1/(wb²·Cab) over Sd², less its own 60 g.
        const double sd = 0.02;
        const double omega = 2 * pi * 35;
        const double cab = 40.0 / 1000 / rhoC2;
        // ω = 2π·35 ≈ 219.9 and Cab = 0.04/142062.669 ≈ 2.82e-7 give about 73.4 kg/m⁴; times Sd²
        // that is about 29.4 g, so added comes to about −30.6 g, and mms plus added equals the
        // port's mass.
        const double added = 1 / (omega * omega * cab) * sd * sd * 1000 - 60;
        QVERIFY(writeProject("port-like.vnp",
                             "<radiator num=\"1\" sd=\"0.02\" vas=\"1e9\" mms=\"60\" qms=\"1e9\" "
                             "xmax=\"15\" dia=\"0.2\" added=\"" +
                                 QByteArray::number(added, 'f', 2) + "\"/>",
                             40, 35));
        // Purifi PTT6.5PR-01A as published, no added mass.
        QVERIFY(writeProject("purifi.vnp",
                             "<radiator num=\"2\" sd=\"0.0133\" vas=\"26.2\" mms=\"80\" "
                             "qms=\"10.9\" xmax=\"15\" dia=\"0.18\" added=\"0\"/>",
                             20, 30));
    }

    // The port-like radiator gives the vented box's curves.
    void portLike()
    {
        // Six frequencies on both sides of the 35 Hz tuning.
        const char *freqs = "15,25,35,50,80,200";
        for (const char *quantity : {"spl", "response"}) {
            const QList<double> passive = curve("@/port-like.vnp", "passive", quantity, freqs);
            const QList<double> ported = curve("@/port-like.vnp", "ported", quantity, freqs);
            QCOMPARE(passive.size(), 6);
            QCOMPARE(ported.size(), 6);
            for (int i = 0; i < 6; ++i)
                QVERIFY2(std::fabs(passive[i] - ported[i]) < 0.05, quantity);
        }
        const QList<double> impedance = curve("@/port-like.vnp", "passive", "impedance", freqs);
        const QList<double> vented = curve("@/port-like.vnp", "ported", "impedance", freqs);
        for (int i = 0; i < 6; ++i)
            QVERIFY(std::fabs(impedance[i] / vented[i] - 1) < 0.005);
    }

    void radiatorExcursion()
    {
        QCOMPARE(curve("@/purifi.vnp", "passive", "radiator-excursion", "20,30,60").size(), 3);
        const Result ported =
            run({"curve", "@/purifi.vnp", "--box", "ported", "--quantity", "radiator-excursion"});
        // Asking a ported box for radiator excursion fails with status 1, not the usage status 2,
        // and the message mentions passive radiators.
        QCOMPARE(ported.status, 1);
        QVERIFY(ported.err.contains("passive radiators"));
    }

    // fb from wb² = wp²(1 + N·Vas/Vb), the radiators' published resonance (17 Hz) raised by
    // the box; the power at which they reach Xmax is where the curve touches it.
    void summary()
    {
        const Result result =
            run({"summary", "@/purifi.vnp", "--box", "passive", "--format", "json"});
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        const QJsonObject box =
            QJsonDocument::fromJson(result.out).object().value("boxes").toArray()[0].toObject();
        QCOMPARE(box.value("box").toString(), QString("passive"));
        const QJsonObject radiator = box.value("radiator").toObject();
        QCOMPARE(radiator.value("count").toDouble(), 2.0);
        QCOMPARE(radiator.value("added").toDouble(), 0.0);
        const double fs = radiator.value("fs").toDouble();
        // The radiator's fs must lie within 4 % of 17 Hz.
        QVERIFY2(std::fabs(fs / 17 - 1) < 0.04, qPrintable(QString::number(fs)));
        const double fb = box.value("fb").toDouble();
        // With N = 2, Vas 26.2 L and Vb 20 L, fb = fs·√3.62 ≈ 1.90·fs, about 32.3 Hz for an fs of
        // 17 Hz, checked to within 0.01 %.
        QVERIFY(std::fabs(fb / (fs * std::sqrt(1 + 2 * 26.2 / 20)) - 1) < 1e-4);
        const double power = radiator.value("excursion_limit_power").toDouble();
        QVERIFY(power > 0);

        QStringList freqs;
        // A geometric series of frequencies below 1000 Hz, keeping only those from fb/2 up; 17
        // significant digits pass the CLI the same doubles.
        for (double f = 10; f < 1000; f *= 1.023292992280754)
            if (f >= fb / 2)
                freqs << QString::number(f, 'g', 17);
        // The power is printed with 17 digits as well, so the CLI computes at exactly the reported
        // limit.
        const Result at = run({"curve", "@/purifi.vnp", "--box", "passive", "--quantity",
                               "radiator-excursion", "--power", QString::number(power, 'g', 17),
                               "--freq", freqs.join(','), "--format", "csv"});
        QCOMPARE(at.status, 0);
        double peak = 0;
        for (const QByteArray &line : at.out.trimmed().split('\n').mid(1))
            peak = std::max(peak, line.split(',').value(1).toDouble());
        // At that power the highest excursion must equal the radiator's Xmax of 15 to within 0.1
        // %.
        QVERIFY2(std::fabs(peak / 15 - 1) < 1e-3, qPrintable(QString::number(peak)));
        // More power than that is warned about, less is not.
        for (double factor : {0.5, 2.0}) {
            const Result warned =
                run({"summary", "@/purifi.vnp", "--box", "passive", "--power",
                     QString::number(power * factor, 'g', 17), "--format", "json"});
            QCOMPARE(warned.status, 0);
            const QJsonArray warnings = QJsonDocument::fromJson(warned.out)
                                            .object()
                                            .value("boxes")
                                            .toArray()[0]
                                            .toObject()
                                            .value("radiator")
                                            .toObject()
                                            .value("warnings")
                                            .toArray();
            // Half the limiting power gives no "excursion" warning; twice that power must give
            // one.
            QCOMPARE(warnings.contains("excursion"), factor > 1);
        }
    }

    // passive-maxflat: the ported box's maxflat volume and tuning.
    void align()
    {
        const Result ported =
            run({"align", "@/purifi.vnp", "--box", "ported", "--alignment", "maxflat"});
        const Result passive =
            run({"align", "@/purifi.vnp", "--box", "passive", "--alignment", "passive-maxflat"});
        QCOMPARE(ported.status, 0);
        QCOMPARE(passive.status, 0);
        // Returns the first word after "key " at the start of any line; when the key is absent the
        // capture is empty and the value is 0.
        const auto value = [](const QByteArray &out, const char *key) {
            const QRegularExpression line(QStringLiteral("^%1 (\\S+)").arg(key),
                                          QRegularExpression::MultilineOption);
            return line.match(QString::fromUtf8(out)).captured(1).toDouble();
        };
        // passive-maxflat must choose the same volume and tuning as the ported box's maxflat, and
        // its fb must match that tuning to within 0.1 %.
        QCOMPARE(value(passive.out, "volume"), value(ported.out, "volume"));
        QCOMPARE(value(passive.out, "tuning"), value(ported.out, "tuning"));
        QVERIFY(std::fabs(value(passive.out, "fb") / value(ported.out, "tuning") - 1) < 1e-3);
        const Result wrong =
            run({"align", "@/purifi.vnp", "--box", "ported", "--alignment", "passive-maxflat"});
        // passive-maxflat on a ported box is a usage error, status 2.
        QCOMPARE(wrong.status, 2);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestCliPassive)
#include "tst_clipassive.moc"
