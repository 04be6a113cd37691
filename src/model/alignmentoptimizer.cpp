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
    return std::isfinite(value) && truncateTo2(value) > 0;
}

} // namespace

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, SealedBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : speaker(speaker), box(box), kind(BoxKind::Sealed), driverCount(driverCount),
      mainWindow(mainWindow)
{}

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, PortedBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : speaker(speaker), box(box), kind(BoxKind::Ported), driverCount(driverCount),
      mainWindow(mainWindow)
{}

AlignmentOptimizer::AlignmentOptimizer(const Speaker &speaker, BandPassBox &box, int driverCount,
                                       AlignmentTarget *mainWindow)
    : speaker(speaker), box(box), kind(BoxKind::BandPass), driverCount(driverCount),
      mainWindow(mainWindow)
{}

bool AlignmentOptimizer::alignBessel()
{
    if (!checkKind(BoxKind::Ported, "alignBessel") || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::bessel(speaker, driverCount);
    return applyPortedAlignment(QObject::tr("applying Bessel alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignLegendre()
{
    if (!checkKind(BoxKind::Ported, "alignLegendre") || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::legendre(speaker, driverCount);
    return applyPortedAlignment(QObject::tr("applying Legendre alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignKeeleHoge()
{
    if (!checkKind(BoxKind::Ported, "alignKeeleHoge") || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::keeleHoge(speaker, driverCount);
    return applyPortedAlignment(QObject::tr("applying Keele & Hoge alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignBullock()
{
    if (!checkKind(BoxKind::Ported, "alignBullock") || !checkDriver())
        return false;
    const auto result = AlignmentFormulas::bullock(speaker, driverCount);
    return applyPortedAlignment(QObject::tr("applying Bullock alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignZbinden()
{
    if (!checkKind(BoxKind::Ported, "alignZbinden") || !checkDriver())
        return false;
    if (speaker.getQts() <= AlignmentFormulas::zbindenMinimumQts)
        return refuse(AlignmentRefusal::ZbindenQts);
    const auto result = AlignmentFormulas::zbinden(speaker, driverCount);
    return applyPortedAlignment(QObject::tr("applying Zbinden alignment"), result.volume,
                                result.resFreq);
}

bool AlignmentOptimizer::alignBandpass(double s, double pa)
{
    if (!checkKind(BoxKind::BandPass, "alignBandpass") || !checkDriver())
        return false;
    const double b = AlignmentFormulas::bandpassFactor(s, pa);
    if (std::isfinite(b) && speaker.getQts() >= b)
        return refuse(AlignmentRefusal::BandpassQts, b);
    const auto result = AlignmentFormulas::bandpass(speaker, driverCount, s, pa);
    if (!usable(result.sealedVolume) || !usable(result.portedVolume) || !usable(result.resFreq))
        return refuse(AlignmentRefusal::Unusable);

    auto &bandPassBox = static_cast<BandPassBox &>(box);
    if (mainWindow) {
        mainWindow->beginAlignmentMacro(QObject::tr("applying bandpass box alignment"));
        mainWindow->pushBandPassSealedVolume(bandPassBox.getSealedVolume(), result.sealedVolume);
        mainWindow->pushBandPassPortedVolume(bandPassBox.getPortedVolume(), result.portedVolume);
        mainWindow->pushBandPassPortedResFreq(bandPassBox.getPortedResFreq(), result.resFreq);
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

bool AlignmentOptimizer::optimize()
{
    if (kind == BoxKind::Ported) {
        if (!checkDriver())
            return false;
        const auto result = AlignmentFormulas::maxFlat(speaker, driverCount);
        return applyPortedAlignment(QObject::tr("applying 'max flat' alignment"), result.volume,
                                    result.resFreq);
    }
    if (kind == BoxKind::BandPass)
        return alignBandpass(0.7, 0);

    if (!checkDriver())
        return false;
    if (speaker.getQts() >= AlignmentFormulas::sealedTargetQ)
        return refuse(AlignmentRefusal::SealedQts);
    const double volume = AlignmentFormulas::sealedOptimum(speaker, driverCount);
    if (!usable(volume))
        return refuse(AlignmentRefusal::Unusable);

    auto &sealedBox = static_cast<SealedBox &>(box);
    if (mainWindow) {
        mainWindow->beginAlignmentMacro(QObject::tr("optimizing sealed box"));
        mainWindow->pushSealedVolume(sealedBox.getVolume(), volume);
        mainWindow->endAlignmentMacro();
    } else {
        sealedBox.setVolume(volume);
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

bool AlignmentOptimizer::applyPortedAlignment(const QString &text, double volume, double resFreq)
{
    if (!usable(volume) || !usable(resFreq))
        return refuse(AlignmentRefusal::Unusable);

    auto &portedBox = static_cast<PortedBox &>(box);
    if (mainWindow) {
        mainWindow->beginAlignmentMacro(text);
        mainWindow->pushPortedVolume(portedBox.getBoxVolume(), volume);
        mainWindow->pushPortedResFreq(portedBox.getResFreq(), resFreq);
        mainWindow->endAlignmentMacro();
    } else {
        portedBox.setBoxVolume(volume);
        portedBox.setResFreq(resFreq);
        portedBox.updatePortDiam(driverCount * speaker.getSd(), speaker.getXmax());
    }
    lastRefusal = AlignmentRefusal();
    return true;
}

// The alignments read the box through a reference of the constructor's kind; calling
// one on another kind would reinterpret the box, so it is ignored.
bool AlignmentOptimizer::checkKind(BoxKind expected, const char *operation) const
{
    if (kind == expected)
        return true;
    qWarning() << operation << "called on the wrong kind of box, ignored";
    return false;
}

// Every rule divides by or raises Fs, Vas and Qts; a driver without them (a new record,
// the placeholder "no driver") would give zero, infinite or NaN boxes.
bool AlignmentOptimizer::checkDriver()
{
    const struct
    {
        const char *name;
        double value;
    } parameters[] = {
        {"Fs", speaker.getFs()}, {"Vas", speaker.getVas()}, {"Qts", speaker.getQts()}};
    for (const auto &parameter : parameters) {
        if (!(std::isfinite(parameter.value) && parameter.value > 0)) {
            refuse(AlignmentRefusal::MissingParameter);
            lastRefusal.parameter = QLatin1String(parameter.name);
            lastRefusal.value = parameter.value;
            return false;
        }
    }
    if (driverCount < 1)
        return refuse(AlignmentRefusal::NoDrivers);
    return true;
}

bool AlignmentOptimizer::refuse(AlignmentRefusal::Reason reason, double limit)
{
    lastRefusal = AlignmentRefusal();
    lastRefusal.reason = reason;
    lastRefusal.value = speaker.getQts();
    lastRefusal.limit = limit;
    return false;
}
