#include "project/driverfinder.h"
#include "ui/finddialog.h"
#include "windowfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

// "Find drivers" in the window: the dialog searches while the targets change, its table
// sorts by any column, and a double-clicked row becomes the tab's design in one undo step.
class TestFindWindow : public QObject
{
    Q_OBJECT

    static Speaker complete(const QString &model, double fs, double vas, double qts)
    {
        Speaker s = driver(QStringLiteral("Acme"), model, fs, vas, qts);
        s.setQes(qts * 1.1);
        s.setQms(qts * 11);
        s.setRe(6);
        s.setBl(7);
        s.setPe(80);
        return s;
    }

    static QList<Speaker> drivers()
    {
        return {complete(QStringLiteral("Small"), 50, 12, 0.35),
                complete(QStringLiteral("Large"), 25, 120, 0.38),
                complete(QStringLiteral("Loose"), 40, 30, 0.9),
                driver(QStringLiteral("Acme"), QStringLiteral("Zero"), 0, 20, 0.4)};
    }

    static FindDialog *openDialog(MainWindow &window)
    {
        child<QAction>(window, "actionFindDrivers")->trigger();
        auto *dialog = child<FindDialog>(window, "findDriversDialog");
        return dialog;
    }

    // The search's end, once the settings have rested.
    static bool searched(FindDialog *dialog)
    {
        return QTest::qWaitFor(
            [dialog] {
                return !dialog->isSearching() && !child<QLabel>(dialog, "findStatus")
                                                      ->text()
                                                      .startsWith(QLatin1String("Searching"));
            },
            10000);
    }

    static QStringList column(const QTableView *table, DriverFinder::Column column)
    {
        QStringList texts;
        const QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, int(column)).data().toString();
        return texts;
    }

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase(drivers());
    }

    void searchesSortsAndLoads()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FindDialog *dialog = openDialog(window);
        QVERIFY(dialog->isVisible());
        // The three kinds the counts are made for, whatever other kinds there are.
        for (const BoxKindNames &names : boxKinds) {
            if (names.kind != BoxKind::Sealed && names.kind != BoxKind::Ported &&
                names.kind != BoxKind::BandPass)
                dialog
                    ->findChild<QCheckBox *>(QLatin1String("findKind_") +
                                             QLatin1String(names.cliName))
                    ->setChecked(false);
        }
        QVERIFY(searched(dialog));
        auto *table = child<QTableView>(dialog, "findResultTable");
        auto *status = child<QLabel>(dialog, "findStatus");
        // Three complete drivers in three kinds, less the loose one's sealed and bandpass.
        QCOMPARE(table->model()->rowCount(), 7);
        QVERIFY2(status->text().contains(QLatin1String("incomplete: 3")),
                 qPrintable(status->text()));
        QVERIFY(status->text().contains(QLatin1String("no alignment: 2")));

        // Only sealed boxes, then no more than 20 L: the small driver alone.
        child<QCheckBox>(dialog, "findKind_ported")->setChecked(false);
        child<QCheckBox>(dialog, "findKind_bandpass")->setChecked(false);
        child<QCheckBox>(dialog, "findMaxVolume")->setChecked(true);
        child<QDoubleSpinBox>(dialog, "findMaxVolumeValue")->setValue(20);
        QVERIFY(searched(dialog));
        QCOMPARE(column(table, DriverFinder::Column::Model), QStringList{"Small"});

        // Nothing that small: the table is empty and says which target took them out.
        child<QDoubleSpinBox>(dialog, "findMaxVolumeValue")->setValue(0.5);
        QVERIFY(searched(dialog));
        QCOMPARE(table->model()->rowCount(), 0);
        QVERIFY2(
            status->text().contains(QLatin1String("the net volume target took out the most (2)")),
            qPrintable(status->text()));

        // Every kind again, no volume target, sorted by volume, both ways.
        child<QCheckBox>(dialog, "findMaxVolume")->setChecked(false);
        child<QCheckBox>(dialog, "findKind_ported")->setChecked(true);
        child<QCheckBox>(dialog, "findKind_bandpass")->setChecked(true);
        QVERIFY(searched(dialog));
        QCOMPARE(table->model()->rowCount(), 7);
        const int volumeColumn = int(DriverFinder::Column::Volume);
        QHeaderView *header = table->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(volumeColumn) + 5, header->height() / 2));
        const auto volumes = [table] {
            QList<double> values;
            for (const QString &text : column(table, DriverFinder::Column::Volume))
                values << QLocale().toDouble(text);
            return values;
        };
        QList<double> sorted = volumes();
        QVERIFY(std::is_sorted(sorted.begin(), sorted.end()) ||
                std::is_sorted(sorted.rbegin(), sorted.rend()));
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(volumeColumn) + 5, header->height() / 2));
        QList<double> reversed = volumes();
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(reversed, sorted);

        // Double-clicking the small driver's ported row: one undo step, the ported tab.
        const QStringList models = column(table, DriverFinder::Column::Model);
        const QStringList boxes = column(table, DriverFinder::Column::Box);
        int row = -1;
        for (int i = 0; i < models.size(); ++i) {
            if (models[i] == QLatin1String("Small") && boxes[i] == QLatin1String("ported"))
                row = i;
        }
        QVERIFY(row >= 0);
        QUndoStack *stack = stackOf(window);
        const int steps = stack->count();
        const Design before = window.getDesign();
        QCOMPARE(tabOutOfStep(window, int(BoxKind::Ported)), QString());
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        const QRect cell = table->visualRect(index);
        // A press on the row first: the view only takes a double-click where it was pressed.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(window.getCurrentSpeaker().getModel(), QStringLiteral("Small"));
        QCOMPARE(window.getDriverCount(), 1);
        QCOMPARE(window.getCurrentTabIndex(), int(BoxKind::Ported));
        const Design expected = *DriverFinder::sizedDesign(drivers().at(0), BoxKind::Ported, 1);
        QCOMPARE(window.getPortedBox().getBoxVolume(), expected.portedBox.getBoxVolume());
        QCOMPARE(window.getPortedBox().getResFreq(), expected.portedBox.getResFreq());
        QVERIFY(std::abs(
                    QLocale().toDouble(table->model()->index(row, volumeColumn).data().toString()) -
                    expected.portedBox.getBoxVolume()) < 1e-9);
        // The power is still the user's.
        QCOMPARE(window.getDesign().inputPower, before.inputPower);
        QCOMPARE(tabOutOfStep(window, int(BoxKind::Ported)), QString());

        stack->undo();
        QCOMPARE(window.getCurrentSpeaker().getModel(), QStringLiteral("Large"));
        QCOMPARE(window.getPortedBox().getBoxVolume(), before.portedBox.getBoxVolume());
        QCOMPARE(tabOutOfStep(window, int(BoxKind::Ported)), QString());
    }

    // A change while a search runs cancels it: only the last settings' result shows, and
    // closing the dialog in the middle of one is safe.
    void changesCancelTheRunningSearch()
    {
        QList<Speaker> many;
        for (int i = 0; i < 3000; ++i)
            many << complete(QStringLiteral("M%1").arg(i), 20 + i % 50, 10 + i % 80,
                             0.25 + (i % 40) / 100.0);
        writeDatabase(many);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FindDialog *dialog = openDialog(window);
        auto *volume = child<QDoubleSpinBox>(dialog, "findMaxVolumeValue");
        child<QCheckBox>(dialog, "findMaxVolume")->setChecked(true);
        for (double litres : {200.0, 100.0, 30.0}) {
            volume->setValue(litres);
            QTest::qWait(200); // past the rest before a search starts
        }
        QVERIFY(searched(dialog));
        auto *table = child<QTableView>(dialog, "findResultTable");
        QVERIFY(table->model()->rowCount() > 0);
        for (const QString &text : column(table, DriverFinder::Column::Volume))
            QVERIFY2(QLocale().toDouble(text) <= 30, qPrintable(text));

        volume->setValue(60);
        QTest::qWait(200);
        child<QDialogButtonBox>(dialog, "findButtons")->button(QDialogButtonBox::Close)->click();
        QTRY_VERIFY(!window.findChild<FindDialog *>());
    }
};

VENTARO_TEST_MAIN(TestFindWindow)
#include "tst_findwindow.moc"
