/*
 * Writes a small driver database to a temporary directory and checks ventaro-cli's find command
 * against it, run as a child process with a private home. initTestCase must run first, because it
 * builds the drivers kept in speakers and writes both db.xml and an empty database that the later
 * tests read. The central test rebuilds each found row by hand: it exports a project with that
 * driver, runs align, then runs summary and curve on the result, and requires the same figures.
 * The other tests cover the text and CSV forms, sorting and limits, usage and file errors, and an
 * empty database.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// ventaro-cli find: its rows are what align followed by summary (and curve) give for
// the same driver and box, and its edge cases.
class TestCliFind : public QObject
{
    Q_OBJECT

    struct Result
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    QTemporaryDir dir;
    // Filled by initTestCase in the order written to db.xml; rowsAgreeWithAlignAndSummary looks
    // drivers up here by vendor and model.
    QList<Speaker> speakers;

    QString path(const QString &name) const { return dir.filePath(name); }

    Result run(const QStringList &arguments) const
    {
        // Home and XDG directories go into the temporary directory and the locale is fixed, so the
        // command's output doesn't depend on the user or the machine.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path("home"));
        env.insert("XDG_DATA_HOME", path("home/data"));
        env.insert("XDG_CONFIG_HOME", path("home/config"));
        env.insert("LC_ALL", "C.UTF-8");
        // Only the platform variable is removed here; DISPLAY and WAYLAND_DISPLAY pass through
        // unchanged.
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VENTARO_CLI), arguments);
        Result result;
        process.waitForFinished(60000);
        result.status = exitCodeOf(process);
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    bool writeDatabase(const QString &file, const QList<Speaker> &list) const
    {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("speakers"));
        doc.appendChild(root);
        for (const Speaker &s : list)
            root.appendChild(s.toDomElement(doc));
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(doc.toByteArray(1)) > 0;
    }

    static Speaker complete(const QString &vendor, const QString &model, double fs, double vas,
                            double qts)
    {
        // Starts from the helper's driver and fixes the remaining parameters. Qes and Qms are
        // chosen so that 1/Qes + 1/Qms = 1/Qts: for Qts 0.38, Qes = 0.4104 and Qms = 5.13, and
        // 2.4366 + 0.1949 ≈ 2.632 = 1/0.38.
        Speaker s = driver(vendor, model, fs, vas, qts);
        s.setQes(qts * 1.08);
        s.setQms(qts * 1.08 / 0.08);
        s.setRe(5.6);
        s.setBl(8);
        s.setLe(0.6);
        s.setPe(120);
        s.setXmax(6);
        return s;
    }

    static double toDouble(const QJsonValue &value) { return value.toDouble(); }

    // The second field of curve's one text line: the value at the frequency.
    static double curveValue(const QByteArray &out)
    {
        // trimmed() drops the final newline; with no output the field is empty and gives 0.
        return out.trimmed().split(' ').value(1).toDouble();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        speakers = {
            complete(QStringLiteral("Acme"), QStringLiteral("W8"), 38, 28, 0.38),
            complete(QStringLiteral("Acme"), QStringLiteral("W12"), 24, 95, 0.45),
            complete(QStringLiteral("Brand, Ltd"), QStringLiteral("S10 \"pro\""), 29, 60, 0.31),
            // No sealed box of total Q 0.707 nor a bandpass box.
            complete(QStringLiteral("Loose"), QStringLiteral("Q9"), 45, 20, 0.9)};
        // The text test's counts, 3 incomplete for three kinds and 1 for sealed alone, fit this
        // one driver with a Vas of 0 being left out once per kind.
        Speaker noVas = complete(QStringLiteral("Half"), QStringLiteral("Blank"), 30, 0, 0.4);
        speakers << noVas;
        QVERIFY(writeDatabase(path("db.xml"), speakers));
        // An empty list writes only the root element, which emptyDatabase reads.
        QVERIFY(writeDatabase(path("empty.xml"), {}));
    }

    // Every row is what the window's Optimize gives: the project with that driver and
    // driver count, aligned by align with the kind's Optimize rule, summarised.
    void rowsAgreeWithAlignAndSummary()
    {
        // Two drivers at 40 Hz; each hand-built project below gets the same driver count.
        const Result found =
            run({"find", "--database", path("db.xml"), "--box", "sealed,ported,bandpass",
                 "--drivers", "2", "--frequency", "40", "--format", "json"});
        QCOMPARE(found.status, 0);
        const QJsonArray rows = QJsonDocument::fromJson(found.out).array();
        // Four complete drivers in three kinds, less the loose one's sealed and bandpass.
        QCOMPARE(rows.size(), 10);
        // Each kind's alignment rule as align names it, which every row must match.
        const QMap<QString, QString> rules{
            {"sealed", "qtc0707"}, {"ported", "maxflat"}, {"bandpass", "bandpass"}};
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const QString box = row.value("box").toString();
            const QString name = row.value("vendor").toString() + QLatin1Char(' ') +
                                 row.value("model").toString() + QLatin1Char(' ') + box;
            Design design;
            // Rows carry only vendor and model, so the driver is found by both; the names are
            // unique in the list.
            for (const Speaker &s : std::as_const(speakers)) {
                if (s.getVendor() == row.value("vendor").toString() &&
                    s.getModel() == row.value("model").toString())
                    design.speaker = s;
            }
            // Fails when no driver in the list matches the row's names.
            QVERIFY2(design.speaker.isValid(), qPrintable(name));
            design.driverCount = 2;
            // Both files are overwritten for every row, so each align reads only this row's
            // project.
            const QString project = path("driver.vnp");
            const QString aligned = path("aligned.vnp");
            QVERIFY(ProjectFile::exportProject(project, design));
            const Result align = run({"align", project, "--box", box, "--alignment",
                                      rules.value(box), "--out", aligned});
            QVERIFY2(align.status == 0, align.err.constData());
            const Result summary = run({"summary", aligned, "--box", box, "--format", "json"});
            QVERIFY2(summary.status == 0, summary.err.constData());
            const QJsonObject figures = QJsonDocument::fromJson(summary.out)
                                            .object()
                                            .value("boxes")
                                            .toArray()
                                            .first()
                                            .toObject();
            // A bandpass box has two chambers, and the row's volume is their sum.
            const double volume =
                box == QLatin1String("bandpass")
                    ? toDouble(figures.value("sealed")) + toDouble(figures.value("ported"))
                    : toDouble(figures.value("volume"));
            // A relative tolerance of 1e-9: the row and the summary must compute the same volume,
            // differing at most in the last digits.
            QVERIFY2(std::abs(row.value("volume").toDouble() - volume) < 1e-9 * volume,
                     qPrintable(name));
            // f3 must be the same JSON value, so a null f3 must be null in both.
            QVERIFY2(row.value("f3") == figures.value("f3"), qPrintable(name));
            // A sealed box has neither: null in the row, absent from the summary.
            const bool vented = figures.contains("port");
            // Only vented kinds have a port object in the summary.
            QCOMPARE(vented, box != QLatin1String("sealed"));
            const QJsonValue none(QJsonValue::Null);
            QVERIFY2(row.value("fb") == (vented ? figures.value("fb") : none), qPrintable(name));
            QVERIFY2(row.value("port_length") ==
                         (vented ? figures.value("port").toObject().value("length") : none),
                     qPrintable(name));
            // The levels at 40 Hz: at 1 W, and at the most power the drivers take.
            const struct
            {
                const char *key;
                const char *quantity;
            } levels[] = {{"sensitivity", "spl"}, {"max_spl", "max-spl"}};
            for (const auto &level : levels) {
                // The curve's value is read back from text, hence the looser 1e-3 tolerance than
                // for the volume.
                const Result curve = run({"curve", aligned, "--box", box, "--quantity",
                                          level.quantity, "--freq", "40", "--power", "1"});
                QVERIFY2(curve.status == 0, curve.err.constData());
                QVERIFY2(std::abs(row.value(level.key).toDouble() - curveValue(curve.out)) < 1e-3,
                         qPrintable(name + QLatin1Char(' ') + QLatin1String(level.key)));
            }
        }
    }

    // The text form: the rows, then a line per reason; what no row means.
    void textFormAndReasons_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lines"); // lines the output holds

        // Five drivers in three kinds make fifteen pairs: 10 rows, 3 left out as incomplete and 2
        // with no alignment.
        QTest::newRow("all") << QStringList() << 10
                             << QStringList{"out incomplete 3", "out no-alignment 2"};
        // Both targets are given, but only the volume target is named, because it takes out all
        // ten rows that would otherwise be found.
        QTest::newRow("nothing that small")
            << QStringList{"--max-volume", "1", "--max-f3", "30"} << 0
            << QStringList{"out volume 10",
                           "No driver meets every target; the volume target took out the most "
                           "(10)."};
        // --limit 1 caps the printed rows, while the reason lines still count the drivers left out
        // for sealed.
        QTest::newRow("sealed only, limit")
            << QStringList{"--box", "sealed", "--limit", "1"} << 1
            << QStringList{"out incomplete 1", "out no-alignment 1"};
    }
    void textFormAndReasons()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, rows);
        QFETCH(QStringList, lines);
        // The three kinds the counts are made for, unless the row names its own.
        QStringList all{"find", "--database", path("db.xml")};
        if (!arguments.contains("--box"))
            all << "--box"
                << "sealed,ported,bandpass";
        const Result found = run(all + arguments);
        QCOMPARE(found.status, 0);
        // Splitting on newlines keeps an empty string wherever the output has a blank line.
        const QStringList output = QString::fromUtf8(found.out).split(QLatin1Char('\n'));
        QCOMPARE(output.first(), QStringLiteral("vendor\tmodel\tbox\tvolume\tf3\tfb\tport-length\t"
                                                "sensitivity\tmax-spl"));
        // The first blank line comes right after the header and the rows, at index rows + 1 (for
        // 10 rows, index 11), so the reason lines follow it.
        QCOMPARE(output.indexOf(QString()), rows + 1);
        for (const QString &line : lines)
            QVERIFY2(output.contains(line), qPrintable(line + "\n" + found.out));
        // No field may print as nan, whatever the driver.
        QVERIFY(!found.out.contains("nan"));
    }

    void sortsLimitsAndQuotes()
    {
        const Result found = run({"find", "--database", path("db.xml"), "--sort", "volume",
                                  "--descending", "--limit", "3", "--format", "csv"});
        QCOMPARE(found.status, 0);
        const QList<QByteArray> lines = found.out.trimmed().split('\n');
        // One header line and the three rows the limit allows.
        QCOMPARE(lines.size(), 4);
        // Starting from infinity lets the first volume pass; each later one must not exceed the
        // one before.
        double previous = INFINITY;
        for (int i = 1; i < lines.size(); ++i) {
            // The volume is the sixth field from the end: the names may hold commas.
            const QList<QByteArray> fields = lines[i].split(',');
            // Volume is followed by f3, fb, port-length, sensitivity and max-spl, so it sits at
            // size − 6: for a row of 9 fields, index 3. Counting from the front breaks on a quoted
            // name such as "Brand, Ltd", which split(',') cuts in two.
            const double volume = fields.value(fields.size() - 6).toDouble();
            QVERIFY(volume > 0 && volume <= previous);
            previous = volume;
        }
        const Result quoted =
            run({"find", "--database", path("db.xml"), "--box", "sealed", "--format", "csv"});
        // A field holding a comma or a quote is quoted, and a quote inside it is doubled.
        QVERIFY2(quoted.out.contains("\"Brand, Ltd\",\"S10 \"\"pro\"\"\",sealed,"),
                 quoted.out.constData());
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Usage errors exit with 2, a missing database file with 1.
        QTest::newRow("unknown box")
            << QStringList{"--box", "sealed,horn"} << 2 << QStringLiteral("unknown box 'horn'");
        QTest::newRow("unknown column")
            << QStringList{"--sort", "colour"} << 2 << QStringLiteral("unknown column 'colour'");
        QTest::newRow("no volume")
            << QStringList{"--max-volume", "-3"} << 2 << QStringLiteral("not a number above 0");
        QTest::newRow("drivers") << QStringList{"--drivers", "0"} << 2
                                 << QStringLiteral("not a count from 1 to 64");
        QTest::newRow("missing database") << QStringList{"--database", "@nothing.xml"} << 1
                                          << QStringLiteral("there is no database");
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // --database is added only when the row doesn't name one, so a row's own path is not
        // doubled.
        QStringList all{"find"};
        if (!arguments.contains("--database"))
            all << "--database" << path("db.xml");
        for (const QString &argument : arguments)
            all << (argument.startsWith('@') ? path(argument.mid(1)) : argument);
        const Result found = run(all);
        QCOMPARE(found.status, status);
        QVERIFY2(found.err.contains(message.toUtf8()), found.err.constData());
        // Errors go to standard error only.
        QVERIFY(found.out.isEmpty());
    }

    void emptyDatabase()
    {
        const Result found = run({"find", "--database", path("empty.xml")});
        QCOMPARE(found.status, 0);
        // The text form explains an empty database in words; the JSON form prints an empty array.
        QVERIFY2(found.out.contains("No driver meets every target: the database is empty."),
                 found.out.constData());
        const Result json = run({"find", "--database", path("empty.xml"), "--format", "json"});
        QCOMPARE(json.out.trimmed(), QByteArray("[]"));
    }
};

QTEST_GUILESS_MAIN(TestCliFind)
#include "tst_clifind.moc"
