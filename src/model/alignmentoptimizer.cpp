/*
 * Applies one named or default alignment to the box it was built on. Each operation narrows the
 * box to the kind it needs, validates the driver and evaluates a formula from AlignmentFormulas.
 * It then either pushes the old and new values to the AlignmentTarget inside one undo macro, or
 * writes them to the box directly. A wrong box kind is only logged; every other failure goes
 * through refuse, which records the reason, and every success resets lastRefusal to None. The
 * speaker is held as a copy, while the box is reached through a MutableBoxRef and changed in
 * place.
 */
#include "model/alignmentoptimizer.h"

#include "model/alignmentformulas.h"
#include "model/alignmenttarget.h"
#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/truncate.h"

#include <QObject>
#include <QtDebug>

#include <cmath>

namespace {

// A value the boxes can hold: finite and still above zero after the cut to hundredths.
bool usable(double value)
{
    // The cut happens before the test, so 0.004 counts as zero and is refused. NaN and infinities
    // fail isfinite first.
    return std::isfinite(value) && truncateTo2(value) > 0;
}

} // namespace

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, SealedBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : AlignmentOptimizer(speaker, MutableBoxRef(box), driverCount, mainWindow)
{}

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, PortedBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : AlignmentOptimizer(speaker, MutableBoxRef(box), driverCount, mainWindow)
{}

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, BandPassBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : AlignmentOptimizer(speaker, MutableBoxRef(box), driverCount, mainWindow)
{}

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, PassiveRadiatorBox &box,
                                       int driverCount, AlignmentTarget *mainWindow)
    : AlignmentOptimizer(speaker, MutableBoxRef(box), driverCount, mainWindow)
{}

// The four typed constructors wrap their box in a MutableBoxRef and delegate here, so every kind
// shares one set of members.
AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, MutableBoxRef box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : speaker(speaker), box(box), driverCount(driverCount), mainWindow(mainWindow)
{}

bool AlignmentOptimizer::alignBessel()
{
    // On another kind of box this returns false without touching lastRefusal, so refusal() still
    // describes the previous call.
    PortedBox *ported = boxFor<PortedBox>("alignBessel");
    if (!ported || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::bessel(speaker, driverCount);
    return applyPortedAlignment(*ported, QObject::tr("applying Bessel alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignLegendre()
{
    PortedBox *ported = boxFor<PortedBox>("alignLegendre");
    if (!ported || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::legendre(speaker, driverCount);
    return applyPortedAlignment(*ported, QObject::tr("applying Legendre alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignKeeleHoge()
{
    PortedBox *ported = boxFor<PortedBox>("alignKeeleHoge");
    if (!ported || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::keeleHoge(speaker, driverCount);
    return applyPortedAlignment(*ported, QObject::tr("applying Keele & Hoge alignment"),
                                result.volume, result.resFreq);
}

bool AlignmentOptimizer::alignBullock()
{
    PortedBox *ported = boxFor<PortedBox>("alignBullock");
    if (!ported || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::bullock(speaker, driverCount);
    return applyPortedAlignment(*ported, QObject::tr("applying Bullock alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignZbinden()
{
    PortedBox *ported = boxFor<PortedBox>("alignZbinden");
    if (!ported || !checkDriver())
        return false;
    // Checked before the formula runs. At or below 0.35 / 2.52 ≈ 0.139 the Zbinden volume would
    // not be positive, and this gives that specific reason instead of the generic Unusable.
    if (speaker.getQts() <= AlignmentFormulas::zbindenMinimumQts)
        return refuse(AlignmentRefusal::ZbindenQts);
    const auto result = AlignmentFormulas::zbinden(speaker, driverCount);
    return applyPortedAlignment(*ported, QObject::tr("applying Zbinden alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignBandpass(double s, double pa)
{
    BandPassBox *bandPass = boxFor<BandPassBox>("alignBandpass");
    // The driver is checked inside applyBandpassAlignment, which optimize also calls.
    return bandPass && applyBandpassAlignment(*bandPass, s, pa);
}

bool AlignmentOptimizer::optimize()
{
    // There is one handler per box kind. The ported handler checks the driver itself because
    // applyPortedAlignment does not.
    return visitBox(
        box, [this](SealedBox &sealed) { return applySealedOptimum(sealed); },
        [this](PortedBox &ported) {
            if (!checkDriver())
                return false;
            const auto result = AlignmentFormulas::maxFlat(speaker, driverCount);
            return applyPortedAlignment(ported, QObject::tr("applying 'max flat' alignment"),
                                        result.volume, result.resFreq);
        },
        [this](BandPassBox &bandPass) { return applyBandpassAlignment(bandPass, 0.7, 0); },
        [this](PassiveRadiatorBox &passive) { return applyPassiveOptimum(passive); });
}

// The vented box's "max flat" volume and tuning, which the radiators reach through their
// added mass: their moving mass takes the place of the port's air.
bool AlignmentOptimizer::applyPassiveOptimum(PassiveRadiatorBox &passiveBox)
{
    if (!checkDriver())
        return false;
    const auto result = AlignmentFormulas::maxFlat(speaker, driverCount);
    // Both values are checked before anything is pushed, so a refusal leaves the box and the undo
    // stack unchanged.
    if (!usable(result.volume) || !usable(result.resFreq))
        return refuse(AlignmentRefusal::Unusable);
    if (mainWindow) {
        mainWindow->beginAlignmentMacro(QObject::tr("applying 'max flat' alignment"));
        mainWindow->pushField(BoxFieldId::PassiveVolume, passiveBox.getBoxVolume(), result.volume);
        mainWindow->pushField(BoxFieldId::PassiveResFreq, passiveBox.getResFreq(), result.resFreq);
        mainWindow->endAlignmentMacro();
    } else {
        passiveBox.setBoxVolume(result.volume);
        passiveBox.setResFreq(result.resFreq);
        // In the direct branch the added mass is recomputed after both the volume and the tuning
        // are set.
        passiveBox.updateAddedMass();
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

bool AlignmentOptimizer::applyPortedAlignment(PortedBox &portedBox, const QString &text,
                                              double volume, double resFreq)
{
    if (!usable(volume) || !usable(resFreq))
        return refuse(AlignmentRefusal::Unusable);

    if (mainWindow) {
        mainWindow->beginAlignmentMacro(text);
        mainWindow->pushField(BoxFieldId::PortedVolume, portedBox.getBoxVolume(), volume);
        mainWindow->pushField(BoxFieldId::PortedResFreq, portedBox.getResFreq(), resFreq);
        mainWindow->endAlignmentMacro();
    } else {
        portedBox.setBoxVolume(volume);
        portedBox.setResFreq(resFreq);
        // Runs after the new volume and tuning are set, using the cone area of all drivers
        // together.
        portedBox.updatePortDiam(driverCount * speaker.getSd(), speaker.getXmax());
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

bool AlignmentOptimizer::applyBandpassAlignment(BandPassBox &bandPassBox, double s, double pa)
{
    if (!checkDriver())
        return false;
    // b is computed first, so a driver whose Qts reaches it gets the specific BandpassQts reason
    // with b as the limit.
    const double b = AlignmentFormulas::bandpassFactor(s, pa);
    // When s is 0, b is infinite and this test is skipped. The formula then gives a sealed volume
    // of N·Vas / ∞ = 0, which the usable check below refuses as Unusable.
    if (std::isfinite(b) && speaker.getQts() >= b)
        return refuse(AlignmentRefusal::BandpassQts, b);
    const auto result = AlignmentFormulas::bandpass(speaker, driverCount, s, pa);
    // All three results must be usable; a single bad one means nothing changes.
    if (!usable(result.sealedVolume) || !usable(result.portedVolume) || !usable(result.resFreq))
        return refuse(AlignmentRefusal::Unusable);

    if (mainWindow) {
        mainWindow->beginAlignmentMacro(QObject::tr("applying bandpass box alignment"));
        mainWindow->pushField(BoxFieldId::BandPassSealedVolume, bandPassBox.getSealedVolume(),
                              result.sealedVolume);
        mainWindow->pushField(BoxFieldId::BandPassPortedVolume, bandPassBox.getPortedVolume(),
                              result.portedVolume);
        mainWindow->pushField(BoxFieldId::BandPassPortedResFreq, bandPassBox.getPortedResFreq(),
                              result.resFreq);
        mainWindow->endAlignmentMacro();
    } else {
        bandPassBox.setSealedVolume(result.sealedVolume);
        bandPassBox.setPortedVolume(result.portedVolume);
        bandPassBox.setPortedResFreq(result.resFreq);
        bandPassBox.updatePortDiam(driverCount * speaker.getSd(), speaker.getXmax());
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

bool AlignmentOptimizer::applySealedOptimum(SealedBox &sealedBox)
{
    if (!checkDriver())
        return false;
    // At or above 0.707 the formula's divisor, ratio² − 1, is zero or negative, so the refusal
    // comes before computing it.
    if (speaker.getQts() >= AlignmentFormulas::sealedTargetQ)
        return refuse(AlignmentRefusal::SealedQts);
    const double volume = AlignmentFormulas::sealedOptimum(speaker, driverCount);
    if (!usable(volume))
        return refuse(AlignmentRefusal::Unusable);

    if (mainWindow) {
        mainWindow->beginAlignmentMacro(QObject::tr("optimizing sealed box"));
        mainWindow->pushField(BoxFieldId::SealedVolume, sealedBox.getVolume(), volume);
        mainWindow->endAlignmentMacro();
    } else {
        sealedBox.setVolume(volume);
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

// The box as a T, for the alignments of that kind only; asked of another kind, the
// operation is ignored.
template <typename T>
T *AlignmentOptimizer::boxFor(const char *operation) const
{
    // getIf yields null when the box holds another kind. The warning then names the operation,
    // e.g. alignBessel on a sealed box.
    T *typed = box.getIf<T>();
    if (!typed)
        qWarning() << operation << "called on the wrong kind of box, ignored";
    return typed;
}

// Every rule divides by or raises Fs, Vas and Qts; a driver without them (a new record,
// the placeholder "no driver") would give zero, infinite or NaN boxes.
bool AlignmentOptimizer::checkDriver()
{
    // A named table lets the refusal report which parameter failed. The parameters are checked in
    // the fixed order Fs, Vas, Qts, and the first bad one is reported.
    const struct
    {
        const char *name;
        double value;
    } parameters[] = {
        {"Fs", speaker.getFs()}, {"Vas", speaker.getVas()}, {"Qts", speaker.getQts()}};
    for (const auto &parameter : parameters) {
        // The test is written as a negated conjunction so that NaN, which fails every comparison,
        // is caught along with zero, negatives and infinities.
        if (!(std::isfinite(parameter.value) && parameter.value > 0)) {
            refuse(AlignmentRefusal::MissingParameter);
            // Set after refuse, which clears the record and stores Qts in value. These lines
            // replace that with the failing parameter's own name and value.
            lastRefusal.parameter = QLatin1String(parameter.name);
            lastRefusal.value = parameter.value;
            return false;
        }
    }
    // Checked after the parameters, so a driver lacking Fs with zero drivers reports
    // MissingParameter.
    if (driverCount < 1)
        return refuse(AlignmentRefusal::NoDrivers);
    return true;
}

bool AlignmentOptimizer::refuse(AlignmentRefusal::Reason reason, double limit)
{
    // Resetting first drops any parameter name left by an earlier MissingParameter refusal.
    lastRefusal = AlignmentRefusal();
    lastRefusal.reason = reason;
    lastRefusal.value = speaker.getQts();
    lastRefusal.limit = limit;
    return false;
}
