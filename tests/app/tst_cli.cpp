/*
 * Runs the command-line tool as a child process against fixture projects and databases written
 * into one temporary folder, and checks its stdout, stderr and exit status for help, version,
 * curve, align, summary and db. initTestCase writes the fixtures once, and the later slots read
 * them, so every slot shares that folder and the user database under its redirected home. Expected
 * values come partly from literal strings and partly from the same model code the tool uses:
 * ProjectFile loads the design, EnclosureAnalysis computes curve values, and a MainWindow performs
 * each alignment so that align is compared with the window's own result. Status 0 means success, 2
 * a wrong command line, 1 work that could not be done, and 3 an import that skipped rows.
 */
#include "config.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <sys/stat.h>

// ventaro-cli run as a process, as scripts run it: with a home of its own, no display,
// and the outputs, messages and exit statuses checked.
class TestCli : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Every call to run overwrites this with the process's exit code; -1 only marks a Result
        // that was never filled.
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // One folder for the whole test case: the fixtures, the tool's home and every file a command
    // writes. Later slots rely on files that earlier ones left, such as drivers.xml from
    // initTestCase.
    QTemporaryDir dir;

    // Absolute path of name inside the temporary folder; name may include subfolders, as in
    // path("home/data").
    QString path(const QString &name) const { return dir.filePath(name); }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A missing file and an empty one both give an empty array, so callers that need content
        // test isEmpty, as initTestCase does for the fixture.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        // Truncate makes a shorter content replace a longer one whole. Success needs both the open
        // and a write of every byte.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(data) == data.size();
    }

    // A home of the tool's own and nothing that would give it a display.
    QProcessEnvironment environment() const
    {
        // Starts from the runner's environment so PATH and library paths still reach the tool,
        // then points HOME and each XDG folder into the temporary folder so the user's real
        // database and settings are left alone.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path("home"));
        env.insert("XDG_DATA_HOME", path("home/data"));
        env.insert("XDG_CONFIG_HOME", path("home/config"));
        env.insert("XDG_RUNTIME_DIR", path("home/run"));
        // A fixed UTF-8 C locale makes numbers and messages the same on every machine; locale()
        // overrides it to check that the output does not depend on it. LANGUAGE is removed as
        // well, since it can choose message translations apart from LC_ALL.
        env.insert("LC_ALL", "C.UTF-8");
        env.remove("LANGUAGE");
        // With no platform plugin named and no X11 or Wayland display, a tool that needed a
        // display could not start; noWidgets checks the same from the linked libraries.
        for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(display);
        return env;
    }

    // Runs the tool; "@" at the start of an argument stands for the temporary folder.
    Result run(QStringList arguments, const QProcessEnvironment &env,
               const QString &workingDirectory = QString()) const
    {
        // arguments is taken by value, so this edits the copy. Only a leading @ is replaced:
        // "@/design.vnp" becomes <folder>/design.vnp, and a lone "@" becomes the folder itself,
        // which the directory row of errors_data uses.
        for (QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('@')))
                argument = dir.path() + argument.mid(1);
        }
        QProcess process;
        process.setProcessEnvironment(env);
        // An empty working directory means the temporary folder. packagedDatabase passes another
        // folder, the one holding the packaged database it expects the tool to pick up.
        process.setWorkingDirectory(workingDirectory.isEmpty() ? dir.path() : workingDirectory);
        process.start(QStringLiteral(VENTARO_CLI), arguments);
        Result result;
        // Waits at most 60 s; callers judge the run only by the status and output read below, both
        // pipes being read after the process has ended.
        process.waitForFinished(60000);
        result.status = exitCodeOf(process);
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The usual form: the isolated environment and the temporary folder as working directory.
    Result run(const QStringList &arguments) const { return run(arguments, environment()); }

    // The design ventaro-cli reads from a project, read here the same way.
    static Design load(const QString &file)
    {
        Design design;
        // Reads the project through the same importer the tool uses, so expected values are
        // computed from the same Design. A fixture that cannot be loaded aborts the whole run
        // through qFatal instead of failing one check.
        if (!ProjectFile::importProject(design, file))
            qFatal("cannot load %s", qPrintable(file));
        return design;
    }

    static EnclosureAnalysis analysisOf(const Design &design, BoxKind kind, double power)
    {
        // Picks the design's box that matches kind; BandPass leaves the switch and reaches the
        // final return, which also serves any value not listed, so each path returns an analysis.
        switch (kind) {
        case BoxKind::Sealed:
            return EnclosureAnalysis(design.speaker, design.sealedBox, design.driverCount, power);
        case BoxKind::Ported:
            return EnclosureAnalysis(design.speaker, design.portedBox, design.driverCount, power);
        case BoxKind::PassiveRadiator:
            return EnclosureAnalysis(design.speaker, design.passiveRadiatorBox, design.driverCount,
                                     power);
        case BoxKind::BandPass:
            break;
        }
        return EnclosureAnalysis(design.speaker, design.bandPassBox, design.driverCount, power);
    }

    // Six significant digits in the %g style the tool prints: 1234567 gives "1.23457e+06", 20.0
    // gives "20", and 200.00001 gives "200", as curveForms_data expects.
    static QString number(double value) { return QString::number(value, 'g', 6); }

    // The box as align prints it, from a design: the same keys, in the same order.
    static QStringList boxLines(const Design &design, BoxKind kind)
    {
        QStringList lines;
        // One line per value: key, a space, the number and, when unit is not null, a space and the
        // unit. add("volume", 40, "L") gives "volume 40 L"; add("ports", 1, nullptr) gives "ports
        // 1".
        const auto add = [&](const char *key, double value, const char *unit) {
            lines << QString::fromLatin1(key) + ' ' + number(value) +
                         (unit ? QString(' ') + QLatin1String(unit) : QString());
        };
        // Generic over both box types that have a port. Slot lines appear only while the slot is
        // on, the length is the effective one, and pipe-resonance only when pipeResonance returns
        // a value.
        const auto port = [&](const auto &box) {
            add("ports", box.getPortNumber(), nullptr);
            add("port-diameter", box.getPortDiam(), "cm");
            if (box.getSlotActivated()) {
                add("slot-width", box.getSlotWidth(), "cm");
                add("slot-height", box.getSlotHeight(), "cm");
            }
            add("port-length", box.getEffectivePortLen(), "cm");
            if (const std::optional<double> resonance = box.pipeResonance())
                add("pipe-resonance", *resonance, "Hz");
        };
        // The else branch prints the bandpass box's keys; the callers here pass only Sealed,
        // Ported or BandPass.
        if (kind == BoxKind::Sealed) {
            add("volume", design.sealedBox.getVolume(), "L");
        } else if (kind == BoxKind::Ported) {
            add("volume", design.portedBox.getBoxVolume(), "L");
            add("tuning", design.portedBox.getResFreq(), "Hz");
            port(design.portedBox);
        } else {
            add("sealed-volume", design.bandPassBox.getSealedVolume(), "L");
            add("ported-volume", design.bandPassBox.getPortedVolume(), "L");
            add("tuning", design.bandPassBox.getPortedResFreq(), "Hz");
            port(design.bandPassBox);
        }
        return lines;
    }

    // Every value a box stores, the slot width of a circular port included (the window
    // keeps it for when the slot is turned on).
    static QStringList boxFields(const Design &design, BoxKind kind)
    {
        // Stored values, not printed ones: besides volume and tuning it holds Ql, the raw port
        // length and the slot width and flag (a bool gives "1" or "0"), so a written project that
        // prints the same lines but lost a hidden field still compares unequal.
        const auto ported = [](const PortedBox &box) {
            return QStringList{number(box.getBoxVolume()), number(box.getResFreq()),
                               number(box.getQl()),        number(box.getPortNumber()),
                               number(box.getPortLen()),   number(box.getPortDiam()),
                               number(box.getSlotWidth()), number(box.getSlotActivated())};
        };
        if (kind == BoxKind::Sealed)
            return {number(design.sealedBox.getVolume())};
        if (kind == BoxKind::Ported)
            return ported(design.portedBox);
        // A bandpass box is its Ql and sealed volume followed by the eight fields of its ported
        // chamber, ten strings in all.
        return QStringList{number(design.bandPassBox.getQl()),
                           number(design.bandPassBox.getSealedVolume())} +
               ported(design.bandPassBox.getPortedChamber());
    }

    static QStringList lines(const QByteArray &output)
    {
        QStringList list = QString::fromUtf8(output).split('\n');
        // Removes only the one empty piece a final newline leaves: "a\nb\n" gives {"a", "b"} and
        // an empty output gives an empty list, while blank lines inside are kept, as
        // summaryCutoff's blank line after the power shows.
        if (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }

    // The user database under the redirected XDG_DATA_HOME, where commands without --database read
    // and write; initTestCase creates its folder.
    QString userDatabaseFile() const { return path("home/data/Orvane/Ventaro/ventaro_db.xml"); }

    // A save over a device node can leave a regular file in its place, which takes
    // every write.
    static bool isCharacterDevice(const char *path)
    {
        struct stat status;
        // True only when stat succeeds and the node is a character device; a missing path gives
        // false.
        return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
    }

private slots:
    void initTestCase()
    {
        // Every path below lives in this folder, so nothing else can run without it.
        QVERIFY(dir.isValid());
        // The user data folder must exist before any db command without --database runs.
        QVERIFY(QDir(dir.path()).mkpath("home/data/Orvane/Ventaro"));
        // VENTARO_TEST_DATA is a string literal, so the file name is joined to it at compile time.
        const QByteArray design = readFile(VENTARO_TEST_DATA "/design.vnp");
        QVERIFY(!design.isEmpty());
        QVERIFY(writeFile(path("design.vnp"), design));

        // The same design with a driver the lumped model cannot use, or without Xmax.
        QByteArray bare = design;
        // Replaces the fixture's first self-closing speaker element whole with a driver that has
        // only Fs, Vas and Qts: no Sd, which gives the "no cone area Sd" error, and Qts 0.8, which
        // makes qtc0707 and the bandpass alignment refuse it.
        bare.replace(QRegularExpression("<speaker [^>]*/>").match(design).captured().toUtf8(),
                     "<speaker vendor=\"Bare\" model=\"W\" fs=\"40\" vas=\"20\" qts=\"0.8\"/>");
        // Fails when the fixture's speaker element did not match, so that bare.vnp cannot end up
        // as a copy of the full design.
        QVERIFY(bare != design);
        QVERIFY(writeFile(path("bare.vnp"), bare));
        QByteArray noXmax = design;
        // replace edits noXmax in place and returns it. An Xmax of 0 is the case the "no maximum
        // excursion Xmax" row expects the tool to reject.
        QVERIFY(writeFile(path("no-xmax.vnp"), noXmax.replace("xmax=\"5.5\"", "xmax=\"0\"")));
        QByteArray slot = design;
        // Turns on a 4 cm wide slot for the port written with length 15 and diameter 5;
        // summaryJson expects a 4.9 cm high slot of the same area and a length below 15 cm.
        slot.replace("len=\"15\" diam=\"5\" width=\"0\" slot=\"0\"",
                     "len=\"15\" diam=\"5\" width=\"4\" slot=\"1\"");
        QVERIFY(writeFile(path("slot.vnp"), slot));
        // The last 30 bytes cut off, so the XML is unfinished: a file the reader must reject as
        // not a project.
        QVERIFY(writeFile(path("truncated.vnp"), design.chopped(30)));
        QByteArray noFs = bare;
        // Fs 0 on the bare driver: summary cannot compute a response for any of its boxes.
        QVERIFY(writeFile(path("no-fs.vnp"), noFs.replace("fs=\"40\"", "fs=\"0\"")));
        // Two drivers of Qts 0.5 in a box of twice their Vas: a closed box of total Q 0.707
        // (Qts·√2), the second-order Butterworth high-pass whose -3 dB point is its
        // resonance, Fs·√2 = 42.43 Hz.
        QByteArray butterworth = bare;
        // The second replace works on the result of the first; both texts must match the bare
        // driver and the fixture's 25 L sealed box exactly.
        butterworth.replace("fs=\"40\" vas=\"20\" qts=\"0.8\"", "fs=\"30\" vas=\"50\" qts=\"0.5\"")
            .replace("<box type=\"sealed\" volume=\"25\"/>",
                     "<box type=\"sealed\" volume=\"100\"/>");
        QVERIFY(writeFile(path("butterworth.vnp"), butterworth));
        // A DOCTYPE whose internal subset declares an external entity used in the title; the tool
        // must refuse the DTD rather than expand it.
        QVERIFY(writeFile(path("hostile.vnp"),
                          "<!DOCTYPE project [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<project><properties><title>&x;</title></properties></project>"));
        // XML cut off inside an attribute. errors() checks that no failing command changes its
        // bytes, the import into it included.
        QVERIFY(writeFile(path("damaged.xml"), "<speakers><speaker vendor='A' model="));
        QVERIFY(writeFile(path("good.csv"), "vendor,model,fs\nAcme,W8,30\n"));
        // A one-driver database, Acme W8, at drivers.xml: the show rows of errors_data look it up
        // and expect W99 to be missing.
        QCOMPARE(run({"db", "import", "@/good.csv", "--database", "@/drivers.xml"}).status, 0);
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("mentions");

        // Each row: the arguments, the text the usage line starts with after "Usage: ", and a word
        // the text must contain somewhere.
        QTest::newRow("program") << QStringList{"--help"} << "ventaro-cli COMMAND"
                                 << "align ";
        QTest::newRow("curve") << QStringList{"curve", "--help"} << "ventaro-cli curve PROJECT"
                               << "port-velocity";
        QTest::newRow("curve, short") << QStringList{"curve", "-h"} << "ventaro-cli curve PROJECT"
                                      << "--format <format>";
        QTest::newRow("align") << QStringList{"align", "--help"} << "ventaro-cli align PROJECT"
                               << "qtc0707";
        QTest::newRow("db") << QStringList{"db", "--help"} << "ventaro-cli db ACTION"
                            << "export ";
        // Every db action answers --help by itself and mentions the --database option.
        for (const char *action : {"list", "search", "show", "import", "export"}) {
            QTest::addRow("db %s", action)
                << QStringList{"db", action, "--help"}
                << QStringLiteral("ventaro-cli db %1").arg(action) << "--database <file>";
        }
        // --help wins over what follows: the usage is printed with status 0 before the unknown box
        // 'horn' is ever judged.
        QTest::newRow("help before the other options")
            << QStringList{"curve", "--help", "--box", "horn"} << "ventaro-cli curve PROJECT"
            << "--power <watts>";
    }

    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QFETCH(QString, mentions);
        const Result result = run(arguments);
        QCOMPARE(result.status, 0);
        // The usage goes to stdout, not stderr, and must start the output; the full output is
        // printed when the check fails.
        QVERIFY2(result.out.startsWith("Usage: " + usage.toUtf8()), result.out.constData());
        QVERIFY2(result.out.contains(mentions.toUtf8()), result.out.constData());
        // Help text ends with a full stop and a newline, and nothing is written to stderr.
        QVERIFY(result.out.endsWith(".\n"));
        QCOMPARE(result.err, QByteArray());
    }

    void version()
    {
        const Result result = run({"--version"});
        QCOMPARE(result.status, 0);
        // The version macro is a string literal joined at compile time; the whole output is the
        // name, the version and one newline.
        QCOMPARE(result.out, QByteArray("ventaro-cli " VENTARO_VERSION_STRING "\n"));
    }

    // The exact lines of each form, for a few frequencies of the fixture project (two
    // drivers, an input power of 10 W).
    void curveForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");

        // Values appear in the order the frequencies were given, six significant digits each.
        QTest::newRow("text") << QStringList{"--box", "ported", "--quantity",
                                             "spl",   "--freq", "20,50,200"}
                              << QByteArray("20 80.4687\n50 98.7759\n200 100.687\n");
        // The same three points as the row above, reordered: blanks around items and the
        // --key=value form change nothing but the order.
        QTest::newRow("text, in any order and with blanks")
            << QStringList{"--freq", "200, 20 ,50", "--quantity=spl", "--box=ported"}
            << QByteArray("200 100.687\n20 80.4687\n50 98.7759\n");
        // CSV has a header naming the frequency and the quantity, then one row per point.
        QTest::newRow("csv") << QStringList{"--box",  "sealed",    "--quantity", "impedance",
                                            "--freq", "20,50,200", "--format",   "csv"}
                             << QByteArray("frequency,impedance\n20,3.11109\n50,6.92023\n"
                                           "200,3.14865\n");
        // Compact JSON with its keys in alphabetical order, as QJsonObject stores them; the unit
        // of excursion is mm peak and the units system is metric by default.
        QTest::newRow("json") << QStringList{"--box",  "bandpass",  "--quantity", "excursion",
                                             "--freq", "20,50,200", "--format",   "json"}
                              << QByteArray(
                                     "{\"box\":\"bandpass\",\"drivers\":2,\"points\":["
                                     "{\"frequency\":20,\"value\":3.65263},"
                                     "{\"frequency\":50,\"value\":1.5324},"
                                     "{\"frequency\":200,\"value\":0.50671}],"
                                     "\"power\":10,\"quantity\":\"excursion\",\"unit\":\"mm peak\","
                                     "\"units\":\"metric\"}\n");
        // Frequencies outside the default grid and fractional ones are taken as given; 200.00001
        // is printed as 200 under six digits.
        QTest::newRow("6 significant digits, exponents")
            << QStringList{"--box",     "sealed", "--quantity",
                           "max-power", "--freq", "1234567,0.5,200.00001"}
            << QByteArray("1.23457e+06 120\n0.5 21.6294\n200 120\n");
    }

    void curveForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const Result result = run(QStringList{"curve", "@/design.vnp"} + arguments);
        // err is compared first, so a failing run shows its message in the test log before the
        // status.
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, expected);
    }

    // Every quantity of every box is the engine's value for the design the project
    // holds, at the power asked for.
    void curveValues_data()
    {
        // Box kind and quantity are stored as ints and cast back in curveValues. Rows cover every
        // quantity of allQuantities for the sealed, ported and bandpass boxes; row names read like
        // "0 spl".
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quantity");
        for (BoxKind kind : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
            for (EnclosureAnalysis::Quantity quantity : EnclosureAnalysis::allQuantities) {
                QTest::addRow("%d %s", int(kind),
                              qPrintable(EnclosureAnalysis::quantityName(quantity)))
                    << int(kind) << int(quantity);
            }
        }
    }

    void curveValues()
    {
        QFETCH(int, kind);
        QFETCH(int, quantity);
        const auto q = EnclosureAnalysis::Quantity(quantity);
        // Indexing this list by the BoxKind value assumes Sealed, Ported and BandPass are 0, 1 and
        // 2; align relies on the same order for the tab index.
        const QString box = QStringList{"sealed", "ported", "bandpass"}.at(kind);
        const Result result =
            run({"curve", "@/design.vnp", "--box", box, "--quantity",
                 EnclosureAnalysis::quantityName(q), "--power", "3", "--freq", "15,40,120,700"});
        const EnclosureAnalysis analysis = analysisOf(load(path("design.vnp")), BoxKind(kind), 3);
        // Where the engine lacks what the quantity needs, such as port-velocity of a sealed box,
        // the tool must fail with status 1, print nothing on stdout and say "cannot compute".
        if (analysis.missingFor(q) != EnclosureAnalysis::Missing::None) {
            QCOMPARE(result.status, 1);
            QCOMPARE(result.out, QByteArray());
            QVERIFY(result.err.contains("cannot compute"));
            return;
        }
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        QStringList expected;
        for (double f : {15.0, 40.0, 120.0, 700.0})
            expected << number(f) + ' ' + number(analysis.valueAt(q, f));
        QCOMPARE(lines(result.out), expected);
    }

    // Without --freq: the window's 201 points from 10 Hz to 1 kHz.
    void defaultGrid()
    {
        // Without --freq the tool uses the window's grid: 201 points over two decades, 100 a
        // decade plus the end point.
        const Result result =
            run({"curve", "@/design.vnp", "--box", "ported", "--quantity", "response"});
        QCOMPARE(result.status, 0);
        const QStringList output = lines(result.out);
        QCOMPARE(output.size(), 201);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        for (int i = 0; i < output.size(); ++i)
            QCOMPARE(output.at(i).section(' ', 0, 0), number(grid.at(size_t(i))));
        QCOMPARE(output.first().section(' ', 0, 0), "10");
        QCOMPARE(output.last().section(' ', 0, 0), "1000");

        const Result csv = run({"curve", "@/design.vnp", "--box", "ported", "--quantity",
                                "response", "--format", "csv"});
        // CSV adds its header line: 201 points plus one is 202 lines.
        QCOMPARE(lines(csv.out).size(), 202);
        const Result json = run({"curve", "@/design.vnp", "--box", "ported", "--quantity",
                                 "response", "--format", "json"});
        // The JSON form keeps all 201 points in one points array.
        QCOMPARE(QJsonDocument::fromJson(json.out).object().value("points").toArray().size(), 201);
    }

    // The project's input power (10 W) unless --power says otherwise: the level follows
    // 10*log10(P), the excursion sqrt(P); the relative response does not move.
    void power_data()
    {
        QTest::addColumn<QString>("quantity");
        // A ratio of 0 in a row selects the additive check on offset instead.
        QTest::addColumn<double>("ratio");  // value at 10 W over the value at 1 W
        QTest::addColumn<double>("offset"); // value at 10 W minus the value at 1 W
        // SPL rises by 10·log10(10) = 10 dB from 1 W to 10 W.
        QTest::newRow("spl") << "spl" << 0.0 << 10.0;
        // Excursion and port velocity scale with the square root of power: √10 ≈ 3.162 from 1 W to
        // 10 W.
        QTest::newRow("excursion") << "excursion" << std::sqrt(10.0) << 0.0;
        QTest::newRow("port velocity") << "port-velocity" << std::sqrt(10.0) << 0.0;
        // The relative response moves by 0 dB; impedance does not depend on power, so its ratio is
        // 1.
        QTest::newRow("response") << "response" << 0.0 << 0.0;
        QTest::newRow("impedance") << "impedance" << 1.0 << 0.0;
    }

    void power()
    {
        QFETCH(QString, quantity);
        QFETCH(double, ratio);
        QFETCH(double, offset);
        const QStringList arguments{"curve",      "@/design.vnp", "--box",  "ported",
                                    "--quantity", quantity,       "--freq", "30,80,300"};
        const Result project = run(arguments);
        const Result ten = run(arguments + QStringList{"--power", "10"});
        const Result one = run(arguments + QStringList{"--power", "1"});
        QCOMPARE(project.status, 0);
        // Without --power the project's own 10 W is used, so that output must equal an explicit
        // --power 10 byte for byte.
        QCOMPARE(ten.out, project.out);
        const QStringList at10 = lines(ten.out);
        const QStringList at1 = lines(one.out);
        QCOMPARE(at1.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const double high = at10.at(i).section(' ', 1).toDouble();
            const double low = at1.at(i).section(' ', 1).toDouble();
            // Ratios must agree within 1e-5 relative and offsets within 2e-3 dB, since each
            // printed value carries only six significant digits, 100.687 for instance.
            if (ratio != 0.0)
                QVERIFY2(std::abs(high / low / ratio - 1) < 1e-5, qPrintable(at10.at(i)));
            else
                QVERIFY2(std::abs(high - low - offset) < 2e-3, qPrintable(at10.at(i)));
        }
    }

    // The tool's output does not follow the user's locale.
    void locale()
    {
        QProcessEnvironment env = environment();
        // A German locale would write 20,5 with a decimal comma; the output must still match the
        // C-locale run and begin with "20.5 ".
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANG", "de_DE.UTF-8");
        const QStringList arguments{"curve",      "@/design.vnp", "--box",  "sealed",
                                    "--quantity", "spl",          "--freq", "20.5"};
        const Result german = run(arguments, env);
        QCOMPARE(german.status, 0);
        QCOMPARE(german.out, run(arguments).out);
        QVERIFY(german.out.startsWith("20.5 "));
    }

    void align_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        // ripple and gain are used only where action is empty, to call the bandpass dialog's slot.
        QTest::addColumn<QString>("action"); // the window's, or empty for the bandpass dialog
        QTest::addColumn<double>("ripple");
        QTest::addColumn<double>("gain");

        // Each ported alignment name paired with the window action that performs the same
        // alignment, so the window's result becomes the expected output.
        const struct
        {
            const char *alignment;
            const char *action;
        } ported[] = {{"bessel", "actionBessel"},   {"legendre", "actionLegendre"},
                      {"bb4", "actionKeele_Hoge"},  {"sbb4", "actionBullock"},
                      {"m4", "actionModerate_Inf"}, {"maxflat", "actionEditOptimize"}};
        for (const auto &row : ported) {
            QTest::addRow("%s", row.alignment)
                << "design.vnp" << QStringList{"--box", "ported", "--alignment", row.alignment}
                << int(BoxKind::Ported) << row.action << 0.0 << 0.0;
        }
        // The same alignment with the slot port of slot.vnp turned on.
        QTest::newRow("bessel, slot port")
            << "slot.vnp" << QStringList{"--box", "ported", "--alignment", "bessel"}
            << int(BoxKind::Ported) << "actionBessel" << 0.0 << 0.0;
        QTest::newRow("qtc0707") << "design.vnp"
                                 << QStringList{"--box", "sealed", "--alignment", "qtc0707"}
                                 << int(BoxKind::Sealed) << "actionEditOptimize" << 0.0 << 0.0;
        // The bandpass default alignment goes through the window's optimize action; its ripple and
        // gain columns are not used.
        QTest::newRow("bandpass, defaults")
            << "design.vnp" << QStringList{"--box", "bandpass", "--alignment", "bandpass"}
            << int(BoxKind::BandPass) << "actionEditOptimize" << 0.0 << 0.0;
        QTest::newRow("bandpass, ripple and gain")
            << "design.vnp" << QStringList{"--box",    "bandpass", "--alignment", "bandpass",
                                           "--ripple", "0.5",      "--gain",      "3"}
            << int(BoxKind::BandPass) << QString() << 0.5 << 3.0;
        // A negative gain is accepted. The window gets ripple 0.7 while the tool gets no --ripple,
        // so this row expects the tool's default ripple to be 0.7.
        QTest::newRow("bandpass, gain below 0")
            << "design.vnp"
            << QStringList{"--box", "bandpass", "--alignment", "bandpass", "--gain", "-2"}
            << int(BoxKind::BandPass) << QString() << 0.7 << -2.0;
    }

    // align prints what the window's alignment leaves in the box of the same design, and
    // --out writes that design.
    void align()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, action);
        QFETCH(double, ripple);
        QFETCH(double, gain);

        // The window works on a copy: it may save into the file it opened.
        const QString copy = path("window-" + project);
        QFile::remove(copy);
        QVERIFY(QFile::copy(path(project), copy));
        // Points the window's saves at the copy, so the fixture stays as the tool will read it.
        ProjectFile::setSaveFilePath(copy);
        MainWindow window;
        // The tab index chooses the box the action works on and equals the BoxKind value.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(kind);
        if (!action.isEmpty())
            child<QAction>(window, qPrintable(action))->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(&window, "onBandpassOptimizeRequested",
                                              Q_ARG(double, ripple), Q_ARG(double, gain)));
        const Design &aligned = window.getDesign();
        const QStringList expected = boxLines(aligned, BoxKind(kind));
        // The alignment must change the box, or the tool could pass by printing the project's box
        // unchanged.
        QVERIFY(expected != boxLines(load(path(project)), BoxKind(kind)));

        // Removes a file left by an earlier row, so the load below reads only what this run wrote.
        QFile::remove(path("aligned.vnp"));
        const Result result =
            run(QStringList{"align", "@/" + project, "--out", "@/aligned.vnp"} + arguments);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        QCOMPARE(lines(result.out), expected);
        // One port length, the one the window shows: a slot's, not the round port's that
        // the file keeps to derive it from.
        if (kind != int(BoxKind::Sealed)) {
            const QStringList lengths =
                lines(result.out).filter(QRegularExpression("^port-length "));
            // Exactly one port-length line, even with a slot.
            QCOMPARE(lengths.size(), 1);
            const QString shown = child<QLineEdit>(window, kind == int(BoxKind::Ported)
                                                               ? "portedPortLengthLineEdit"
                                                               : "bandPassPortLengthLineEdit")
                                      ->text();
            // The line edit shows one decimal, so the tool's length is rounded to one decimal
            // before the comparison: 12.3456 becomes "12.3".
            QCOMPARE(QString::number(lengths.first().section(' ', 1, 1).toDouble(), 'f', 1), shown);
        }

        // The written project opens on the aligned box, the rest as it was.
        const Design written = load(path("aligned.vnp"));
        // The written box must print as the window's and hold every stored field the window's
        // design holds, those align does not print included.
        QCOMPARE(boxLines(written, BoxKind(kind)), expected);
        QCOMPARE(boxFields(written, BoxKind(kind)), boxFields(aligned, BoxKind(kind)));
        // The written project opens on the tab of the aligned box.
        QCOMPARE(written.tabIndex, kind);
        Design unchanged = load(path(project));
        // Boxes that were not aligned keep every stored field of the original project.
        for (BoxKind other : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
            if (int(other) != kind)
                QCOMPARE(boxFields(written, other), boxFields(unchanged, other));
        }
        // Driver, driver count, input power and title come through unchanged; 2 drivers and 10 W
        // are the fixture's values.
        QCOMPARE(written.speaker, unchanged.speaker);
        QCOMPARE(written.speaker.getModel(), unchanged.speaker.getModel());
        QCOMPARE(written.driverCount, 2);
        QCOMPARE(written.inputPower, 10.0);
        QCOMPARE(written.properties.getTitle(), unchanged.properties.getTitle());
    }

    // --units imperial gives the metric output converted by the exact factors: each line
    // of the metric output, its value divided by the factor of its unit and the unit
    // replaced; lines without a length, volume or speed are the same.
    void unitsOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row runs once in metric and once in imperial; the lines are then compared one by
        // one.
        QTest::newRow("summary") << QStringList{"summary", "@/slot.vnp"};
        QTest::newRow("align ported")
            << QStringList{"align", "@/design.vnp", "--box", "ported", "--alignment", "bessel"};
        QTest::newRow("curve excursion")
            << QStringList{"curve", "@/design.vnp", "--box", "ported", "--quantity", "excursion"};
        QTest::newRow("curve port velocity") << QStringList{
            "curve", "@/design.vnp", "--box", "bandpass", "--quantity", "port-velocity"};
    }

    void unitsOption()
    {
        QFETCH(QStringList, arguments);
        const Result metric = run(arguments);
        const Result explicitMetric = run(arguments + QStringList{"--units", "metric"});
        const Result imperial = run(arguments + QStringList{"--units", "imperial"});
        QCOMPARE(metric.status, 0);
        QCOMPARE(imperial.status, 0);
        QCOMPARE(imperial.err, QByteArray());
        // --units metric is the default, so giving it changes nothing.
        QCOMPARE(explicitMetric.out, metric.out);
        const QList<QByteArray> metricLines = metric.out.split('\n');
        const QList<QByteArray> imperialLines = imperial.out.split('\n');
        // Imperial converts values and renames units only; it adds and drops no line.
        QCOMPARE(imperialLines.size(), metricLines.size());
        // Metric units in one imperial unit: 1 in = 2.54 cm, 1 ft = 30.48 cm.
        const double foot = 30.48;
        // Each factor is the metric amount in one imperial unit: 1 ft³ = 30.48³ / 1000 ≈ 28.3168
        // L, so 40 L divided by it is about 1.41259 ft3.
        const QHash<QByteArray, std::pair<QByteArray, double>> conversions = {
            {"L", {"ft3", foot * foot * foot / 1000}},
            {"cm", {"in", 2.54}},
            {"m/s", {"ft/s", foot / 100}}};
        // curve's text form has no unit column: the quantity gives it.
        const double curveFactor = arguments.contains("excursion")       ? 25.4
                                   : arguments.contains("port-velocity") ? foot / 100
                                                                         : 0;
        int converted = 0;
        for (qsizetype i = 0; i < metricLines.size(); ++i) {
            const QList<QByteArray> m = metricLines.at(i).split(' ');
            const QList<QByteArray> p = imperialLines.at(i).split(' ');
            QCOMPARE(p.size(), m.size());
            double factor = 0;
            // A two-field line of a curve run is a value line; in summary and align the third
            // field is the unit, which picks the factor and must be renamed to its imperial name.
            if (curveFactor > 0 && m.size() == 2) {
                factor = curveFactor;
            } else if (m.size() == 3 && conversions.contains(m.at(2))) {
                QCOMPARE(p.at(2), conversions.value(m.at(2)).first);
                factor = conversions.value(m.at(2)).second;
            }
            // A factor of 0 means the line has nothing converted and must be identical, Hz lines
            // and unit-less counts included.
            if (factor == 0) {
                QCOMPARE(imperialLines.at(i), metricLines.at(i));
                continue;
            }
            const double value = m.at(1).toDouble() / factor;
            // Both printed with 6 significant digits.
            QVERIFY2(std::abs(p.at(1).toDouble() - value) <= 1e-5 * std::abs(value) + 1e-12,
                     imperialLines.at(i).constData());
            ++converted;
        }
        // At least one line was converted, so a run that printed only unit-less lines cannot pass.
        QVERIFY(converted > 0);
    }

    void unitsOptionRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Unknown systems, a capitalised name and --units on db are all command-line errors:
        // status 2, nothing on stdout, a message on stderr.
        QTest::newRow("unknown system")
            << QStringList{"summary", "@/slot.vnp", "--units", "american"};
        QTest::newRow("capitals") << QStringList{
            "curve", "@/design.vnp", "--box", "sealed", "--quantity", "spl", "--units", "Imperial"};
        QTest::newRow("not for the database") << QStringList{"db", "list", "--units", "imperial"};
    }

    void unitsOptionRefused()
    {
        QFETCH(QStringList, arguments);
        const Result result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QByteArray());
        QVERIFY(!result.err.isEmpty());
    }

    // The JSON forms say which units their numbers are in.
    void unitsInJson()
    {
        const Result result =
            run({"summary", "@/slot.vnp", "--format", "json", "--units", "imperial"});
        QCOMPARE(result.status, 0);
        const QJsonObject root = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(root.value("units").toString(), QStringLiteral("imperial"));
        const Result metric = run({"summary", "@/slot.vnp", "--format", "json"});
        const QJsonObject metricRoot = QJsonDocument::fromJson(metric.out).object();
        QCOMPARE(metricRoot.value("units").toString(), QStringLiteral("metric"));
        // Index 1 is the ported box; summary lists the boxes as sealed, ported, bandpass, which
        // summaryJson checks.
        const QJsonObject box = root.value("boxes").toArray().at(1).toObject();
        const QJsonObject metricBox = metricRoot.value("boxes").toArray().at(1).toObject();
        // Both carry 6 significant digits.
        const auto near = [](double value, double expected) {
            return std::abs(value - expected) <= 1e-5 * std::abs(expected);
        };
        // Volumes are divided by 28.316846592 L per ft³ and the port diameter by 2.54 cm per inch;
        // fb is a frequency and stays as it is.
        QVERIFY(near(box.value("volume").toDouble(),
                     metricBox.value("volume").toDouble() / 28.316846592));
        QVERIFY(near(box.value("port").toObject().value("diameter").toDouble(),
                     metricBox.value("port").toObject().value("diameter").toDouble() / 2.54));
        QCOMPARE(box.value("fb"), metricBox.value("fb"));
    }

    // summary gives per box the figures the window shows: the response's -3 dB points,
    // the volumes, the tuning and the port.
    void summaryJson()
    {
        const Result result = run({"summary", "@/slot.vnp", "--format", "json"});
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        const QJsonObject root = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(root.value("drivers").toInt(), 2);
        QCOMPARE(root.value("power").toDouble(), 10.0);
        const QJsonArray boxes = root.value("boxes").toArray();
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[0].toObject().value("box").toString(), QString("sealed"));
        // Volumes, tuning and port size come straight from the fixture: a 25 L sealed box, and a
        // 40 L ported box tuned to 35 Hz with one 5 cm port.
        QCOMPARE(boxes[0].toObject().value("volume").toDouble(), 25.0);
        QVERIFY(!boxes[0].toObject().contains("port"));

        const QJsonObject ported = boxes[1].toObject();
        QCOMPARE(ported.value("box").toString(), QString("ported"));
        QCOMPARE(ported.value("volume").toDouble(), 40.0);
        QCOMPARE(ported.value("fb").toDouble(), 35.0);
        const QJsonObject port = ported.value("port").toObject();
        QCOMPARE(port.value("count").toDouble(), 1.0);
        QCOMPARE(port.value("diameter").toDouble(), 5.0);
        // end 0.732 is the k of the resonance check below.
        QCOMPARE(port.value("end").toDouble(), 0.732);
        QCOMPARE(port.value("keep").toBool(), false);
        // A 4 cm wide slot of a 5 cm port's area is π·25/16 = 4.909 cm high, kept at 4.9;
        // the window's length is the slot's, shorter than the stored round port's 15 cm.
        const QJsonObject slot = port.value("slot").toObject();
        QCOMPARE(slot.value("width").toDouble(), 4.0);
        QCOMPARE(slot.value("height").toDouble(), 4.9);
        const double length = port.value("length").toDouble();
        // Must equal the effective length the model gives for the same file, and be shorter than
        // the stored 15 cm.
        QCOMPARE(length, load(path("slot.vnp")).portedBox.getEffectivePortLen());
        QVERIFY(length < 15);
        // Half a wavelength over L + k·d, sound at about 343.5 m/s.
        const double resonance = port.value("resonance").toDouble();
        // Resonance f = c / (2(L + k·d)) with L and d in cm, hence the division by 100; f times
        // 2(L + 0.732·5) cm must give 343.5 m/s within 0.5 %.
        QVERIFY2(std::abs(resonance * 2 * (length + 0.732 * 5) / 100 / 343.5 - 1) < 0.005,
                 qPrintable(QString::number(resonance)));

        const QJsonObject bandPass = boxes[2].toObject();
        QCOMPARE(bandPass.value("box").toString(), QString("bandpass"));
        QCOMPARE(bandPass.value("sealed").toDouble(), 20.0);
        QCOMPARE(bandPass.value("ported").toDouble(), 15.0);
        QCOMPARE(bandPass.value("fb").toDouble(), 60.0);
        // The bandpass port has no slot and the key is written as JSON null: a missing key would
        // give an undefined value, which isNull rejects.
        QVERIFY(bandPass.value("port").toObject().value("slot").isNull());
        // The passband lies around the chamber's tuning.
        const double low = bandPass.value("f3").toDouble();
        const double high = bandPass.value("f3high").toDouble();
        // f3 must lie below the chamber's 60 Hz tuning and f3high above it, both within 10 Hz to 1
        // kHz.
        QVERIFY2(low > 10 && low < 60 && high > 60 && high < 1000,
                 qPrintable(QString("%1 %2").arg(low).arg(high)));
    }

    // The -3 dB point of a second-order Butterworth box is its resonance; the summary gives
    // the chart's sample at or below it on the grid of 100 points a decade.
    void summaryCutoff()
    {
        // --box sealed limits the summary to one box.
        const Result json =
            run({"summary", "@/butterworth.vnp", "--box", "sealed", "--format", "json"});
        QCOMPARE(json.status, 0);
        const QJsonArray boxes =
            QJsonDocument::fromJson(json.out).object().value("boxes").toArray();
        QCOMPARE(boxes.size(), 1);
        const double f3 = boxes[0].toObject().value("f3").toDouble();
        // fc = 30 · √2 ≈ 42.43 Hz.
        const double fc = 30 * std::sqrt(2.0);
        // One step of a grid of 100 points a decade is a factor 10^0.01 ≈ 1.0233, so f3 must lie
        // in (41.46, 42.43].
        QVERIFY2(f3 <= fc && f3 > fc / std::pow(10, 0.01), qPrintable(QString::number(f3)));

        // The text form: the same figures, one a line, with their units.
        const Result text = run({"summary", "@/butterworth.vnp", "--box", "sealed"});
        QCOMPARE(text.status, 0);
        const QStringList textLines = lines(text.out);
        // The text form: drivers and power, a blank line, then the box's block, with f3 in the
        // same six-digit form as the JSON value.
        QCOMPARE(textLines.mid(0, 6), (QStringList{"drivers 2", "power 10 W", "", "box sealed",
                                                   "f3 " + number(f3) + " Hz", "volume 100 L"}));
        // Then the box to build, beginning with its net volume.
        QVERIFY(textLines.size() > 6);
        // The net volume equals the 100 L the project stores.
        QCOMPARE(textLines[6], QString("net 100 L"));
    }

    // summary gives the box to build: the gross volume is the net one and what the
    // drivers, ports and bracing take; the inside holds it; the outside is one wall wider
    // on every side; the panels are the outside less the inside.
    void summaryBuild_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("wall");
        // No options: the project's own wall of 1.8 cm.
        QTest::newRow("project's") << QStringList() << 1.8;
        QTest::newRow("thick cube") << QStringList{"--wall", "2.5", "--shape", "cube"} << 2.5;
        // A shape given as a ratio of three sides.
        QTest::newRow("custom") << QStringList{"--shape", "1:2:3", "--wall", "1.2"} << 1.2;
    }

    void summaryBuild()
    {
        QFETCH(QStringList, options);
        QFETCH(double, wall);
        const Result result =
            run(QStringList{"summary", "@/design.vnp", "--format", "json"} + options);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.status, 0);
        const QJsonArray boxes =
            QJsonDocument::fromJson(result.out).object().value("boxes").toArray();
        // Figures carry 6 significant digits.
        const auto near = [](double value, double expected) {
            // Relative tolerance 2e-5, absolute 2e-5 near zero, since sums and products of
            // six-digit figures add their rounding.
            return std::abs(value - expected) <= 2e-5 * std::max(1.0, std::abs(expected));
        };
        for (const QJsonValue &value : boxes) {
            const QJsonObject box = value.toObject();
            const bool bandpass = box.value("box").toString() == "bandpass";
            // A bandpass box lists its two chambers; any other box is checked as a single chamber,
            // the box object itself.
            const QJsonArray chambers =
                bandpass ? box.value("chambers").toArray() : QJsonArray{box};
            QCOMPARE(chambers.size(), bandpass ? 2 : 1);
            double inside = 0, height = 0;
            for (const QJsonValue &c : chambers) {
                const QJsonObject chamber = c.toObject();
                const QJsonObject d = chamber.value("displacement").toObject();
                const double gross = chamber.value("gross").toDouble();
                // Gross volume is the net volume plus what the drivers, ports and bracing take.
                QVERIFY(
                    near(gross, chamber.value("net").toDouble() + d.value("drivers").toDouble() +
                                    d.value("ports").toDouble() + d.value("bracing").toDouble()));
                const QJsonArray inner = chamber.value("inner").toArray();
                // Inner sides are in cm, so their product over 1000 is litres: 20 × 30 × 40 cm
                // gives 24 L.
                QVERIFY(near(inner[0].toDouble() * inner[1].toDouble() * inner[2].toDouble() / 1000,
                             gross));
                inside += gross;
                // Chambers are stacked, so their inner heights add up to the box's inner height.
                height += inner[1].toDouble();
            }
            QCOMPARE(box.value("wall").toDouble(), wall);
            const QJsonArray inner = chambers[0].toObject().value("inner").toArray();
            const QJsonArray outer = box.value("outer").toArray();
            QVERIFY(near(outer[0].toDouble(), inner[0].toDouble() + 2 * wall));
            // Outer height: the chambers' heights and a wall top and bottom, plus for a bandpass a
            // third wall, the divider between its chambers.
            QVERIFY(near(outer[1].toDouble(), height + (bandpass ? 3 : 2) * wall));
            QVERIFY(near(outer[2].toDouble(), inner[2].toDouble() + 2 * wall));
            double wood = 0;
            bool divider = false;
            for (const QJsonValue &p : box.value("panels").toArray()) {
                const QJsonObject panel = p.toObject();
                QCOMPARE(panel.value("thickness").toDouble(), wall);
                // Panel volume in litres: count × width × height × thickness / 1000.
                wood += panel.value("count").toInt() * panel.value("width").toDouble() *
                        panel.value("height").toDouble() * wall / 1000;
                divider = divider || panel.value("name").toString() == "divider";
            }
            QCOMPARE(divider, bandpass);
            // The panels fill exactly the outer volume less the inside, with no overlap or gap.
            QVERIFY(
                near(wood, outer[0].toDouble() * outer[1].toDouble() * outer[2].toDouble() / 1000 -
                               inside));
            // The driver has a cut-out of its own; its displacement is not known.
            QCOMPARE(box.value("cutout").toObject().value("diameter").toDouble(), 14.49);
            QCOMPARE(box.value("cutout").toObject().value("estimated").toBool(), false);
            QCOMPARE(box.value("displacement-known").toBool(), false);
        }
        // The ported box's 15 cm port takes room.
        QVERIFY(boxes[1].toObject().value("displacement").toObject().value("ports").toDouble() > 0);
    }

    // A flat box cannot hold the port nor the driver: the summary says so.
    void summaryBuildProblems()
    {
        const Result result =
            run({"summary", "@/design.vnp", "--box", "ported", "--shape", "30:30:1"});
        QCOMPARE(result.status, 0);
        const QStringList text = lines(result.out);
        QVERIFY(text.contains("build-problem port-too-long"));
        QVERIFY(!text.contains("build-problem none"));
        const Result cube = run({"summary", "@/design.vnp", "--box", "sealed", "--shape", "cube"});
        // A cube of the sealed box reports no problem, and the cut-out line carries its unit.
        QVERIFY(lines(cube.out).contains("build-problem none"));
        QVERIFY(lines(cube.out).contains("cutout 14.49 cm"));
    }

    // summary says of each vented box whether its port is quiet enough at the input power
    // and fits the box (the edge of a cube of its volume), and offers one that does.
    void summaryPortFit()
    {
        const Result result =
            run({"summary", "@/design.vnp", "--box", "ported", "--format", "json"});
        QCOMPARE(result.status, 0);
        // With --box ported the boxes array holds only the ported box, at index 0.
        const QJsonObject fit = QJsonDocument::fromJson(result.out)
                                    .object()
                                    .value("boxes")
                                    .toArray()[0]
                                    .toObject()
                                    .value("fit")
                                    .toObject();
        // Without --port-velocity-limit the limit is 17 m/s.
        QCOMPARE(fit.value("limit").toDouble(), 17.0);
        // The longest port that fits is the edge of a cube of the box volume: ∛(40 000 cm³) ≈ 34.2
        // cm.
        const double edge = std::cbrt(40.0 * 1000);
        QVERIFY(std::abs(fit.value("longest").toDouble() - edge) < 1e-4);
        // The port's velocity is the highest of its curve at the project's 10 W.
        const Result curve =
            run({"curve", "@/design.vnp", "--box", "ported", "--quantity", "port-velocity"});
        double peak = 0;
        for (const QString &line : lines(curve.out))
            peak = std::max(peak, line.section(' ', 1).toDouble());
        // The curve runs on the default grid, so the summary's velocity must be exactly the
        // highest of those 201 samples.
        QCOMPARE(fit.value("velocity").toDouble(), peak);
        // 15 cm fits a 34.2 cm box; the fit says whether its air is quiet enough.
        QCOMPARE(fit.value("fits").toBool(), peak <= 17);
        if (!fit.value("fits").toBool()) {
            // A suggested port must meet the limit and fit the box edge.
            const QJsonObject suggestion = fit.value("suggestion").toObject();
            QVERIFY(suggestion.value("velocity").toDouble() <= 17);
            QVERIFY(suggestion.value("length").toDouble() <= edge);
        }

        // A limit no port of this box reaches: nothing fits, and why.
        const Result loud =
            run({"summary", "@/design.vnp", "--box", "ported", "--port-velocity-limit", "0.1"});
        QCOMPARE(loud.status, 0);
        const QStringList text = lines(loud.out);
        QVERIFY(text.contains("fit-fits 0"));
        QVERIFY(text.contains("fit-limit 0.1 m/s"));
        QVERIFY(text.contains("fit-problem too-loud"));
        QVERIFY(text.contains("fit-suggestion none"));
    }

    // With --limit-port-velocity the maximum power keeps the port's air within the limit:
    // never above the power without it, and where it is below, the velocity at that power
    // is the limit.
    void curveLimitsPortVelocity()
    {
        const QStringList maxPower{"curve",  "@/design.vnp", "--box",
                                   "ported", "--quantity",   "max-power"};
        const Result free = run(maxPower);
        // A 5 m/s limit, well below the 17 m/s default, so that it binds somewhere on the default
        // grid.
        const Result limited =
            run(maxPower + QStringList{"--limit-port-velocity", "--port-velocity-limit", "5"});
        QCOMPARE(limited.status, 0);
        const QStringList withLimit = lines(limited.out);
        const QStringList without = lines(free.out);
        QCOMPARE(withLimit.size(), without.size());
        int binding = -1;
        for (int i = 0; i < withLimit.size(); ++i) {
            const double power = withLimit[i].section(' ', 1).toDouble();
            // The limit can only lower the maximum power.
            QVERIFY(power <= without[i].section(' ', 1).toDouble());
            // A point more than 1 % below the free power is one where the limit decides; the last
            // such index is kept.
            if (power < without[i].section(' ', 1).toDouble() * 0.99)
                binding = i;
        }
        QVERIFY(binding >= 0);
        const QString frequency = withLimit[binding].section(' ', 0, 0);
        const Result velocity =
            run({"curve", "@/design.vnp", "--box", "ported", "--quantity", "port-velocity",
                 "--freq", frequency, "--power", withLimit[binding].section(' ', 1)});
        QVERIFY2(std::abs(lines(velocity.out).value(0).section(' ', 1).toDouble() / 5 - 1) < 1e-4,
                 velocity.out.constData());
    }

    // Without --out nothing is written.
    void alignWritesNothing()
    {
        const QByteArray before = readFile(path("design.vnp"));
        // The folder's file list is kept too, so a new file is caught, not only a changed fixture.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        const Result result =
            run({"align", "@/design.vnp", "--box", "sealed", "--alignment", "qtc0707"});
        QCOMPARE(result.status, 0);
        QCOMPARE(readFile(path("design.vnp")), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Patterns are regular expressions matched against the first stderr line only.
        QTest::addColumn<QString>("message"); // a pattern for the first line of stderr

        const QStringList spl{"--box", "sealed", "--quantity", "spl"};
        const QStringList curve{"curve", "@/design.vnp"};

        // Program-level errors carry the tool's name alone; errors of a command add the command's
        // name.
        QTest::newRow("no command") << QStringList() << 2 << "^ventaro-cli: name a command";
        QTest::newRow("unknown command")
            << QStringList{"plot"} << 2 << "^ventaro-cli: unknown command 'plot'";
        QTest::newRow("unknown program option")
            << QStringList{"--verbose"} << 2 << "^ventaro-cli: unknown option '--verbose'";
        // The option parser's own messages name the option without dashes and begin with a
        // capital, unlike the tool's.
        QTest::newRow("unknown option") << curve + spl + QStringList{"--frequency", "20"} << 2
                                        << "^ventaro-cli curve: Unknown option 'frequency'";
        QTest::newRow("option without its value")
            << curve + QStringList{"--quantity", "spl", "--box"} << 2
            << "^ventaro-cli curve: Missing value after '--box'";
        QTest::newRow("no project")
            << QStringList{"curve"} + spl << 2 << "^ventaro-cli curve: missing PROJECT$";
        // A second positional argument is refused as unexpected.
        QTest::newRow("two projects")
            << curve + QStringList{"@/bare.vnp"} + spl << 2 << "unexpected argument '.*bare.vnp'";
        QTest::newRow("missing file")
            << QStringList{"curve", "@/nothing.vnp"} + spl << 1
            << "^ventaro-cli curve: cannot open the project .*/nothing.vnp: no such file$";
        // A lone "@" is the temporary folder: a directory cannot be opened as a project, status 1.
        QTest::newRow("directory")
            << QStringList{"curve", "@"} + spl << 1 << "cannot open the project .*: .+";
        QTest::newRow("truncated project")
            << QStringList{"curve", "@/truncated.vnp"} + spl << 1
            << "cannot open the project .*/truncated.vnp: not a project: .+";
        QTest::newRow("hostile project")
            << QStringList{"curve", "@/hostile.vnp"} + spl << 1
            << "cannot open the project .*/hostile.vnp: refused: DTD with an internal subset";
        // Data the computation needs is missing: status 1, since the command line itself was
        // right.
        QTest::newRow("driver without Sd")
            << QStringList{"curve", "@/bare.vnp"} + spl << 1
            << "^ventaro-cli curve: cannot compute spl for the sealed box of .*/bare.vnp: the "
               "driver has no cone area Sd$";
        QTest::newRow("driver without Xmax")
            << QStringList{"curve", "@/no-xmax.vnp", "--box", "ported", "--quantity", "max-power"}
            << 1
            << "cannot compute max-power for the ported box .*: the driver has no maximum "
               "excursion Xmax$";
        QTest::newRow("sealed box port velocity")
            << curve + QStringList{"--box", "sealed", "--quantity", "port-velocity"} << 1
            << "cannot compute port-velocity for the sealed box .*: a sealed box has no port$";
        QTest::newRow("no --box") << curve + QStringList{"--quantity", "spl"} << 2
                                  << "--box is required";
        QTest::newRow("unknown box")
            << curve + QStringList{"--box", "horn", "--quantity", "spl"} << 2
            << "unknown box 'horn': choose sealed, ported, bandpass or passive";
        QTest::newRow("no --quantity") << curve + QStringList{"--box", "sealed"} << 2
                                       << "--quantity is required: response, spl, ";
        QTest::newRow("unknown quantity")
            << curve + QStringList{"--box", "sealed", "--quantity", "loudness"} << 2
            << "unknown quantity 'loudness': choose response, spl, impedance, excursion, "
               "port-velocity, group-delay, max-spl, max-power, radiator-excursion, chain, step, "
               "impulse$";
        QTest::newRow("unknown format")
            << curve + spl + QStringList{"--format", "xml"} << 2
            << "unknown format 'xml': choose text, csv, json, frd or zma";
        // Each is one bad --freq list: letters, an empty item, a trailing comma, a negative value,
        // zero, NaN, infinity, an overflowing 1e400, a wrong separator and an unfinished exponent.
        for (const char *list :
             {"20,abc", "20,,50", "20,", "-5", "0", "nan", "inf", "1e400", "20;50", "1e"}) {
            QTest::addRow("--freq %s", list)
                << curve + spl + QStringList{"--freq", list} << 2
                << "^ventaro-cli curve: --freq: '.*' is not a frequency in Hz";
        }
        // "20,5x" splits at the comma into 20 and "5x", and the message names only the bad item,
        // so a decimal comma is not recognised.
        QTest::newRow("--freq with a decimal comma")
            << curve + spl + QStringList{"--freq", "20,5x"} << 2 << "--freq: '5x' is not";
        // Powers must be positive finite numbers in C notation: "1,5", "1,000" and an empty value
        // are refused.
        for (const char *power : {"0", "-1", "ten", "1,5", "1,000", "inf", ""}) {
            QTest::addRow("--power %s", power) << curve + spl + QStringList{"--power", power} << 2
                                               << "--power: '.*' is not a power in W";
        }

        const QStringList align{"align", "@/design.vnp"};
        QTest::newRow("unknown alignment")
            << align + QStringList{"--box", "ported", "--alignment", "chebyshev"} << 2
            << "^ventaro-cli align: unknown alignment 'chebyshev': choose bessel, legendre, "
               "bb4, sbb4, m4, maxflat, qtc0707, bandpass, passive-maxflat$";
        // Each alignment sizes one kind of box; asking for it on another is a command-line error.
        QTest::newRow("alignment of another box")
            << align + QStringList{"--box", "sealed", "--alignment", "bessel"} << 2
            << "the bessel alignment sizes a ported box, not a sealed one";
        QTest::newRow("align without --box")
            << align + QStringList{"--alignment", "bessel"} << 2 << "--box is required";
        QTest::newRow("align without --alignment")
            << align + QStringList{"--box", "ported"} << 2 << "--alignment is required";
        QTest::newRow("ripple for a ported box")
            << align + QStringList{"--box", "ported", "--alignment", "m4", "--ripple", "0.5"} << 2
            << "--ripple applies to the bandpass alignment only";
        // Ripple must lie from 0.4 to 0.7 and gain from -6 to 6 dB.
        QTest::newRow("ripple out of range")
            << align +
                   QStringList{"--box", "bandpass", "--alignment", "bandpass", "--ripple", "0.9"}
            << 2 << "--ripple: '0.9' is not a ripple parameter from 0.4 to 0.7";
        QTest::newRow("gain out of range")
            << align + QStringList{"--box", "bandpass", "--alignment", "bandpass", "--gain", "7"}
            << 2 << "--gain: '7' is not a gain in dB from -6 to 6";
        // bare.vnp's Qts of 0.8 cannot give a sealed box a total Q of 0.707: status 1 with the
        // reason and both figures.
        QTest::newRow("refused alignment")
            << QStringList{"align", "@/bare.vnp", "--box", "sealed", "--alignment", "qtc0707"} << 1
            << "^ventaro-cli align: the qtc0707 alignment is refused for .*/bare.vnp: a sealed "
               "box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this "
               "driver's Qts is 0.8$";
        QTest::newRow("refused bandpass")
            << QStringList{"align", "@/bare.vnp", "--box", "bandpass", "--alignment", "bandpass"}
            << 1 << "with this ripple and gain the driver Qts must be below 0.714";
        // The output folder does not exist; errors() checks that it was not created.
        QTest::newRow("unwritable --out")
            << align + QStringList{"--box",   "sealed", "--alignment",
                                   "qtc0707", "--out",  "@/no-such-dir/out.vnp"}
            << 1 << "^ventaro-cli align: cannot write the project .*/no-such-dir/out.vnp: .+";
        QTest::newRow("align of a missing project")
            << QStringList{"align", "@/nothing.vnp", "--box", "sealed", "--alignment", "qtc0707"}
            << 1 << "cannot open the project .*: no such file";

        const QStringList summary{"summary", "@/design.vnp"};
        QTest::newRow("summary of an unknown box") << summary + QStringList{"--box", "horn"} << 2
                                                   << "^ventaro-cli summary: unknown box 'horn': "
                                                      "choose sealed, ported, bandpass or passive$";
        QTest::newRow("summary as xml") << summary + QStringList{"--format", "xml"} << 2
                                        << "unknown format 'xml': choose text or json";
        // Wall thickness must be from 0.3 to 10 cm.
        QTest::newRow("summary, bad wall")
            << summary + QStringList{"--wall", "0"} << 2
            << "^ventaro-cli summary: wall '0' is not a thickness from 0.3 to 10 cm$";
        // Two sides are neither cube nor a ratio of three.
        QTest::newRow("summary, bad shape")
            << summary + QStringList{"--shape", "1:2"} << 2
            << "^ventaro-cli summary: unknown shape '1:2': choose cube";
        QTest::newRow("summary, bad power")
            << summary + QStringList{"--power", "0"} << 2 << "--power: '0' is not a power in W";
        QTest::newRow("summary, bad port velocity limit")
            << summary + QStringList{"--port-velocity-limit", "0"} << 2
            << "--port-velocity-limit: '0' is not a velocity in m/s from 0.1 to 340";
        QTest::newRow("curve, bad port velocity limit")
            << QStringList{"curve",     "@/design.vnp",          "--box", "ported", "--quantity",
                           "max-power", "--port-velocity-limit", "fast"}
            << 2 << "--port-velocity-limit: 'fast' is not a velocity in m/s";
        QTest::newRow("summary of a missing project")
            << QStringList{"summary", "@/nothing.vnp"} << 1
            << "cannot open the project .*: no such file";
        // With Fs 0 no response exists, and summary fails on the first box, the sealed one.
        QTest::newRow("summary of a driver without Fs")
            << QStringList{"summary", "@/no-fs.vnp"} << 1
            << "^ventaro-cli summary: cannot summarise the sealed box of .*/no-fs.vnp: its "
               "response cannot be computed";

        QTest::newRow("db without action")
            << QStringList{"db"} << 2 << "^ventaro-cli db: name an action";
        QTest::newRow("unknown db action")
            << QStringList{"db", "drop"} << 2 << "^ventaro-cli db: unknown action 'drop'";
        // list reports a missing database and does not create it.
        QTest::newRow("missing database")
            << QStringList{"db", "list", "--database", "@/none.xml"} << 1
            << "^ventaro-cli db list: there is no database .*/none.xml$";
        // The parser's reason in parentheses, and the promise that the file is left unchanged,
        // which errors() then checks.
        QTest::newRow("damaged database")
            << QStringList{"db", "list", "--database", "@/damaged.xml"} << 1
            << "^ventaro-cli db list: the database .*/damaged.xml is damaged \\(.+\\); it is "
               "left unchanged$";
        QTest::newRow("import into a damaged database")
            << QStringList{"db", "import", "@/good.csv", "--database", "@/damaged.xml"} << 1
            << "the database .*/damaged.xml is damaged";
        QTest::newRow("show of an unknown driver")
            << QStringList{"db", "show", "Acme", "W99", "--database", "@/drivers.xml"} << 1
            << "^ventaro-cli db show: no driver 'Acme' 'W99' in the database .*/drivers.xml$";
        // show needs both vendor and model: a missing one is a command-line error.
        QTest::newRow("show without model")
            << QStringList{"db", "show", "Acme", "--database", "@/drivers.xml"} << 2
            << "missing MODEL";
        QTest::newRow("import of a missing file")
            << QStringList{"db", "import", "@/none.csv", "--database", "@/new.xml"} << 1
            << "there is no file .*/none.csv";
        QTest::newRow("import of a file without header")
            << QStringList{"db", "import", "@/design.vnp", "--database", "@/new.xml"} << 1
            << "design.vnp:1: no first line naming the vendor and model columns$";
        QTest::newRow("search without --parameter")
            << QStringList{"db", "search", "--min", "1", "--max", "2"} << 2
            << "--parameter is required";
        QTest::newRow("search by an unknown parameter")
            << QStringList{"db", "search", "--parameter", "colour", "--min", "1", "--max", "2"} << 2
            << "unknown parameter 'colour'";
        QTest::newRow("search without --max")
            << QStringList{"db", "search", "--parameter", "fs", "--min", "1"} << 2
            << "--max is required";
        QTest::newRow("search, bad number")
            << QStringList{"db", "search", "--parameter", "fs", "--min", "x", "--max", "2"} << 2
            << "--min: 'x' is not a number";
        // A --min above --max is a command-line error, not an empty search.
        QTest::newRow("search, empty range")
            << QStringList{"db", "search", "--parameter", "fs", "--min", "3", "--max", "2"} << 2
            << "--min 3 is above --max 2";
        // An empty --database is refused rather than taken as the default database.
        QTest::newRow("empty --database")
            << QStringList{"db", "list", "--database", ""} << 2 << "--database needs a file name";
    }

    // A clear message on stderr, nothing on stdout, and the status scripts can test:
    // 2 for a wrong command line, 1 for work that could not be done.
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Kept so that a failing import into the damaged database can be seen to leave it as it
        // was.
        const QByteArray damaged = readFile(path("damaged.xml"));

        const Result result = run(arguments);
        const QStringList messages = lines(result.err);
        QVERIFY2(!messages.isEmpty(), result.out.constData());
        QVERIFY2(QRegularExpression(message).match(messages.first()).hasMatch(),
                 qPrintable(messages.first()));
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.status, status);
        // Command-line errors end with a hint line that begins "Try 'ventaro-cli".
        if (status == 2)
            QVERIFY2(messages.last().startsWith("Try 'ventaro-cli"), qPrintable(messages.last()));
        // Nothing is written where a command failed.
        QCOMPARE(readFile(path("damaged.xml")), damaged);
        // new.xml is the target of the failing imports and no-such-dir the missing folder of the
        // unwritable --out; neither may appear.
        QVERIFY(!QFile::exists(path("new.xml")));
        QVERIFY(!QFile::exists(path("no-such-dir")));
    }

    // import, list, search, show and export on a database of its own.
    void database()
    {
        const QString db = path("db/drivers.xml");
        QVERIFY(QDir(dir.path()).mkpath("db"));
        QFile::remove(db);
        // A note with a quoted comma, an unknown colour column, a row with only Fs, and a row
        // whose fs is not a number.
        QVERIFY(writeFile(path("db/in.csv"), "vendor,model,fs,vas,qts,sd,xmax,note,colour\n"
                                             "Acme,W8,30,50,0.4,0.022,5,\"big, bold\",red\n"
                                             "Acme,T1,1200,,,,,,\n"
                                             "Zed,Sub 12,22.5,120,0.35,0.05,12.5,,\n"
                                             "Bad,Row,abc,1,1,,,,\n"
                                             "Acme,Mid 5,55,8,0.5,0.009,3.2,,\n"));

        const Result imported = run({"db", "import", "@/db/in.csv", "--database", db});
        // Status 3: the import was done, but a row was skipped.
        QCOMPARE(imported.status, 3); // a row was skipped
        // 4 of the 5 data rows are stored.
        QCOMPARE(imported.out, ("imported 4 drivers into " + db + "\n").toUtf8());
        QCOMPARE(lines(imported.err),
                 QStringList({"ventaro-cli db import: " + path("db/in.csv") +
                                  ":1: unknown column colour ignored",
                              "ventaro-cli db import: " + path("db/in.csv") +
                                  ":5: 'abc' in column fs is not a number; row skipped"}));

        const Result list = run({"db", "list", "--database", db});
        QCOMPARE(list.status, 0);
        // list is sorted by vendor, then model, tab-separated: Mid 5, T1, W8, then Sub 12.
        QCOMPARE(list.out, QByteArray("Acme\tMid 5\nAcme\tT1\nAcme\tW8\nZed\tSub 12\n"));
        QCOMPARE(run({"db", "list", "--vendor", "Zed", "--database", db}).out,
                 QByteArray("Zed\tSub 12\n"));
        // An unknown vendor gives an empty list with status 0.
        QCOMPARE(run({"db", "list", "--vendor", "Nobody", "--database", db}).out, QByteArray());

        const Result search = run({"db", "search", "--parameter", "fs", "--min", "22.5", "--max",
                                   "55", "--database", db});
        QCOMPARE(search.status, 0);
        // Search returns the drivers in the order they were imported, not sorted; the range
        // includes both ends, 22.5 and 55.
        QCOMPARE(search.out, QByteArray("Acme\tW8\nZed\tSub 12\nAcme\tMid 5\n"));
        // T1 has no xmax, so only Sub 12's 12.5 lies from 10 up.
        QCOMPARE(run({"db", "search", "--parameter", "xmax", "--min", "10", "--max", "1e9",
                      "--database", db})
                     .out,
                 QByteArray("Zed\tSub 12\n"));

        const Result show = run({"db", "show", "Acme", "W8", "--database", db});
        QCOMPARE(show.status, 0);
        // show prints every parameter with its unit, 0 for those not given and 1 for vc, then the
        // note with its comma.
        QCOMPARE(lines(show.out),
                 QStringList({"vendor Acme", "model W8", "fs 30 Hz", "vas 50 L", "re 0 ohm",
                              "qts 0.4", "sd 0.022 m^2", "z 0 ohm", "qms 0", "qes 0", "spl 0 dB",
                              "pe 0 W", "le 0 mH", "xmax 5 mm", "bl 0 T*m", "vc 1", "dia 0 m",
                              "displacement 0 L", "note big, bold"}));
        QCOMPARE(run({"db", "show", "Zed", "Sub 12", "--database", db}).status, 0);

        // Export writes what import reads back; the file is replaced whole.
        QVERIFY(writeFile(path("db/out.csv"), QByteArray(100000, 'x')));
        const Result exported = run({"db", "export", "@/db/out.csv", "--database", db});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.out, QByteArray());
        // Export writes every column in a fixed order, empty for zero values, vc as 1, and quotes
        // the note that holds a comma.
        QCOMPARE(readFile(path("db/out.csv")),
                 QByteArray("vendor,model,fs,vas,re,qts,sd,z,qms,qes,spl,pe,le,xmax,bl,vc,dia,"
                            "displacement,spl_ref,source_url,note\n"
                            "Acme,W8,30,50,,0.4,0.022,,,,,,,5,,1,,,,,\"big, bold\"\n"
                            "Acme,T1,1200,,,,,,,,,,,,,1,,,,,\n"
                            "Zed,Sub 12,22.5,120,,0.35,0.05,,,,,,,12.5,,1,,,,,\n"
                            "Acme,Mid 5,55,8,,0.5,0.009,,,,,,,3.2,,1,,,,,\n"));
        QFile::remove(path("db/again.xml"));
        // Importing the export into a new database gives the same listing with no warnings.
        const Result again = run({"db", "import", "@/db/out.csv", "--database", "@/db/again.xml"});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.err, QByteArray());
        QCOMPARE(run({"db", "list", "--database", "@/db/again.xml"}).out, list.out);

        // An import replaces the driver of the same vendor and model.
        QVERIFY(writeFile(path("db/update.csv"), "vendor,model,fs\nAcme,T1,1500\n"));
        // Importing Acme T1 again replaces it: fs becomes 1500 and the listing still holds four
        // drivers.
        QCOMPARE(run({"db", "import", "@/db/update.csv", "--database", db}).status, 0);
        QVERIFY(
            lines(run({"db", "show", "Acme", "T1", "--database", db}).out).contains("fs 1500 Hz"));
        QCOMPARE(run({"db", "list", "--database", db}).out, list.out);
    }

    // Rows whose names are the same once the database has cleaned them are one driver:
    // the later ones are reported, and the count says what was stored.
    void importCountsWhatIsStored()
    {
        const QString db = path("cleaned/drivers.xml");
        QVERIFY(QDir(dir.path()).mkpath("cleaned"));
        // W8 with a trailing tab, a BEL, byte 1, an uppercase vendor and lowercase model with an
        // ESC, and a plain W8.
        QVERIFY(writeFile(path("cleaned/in.csv"), "vendor,model,fs\n"
                                                  "Acme,W8\t,30\n"
                                                  "Acme,W8\a,31\n"
                                                  "Acme,W8\x01,32\n"
                                                  "ACME,w8\x1b,33\n"
                                                  "Acme,W8,34\n"));
        const Result imported = run({"db", "import", "@/cleaned/in.csv", "--database", db});
        QCOMPARE(imported.status, 3);
        QCOMPARE(imported.out, ("imported 2 drivers into " + db + "\n").toUtf8());
        const QString in = path("cleaned/in.csv");
        QCOMPARE(lines(imported.err),
                 QStringList({"ventaro-cli db import: " + in +
                                  ":4: the same driver as line 3 after cleaning the name; row "
                                  "skipped",
                              "ventaro-cli db import: " + in +
                                  ":5: the same driver as line 3 after cleaning the name; row "
                                  "skipped",
                              "ventaro-cli db import: " + in +
                                  ":6: the same driver as line 2; row skipped"}));
        QCOMPARE(lines(run({"db", "list", "--database", db}).out).size(), 2);
    }

    // A table of many bad rows: the first 20 problems, then how many more there are.
    void importShowsTheFirstProblems()
    {
        QByteArray table = "vendor,model,fs\n";
        // 1000 rows whose fs is "x", then one good row.
        for (int i = 0; i < 1000; ++i)
            table += "A," + QByteArray::number(i) + ",x\n";
        table += "A,good,30\n";
        QVERIFY(writeFile(path("many.csv"), table));
        const Result imported = run({"db", "import", "@/many.csv", "--database", "@/many.xml"});
        QCOMPARE(imported.status, 3);
        QCOMPARE(imported.out, ("imported 1 driver into " + path("many.xml") + "\n").toUtf8());
        const QStringList messages = lines(imported.err);
        QCOMPARE(messages.size(), 21);
        QCOMPARE(messages.at(19), "ventaro-cli db import: " + path("many.csv") +
                                      ":21: 'x' in column fs is not a number; row skipped");
        QCOMPARE(messages.last(),
                 "ventaro-cli db import: " + path("many.csv") + ": 980 more problems not shown");
        // Removed so that no later slot finds this database.
        QFile::remove(path("many.xml"));
    }

    // Counts are said in words: one driver, two drivers; one field; one more problem.
    void countsInWords_data()
    {
        QTest::addColumn<int>("good");
        QTest::addColumn<QByteArray>("badRows");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("lastProblem");
        QTest::newRow("one driver") << 1 << QByteArray() << "imported 1 driver into" << QString();
        QTest::newRow("three drivers")
            << 3 << QByteArray() << "imported 3 drivers into" << QString();
        QTest::newRow("a row of one field")
            << 2 << QByteArray("Solo\n") << "imported 2 drivers into"
            << ":4: only 1 field, fewer than the columns; row skipped";
        QTest::newRow("a row of two fields")
            << 1 << QByteArray("A,B\n") << "imported 1 driver into"
            << ":3: only 2 fields, fewer than the columns; row skipped";
        QByteArray many;
        // 21 bad rows: 20 are shown and the remaining one is counted in the singular.
        for (int i = 0; i < 21; ++i)
            many += "A,bad" + QByteArray::number(i) + ",x\n";
        QTest::newRow("one more problem") << 1 << many << "imported 1 driver into"
                                          << ": 1 more problem not shown";
    }

    void countsInWords()
    {
        QFETCH(int, good);
        QFETCH(QByteArray, badRows);
        QFETCH(QString, imported);
        QFETCH(QString, lastProblem);
        QByteArray table = "vendor,model,fs\n";
        for (int i = 0; i < good; ++i)
            table += "A,good" + QByteArray::number(i) + ",30\n";
        table += badRows;
        QVERIFY(writeFile(path("counts.csv"), table));
        // A database left by an earlier row would change the count.
        QFile::remove(path("counts.xml"));
        const Result result = run({"db", "import", "@/counts.csv", "--database", "@/counts.xml"});
        QCOMPARE(result.out, (imported + " " + path("counts.xml") + "\n").toUtf8());
        const QStringList messages = lines(result.err);
        if (lastProblem.isEmpty())
            QCOMPARE(messages, QStringList());
        else
            QVERIFY2(!messages.isEmpty() && messages.last().endsWith(lastProblem),
                     qPrintable(messages.join(u'|')));
        QFile::remove(path("counts.xml"));
    }

    // Another program editing the same database holds its lock: the import waits a few
    // seconds for it, then fails, saying why, and leaves the file as it was.
    void lockedDatabase()
    {
        const QString db = path("locked/drivers.xml");
        QVERIFY(QDir(dir.path()).mkpath("locked"));
        QVERIFY(writeFile(path("locked/in.csv"), "vendor,model,fs\nAcme,W8,30\n"));
        QVERIFY(writeFile(path("locked/more.csv"), "vendor,model,fs\nAcme,W9,31\n"));
        QCOMPARE(run({"db", "import", "@/locked/in.csv", "--database", db}).status, 0);
        const QByteArray before = readFile(db);
        {
            // The lock file is the database path plus ".lock"; tryLock(0) takes it at once or
            // fails.
            QLockFile lock(db + ".lock");
            QVERIFY(lock.tryLock(0));
            const Result locked = run({"db", "import", "@/locked/more.csv", "--database", db});
            QCOMPARE(locked.status, 1);
            QVERIFY2(locked.err.contains("ventaro-cli db import: the database " + db.toUtf8() +
                                         " is locked by another program; nothing imported\n"),
                     locked.err.constData());
            // The database is byte for byte as before.
            QCOMPARE(readFile(db), before);
        }
        // The lock was released when the block ended, so the same import now succeeds and adds W9.
        QCOMPARE(run({"db", "import", "@/locked/more.csv", "--database", db}).status, 0);
        QCOMPARE(run({"db", "list", "--database", db}).out, QByteArray("Acme\tW8\nAcme\tW9\n"));
    }

    // Without --database: the user's database, where the window finds it.
    void userDatabase()
    {
        // Dated ahead, so that no packaged database this machine may have is merged in.
        QFile file(userDatabaseFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<!DOCTYPE VentaroSpeakerDB>\n<speakers/>\n");
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                 QFileDevice::FileModificationTime));
        file.close();

        QVERIFY(writeFile(path("user.csv"), "vendor,model,fs\nMine,One,40\n"));
        // No --database: the tool finds the user database under the redirected XDG_DATA_HOME.
        const Result imported = run({"db", "import", "@/user.csv"});
        QCOMPARE(imported.err, QByteArray());
        QCOMPARE(imported.status, 0);
        QCOMPARE(imported.out, ("imported 1 driver into " + userDatabaseFile() + "\n").toUtf8());
        QVERIFY(readFile(userDatabaseFile()).contains("model=\"One\""));
        // Only the imported driver is listed.
        QCOMPARE(run({"db", "list"}).out, QByteArray("Mine\tOne\n"));
    }

    // A first run folds the packaged drivers into a new user database, as the window does.
    void packagedDatabase()
    {
        // VENTARO_DATA_DIR is the installed data folder; a database there would be merged first
        // and change the listing.
        if (QFile::exists(VENTARO_DATA_DIR "/ventaro_db.xml"))
            QSKIP("this machine has a packaged database installed, which would be merged first");
        // With no user database the first run must create one.
        QFile::remove(userDatabaseFile());
        QVERIFY(QDir(dir.path()).mkpath("packaged"));
        QVERIFY(writeFile(path("packaged/ventaro_db.xml"),
                          "<!DOCTYPE VentaroSpeakerDB>\n<speakers>\n"
                          " <speaker vendor=\"Pack\" model=\"P1\" fs=\"30\"/>\n</speakers>\n"));
        // Run from the folder holding the packaged database: list shows its driver, and the new
        // user database holds it.
        const Result list = run({"db", "list"}, environment(), path("packaged"));
        QCOMPARE(list.status, 0);
        QCOMPARE(list.out, QByteArray("Pack\tP1\n"));
        QVERIFY(readFile(userDatabaseFile()).contains("model=\"P1\""));
    }

    // Output that cannot be written is not a success.
    void outputLost()
    {
        if (!isCharacterDevice("/dev/full"))
            QSKIP("/dev/full is not a character device here");
        QProcess process;
        process.setProcessEnvironment(environment());
        // Every write to /dev/full fails with ENOSPC; the tool must notice, exit with 1 and say so
        // on stderr.
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(VENTARO_CLI),
                      {"curve", path("design.vnp"), "--box", "sealed", "--quantity", "spl"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(exitCodeOf(process), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("ventaro-cli: cannot write the output: No space left on device\n"));
    }

    // A core application: it runs without a display and links no widgets (Qt Gui comes
    // with the model, which draws the report blocks, and needs no display).
    void noWidgets()
    {
        const QString readelf = QStandardPaths::findExecutable("readelf");
        QVERIFY2(!readelf.isEmpty(), "readelf (binutils) is not installed");
        QProcess process;
        // readelf --dynamic lists the libraries the tool needs: Qt Core must be among them and
        // Widgets, Charts and PrintSupport must not.
        process.start(readelf, {"--dynamic", VENTARO_CLI});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(exitCodeOf(process), 0);
        const QByteArray dynamic = process.readAllStandardOutput();
        QVERIFY(dynamic.contains("libQt6Core.so"));
        for (const char *library : {"libQt6Widgets", "libQt6Charts", "libQt6PrintSupport"})
            QVERIFY2(!dynamic.contains(library), dynamic.constData());
    }
};

VENTARO_TEST_MAIN(TestCli)
#include "tst_cli.moc"
