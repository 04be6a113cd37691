#include "project/boxfield.h"
#include "project/boxfieldhelp.h"
#include "testenvironment.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The help of every box field: it says what the field is, names the unit the field shows,
// and gives a typical range that the field accepts.
class TestBoxFieldHelp : public QObject
{
    Q_OBJECT

private slots:
    void help_data()
    {
        QTest::addColumn<int>("id");
        for (const BoxField &field : BoxField::all())
            QTest::newRow(field.label) << int(field.id);
    }

    void help()
    {
        QFETCH(int, id);
        const BoxField &field = BoxField::of(BoxFieldId(id));
        const QString description = BoxFieldHelp::description(field.id);
        const QString toolTip = BoxFieldHelp::toolTip(field.id);
        const QString statusTip = BoxFieldHelp::statusTip(field.id);
        QVERIFY(description.size() > 20);
        QVERIFY(toolTip.startsWith(description));
        // The status bar has one line.
        QVERIFY(!statusTip.contains(QLatin1Char('\n')));
        QCOMPARE(QString(toolTip).replace(QLatin1Char('\n'), QLatin1Char(' ')), statusTip);

        const double low = BoxFieldHelp::typicalLow(field.id);
        const double high = BoxFieldHelp::typicalHigh(field.id);
        const QString unit = QString::fromUtf8(field.unit);
        if (field.type == BoxField::Type::Flag) {
            QCOMPARE(low, 0.0);
            QCOMPARE(high, 0.0);
            QCOMPARE(toolTip, description);
            return;
        }
        if (!unit.isEmpty()) {
            // A measured value has a range, in the unit the field shows.
            QVERIFY(low < high);
            const QRegularExpression word(
                QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(unit)));
            QVERIFY2(toolTip.section(QLatin1Char('\n'), 1).contains(word), qPrintable(toolTip));
        }
        if (low < high) {
            // The field takes every typical value.
            QVERIFY2(low >= field.minimum && high <= field.maximum,
                     qPrintable(QStringLiteral("%1 to %2 outside %3 to %4")
                                    .arg(low)
                                    .arg(high)
                                    .arg(field.minimum)
                                    .arg(field.maximum)));
            QVERIFY(toolTip.contains(QLocale().toString(low)));
            QVERIFY(toolTip.contains(QLocale().toString(high)));
        } else {
            // A choice among a few values: no range to give.
            QCOMPARE(low, 0.0);
            QCOMPARE(high, 0.0);
        }
    }

    // Fields of one tab are told apart by their help, not only by their labels.
    void distinctWithinATab()
    {
        for (BoxKind kind : allBoxKinds) {
            QSet<QString> seen;
            for (const BoxField &field : BoxField::ofKind(kind)) {
                const QString description = BoxFieldHelp::description(field.id);
                QVERIFY2(!seen.contains(description), field.label);
                seen.insert(description);
            }
        }
    }
};

VENTARO_TEST_GUILESS_MAIN(TestBoxFieldHelp)
#include "tst_boxfieldhelp.moc"
