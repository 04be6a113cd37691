#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QDomDocument;
struct FileError;

// Serialises a DOM document the way QDomDocument::toByteArray(1) does (UTF-8, one
// space of indentation per level, the same escaping), with one difference: the DOM
// keeps attributes in a hash, so its order changes from run to run. Here attributes
// come in the order the file format gives, the ones it does not name after them by
// name, so that saving the same data twice gives the same bytes. Everything written is
// cleaned of what XML cannot carry (XmlText::clean), whatever the document holds, so
// what we write always parses.
class XmlWriter
{
public:
    // The attribute names of a format in the order its elements are written.
    using AttributeOrder = QList<QLatin1String>;
    // Tells whether data reads back as it should; false, with the reason, otherwise.
    using Verifier = std::function<bool(const QByteArray &data, QString *reason)>;

    static QByteArray toByteArray(const QDomDocument &doc, const AttributeOrder &order);

    // Position of an attribute in order; names the order does not hold rank after all
    // of its own (and are then ordered by name).
    static int attributeRank(QStringView name, const AttributeOrder &order);
    // Appends value escaped as the DOM does: in attributes quotes, tabs and line ends
    // become character references; in text only '<', '&', "]]>" and CR are escaped.
    static void appendEscaped(QString &out, QStringView value, bool attribute);
    // The same, encoded in UTF-8.
    static void appendEscaped(QByteArray &out, QStringView value, bool attribute);
    // Appends text cleaned and in UTF-8, in slices, so that a long text needs no
    // second copy.
    static void appendUtf8(QByteArray &out, QStringView text);

    // Replaces the file at path with data through QSaveFile: the old file stays as it
    // was unless every byte reached the disk (written, synced and closed without an
    // error); the folder is synced after the rename. When verify is given, data must
    // pass it first: a file our own reader would refuse never replaces one it reads.
    // Only a regular file (or a link to one) is ever replaced: a folder, a FIFO, a device
    // or a socket at path is refused (NotRegular), before anything is written and again
    // just before the rename. Every project, database and export save comes here.
    // False, with the reason, on any error. After a successful save, temporary files
    // earlier saves of the same file left behind (killed where the file system has no
    // unnamed ones) are removed once they are a few minutes old.
    static bool save(const QString &path, const QByteArray &data, FileError *error = nullptr,
                     const Verifier &verify = Verifier());
};
