/*
 * Drives the main window's About, project-properties and bandpass-alignment commands as a user
 * would, and checks what each one leaves behind. Each test builds a MainWindow after init has
 * reset settings and written a two-driver database. It then triggers a QAction found by object
 * name, reaches the dialog through findChild, and answers it with clickButton, a key or a
 * modal-dialog callback. A QPointer watches each dialog that deletes itself, so QTRY_VERIFY can
 * wait until it is gone. Results are read from the window's undo stack, its box getters, its saved
 * flag and its properties.
 */
#include "project/projectfile.h"
#include "ui/bandpassdialog.h"
#include "ui/mainwindow.h"
#include "ui/propertiesdialog.h"
#include "windowfixture.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

// The main window's own dialogs: the About box, the project properties and the bandpass
// alignment, each opened, answered and closed through the window.
class TestWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    // The window starts with Alpha / A10: Fs 30 Hz, Vas 50 L, Qts 0.4.
    void init()
    {
        // Runs before each test, so no project file or setting left by an earlier test changes
        // what the window opens with.
        resetSettingsAndSaveFile();
        writeDatabase({driver("Alpha", "A10", 30, 50, 0.4), driver("Zeta", "Z1", 40, 30, 0.5)});
    }

    void bandpassDialog()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Index 2 is the bandpass tab; bandpassDialogOnOtherTab shows that applying from any other
        // tab changes nothing.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
        auto *action = child<QAction>(window, "actionBandpass_alignment");
        QVERIFY(action->isEnabled());

        action->trigger();
        QPointer<BandpassDialog> dialog = window.findChild<BandpassDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        // Asking again brings the open dialog forward instead of making a second one.
        action->trigger();
        QCOMPARE(window.findChildren<BandpassDialog *>().size(), 1);
        QCOMPARE(window.findChild<BandpassDialog *>(), dialog.data());

        child<QSpinBox>(*dialog, "gainSpinBox")->setValue(3);
        child<QDoubleSpinBox>(*dialog, "rippleDoubleSpinBox")->setValue(0.5);
        clickButton(dialog, QDialogButtonBox::Ok);
        // Accepting pushes exactly one undo command, and the three values below are what the
        // alignment gives for Alpha / A10 with gain 3 and ripple 0.5.
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(stackOf(window)->text(0), "applying bandpass box alignment");
        QCOMPARE(window.getBandPassBox().getSealedVolume(), 6.38);
        QCOMPARE(window.getBandPassBox().getPortedVolume(), 8.0);
        QCOMPARE(window.getBandPassBox().getPortedResFreq(), 89.13);
        // An empty string from tabOutOfStep means the bandpass tab's fields agree with the model
        // after the change.
        QCOMPARE(tabOutOfStep(window, 2), QString());
        QVERIFY(!dialog->isVisible());
        // The dialog is deleted some time after it closes, so the QPointer is polled until it
        // turns null.
        QTRY_VERIFY(dialog.isNull());

        // Once closed, the command opens a new one.
        action->trigger();
        dialog = window.findChild<BandpassDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        // Escape rejects the dialog: it closes without adding a command, so the stack still holds
        // only the one from before.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(stackOf(window)->count(), 1);
    }

    void bandpassDialogOnOtherTab()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(2);
        child<QAction>(window, "actionBandpass_alignment")->trigger();
        QPointer<BandpassDialog> dialog = window.findChild<BandpassDialog *>();
        QVERIFY(dialog);
        tabs->setCurrentIndex(0);
        // A copy taken after moving to tab 0, so the comparisons below show that Ok changed none
        // of the three values.
        const BandPassBox before = window.getBandPassBox();

        clickButton(dialog, QDialogButtonBox::Ok);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(stackOf(window)->count(), 0);
        QCOMPARE(window.getBandPassBox().getSealedVolume(), before.getSealedVolume());
        QCOMPARE(window.getBandPassBox().getPortedVolume(), before.getPortedVolume());
        QCOMPARE(window.getBandPassBox().getPortedResFreq(), before.getPortedResFreq());
    }

    void aboutBox()
    {
        MainWindow window;
        QString title;
        QString text;
        // Registered before the trigger, because the modal box blocks the trigger call until this
        // callback closes it; the title and text are captured for the checks after it returns.
        onModalDialog([&](QDialog *modal) {
            title = modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                text = box->text();
            modal->close();
        });
        child<QAction>(window, "actionAbout")->trigger();
        QCOMPARE(title, "About Ventaro");
        // Paragraphs are separated by blank lines; the third is only required to be non-empty.
        const QStringList paragraphs = text.split("\n\n");
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs.at(0), "Ventaro version 1.8.6 (stable)");
        QCOMPARE(paragraphs.at(1), "This program simulates common acoustical enclosures "
                                   "behaviour to help designing loudspeaker systems.");
        QVERIFY(!paragraphs.at(2).isEmpty());
    }

    void propertiesDialog()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each step below checks whether the dialog's outcome clears this flag.
        QVERIFY(window.isSaved());
        auto *action = child<QAction>(window, "actionProjectProperties");

        // Untouched: nothing changes, not even the saved flag.
        action->trigger();
        QPointer<PropertiesDialog> dialog = window.findChild<PropertiesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        // A second trigger while the dialog is open reuses it, as with the bandpass dialog.
        action->trigger();
        QCOMPARE(window.findChildren<PropertiesDialog *>().size(), 1);
        clickButton(dialog, QDialogButtonBox::Ok);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(window.isSaved());

        // Cancelled edits are dropped.
        action->trigger();
        dialog = window.findChild<PropertiesDialog *>();
        dialog->setTitle("Dropped");
        clickButton(dialog, QDialogButtonBox::Cancel);
        QTRY_VERIFY(dialog.isNull());
        // The title was empty before, so an empty title shows the cancelled text was not kept.
        QCOMPARE(window.getProperties().getTitle(), QString());
        QVERIFY(window.isSaved());

        action->trigger();
        dialog = window.findChild<PropertiesDialog *>();
        dialog->setTitle("Sub");
        dialog->setNote("line one\nline two");
        clickButton(dialog, QDialogButtonBox::Ok);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(window.getProperties().getTitle(), "Sub");
        QCOMPARE(window.getProperties().getNote(), "line one\nline two");
        // Accepted properties mark the project unsaved but push no undo command.
        QVERIFY(!window.isSaved());
        QCOMPARE(stackOf(window)->count(), 0);

        // Shown again exactly as stored.
        action->trigger();
        dialog = window.findChild<PropertiesDialog *>();
        QCOMPARE(dialog->getNote(), "line one\nline two");
        clickButton(dialog, QDialogButtonBox::Cancel);
    }
};

VENTARO_TEST_MAIN(TestWindowDialogs)
#include "tst_windowdialogs.moc"
