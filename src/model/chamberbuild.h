#pragma once

#include <QString>

#include <array>
#include <optional>

// How one chamber is to be built: the panels' thickness, the proportions of its inside,
// the inner dimensions the builder fixes, and the share of the inside that bracing
// takes. Lengths in cm. The three axes are always in the order width, height, depth:
// the baffle is width × height, the ports run along the depth.
class ChamberBuild
{
public:
    // The presets stand as a box usually does: the depth the least, the height the most.
    enum class Shape
    {
        Golden, // 0.618 : 1 : 1.618 as depth : width : height
        Cube,
        Ratio126, // 1 : 1.26 : 1.59 as depth : width : height
        Custom
    };
    enum Axis
    {
        Width = 0,
        Height = 1,
        Depth = 2
    };
    using Triple = std::array<double, 3>;

    // 18 mm, the usual board for a loudspeaker box.
    static constexpr double defaultWall = 1.8;
    static constexpr double thinnestWall = 0.3;
    static constexpr double thickestWall = 10.0;
    // Beyond half the inside, bracing leaves no box to speak of.
    static constexpr double mostBracing = 50.0;

    double getWall() const { return wall; }
    void setWall(double value) { wall = value; }
    Shape getShape() const { return shape; }
    void setShape(Shape value) { shape = value; }
    // The ratio of a custom shape; a preset's own ratio is in proportions().
    const Triple &getCustomRatio() const { return customRatio; }
    void setCustomRatio(const Triple &value) { customRatio = value; }
    // An inner dimension the builder fixes, cm; 0 leaves it to the volume and shape.
    double getFixed(Axis axis) const { return fixed[axis]; }
    void setFixed(Axis axis, double value) { fixed[axis] = value > 0 ? value : 0; }
    // Percent of the gross internal volume.
    double getBracing() const { return bracing; }
    void setBracing(double value) { bracing = value; }

    // width : height : depth of the inside.
    Triple proportions() const;
    bool isDefault() const;

    // The shape as the project file and the command line write it: "cube", "golden",
    // "1.26", or a custom "W:H:D".
    QString shapeText() const;
    // Sets the shape from such a text; false, leaving the shape as it was, for a text that
    // is none of them (a custom ratio needs three positive numbers).
    bool setShapeText(const QString &text);
    static std::optional<Triple> parseRatio(const QString &text);

    bool operator==(const ChamberBuild &other) const;
    bool operator!=(const ChamberBuild &other) const { return !(*this == other); }

private:
    double wall = defaultWall;
    Shape shape = Shape::Golden;
    Triple customRatio{1, 1, 1};
    Triple fixed{0, 0, 0};
    double bracing = 0;
};
