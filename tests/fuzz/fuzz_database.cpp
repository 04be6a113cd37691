// The driver database: a file as found on disk, then an insertOrReplace with fuzzed
// names. A file that reads is written back so that it reads again, with every other
// entry whole (as a deep copy through the DOM would write it) and the new driver found
// by the names it was given; a file that does not read is left alone.
//
// Input: one byte of flags (bit 0: the names are UTF-16, so that any code unit can be
// in them; otherwise UTF-8), the byte lengths of vendor and model, the two names, then
// the file.
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"
#include "fuzzsupport.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>

#include <cstdint>

namespace {

QString name(const uint8_t *bytes, size_t length, bool utf16)
{
    if (utf16)
        return QString(reinterpret_cast<const QChar *>(bytes), qsizetype(length / 2));
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(length));
}

// The file the edit should write for the entries that were read, done the plain way:
// every speaker element not inside another one, deep copied by the DOM.
QByteArray domRewrite(const QDomDocument &in)
{
    QDomDocument out = DatabaseWriter::newDocument();
    QDomElement root = out.createElement(QStringLiteral("speakers"));
    out.appendChild(root);
    const QDomNodeList speakers = in.elementsByTagName(QStringLiteral("speaker"));
    for (int i = 0; i < speakers.count(); ++i) {
        bool nested = false;
        for (QDomNode p = speakers.at(i).parentNode(); !p.isNull(); p = p.parentNode())
            nested = nested || p.nodeName() == QLatin1String("speaker");
        if (!nested)
            root.appendChild(out.importNode(speakers.at(i), true));
    }
    return XmlWriter::toByteArray(out, Speaker::attributeOrder());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::setUpHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const bool utf16 = data[0] & 1;
    const size_t vendorLength = data[1];
    const size_t modelLength = data[2];
    if (size < 3 + vendorLength + modelLength)
        return 0;
    const QString vendor = name(data + 3, vendorLength, utf16);
    const QString model = name(data + 3 + vendorLength, modelLength, utf16);
    const size_t offset = 3 + vendorLength + modelLength;
    const QByteArray file(reinterpret_cast<const char *>(data + offset), qsizetype(size - offset));

    const QString path = SpeakerDatabase::userDatabasePath();
    if (!FuzzSupport::writeFile(path, file))
        FuzzSupport::fail("the test file can be written");
    const DatabaseReader::Result before = DatabaseReader::readData(file);

    // The entries of a good file are kept as the DOM would write them.
    if (before.status == DatabaseReader::Status::Good) {
        QDomDocument doc;
        if (doc.setContent(file) && DatabaseWriter::serialise(before.entries) != domRewrite(doc))
            FuzzSupport::fail("entries are written as a deep copy through the DOM",
                              QString::fromUtf8(DatabaseWriter::serialise(before.entries)) +
                                  QStringLiteral("\n----\n") + QString::fromUtf8(domRewrite(doc)));
    }

    Speaker driver;
    driver.setVendor(vendor);
    driver.setModel(model);
    driver.setFs(double(size % 97) + 0.125);
    driver.setVas(1e-7 * double(size));
    driver.setVc(int(size % 5));
    const bool inserted = SpeakerDatabase::insertOrReplace(vendor, model, driver);
    const QByteArray after = FuzzSupport::readFile(path);

    if (before.status != DatabaseReader::Status::Good) {
        if (inserted || after != file)
            FuzzSupport::fail("a file that does not read is left alone");
        return 0;
    }
    if (!inserted)
        FuzzSupport::fail(
            "a file that reads takes the edit",
            QStringLiteral("failure %1").arg(int(SpeakerDatabase::lastEditFailure())));

    const DatabaseReader::Result written = DatabaseReader::readData(after);
    if (written.status != DatabaseReader::Status::Good)
        FuzzSupport::fail("the written file reads back", written.reason);

    // Every other entry is still there, in order and whole; the new one comes last.
    const QString cleanVendor = XmlText::clean(vendor);
    const QString cleanModel = XmlText::clean(model);
    QList<DatabaseEntry> kept;
    for (const DatabaseEntry &entry : before.entries) {
        if (entry.vendor() != cleanVendor || entry.model() != cleanModel)
            kept << entry;
    }
    const qsizetype expected = kept.size() + (driver.isValid() ? 1 : 0);
    if (written.entries.size() != expected)
        FuzzSupport::fail(
            "the entries are the old ones and the new one",
            QStringLiteral("%1 instead of %2").arg(written.entries.size()).arg(expected));
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (written.entries.at(i).xml() != kept.at(i).xml())
            FuzzSupport::fail("entries survive an edit whole",
                              QString::fromUtf8(kept.at(i).xml()) + QStringLiteral(" became ") +
                                  QString::fromUtf8(written.entries.at(i).xml()));
    }
    // An empty name reads back as no name at all: such a record is stored, but as an
    // invalid one.
    if (driver.isValid() && !cleanVendor.isEmpty() && !cleanModel.isEmpty()) {
        const Speaker found = SpeakerDatabase::findSpeaker(vendor, model);
        if (!found.isValid() || found.getModel() != cleanModel ||
            found.getVendor() != cleanVendor || found.getFs() != driver.getFs() ||
            found.getVc() != (driver.getVc() ? driver.getVc() : 1))
            FuzzSupport::fail("the driver is found by the names it was given");
    }
    return 0;
}
