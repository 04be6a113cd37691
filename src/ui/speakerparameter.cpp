/*
 * Holds the parameter table once in a function-local static and answers lookups by attribute with
 * a linear scan of it. An attribute the table lacks gets a made-up entry.
 */
#include "ui/speakerparameter.h"

#include <limits>

const QList<SpeakerParameter> &SpeakerParameter::all()
{
    // Units: Hz, -, L, m, ohm, m^2, ohm, mm, mH, -, -, dB, W, T*m, L.
    static const QList<SpeakerParameter> parameters = {
        {QStringLiteral("fs"), QStringLiteral("Fs"), 100000.0, 1.0},
        {QStringLiteral("qts"), QStringLiteral("Qts"), 1000.0, 0.01},
        {QStringLiteral("vas"), QStringLiteral("Vas"), 1000000.0, 1.0},
        {QStringLiteral("dia"), QStringLiteral("Dia"), 100.0, 0.01},
        {QStringLiteral("z"), QStringLiteral("Z"), 10000.0, 1.0},
        {QStringLiteral("sd"), QStringLiteral("Sd"), 100.0, 0.001},
        {QStringLiteral("re"), QStringLiteral("Re"), 10000.0, 0.1},
        {QStringLiteral("xmax"), QStringLiteral("Xmax"), 1000.0, 0.1},
        {QStringLiteral("le"), QStringLiteral("Le"), 10000.0, 0.01},
        {QStringLiteral("qms"), QStringLiteral("Qms"), 100000.0, 0.1},
        {QStringLiteral("qes"), QStringLiteral("Qes"), 100000.0, 0.01},
        {QStringLiteral("spl"), QStringLiteral("Spl"), 1000.0, 0.1},
        {QStringLiteral("pe"), QStringLiteral("Pe"), 1000000.0, 1.0},
        {QStringLiteral("bl"), QStringLiteral("BL"), 10000.0, 0.1},
        {QStringLiteral("displacement"), QStringLiteral("Displacement"), 10000.0, 0.1},
    };
    return parameters;
}

SpeakerParameter SpeakerParameter::of(const QString &attribute)
{
    for (const SpeakerParameter &parameter : all()) {
        if (parameter.attribute == attribute)
            return parameter;
    }
    // The fallback names the parameter by its attribute and allows any finite value up to the
    // largest double, with a step of 1.
    return {attribute, attribute, std::numeric_limits<double>::max(), 1.0};
}
