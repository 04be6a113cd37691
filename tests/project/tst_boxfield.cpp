#include "project/boxfield.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

// The one description of the box fields: every field is found by its id, applies and
// reads back through the design, sizes the port exactly when it says so, and is stored in
// the project file under the element and attribute it names.
class TestBoxField : public QObject
{
    Q_OBJECT

    static Design aligned()
    {
        Design design;
        design.speaker = driver(30, 50, 0.4);
        design.driverCount = 2;
        design.setPortedVolume(60);
        design.setPortedResFreq(32);
        design.setBandPassSealedVolume(30);
        design.setBandPassPortedVolume(25);
        design.setBandPassPortedResFreq(60);
        return design;
    }

    // A value inside the field's range that differs from the aligned design's.
    static double otherValue(const BoxField &field, const Design &design)
    {
        if (field.type == BoxField::Type::Flag)
            return field.read(design) != 0 ? 0 : 1;
        return std::min(field.read(design) + 3, std::max(field.minimum, 1000.0));
    }

    // The values a port sizing moves: the diameter and the length of each vented chamber.
    static QList<double> ports(const Design &d)
    {
        return {d.portedBox.getPortDiam(), d.portedBox.getPortLen(), d.bandPassBox.getPortDiam(),
                d.bandPassBox.getPortLen()};
    }

private slots:
    void everyFieldOnce()
    {
        QSet<QString> names;
        for (int i = 0; i < BoxField::all().size(); ++i) {
            const BoxField &field = BoxField::all()[i];
            QCOMPARE(int(field.id), i);
            QCOMPARE(&BoxField::of(field.id), &field);
            QVERIFY(field.minimum <= field.maximum);
            const QString key = QString::number(int(field.kind)) + field.name;
            QVERIFY2(!names.contains(key), qPrintable(key));
            names.insert(key);
        }
        int count = 0;
        for (BoxKind kind : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
            for (const BoxField &field : BoxField::ofKind(kind))
                QCOMPARE(field.kind, kind);
            count += BoxField::ofKind(kind).size();
        }
        QCOMPARE(count, BoxField::all().size());
    }

    void applyAndRead_data()
    {
        QTest::addColumn<int>("id");
        for (const BoxField &field : BoxField::all())
            QTest::newRow(field.label) << int(field.id);
    }

    void applyAndRead()
    {
        QFETCH(int, id);
        const BoxField &field = BoxField::of(BoxFieldId(id));
        Design design = aligned();
        const double value = otherValue(field, design);
        const QList<double> before = ports(design);
        field.apply(design, value);
        QCOMPARE(field.read(design), value);
        // A new volume, tuning or port count sizes the port again; a typed diameter gives
        // the port its length; nothing else moves the port.
        const bool portMoved = ports(design) != before;
        const bool diameter =
            field.id == BoxFieldId::PortedPortDiam || field.id == BoxFieldId::BandPassPortDiam;
        QCOMPARE(portMoved, field.sizesPort || diameter);
    }

    // The attribute the table names holds the value in a saved project.
    void storedWhereDescribed_data() { applyAndRead_data(); }

    void storedWhereDescribed()
    {
        QFETCH(int, id);
        const BoxField &field = BoxField::of(BoxFieldId(id));
        Design design = aligned();
        field.apply(design, otherValue(field, design));
        QTemporaryDir dir;
        const QString path = dir.filePath("p.vnp");
        QVERIFY(ProjectFile::exportProject(path, design));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(bool(doc.setContent(&file)));

        QDomElement element;
        for (QDomElement box = doc.documentElement().firstChildElement("box"); !box.isNull();
             box = box.nextSiblingElement("box")) {
            if (box.attribute("type") == namesOf(field.kind).fileType)
                element = box;
        }
        QVERIFY(!element.isNull());
        const QString path2 = QString::fromLatin1(field.element);
        const QStringList steps = path2.split('/', Qt::SkipEmptyParts);
        for (int i = 0; i < steps.size(); ++i) {
            QDomElement next = element.firstChildElement(steps[i]);
            // The bandpass box's second chamber is its ported one.
            if (field.kind == BoxKind::BandPass && i == 0 && field.chamber == QString("ported"))
                next = next.nextSiblingElement(steps[i]);
            element = next;
            QVERIFY2(!element.isNull(), qPrintable(steps[i]));
        }
        QVERIFY(element.hasAttribute(field.attribute));
        QCOMPARE(element.attribute(field.attribute).toDouble(), field.read(design));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestBoxField)
#include "tst_boxfield.moc"
