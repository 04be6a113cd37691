// The window in the user's locale and on a small screen: numbers typed with either
// decimal separator, one separator on screen, the warnings of ports that cannot be
// built, the layout at 1024×700 in English, German and French, and the keys.
//
// The test runs on an offscreen screen of 1024×700 (see main).

#include "export/exportmessages.h"
#include "model/portedbox.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/bandpassdialog.h"
#include "ui/mainwindow.h"
#include "ui/numberspinbox.h"
#include "ui/scaddialog.h"
#include "ui/searchdialog.h"
#include "ui/speakerdialog.h"
#include "windowfixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <limits>
#include <memory>

namespace {

// The size of the offscreen screen that main configures, in pixels; initTestCase checks it, and
// the layout tests resize the window to it.
constexpr int smallWidth = 1024;
constexpr int smallHeight = 700;

// Every number of the fixture has a fractional part, so that each shows a separator.
Speaker fixtureDriver()
{
    Speaker s = driver("Acme", "W 8.5", 28.5, 47.5, 0.38);
    s.setSpl(88.5);
    s.setDia(0.235);
    s.setZ(6.5);
    s.setSd(0.0214);
    s.setXmax(6.5);
    return s;
}

// A translator that makes every text of the program half again as long (after the
// catalogue's own translation), to show that the layout does not rely on today's
// words. Key sequences and texts with placeholders are left alone.
class LongTranslator : public QTranslator
{
public:
    // base may be null, as for English where no catalogue is installed; translate then starts from
    // the source text.
    explicit LongTranslator(const QTranslator *base) : base(base) {}

    // It loads no file, so without this override it would report itself empty.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // The catalogue's translation comes first; an empty result means the catalogue has none,
        // so the source text is lengthened instead.
        QString text = base ? base->translate(context, sourceText, disambiguation, n) : QString();
        if (text.isEmpty())
            text = QString::fromUtf8(sourceText);
        static const QRegularExpression keys(QStringLiteral("^(Ctrl|Alt|Shift|Meta)\\+"));
        // Texts under five characters, texts with % placeholders and shortcut texts such as Ctrl+S
        // come back unchanged, so arguments and key sequences still work.
        if (text.size() < 5 || text.contains(QLatin1Char('%')) || keys.match(text).hasMatch())
            return text;
        // The first half is appended after a space: "Ported" (6 characters) gives "Por" and
        // returns "Ported Por", so each text grows by about half.
        const QString words = text.left(text.size() / 2).trimmed();
        return text + QLatin1Char(' ') + words;
    }

private:
    // Not owned; dropTranslations destroys this translator before the catalogue it points to.
    const QTranslator *base;
};

// The widgets of the window that a user reads or types into, and that are shown now.
QList<QWidget *> shownWidgets(const QWidget &window)
{
    QList<QWidget *> widgets;
    // findChildren searches recursively, so widgets on every tab and in every group are visited;
    // isVisible drops those on hidden tabs.
    const auto all = window.findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisible())
            continue;
        // A line edit whose parent is a spin box is left out, because the spin box itself already
        // stands for that text.
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) ||
            (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parent())))
            widgets << w;
    }
    return widgets;
}

// The widgets shown narrower or lower than their text needs.
QStringList cutWidgets(const QWidget &window)
{
    QStringList cut;
    for (QWidget *w : shownWidgets(window)) {
        // minimumSizeHint is the smallest size that still shows the widget's whole text.
        const QSize need = w->minimumSizeHint();
        auto *label = qobject_cast<QLabel *>(w);
        // A label showing only a pixmap has no text that could be cut, so it is skipped.
        if (label && label->text().isEmpty() && !label->pixmap().isNull())
            continue;
        bool fits = w->width() >= need.width();
        // Wrapping trades width for lines, so a word-wrapped label is checked for height against
        // heightForWidth at its current width, not against the one-line hint.
        if (label && label->wordWrap())
            fits = fits && w->height() >= label->heightForWidth(w->width());
        else
            fits = fits && w->height() >= need.height();
        if (!fits) {
            const QString text = label ? label->text() : QString();
            // Each entry reads like: sealedLabel "Volume" 80x20, needs 95x20 — name, label text,
            // actual size and needed size.
            cut << QStringLiteral("%1 \"%2\" %3x%4, needs %5x%6")
                       .arg(w->objectName(), text)
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(label && label->wordWrap() ? label->heightForWidth(w->width())
                                                       : need.height());
        }
    }
    return cut;
}

// Returns what a reader sees in the widget; buttons and combo boxes give an empty string, so
// oneSeparatorOnScreen finds no numbers in them.
QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QString();
}

// Typing replaces the whole text of a spin box, as after a click and Ctrl+A.
void typeInto(QAbstractSpinBox *spin, const QString &text)
{
    // Focus comes first so the key clicks land in the field's editor as typing would, and
    // selectAll makes the new text replace the old.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

void settle()
{
    // Posted events such as layout requests are delivered first and the rest of the queue is run,
    // so sizes and texts read afterwards reflect the last change.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestWindowLocale : public QObject
{
    Q_OBJECT

private:
    // The catalogue loaded for a non-English language, or null; held here so it stays alive while
    // installed.
    std::unique_ptr<QTranslator> catalogue;
    // The LongTranslator wrapping catalogue, or null when texts are not lengthened.
    std::unique_ptr<QTranslator> longTexts;

    void writeFixture(int tab)
    {
        // Every value has a fractional part, so each field on screen shows a decimal separator.
        Design design;
        design.speaker = fixtureDriver();
        design.driverCount = 1;
        // tabIndex picks the tab the window opens on, which lets the port tests start on the
        // ported or bandpass tab.
        design.tabIndex = tab;
        design.sealedBox.setVolume(47.5);
        design.portedBox.setBoxVolume(47.5);
        design.portedBox.setResFreq(35.5);
        design.portedBox.setPortDiam(7.5);
        design.portedBox.setPortNumber(1);
        design.bandPassBox.setSealedVolume(20.5);
        design.bandPassBox.setPortedVolume(30.5);
        design.bandPassBox.setPortedResFreq(55.5);
        design.bandPassBox.setPortDiam(7.5);
        // Port lengths are computed only after volume, tuning and diameter are set, so the stored
        // lengths match them; a MainWindow built after this call starts from this design.
        design.portedBox.updatePortLen();
        design.bandPassBox.updatePortLen();
        QVERIFY(ProjectFile::exportProject(defaultSavePath(), design));
    }

    void useLanguage(const QString &language, bool lengthen)
    {
        // Removing the previous translators first keeps repeated calls from stacking translations
        // from an earlier row.
        dropTranslations();
        QLocale::setDefault(QLocale(language));
        // English needs no catalogue; other languages load the one named by the first two letters
        // of the language, so de_DE loads the file ending in _de.
        if (!language.startsWith(QLatin1String("en"))) {
            catalogue = std::make_unique<QTranslator>();
            QVERIFY(catalogue->load(QStringLiteral(VENTARO_RUN_DIR "/locale/ventaro_") +
                                    language.left(2)));
            QCoreApplication::installTranslator(catalogue.get());
        }
        if (lengthen) {
            // Installed after the catalogue, so it is asked first and can lengthen the catalogue's
            // output; with English it lengthens the source texts.
            longTexts = std::make_unique<LongTranslator>(catalogue.get());
            QCoreApplication::installTranslator(longTexts.get());
        }
    }

    void dropTranslations()
    {
        // Both are removed from the application before they are destroyed, and longTexts goes
        // first because it holds a pointer to catalogue.
        if (longTexts)
            QCoreApplication::removeTranslator(longTexts.get());
        if (catalogue)
            QCoreApplication::removeTranslator(catalogue.get());
        longTexts.reset();
        catalogue.reset();
    }

private slots:
    void initTestCase()
    {
        // If the offscreen configuration written in main did not take effect, every size check
        // would measure a different screen, so a mismatch here stops the whole run.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(smallWidth, smallHeight));
    }

    void init()
    {
        // Reset before each test because the data-driven tests set the default locale and a
        // failing check returns before their own reset.
        QLocale::setDefault(QLocale::c());
        resetSettingsAndSaveFile();
        writeDatabase({fixtureDriver(), driver("Zeta", "Z1", 40, 30, 0.5)});
    }

    void cleanup()
    {
        // Runs even after a failed check, so a language or locale set by one test never reaches
        // the next.
        dropTranslations();
        QLocale::setDefault(QLocale::c());
    }

    void numberText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("value");

        // The state column holds ints; the validator states get short names here to keep the rows
        // readable.
        const int ok = QValidator::Acceptable;
        const int partial = QValidator::Intermediate;
        const int invalid = QValidator::Invalid;
        QTest::newRow("fr point") << "fr_FR"
                                  << "47.5" << ok << 47.5;
        QTest::newRow("fr comma") << "fr_FR"
                                  << "47,5" << ok << 47.5;
        QTest::newRow("de point") << "de_DE"
                                  << "47.5" << ok << 47.5;
        QTest::newRow("de comma") << "de_DE"
                                  << "47,5" << ok << 47.5;
        // "1.000" may be 1 typed with the point or thousands on the way to "1.000,5": read
        // neither way while typed; the field reads it as 1 when it is left so.
        QTest::newRow("de point, three decimals") << "de_DE"
                                                  << "1.000" << partial << 0.0;
        QTest::newRow("de point, leading zero") << "de_DE"
                                                << "0.125" << ok << 0.125;
        QTest::newRow("en point") << "en_US"
                                  << "47.5" << ok << 47.5;
        QTest::newRow("en comma is not guessed") << "en_US"
                                                 << "47,5" << partial << 0.0;
        // Thousands grouped before a decimal separator, or grouped more than once, are
        // understood; a grouping that is not in thousands, or marks in an order the locale
        // does not write, are kept as typed and not read.
        QTest::newRow("fr grouped") << "fr_FR"
                                    << "1\u202f000" << ok << 1000.0;
        QTest::newRow("fr grouped by a space") << "fr_FR"
                                               << "1 234,5" << ok << 1234.5;
        QTest::newRow("fr grouped by points") << "fr_FR"
                                              << "1.234,5" << ok << 1234.5;
        QTest::newRow("de grouped") << "de_DE"
                                    << "1.000,5" << ok << 1000.5;
        QTest::newRow("de grouped twice") << "de_DE"
                                          << "1.234.567" << ok << 1234567.0;
        QTest::newRow("de comma before point") << "de_DE"
                                               << "1,234.5" << partial << 0.0;
        QTest::newRow("de group being typed") << "de_DE"
                                              << "1.23,5" << partial << 0.0;
        QTest::newRow("en grouped") << "en_US"
                                    << "1,234.5" << ok << 1234.5;
        QTest::newRow("en grouped integer") << "en_US"
                                            << "12,345" << ok << 12345.0;
        QTest::newRow("en point before comma") << "en_US"
                                               << "1.234,5" << partial << 0.0;
        QTest::newRow("en points grouping") << "en_US"
                                            << "1.234.567" << partial << 0.0;
        QTest::newRow("en group of four") << "en_US"
                                          << "1,2345.5" << partial << 0.0;
        QTest::newRow("two separators") << "fr_FR"
                                        << "4.7,5" << partial << 0.0;
        QTest::newRow("letters") << "de_DE"
                                 << "47x" << invalid << 0.0;
        // Three decimals are allowed in numberText, so the fourth digit makes the text Invalid: no
        // further typing could make it readable.
        QTest::newRow("too many decimals") << "fr_FR"
                                           << "1,2345" << invalid << 0.0;
        QTest::newRow("negative") << "fr_FR"
                                  << "-0,5" << ok << -0.5;
        QTest::newRow("empty") << "fr_FR"
                               << "" << partial << 0.0;
        QTest::newRow("lone separator") << "de_DE"
                                        << "," << partial << 0.0;
        QTest::newRow("lone sign") << "en_US"
                                   << "-" << partial << 0.0;
        // A separator with no digit before it reads as 0.5, and in fr_FR the point is taken as the
        // decimal separator here too.
        QTest::newRow("leading separator") << "fr_FR"
                                           << ".5" << ok << 0.5;
    }

    void numberText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(double, value);

        double read = 0.0;
        // read returns the validator state for the text with three decimals allowed; the number it
        // gives is compared only when that state is Acceptable.
        QCOMPARE(int(NumberText::read(text, QLocale(locale), 3, &read)), state);
        if (state == QValidator::Acceptable)
            QCOMPARE(read, value);
    }

    // A field left with "47.125" where the comma is the decimal separator reads the point
    // as the decimal one: while typed it could still become "47.125,5".
    void pointReadWhenLeft()
    {
        // This test sets the locale itself and puts it back at its end; cleanup restores it if a
        // check fails first.
        QLocale::setDefault(QLocale("de_DE"));
        NumberSpinBox real;
        real.setDecimals(3);
        real.setRange(0, 10000);
        real.setValue(20);
        real.selectAll();
        QTest::keyClicks(&real, "47.125");
        // Each key click revalidates: "47.12" is read as 47.12, while "47.125" could still gain a
        // comma and is Intermediate, so the value stays 47.12.
        QCOMPARE(real.value(), 47.12);
        real.interpretText();
        // interpretText is what leaving the field does; only then is the point taken as the
        // decimal separator.
        QCOMPARE(real.value(), 47.125);
        real.selectAll();
        QTest::keyClicks(&real, "1.234,5");
        // A point before a comma is read at once as grouping, giving 1234.5.
        QCOMPARE(real.value(), 1234.5);
        QLocale::setDefault(QLocale::c());
    }

    // A text a field cannot read changes nothing: a stray character is refused, a second
    // separator keeps the text as typed without reading it, and leaving the field goes
    // back to the last value read.
    void fieldsRefuseWhatTheyCannotRead()
    {
        QLocale::setDefault(QLocale("fr_FR"));
        NumberSpinBox real;
        real.setDecimals(3);
        real.setRange(0.01, 1000);
        real.setValue(20);
        // The x is refused as it is typed, leaving the text "4", which reads as 4.
        typeInto(&real, QStringLiteral("4x"));
        QCOMPARE(real.text(), QStringLiteral("4"));
        QCOMPARE(real.value(), 4.0);
        QTest::keyClicks(&real, QStringLiteral(".5"));
        QCOMPARE(real.value(), 4.5);
        QTest::keyClicks(&real, QStringLiteral(",1"));
        // A second separator makes the text Intermediate: it stays on screen but is not read, so
        // the value stays 4.5.
        QCOMPARE(real.text(), QStringLiteral("4.5,1"));
        QCOMPARE(real.value(), 4.5);
        // Shown as not read, not silently taken for another number.
        QVERIFY(real.property("unreadable").toBool());
        QVERIFY(!real.toolTip().isEmpty());
        int pos = 0;
        QString over = QStringLiteral("2000");
        // 2000 exceeds the maximum of 1000 and is Invalid; an empty text is Intermediate because
        // typing can still complete it.
        QCOMPARE(real.validate(over, pos), QValidator::Invalid);
        QString empty;
        QCOMPARE(real.validate(empty, pos), QValidator::Intermediate);
        real.interpretText();
        // Leaving the unreadable text returns to the last value read.
        QCOMPARE(real.value(), 4.5);

        CountSpinBox count;
        count.setRange(1, 1000000);
        count.setValue(3);
        // A whole-number field keeps a decimal text as Intermediate with either separator, but
        // refuses letters outright.
        for (const QString &text : {QStringLiteral("2.5"), QStringLiteral("2,5")}) {
            QString input = text;
            QCOMPARE(count.validate(input, pos), QValidator::Intermediate);
        }
        QString letters = QStringLiteral("2a");
        QCOMPARE(count.validate(letters, pos), QValidator::Invalid);
        typeInto(&count, QStringLiteral("2.5"));
        QCOMPARE(count.text(), QStringLiteral("2.5"));
        // The value is still 2, read when the first digit was typed; the fraction is never read.
        QCOMPARE(count.value(), 2);
        count.interpretText();
        QCOMPARE(count.value(), 2);
        // On leaving, the text is rewritten from the value, so the fraction disappears.
        QCOMPARE(count.text(), QStringLiteral("2"));
    }

    // The text of a huge value (the raised maximum) is formatted once and kept; what is
    // kept follows the field's locale, decimals and grouping, and a huge value shown in
    // the field reads back as itself.
    void hugeValueTexts()
    {
        const double largest = std::numeric_limits<double>::max();
        NumberSpinBox field;
        QDoubleSpinBox plain;
        field.setRange(0, largest);
        plain.setRange(0, largest);
        // en_US comes again last, so a text kept from the de_DE or fr_FR pass would show up as a
        // mismatch after switching back.
        for (const char *name : {"en_US", "de_DE", "fr_FR", "en_US"}) {
            for (int decimals : {3, 0}) {
                for (bool grouped : {false, true}) {
                    // Both boxes get the same settings; the plain QDoubleSpinBox gives the
                    // reference text, and the cast lets both share one list type.
                    for (QDoubleSpinBox *box : {static_cast<QDoubleSpinBox *>(&field), &plain}) {
                        box->setLocale(QLocale(QString::fromLatin1(name)));
                        box->setDecimals(decimals);
                        box->setGroupSeparatorShown(grouped);
                    }
                    // Each value, including the maximum and a negative one, is compared for every
                    // locale, number of decimals and grouping setting.
                    for (double value : {largest, 1e300, -1e20, 2e15})
                        QCOMPARE(field.textFromValue(value), plain.textFromValue(value));
                }
            }
        }
        field.setLocale(QLocale(QStringLiteral("de_DE")));
        field.setDecimals(3);
        field.setGroupSeparatorShown(false);
        field.setValue(1e300);
        QCOMPARE(field.value(), 1e300);
        // Reading the shown text back gives the same double, so a huge value survives a round trip
        // through the field's text.
        QCOMPARE(field.valueFromText(field.text()), field.value());
    }

    void typedVolume_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("fr point") << "fr_FR"
                                  << "47.5";
        QTest::newRow("fr comma") << "fr_FR"
                                  << "47,5";
        QTest::newRow("de point") << "de_DE"
                                  << "47.5";
        QTest::newRow("de comma") << "de_DE"
                                  << "47,5";
        QTest::newRow("en point") << "en_US"
                                  << "47.5";
    }

    void typedVolume()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QLocale::setDefault(QLocale(locale));
        // The fixture's sealed volume is already 47.5, so the field is first set to 12; reaching
        // 47.5 afterwards then proves the typed text was read.
        writeFixture(0);
        MainWindow window;
        auto *volume = child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox");
        typeInto(volume, QStringLiteral("12"));
        QCOMPARE(window.getSealedBox().getVolume(), 12.0);
        typeInto(volume, typed);
        QCOMPARE(window.getSealedBox().getVolume(), 47.5);
        QCOMPARE(volume->value(), 47.5);
        // The ported tab's field and the driver editor's fields read it the same way.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        typeInto(child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox"), typed);
        QCOMPARE(window.getPortedBox().getBoxVolume(), 47.5);
    }

    // Every dialog's number fields read both separators, and a whole number field shows
    // a separator as not readable.
    void dialogFields_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("fr point") << "fr_FR"
                                  << ".";
        QTest::newRow("fr comma") << "fr_FR"
                                  << ",";
        QTest::newRow("de point") << "de_DE"
                                  << ".";
        QTest::newRow("de comma") << "de_DE"
                                  << ",";
    }

    void dialogFields()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QLocale::setDefault(QLocale(locale));
        // typed("28", "25") gives "28,25" or "28.25", depending on the row's separator.
        const auto typed = [&](const char *whole, const char *fraction) {
            return QLatin1String(whole) + separator + QLatin1String(fraction);
        };

        SpeakerDialog editor;
        for (const char *name : {"fsDoubleSpinBox", "vasDoubleSpinBox", "sdDoubleSpinBox"}) {
            auto *field = child<QDoubleSpinBox>(&editor, name);
            typeInto(field, typed("28", "25"));
            QCOMPARE(field->value(), 28.25);
        }
        // The sd field takes four decimals, so 0.0214 is read whole, not rounded to three.
        typeInto(child<QDoubleSpinBox>(&editor, "sdDoubleSpinBox"), typed("0", "0214"));
        QCOMPARE(child<QDoubleSpinBox>(&editor, "sdDoubleSpinBox")->value(), 0.0214);
        auto *coils = child<QSpinBox>(&editor, "vcSpinBox");
        // vcSpinBox holds whole numbers, so "1,5" keeps the value 1 read from its first digit.
        typeInto(coils, typed("1", "5"));
        QCOMPARE(coils->value(), 1);

        SearchDialog search;
        for (const char *name : {"searchMinDoubleSpinBox", "searchMaxdoubleSpinBox"}) {
            auto *bound = child<QDoubleSpinBox>(&search, name);
            typeInto(bound, typed("47", "5"));
            QCOMPARE(bound->value(), 47.5);
        }

        BandpassDialog bandpass;
        auto *ripple = child<QDoubleSpinBox>(&bandpass, "rippleDoubleSpinBox");
        typeInto(ripple, typed("0", "5"));
        QCOMPARE(ripple->value(), 0.5);
        // The ripple label's number is formatted in the current locale, so under fr_FR and de_DE
        // it shows a comma.
        QVERIFY(child<QLabel>(&bandpass, "rippleLabel")->text().contains(QLocale().toString(0.7)));

        ScadDialog sizes(3);
        const auto counts = sizes.findChildren<QSpinBox *>();
        // ScadDialog(3) is expected to hold exactly three whole-number fields.
        QCOMPARE(counts.size(), 3);
        for (QSpinBox *count : counts) {
            const int before = count->value();
            typeInto(count, typed("2", "5"));
            QCOMPARE(count->value(), 2);
            // The typed text stays on screen unread while the value keeps the 2 from the first
            // digit; the earlier value is then put back.
            QCOMPARE(count->text(), typed("2", "5"));
            count->setValue(before);
        }
    }

    void oneSeparatorOnScreen_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("de") << "de_DE";
        QTest::newRow("fr") << "fr_FR";
    }

    void oneSeparatorOnScreen()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // QLocale() now gives the row's locale, so separator is the point for en_US and the comma
        // for de_DE and fr_FR.
        const QString separator = QLocale().decimalPoint();
        writeFixture(0);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A status-bar message with numbers: the Zbinden alignment refuses a driver Qts
        // of 0.1 on the ported tab.
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(1);
        // The low-Qts driver is used only long enough to trigger the alignment and capture its
        // message; the fixture driver is restored before the tabs are read.
        Speaker lowQ = fixtureDriver();
        lowQ.setModel(QStringLiteral("W 8.5 Q"));
        lowQ.setQts(0.1);
        window.setCurrentSpeaker(lowQ);
        child<QAction>(window, "actionModerate_Inf")->trigger();
        const QString message = window.statusBar()->currentMessage();
        QVERIFY2(message.contains(QLocale().toString(0.139)), qPrintable(message));
        window.setCurrentSpeaker(fixtureDriver());

        // Any digit, separator, digit sequence counts as a number, so a grouped number whose group
        // mark differs from the decimal one is also listed as mixed.
        static const QRegularExpression number(QStringLiteral("\\d([.,])\\d"));
        QStringList mixed;
        int numbers = 0;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // The new tab's layout and texts are applied before they are read.
            settle();
            QList<QPair<QString, QString>> texts;
            for (QWidget *w : shownWidgets(window))
                texts.append({w->objectName(), shownText(w)});
            // The message is added on every tab, so its numbers count once per tab towards the
            // total.
            texts.append({QStringLiteral("statusBar"), message});
            for (const auto &[name, text] : std::as_const(texts)) {
                auto matches = number.globalMatch(text);
                while (matches.hasNext()) {
                    ++numbers;
                    if (matches.next().captured(1) != separator)
                        mixed << QStringLiteral("%1: %2").arg(name, text);
                }
            }
        }
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QStringLiteral("; "))));
        // Volumes, tunings, port sizes, the driver's values and the message.
        QVERIFY2(numbers >= 15, qPrintable(QString::number(numbers)));
    }

    // The three designs that cannot be built: the warning beside the port fields says
    // why, in the exports' words, and goes when the values are fixed.
    void portWarnings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("tab");
        QTest::newRow("ported en") << "en_US" << 1;
        QTest::newRow("ported fr") << "fr_FR" << 1;
        QTest::newRow("bandpass de") << "de_DE" << 2;
    }

    void portWarnings()
    {
        QFETCH(QString, locale);
        QFETCH(int, tab);
        QLocale::setDefault(QLocale(locale));
        writeFixture(tab);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Tab 1 is the ported tab and tab 2 the bandpass tab; name picks the matching object name.
        const bool ported = tab == 1;
        const auto name = [ported](const char *p, const char *b) { return ported ? p : b; };
        auto *volume = child<QDoubleSpinBox>(
            window, name("portedVolumeDoubleSpinBox", "bandPassPortedVolumeDoubleSpinBox"));
        auto *tuning = child<QDoubleSpinBox>(
            window, name("portedResonanceDoubleSpinBox", "bandPassPortedResonanceDoubleSpinBox"));
        auto *ports =
            child<QSpinBox>(window, name("portedPortsNumberSpinBox", "bandPassPortsNumberSpinBox"));
        auto *diameter = child<QDoubleSpinBox>(
            window, name("portedPortDiameterDoubleSpinBox", "bandPassPortDiameterDoubleSpinBox"));
        auto *warning = child<QWidget>(window, name("portedPortWarning", "bandPassPortWarning"));
        auto *text =
            child<QLabel>(window, name("portedPortWarningLabel", "bandPassPortWarningLabel"));
        auto *icon = child<QLabel>(
            window, name("portedPortWarningIconLabel", "bandPassPortWarningIconLabel"));
        // These lambdas read the box again on each call, because each setValue below changes the
        // design the window holds.
        const auto expected = [&] {
            return ported ? ExportMessages::portText(window.getPortedBox())
                          : ExportMessages::portText(window.getBandPassBox());
        };
        const auto problem = [&] {
            return ported ? window.getPortedBox().portProblem()
                          : window.getBandPassBox().portProblem();
        };
        const auto length = [&] {
            return ported ? window.getPortedBox().getEffectivePortLen()
                          : window.getBandPassBox().getEffectivePortLen();
        };
        QCOMPARE(problem(), PortProblem::None);
        QVERIFY(!warning->isVisible());

        // 150 L tuned to 60 Hz with one 10 cm port: the port comes out at about -3 cm.
        volume->setValue(150);
        tuning->setValue(60);
        ports->setValue(1);
        diameter->setValue(10);
        QCOMPARE(problem(), PortProblem::LengthNotPositive);
        QVERIFY(length() < 0);
        QVERIFY(warning->isVisible());
        QVERIFY(!icon->pixmap().isNull());
        QCOMPARE(text->text(), expected());
        // The warning gives the port length with one decimal in the current locale, the same text
        // as the length field.
        QVERIFY(text->text().contains(QLocale().toString(length(), 'f', 1)));
        // The stored values stay as computed.
        QCOMPARE(
            child<QLineEdit>(window, name("portedPortLengthLineEdit", "bandPassPortLengthLineEdit"))
                ->text(),
            QLocale().toString(length(), 'f', 1));
        // At 30 Hz the same box has no port problem, and the warning hides.
        tuning->setValue(30);
        QCOMPARE(problem(), PortProblem::None);
        QVERIFY(!warning->isVisible());

        // A port longer than the box is large inside, as the alignments size them.
        volume->setValue(10);
        tuning->setValue(20);
        QCOMPARE(problem(), PortProblem::LongerThanBox);
        QVERIFY(warning->isVisible());
        QCOMPARE(text->text(), expected());
        // Undo brings back the design that could be built, and the warning goes.
        stackOf(window)->undo();
        // The two undos take back the last two changes, 20 Hz and then 10 L, leaving 150 L at 30
        // Hz, which passed above.
        stackOf(window)->undo();
        QCOMPARE(problem(), PortProblem::None);
        QVERIFY(!warning->isVisible());

        // A huge number of ports: each is sized down to nothing.
        ports->setValue(100000000);
        QVERIFY(problem() != PortProblem::None);
        QVERIFY(warning->isVisible());
        QCOMPARE(text->text(), expected());
        // Back to one port, the design can be built again.
        ports->setValue(1);
        QCOMPARE(problem(), PortProblem::None);
        QVERIFY(!warning->isVisible());
    }

    void alignmentWarning()
    {
        writeFixture(1);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *warning = child<QWidget>(window, "portedPortWarning");
        const QStringList alignments = {"actionBessel", "actionBullock", "actionKeele_Hoge",
                                        "actionLegendre"};
        bool tooLong = false;
        for (const QString &alignment : alignments) {
            // Each alignment action recomputes the ported design; the warning must show exactly
            // when portProblem reports one, with the same text the exports use.
            child<QAction>(window, qPrintable(alignment))->trigger();
            const PortProblem problem = window.getPortedBox().portProblem();
            QCOMPARE(warning->isVisible(), problem != PortProblem::None);
            QCOMPARE(child<QLabel>(window, "portedPortWarningLabel")->text(),
                     ExportMessages::portText(window.getPortedBox()));
            tooLong = tooLong || problem == PortProblem::LongerThanBox;
        }
        // At least one of the four alignments must give a port longer than the box, so the
        // LongerThanBox text is covered.
        QVERIFY(tooLong);
    }

    void computedFieldsLookReadOnly()
    {
        writeFixture(2);
        MainWindow window;
        for (const char *name : {"portedPortSlotHeightLineEdit", "portedPortLengthLineEdit",
                                 "bandpassPortSlotHeightLineEdit", "bandPassPortLengthLineEdit"}) {
            auto *field = child<QLineEdit>(window, name);
            QVERIFY2(field->isReadOnly(), name);
            // Base equal to Window makes the read-only fields look like the background instead of
            // an editable box.
            QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base),
                     field->palette().color(QPalette::Active, QPalette::Window));
        }
    }

    void fitsSmallScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("lengthen");
        QTest::newRow("en") << "en_US" << false;
        QTest::newRow("de") << "de_DE" << false;
        QTest::newRow("fr") << "fr_FR" << false;
        QTest::newRow("en, long texts") << "en_US" << true;
        QTest::newRow("de, long texts") << "de_DE" << true;
        QTest::newRow("fr, long texts") << "fr_FR" << true;
    }

    void fitsSmallScreen()
    {
        QFETCH(QString, language);
        QFETCH(bool, lengthen);
        // The language and lengthening are set before the window is built, so all its texts are
        // created translated.
        useLanguage(language, lengthen);
        writeFixture(0);
        MainWindow window;
        const QSize limit(smallWidth, smallHeight);
        // The preferred size is checked only with real texts; lengthened texts may enlarge it, but
        // the minimum below must still fit.
        if (!lengthen) {
            QVERIFY2(window.sizeHint().boundedTo(limit) == window.sizeHint(),
                     qPrintable(QStringLiteral("%1x%2")
                                    .arg(window.sizeHint().width())
                                    .arg(window.sizeHint().height())));
        }
        QVERIFY2(window.minimumSizeHint().boundedTo(limit) == window.minimumSizeHint(),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(window.minimumSizeHint().width())
                                .arg(window.minimumSizeHint().height())));
        // A first start opens within the screen.
        QVERIFY(window.size().boundedTo(limit) == window.size());
        // The window is resized to exactly the screen; each tab check confirms that switching tabs
        // keeps that size.
        window.resize(limit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settle();
            QCOMPARE(window.size(), limit);
            // Any widget squeezed below the size its text needs is listed, with its size and what
            // it needs, in the failure message.
            const QStringList cut = cutWidgets(window);
            QVERIFY2(
                cut.isEmpty(),
                qPrintable(
                    QStringLiteral("tab %1: %2").arg(tab).arg(cut.join(QStringLiteral("; ")))));
        }
        // With a port warning shown too.
        tabs->setCurrentIndex(1);
        // Sixteen ports in a 1 L box give a port problem, so the warning row is added to the tab's
        // layout.
        child<QSpinBox>(window, "portedPortsNumberSpinBox")->setValue(16);
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(1.0);
        settle();
        QVERIFY(child<QWidget>(window, "portedPortWarning")->isVisible());
        QCOMPARE(window.size(), limit);
        const QStringList cut = cutWidgets(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // At 1024×700 every value axis shows its whole title, in every language, on every tab
    // and graph: in a smaller font or in two lines where it must, never cut off with an
    // ellipsis.
    void axisTitlesWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("lengthen");
        QTest::newRow("en") << "en_US" << false;
        QTest::newRow("de") << "de_DE" << false;
        QTest::newRow("fr") << "fr_FR" << false;
        QTest::newRow("fr, long texts") << "fr_FR" << true;
    }

    void axisTitlesWhole()
    {
        using Quantity = EnclosureAnalysis::Quantity;
        QFETCH(QString, language);
        QFETCH(bool, lengthen);
        useLanguage(language, lengthen);
        writeFixture(0);
        MainWindow window;
        window.resize(smallWidth, smallHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const char *const plots[] = {"sealedPlot", "portedPlot", "bandPassPlot"};
        const char *const choices[] = {"sealedGraphComboBox", "portedGraphComboBox",
                                       "bandPassGraphComboBox"};
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        for (int tab = 0; tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            auto *choice = child<QComboBox>(window, choices[tab]);
            const Plot *plot = child<Plot>(window, plots[tab]);
            for (int i = 0; i < choice->count(); ++i) {
                choice->setCurrentIndex(i);
                settle();
                const auto quantity = Quantity(choice->itemData(i).toInt());
                // The expected title is built in the Plot translation context, so the catalogue
                // and the lengthening apply to it as they do on screen.
                const QString title =
                    quantity == Quantity::Response
                        ? QCoreApplication::translate("Plot", "Sound pressure [dB]")
                        : QCoreApplication::translate("Plot", "%1 [%2]")
                              .arg(Plot::titleOf(quantity), Plot::unitOf(quantity));
                QStringList shown;
                const auto items = plot->scene()->items();
                for (const QGraphicsItem *item : items) {
                    // QGraphicsItem is not a QObject, so dynamic_cast picks out the text items.
                    const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
                    // Line breaks become spaces, so a title split onto two lines compares equal to
                    // the one-line title.
                    if (text && text->isVisible())
                        shown << text->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
                }
                const QString where = QStringLiteral("tab %1, %2: ").arg(tab).arg(title);
                // Texts made half again as long may leave room for the unit alone.
                const QString unitAlone = QStringLiteral("[%1]").arg(Plot::unitOf(quantity));
                QVERIFY2(shown.contains(title) || (lengthen && shown.contains(unitAlone)),
                         qPrintable(where + shown.join(u'|')));
                // U+2026 is the ellipsis; any visible text containing it was cut.
                for (const QString &text : std::as_const(shown))
                    QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(where + text));
            }
        }
    }

    void savedGeometryLargerThanScreen()
    {
        {
            MainWindow large;
            // 1600×1000 is larger than the 1024×700 screen in both directions.
            large.resize(1600, 1000);
        } // saves its geometry
        MainWindow window;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The next window starts from the saved geometry but must shrink to fit and lie wholly
        // inside the available area.
        QVERIFY(window.width() <= available.width());
        QVERIFY(window.height() <= available.height());
        QVERIFY(available.contains(window.geometry()));
    }

    void undoRedoKeys()
    {
        writeFixture(0);
        MainWindow window;
        window.show();
        // Waits for the window to be active, not just exposed, because shortcuts reach only the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *undo = child<QAction>(window, "actionUndo");
        auto *redo = child<QAction>(window, "actionRedo");
        // Ctrl+U and Ctrl+R are kept alongside the platform's standard undo and redo keys.
        QVERIFY(undo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+U"))));
        QVERIFY(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+R"))));
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Undo))
            QVERIFY(undo->shortcuts().contains(key));
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo))
            QVERIFY(redo->shortcuts().contains(key));

        child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(30);
        QCOMPARE(window.getSealedBox().getVolume(), 30.0);
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        // The tab widget takes the focus so the keys go to the window's shortcuts, not to the spin
        // box, whose editor would handle Ctrl+Z itself.
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.getSealedBox().getVolume(), 47.5);
        // Each undo and redo switches the volume between 47.5 from the fixture and 30 from
        // setValue.
        QTest::keyClick(tabs, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.getSealedBox().getVolume(), 30.0);
        QTest::keyClick(tabs, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(window.getSealedBox().getVolume(), 47.5);
        QTest::keyClick(tabs, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(window.getSealedBox().getVolume(), 30.0);
    }

    // Ctrl+A selects all in the text field that has the focus; elsewhere it is About.
    void selectAllInTextFields()
    {
        writeFixture(1);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Counts About triggers; the count must stay 0 while a text field has the focus.
        QSignalSpy about(child<QAction>(window, "actionAbout"), &QAction::triggered);
        // Should About open by mistake, its box is closed so that the test goes on.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(50);

        auto *length = child<QLineEdit>(window, "portedPortLengthLineEdit");
        length->setFocus();
        // Deselecting first means a full selection afterwards can only come from Ctrl+A.
        length->deselect();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(length->selectedText(), length->text());
        // The read-only length field is not empty, so two empty strings cannot make the selection
        // check pass.
        QVERIFY(!length->text().isEmpty());

        auto *volume = child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox");
        // The spin box edits through an inner QLineEdit, whose selection is what Ctrl+A must set.
        auto *volumeText = volume->findChild<QLineEdit *>();
        volume->setFocus();
        volumeText->deselect();
        QTest::keyClick(volume, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(volumeText->selectedText(), volume->text());

        child<QAction>(window, "actionProjectProperties")->trigger();
        auto *title = window.findChild<QLineEdit *>(QStringLiteral("titleLineEdit"));
        QVERIFY(title);
        auto *dialog = title->window();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog must be the active window, so the key goes to its field and not to the main
        // window's About shortcut.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        title->setText(QStringLiteral("Living room"));
        title->setFocus();
        title->deselect();
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(title->selectedText(), title->text());
        auto *note = child<QPlainTextEdit>(dialog, "noteTextEdit");
        note->setPlainText(QStringLiteral("two\nlines"));
        note->setFocus();
        QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
        // QTextCursor::selectedText returns paragraph breaks as U+2029, so this shows that both
        // lines were selected.
        QCOMPARE(note->textCursor().selectedText(), QStringLiteral("two\u2029lines"));
        QCOMPARE(about.size(), 0);

        // Outside a text field Ctrl+A is still About.
        dialog->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setFocus();
        // Here About opens; the closer timer shuts its box so keyClick returns.
        QTest::keyClick(tabs, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(about.size(), 1);
    }
};

// The shared set-up, on an offscreen screen the size of a small laptop's.
int main(int argc, char *argv[])
{
    TestEnvironment::setUp();
    const QString config = QDir::home().absoluteFilePath(QStringLiteral("smallscreen.json"));
    QFile file(config);
    // Without the configuration file the screen size cannot be set, so main returns 1 before any
    // test runs.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // No frame margins, 96 dpi and a device pixel ratio of 1, so the window's size in pixels is
    // measured against exactly 1024×700.
    file.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"small\", "
                              "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(smallWidth)
                   .arg(smallHeight)
                   .toUtf8());
    file.close();
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before it; this is why the test has its own main.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowLocale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlocale.moc"
