#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

class QDomDocument;

// Serialises a DOM document the way QDomDocument::toByteArray(1) does (UTF-8, one
// space of indentation per level, the same escaping), with one difference: the DOM
// keeps attributes in a hash, so its order changes from run to run. Here attributes
// come in the order the file format gives, the ones it does not name after them by
// name, so that saving the same data twice gives the same bytes.
class XmlWriter
{
public:
    // The attribute names of a format in the order its elements are written.
    using AttributeOrder = QList<QLatin1String>;

    static QByteArray toByteArray(const QDomDocument &doc, const AttributeOrder &order);

    // Position of an attribute in order; names the order does not hold rank after all
    // of its own (and are then ordered by name).
    static int attributeRank(QStringView name, const AttributeOrder &order);
    // Appends value escaped as the DOM does: in attributes quotes, tabs and line ends
    // become character references; in text only '<', '&', "]]>" and CR are escaped.
    static void appendEscaped(QString &out, QStringView value, bool attribute);

    // Replaces the file at path with data through QSaveFile: the old file stays as it
    // was unless every byte reached the disk. False, with the reason, on any error.
    static bool save(const QString &path, const QByteArray &data, QString *error = nullptr);
};
