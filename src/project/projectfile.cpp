#include "project/projectfile.h"

#include "model/xmlguard.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"
#include "project/design.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStandardPaths>

namespace {

// Process-wide: set from the command line and by every successful load.
QString &saveFilePathOverride()
{
    static QString path;
    return path;
}

// A project file is a few kilobytes, four levels deep, with about twenty elements and
// forty attributes; the size cap still leaves room for a very long note. Anything
// beyond is refused before a parser sees it.
constexpr XmlGuard::Limits projectLimits{4 * 1024 * 1024, 16, 4096, 4096, 64, 8192};

// The driver's attributes, then the boxes', then those of layout and state.
const XmlWriter::AttributeOrder &projectAttributeOrder()
{
    static const XmlWriter::AttributeOrder order =
        Speaker::attributeOrder() + Box::attributeOrder() +
        XmlWriter::AttributeOrder{QLatin1String("sibling"), QLatin1String("tab")};
    return order;
}

QDomElement textElement(QDomDocument &doc, const QString &name, const QString &text)
{
    QDomElement elem = doc.createElement(name);
    elem.appendChild(doc.createTextNode(XmlText::clean(text)));
    return elem;
}

// Base-10, 32-bit signed; letters or an out-of-range value give 0.
int integerAttribute(const QDomElement &elem, const QString &name, const QString &absent)
{
    bool ok = false;
    const int value = elem.attribute(name, absent).toInt(&ok, 10);
    return ok ? value : 0;
}

QDomElement firstDescendant(const QDomElement &elem, const QString &name)
{
    if (elem.isNull())
        return QDomElement();
    return elem.elementsByTagName(name).item(0).toElement();
}

QByteArray projectDocument(const Design &design)
{
    QDomDocument doc(QStringLiteral("VentaroProject"));
    QDomElement root = doc.createElement(QStringLiteral("project"));
    doc.appendChild(root);
    root.appendChild(design.speaker.toDomElement(doc));
    root.appendChild(design.sealedBox.toDomElement(doc));
    root.appendChild(design.portedBox.toDomElement(doc));
    root.appendChild(design.bandPassBox.toDomElement(doc));
    QDomElement layout = doc.createElement(QStringLiteral("layout"));
    layout.setAttribute(QStringLiteral("sibling"), QString::number(design.driverCount));
    root.appendChild(layout);
    QDomElement state = doc.createElement(QStringLiteral("state"));
    state.setAttribute(QStringLiteral("tab"), QString::number(design.tabIndex));
    root.appendChild(state);
    QDomElement props = doc.createElement(QStringLiteral("properties"));
    props.appendChild(textElement(doc, QStringLiteral("title"), design.properties.getTitle()));
    props.appendChild(textElement(doc, QStringLiteral("note"), design.properties.getNote()));
    root.appendChild(props);
    return XmlWriter::toByteArray(doc, projectAttributeOrder());
}

} // namespace

namespace ProjectFile {

bool exportProject(const QString &path, const Design &design)
{
    // Written beside the old file and renamed over it only when every byte is on
    // disk: a full disk, a crash or a failed write leaves the previous project intact.
    // A file importProject would refuse is not written at all.
    auto readsBack = [](const QByteArray &bytes, QString *reason) {
        QDomDocument doc;
        return XmlGuard::parse(bytes, projectLimits, doc, reason) == XmlGuard::Verdict::Safe;
    };
    QString error;
    bool verified = true;
    const bool saved = XmlWriter::save(path, projectDocument(design), &error,
                                       [&](const QByteArray &bytes, QString *reason) {
                                           verified = readsBack(bytes, reason);
                                           return verified;
                                       });
    if (!verified)
        qWarning().noquote() << "exportProject" << error;
    return saved;
}

bool importProject(Design &design, const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    QByteArray data;
    QString reason;
    if (!XmlGuard::readDevice(file, projectLimits, data, &reason)) {
        if (file.size() > projectLimits.maxBytes)
            qWarning().noquote() << "importProject" << reason;
        return false;
    }
    QDomDocument doc;
    const XmlGuard::Verdict verdict = XmlGuard::parse(data, projectLimits, doc, &reason);
    if (verdict == XmlGuard::Verdict::Hostile)
        qWarning().noquote() << "importProject" << reason;
    if (verdict != XmlGuard::Verdict::Safe)
        return false;

    const QDomElement root = doc.firstChildElement(QStringLiteral("project"));

    const QDomElement speakerElem = firstDescendant(root, QStringLiteral("speaker"));
    if (!speakerElem.isNull())
        design.speaker.fromDomElement(speakerElem);

    for (QDomElement box = root.firstChildElement(QStringLiteral("box")); !box.isNull();
         box = box.nextSiblingElement(QStringLiteral("box"))) {
        const QString type = box.attribute(QStringLiteral("type"));
        if (type == QLatin1String("sealed"))
            design.sealedBox.fromDomElement(box);
        else if (type == QLatin1String("ported"))
            design.portedBox.fromDomElement(box);
        else if (type == QLatin1String("bandpass"))
            design.bandPassBox.fromDomElement(box);
        else
            qWarning() << "importProject"
                       << "unrecognized box type";
    }

    const QDomElement layout = root.firstChildElement(QStringLiteral("layout"));
    design.driverCount =
        layout.isNull() ? 1
                        : integerAttribute(layout, QStringLiteral("sibling"), QStringLiteral("1"));
    const QDomElement state = root.firstChildElement(QStringLiteral("state"));
    design.tabIndex =
        state.isNull() ? 0 : integerAttribute(state, QStringLiteral("tab"), QStringLiteral("0"));

    design.properties.setTitle(QString());
    design.properties.setNote(QString());
    const QDomElement props = firstDescendant(root, QStringLiteral("properties"));
    if (!props.isNull()) {
        design.properties.setTitle(firstDescendant(props, QStringLiteral("title")).text());
        design.properties.setNote(firstDescendant(props, QStringLiteral("note")).text());
    }
    return true;
}

bool importProject(ProjectProperties &properties, Speaker &speaker, SealedBox &sealed,
                   PortedBox &ported, BandPassBox &bandPass, int *driverCount, int *tabIndex,
                   const QString &path)
{
    Design design;
    design.speaker = speaker;
    design.sealedBox = sealed;
    design.portedBox = ported;
    design.bandPassBox = bandPass;
    if (!importProject(design, path))
        return false;
    properties = design.properties;
    speaker = design.speaker;
    sealed = design.sealedBox;
    ported = design.portedBox;
    bandPass = design.bandPassBox;
    if (driverCount)
        *driverCount = design.driverCount;
    if (tabIndex)
        *tabIndex = design.tabIndex;
    return true;
}

QString saveFilePath()
{
    const QString &override = saveFilePathOverride();
    if (!override.isEmpty())
        return override;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir + QLatin1String("/ventaro_save.xml");
}

void setSaveFilePath(const QString &path)
{
    saveFilePathOverride() = path;
}

bool saveProject(const Design &design)
{
    return exportProject(saveFilePath(), design);
}

} // namespace ProjectFile
