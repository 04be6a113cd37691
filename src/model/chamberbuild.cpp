/*
 * Turns a ChamberBuild's shape into inside proportions and into its text form, and back.
 * proportions() gives the width : height : depth ratio for each preset or the custom ratio.
 * shapeText() and setShapeText() are the text form used by project files and the command line, and
 * parseRatio() checks a custom "W:H:D". Equality compares the custom ratio only when the shape is
 * Custom, so a stored but unused ratio never makes two builds differ, and isDefault() relies on
 * that equality.
 */
#include "model/chamberbuild.h"

#include "model/xmltext.h"

#include <QStringList>

#include <cmath>

ChamberBuild::Triple ChamberBuild::proportions() const
{
    // Golden breaks out of the switch to the return below, so any value outside the listed cases
    // also yields the golden ratio.
    switch (shape) {
    case Shape::Cube:
        return {1, 1, 1};
    case Shape::Ratio126:
        return {1.26, 1.59, 1};
    case Shape::Custom:
        return customRatio;
    case Shape::Golden:
        break;
    }
    return {1, 1.618, 0.618};
}

bool ChamberBuild::isDefault() const
{
    // A default-constructed ChamberBuild is the reference, so a change to the member defaults
    // changes what counts as default.
    return *this == ChamberBuild();
}

QString ChamberBuild::shapeText() const
{
    switch (shape) {
    case Shape::Cube:
        return QStringLiteral("cube");
    case Shape::Ratio126:
        return QStringLiteral("1.26");
    case Shape::Custom:
        return QStringLiteral("%1:%2:%3")
            .arg(XmlText::number(customRatio[0]), XmlText::number(customRatio[1]),
                 XmlText::number(customRatio[2]));
    case Shape::Golden:
        break;
    }
    return QStringLiteral("golden");
}

std::optional<ChamberBuild::Triple> ChamberBuild::parseRatio(const QString &text)
{
    // Exactly three parts are needed, so "1:2" and "1:2:3:4" both fail.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    Triple ratio{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        ratio[std::size_t(i)] = parts[i].trimmed().toDouble(&ok);
        // Each part must be a finite number above 0; a zero or negative part would give a chamber
        // with no extent on that axis.
        if (!ok || !std::isfinite(ratio[std::size_t(i)]) || ratio[std::size_t(i)] <= 0)
            return std::nullopt;
    }
    return ratio;
}

bool ChamberBuild::setShapeText(const QString &text)
{
    // Trimming and lowering first lets " Golden " or "CUBE" match; a custom ratio is parsed from
    // the same lowered text.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("golden")) {
        shape = Shape::Golden;
    } else if (t == QLatin1String("cube")) {
        shape = Shape::Cube;
    } else if (t == QLatin1String("1.26")) {
        shape = Shape::Ratio126;
    } else if (const auto ratio = parseRatio(t)) {
        shape = Shape::Custom;
        customRatio = *ratio;
    } else {
        return false;
    }
    return true;
}

bool ChamberBuild::operator==(const ChamberBuild &other) const
{
    // Walls and fixed dimensions compare exactly as doubles, and customRatio counts only for a
    // custom shape.
    return wall == other.wall && shape == other.shape &&
           (shape != Shape::Custom || customRatio == other.customRatio) && fixed == other.fixed &&
           bracing == other.bracing;
}
