/*
 * Qt Test cases for the bandpass, project properties and OpenSCAD value dialogs. Each test builds
 * a dialog, finds its widgets by object name with child<T>, drives them through setters, key
 * presses or button clicks, and then compares values, label texts, layout positions or the signals
 * caught by QSignalSpy. The data-driven cases pair a _data function with a test that reads each
 * row through QFETCH. ScadDialog is reached only through the blocking static getValues, so its
 * tests register an onModalDialog callback, which acts on the dialog while its modal loop runs and
 * closes it so that getValues can return.
 */
#include "testhelpers.h"
#include "ui/bandpassdialog.h"
#include "ui/propertiesdialog.h"
#include "ui/scaddialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Checks the state before any input: gain starts at 0, and ripple starts at 0.7 with two
    // decimals, so steps of 0.1 show exactly.
    void bandpassDefaults()
    {
        BandpassDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("BandpassDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Alignment"));
        QCOMPARE(child<QLabel>(&dialog, "gainLabel")->text(), QStringLiteral("Curve gain (dB)"));
        QCOMPARE(child<QLabel>(&dialog, "rippleLabel")->text(),
                 QStringLiteral("Curve ripple (0.7 = 0dB)"));
        auto *gain = child<QSpinBox>(&dialog, "gainSpinBox");
        auto *ripple = child<QDoubleSpinBox>(&dialog, "rippleDoubleSpinBox");
        QCOMPARE(gain->value(), 0);
        QCOMPARE(ripple->value(), 0.7);
        QCOMPARE(ripple->decimals(), 2);
    }

    // The spin box clamps values outside its range of -6 to 6 to the nearer bound, so -9 reads
    // back as -6 and 9 as 6.
    void bandpassGainRange_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("value");
        QTest::newRow("inside") << -3 << -3;
        QTest::newRow("lowest") << -6 << -6;
        QTest::newRow("highest") << 6 << 6;
        QTest::newRow("below") << -9 << -6;
        QTest::newRow("above") << 9 << 6;
    }

    void bandpassGainRange()
    {
        QFETCH(int, entered);
        QFETCH(int, value);
        BandpassDialog dialog;
        auto *gain = child<QSpinBox>(&dialog, "gainSpinBox");
        gain->setValue(entered);
        QCOMPARE(gain->value(), value);
    }

    // The dialog is shown and the spin box focused so that the simulated keys reach it. Down steps
    // by 0.1 from 0.7 to 0.6, 0.5 and 0.4, and the fourth press stays at the 0.4 minimum. Four Up
    // presses from 0.4 give 0.5, 0.6, 0.7 and 0.7, which shows 0.7 is the maximum. The setValue
    // calls at the end check the same bounds by clamping.
    void bandpassRippleSteps()
    {
        BandpassDialog dialog;
        dialog.show();
        auto *ripple = child<QDoubleSpinBox>(&dialog, "rippleDoubleSpinBox");
        ripple->setFocus();
        QList<double> seen;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(ripple, Qt::Key_Down);
            seen << ripple->value();
        }
        QCOMPARE(seen, QList<double>({0.6, 0.5, 0.4, 0.4}));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(ripple, Qt::Key_Up);
        QCOMPARE(ripple->value(), 0.7);
        ripple->setValue(0.1);
        QCOMPARE(ripple->value(), 0.4);
        ripple->setValue(0.9);
        QCOMPARE(ripple->value(), 0.7);
    }

    // Covers each way of closing the dialog. Only OK is expected to emit optimizeRequested, and
    // Cancel, Escape and close are each expected to emit optimizeCancelled once.
    void bandpassResult_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("requested");
        QTest::newRow("OK untouched") << 0 << 0.7 << "ok" << true;
        QTest::newRow("OK changed") << 3 << 0.5 << "ok" << true;
        QTest::newRow("OK lowest") << -6 << 0.4 << "ok" << true;
        QTest::newRow("Cancel") << 3 << 0.5 << "cancel" << false;
        QTest::newRow("Escape") << 0 << 0.7 << "escape" << false;
        QTest::newRow("closed") << 0 << 0.7 << "close" << false;
    }

    void bandpassResult()
    {
        QFETCH(int, gain);
        QFETCH(double, ripple);
        QFETCH(QString, how);
        QFETCH(bool, requested);
        BandpassDialog dialog;
        child<QSpinBox>(&dialog, "gainSpinBox")->setValue(gain);
        child<QDoubleSpinBox>(&dialog, "rippleDoubleSpinBox")->setValue(ripple);
        QSignalSpy requestSpy(&dialog, &BandpassDialog::optimizeRequested);
        QSignalSpy cancelSpy(&dialog, &BandpassDialog::optimizeCancelled);
        dialog.show();
        // Escape and button clicks need a mapped, exposed window; without this wait they could
        // reach a dialog that is not yet on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        if (how == "ok")
            clickButton(&dialog, QDialogButtonBox::Ok);
        else if (how == "cancel")
            clickButton(&dialog, QDialogButtonBox::Cancel);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();

        QVERIFY(!dialog.isVisible());
        QCOMPARE(requestSpy.size(), requested ? 1 : 0);
        // Each close path emits exactly one of the two signals, never both.
        QCOMPARE(cancelSpy.size(), requested ? 0 : 1);
        if (requested) {
            // The request carries ripple as its first argument and gain, as a double, as its
            // second, so the "OK changed" row expects 0.5 and 3.0.
            QCOMPARE(requestSpy.first().at(0).toDouble(), ripple);
            QCOMPARE(requestSpy.first().at(1).toDouble(), double(gain));
        }
    }

    void propertiesForm()
    {
        PropertiesDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("PropertiesDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Properties"));
        QCOMPARE(dialog.minimumSize(), QSize(600, 400));
        QCOMPARE(child<QLabel>(&dialog, "titleLabel")->text(), QStringLiteral("Title"));
        QCOMPARE(child<QLabel>(&dialog, "noteLabel")->text(), QStringLiteral("Note"));
        dialog.show();
        // The size is checked again after show, on the window as actually laid out.
        QVERIFY(dialog.width() >= 600 && dialog.height() >= 400);
        auto *form = child<QFormLayout>(&dialog, "formLayout");
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(child<QDialogButtonBox>(&dialog, "buttonBox"), &row, &role);
        // The button box sits in the fifth form row and spans both the label and field columns.
        QCOMPARE(row, 4);
        QCOMPARE(role, QFormLayout::SpanningRole);
    }

    // The rows cover empty strings, a non-ASCII title, and a note with a blank line, leading
    // spaces, a tab and a trailing newline. Markup characters must come back as literal text.
    void propertiesRoundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one line") << "Sub for the living room"
                                  << "Birch plywood";
        QTest::newRow("several lines") << "Två vägar"
                                       << "First line\n\n  indented\tand tabbed\nlast line\n";
        QTest::newRow("markup is text") << "<b>not bold</b>"
                                        << "a < b && c > d";
    }

    void propertiesRoundTrip()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        PropertiesDialog dialog;
        dialog.setTitle(title);
        dialog.setNote(note);
        QCOMPARE(child<QLineEdit>(&dialog, "titleLineEdit")->text(), title);
        QCOMPARE(child<QPlainTextEdit>(&dialog, "noteTextEdit")->toPlainText(), note);

        QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
        dialog.show();
        clickButton(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(acceptedSpy.size(), 1);
        QCOMPARE(dialog.getTitle(), title);
        QCOMPARE(dialog.getNote(), note);
    }

    // Cancel does not roll back edits: after rejected fires, the getters still return what was
    // typed. selectAll makes the typing replace "Old", and Return in the plain text edit inserts a
    // newline, so the note reads "one\ntwo".
    void propertiesEdited()
    {
        PropertiesDialog dialog;
        dialog.setTitle(QStringLiteral("Old"));
        dialog.show();
        auto *titleEdit = child<QLineEdit>(&dialog, "titleLineEdit");
        titleEdit->selectAll();
        QTest::keyClicks(titleEdit, QStringLiteral("New title"));
        auto *noteEdit = child<QPlainTextEdit>(&dialog, "noteTextEdit");
        QTest::keyClicks(noteEdit, QStringLiteral("one"));
        QTest::keyClick(noteEdit, Qt::Key_Return);
        QTest::keyClicks(noteEdit, QStringLiteral("two"));
        QSignalSpy rejectedSpy(&dialog, &QDialog::rejected);
        clickButton(&dialog, QDialogButtonBox::Cancel);
        QCOMPARE(rejectedSpy.size(), 1);
        QCOMPARE(dialog.getTitle(), QStringLiteral("New title"));
        QCOMPARE(dialog.getNote(), QStringLiteral("one\ntwo"));
    }

    // Two values give the first two labels with defaults 50 and 20, and three values add the saw
    // row with default 1. A fourth row has no label and defaults to 1. Entries of 0 and 5000 clamp
    // to 1 and 1000, and a cancelled dialog yields an empty list.
    void scadValues_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("entered"); // -1 keeps the initial value
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        const QStringList all = {"Loudspeaker margin (mm)", "Wood thick (mm)", "Saw thick (mm)"};
        QTest::newRow("3D model, untouched")
            << 2 << QList<int>{-1, -1} << true << all.mid(0, 2) << QList<double>{50, 20};
        QTest::newRow("cutting plan, untouched")
            << 3 << QList<int>{-1, -1, -1} << true << all << QList<double>{50, 20, 1};
        QTest::newRow("cutting plan, changed")
            << 3 << QList<int>{30, 18, 3} << true << all << QList<double>{30, 18, 3};
        QTest::newRow("clamped to the range")
            << 2 << QList<int>{0, 5000} << true << all.mid(0, 2) << QList<double>{1, 1000};
        QTest::newRow("unlabelled extra row")
            << 4 << QList<int>{-1, -1, -1, -1} << true << (all + QStringList{QString()})
            << QList<double>{50, 20, 1, 1};
        QTest::newRow("cancelled")
            << 2 << QList<int>{60, -1} << false << all.mid(0, 2) << QList<double>{};
    }

    void scadValues()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, entered);
        QFETCH(bool, accept);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);

        // The checks run after the dialog has closed: a failure inside the callback
        // would leave the modal loop waiting forever.
        QWidget parent;
        // A guarded pointer lets the test see the dialog exist after getValues returns and then
        // see it deleted.
        QPointer<QDialog> seen;
        int spinBoxCount = -1;
        QStringList shownLabels;
        QList<QPair<int, int>> ranges;
        QStringList suffixes;
        onModalDialog([&](QDialog *dialog) {
            seen = dialog;
            auto *form = dialog->findChild<QFormLayout *>();
            // Counts every QSpinBox in the dialog, including any that the named lookup below would
            // miss.
            spinBoxCount = int(dialog->findChildren<QSpinBox *>().size());
            for (int i = 0; i < count; ++i) {
                auto *spinBox =
                    dialog->findChild<QSpinBox *>(QStringLiteral("valueSpinBox%1").arg(i));
                // A missing name stops the loop, leaving the recorded lists short so that the
                // comparisons after the dialog closes fail.
                if (!spinBox)
                    break;
                ranges << qMakePair(spinBox->minimum(), spinBox->maximum());
                suffixes << spinBox->suffix();
                auto *label = qobject_cast<QLabel *>(form->labelForField(spinBox));
                // A field without a label is recorded as an empty string, which matches the
                // QString() expected by the unlabelled extra row.
                shownLabels << (label ? label->text() : QString());
                if (entered.at(i) >= 0)
                    spinBox->setValue(entered.at(i));
            }
            // The dialog must be closed here; otherwise getValues would never return.
            clickButton(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });

        // ok starts as the opposite of the expected result, so the comparison proves that
        // getValues wrote it.
        bool ok = !accept;
        const QList<double> result = ScadDialog::getValues(count, &parent, &ok);
        QCOMPARE(ok, accept);
        QCOMPARE(result, values);
        QCOMPARE(spinBoxCount, count);
        QCOMPARE(shownLabels, labels);
        // Every spin box is expected to have the range 1 to 1000 and no suffix.
        const QList<QPair<int, int>> expectedRanges(count, qMakePair(1, 1000));
        QCOMPARE(ranges, expectedRanges);
        QCOMPARE(suffixes, QStringList(count, QString()));
        // The dialog goes when control returns to the event loop, not before.
        QVERIFY(seen);
        QCOMPARE(seen->parentWidget(), &parent);
        // QTRY_VERIFY keeps processing events until the pointer becomes null or the wait times
        // out.
        QTRY_VERIFY(seen.isNull());
    }

    // Without an ok pointer and without a parent, getValues still returns the accepted defaults 50
    // and 20.
    void scadValuesWithoutFlag()
    {
        onModalDialog([](QDialog *dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
        QCOMPARE(ScadDialog::getValues(2, nullptr), QList<double>({50, 20}));
    }
};

VENTARO_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
