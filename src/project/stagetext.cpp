#include "project/stagetext.h"

#include "model/xmltext.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

using Stage = SignalStage;
using Family = SignalStage::Family;
using Error = StageText::Error;

constexpr std::array<const char *, 3> familyNames = {"butterworth", "linkwitz-riley", "bessel"};
constexpr std::array<const char *, 4> mountingNames = {"side-by-side", "compound", "clamshell",
                                                       "push-pull"};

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
    if (ok && std::isfinite(*value))
        return true;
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
    return QLatin1String(familyNames[std::size_t(family)]);
}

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
    const QStringList fields = input.trimmed().split(QLatin1Char(':'));
    const QString type = fields.front().trimmed().toLower();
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
    const SignalStage::Problem problem = result.problem();
    if (problem != SignalStage::Problem::None) {
        if (error)
            error->problem = problem;
        return fail(error, Error::Stage, input);
    }
    *stage = result;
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

bool readLayout(const QString &input, Wiring *wiring, int *groups)
{
    const QString value = input.trimmed().toLower();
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
