#include "model/speaker.h"

#include "model/xmltext.h"

#include <QDomDocument>
#include <QDomElement>
#include <QLocale>
#include <QObject>

#include <cmath>
#include <utility>

namespace {

// The registration runs at static initialisation so Speaker is known to Qt's meta-type system by
// name; the constant is not read.
const int speakerMetaType = qRegisterMetaType<Speaker>("Speaker");

// Relative comparison: |a - b| <= eps * max(|a|, |b|). NaN never compares equal.
bool nearlyEqual(double a, double b)
{
    constexpr double epsilon = 2.220446049250313e-16;
    // Example: 1.0 and 1.0 + 1e-16 compare equal, but 0 and 1e-300 do not, since the tolerance
    // scales with the larger magnitude. Equal infinities give NaN on subtraction and so compare
    // unequal.
    return std::fabs(a - b) <= epsilon * std::fmax(std::fabs(a), std::fabs(b));
}

// An absent or empty name attribute reads as a null string, so that a record written
// without names (a default record) reads back invalid.
QString nameAttribute(const QDomElement &elem, const QString &name)
{
    const QString value = elem.attribute(name);
    // A present but empty attribute and an absent one both come back as a null QString.
    return value.isEmpty() ? QString() : value;
}

// rho * c^2 of air in Pa, as the enclosure analysis takes it.
constexpr double airRhoC2 = 142062.669;
constexpr double twoPi = 6.283185307179586;

// A figure the derived values can be computed from: given (not 0), finite and positive.
bool known(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

bool Speaker::operator==(const Speaker &other) const
{
    // vc is compared exactly. vendor and model are not compared, so two records that differ only
    // in their names are equal.
    return nearlyEqual(fs, other.fs) && nearlyEqual(vas, other.vas) && nearlyEqual(re, other.re) &&
           nearlyEqual(qts, other.qts) && nearlyEqual(sd, other.sd) && nearlyEqual(z, other.z) &&
           nearlyEqual(qms, other.qms) && nearlyEqual(qes, other.qes) &&
           nearlyEqual(spl, other.spl) && nearlyEqual(pe, other.pe) && nearlyEqual(le, other.le) &&
           nearlyEqual(xmax, other.xmax) && nearlyEqual(bl, other.bl) &&
           nearlyEqual(dia, other.dia) && nearlyEqual(displacement, other.displacement) &&
           vc == other.vc;
}

// Only one of the three Q branches runs, so with two Qs missing nothing is filled. Example: Qes
// 0.4 and Qms 4 give Qts = 1.6/4.4 ≈ 0.364. The qts != qes and qts != qms tests keep the divisors
// from being 0.
void Speaker::completeParameters()
{
    // "Zero" means exactly 0.0 here; a NaN counts as set.
    if (qes != 0.0 && qms != 0.0 && qts == 0.0)
        qts = qes * qms / (qes + qms);
    else if (qes != 0.0 && qms == 0.0 && qts != 0.0 && qts != qes)
        qms = qes * qts / (qes - qts);
    else if (qes == 0.0 && qms != 0.0 && qts != 0.0 && qts != qms)
        qes = qts * qms / (qms - qts);

    // This runs after the Q step, so a Qes derived just above feeds Bl. Bl is filled only when
    // exactly 0, and derivedBl can still give NaN when a figure is negative or NaN.
    if (fs != 0.0 && re != 0.0 && qes != 0.0 && vas != 0.0 && sd != 0.0 && bl == 0.0)
        bl = derivedBl();
}

double Speaker::number(const QString &attribute) const
{
    // vc is returned as a double. A name not in the table gives NaN.
    const std::pair<const char *, double> numbers[] = {
        {"fs", fs},   {"vas", vas}, {"re", re},         {"qts", qts},
        {"sd", sd},   {"z", z},     {"qms", qms},       {"qes", qes},
        {"spl", spl}, {"pe", pe},   {"le", le},         {"xmax", xmax},
        {"bl", bl},   {"dia", dia}, {"vc", double(vc)}, {"displacement", displacement},
    };
    for (const auto &[name, value] : numbers) {
        if (attribute == QLatin1String(name))
            return value;
    }
    return qQNaN();
}

double Speaker::derivedCms() const
{
    if (!known(vas) || !known(sd))
        return qQNaN();
    // Vas in m^3.
    return (vas / 1000.0) / (sd * sd * airRhoC2);
}

double Speaker::derivedMms() const
{
    const double cms = derivedCms();
    if (!known(fs) || std::isnan(cms))
        return qQNaN();
    const double omega = twoPi * fs;
    // The resonance fs = 1/(2π√(Mms·Cms)) is solved for Mms. Example: fs 30 Hz with the Cms above
    // gives ω² ≈ 35531 and Mms ≈ 0.2 kg.
    return 1.0 / (cms * omega * omega);
}

double Speaker::derivedBl() const
{
    const double mms = derivedMms();
    if (!known(re) || !known(qes) || std::isnan(mms))
        return qQNaN();
    // Bl = √(2π·fs·Mms·Re/Qes). Example: with the Mms above, Re 6 Ω and Qes 0.4, this is √565 ≈
    // 23.8 T·m.
    return std::sqrt(mms * (twoPi * fs) * re / qes);
}

double Speaker::combinedQts() const
{
    if (!known(qes) || !known(qms))
        return qQNaN();
    return qes * qms / (qes + qms);
}

double Speaker::qtsDeviation() const
{
    const double combined = combinedQts();
    if (!known(qts) || std::isnan(combined))
        return qQNaN();
    // The deviation is relative to the combined value. Example: Qts 0.38 against a combined 0.364
    // gives about 0.045.
    return std::fabs(qts - combined) / combined;
}

QDomElement Speaker::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("speaker"));
    elem.setAttribute(QStringLiteral("vendor"), XmlText::clean(vendor));
    elem.setAttribute(QStringLiteral("model"), XmlText::clean(model));
    elem.setAttribute(QStringLiteral("fs"), XmlText::number(fs));
    elem.setAttribute(QStringLiteral("vas"), XmlText::number(vas));
    elem.setAttribute(QStringLiteral("re"), XmlText::number(re));
    elem.setAttribute(QStringLiteral("qts"), XmlText::number(qts));
    elem.setAttribute(QStringLiteral("sd"), XmlText::number(sd));
    elem.setAttribute(QStringLiteral("xmax"), XmlText::number(xmax));
    elem.setAttribute(QStringLiteral("z"), XmlText::number(z));
    elem.setAttribute(QStringLiteral("le"), XmlText::number(le));
    elem.setAttribute(QStringLiteral("qms"), XmlText::number(qms));
    elem.setAttribute(QStringLiteral("qes"), XmlText::number(qes));
    elem.setAttribute(QStringLiteral("spl"), XmlText::number(spl));
    elem.setAttribute(QStringLiteral("pe"), XmlText::number(pe));
    elem.setAttribute(QStringLiteral("bl"), XmlText::number(bl));
    elem.setAttribute(QStringLiteral("dia"), XmlText::number(dia));
    // vc is an integer, so it is written with QString::number rather than XmlText::number.
    elem.setAttribute(QStringLiteral("vc"), QString::number(vc));
    // Optional: most datasheets do not give it, and an unknown one is left out.
    if (displacement > 0)
        elem.setAttribute(QStringLiteral("displacement"), XmlText::number(displacement));
    return elem;
}

const XmlWriter::AttributeOrder &Speaker::attributeOrder()
{
    static const XmlWriter::AttributeOrder order = {
        QLatin1String("vendor"), QLatin1String("model"), QLatin1String("fs"),
        QLatin1String("vas"),    QLatin1String("re"),    QLatin1String("qts"),
        QLatin1String("sd"),     QLatin1String("xmax"),  QLatin1String("z"),
        QLatin1String("le"),     QLatin1String("qms"),   QLatin1String("qes"),
        QLatin1String("spl"),    QLatin1String("pe"),    QLatin1String("bl"),
        QLatin1String("dia"),    QLatin1String("vc"),    QLatin1String("displacement")};
    return order;
}

void Speaker::fromDomElement(const QDomElement &elem)
{
    auto real = [&elem](const char *name) {
        return XmlText::toDouble(elem.attribute(QLatin1String(name)));
    };
    vendor = nameAttribute(elem, QStringLiteral("vendor"));
    model = nameAttribute(elem, QStringLiteral("model"));
    fs = real("fs");
    vas = real("vas");
    re = real("re");
    qts = real("qts");
    sd = real("sd");
    z = real("z");
    qms = real("qms");
    qes = real("qes");
    spl = real("spl");
    pe = real("pe");
    le = real("le");
    xmax = real("xmax");
    bl = real("bl");
    dia = real("dia");
    displacement = real("displacement");
    // toInt returns 0 when the text does not convert, so a missing, unreadable or explicit 0 count
    // becomes 1. A negative count is kept as read.
    vc = QLocale::c().toInt(elem.attribute(QStringLiteral("vc")));
    if (vc == 0)
        vc = 1;
}
