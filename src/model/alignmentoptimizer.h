#pragma once

#include "model/boxkind.h"
#include "model/speaker.h"

#include <QString>

class AlignmentTarget;
class Box;
class SealedBox;
class PortedBox;
class BandPassBox;

// Applies one alignment to one box. With a target (the main window) the new values go
// through its undo stack inside one macro; without one they are written to the box
// directly. A result that is not a usable box (infinite, NaN, or not positive once
// cut to hundredths) is refused: nothing changes, the target is told why, and the
// operation returns false.
class AlignmentOptimizer
{
public:
    AlignmentOptimizer(const Speaker &speaker, SealedBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, PortedBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, BandPassBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);

    // Ported box only.
    bool alignBessel();
    bool alignLegendre();
    bool alignKeeleHoge();
    bool alignBullock();
    bool alignZbinden();

    // Bandpass box only: s is the ripple parameter, pa the passband gain in dB.
    bool alignBandpass(double s, double pa);

    // Sealed: total Q 0.707; ported: "max flat"; bandpass: ripple 0.7, gain 0 dB.
    bool optimize();

    BoxKind getKind() const { return kind; }
    // Why the last alignment was refused; empty after one that was applied.
    QString refusalReason() const { return refusal; }

private:
    bool applyPortedAlignment(const QString &text, double volume, double resFreq);
    bool checkKind(BoxKind expected, const char *operation) const;
    bool checkDriver();
    bool refuse(const QString &reason);
    bool refuseUnusable();
    QString qtsText() const;

    Speaker speaker;
    Box &box;
    BoxKind kind;
    int driverCount;
    AlignmentTarget *mainWindow;
    QString refusal;
};
