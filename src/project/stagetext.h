#pragma once

#include "model/signalstage.h"
#include "model/wiring.h"

#include <QString>

// The short text forms of the signal chain, for command lines, project files and the
// window alike:
//   hp:butterworth:ORDER:HZ  hp:linkwitz-riley:ORDER:HZ  hp:bessel:2:HZ  (lp: the same)
//   lt:F0:Q0:FP:QP  peq:HZ:Q:DB  room:HZ:DB
// and the wiring: parallel, series, or SxP (s drivers in series, p such groups).
namespace StageText {

// What a text lacks, for the caller to phrase.
struct Error
{
    enum Kind
    {
        None,
        Type,       // the first field is no stage type (token)
        FieldCount, // not the stage's number of fields (expected)
        Family,     // no filter family (token)
        Number,     // a field is no number (field, token)
        Stage       // the numbers make no stage (problem)
    };
    // The fields of the forms, by their meaning.
    enum Field
    {
        Order,
        Frequency,
        Q,
        Gain,
        F0,
        Q0,
        Fp,
        Qp
    };
    Kind kind = None;
    QString token;
    int expected = 0;
    Field field = Frequency;
    SignalStage::Problem problem = SignalStage::Problem::None;
};

bool read(const QString &text, SignalStage *stage, Error *error = nullptr);
QString write(const SignalStage &stage);
// The stage in words for people (translated): "High pass, Butterworth, order 4, 20 Hz".
QString describe(const SignalStage &stage);
// The wiring in words: "all in parallel", "2 in series × 2 in parallel, 0.3 Ω, ...".
QString describe(const Wiring &wiring, int driverCount);

// "butterworth", "linkwitz-riley", "bessel"; false for another text.
QString familyName(SignalStage::Family family);
bool familyFromName(const QString &name, SignalStage::Family *family);

// "parallel", "series", "2x3"; the layout of the wiring only. groups receives the
// number of parallel groups of an SxP text (0 for the others) for the caller to check
// against the driver count.
bool readLayout(const QString &text, Wiring *wiring, int *groups = nullptr);
QString writeLayout(const Wiring &wiring, int driverCount);
// "side-by-side", "compound", "clamshell", "push-pull".
QString mountingName(Wiring::Mounting mounting);
bool mountingFromName(const QString &name, Wiring::Mounting *mounting);

} // namespace StageText
