/*
 * Qt Test checks for the driver editor (SpeakerDialog), the parameter search dialog, the result
 * list model and the list-choice dialog, each on its own without a main window. The tests find
 * widgets by object name, type into them with simulated keys as a user would, and watch the
 * dialogs' signals with QSignalSpy. The editor tests also read back what OK wrote through
 * SpeakerDatabase. Every test function starts without a user database, because init deletes that
 * file first.
 */
#include "db/databaseentry.h"
#include "db/speakerdatabase.h"
#include "testhelpers.h"
#include "ui/listdialog.h"
#include "ui/searchdialog.h"
#include "ui/speakerdialog.h"
#include "ui/speakerlistmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace {

// Looks up the QDialogButtonBox with the given object name and returns its standard button of the
// given kind; QDialogButtonBox::button gives null when the box holds no such button.
QPushButton *button(QWidget *dialog, const char *box, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, box)->button(which);
}

// Shorthand for a named QDoubleSpinBox, which is the widget type of most editor fields and of both
// search bounds.
QDoubleSpinBox *field(QWidget *dialog, const char *name)
{
    return child<QDoubleSpinBox>(dialog, name);
}

// Types text into a spin box as a user would, replacing what it held.
void typeInto(QAbstractSpinBox *spin, const QString &text)
{
    // Focus comes first so that the Tab below moves focus out of the box, which makes the spin box
    // interpret the typed text and fire its change signals. selectAll makes the keys replace the
    // old text instead of adding to it.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Tab);
}

// Select-all followed by Backspace empties the edit, so an empty text leaves the field blank. Each
// key is a real edit, so the dialog sees every change just as it would from a user.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// The driver editor, the search dialog and the result list on their own; the window's
// side of them is tested in tst_speakerselection.
class TestSpeakerDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function, so no test sees a driver stored by an earlier
    // one. QFile::remove only returns false when there is nothing to remove, and the result is
    // ignored.
    void init() { QFile::remove(SpeakerDatabase::userDatabasePath()); }

    void editorForm()
    {
        SpeakerDialog dialog;
        QCOMPARE(dialog.windowTitle(), "Loudspeaker");
        QCOMPARE(dialog.size(), QSize(400, 561));
        child<QScrollArea>(&dialog, "scrollArea");
        child<QWidget>(&dialog, "scrollAreaWidgetContents");
        auto *form = child<QFormLayout>(&dialog, "speakerFormLayout");
        QStringList rows;
        // Builds one string per form row so that order, labels and fields are compared in a single
        // call: a spanning row gives ">objectName", and any other row gives
        // "labelName=labelText>fieldName", for example "vcLabel=Voice Coil (#)>vcSpinBox".
        for (int row = 0; row < form->rowCount(); ++row) {
            if (QLayoutItem *spanning = form->itemAt(row, QFormLayout::SpanningRole)) {
                rows << ">" + spanning->widget()->objectName();
                continue;
            }
            // Every row without a spanning item is expected to carry a QLabel in its label role
            // and a widget in its field role.
            auto *label =
                qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            QWidget *field = form->itemAt(row, QFormLayout::FieldRole)->widget();
            rows << label->objectName() + "=" + label->text() + ">" + field->objectName();
        }
        QCOMPARE(rows, QStringList({"vendorLabel=Vendor>vendorLineEdit",
                                    "modelLabel=Model>modelLineEdit",
                                    "vcLabel=Voice Coil (#)>vcSpinBox",
                                    "fsLabel=Fs (Hz)>fsDoubleSpinBox",
                                    "qtsLabel=Qts>qtsDoubleSpinBox",
                                    "vasLabel=Vas (L)>vasDoubleSpinBox",
                                    "diaLabel=Cut-out diameter (mm)>diaDoubleSpinBox",
                                    "zLabel=Z (Ohm)>zDoubleSpinBox",
                                    "sdLabel=Sd (m²)>sdDoubleSpinBox",
                                    "reLabel=Re (Ohm)>reDoubleSpinBox",
                                    "leLabel=Le (mH)>leDoubleSpinBox",
                                    "xmaxLabel=Xmax (mm)>xmaxDoubleSpinBox",
                                    "qmsLabel=Qms>qmsDoubleSpinBox",
                                    "qesLabel=Qes>qesDoubleSpinBox",
                                    "splLabel=Spl (dB)>splDoubleSpinBox",
                                    "peLabel=Pe (W)>peDoubleSpinBox",
                                    "blLabel=BL (Tm)>blDoubleSpinBox",
                                    "displacementLabel=Displacement (L)>displacementDoubleSpinBox",
                                    "mmsLabel=Mms (g), derived>mmsValueLabel",
                                    "cmsLabel=Cms (mm/N), derived>cmsValueLabel",
                                    "derivedBlLabel=BL (Tm), derived>derivedBlValueLabel",
                                    "cutoutEstimateLabel=Cut-out (mm), estimated from "
                                    "Sd>cutoutEstimateValueLabel",
                                    ">qtsWarningLabel"}));
        QCOMPARE(child<QLineEdit>(&dialog, "vendorLineEdit")->placeholderText(),
                 "speaker vendor name");
        QCOMPARE(child<QLineEdit>(&dialog, "modelLineEdit")->placeholderText(),
                 "speaker name or reference number");
        // A new driver starts with one voice coil, at least four must be selectable, and OK starts
        // disabled because both name fields are still empty.
        QCOMPARE(child<QSpinBox>(&dialog, "vcSpinBox")->value(), 1);
        QVERIFY(child<QSpinBox>(&dialog, "vcSpinBox")->maximum() >= 4);
        QVERIFY(!button(&dialog, "speakerButtonBox", QDialogButtonBox::Ok)->isEnabled());

        // Keyboard order: the fields top to bottom.
        QStringList focus;
        // Walks the focus chain from the vendor field and collects 18 entries, one per input field
        // of the form.
        QWidget *w = child<QLineEdit>(&dialog, "vendorLineEdit");
        for (int i = 0; i < 18; ++i, w = w->nextInFocusChain()) {
            // Skips widgets that cannot take focus and the inner line edit that Qt gives each spin
            // box the object name qt_spinbox_lineedit, so each spin box counts only once.
            while (w->focusPolicy() == Qt::NoFocus || w->objectName() == "qt_spinbox_lineedit")
                w = w->nextInFocusChain();
            // The suffixes are removed longest first: "fsDoubleSpinBox" becomes "fs", whereas
            // removing "SpinBox" first would leave "fsDouble".
            focus << w->objectName().remove("DoubleSpinBox").remove("LineEdit").remove("SpinBox");
        }
        QCOMPARE(focus.join(","),
                 "vendor,model,vc,fs,qts,vas,dia,z,sd,re,le,xmax,qms,qes,spl,pe,bl,displacement");
    }

    // Each row gives the fields to type as space-separated name=value pairs, the texts expected in
    // the three derived labels, and either a piece of the Qts warning or an empty string when no
    // warning may show.
    void derivedValues_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("mms");
        QTest::addColumn<QString>("cms");
        QTest::addColumn<QString>("bl");
        QTest::addColumn<QString>("warning");
        // fs 50 Hz, Vas 20 L, Sd 0.02 m², Re 6 ohm, Qes 0.5: Cms = 0.02 m³ / (rho c² Sd²)
        // = 0.352 mm/N, Mms = 1 / ((2 pi 50)² Cms) = 28.79 g, Bl = sqrt(2 pi 50 Mms 6 / 0.5)
        // = 10.42 T*m.
        const QString driver = "fs=50 vas=20 sd=0.02 re=6 qes=0.5";
        QTest::newRow("everything known, Q figures agree") << driver + " qms=2 qts=0.4"
                                                           << "28.79"
                                                           << "0.352"
                                                           << "10.42" << QString();
        // Qes 0.5 and Qms 2 give Qts = 0.5 * 2 / 2.5 = 0.4. A typed 0.41 is 2.5 % away from that,
        // under the 3 % limit, while 0.38 in the next row is 5 % away and must warn.
        QTest::newRow("Qts 2.5 % off: no warning") << driver + " qms=2 qts=0.41"
                                                   << "28.79"
                                                   << "0.352"
                                                   << "10.42" << QString();
        QTest::newRow("Qts 5 % off") << driver + " qms=2 qts=0.38"
                                     << "28.79"
                                     << "0.352"
                                     << "10.42"
                                     << "Qts 0.38 differs by 5.0 % from 0.4";
        // Without Qms there is no Qts from Qes and Qms, so there is nothing to check the typed Qts
        // against.
        QTest::newRow("no Qms: nothing to compare") << driver + " qts=0.3"
                                                    << "28.79"
                                                    << "0.352"
                                                    << "10.42" << QString();
        // Bl needs Qes, so only Bl becomes unknown here; Mms and Cms still come from fs, Vas and
        // Sd.
        QTest::newRow("no Qes: no Bl") << "fs=50 vas=20 sd=0.02 re=6 qms=2 qts=0.4"
                                       << "28.79"
                                       << "0.352"
                                       << "unknown" << QString();
        // Cms needs Sd, Mms needs Cms and Bl needs Mms, so the missing Sd leaves all three
        // unknown.
        QTest::newRow("no Sd: none") << "fs=50 vas=20 re=6 qes=0.5"
                                     << "unknown"
                                     << "unknown"
                                     << "unknown" << QString();
    }

    // The editor shows what the figures typed imply, and warns while Qts disagrees with
    // the Qts that Qes and Qms give by more than 3 %.
    void derivedValues()
    {
        QFETCH(QString, values);
        QFETCH(QString, mms);
        QFETCH(QString, cms);
        QFETCH(QString, bl);
        QFETCH(QString, warning);
        // The dialog is shown and exposed because QWidget::isVisible stays false for widgets in a
        // window that was never shown, and the warning check below relies on it.
        SpeakerDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Each pair goes into the spin box named after it, for example "sd=0.02" types "0.02" into
        // sdDoubleSpinBox.
        for (const QString &pair : values.split(' ')) {
            const QStringList parts = pair.split('=');
            typeInto(field(&dialog, qPrintable(parts[0] + "DoubleSpinBox")), parts[1]);
        }
        QCOMPARE(child<QLabel>(&dialog, "mmsValueLabel")->text(), mms);
        QCOMPARE(child<QLabel>(&dialog, "cmsValueLabel")->text(), cms);
        QCOMPARE(child<QLabel>(&dialog, "derivedBlValueLabel")->text(), bl);
        auto *warningLabel = child<QLabel>(&dialog, "qtsWarningLabel");
        // The warning label must be visible exactly when a warning is expected; the text check
        // only looks for the expected piece, so the label may say more.
        QCOMPARE(warningLabel->isVisible(), !warning.isEmpty());
        if (!warning.isEmpty())
            QVERIFY2(warningLabel->text().contains(warning), qPrintable(warningLabel->text()));

        // Opened on the driver those figures make, the editor shows the same.
        Speaker stored;
        stored.setVendor("V");
        stored.setModel("M");
        for (const QString &pair : values.split(' ')) {
            const QStringList parts = pair.split('=');
            const double v = parts[1].toDouble();
            const QString &name = parts[0];
            // The chained conditional maps each pair name to its setter. Any name not listed falls
            // through to setQts, and in these rows that is only "qts".
            name == "fs"    ? stored.setFs(v)
            : name == "vas" ? stored.setVas(v)
            : name == "sd"  ? stored.setSd(v)
            : name == "re"  ? stored.setRe(v)
            : name == "qes" ? stored.setQes(v)
            : name == "qms" ? stored.setQms(v)
                            : stored.setQts(v);
        }
        // Opening the editor on a stored driver must compute the derived values and the warning at
        // once, without any typing.
        SpeakerDialog modify(stored);
        modify.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modify));
        QCOMPARE(child<QLabel>(&modify, "mmsValueLabel")->text(), mms);
        QCOMPARE(child<QLabel>(&modify, "qtsWarningLabel")->isVisible(), !warning.isEmpty());
    }

    // OK needs a vendor and a model; a name of blanks alone is no name.
    void okNeedsNames_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("enabled");
        // "blank" rows hold only spaces or tabs and must keep OK disabled; "padded" names have
        // real characters around their blanks and must enable it.
        QTest::newRow("both") << "Acme"
                              << "W10" << true;
        QTest::newRow("no model") << "Acme"
                                  << "" << false;
        QTest::newRow("no vendor") << ""
                                   << "W10" << false;
        QTest::newRow("blank vendor") << "   "
                                      << "W10" << false;
        QTest::newRow("blank model") << "Acme"
                                     << " \t" << false;
        QTest::newRow("padded") << " Acme "
                                << " W10" << true;
    }

    void okNeedsNames()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(bool, enabled);
        SpeakerDialog fresh;
        typeInto(child<QLineEdit>(&fresh, "vendorLineEdit"), vendor);
        typeInto(child<QLineEdit>(&fresh, "modelLineEdit"), model);
        QCOMPARE(button(&fresh, "speakerButtonBox", QDialogButtonBox::Ok)->isEnabled(), enabled);

        // The same in the form of a driver being changed, which starts enabled.
        SpeakerDialog modify(driver("Old", "O1", 30, 40, 0.4));
        QPushButton *ok = button(&modify, "speakerButtonBox", QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        typeInto(child<QLineEdit>(&modify, "vendorLineEdit"), vendor);
        typeInto(child<QLineEdit>(&modify, "modelLineEdit"), model);
        QCOMPARE(ok->isEnabled(), enabled);

        // Enter cannot get round a disabled OK.
        QSignalSpy inserted(&fresh, &SpeakerDialog::speakerInserted);
        fresh.accept();
        QCOMPARE(inserted.count(), enabled ? 1 : 0);
    }

    // OK completes the derived parameters, stores the driver under its typed names
    // (without surrounding blanks) and hands it over.
    void newDriverIsCompletedAndStored()
    {
        SpeakerDialog dialog;
        dialog.show();
        QSignalSpy inserted(&dialog, &SpeakerDialog::speakerInserted);
        QSignalSpy cancelled(&dialog, &SpeakerDialog::speakerCancelled);
        // The names are typed with a leading and a trailing blank so the test can check that both
        // are stripped before storing.
        typeInto(child<QLineEdit>(&dialog, "vendorLineEdit"), " Acme");
        typeInto(child<QLineEdit>(&dialog, "modelLineEdit"), "W10 ");
        typeInto(field(&dialog, "fsDoubleSpinBox"), "1250");
        typeInto(field(&dialog, "vasDoubleSpinBox"), "0.05");
        typeInto(field(&dialog, "reDoubleSpinBox"), "5.6");
        typeInto(field(&dialog, "sdDoubleSpinBox"), "0.00049");
        typeInto(field(&dialog, "qesDoubleSpinBox"), "0.5");
        typeInto(field(&dialog, "qmsDoubleSpinBox"), "2");
        typeInto(field(&dialog, "peDoubleSpinBox"), "2500");
        // The cut-out is typed in millimetres; until then, the editor offers its estimate
        // from Sd: 1.1 * sqrt(4 * 0.00049 / pi) m = 27.4 mm.
        QCOMPARE(child<QLabel>(&dialog, "cutoutEstimateValueLabel")->text(), "27");
        typeInto(field(&dialog, "diaDoubleSpinBox"), "185.5");
        typeInto(field(&dialog, "displacementDoubleSpinBox"), "1.3");
        // The voice coil count is set directly rather than typed.
        child<QSpinBox>(&dialog, "vcSpinBox")->setValue(4);
        QTest::mouseClick(button(&dialog, "speakerButtonBox", QDialogButtonBox::Ok),
                          Qt::LeftButton);

        QCOMPARE(inserted.count(), 1);
        QCOMPARE(cancelled.count(), 0);
        // A successful OK hides the dialog and fires speakerInserted but not speakerCancelled.
        QVERIFY(!dialog.isVisible());
        const Speaker spk = inserted.at(0).at(0).value<Speaker>();
        QCOMPARE(spk.getVendor(), "Acme");
        QCOMPARE(spk.getModel(), "W10");
        QCOMPARE(spk.getFs(), 1250.0);
        QCOMPARE(spk.getPe(), 2500.0);
        QCOMPARE(spk.getVc(), 4);
        // Qts was never typed; OK fills it in from Qes 0.5 and Qms 2 as 0.5 * 2 / (0.5 + 2) = 0.4.
        QCOMPARE(spk.getQts(), 0.4);
        // BL from Cms = Vas / (Sd² ρc²), Mms = 1 / (Cms ω²), BL = √(Mms ω Re / Qes).
        const double w = 6.283185307179586 * 1250;
        // Vas is typed in litres, so dividing by 1000 gives m³. QCOMPARE on doubles is a fuzzy
        // compare, so the test's own formula only has to agree with the dialog's to within
        // rounding.
        const double cms = (0.05 / 1000) / (0.00049 * 0.00049 * 142062.669);
        QCOMPARE(spk.getBl(), std::sqrt(1 / (cms * w * w) * w * 5.6 / 0.5));

        // Reads the driver back from the user database by its trimmed names. The cut-out typed as
        // 185.5 mm must be kept as 0.1855, that is, in metres.
        const Speaker stored = SpeakerDatabase::findSpeaker("Acme", "W10");
        QVERIFY(stored.isValid());
        QCOMPARE(stored.getQts(), 0.4);
        QCOMPARE(stored.getSd(), 0.00049);
        QCOMPARE(stored.getVc(), 4);
        QCOMPARE(stored.getDia(), 0.1855);
        QCOMPARE(stored.getDisplacement(), 1.3);

        // Opened on it again, the editor shows the cut-out in millimetres.
        SpeakerDialog again(stored);
        // The stored metres turn back into 185.5 mm when the editor opens on the driver again.
        QCOMPARE(field(&again, "diaDoubleSpinBox")->value(), 185.5);
        QCOMPARE(field(&again, "displacementDoubleSpinBox")->value(), 1.3);
    }

    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("closing the window") << "close";
    }

    void cancelStoresNothing()
    {
        QFETCH(QString, how);
        SpeakerDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeInto(child<QLineEdit>(&dialog, "vendorLineEdit"), "Acme");
        typeInto(child<QLineEdit>(&dialog, "modelLineEdit"), "W10");
        QSignalSpy inserted(&dialog, &SpeakerDialog::speakerInserted);
        QSignalSpy cancelled(&dialog, &SpeakerDialog::speakerCancelled);
        if (how == "cancel")
            QTest::mouseClick(button(&dialog, "speakerButtonBox", QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QVERIFY(!dialog.isVisible());
        // Nothing was stored if there is no user database file at all, or if the file exists but
        // lists no vendor.
        QVERIFY(!SpeakerDatabase::userDatabaseExists() || SpeakerDatabase::vendors().isEmpty());
    }

    // The fields hold what real drivers have, each shown as the database keeps it: six
    // significant digits, whatever the magnitude.
    void editorShowsRealValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The text column is what the spin box must display. 0.000123456 keeps its six significant
        // digits, and 25000 and -3.5 must be neither clamped nor rounded.
        QTest::newRow("tweeter Fs") << "fsDoubleSpinBox" << 1450.0 << "1450";
        QTest::newRow("Vas of a large subwoofer") << "vasDoubleSpinBox" << 12345.6 << "12345.6";
        QTest::newRow("Pe in kW") << "peDoubleSpinBox" << 5000.0 << "5000";
        QTest::newRow("high Qms") << "qmsDoubleSpinBox" << 153.2 << "153.2";
        QTest::newRow("tweeter Sd") << "sdDoubleSpinBox" << 0.000123456 << "0.000123456";
        QTest::newRow("small Le") << "leDoubleSpinBox" << 0.0125 << "0.0125";
        QTest::newRow("beyond any maximum") << "xmaxDoubleSpinBox" << 25000.0 << "25000";
        QTest::newRow("negative") << "blDoubleSpinBox" << -3.5 << "-3.5";
    }

    void editorShowsRealValues()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(QString, text);
        // Only the field under test gets the row's value; every other field gets a fixed ordinary
        // value, so the row checks just that one field.
        Speaker speaker = driver("Acme", "W10", 30, 40, 0.4);
        speaker.setFs(name == "fsDoubleSpinBox" ? value : 30);
        speaker.setVas(name == "vasDoubleSpinBox" ? value : 40);
        speaker.setPe(name == "peDoubleSpinBox" ? value : 0);
        speaker.setQms(name == "qmsDoubleSpinBox" ? value : 0);
        speaker.setSd(name == "sdDoubleSpinBox" ? value : 0.02);
        speaker.setLe(name == "leDoubleSpinBox" ? value : 0);
        speaker.setXmax(name == "xmaxDoubleSpinBox" ? value : 5);
        speaker.setBl(name == "blDoubleSpinBox" ? value : 0);
        SpeakerDialog dialog(speaker);
        QDoubleSpinBox *spin = field(&dialog, qPrintable(name));
        // Comparing value() shows that the spin box did not clamp the value to a range, and
        // comparing text() checks how it is displayed.
        QCOMPARE(spin->value(), value);
        QCOMPARE(spin->text(), text);
    }

    // OK on every packaged driver, unchanged, stores it as it was: the same element,
    // where its figures come from included. Only a derived value the driver lacks (a
    // BL of 0) is filled in, as for any driver entered.
    void packagedDriversRoundTrip()
    {
        // The file is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(SpeakerDatabase::userDatabasePath());
        QVERIFY(QFile::copy(VENTARO_PACKAGED_DATABASE, SpeakerDatabase::userDatabasePath()));
        const QList<DatabaseEntry> packaged = SpeakerDatabase::entries();
        QVERIFY(packaged.size() > 50);
        int unchanged = 0;
        // Each packaged entry is opened unchanged in the editor and accepted at once, without
        // showing the dialog.
        for (const DatabaseEntry &original : packaged) {
            SpeakerDialog dialog(original.speaker());
            QSignalSpy inserted(&dialog, &SpeakerDialog::speakerInserted);
            dialog.accept();
            QCOMPARE(inserted.count(), 1);
            // The entry just written is taken to be the last in the list.
            const DatabaseEntry stored = SpeakerDatabase::entries().last();
            Speaker completed = original.speaker();
            completed.completeParameters();
            // When completeParameters changes nothing, the stored XML must equal the packaged XML
            // exactly. Otherwise the stored driver must equal the completed one, and the listed
            // attributes, including note and source_url, must be kept as they were.
            if (completed == original.speaker()) {
                QCOMPARE(stored.xml(), original.xml());
                ++unchanged;
            } else {
                QCOMPARE(stored.speaker(), DatabaseEntry::fromSpeaker(completed).speaker());
                for (const char *name : {"fs", "vas", "sd", "pe", "qms", "note", "source_url"})
                    QCOMPARE(stored.attribute(name), original.attribute(name));
            }
        }
        // More than 50 drivers must pass through byte for byte. The unchanged entry count shows
        // that each accept replaced its entry instead of adding one.
        QVERIFY(unchanged > 50);
        QCOMPARE(SpeakerDatabase::entries().size(), packaged.size());
    }

    void voiceCoilsAsStored()
    {
        Speaker speaker = driver("Acme", "W10", 30, 40, 0.4);
        speaker.setVc(4);
        // 12 voice coils is above the minimum maximum of 4 checked in editorForm, and the editor
        // must still show the stored count.
        QCOMPARE(child<QSpinBox>(SpeakerDialog(speaker), "vcSpinBox")->value(), 4);
        speaker.setVc(12);
        QCOMPARE(child<QSpinBox>(SpeakerDialog(speaker), "vcSpinBox")->value(), 12);
    }

    // The database cannot be written: the driver is not announced as stored and the
    // dialog stays open with what was typed.
    void failedStoreKeepsTheDialog()
    {
        // A first insert creates the user database file; appending "<broken" after it leaves a
        // file that can no longer be read as a whole document.
        QVERIFY(SpeakerDatabase::insertOrReplace("A", "1", driver("A", "1", 30, 40, 0.4)));
        QFile file(SpeakerDatabase::userDatabasePath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("<broken");
        file.close();

        SpeakerDialog dialog;
        dialog.show();
        typeInto(child<QLineEdit>(&dialog, "vendorLineEdit"), "Acme");
        typeInto(child<QLineEdit>(&dialog, "modelLineEdit"), "W10");
        QSignalSpy inserted(&dialog, &SpeakerDialog::speakerInserted);
        QSignalSpy notStored(&dialog, &SpeakerDialog::speakerNotStored);
        // Both warnings are expected and hidden from the output. QTest also fails the test if an
        // expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace"));
        QTest::mouseClick(button(&dialog, "speakerButtonBox", QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(notStored.count(), 1);
        // After a failed store the dialog stays open with the typed model, and the driver cannot
        // be found in the database, so its vendor comes back null.
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLineEdit>(&dialog, "modelLineEdit")->text(), "W10");
        QVERIFY(SpeakerDatabase::findSpeaker("Acme", "W10").getVendor().isNull());
    }

    void searchForm()
    {
        SearchDialog dialog;
        QCOMPARE(dialog.size(), QSize(194, 213));
        QCOMPARE(child<QLabel>(&dialog, "searchParameterLabel")->text(), "Loudspeaker parameter");
        QCOMPARE(child<QLabel>(&dialog, "searchBetweenLabel")->text(), "is between");
        QCOMPARE(child<QLabel>(&dialog, "searchAndLabel")->text(), "and");
        auto *combo = child<QComboBox>(&dialog, "searchComboBox");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The parameter choices are in a fixed order, and the first one is selected when the
        // dialog opens.
        QCOMPARE(items.join(","), "Fs,Qts,Vas,Dia,Z,Sd,Re,Xmax,Le,Qms,Qes,Spl,Pe,BL,Displacement");
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(field(&dialog, "searchMinDoubleSpinBox")->value(), 0.0);
        QCOMPARE(field(&dialog, "searchMaxdoubleSpinBox")->value(), 0.0);
    }

    // Each parameter is searched by its own attribute, with bounds typed in its own
    // range: far above 99.99 for a Vas or a Pe, and small enough for an Sd.
    void searchRequest_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::newRow("Vas") << "Vas"
                             << "40"
                             << "12000"
                             << "vas" << 40.0 << 12000.0;
        QTest::newRow("Pe") << "Pe"
                            << "1000"
                            << "5000"
                            << "pe" << 1000.0 << 5000.0;
        QTest::newRow("Fs") << "Fs"
                            << "800"
                            << "2500"
                            << "fs" << 800.0 << 2500.0;
        QTest::newRow("Z") << "Z"
                           << "4"
                           << "8"
                           << "z" << 4.0 << 8.0;
        QTest::newRow("BL") << "BL"
                            << "5.5"
                            << "12.25"
                            << "bl" << 5.5 << 12.25;
        QTest::newRow("Sd") << "Sd"
                            << "0.00012"
                            << "0.0005"
                            << "sd" << 0.00012 << 0.0005;
        QTest::newRow("Qms") << "Qms"
                             << "100"
                             << "300"
                             << "qms" << 100.0 << 300.0;
    }

    void searchRequest()
    {
        QFETCH(QString, item);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, attribute);
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        SearchDialog dialog;
        dialog.show();
        QSignalSpy requested(&dialog, &SearchDialog::searchRequested);
        QSignalSpy cancelled(&dialog, &SearchDialog::searchCancelled);
        auto *combo = child<QComboBox>(&dialog, "searchComboBox");
        // Selects the parameter by its visible text, for example "Vas", which must map to the
        // lowercase attribute "vas" in the signal.
        combo->setCurrentIndex(combo->findText(item));
        typeInto(field(&dialog, "searchMinDoubleSpinBox"), min);
        typeInto(field(&dialog, "searchMaxdoubleSpinBox"), max);
        QTest::mouseClick(button(&dialog, "searchButtonBox", QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(cancelled.count(), 0);
        // searchRequested carries the attribute name, then the lower bound, then the upper bound.
        // The row bounds go past 99.99 for Vas, Pe and Fs and down to 0.00012 for Sd.
        QCOMPARE(requested.at(0).at(0).toString(), attribute);
        QCOMPARE(requested.at(0).at(1).toDouble(), minValue);
        QCOMPARE(requested.at(0).at(2).toDouble(), maxValue);
    }

    void searchCancel()
    {
        // Runs twice with a fresh dialog each time: once closing the window and once pressing
        // Escape. Both must fire speakerCancelled's counterpart, searchCancelled, and never
        // searchRequested.
        for (const bool escape : {false, true}) {
            SearchDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QSignalSpy requested(&dialog, &SearchDialog::searchRequested);
            QSignalSpy cancelled(&dialog, &SearchDialog::searchCancelled);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            QCOMPARE(cancelled.count(), 1);
            QCOMPARE(requested.count(), 0);
        }
    }

    void listModel()
    {
        const Speaker w10 = driver("ACME", "W10", 30, 40, 0.4);
        const Speaker t1 = driver("Beta", "T1", 1500, 0.01, 0.6);
        SpeakerListModel model({w10, t1});
        QCOMPARE(model.rowCount(), 2);
        // The model is a flat list: the first row has no children.
        QCOMPARE(model.rowCount(model.index(0)), 0);
        // Each row shows "vendor - model" and carries the whole Speaker in Qt::UserRole. Other
        // roles, a row past the end and an invalid index all give an invalid QVariant.
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), "ACME - W10");
        QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), "Beta - T1");
        const QVariant record = model.data(model.index(1), Qt::UserRole);
        QCOMPARE(record.metaType(), QMetaType::fromType<Speaker>());
        QCOMPARE(record.value<Speaker>().getModel(), "T1");
        QCOMPARE(record.value<Speaker>().getFs(), 1500.0);
        QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());
        QVERIFY(!model.data(model.index(2), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    void listChoice()
    {
        const QList<Speaker> found = {driver("ACME", "W10", 30, 40, 0.4),
                                      driver("Beta", "T1", 1500, 0.01, 0.6)};
        ListDialog dialog(found);
        QCOMPARE(dialog.size(), QSize(400, 300));
        QCOMPARE(child<QLabel>(&dialog, "listDialogLabel")->text(), "Please select an item");
        dialog.show();
        QSignalSpy selected(&dialog, &ListDialog::speakerItemSelected);
        QSignalSpy cancelled(&dialog, &ListDialog::speakerItemCancelled);
        auto *view = child<QListView>(&dialog, "listDialogListView");
        QCOMPARE(view->model()->rowCount(), 2);
        // Clicks the centre of the second row inside the viewport, which is where QListView takes
        // mouse input, and then presses OK.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 0)).center());
        QTest::mouseClick(button(&dialog, "listDialogButtonBox", QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(cancelled.count(), 0);
        // speakerItemSelected carries the row's display text and its Speaker.
        QCOMPARE(selected.at(0).at(0).toString(), "Beta - T1");
        QCOMPARE(selected.at(0).at(1).value<Speaker>().getModel(), "T1");
    }

    // OK with no row chosen hands over nothing; Cancel, Escape and closing cancel.
    void listWithoutChoice()
    {
        // With no rows, OK still fires speakerItemSelected once, with an empty text and an invalid
        // Speaker.
        ListDialog empty({});
        empty.show();
        QSignalSpy selected(&empty, &ListDialog::speakerItemSelected);
        QTest::mouseClick(button(&empty, "listDialogButtonBox", QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QString());
        QVERIFY(!selected.at(0).at(1).value<Speaker>().isValid());

        // Each way of leaving uses a fresh one-row dialog and must fire speakerItemCancelled and
        // never speakerItemSelected.
        for (const QString how : {"cancel", "escape", "close"}) {
            ListDialog dialog({driver("ACME", "W10", 30, 40, 0.4)});
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QSignalSpy chosen(&dialog, &ListDialog::speakerItemSelected);
            QSignalSpy cancelled(&dialog, &ListDialog::speakerItemCancelled);
            if (how == "cancel")
                QTest::mouseClick(button(&dialog, "listDialogButtonBox", QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            QCOMPARE(cancelled.count(), 1);
            QCOMPARE(chosen.count(), 0);
        }
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included below gives it
// the meta-object through which the runner finds its private slots.
VENTARO_TEST_MAIN(TestSpeakerDialogs)
#include "tst_speakerdialogs.moc"
