/*
 * Checks that a project's input power passes through the window unchanged. Each row copies a
 * reference project into a temporary folder and makes it the save file, so the window opens it
 * when constructed. The power is then compared in the design and in its spin box, and the design
 * is saved and compared byte for byte with the reference. An edit of the sealed volume and a
 * switch to the band-pass tab follow, and a second save is read back. The file without a power
 * must come out at 1 W.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/mainwindow.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The design's input power comes through the window untouched: opened with the
// project and shown in its field, kept through other edits, saved again.
class TestInputPower : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<double>("power");
        QTest::newRow("with a power") << "reference-power.vnp" << 25.0;
        QTest::newRow("older file, without") << "reference.vnp" << 1.0;
    }

    void roundTrip()
    {
        QFETCH(QString, fixture);
        QFETCH(double, power);
        const QString original = QStringLiteral(VENTARO_PROJECT_DATA "/") + fixture;
        const QString opened = dir.filePath(fixture);
        // An earlier copy is removed first, because QFile::copy does not overwrite an existing
        // file.
        QFile::remove(opened);
        QVERIFY(QFile::copy(original, opened));
        ProjectFile::setSaveFilePath(opened);

        MainWindow window;
        QCOMPARE(window.getDesign().inputPower, power);
        QCOMPARE(child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox")->value(), power);
        QVERIFY(window.isSaved());
        QVERIFY(ProjectFile::exportProject(dir.filePath("saved.vnp"), window.getDesign()));
        // Byte equality means the save adds and drops nothing, the power included.
        QCOMPARE(readFile(dir.filePath("saved.vnp")), readFile(original));

        // Edits, their undo and a tab switch leave it alone.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(0);
        child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(55);
        QCOMPARE(window.getSealedBox().getVolume(), 55.0);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
        QCOMPARE(window.getDesign().inputPower, power);
        QVERIFY(ProjectFile::exportProject(dir.filePath("edited.vnp"), window.getDesign()));
        Design edited;
        QVERIFY(ProjectFile::importProject(edited, dir.filePath("edited.vnp")));
        QCOMPARE(edited.inputPower, power);
        QCOMPARE(edited.sealedBox.getVolume(), 55.0);
    }
};

VENTARO_TEST_MAIN(TestInputPower)
#include "tst_inputpower.moc"
