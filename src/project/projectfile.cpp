#include "project/projectfile.h"

#include "model/fileerror.h"
#include "model/xmlguard.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"
#include "project/chainxml.h"
#include "project/design.h"
#include "project/keptdesign.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Process-wide: set from the command line and by every successful load.
QString &saveFilePathOverride()
{
    static QString path;
    return path;
}

// A project file is a few kilobytes, four levels deep, with about twenty elements and
// forty attributes, and as many again for each kept design (at most KeptDesign::maxCount
// of them); the size cap still leaves room for a very long note. Anything beyond is
// refused before a parser sees it.
constexpr XmlGuard::Limits projectLimits{4 * 1024 * 1024, 16, 4096, 5000, 64, 8192};
// A kept design of the largest box has 8 elements and 40 attributes today; room is left for
// twice as many elements and attributes as their boxes may gain.
static_assert((KeptDesign::maxCount + 1) * 16 * 2 <= 4096 &&
                  (KeptDesign::maxCount + 1) * 40 * 2 <= 5000,
              "the most kept designs fit the reader's limits");

// A character of text costs at most 5 bytes in the file ('&' is written "&amp;", a
// carriage return "&#xd;"). The longest title and note leave more than a megabyte for
// the driver, the boxes and the markup.
static_assert(qint64(5) * (ProjectProperties::maxTitleLength + ProjectProperties::maxNoteLength) +
                      1024 * 1024 <=
                  projectLimits.maxBytes,
              "the longest title and note must fit in a project file the reader accepts");

void report(ProjectFile::Problem *problem, ProjectFile::Problem::Kind kind,
            const QString &detail = QString(), const FileError &file = FileError())
{
    if (problem) {
        problem->kind = kind;
        problem->detail = detail;
        problem->file = file;
    }
}

// The driver's attributes, then the boxes', then those of layout and state.
const XmlWriter::AttributeOrder &projectAttributeOrder()
{
    static const XmlWriter::AttributeOrder order =
        Speaker::attributeOrder() + Box::attributeOrder() +
        XmlWriter::AttributeOrder{QLatin1String("sibling"),   QLatin1String("power"),
                                  QLatin1String("portlimit"), QLatin1String("portlimitpower"),
                                  QLatin1String("tab"),       QLatin1String("name"),
                                  QLatin1String("hidden")};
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

// The driver count, the input power and the port velocity limit.
QDomElement layoutElement(QDomDocument &doc, const Design &design)
{
    QDomElement layout = doc.createElement(QStringLiteral("layout"));
    layout.setAttribute(QStringLiteral("sibling"), QString::number(design.driverCount));
    // Optional, and left out at the default: a design that never changed it is saved
    // as before, and readers that do not know it find the layout they always found.
    if (design.inputPower != Design::defaultInputPower)
        layout.setAttribute(QStringLiteral("power"), XmlText::number(design.inputPower));
    if (design.portVelocityLimit != Design::defaultPortVelocityLimit)
        layout.setAttribute(QStringLiteral("portlimit"), XmlText::number(design.portVelocityLimit));
    if (design.limitPowerByPortVelocity)
        layout.setAttribute(QStringLiteral("portlimitpower"), QStringLiteral("1"));
    ChainXml::writeWiring(layout, design.wiring, design.driverCount);
    return layout;
}

void readLayout(const QDomElement &layout, Design &design)
{
    design.driverCount =
        layout.isNull() ? 1
                        : integerAttribute(layout, QStringLiteral("sibling"), QStringLiteral("1"));
    // Files from before the input power lack it; a power the analysis cannot use
    // (0, negative, unreadable) reads as the default too.
    const double power =
        XmlText::toDouble(layout.attribute(QStringLiteral("power")), Design::defaultInputPower);
    design.inputPower = power > 0 ? power : Design::defaultInputPower;
    // The same for the port velocity limit (m/s); the maximum power respects it only when
    // the file says "1".
    const double limit = XmlText::toDouble(layout.attribute(QStringLiteral("portlimit")),
                                           Design::defaultPortVelocityLimit);
    design.portVelocityLimit =
        Design::isPortVelocityLimit(limit) ? limit : Design::defaultPortVelocityLimit;
    design.limitPowerByPortVelocity =
        layout.attribute(QStringLiteral("portlimitpower")) == QLatin1String("1");
    design.wiring = ChainXml::readWiring(layout);
}

// The kind whose file type a box element names.
const BoxKindNames *kindOfBox(const QDomElement &box)
{
    const QString type = box.attribute(QStringLiteral("type"));
    const auto kind = std::find_if(boxKinds.cbegin(), boxKinds.cend(), [&](const auto &k) {
        return type == QLatin1String(k.fileType);
    });
    return kind != boxKinds.cend() ? &*kind : nullptr;
}

// The box of this kind with its chain inside: whatever reads a box carries the chain.
QDomElement boxElement(QDomDocument &doc, const Design &design, BoxKind kind)
{
    QDomElement box = design.visit(kind, [&](const auto &own) { return own.toDomElement(doc); });
    const QDomElement chain = ChainXml::toDomElement(doc, design.chain(kind));
    if (!chain.isNull())
        box.appendChild(chain);
    return box;
}

void readBox(const QDomElement &box, Design &design, BoxKind kind)
{
    design.visit(kind, [&box](auto &own) { own.fromDomElement(box); });
    // Files from before the chain have none: the box plays without one.
    design.chain(kind) =
        ChainXml::fromDomElement(box.firstChildElement(QStringLiteral("chain")), Design::maxStages);
}

// An imported curve: its kind, offset and file name, and its points as the rows of its
// file.
QDomElement curveElement(QDomDocument &doc, const ImportedCurve &curve)
{
    QDomElement elem = doc.createElement(QStringLiteral("curve"));
    elem.setAttribute(QStringLiteral("type"), curve.kind == ImportedCurve::Kind::Frd
                                                  ? QStringLiteral("frd")
                                                  : QStringLiteral("zma"));
    elem.setAttribute(QStringLiteral("offset"), XmlText::number(curve.offset));
    elem.setAttribute(QStringLiteral("file"), XmlText::clean(curve.fileName));
    elem.appendChild(doc.createTextNode(QString::fromLatin1(curve.rows())));
    return elem;
}

bool readCurve(const QDomElement &elem, ImportedCurve &curve)
{
    const QString type = elem.attribute(QStringLiteral("type"));
    if (type == QLatin1String("frd"))
        curve.kind = ImportedCurve::Kind::Frd;
    else if (type == QLatin1String("zma"))
        curve.kind = ImportedCurve::Kind::Zma;
    else
        return false;
    const double offset = XmlText::toDouble(elem.attribute(QStringLiteral("offset")));
    curve.offset = std::clamp(offset, -ImportedCurve::maxOffset, ImportedCurve::maxOffset);
    curve.fileName = elem.attribute(QStringLiteral("file"));
    return curve.readRows(elem.text().toUtf8());
}

// A kept design has the children the project has for one box: its speaker, its box and
// its layout.
QDomElement keptElement(QDomDocument &doc, const KeptDesign &kept)
{
    QDomElement elem = doc.createElement(QStringLiteral("kept"));
    elem.setAttribute(QStringLiteral("name"), XmlText::clean(kept.name));
    if (!kept.visible)
        elem.setAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
    if (kept.curve) {
        elem.appendChild(curveElement(doc, *kept.curve));
        return elem;
    }
    elem.appendChild(kept.design.speaker.toDomElement(doc));
    elem.appendChild(boxElement(doc, kept.design, kept.kind));
    elem.appendChild(layoutElement(doc, kept.design));
    return elem;
}

// Reads a kept element; false, with the reason for the warning, when it is damaged.
bool readKept(const QDomElement &elem, KeptDesign &kept, QString *reason)
{
    kept.name = elem.attribute(QStringLiteral("name"));
    if (kept.name.trimmed().isEmpty()) {
        *reason = QStringLiteral("it has no name");
        return false;
    }
    const QDomElement curve = elem.firstChildElement(QStringLiteral("curve"));
    if (!curve.isNull()) {
        kept.curve = ImportedCurve();
        if (!readCurve(curve, *kept.curve)) {
            *reason = QStringLiteral("the curve \"%1\" cannot be read").arg(kept.name);
            return false;
        }
        kept.visible = elem.attribute(QStringLiteral("hidden")) != QLatin1String("1");
        return true;
    }
    const QDomElement speaker = elem.firstChildElement(QStringLiteral("speaker"));
    if (speaker.isNull()) {
        *reason = QStringLiteral("\"%1\" has no speaker").arg(kept.name);
        return false;
    }
    const QDomElement box = elem.firstChildElement(QStringLiteral("box"));
    const BoxKindNames *kind = box.isNull() ? nullptr : kindOfBox(box);
    if (!kind) {
        *reason = QStringLiteral("\"%1\" has no box of a known type").arg(kept.name);
        return false;
    }
    kept.kind = kind->kind;
    kept.design.speaker.fromDomElement(speaker);
    readBox(box, kept.design, kept.kind);
    readLayout(elem.firstChildElement(QStringLiteral("layout")), kept.design);
    if (kept.design.driverCount < 1 || kept.design.driverCount > Design::maxDriverCount) {
        *reason =
            QStringLiteral("\"%1\" has %2 drivers").arg(kept.name).arg(kept.design.driverCount);
        return false;
    }
    kept.design.tabIndex = int(kept.kind);
    kept.visible = elem.attribute(QStringLiteral("hidden")) != QLatin1String("1");
    return true;
}

// Whether the passive-radiator box is the one a new design has, untouched: then the file
// leaves it out and reads as it did before there was one.
bool untouchedPassiveBox(const Design &design)
{
    const BoxKind kind = BoxKind::PassiveRadiator;
    if (design.tabIndex == int(kind) || !design.chain(kind).isEmpty())
        return false;
    const auto text = [](const PassiveRadiatorBox &box) {
        QDomDocument single;
        single.appendChild(box.toDomElement(single));
        return single.toString();
    };
    return text(design.passiveRadiatorBox) == text(Design().passiveRadiatorBox);
}

QByteArray projectDocument(const Design &design, const QList<KeptDesign> &kept)
{
    QDomDocument doc(QStringLiteral("VentaroProject"));
    QDomElement root = doc.createElement(QStringLiteral("project"));
    doc.appendChild(root);
    root.appendChild(design.speaker.toDomElement(doc));
    for (const BoxKindNames &kind : boxKinds) {
        if (kind.kind != BoxKind::PassiveRadiator || !untouchedPassiveBox(design))
            root.appendChild(boxElement(doc, design, kind.kind));
    }
    root.appendChild(layoutElement(doc, design));
    QDomElement state = doc.createElement(QStringLiteral("state"));
    state.setAttribute(QStringLiteral("tab"), QString::number(design.tabIndex));
    root.appendChild(state);
    QDomElement props = doc.createElement(QStringLiteral("properties"));
    props.appendChild(textElement(doc, QStringLiteral("title"), design.properties.getTitle()));
    props.appendChild(textElement(doc, QStringLiteral("note"), design.properties.getNote()));
    root.appendChild(props);
    for (const KeptDesign &entry : kept)
        root.appendChild(keptElement(doc, entry));
    return XmlWriter::toByteArray(doc, projectAttributeOrder());
}

} // namespace

namespace ProjectFile {

qint64 maxFileSize()
{
    return projectLimits.maxBytes;
}

bool exportProject(const QString &path, const Design &design, Problem *problem)
{
    return exportProject(path, design, QList<KeptDesign>(), problem);
}

bool exportProject(const QString &path, const Design &design, const QList<KeptDesign> &kept,
                   Problem *problem)
{
    report(problem, Problem::None);
    const QByteArray data = projectDocument(design, kept);
    // A file the reader would refuse is a design lost at the next start.
    if (data.size() > projectLimits.maxBytes) {
        report(
            problem, Problem::TooLarge,
            QStringLiteral("%1 bytes, more than %2").arg(data.size()).arg(projectLimits.maxBytes));
        return false;
    }
    // Written beside the old file and renamed over it only when every byte is on
    // disk: a full disk, a crash or a failed write leaves the previous project intact.
    // Bytes importProject would refuse are not written at all.
    bool verified = true;
    auto readsBack = [&verified](const QByteArray &bytes, QString *reason) {
        QDomDocument doc;
        verified = XmlGuard::parse(bytes, projectLimits, doc, reason) == XmlGuard::Verdict::Safe;
        return verified;
    };
    FileError error;
    if (!XmlWriter::save(path, data, &error, readsBack)) {
        if (!verified)
            qWarning().noquote() << "exportProject" << error.detail;
        report(problem, Problem::WriteFailed, error.detail, error);
        return false;
    }
    return true;
}

bool importProject(Design &design, const QString &path, Problem *problem)
{
    return importProject(design, nullptr, path, problem);
}

bool importProject(Design &design, QList<KeptDesign> *kept, const QString &path, Problem *problem)
{
    report(problem, Problem::None);
    // A FIFO named as a project would block the open until some program writes into
    // it; a device could deliver without end. Neither is opened.
    QFile file;
    FileError opening;
    if (!FileError::openForReading(file, path, &opening)) {
        switch (opening.kind) {
        case FileError::Kind::NotFound:
        case FileError::Kind::NoFolder:
            report(problem, Problem::NotFound);
            break;
        case FileError::Kind::NotRegular:
            report(problem, Problem::NotProject, opening.detail, opening);
            break;
        default:
            report(problem, Problem::Unreadable, opening.detail, opening);
            break;
        }
        return false;
    }
    QByteArray data;
    QString reason;
    if (!XmlGuard::readDevice(file, projectLimits, data, &reason)) {
        if (file.size() > projectLimits.maxBytes) {
            qWarning().noquote() << "importProject" << reason;
            report(problem, Problem::Refused, reason);
        } else {
            report(problem, Problem::Unreadable, reason);
        }
        return false;
    }
    QDomDocument doc;
    const XmlGuard::Verdict verdict = XmlGuard::parse(data, projectLimits, doc, &reason);
    if (verdict == XmlGuard::Verdict::Hostile) {
        qWarning().noquote() << "importProject" << reason;
        report(problem, Problem::Refused, reason);
        return false;
    }
    if (verdict != XmlGuard::Verdict::Safe) {
        report(problem, Problem::NotProject, reason);
        return false;
    }

    // Any other document (a picture, a driver database) is not taken for an empty
    // project: a later Save would write over it.
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("project")) {
        report(problem, Problem::NotProject,
               QStringLiteral("its root element is <%1>").arg(root.tagName()));
        return false;
    }

    // The project's own driver: the first anywhere below the root, but never one of a kept
    // design.
    QDomElement speakerElem;
    const QDomNodeList speakers = root.elementsByTagName(QStringLiteral("speaker"));
    for (int i = 0; i < speakers.size() && speakerElem.isNull(); ++i) {
        const QDomElement candidate = speakers.item(i).toElement();
        if (candidate.parentNode().nodeName() != QLatin1String("kept"))
            speakerElem = candidate;
    }
    if (!speakerElem.isNull())
        design.speaker.fromDomElement(speakerElem);

    for (QDomElement box = root.firstChildElement(QStringLiteral("box")); !box.isNull();
         box = box.nextSiblingElement(QStringLiteral("box"))) {
        if (const BoxKindNames *kind = kindOfBox(box))
            readBox(box, design, kind->kind);
        else
            qWarning() << "importProject"
                       << "unrecognized box type";
    }

    readLayout(root.firstChildElement(QStringLiteral("layout")), design);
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

    if (kept) {
        // A damaged kept design is left out; the project and the other kept designs open.
        kept->clear();
        for (QDomElement elem = root.firstChildElement(QStringLiteral("kept")); !elem.isNull();
             elem = elem.nextSiblingElement(QStringLiteral("kept"))) {
            KeptDesign entry;
            QString reason;
            if (kept->size() >= KeptDesign::maxCount) {
                qWarning().noquote() << "importProject"
                                     << "more kept designs than a project holds; the rest are "
                                        "skipped";
                break;
            }
            if (!readKept(elem, entry, &reason)) {
                qWarning().noquote() << "importProject"
                                     << "kept design skipped:" << reason;
                continue;
            }
            entry.colour = int(kept->size());
            kept->append(entry);
        }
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
    return override.isEmpty() ? defaultSaveFilePath() : override;
}

void setSaveFilePath(const QString &path)
{
    saveFilePathOverride() = path;
}

QString defaultSaveFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir + QLatin1String("/ventaro_save.xml");
}

bool saveProject(const Design &design, Problem *problem)
{
    return exportProject(saveFilePath(), design, problem);
}

bool saveProject(const Design &design, const QList<KeptDesign> &kept, Problem *problem)
{
    return exportProject(saveFilePath(), design, kept, problem);
}

} // namespace ProjectFile
