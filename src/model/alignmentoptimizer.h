#pragma once

#include "model/boxkind.h"
#include "model/boxref.h"
#include "model/speaker.h"

#include <QString>

class AlignmentTarget;

// Why an alignment changed nothing; the window phrases it for the user.
struct AlignmentRefusal
{
    enum Reason
    {
        None,             // the alignment was applied
        MissingParameter, // the driver's parameter (Fs, Vas or Qts) is not above 0: value
        NoDrivers,        // fewer than one driver
        ZbindenQts,       // Qts not above the Zbinden rule's minimum of 0.139
        BandpassQts,      // Qts not below limit, what the ripple and gain allow
        SealedQts,        // Qts not below the 0.707 a sealed box is sized for
        Unusable          // the rule gives no usable box for this Qts
    };

    Reason reason = None;
    QString parameter;
    // The missing parameter's value; for the other reasons the driver's Qts.
    double value = 0.0;
    double limit = 0.0;
};

// Applies one alignment to one box. With a target (the main window) the new values go
// through its undo stack inside one macro; without one they are written to the box
// directly. A result that is not a usable box (infinite, NaN, or not positive once
// cut to hundredths) is refused: nothing changes, the operation returns false and
// refusal() says why.
class AlignmentOptimizer
{
public:
    AlignmentOptimizer(const Speaker &speaker, SealedBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, PortedBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, BandPassBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, PassiveRadiatorBox &box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);
    AlignmentOptimizer(const Speaker &speaker, MutableBoxRef box, int driverCount,
                       AlignmentTarget *mainWindow = nullptr);

    // Ported box only.
    bool alignBessel();
    bool alignLegendre();
    bool alignKeeleHoge();
    bool alignBullock();
    bool alignZbinden();

    // Bandpass box only: s is the ripple parameter, pa the passband gain in dB.
    bool alignBandpass(double s, double pa);

    // Sealed: total Q 0.707; ported: "max flat"; bandpass: ripple 0.7, gain 0 dB;
    // passive radiators: the flat alignment of AlignmentFormulas::passiveRadiatorFlat, the
    // added mass following the tuning.
    bool optimize();

    BoxKind getKind() const { return kindOf(box); }
    // Why the last alignment was refused; None after one that was applied.
    const AlignmentRefusal &refusal() const { return lastRefusal; }

private:
    bool applyPortedAlignment(PortedBox &portedBox, const QString &text, double volume,
                              double resFreq);
    bool applyBandpassAlignment(BandPassBox &bandPassBox, double s, double pa);
    bool applySealedOptimum(SealedBox &sealedBox);
    bool applyPassiveOptimum(PassiveRadiatorBox &passiveBox);
    template <typename T>
    T *boxFor(const char *operation) const;
    bool checkDriver();
    bool refuse(AlignmentRefusal::Reason reason, double limit = 0.0);

    Speaker speaker;
    MutableBoxRef box;
    int driverCount;
    AlignmentTarget *mainWindow;
    AlignmentRefusal lastRefusal;
};
