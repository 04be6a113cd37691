#pragma once

#include <QList>
#include <QString>

// A number of the driver record as the editor and the search offer it: its attribute in
// the "speaker" element, the name the search lists it under, and the range and step of
// its field. The maxima cover real drivers with room to spare (tweeters resonate in the
// kHz, large subwoofers have a Vas of several thousand litres, PA woofers a Pe of
// several kW, some drivers a Qms of a few hundred).
struct SpeakerParameter
{
    QString attribute;
    QString name;
    double maximum;
    double step;

    // The fifteen real numbers in the order the search lists them.
    static const QList<SpeakerParameter> &all();
    // The parameter of an attribute; an unknown one has the largest finite range.
    static SpeakerParameter of(const QString &attribute);

    // The number of voice coils, a whole number.
    static constexpr int maximumVoiceCoils = 8;
};
