#pragma once

// Shared by the main-window tests: a fresh start for each test, a small driver database
// of our own, and a check that a tab shows the window's design.

#include "db/speakerdatabase.h"
#include "model/enclosureresponse.h"
#include "model/speaker.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QObject>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <cmath>

inline QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The program's own save file, which a window loads at its start.
inline QString defaultSavePath()
{
    return appDataDir() + QStringLiteral("/ventaro_save.xml");
}

// Nothing that an earlier test's window left: no settings, no saved design, and the
// program's own save file as the one the next window loads and saves.
inline void resetSettingsAndSaveFile()
{
    QSettings().clear();
    QFile::remove(defaultSavePath());
    ProjectFile::setSaveFilePath(defaultSavePath());
}

// Writes the user database and dates it in the future, so that the start-up merge
// leaves it alone whatever packaged database the machine has.
inline void writeDatabase(const QList<Speaker> &drivers)
{
    QDomDocument doc;
    QDomElement root = doc.createElement("speakers");
    doc.appendChild(root);
    for (const Speaker &s : drivers)
        root.appendChild(s.toDomElement(doc));
    QDir().mkpath(appDataDir());
    QFile file(SpeakerDatabase::userDatabasePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(doc.toByteArray(1));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                             QFileDevice::FileModificationTime));
}

inline QUndoStack *stackOf(const MainWindow &window)
{
    return window.findChild<QUndoStack *>();
}

// What a spin box shows for a model value: clamped to its range, at its decimals.
inline double shown(const QDoubleSpinBox *spin, double value)
{
    const double clamped = qBound(spin->minimum(), value, spin->maximum());
    return QString::number(clamped, 'f', spin->decimals()).toDouble();
}

inline int shown(const QSpinBox *spin, double value)
{
    return qBound(double(spin->minimum()), std::trunc(value), double(spin->maximum()));
}

inline QString oneDecimal(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 1) : QString();
}

// Compares what a tab shows with the window's box and driver: every widget and the
// curve. Returns the first difference found, or an empty text.
inline QString tabOutOfStep(const MainWindow &w, int tab)
{
    QStringList problems;
    const auto spin = [&](const char *name, double value) {
        if (auto *d = w.findChild<QDoubleSpinBox *>(QLatin1String(name))) {
            if (d->value() != shown(d, value))
                problems
                    << QStringLiteral("%1 shows %2, box %3").arg(name).arg(d->value()).arg(value);
        } else if (auto *i = w.findChild<QSpinBox *>(QLatin1String(name))) {
            if (i->value() != shown(i, value))
                problems
                    << QStringLiteral("%1 shows %2, box %3").arg(name).arg(i->value()).arg(value);
        }
    };
    const auto text = [&](const char *name, const QString &value) {
        const QString actual = child<QLineEdit>(w, name)->text();
        if (actual != value)
            problems << QStringLiteral("%1 shows %2, box %3").arg(name, actual, value);
    };
    const auto slot = [&](const char *button, const char *width, const char *height, bool on) {
        if (child<QPushButton>(w, button)->isChecked() != on ||
            child<QDoubleSpinBox>(w, width)->isEnabled() != on ||
            child<QLineEdit>(w, height)->isEnabled() != on)
            problems << QStringLiteral("slot widgets of %1 not %2").arg(button).arg(on);
    };
    // The kept diameter and the end correction the port is sized with.
    const auto port = [&](const char *keep, const char *ends, bool kept, double coefficient) {
        if (child<QCheckBox>(w, keep)->isChecked() != kept)
            problems << QStringLiteral("%1 not %2").arg(keep).arg(kept);
        const QComboBox *list = child<QComboBox>(w, ends);
        if (list->currentData().toDouble() != coefficient)
            problems << QStringLiteral("%1 shows %2, box %3")
                            .arg(ends, list->currentData().toString())
                            .arg(coefficient);
    };
    const auto curve = [&](const char *name, const EnclosureResponse &response) {
        const Plot *plot = child<Plot>(w, name);
        const QList<QPointF> expected =
            response.sample(plot->getMinFrequency(), plot->getMaxFrequency());
        if (plot->getSeries()->points() != expected)
            problems << QStringLiteral("%1 curve differs from the box's").arg(name);
    };

    const Speaker &speaker = w.getCurrentSpeaker();
    if (tab == 0) {
        const SealedBox &box = w.getSealedBox();
        spin("sealedVolumeDoubleSpinBox", box.getVolume());
        curve("sealedPlot", EnclosureResponse(speaker, box, w.getDriverCount()));
    } else if (tab == 1) {
        const PortedBox &box = w.getPortedBox();
        spin("portedVolumeDoubleSpinBox", box.getBoxVolume());
        spin("portedResonanceDoubleSpinBox", box.getResFreq());
        spin("portedQualityLossFactorSpinBox", box.getQl());
        spin("portedPortsNumberSpinBox", box.getPortNumber());
        spin("portedPortDiameterDoubleSpinBox", box.getPortDiam());
        spin("portedPortSlotWidthDoubleSpinBox", box.getSlotWidth());
        slot("portedPortSlotWidthButton", "portedPortSlotWidthDoubleSpinBox",
             "portedPortSlotHeightLineEdit", box.getSlotActivated());
        text("portedPortSlotHeightLineEdit", oneDecimal(box.getSlotHeight()));
        text("portedPortLengthLineEdit", oneDecimal(box.getEffectivePortLen()));
        port("portedKeepDiameterCheckBox", "portedPortEndComboBox", box.getKeepDiam(),
             box.getEndCorrection());
        curve("portedPlot", EnclosureResponse(speaker, box, w.getDriverCount()));
    } else {
        const BandPassBox &box = w.getBandPassBox();
        spin("bandPassSealedVolumeDoubleSpinBox", box.getSealedVolume());
        spin("bandPassPortedVolumeDoubleSpinBox", box.getPortedVolume());
        spin("bandPassPortedResonanceDoubleSpinBox", box.getPortedResFreq());
        spin("bandPassQualityLossFactorSpinBox", box.getQl());
        spin("bandPassPortsNumberSpinBox", box.getPortNumber());
        spin("bandPassPortDiameterDoubleSpinBox", box.getPortDiam());
        spin("bandpassPortSlotWidthDoubleSpinBox", box.getSlotWidth());
        slot("bandpassPortSlotWidthButton", "bandpassPortSlotWidthDoubleSpinBox",
             "bandpassPortSlotHeightLineEdit", box.getSlotActivated());
        text("bandpassPortSlotHeightLineEdit", oneDecimal(box.getSlotHeight()));
        text("bandPassPortLengthLineEdit", oneDecimal(box.getEffectivePortLen()));
        port("bandPassKeepDiameterCheckBox", "bandPassPortEndComboBox", box.getKeepDiam(),
             box.getEndCorrection());
        curve("bandPassPlot", EnclosureResponse(speaker, box, w.getDriverCount()));
    }
    return problems.join(QStringLiteral("; "));
}
