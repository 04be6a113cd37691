// Project import with the round-trip property: a file that is imported, exported and
// imported again gives the first import back to 6 significant digits (the second
// export is byte for byte the first); a file that is refused changes nothing.
#include "fuzzsupport.h"
#include "model/xmltext.h"
#include "project/design.h"
#include "project/projectfile.h"

#include <QLocale>

#include <cstdint>

namespace {

// A design with values no reader default gives, so that whatever a read changes shows.
Design sentinel()
{
    Design d;
    d.properties.setTitle(QStringLiteral("old title"));
    d.properties.setNote(QStringLiteral("old note"));
    d.speaker.setVendor(QStringLiteral("Keep"));
    d.speaker.setModel(QStringLiteral("Me"));
    d.speaker.setFs(31);
    d.sealedBox = SealedBox(33.33);
    d.portedBox = PortedBox(3, 44.44, 55.55, 6.66, 7.77, 6.5);
    d.bandPassBox = BandPassBox(2, 11.11, 22.22, 66.66, 5.55, 4.44, 99.0);
    d.driverCount = -7;
    d.tabIndex = -7;
    return d;
}

QString six(double value)
{
    return QString::number(value, 'g', 6);
}

QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void addPorted(QStringList &list, const PortedBox &box, QString (*form)(double))
{
    list << form(box.getBoxVolume()) << form(box.getResFreq()) << form(box.getQl())
         << QString::number(box.getPortNumber()) << form(box.getPortLen())
         << form(box.getPortDiam()) << form(box.getSlotWidth())
         << QString::number(box.getSlotActivated());
}

// Every value of a design, numbers in the given form.
QStringList values(const Design &d, QString (*form)(double))
{
    const Speaker &s = d.speaker;
    QStringList list{d.properties.getTitle(), d.properties.getNote(), s.getVendor(), s.getModel()};
    for (double v :
         {s.getFs(), s.getVas(), s.getRe(), s.getQts(), s.getSd(), s.getXmax(), s.getZ(), s.getLe(),
          s.getQms(), s.getQes(), s.getSpl(), s.getPe(), s.getBl(), s.getDia()})
        list << form(v);
    list << QString::number(s.getVc()) << form(d.sealedBox.getVolume());
    addPorted(list, d.portedBox, form);
    list << form(d.bandPassBox.getQl()) << form(d.bandPassBox.getSealedVolume());
    addPorted(list, d.bandPassBox.getPortedChamber(), form);
    list << QString::number(d.driverCount) << QString::number(d.tabIndex);
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::setUpHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = FuzzSupport::home() + QStringLiteral("/input.vnp");
    const QString first = FuzzSupport::home() + QStringLiteral("/first.vnp");
    const QString second = FuzzSupport::home() + QStringLiteral("/second.vnp");
    if (!FuzzSupport::writeFile(input,
                                QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        FuzzSupport::fail("the test file can be written");

    Design imported = sentinel();
    if (!ProjectFile::importProject(imported, input)) {
        if (values(imported, shortest) != values(sentinel(), shortest))
            FuzzSupport::fail("a refused file changes nothing");
        return 0;
    }
    if (!ProjectFile::exportProject(first, imported))
        FuzzSupport::fail("an imported design can be saved");
    Design again = sentinel();
    if (!ProjectFile::importProject(again, first))
        FuzzSupport::fail("a saved design opens again");
    const QStringList a = values(imported, six);
    const QStringList b = values(again, six);
    // Texts made only of blanks come back empty: the parser drops such text nodes.
    for (int i = 0; i < a.size(); ++i) {
        const bool blankTitleOrNote = i < 2 && a.at(i).trimmed().isEmpty() && b.at(i).isEmpty();
        if (a.at(i) != b.at(i) && !blankTitleOrNote &&
            !(i < 4 && b.at(i) == XmlText::clean(a.at(i))))
            FuzzSupport::fail(
                "imported, exported and imported again, the design is the same",
                QStringLiteral("value %1: %2 became %3").arg(i).arg(a.at(i), b.at(i)));
    }
    if (!ProjectFile::exportProject(second, again) ||
        FuzzSupport::readFile(first) != FuzzSupport::readFile(second))
        FuzzSupport::fail("a design read back is saved as the same bytes");
    return 0;
}
