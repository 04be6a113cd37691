#include "project/projectfile.h"

#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "model/xmlguard.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"
#include "project/projectproperties.h"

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

QByteArray projectDocument(const ProjectProperties &properties, const Speaker &speaker,
                           const SealedBox &sealed, const PortedBox &ported,
                           const BandPassBox &bandPass, int driverCount, int tabIndex)
{
    QDomDocument doc(QStringLiteral("VentaroProject"));
    QDomElement root = doc.createElement(QStringLiteral("project"));
    doc.appendChild(root);
    root.appendChild(speaker.toDomElement(doc));
    root.appendChild(sealed.toDomElement(doc));
    root.appendChild(ported.toDomElement(doc));
    root.appendChild(bandPass.toDomElement(doc));
    QDomElement layout = doc.createElement(QStringLiteral("layout"));
    layout.setAttribute(QStringLiteral("sibling"), QString::number(driverCount));
    root.appendChild(layout);
    QDomElement state = doc.createElement(QStringLiteral("state"));
    state.setAttribute(QStringLiteral("tab"), QString::number(tabIndex));
    root.appendChild(state);
    QDomElement props = doc.createElement(QStringLiteral("properties"));
    props.appendChild(textElement(doc, QStringLiteral("title"), properties.getTitle()));
    props.appendChild(textElement(doc, QStringLiteral("note"), properties.getNote()));
    root.appendChild(props);
    return XmlWriter::toByteArray(doc);
}

} // namespace

namespace ProjectFile {

bool exportProject(const QString &path, const ProjectProperties &properties, const Speaker &speaker,
                   const SealedBox &sealed, const PortedBox &ported, const BandPassBox &bandPass,
                   int driverCount, int tabIndex)
{
    const QByteArray data =
        projectDocument(properties, speaker, sealed, ported, bandPass, driverCount, tabIndex);

    // Written beside the old file and renamed over it only when every byte is on
    // disk: a full disk, a crash or a failed write leaves the previous project intact.
    // A file importProject would refuse is not written at all.
    auto readsBack = [](const QByteArray &bytes, QString *reason) {
        QDomDocument doc;
        return XmlGuard::parse(bytes, projectLimits, doc, reason) == XmlGuard::Verdict::Safe;
    };
    QString error;
    bool verified = true;
    const bool saved =
        XmlWriter::save(path, data, &error, [&](const QByteArray &bytes, QString *reason) {
            verified = readsBack(bytes, reason);
            return verified;
        });
    if (!verified)
        qWarning().noquote() << "exportProject" << error;
    return saved;
}

bool importProject(ProjectProperties &properties, Speaker &speaker, SealedBox &sealed,
                   PortedBox &ported, BandPassBox &bandPass, int *driverCount, int *tabIndex,
                   const QString &path)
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
        speaker.fromDomElement(speakerElem);

    for (QDomElement box = root.firstChildElement(QStringLiteral("box")); !box.isNull();
         box = box.nextSiblingElement(QStringLiteral("box"))) {
        const QString type = box.attribute(QStringLiteral("type"));
        if (type == QLatin1String("sealed"))
            sealed.fromDomElement(box);
        else if (type == QLatin1String("ported"))
            ported.fromDomElement(box);
        else if (type == QLatin1String("bandpass"))
            bandPass.fromDomElement(box);
        else
            qWarning() << "importProject"
                       << "unrecognized box type";
    }

    if (driverCount) {
        const QDomElement layout = root.firstChildElement(QStringLiteral("layout"));
        *driverCount = layout.isNull() ? 1
                                       : integerAttribute(layout, QStringLiteral("sibling"),
                                                          QStringLiteral("1"));
    }
    if (tabIndex) {
        const QDomElement state = root.firstChildElement(QStringLiteral("state"));
        *tabIndex = state.isNull()
                        ? 0
                        : integerAttribute(state, QStringLiteral("tab"), QStringLiteral("0"));
    }

    properties.setTitle(QString());
    properties.setNote(QString());
    const QDomElement props = firstDescendant(root, QStringLiteral("properties"));
    if (!props.isNull()) {
        properties.setTitle(firstDescendant(props, QStringLiteral("title")).text());
        properties.setNote(firstDescendant(props, QStringLiteral("note")).text());
    }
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

bool saveProject(const ProjectProperties &properties, const Speaker &speaker,
                 const SealedBox &sealed, const PortedBox &ported, const BandPassBox &bandPass,
                 int driverCount, int tabIndex)
{
    return exportProject(saveFilePath(), properties, speaker, sealed, ported, bandPass, driverCount,
                         tabIndex);
}

} // namespace ProjectFile
