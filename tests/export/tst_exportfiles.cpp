/*
 * Tests the two ways ExportFiles names an export. proposedPath puts a name built from the driver's
 * vendor and model, the box kind, a suffix and an extension into the home directory.
 * reportFileName gives a bare PDF name. The data slots feed rows to their test slots through
 * QFETCH, and named() supplies each Speaker. The expected names show that blanks, slashes,
 * backslashes and line breaks turn into underscores in the proposed file name, while the report
 * name keeps its blanks.
 */
#include "export/exportfiles.h"
#include "model/speaker.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

class TestExportFiles : public QObject
{
    Q_OBJECT

private:
    // Only vendor and model are set, since those are the only driver fields the names draw on.
    static Speaker named(const QString &vendor, const QString &model)
    {
        Speaker s;
        s.setVendor(vendor);
        s.setModel(model);
        return s;
    }

private slots:
    void proposedPath_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");

        // "W 8" with Ported, no suffix and ".dat" gives "Ventaro_Acme_W_8_portedBox.dat": the
        // blank becomes an underscore, and the kind's word is followed by "Box".
        QTest::newRow("Gnuplot, spaces in the model") << "Acme"
                                                      << "W 8" << BoxKind::Ported << ""
                                                      << ".dat"
                                                      << "Ventaro_Acme_W_8_portedBox.dat";
        // The suffix arrives with a leading blank, " 3D", which appears as "_3D" before the
        // extension.
        QTest::newRow("OpenSCAD 3D") << "Acme"
                                     << "W8" << BoxKind::Sealed << " 3D"
                                     << ".scad"
                                     << "Ventaro_Acme_W8_sealedBox_3D.scad";
        QTest::newRow("OpenSCAD 2D, bandpass") << "Big Bass Co"
                                               << "B-12" << BoxKind::BandPass << " 2D"
                                               << ".scad"
                                               << "Ventaro_Big_Bass_Co_B-12_bandpassBox_2D.scad";
        // Letters beyond ASCII are kept as they are, and only the blank is replaced.
        QTest::newRow("letters beyond ASCII") << "Hörwerk"
                                              << "Ω 10" << BoxKind::Sealed << ""
                                              << ".dat"
                                              << "Ventaro_Hörwerk_Ω_10_sealedBox.dat";
    }

    // Proposed in the home directory, named after the driver and the enclosure.
    void proposedPath()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(BoxKind, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        // The expectation joins the home location, "/" and the name.
        QCOMPARE(ExportFiles::proposedPath(named(vendor, model), kind, suffix, extension),
                 QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/" + name);
    }

    // Names that would lead elsewhere or cannot be shown: the proposal stays a plain
    // file in the home directory, and the report a plain file in the current one.
    void namesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("part");

        // The part is the vendor_model piece of the expected name: "../../etc" with "passwd"
        // becomes ".._.._etc_passwd", so the dots remain but no separator is left to climb folders
        // with.
        QTest::newRow("parent folders") << "../../etc"
                                        << "passwd"
                                        << ".._.._etc_passwd";
        QTest::newRow("absolute path") << "Acme"
                                       << "/tmp/x"
                                       << "Acme__tmp_x";
        QTest::newRow("only dots") << ".."
                                   << ".."
                                   << ".._..";
        // The trailing backslash becomes one underscore and the joining underscore follows it,
        // giving "Acme__W8".
        QTest::newRow("backslash") << "Acme\\"
                                   << "W8"
                                   << "Acme__W8";
        QTest::newRow("line break") << "Acme"
                                    << "W8\nx"
                                    << "Acme_W8_x";
    }

    void namesStayInTheirFolder()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(QString, part);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);

        const QString proposed =
            ExportFiles::proposedPath(named(vendor, model), BoxKind::Sealed, " 3D", ".scad");
        // Both sides go through absolutePath, so the folder is compared in the same form.
        QCOMPARE(QFileInfo(proposed).absolutePath(), QDir(home).absolutePath());
        QCOMPARE(QFileInfo(proposed).fileName(),
                 QStringLiteral("Ventaro_%1_sealedBox_3D.scad").arg(part));

        const QString report = ExportFiles::reportFileName(named(vendor, model), BoxKind::Sealed);
        // A bare name has no slash, and QFileInfo's fileName returns the whole string; the name is
        // printed if the check fails.
        QVERIFY2(!report.contains('/') && QFileInfo(report).fileName() == report,
                 qPrintable(report));
        // Checked on its own, because a line break would pass both folder checks above.
        QVERIFY(!report.contains('\n'));
    }

    // The report keeps the spaces and has no directory part.
    void reportFileName()
    {
        // Unlike proposedPath, the report name keeps "W 8" with its blank.
        QCOMPARE(ExportFiles::reportFileName(named("Acme", "W 8"), BoxKind::Ported),
                 QStringLiteral("Ventaro_Acme_W 8_portedBox.pdf"));
        QCOMPARE(ExportFiles::reportFileName(named("Acme", "W8"), BoxKind::BandPass),
                 QStringLiteral("Ventaro_Acme_W8_bandpassBox.pdf"));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestExportFiles)
#include "tst_exportfiles.moc"
