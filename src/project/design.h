#pragma once

#include "model/bandpassbox.h"
#include "model/boxbuilder.h"
#include "model/boxkind.h"
#include "model/boxref.h"
#include "model/passiveradiatorbox.h"
#include "model/portedbox.h"
#include "model/portfit.h"
#include "model/sealedbox.h"
#include "model/signalchain.h"
#include "model/speaker.h"
#include "model/wiring.h"
#include "project/projectproperties.h"

#include <array>
#include <optional>
#include <utility>

// The whole design: what a project file holds, what the main window edits and what the
// exports read. A plain value, copied freely. A new Design is the first-run design: no
// driver yet, one of them, the sealed tab, and the smallest boxes the window shows.
struct Design
{
    static constexpr double defaultInputPower = 1.0;
    // The most drivers the window takes in one box.
    static constexpr int maxDriverCount = 64;
    // The port air velocity above which port noise is to be expected (m/s, peak).
    static constexpr double defaultPortVelocityLimit = 17.0;
    // The limits a design takes, m/s: above 0, and below the speed of sound.
    static constexpr double minPortVelocityLimit = 0.1;
    static constexpr double maxPortVelocityLimit = 340.0;
    static bool isPortVelocityLimit(double value)
    {
        return value >= minPortVelocityLimit && value <= maxPortVelocityLimit;
    }

    Speaker speaker;
    // Identical drivers sharing each enclosure.
    int driverCount = 1;
    SealedBox sealedBox{0.01};
    PortedBox portedBox{1, 0.01, 1.0, 0.0, 0.0, 7.0};
    BandPassBox bandPassBox{1, 0.1, 0.01, 1.0, 0.0, 0.0, 10000.0};
    PassiveRadiatorBox passiveRadiatorBox{0.01, 1.0, 7.0};
    // The enclosure tab on screen, a BoxKind's number; a file may hold any integer.
    int tabIndex = int(BoxKind::Sealed);
    // The amplifier power in W that the analysis curves (SPL, excursion, port velocity)
    // are drawn for; always above 0.
    double inputPower = defaultInputPower;
    // The peak port air velocity (m/s) that a port that can be built stays within; always
    // one isPortVelocityLimit takes. With limitPowerByPortVelocity the maximum power and SPL of the
    // vented boxes keep within it too, beside Xmax and N·Pe.
    double portVelocityLimit = defaultPortVelocityLimit;
    bool limitPowerByPortVelocity = false;
    // The stages in front of the amplifier, one chain per enclosure kind (indexed by
    // BoxKind), and how the drivers meet the amplifier: shared by the kinds.
    std::array<SignalChain, boxKindCount> chains;
    Wiring wiring;
    ProjectProperties properties;

    // The most stages one chain holds.
    static constexpr int maxStages = 32;
    const SignalChain &chain(BoxKind kind) const
    {
        return chains[std::size_t(isBoxKind(int(kind)) ? int(kind) : 0)];
    }
    SignalChain &chain(BoxKind kind)
    {
        return chains[std::size_t(isBoxKind(int(kind)) ? int(kind) : 0)];
    }

    // The edits whose derived values follow them. A new volume, tuning or port count of a
    // vented chamber sizes its port again: for the drivers' displacement (N·Sd, Xmax), or,
    // with the chamber's diameter kept, only its length. A typed diameter keeps the
    // diameter from then on and gives the port its length (and the ported box a slot width
    // when none is chosen yet); a new end correction gives the port its length. The window's undo
    // commands and the command-line tool both edit through these, so a design ends the
    // same either way.
    void setSealedVolume(double volume);
    void setPortedVolume(double volume);
    void setPortedResFreq(double freq);
    void setPortedPortNumber(unsigned int number);
    void setPortedPortDiam(double diam);
    void setPortedKeepDiam(bool keep);
    void setPortedEndCorrection(double coefficient);
    void setBandPassSealedVolume(double volume);
    void setBandPassPortedVolume(double volume);
    void setBandPassPortedResFreq(double freq);
    void setBandPassPortNumber(unsigned int number);
    void setBandPassPortDiam(double diam);
    void setBandPassKeepDiam(bool keep);
    void setBandPassEndCorrection(double coefficient);
    // A new volume or tuning of the passive-radiator box, or radiators of another size or
    // count, give the radiators the added mass that keeps the tuning; a typed added mass
    // makes the tuning the one it gives.
    void setPassiveVolume(double volume);
    void setPassiveResFreq(double freq);
    void setPassiveRadiator(const PassiveRadiator &radiator);
    void setPassiveAddedMass(double grams);
    // Gives the vented box of this kind the port, its diameter kept and its length sized;
    // nothing for the sealed box.
    void fitPort(BoxKind kind, const PortFit::Port &port);

    // The analysis of the box of this kind at the input power, with its chain and the
    // wiring, and the port velocity limit on the maximum power when the design asks for
    // it: the window's charts and the command-line tool's curves alike.
    EnclosureAnalysis analysis(BoxKind kind, double power) const;
    // The port that can be built for the vented box of this kind at the design's input
    // power and velocity limit, over the charts' frequencies; nothing for the sealed box.
    std::optional<PortFit::Result> portFit(BoxKind kind) const;

    // A copy of the box of this kind, and the way to put such a copy back in its place.
    BoxValue boxValue(BoxKind kind) const;
    void setBox(const BoxValue &value);

    // The box a builder makes for the box of this kind: gross volume, dimensions, panels.
    BoxBuilder::Result build(BoxKind kind) const;
    // How a chamber of the box of this kind is built: chamber 0 is the only one, or a
    // bandpass box's sealed chamber (whose wall, shape and fixed dimensions are the whole
    // box's); 1 a bandpass box's ported chamber.
    ChamberBuild chamberBuild(BoxKind kind, int chamber) const;
    void setChamberBuild(BoxKind kind, int chamber, const ChamberBuild &build);
    // The net volume (L) that gives the single chamber of the sealed or ported box this
    // inner dimension (cm), with its shape and fixed dimensions: the volume edit that a
    // typed dimension makes. The port is sized for each volume tried, as an edit sizes it.
    double netVolumeForDimension(BoxKind kind, ChamberBuild::Axis axis, double value) const;
    // Gives every chamber this wall (cm) or shape: the command-line tool's overrides.
    void setWallEverywhere(double wall);
    void setShapeEverywhere(const ChamberBuild &shape);
    // Calls f with the box of this kind: the one place where the design is dispatched on
    // its kinds. f takes the box by reference (const auto &, or auto & to edit it).
    template <typename F>
    decltype(auto) visit(BoxKind kind, F &&f) const
    {
        return visitOf(*this, kind, std::forward<F>(f));
    }
    template <typename F>
    decltype(auto) visit(BoxKind kind, F &&f)
    {
        return visitOf(*this, kind, std::forward<F>(f));
    }

private:
    template <typename VentedBox>
    void sizePort(VentedBox &box) const;

    template <typename D, typename F>
    static decltype(auto) visitOf(D &design, BoxKind kind, F &&f)
    {
        // A number that names no kind is the sealed box, as a project's unknown tab is.
        const auto box = boxOfKind(isBoxKind(int(kind)) ? kind : BoxKind::Sealed, design.sealedBox,
                                   design.portedBox, design.bandPassBox, design.passiveRadiatorBox);
        return visitBox(*box, std::forward<F>(f));
    }
};
