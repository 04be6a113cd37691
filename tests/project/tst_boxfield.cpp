#include "project/boxfield.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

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
        return std::min({field.read(design) + 3, std::max(field.minimum, 1000.0), field.maximum});
    }

    // The values a port sizing moves: the diameter and the length of each vented chamber,
    // and the passive radiators' added mass, which takes a port's place.
    static QList<double> ports(const Design &d)
    {
        return {d.portedBox.getPortDiam(), d.portedBox.getPortLen(), d.bandPassBox.getPortDiam(),
                d.bandPassBox.getPortLen(), d.passiveRadiatorBox.getRadiator().getAddedMass()};
    }

    static PortedBox portedChamberOf(const PortedBox &box) { return box; }
    static PortedBox portedChamberOf(const BandPassBox &box) { return box.getPortedChamber(); }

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
        for (BoxKind kind : allBoxKinds) {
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
        const bool diameter = field.id == BoxFieldId::PortedPortDiam ||
                              field.id == BoxFieldId::BandPassPortDiam ||
                              field.id == BoxFieldId::PassiveAddedMass;
        QCOMPARE(portMoved, field.sizesPort || diameter);
    }

    // A typed diameter is kept: the edits that size the port give it the length that tunes
    // the chamber with that diameter. Once the choice is off they size the diameter again.
    void keptDiameter_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("edited");
        QTest::addColumn<double>("value");
        const auto row = [](const char *name, BoxFieldId diameter, BoxFieldId keep,
                            BoxFieldId edited, double value) {
            QTest::newRow(name) << int(diameter) << int(keep) << int(edited) << value;
        };
        using Id = BoxFieldId;
        row("ported volume", Id::PortedPortDiam, Id::PortedKeepDiam, Id::PortedVolume, 40);
        row("ported tuning", Id::PortedPortDiam, Id::PortedKeepDiam, Id::PortedResFreq, 45);
        row("ported ports", Id::PortedPortDiam, Id::PortedKeepDiam, Id::PortedPortNumber, 2);
        row("bandpass volume", Id::BandPassPortDiam, Id::BandPassKeepDiam, Id::BandPassPortedVolume,
            40);
        row("bandpass tuning", Id::BandPassPortDiam, Id::BandPassKeepDiam,
            Id::BandPassPortedResFreq, 45);
        row("bandpass ports", Id::BandPassPortDiam, Id::BandPassKeepDiam, Id::BandPassPortNumber,
            2);
    }

    void keptDiameter()
    {
        QFETCH(int, diameter);
        QFETCH(int, keep);
        QFETCH(int, edited);
        QFETCH(double, value);
        const BoxField &diameterField = BoxField::of(BoxFieldId(diameter));
        const BoxField &keepField = BoxField::of(BoxFieldId(keep));
        const BoxField &editedField = BoxField::of(BoxFieldId(edited));

        Design design = aligned();
        QCOMPARE(keepField.read(design), 0.0); // a sized port is not kept
        diameterField.apply(design, 8);
        QCOMPARE(keepField.read(design), 1.0);
        editedField.apply(design, value);
        QCOMPARE(diameterField.read(design), 8.0);
        // The kept port still tunes the chamber: a Helmholtz resonator of n ports of area
        // A and acoustic length L + k·d in the volume V resonates at
        // c/(2π)·√(n·A/(V·(L + k·d))), c about 343.5 m/s.
        design.visit(editedField.kind, [](const auto &box) {
            using Kind = std::decay_t<decltype(box)>;
            if constexpr (!std::is_same_v<Kind, SealedBox> &&
                          !std::is_same_v<Kind, PassiveRadiatorBox>) {
                const PortedBox chamber = portedChamberOf(box);
                const double area = M_PI * 0.08 * 0.08 / 4;
                const double length = (chamber.getPortLen() + 0.732 * 8) / 100;
                const double fb = 343.5 / (2 * M_PI) *
                                  std::sqrt(chamber.getPortNumber() * area /
                                            (chamber.getBoxVolume() / 1000 * length));
                QVERIFY2(std::abs(fb / chamber.getResFreq() - 1) < 0.01,
                         qPrintable(QString::number(fb)));
            }
        });

        // Off again, the next such edit brings back the diameter for the displacement, the
        // one the same edit gives a port that was never typed.
        keepField.apply(design, 0);
        QCOMPARE(diameterField.read(design), 8.0);
        editedField.apply(design, value + 1);
        Design sized = aligned();
        editedField.apply(sized, value + 1);
        QCOMPARE(diameterField.read(design), diameterField.read(sized));
        QVERIFY(diameterField.read(design) != 8.0);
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
