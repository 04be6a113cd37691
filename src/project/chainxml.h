#pragma once

#include "model/signalchain.h"
#include "model/wiring.h"

#include <QDomDocument>
#include <QDomElement>

// The signal chain and the wiring in project files. A chain is a `chain` element with
// one child per stage, in order:
//   <highpass filter="butterworth" order="4" freq="20"/>  (lowpass the same)
//   <transform f0="40" q0="0.9" fp="20" qp="0.5"/>
//   <eq freq="40" q="2" gain="6"/>
//   <room freq="40" gain="10"/>
// The wiring is a set of attributes of the `layout` element, each left out at its
// default: seriesres (ohm), wiring ("series", "2x3"), coils ("series") and mounting
// ("compound", "clamshell", "push-pull").
namespace ChainXml {

// Nothing (a null element) for an empty chain.
QDomElement toDomElement(QDomDocument &doc, const SignalChain &chain);
// An unknown or damaged stage is skipped with a warning, and so is every stage past
// maxStages; a null element is an empty chain.
SignalChain fromDomElement(const QDomElement &chain, int maxStages);

void writeWiring(QDomElement &layout, const Wiring &wiring, int driverCount);
// What the layout lacks is the default; an unknown value is the default with a warning.
Wiring readWiring(const QDomElement &layout);

} // namespace ChainXml
