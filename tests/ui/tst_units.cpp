#include "model/unitsystem.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

namespace {

// 2 ft³ and a port of 2 in, in the model's litres and centimetres.
constexpr double twoCubicFeet = 2 * 28.316846592;
constexpr double twoInches = 2 * 2.54;

Speaker unitDriver()
{
    Speaker s = driver("Acme", "W 10", 28, 2 * twoCubicFeet, 0.38);
    s.setDia(0.254);
    s.setSd(0.0330);
    s.setXmax(12.7);
    s.setPe(100);
    s.setRe(5.6);
    s.setQes(0.42);
    s.setQms(4.0);
    return s;
}

void typeInto(QAbstractSpinBox *spin, const QString &text)
{
    // A field being typed in keeps its text; that needs the focus, and a window that is
    // active to have it.
    QWidget *window = spin->window();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Edit > Preferences, the unit system chosen and OK pressed, as the user does it.
void chooseUnits(MainWindow &window, UnitSystem system)
{
    child<QAction>(window, "actionPreferences")->trigger();
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("preferencesDialog"));
    QVERIFY(dialog && dialog->isVisible());
    auto *units = child<QComboBox>(dialog, "unitsComboBox");
    units->setCurrentIndex(units->findData(int(system)));
    child<QDialogButtonBox>(dialog, "preferencesButtonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
}

QString chosenProjectPath()
{
    return appDataDir() + QStringLiteral("/units.vnp");
}

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        Units::setCurrent(UnitSystem::Metric);
        QLocale::setDefault(QLocale::c());
        writeDatabase({unitDriver()});
        Design design;
        design.speaker = unitDriver();
        design.tabIndex = 1;
        design.sealedBox.setVolume(twoCubicFeet);
        design.portedBox.setBoxVolume(twoCubicFeet);
        design.portedBox.setResFreq(35);
        design.portedBox.setPortDiam(twoInches);
        design.portedBox.setPortNumber(1);
        design.portedBox.updatePortLen();
        design.bandPassBox.setSealedVolume(20);
        design.bandPassBox.setPortedVolume(30);
        design.bandPassBox.setPortedResFreq(55);
        design.bandPassBox.setPortDiam(7.5);
        design.bandPassBox.updatePortLen();
        QVERIFY(ProjectFile::exportProject(defaultSavePath(), design));
        // A design without a file of its own asks where to save; the file chosen becomes the
        // one a new window opens.
        FileDialogs::setChooser(
            [](QWidget *, const FileDialogs::Request &) { return chosenProjectPath(); });
    }

    void cleanup()
    {
        FileDialogs::setChooser({});
        Units::setCurrent(UnitSystem::Metric);
        QLocale::setDefault(QLocale::c());
    }

    // Every field, the driver's values, the chart and the port warning follow the choice;
    // the design, its history and its file do not change.
    void imperialWindow()
    {
        MainWindow window;
        auto *volume = child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox");
        auto *diameter = child<QDoubleSpinBox>(window, "portedPortDiameterDoubleSpinBox");
        auto *length = child<QLineEdit>(window, "portedPortLengthLineEdit");
        // The model keeps hundredths of a litre.
        QCOMPARE(volume->value(), 56.63);
        QCOMPARE(child<QLabel>(window, "portedVolumeUnitLabel")->text(), QStringLiteral("L"));
        child<QAction>(window, "actionProjectSave")->trigger();
        const QByteArray metricFile = fileBytes(chosenProjectPath());
        QVERIFY(!metricFile.isEmpty());
        const int history = stackOf(window)->count();

        chooseUnits(window, UnitSystem::Imperial);
        QCOMPARE(QSettings().value("units").toString(), QStringLiteral("imperial"));
        QCOMPARE(volume->value(), 2.0);
        QCOMPARE(volume->decimals(), 3);
        QCOMPARE(child<QLabel>(window, "portedVolumeUnitLabel")->text(), QStringLiteral("ft³"));
        QCOMPARE(diameter->value(), 2.0);
        QCOMPARE(child<QLabel>(window, "portedPortDiameterUnitLabel")->text(),
                 QStringLiteral("in"));
        QCOMPARE(child<QLabel>(window, "portedPortLengthUnitLabel")->text(), QStringLiteral("in"));
        QCOMPARE(length->text(),
                 QString::number(window.getPortedBox().getEffectivePortLen() / 2.54, 'f', 2));
        QCOMPARE(child<QLabel>(window, "vasValueLabel")->text(), QStringLiteral("3.99999"));
        QCOMPARE(child<QLabel>(window, "vasUnitLabel")->text(), QStringLiteral("ft³"));
        QCOMPARE(child<QLabel>(window, "diaValueLabel")->text(), QStringLiteral("10"));

        // The chart's values and axis: the port air velocity in ft/s, its limit 17 m/s.
        auto *graph = child<QComboBox>(window, "portedGraphComboBox");
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::PortVelocity)));
        const Plot *plot = child<Plot>(window, "portedPlot");
        QVERIFY2(plot->valueAxis()->titleText().endsWith(QStringLiteral("[ft/s]")),
                 qPrintable(plot->valueAxis()->titleText()));
        QCOMPARE(plot->getLimit(), 17 / 0.3048);

        // Nothing was edited: the same history, and the same file byte for byte.
        QCOMPARE(stackOf(window)->count(), history);
        child<QAction>(window, "actionProjectSave")->trigger();
        QCOMPARE(fileBytes(chosenProjectPath()), metricFile);

        // A port longer than the box: the warning gives its length in inches.
        child<QDoubleSpinBox>(window, "portedResonanceDoubleSpinBox")->setValue(15);
        QCOMPARE(window.getPortedBox().portProblem(), PortProblem::LongerThanBox);
        const QString warning = child<QLabel>(window, "portedPortWarningLabel")->text();
        const QString inches =
            QString::number(window.getPortedBox().getEffectivePortLen() / 2.54, 'f', 2) + " in";
        QVERIFY2(warning.contains(inches), qPrintable(warning));
        QVERIFY2(!warning.contains(" cm"), qPrintable(warning));

        // Remembered: the next window starts in imperial.
        Units::setCurrent(UnitSystem::Metric);
        MainWindow next;
        QCOMPARE(Units::current(), UnitSystem::Imperial);
        QCOMPARE(child<QLabel>(next, "sealedVolumeUnitLabel")->text(), QStringLiteral("ft³"));
    }

    // A value typed in imperial is stored in metric and shown back as typed, also after the
    // project has been saved and opened again.
    void typedInImperial_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("stored");
        // The model keeps volumes and port sizes to hundredths, cut toward zero: 1.5 ft³ is
        // 42.475... L and kept as 42.47 L, which shows as 1.500 ft³ again.
        QTest::newRow("1.5 ft3") << "sealedVolumeDoubleSpinBox"
                                 << "1.5" << 1.5 << 42.47;
        QTest::newRow("0.75 ft3") << "sealedVolumeDoubleSpinBox"
                                  << "0.75" << 0.75 << 21.23;
        QTest::newRow("12.345 ft3") << "sealedVolumeDoubleSpinBox"
                                    << "12.345" << 12.345 << 349.57;
        QTest::newRow("3.25 in") << "portedPortDiameterDoubleSpinBox"
                                 << "3.25" << 3.25 << 8.25;
        QTest::newRow("0.99 in") << "portedPortDiameterDoubleSpinBox"
                                 << "0.99" << 0.99 << 2.51;
    }

    void typedInImperial()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, shown);
        QFETCH(double, stored);
        const QByteArray name = field.toLatin1();
        const auto read = [&name](const MainWindow &window) {
            return name.startsWith("sealed") ? window.getSealedBox().getVolume()
                                             : window.getPortedBox().getPortDiam();
        };
        {
            MainWindow window;
            chooseUnits(window, UnitSystem::Imperial);
            // The field's own tab: a user types in what is on screen.
            child<QTabWidget>(window, "tabWidget")
                ->setCurrentIndex(name.startsWith("sealed") ? 0 : 1);
            auto *spin = child<QDoubleSpinBox>(window, name.constData());
            typeInto(spin, typed);
            QCOMPARE(read(window), stored);
            QCOMPARE(spin->value(), shown);
            // Undo and redo go through the model's value.
            stackOf(window)->undo();
            stackOf(window)->redo();
            QCOMPARE(read(window), stored);
            QCOMPARE(spin->value(), shown);
            child<QAction>(window, "actionProjectSave")->trigger();
        }
        MainWindow reopened;
        QCOMPARE(child<QDoubleSpinBox>(reopened, name.constData())->value(), shown);
    }

    // A number with group separators is read in the user's locale, or shown as not
    // readable where it cannot be: then the field is marked and keeps the value its text
    // had before the unreadable mark was typed (the field reads as it is typed).
    void groupedNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("stored");
        QTest::newRow("fr 1 234,5") << "fr_FR"
                                    << "1 234,5" << false << 1234.5;
        QTest::newRow("de 1 234,5") << "de_DE"
                                    << "1 234,5" << false << 1234.5;
        QTest::newRow("en 1,234.5") << "en_US"
                                    << "1,234.5" << false << 1234.5;
        // The point that groups thousands where the comma is the decimal separator.
        QTest::newRow("de 1.234,5") << "de_DE"
                                    << "1.234,5" << false << 1234.5;
        QTest::newRow("fr 1.234,5") << "fr_FR"
                                    << "1.234,5" << false << 1234.5;
        // "1,234" reads 1.234 L, cut to 1.23 L by the model, before the point is typed.
        QTest::newRow("fr 1,234.5 refused") << "fr_FR"
                                            << "1,234.5" << true << 1.23;
        QTest::newRow("en 1.234,5 refused") << "en_US"
                                            << "1.234,5" << true << 1.23;
        QTest::newRow("de 1.23,4 refused") << "de_DE"
                                           << "1.23,4" << true << 1.23;
    }

    void groupedNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        QLocale::setDefault(QLocale(locale));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(0);
        auto *volume = child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox");
        typeInto(volume, typed);
        QCOMPARE(window.getSealedBox().getVolume(), stored);
        // A readable text stays as typed; one that cannot be read is marked.
        if (!refused)
            QCOMPARE(volume->text(), typed);
        QCOMPARE(volume->property("unreadable").toBool(), refused);
        // Leaving the field: a text that cannot be read goes back to the value.
        volume->clearFocus();
        QCOMPARE(window.getSealedBox().getVolume(), stored);
        QCOMPARE(volume->value(), stored);
        QVERIFY2(!volume->property("unreadable").toBool(), qPrintable(volume->text()));
    }
};

VENTARO_TEST_MAIN(TestUnits)
#include "tst_units.moc"
