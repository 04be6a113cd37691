/*
 * Turns a SignalChain into a `chain` element with one child per stage and back, and writes and
 * reads the wiring as attributes of the layout element. Writing stores each stage's parameters
 * through XmlText; reading rebuilds each stage through its SignalStage factory, so a missing or
 * unreadable number becomes NaN and the stage's own problem() check refuses it. Damaged, unknown
 * or surplus input is skipped or left at its default with an "importProject" warning, and the rest
 * of the chain still loads. The tag constants serve both directions, so changing one changes what
 * is written and what is accepted.
 */
#include "project/chainxml.h"

#include "model/xmltext.h"
#include "project/stagetext.h"

#include <QDebug>

#include <cmath>

namespace {

using Stage = SignalStage;

const QString highPassTag = QStringLiteral("highpass");
const QString lowPassTag = QStringLiteral("lowpass");
const QString transformTag = QStringLiteral("transform");
const QString eqTag = QStringLiteral("eq");
const QString roomTag = QStringLiteral("room");

QString number(double value)
{
    return XmlText::number(value);
}

// NaN for an absent or unreadable number: the stage is then refused as damaged.
double read(const QDomElement &elem, const char *name)
{
    return XmlText::toDouble(elem.attribute(QLatin1String(name)), std::nan(""));
}

// Only logs; the caller must still `continue` so that the stage is left out.
void skip(const QString &what)
{
    qWarning().noquote() << "importProject"
                         << "skipped a damaged or unknown stage:" << what;
}

} // namespace

namespace ChainXml {

QDomElement toDomElement(QDomDocument &doc, const SignalChain &chain)
{
    // Callers get a null element here and must check isNull() before appending it.
    if (chain.isEmpty())
        return QDomElement();
    QDomElement result = doc.createElement(QStringLiteral("chain"));
    // Stages are written in chain order, and fromDomElement reads them back in document order, so
    // the order survives a round trip.
    for (const Stage &stage : chain.stages) {
        QDomElement elem;
        switch (stage.type) {
        case Stage::Type::HighPass:
        case Stage::Type::LowPass:
            // High and low pass share the same attributes, so only the tag tells them apart when
            // read back.
            elem =
                doc.createElement(stage.type == Stage::Type::HighPass ? highPassTag : lowPassTag);
            // The family is written by name, and fromDomElement reads it with
            // StageText::familyFromName, so the two must stay each other's inverse.
            elem.setAttribute(QStringLiteral("filter"), StageText::familyName(stage.family));
            elem.setAttribute(QStringLiteral("order"), QString::number(stage.order));
            elem.setAttribute(QStringLiteral("freq"), number(stage.frequency));
            break;
        case Stage::Type::LinkwitzTransform:
            elem = doc.createElement(transformTag);
            elem.setAttribute(QStringLiteral("f0"), number(stage.frequency));
            elem.setAttribute(QStringLiteral("q0"), number(stage.q));
            elem.setAttribute(QStringLiteral("fp"), number(stage.targetFrequency));
            elem.setAttribute(QStringLiteral("qp"), number(stage.targetQ));
            break;
        case Stage::Type::PeakingEq:
            elem = doc.createElement(eqTag);
            elem.setAttribute(QStringLiteral("freq"), number(stage.frequency));
            elem.setAttribute(QStringLiteral("q"), number(stage.q));
            elem.setAttribute(QStringLiteral("gain"), number(stage.gain));
            break;
        case Stage::Type::RoomGain:
            elem = doc.createElement(roomTag);
            elem.setAttribute(QStringLiteral("freq"), number(stage.frequency));
            elem.setAttribute(QStringLiteral("gain"), number(stage.gain));
            break;
        }
        result.appendChild(elem);
    }
    return result;
}

// A null `chain` has no first child, so the loop never runs and the result is an empty chain.
SignalChain fromDomElement(const QDomElement &chain, int maxStages)
{
    SignalChain result;
    for (QDomElement elem = chain.firstChildElement(); !elem.isNull();
         elem = elem.nextSiblingElement()) {
        const QString tag = elem.tagName();
        Stage stage;
        if (tag == highPassTag || tag == lowPassTag) {
            Stage::Family family;
            bool orderOk = false;
            const int order = elem.attribute(QStringLiteral("order")).toInt(&orderOk);
            // Family and order are checked before building the stage because the factories take
            // typed values: an unknown family or a non-integer order cannot pass through as NaN
            // the way a bad frequency does.
            if (!StageText::familyFromName(elem.attribute(QStringLiteral("filter")), &family) ||
                !orderOk) {
                skip(tag);
                continue;
            }
            const double frequency = read(elem, "freq");
            stage = tag == highPassTag ? Stage::highPass(family, order, frequency)
                                       : Stage::lowPass(family, order, frequency);
        } else if (tag == transformTag) {
            stage = Stage::linkwitzTransform(read(elem, "f0"), read(elem, "q0"), read(elem, "fp"),
                                             read(elem, "qp"));
        } else if (tag == eqTag) {
            stage = Stage::peakingEq(read(elem, "freq"), read(elem, "q"), read(elem, "gain"));
        } else if (tag == roomTag) {
            stage = Stage::roomGain(read(elem, "freq"), read(elem, "gain"));
        } else {
            skip(tag);
            continue;
        }
        // This catches NaN from read() and any other value the stage's own rules reject, for every
        // tag.
        if (stage.problem() != Stage::Problem::None) {
            skip(tag);
            continue;
        }
        // The limit is checked after validity, so damaged stages do not use up places. With
        // maxStages 2 and three valid stages, the third is skipped with a warning.
        if (int(result.stages.size()) >= maxStages) {
            skip(tag);
            continue;
        }
        result.stages.push_back(stage);
    }
    return result;
}

void writeWiring(QDomElement &layout, const Wiring &wiring, int driverCount)
{
    // Each attribute is written only when it differs from the default, so a default wiring leaves
    // the layout untouched and readWiring restores the defaults from the missing attributes.
    if (wiring.seriesResistance != 0)
        layout.setAttribute(QStringLiteral("seriesres"), number(wiring.seriesResistance));
    // The layout text depends on driverCount, so the caller must pass the same count the wiring
    // was built for.
    if (wiring.layout != Wiring::Layout::Parallel)
        layout.setAttribute(QStringLiteral("wiring"), StageText::writeLayout(wiring, driverCount));
    // Any value other than Parallel is written as "series".
    if (wiring.coils != Wiring::Coils::Parallel)
        layout.setAttribute(QStringLiteral("coils"), QStringLiteral("series"));
    // The mounting is written only for isobaric wiring. readWiring still reads it whenever it is
    // present.
    if (wiring.isIsobaric())
        layout.setAttribute(QStringLiteral("mounting"), StageText::mountingName(wiring.mounting));
}

Wiring readWiring(const QDomElement &layout)
{
    Wiring wiring;
    if (layout.isNull())
        return wiring;
    // A missing attribute falls back to 0, the default, which passes the range check below.
    const double resistance = XmlText::toDouble(layout.attribute(QStringLiteral("seriesres")), 0);
    // An out-of-range value keeps the default resistance rather than clamping it.
    if (resistance >= 0 && resistance <= Wiring::maxSeriesResistance)
        wiring.seriesResistance = resistance;
    else
        qWarning() << "importProject"
                   << "series resistance out of range";
    const QString layoutText = layout.attribute(QStringLiteral("wiring"));
    if (!layoutText.isEmpty() && !StageText::readLayout(layoutText, &wiring))
        qWarning() << "importProject"
                   << "unknown wiring" << layoutText;
    const QString coils = layout.attribute(QStringLiteral("coils"));
    // "parallel" is accepted without a warning even though writeWiring never writes it.
    if (coils == QLatin1String("series"))
        wiring.coils = Wiring::Coils::Series;
    else if (!coils.isEmpty() && coils != QLatin1String("parallel"))
        qWarning() << "importProject"
                   << "unknown coil wiring" << coils;
    const QString mounting = layout.attribute(QStringLiteral("mounting"));
    // mountingFromName writes straight into wiring.mounting, whatever the layout.
    if (!mounting.isEmpty() && !StageText::mountingFromName(mounting, &wiring.mounting))
        qWarning() << "importProject"
                   << "unknown mounting" << mounting;
    return wiring;
}

} // namespace ChainXml
