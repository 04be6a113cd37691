/*
 * Draws an imported measurement on the graph of its own quantity and keeps its points small enough
 * for a project, turning them to and from the text rows the project file stores. readRows parses
 * through CurveFileReader, thins the result to maxPoints and records whether phase was read; rows
 * writes one line per point in the same order, so the two round-trip.
 */
#include "project/importedcurve.h"

#include "model/xmltext.h"

#include <cmath>

EnclosureAnalysis::Quantity ImportedCurve::quantity() const
{
    return kind == Kind::Frd ? EnclosureAnalysis::Quantity::Spl
                             : EnclosureAnalysis::Quantity::Impedance;
}

QList<QPointF> ImportedCurve::shown(EnclosureAnalysis::Quantity graph, double low,
                                    double high) const
{
    QList<QPointF> result;
    if (graph != quantity())
        return result;
    // An impedance is lifted by the factor of the offset's dB.
    const double factor = std::pow(10.0, offset / 20);
    for (const Point &p : points) {
        if (p.frequency < low || p.frequency > high)
            continue;
        result << QPointF(p.frequency, kind == Kind::Frd ? p.value + offset : p.value * factor);
    }
    return result;
}

QList<ImportedCurve::Point> ImportedCurve::thinned(const QList<Point> &points, int count)
{
    // With count below 2 the step below would divide by zero or go negative, so the points come
    // back unchanged.
    if (points.size() <= count || count < 2)
        return points;
    const double first = std::log(points.constFirst().frequency);
    const double step = (std::log(points.constLast().frequency) - first) / (count - 1);
    QList<Point> kept;
    kept.reserve(count);
    kept << points.constFirst();
    // The first point at or past each step; never more than one per step.
    int next = 1;
    // The last point is added after the loop, and next stops below count - 1, so at most count - 2
    // middle points join the first and last.
    for (qsizetype i = 1; i + 1 < points.size() && next < count - 1; ++i) {
        if (std::log(points[i].frequency) >= first + next * step - 1e-12) {
            kept << points[i];
            // next jumps to the step after the one this point reached, e.g. a point at 3.5 steps
            // makes next 4; the small epsilons keep a point exactly on a step from being missed.
            next = int(std::floor((std::log(points[i].frequency) - first) / step + 1e-9)) + 1;
        }
    }
    kept << points.constLast();
    return kept;
}

QByteArray ImportedCurve::rows() const
{
    QByteArray text;
    text.reserve(points.size() * 28);
    for (const Point &p : points) {
        XmlText::appendNumber(text, p.frequency);
        text += ' ';
        XmlText::appendNumber(text, p.value);
        if (hasPhase) {
            text += ' ';
            XmlText::appendNumber(text, p.phase);
        }
        text += '\n';
    }
    return text;
}

bool ImportedCurve::readRows(const QByteArray &text)
{
    const CurveFileReader::Result read = CurveFileReader::parse(text, kind);
    if (!read.ok())
        return false;
    points = thinned(read.points);
    hasPhase = read.hasPhase;
    return true;
}

bool ImportedCurve::operator==(const ImportedCurve &other) const
{
    if (kind != other.kind || hasPhase != other.hasPhase || offset != other.offset ||
        fileName != other.fileName || points.size() != other.points.size())
        return false;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Point &a = points[i];
        const Point &b = other.points[i];
        if (a.frequency != b.frequency || a.value != b.value || a.phase != b.phase)
            return false;
    }
    return true;
}
