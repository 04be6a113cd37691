#include "export/exportmessages.h"
#include "export/scadexport.h"
#include "exporttools.h"
#include "project/design.h"
#include "testhelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Output = ScadExport::Output;
using Problem = ExportResult::Problem;

// The OpenSCAD exports: the placeholders, what is refused, and the six templates
// rendered by OpenSCAD itself.
class TestScadExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    const ScadExport::Sizes sizes = {20, 18, 3};

    static QString templatePath(BoxKind kind, Output output)
    {
        return QStringLiteral(VENTARO_RUN_DIR "/") + ScadExport::templateFileName(kind, output);
    }

    static bool writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(data) == data.size();
    }

    // A 20 cm driver (Sd 214 cm^2, Xmax 6 mm) in each box, the ports sized for it.
    static Design design(BoxKind kind, int drivers, bool slot)
    {
        Design d;
        d.speaker = driver("Acme", "W8", 30, 50, 0.4);
        d.speaker.setSd(0.0214);
        d.speaker.setXmax(6);
        d.driverCount = drivers;
        d.tabIndex = int(kind);
        d.sealedBox.setVolume(40 * drivers);
        d.portedBox = PortedBox(1, 50 * drivers, 40);
        d.portedBox.updatePortDiam(drivers * 0.0214, 6);
        d.portedBox.setSlotActivated(slot);
        if (slot)
            d.portedBox.setSlotWidth(20);
        d.bandPassBox = BandPassBox(1, 20 * drivers, 15 * drivers, 60);
        d.bandPassBox.updatePortDiam(drivers * 0.0214, 6);
        d.bandPassBox.setSlotWidth(slot ? 20 : 0);
        d.bandPassBox.setSlotActivated(slot);
        // Built as cubes: deep enough for the ports these tunings give.
        ChamberBuild cube;
        cube.setShape(ChamberBuild::Shape::Cube);
        d.setShapeEverywhere(cube);
        // One 18 cm passive radiator per driver on the back.
        d.passiveRadiatorBox = PassiveRadiatorBox(30 * drivers, 35, 7);
        PassiveRadiator radiator = d.passiveRadiatorBox.getRadiator();
        radiator.setCount(unsigned(drivers));
        radiator.setCutout(0.18);
        d.passiveRadiatorBox.setRadiator(radiator);
        return d;
    }

    // The holes besides the drivers': ports, or passive radiators.
    static int portCount(const Design &d, BoxKind kind)
    {
        if (kind == BoxKind::PassiveRadiator)
            return int(d.passiveRadiatorBox.getRadiator().getCount());
        if (kind == BoxKind::Ported)
            return int(d.portedBox.getPortNumber());
        return kind == BoxKind::BandPass ? int(d.bandPassBox.getPortNumber()) : 0;
    }

    static bool isSlot(const Design &d, BoxKind kind)
    {
        return (kind == BoxKind::Ported && d.portedBox.getSlotActivated()) ||
               (kind == BoxKind::BandPass && d.bandPassBox.getSlotActivated());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (BoxKind kind : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
            for (Output output : {Output::Model3D, Output::CuttingPlan2D})
                QVERIFY(QFileInfo(templatePath(kind, output)).isFile());
        }
    }

    void templateNames()
    {
        QCOMPARE(ScadExport::templateFileName(BoxKind::Sealed, Output::Model3D),
                 "sealedbox_template.scad");
        QCOMPARE(ScadExport::templateFileName(BoxKind::Ported, Output::CuttingPlan2D),
                 "portedbox_cutting_template.scad");
        QCOMPARE(ScadExport::templateFileName(BoxKind::BandPass, Output::Model3D),
                 "bandpassbox_template.scad");
    }

    // The values of every placeholder, lengths in mm, as one template shows them.
    void placeholders()
    {
        const QString all = "__VENDOR__|__MODEL__|__NUMBER__|__MARGIN__|__DIAMETER__|"
                            "__WOODTHICK__|__SAWTHICK__|__SEALEDBOXVOLUME__|__PORTEDBOXVOLUME__|"
                            "__PORTEDBOXPORTNUMBER__|__PORTEDBOXPORTSLOTACTIVATED__|"
                            "__PORTEDBOXPORTSLOTWIDTH__|__PORTEDBOXPORTSLOTHEIGHT__|"
                            "__PORTEDBOXPORTDIAMETER__|__PORTEDBOXPORTLENGTH__";
        Design d = design(BoxKind::Ported, 3, false);
        d.speaker.setDia(0.25);
        d.sealedBox.setVolume(40);
        d.portedBox = PortedBox(2, 50.5, 40, 7.5, 21.3);

        QCOMPARE(ScadExport::filledTemplate(all, d, BoxKind::Ported, Output::Model3D, sizes),
                 "Acme|W8|3|20|250|18|0|__SEALEDBOXVOLUME__|50.5|2|false|0|0|75|213");
        QCOMPARE(ScadExport::filledTemplate(all, d, BoxKind::Sealed, Output::CuttingPlan2D, sizes),
                 "Acme|W8|3|20|250|18|3|40|__PORTEDBOXVOLUME__|__PORTEDBOXPORTNUMBER__|"
                 "__PORTEDBOXPORTSLOTACTIVATED__|__PORTEDBOXPORTSLOTWIDTH__|"
                 "__PORTEDBOXPORTSLOTHEIGHT__|__PORTEDBOXPORTDIAMETER__|__PORTEDBOXPORTLENGTH__");

        // A slot port: its width and height, and the length corrected for its shape.
        d.bandPassBox = BandPassBox(1, 20, 15, 60, 5.14, 10);
        d.bandPassBox.setSlotWidth(2);
        d.bandPassBox.setSlotActivated(true);
        QCOMPARE(ScadExport::filledTemplate(all, d, BoxKind::BandPass, Output::Model3D, sizes),
                 "Acme|W8|3|20|250|18|0|20|15|1|true|20|103.7|51.4|82");

        // The inside is the box builder's: 27 L with nothing in it, as a cube, is 30 cm
        // each way; a 20 mm wall for the export leaves the inside as it is.
        const QString inside = "__INNERWIDTH__|__INNERHEIGHT__|__INNERDEPTH__";
        Design cube = design(BoxKind::Sealed, 1, false);
        cube.sealedBox.setVolume(27);
        ChamberBuild build;
        build.setShape(ChamberBuild::Shape::Cube);
        cube.sealedBox.setBuild(build);
        QCOMPARE(ScadExport::filledTemplate(inside, cube, BoxKind::Sealed, Output::Model3D, sizes),
                 "300|300|300");
        QCOMPARE(
            ScadExport::filledTemplate(inside, cube, BoxKind::Sealed, Output::Model3D, {20, 20, 3}),
            "300|300|300");
        // A bandpass box: its compartments' heights, and the divider between them.
        const QStringList heights =
            ScadExport::filledTemplate("__SEALEDHEIGHT__ __PORTEDHEIGHT__ __INNERHEIGHT__", d,
                                       BoxKind::BandPass, Output::Model3D, sizes)
                .split(' ');
        QCOMPARE(heights.size(), 3);
        QVERIFY(std::abs(heights[0].toDouble() + 18 + heights[1].toDouble() -
                         heights[2].toDouble()) < 0.05);
    }

    // Vendor and model are replaced first; a placeholder word inside them is then
    // replaced like any other, always inside the string literal it was put in.
    void chainedReplacement()
    {
        Design d = design(BoxKind::Sealed, 1, false);
        d.speaker.setVendor("__MODEL__");
        d.speaker.setModel("__WOODTHICK__ \"__NUMBER__\"");
        QCOMPARE(ScadExport::filledTemplate("v = \"__VENDOR__\"; m = \"__MODEL__\";", d,
                                            BoxKind::Sealed, Output::Model3D, sizes),
                 "v = \"18 \\\"1\\\"\"; m = \"18 \\\"1\\\"\";");
    }

    void escapedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Hörwerk Ω 10"
                               << "Hörwerk Ω 10";
        QTest::newRow("quote") << "x\"); import(\"a"
                               << "x\\\"); import(\\\"a";
        QTest::newRow("backslash") << "a\\"
                                   << "a\\\\";
        QTest::newRow("line breaks") << "a\nb\rc\td"
                                     << "a\\nb\\rc\\td";
        QTest::newRow("controls") << QString("a") + QChar(1) + QChar(0x7f) + QChar(0)
                                  << "a\\x01\\x7f\\ufffd";
        QTest::newRow("unicode breaks")
            << QString("a") + QChar(0x85) + QChar(0x2028) + QChar(0x2029)
            << "a\\u0085\\u2028\\u2029";
    }

    void escapedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(ScadExport::escapedText(text), escaped);
    }

    // Names that must not become code: OpenSCAD reads each back as the very text given,
    // in its string literal, and the comment on top stays a comment. Names that look like
    // formats ("%2", "%s", "{}") do not stop OpenSCAD, which formats echo text: no
    // template echoes them. What OpenSCAD holds is echoed as code points.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("heldVendor"); // what OpenSCAD holds in vendor and model
        QTest::addColumn<QString>("heldModel");

        const auto same = [](const char *name, const QString &vendor, const QString &model) {
            QTest::newRow(name) << vendor << model << vendor << model;
        };
        same("quote", "Acme", "x\"); import(\"/etc/passwd");
        same("backslash", "Acme\\", "\\W8\\\"");
        same("line feed", "Acme", "W8\nimport(\"/etc/passwd\");\n//");
        same("other breaks", QString("A\rc") + QChar(0x2028) + "me",
             QString("W") + QChar(0x85) + "8\t");
        same("parent folders", "../../etc", "passwd");
        QTest::newRow("placeholder word") << "__WOODTHICK__"
                                          << "__VENDOR__ __NUMBER__"
                                          << "18"
                                          << "__VENDOR__ 2";
        same("letters beyond ASCII", "Hörwerk", "Ω 10 🔊");
        same("percent", "50% Acme", "%2");
        same("formats", "%s %d %1$s %%", "{} {0} {:>10} %2%");
        same("formats beyond ASCII", "Ørsted %1", "Ω{}ü%");
    }

    void hostileNames()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(QString, heldVendor);
        QFETCH(QString, heldModel);

        Design d = design(BoxKind::Ported, 2, true);
        d.speaker.setVendor(vendor);
        d.speaker.setModel(model);
        const QString script = dir.filePath("hostile.scad");
        const QString echo = dir.filePath("hostile.echo");
        QVERIFY(ScadExport::fillScadTemplate(templatePath(BoxKind::Ported, Output::Model3D), script,
                                             d, BoxKind::Ported, Output::Model3D, sizes)
                    .ok());

        // The comment on top: comment lines up to the first blank line, the driver in it.
        const QStringList lines = QString::fromUtf8(fileContents(script)).split('\n');
        const int blank = int(lines.indexOf(QString()));
        QVERIFY(blank > 3);
        for (int i = 0; i < blank; ++i)
            QVERIFY2(lines[i].startsWith("// "), qPrintable(lines[i]));

        // The names as OpenSCAD holds them, as numbers: echoing the text itself is what a
        // template must not do.
        const QString checked = dir.filePath("hostile-checked.scad");
        QVERIFY(writeFile(checked, fileContents(script) +
                                       "\necho(vendor_codes = [for (c = vendor) ord(c)]);\n"
                                       "echo(model_codes = [for (c = model) ord(c)]);\n"));
        const ToolRun run = runTool("openscad", {"-o", echo, checked});
        QVERIFY2(run.ok(), qPrintable(run.describe()));
        QVERIFY2(!run.err.contains("WARNING") && !run.err.contains("ERROR"), run.err.constData());
        const QString echoed = QString::fromUtf8(fileContents(echo));
        QVERIFY2(echoed.startsWith("ECHO: \"Ventaro: 2 driver(s), ported box 100 L\""),
                 qPrintable(echoed));
        const auto codes = [](const QString &text) {
            QStringList list;
            for (const char32_t c : text.toUcs4())
                list << QString::number(uint(c));
            return "[" + list.join(", ") + "]";
        };
        QVERIFY2(echoed.contains("ECHO: vendor_codes = " + codes(heldVendor) + "\n"),
                 qPrintable(echoed));
        QVERIFY2(echoed.contains("ECHO: model_codes = " + codes(heldModel) + "\n"),
                 qPrintable(echoed));
    }

    // Every template, filled with names OpenSCAD would take for formats, renders: none
    // passes the names to echo().
    void formatNamesRender_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("output");
        for (const BoxKind kind : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
            for (const Output output : {Output::Model3D, Output::CuttingPlan2D})
                QTest::addRow("%s", qPrintable(ScadExport::templateFileName(kind, output)))
                    << int(kind) << int(output);
        }
    }

    void formatNamesRender()
    {
        QFETCH(int, kind);
        QFETCH(int, output);
        const BoxKind box = BoxKind(kind);
        Design d = design(box, 2, false);
        d.speaker.setVendor("%2 %s {} 50%");
        d.speaker.setModel("Ørsted %1$s {0} Ω %");
        const QString script = dir.filePath("format-names.scad");
        QVERIFY(ScadExport::fillScadTemplate(templatePath(box, Output(output)), script, d, box,
                                             Output(output), sizes)
                    .ok());
        const QString echo = dir.filePath("format-names.echo");
        const ToolRun run = runTool("openscad", {"-o", echo, script});
        QVERIFY2(run.ok(), qPrintable(run.describe()));
        QVERIFY2(!run.err.contains("WARNING") && !run.err.contains("ERROR"), run.err.constData());
        QVERIFY2(fileContents(echo).startsWith("ECHO: \"Ventaro: 2 driver(s), "),
                 fileContents(echo).constData());
    }

    // Designs that cannot be built are refused with a reason, and nothing is written.
    void refused_data()
    {
        QTest::addColumn<Design>("d");
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<ScadExport::Sizes>("sizesUsed");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<PortProblem>("port");

        const ScadExport::Sizes usual = {20, 18, 3};
        Design d = design(BoxKind::Ported, 1, false);
        d.portedBox = PortedBox(1, 10, 20, 10);
        d.portedBox.updatePortLen();
        QTest::newRow("port longer than the box")
            << d << BoxKind::Ported << usual << Problem::Port << PortProblem::LongerThanBox;

        d = design(BoxKind::Ported, 1, false);
        d.portedBox = PortedBox(1, 150, 60, 10);
        d.portedBox.updatePortLen();
        QTest::newRow("negative port length")
            << d << BoxKind::Ported << usual << Problem::Port << PortProblem::LengthNotPositive;

        d = design(BoxKind::Ported, 1, true);
        d.portedBox.setSlotWidth(0);
        QTest::newRow("slot without width (infinite height)")
            << d << BoxKind::Ported << usual << Problem::Port << PortProblem::SlotWithoutWidth;

        d = design(BoxKind::BandPass, 1, false);
        d.bandPassBox.setPortedResFreq(0);
        d.bandPassBox.updatePortLen();
        QTest::newRow("bandpass without tuning")
            << d << BoxKind::BandPass << usual << Problem::Port << PortProblem::LengthNotFinite;

        d = design(BoxKind::Ported, 1, false);
        d.portedBox = PortedBox(1, 50, 40, -5);
        d.portedBox.updatePortLen();
        QTest::newRow("negative port diameter")
            << d << BoxKind::Ported << usual << Problem::PortSize << PortProblem::None;

        // Without its own cut-out a driver gets one estimated from Sd; without either,
        // nothing can be cut.
        d = design(BoxKind::Sealed, 1, false);
        d.speaker.setDia(0);
        d.speaker.setSd(0);
        QTest::newRow("no cutout")
            << d << BoxKind::Sealed << usual << Problem::NoCutout << PortProblem::None;

        d = design(BoxKind::Sealed, 1, false);
        d.speaker.setDia(qInf());
        d.speaker.setSd(0);
        QTest::newRow("infinite cutout")
            << d << BoxKind::Sealed << usual << Problem::NoCutout << PortProblem::None;

        d = design(BoxKind::Sealed, 1, false);
        d.driverCount = 0;
        QTest::newRow("no drivers")
            << d << BoxKind::Sealed << usual << Problem::NoDrivers << PortProblem::None;

        d = design(BoxKind::Sealed, 1, false);
        d.sealedBox.setVolume(0);
        QTest::newRow("no volume")
            << d << BoxKind::Sealed << usual << Problem::BoxVolume << PortProblem::None;

        d = design(BoxKind::BandPass, 1, false);
        d.bandPassBox.setSealedVolume(qQNaN());
        QTest::newRow("bandpass without a sealed volume")
            << d << BoxKind::BandPass << usual << Problem::BoxVolume << PortProblem::None;

        // What the box builder cannot make is not drawn: a cut-out wider than the front,
        // typed for the export or kept with the design.
        QTest::newRow("cut-out wider than the front")
            << design(BoxKind::Sealed, 1, false) << BoxKind::Sealed
            << ScadExport::Sizes{20, 18, 3, 900} << Problem::Unbuildable << PortProblem::None;
        d = design(BoxKind::BandPass, 1, false);
        d.speaker.setDia(0.9);
        QTest::newRow("cut-out wider than the divider")
            << d << BoxKind::BandPass << usual << Problem::Unbuildable << PortProblem::None;

        QTest::newRow("size not a number")
            << design(BoxKind::Sealed, 1, false) << BoxKind::Sealed
            << ScadExport::Sizes{qQNaN(), 18, 3} << Problem::Sizes << PortProblem::None;
        QTest::newRow("no wood") << design(BoxKind::Sealed, 1, false) << BoxKind::Sealed
                                 << ScadExport::Sizes{20, 0, 3} << Problem::Sizes
                                 << PortProblem::None;
    }

    void refused()
    {
        QFETCH(Design, d);
        QFETCH(BoxKind, kind);
        QFETCH(ScadExport::Sizes, sizesUsed);
        QFETCH(Problem, problem);
        QFETCH(PortProblem, port);

        const ExportResult checked = ScadExport::check(d, kind, sizesUsed);
        QCOMPARE(checked.problem, problem);
        QCOMPARE(checked.port, port);
        const QString message = ExportMessages::text(checked);
        QVERIFY(!message.isEmpty());
        QVERIFY2(!message.contains("inf") && !message.contains("nan"), qPrintable(message));
        if (port != PortProblem::None) {
            const QString portText = kind == BoxKind::Ported
                                         ? ExportMessages::portText(d.portedBox)
                                         : ExportMessages::portText(d.bandPassBox);
            QVERIFY2(message.contains(portText), qPrintable(message));
        }

        for (Output output : {Output::Model3D, Output::CuttingPlan2D}) {
            const QString fresh = dir.filePath("refused-new.scad");
            const QString earlier = dir.filePath("refused-earlier.scad");
            QVERIFY(writeFile(earlier, "earlier"));
            QCOMPARE(ScadExport::fillScadTemplate(templatePath(kind, output), fresh, d, kind,
                                                  output, sizesUsed)
                         .problem,
                     problem);
            QCOMPARE(ScadExport::fillScadTemplate(templatePath(kind, output), earlier, d, kind,
                                                  output, sizesUsed)
                         .problem,
                     problem);
            QVERIFY(!QFile::exists(fresh));
            QCOMPARE(fileContents(earlier), QByteArray("earlier"));
        }
    }

    // A template that cannot be read neither creates nor empties the output.
    void unreadableTemplate_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("missing") << "missing.scad";
        QTest::newRow("a folder") << "folder.scad";
        QTest::newRow("empty") << "empty.scad";
    }

    void unreadableTemplate()
    {
        QFETCH(QString, templateName);
        QVERIFY(QDir(dir.path()).mkpath("folder.scad"));
        QVERIFY(writeFile(dir.filePath("empty.scad"), ""));
        const QString fresh = dir.filePath("unread-new.scad");
        const QString earlier = dir.filePath("unread-earlier.scad");
        QVERIFY(writeFile(earlier, "earlier"));
        const Design d = design(BoxKind::Sealed, 1, false);

        for (const QString &output : {fresh, earlier}) {
            const ExportResult result = ScadExport::fillScadTemplate(
                dir.filePath(templateName), output, d, BoxKind::Sealed, Output::Model3D, sizes);
            QCOMPARE(result.problem, Problem::TemplateUnreadable);
            QCOMPARE(result.path, dir.filePath(templateName));
            QVERIFY(!result.detail.isEmpty());
        }
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(fileContents(earlier), QByteArray("earlier"));
    }

    void unwritableOutput()
    {
        const QString path = dir.filePath("missing/box.scad");
        const ExportResult result = ScadExport::fillScadTemplate(
            templatePath(BoxKind::Sealed, Output::Model3D), path, design(BoxKind::Sealed, 1, false),
            BoxKind::Sealed, Output::Model3D, sizes);
        QCOMPARE(result.problem, Problem::OutputUnwritable);
        QCOMPARE(result.path, path);
        QVERIFY(ExportMessages::text(result).contains(QDir::toNativeSeparators(path)));
    }

    // The working directory (a build's run folder) first, then a checkout's ../ventaro/,
    // then the installed folders.
    void templateLookup()
    {
        const QString name = ScadExport::templateFileName(BoxKind::Ported, Output::Model3D);
        const QStringList candidates = ScadExport::templateCandidates(name);
        QCOMPARE(candidates.mid(0, 2), QStringList({"./" + name, "../ventaro/" + name}));
        QVERIFY(candidates.size() > 2);
        for (const QString &installed : candidates.mid(2))
            QVERIFY2(QFileInfo(installed).isAbsolute() && installed.endsWith("/ventaro/" + name),
                     qPrintable(installed));

        const QString previous = QDir::currentPath();
        QVERIFY(QDir(dir.path()).mkpath("lookup/run"));
        QVERIFY(QDir(dir.path()).mkpath("lookup/ventaro"));
        QVERIFY(QDir::setCurrent(dir.filePath("lookup/run")));
        QVERIFY(writeFile("../ventaro/" + name, "// sibling"));
        QCOMPARE(ScadExport::findTemplate(BoxKind::Ported, Output::Model3D), "../ventaro/" + name);
        QVERIFY(writeFile(name, "// run folder"));
        QCOMPARE(ScadExport::findTemplate(BoxKind::Ported, Output::Model3D), "./" + name);
        QVERIFY(QDir::setCurrent(previous));

        // None found: the user learns which file is missing and where it belongs.
        const ExportResult missing = ScadExport::missingTemplate(BoxKind::Ported, Output::Model3D);
        QCOMPARE(missing.problem, Problem::NoTemplate);
        QCOMPARE(missing.path + "/" + name, candidates.value(2));
        const QString message = ExportMessages::text(missing);
        QVERIFY2(message.contains(name) && message.contains(QDir::toNativeSeparators(missing.path)),
                 qPrintable(message));
    }

    // A driver without a cut-out of its own is exported with one estimated from its cone
    // area (1.1 times the piston diameter, sqrt(4 * 0.0214 / pi) = 165.1 mm: 182 mm), said
    // so on top, and the script renders.
    void estimatedCutout()
    {
        Design d = design(BoxKind::Sealed, 1, false);
        d.speaker.setDia(0);
        QVERIFY(ScadExport::check(d, BoxKind::Sealed, sizes).ok());
        const QString model = dir.filePath("estimated.scad");
        QVERIFY(ScadExport::fillScadTemplate(templatePath(BoxKind::Sealed, Output::Model3D), model,
                                             d, BoxKind::Sealed, Output::Model3D, sizes)
                    .ok());
        const QString text = QString::fromUtf8(fileContents(model));
        QVERIFY2(text.contains("cutout 182 mm (estimated from Sd)"), qPrintable(text.left(400)));
        QVERIFY(text.contains("cutout = 182;"));
        const QString stl = dir.filePath("estimated.stl");
        const ToolRun render = runTool("openscad", {"-o", stl, model});
        QVERIFY2(render.ok(), qPrintable(render.describe()));
        QVERIFY(readStl(stl).closed);
    }

    // Every template renders in OpenSCAD for small designs of each kind: the 3D models
    // to a closed mesh as large as the inner box and its walls, the plans to one
    // outline per panel and cutout. The comment on top and OpenSCAD's echo agree on the
    // inner dimensions.
    void openscadRenders_data()
    {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<bool>("slot");

        QTest::newRow("sealed") << BoxKind::Sealed << 1 << false;
        QTest::newRow("sealed, 2 drivers") << BoxKind::Sealed << 2 << false;
        QTest::newRow("ported, round port") << BoxKind::Ported << 1 << false;
        QTest::newRow("ported, 2 drivers, slot port") << BoxKind::Ported << 2 << true;
        QTest::newRow("bandpass, round port") << BoxKind::BandPass << 1 << false;
        QTest::newRow("bandpass, 2 drivers, slot port") << BoxKind::BandPass << 2 << true;
        QTest::newRow("passive radiator") << BoxKind::PassiveRadiator << 1 << false;
        QTest::newRow("passive radiator, 2 drivers") << BoxKind::PassiveRadiator << 2 << false;
    }

    void openscadRenders()
    {
        QFETCH(BoxKind, kind);
        QFETCH(int, drivers);
        QFETCH(bool, slot);
        const Design d = design(kind, drivers, slot);
        QVERIFY2(ScadExport::check(d, kind, sizes).ok(),
                 qPrintable(ExportMessages::text(ScadExport::check(d, kind, sizes))));
        const ScadExport::InnerBox inner = ScadExport::innerBox(d, kind, sizes);
        const QString innerPattern =
            "inner dimensions ([0-9.]+) x ([0-9.]+) x ([0-9.]+) mm \\(width x height x depth\\)";
        const auto near = [](const QList<double> &actual, const QList<double> &expected,
                             double tolerance) {
            if (actual.size() != expected.size())
                return false;
            for (int i = 0; i < actual.size(); ++i) {
                if (std::fabs(actual[i] - expected[i]) > tolerance)
                    return false;
            }
            return true;
        };
        const QList<double> expected = {inner.width, inner.height, inner.depth};
        // The inside is the box builder's, with the design's own 18 mm wall: the one the tab,
        // the command line and the report show.
        const BoxBuilder::Result built = d.build(kind);
        QVERIFY(built.fits());
        const ChamberBuild::Triple &first = built.chambers.front().inner;
        const double builtHeight = kind == BoxKind::BandPass
                                       ? first[1] + built.wall + built.chambers[1].inner[1]
                                       : first[1];
        QVERIFY(near(expected, {first[0] * 10, builtHeight * 10, first[2] * 10}, 1e-6));

        // The 3D model.
        const QString model = dir.filePath("model.scad");
        const QString stl = dir.filePath("model.stl");
        QFile::remove(stl);
        QVERIFY(ScadExport::fillScadTemplate(templatePath(kind, Output::Model3D), model, d, kind,
                                             Output::Model3D, sizes)
                    .ok());
        const QString header = QString::fromUtf8(fileContents(model));
        QVERIFY2(near(matchedNumbers(header, "Inner dimensions \\(width x height x depth\\): "
                                             "([0-9.]+) x ([0-9.]+) x ([0-9.]+) mm"),
                      expected, 0.06),
                 qPrintable(header.left(600)));
        QVERIFY(header.contains("// Driver: " + QString::number(drivers) + " x Acme W8"));

        const ToolRun render = runTool("openscad", {"-o", stl, model});
        QVERIFY2(render.ok(), qPrintable(render.describe()));
        QVERIFY2(!render.err.contains("WARNING") && !render.err.contains("ERROR"),
                 render.err.constData());
        const QList<double> echoed = matchedNumbers(QString::fromUtf8(render.err), innerPattern);
        QVERIFY2(near(echoed, expected, 0.01), render.err.constData());

        const Mesh mesh = readStl(stl);
        QVERIFY(mesh.triangles > 0);
        QVERIFY(mesh.closed);
        // x across the front, y the depth, z the height: the inner box and two walls.
        const QVector3D size = mesh.highest - mesh.lowest;
        const QList<double> outer = {size.x(), size.z(), size.y()};
        QVERIFY2(
            near(outer,
                 {inner.width + 2 * sizes.woodThickness, inner.height + 2 * sizes.woodThickness,
                  inner.depth + 2 * sizes.woodThickness},
                 1.0),
            qPrintable(QString("%1 x %2 x %3").arg(outer[0]).arg(outer[1]).arg(outer[2])));

        // The cutting plan.
        const QString plan = dir.filePath("plan.scad");
        const QString dxf = dir.filePath("plan.dxf");
        QFile::remove(dxf);
        QVERIFY(ScadExport::fillScadTemplate(templatePath(kind, Output::CuttingPlan2D), plan, d,
                                             kind, Output::CuttingPlan2D, sizes)
                    .ok());
        const ToolRun cut = runTool("openscad", {"-o", dxf, plan});
        QVERIFY2(cut.ok(), qPrintable(cut.describe()));
        QVERIFY2(!cut.err.contains("WARNING") && !cut.err.contains("ERROR"), cut.err.constData());
        QVERIFY2(near(matchedNumbers(QString::fromUtf8(cut.err), innerPattern), expected, 0.01),
                 cut.err.constData());

        // Front, back, two sides, top, bottom, a bandpass box's dividing panel and the four
        // walls of each slot duct; a cutout per driver and per port.
        const int ports = portCount(d, kind);
        const int panels =
            6 + (kind == BoxKind::BandPass ? 1 : 0) + (isSlot(d, kind) ? 4 * ports : 0);
        QCOMPARE(int(cut.err.count("ECHO: \"Ventaro: panel ")), panels);
        // The plan cuts the builder's panels: front and back between the four others.
        const BoxBuilder::Panel &front = built.panels.front();
        QCOMPARE(front.kind, BoxBuilder::PanelKind::Front);
        QVERIFY2(
            near(matchedNumbers(QString::fromUtf8(cut.err), "panel front ([0-9.]+) x ([0-9.]+) mm"),
                 {front.width * 10, front.height * 10}, 0.01),
            cut.err.constData());
        QCOMPARE(dxfOutlines(dxf), panels + drivers + ports);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestScadExport)
#include "tst_scadexport.moc"
