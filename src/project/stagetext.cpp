/*
 * Converts signal stages and wiring layouts to and from their short colon and "SxP" text forms,
 * and describes them in translated words. Numbers are read in the C locale and written through
 * XmlText::number, so a stage's text reads the same on any system. Parse failures fill a
 * StageText::Error through fail(), which always returns false, so each check can return its result
 * directly. A text is accepted only if SignalStage::problem() reports no problem for the stage it
 * builds.
 */
#include "project/stagetext.h"

#include "model/xmltext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

using Stage = SignalStage;
using Family = SignalStage::Family;
using Error = StageText::Error;

// The index of each name is the enum value it stands for: familyFromName and mountingFromName cast
// the index back to the enum, and the name functions index by it. Adding an enum value needs a
// name at the same place.
constexpr std::array<const char *, 3> familyNames = {"butterworth", "linkwitz-riley", "bessel"};
constexpr std::array<const char *, 4> mountingNames = {"side-by-side", "compound", "clamshell",
                                                       "push-pull"};

// Sets kind, token and expected, but leaves field and problem alone; callers set those before
// calling it. With a null error it only returns false.
bool fail(Error *error, Error::Kind kind, const QString &token = QString(), int expected = 0)
{
    if (error) {
        error->kind = kind;
        error->token = token;
        error->expected = expected;
    }
    return false;
}

// A number in the C locale, whatever the user's.
bool number(const QString &token, Error::Field field, double *value, Error *error)
{
    bool ok = false;
    *value = QLocale::c().toDouble(token.trimmed(), &ok);
    // Infinity and NaN parse as numbers but are refused here. The token is trimmed first, so " 20
    // " reads as 20.
    if (ok && std::isfinite(*value))
        return true;
    // field is set before fail(), which does not touch it.
    if (error)
        error->field = field;
    return fail(error, Error::Number, token);
}

QString text(double value)
{
    return XmlText::number(value);
}

} // namespace

namespace StageText {

QString familyName(Family family)
{
    // Indexes the name table by the enum value, so a value outside the table is out of range.
    return QLatin1String(familyNames[std::size_t(family)]);
}

// The match is exact and case-sensitive. read() lowercases the token before calling this.
bool familyFromName(const QString &name, Family *family)
{
    for (std::size_t i = 0; i < familyNames.size(); ++i) {
        if (name == QLatin1String(familyNames[i])) {
            *family = Family(i);
            return true;
        }
    }
    return false;
}

bool read(const QString &input, SignalStage *stage, Error *error)
{
    // "hp:butterworth:4:20" splits into 4 fields. The type is lowercased, so "HP" is accepted too.
    // An empty input gives one empty field and fails as Type.
    const QStringList fields = input.trimmed().split(QLatin1Char(':'));
    const QString type = fields.front().trimmed().toLower();
    // Returns true on a match. Otherwise it records FieldCount with the whole input and the
    // expected count.
    const auto count = [&](int expected) {
        return fields.size() == expected || fail(error, Error::FieldCount, input, expected);
    };
    Stage result;
    if (type == QLatin1String("hp") || type == QLatin1String("lp")) {
        if (!count(4))
            return false;
        Family family;
        if (!familyFromName(fields[1].trimmed().toLower(), &family))
            return fail(error, Error::Family, fields[1]);
        bool ok = false;
        // The order must be an integer, so "4.0" fails as a Number in the Order field.
        const int order = fields[2].trimmed().toInt(&ok);
        if (!ok) {
            if (error)
                error->field = Error::Order;
            return fail(error, Error::Number, fields[2]);
        }
        double frequency = 0;
        if (!number(fields[3], Error::Frequency, &frequency, error))
            return false;
        result = type == QLatin1String("hp") ? Stage::highPass(family, order, frequency)
                                             : Stage::lowPass(family, order, frequency);
    } else if (type == QLatin1String("lt")) {
        if (!count(5))
            return false;
        double f0, q0, fp, qp;
        if (!number(fields[1], Error::F0, &f0, error) ||
            !number(fields[2], Error::Q0, &q0, error) ||
            !number(fields[3], Error::Fp, &fp, error) || !number(fields[4], Error::Qp, &qp, error))
            return false;
        result = Stage::linkwitzTransform(f0, q0, fp, qp);
    } else if (type == QLatin1String("peq")) {
        if (!count(4))
            return false;
        double frequency, q, gain;
        if (!number(fields[1], Error::Frequency, &frequency, error) ||
            !number(fields[2], Error::Q, &q, error) ||
            !number(fields[3], Error::Gain, &gain, error))
            return false;
        result = Stage::peakingEq(frequency, q, gain);
    } else if (type == QLatin1String("room")) {
        if (!count(3))
            return false;
        double frequency, gain;
        if (!number(fields[1], Error::Frequency, &frequency, error) ||
            !number(fields[2], Error::Gain, &gain, error))
            return false;
        result = Stage::roomGain(frequency, gain);
    } else {
        return fail(error, Error::Type, fields.front());
    }
    // The fields may all parse and still make no stage. That case is reported as Stage, and the
    // problem is kept for the caller.
    const SignalStage::Problem problem = result.problem();
    if (problem != SignalStage::Problem::None) {
        if (error)
            error->problem = problem;
        return fail(error, Error::Stage, input);
    }
    *stage = result;
    // A successful read resets error, so it carries nothing from an earlier call.
    if (error)
        *error = Error();
    return true;
}

QString write(const SignalStage &stage)
{
    switch (stage.type) {
    case Stage::Type::HighPass:
    case Stage::Type::LowPass:
        return QStringLiteral("%1:%2:%3:%4")
            .arg(stage.type == Stage::Type::HighPass ? QLatin1String("hp") : QLatin1String("lp"),
                 familyName(stage.family), QString::number(stage.order), text(stage.frequency));
    case Stage::Type::LinkwitzTransform:
        return QStringLiteral("lt:%1:%2:%3:%4")
            .arg(text(stage.frequency), text(stage.q), text(stage.targetFrequency),
                 text(stage.targetQ));
    case Stage::Type::PeakingEq:
        return QStringLiteral("peq:%1:%2:%3")
            .arg(text(stage.frequency), text(stage.q), text(stage.gain));
    case Stage::Type::RoomGain:
        return QStringLiteral("room:%1:%2").arg(text(stage.frequency), text(stage.gain));
    }
    return QString();
}

QString describe(const SignalStage &stage)
{
    // Unlike read(), this uses the user's locale and 4 significant digits, so its text is for
    // display only and is not parsed again.
    const QLocale locale;
    const auto num = [&locale](double value) { return locale.toString(value, 'g', 4); };
    const auto translate = [](const char *text) {
        return QCoreApplication::translate("QObject", text);
    };
    switch (stage.type) {
    case Stage::Type::HighPass:
    case Stage::Type::LowPass: {
        const QString family = stage.family == Family::Butterworth     ? translate("Butterworth")
                               : stage.family == Family::LinkwitzRiley ? translate("Linkwitz-Riley")
                                                                       : translate("Bessel");
        return (stage.type == Stage::Type::HighPass ? translate("High pass, %1, order %2, %3 Hz")
                                                    : translate("Low pass, %1, order %2, %3 Hz"))
            .arg(family)
            .arg(stage.order)
            .arg(num(stage.frequency));
    }
    case Stage::Type::LinkwitzTransform:
        return translate("Linkwitz transform, %1 Hz Q %2 to %3 Hz Q %4")
            .arg(num(stage.frequency), num(stage.q), num(stage.targetFrequency),
                 num(stage.targetQ));
    case Stage::Type::PeakingEq:
        return translate("Peaking EQ, %1 Hz, Q %2, %3 dB")
            .arg(num(stage.frequency), num(stage.q),
                 (stage.gain > 0 ? QStringLiteral("+") : QString()) + num(stage.gain));
    case Stage::Type::RoomGain:
        return translate("Room gain below %1 Hz, up to %2 dB")
            .arg(num(stage.frequency), num(stage.gain));
    }
    return QString();
}

QString describe(const Wiring &wiring, int driverCount)
{
    const auto translate = [](const char *text) {
        return QCoreApplication::translate("QObject", text);
    };
    QStringList parts;
    switch (wiring.layout) {
    case Wiring::Layout::Parallel:
        parts << translate("drivers in parallel");
        break;
    case Wiring::Layout::Series:
        parts << translate("drivers in series");
        break;
    case Wiring::Layout::SeriesParallel:
        // 6 drivers with seriesCount 2 gives "3 groups of 2 in series". A seriesCount of 0 gives 0
        // groups and avoids a division by zero.
        parts << translate("%1 groups of %2 in series, in parallel")
                     .arg(wiring.seriesCount > 0 ? driverCount / wiring.seriesCount : 0)
                     .arg(wiring.seriesCount);
        break;
    }
    if (wiring.coils == Wiring::Coils::Series)
        parts << translate("voice coils in series");
    switch (wiring.mounting) {
    case Wiring::Mounting::SideBySide:
        break;
    case Wiring::Mounting::Compound:
        parts << translate("isobaric pairs, compound");
        break;
    case Wiring::Mounting::Clamshell:
        parts << translate("isobaric pairs, clamshell");
        break;
    case Wiring::Mounting::PushPull:
        parts << translate("isobaric pairs, push-pull");
        break;
    }
    // A series resistance appears only when above 0, at 3 significant digits.
    if (wiring.seriesResistance > 0)
        parts
            << translate("%1 Ω in series").arg(QLocale().toString(wiring.seriesResistance, 'g', 3));
    return parts.join(QLatin1String(", "));
}

// Sets only layout, and seriesCount for an SxP text; other wiring fields are left as they were.
bool readLayout(const QString &input, Wiring *wiring, int *groups)
{
    const QString value = input.trimmed().toLower();
    // groups is 0 unless an SxP text is read, so a caller can check it even for "parallel" and
    // "series".
    if (groups)
        *groups = 0;
    if (value == QLatin1String("parallel")) {
        wiring->layout = Wiring::Layout::Parallel;
        return true;
    }
    if (value == QLatin1String("series")) {
        wiring->layout = Wiring::Layout::Series;
        return true;
    }
    // The text is lowercased first, so "2X3" splits into series 2 and groups 3. Either count below
    // 1, or more than one "x", is refused.
    const QStringList parts = value.split(QLatin1Char('x'));
    bool seriesOk = false, parallelOk = false;
    if (parts.size() != 2)
        return false;
    const int series = parts[0].toInt(&seriesOk);
    const int parallel = parts[1].toInt(&parallelOk);
    if (!seriesOk || !parallelOk || series < 1 || parallel < 1)
        return false;
    wiring->layout = Wiring::Layout::SeriesParallel;
    wiring->seriesCount = series;
    if (groups)
        *groups = parallel;
    return true;
}

QString writeLayout(const Wiring &wiring, int driverCount)
{
    switch (wiring.layout) {
    case Wiring::Layout::Parallel:
        return QStringLiteral("parallel");
    case Wiring::Layout::Series:
        return QStringLiteral("series");
    case Wiring::Layout::SeriesParallel:
        // The group count comes from the driver count: 6 drivers with seriesCount 2 write "2x3".
        return QStringLiteral("%1x%2")
            .arg(wiring.seriesCount)
            .arg(wiring.seriesCount > 0 ? driverCount / wiring.seriesCount : 0);
    }
    return QString();
}

QString mountingName(Wiring::Mounting mounting)
{
    return QLatin1String(mountingNames[std::size_t(mounting)]);
}

// Exact, case-sensitive match on the names in mountingNames.
bool mountingFromName(const QString &name, Wiring::Mounting *mounting)
{
    for (std::size_t i = 0; i < mountingNames.size(); ++i) {
        if (name == QLatin1String(mountingNames[i])) {
            *mounting = Wiring::Mounting(i);
            return true;
        }
    }
    return false;
}

} // namespace StageText
