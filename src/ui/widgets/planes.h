#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

// The two planes shape the sprite on their object, adding one when it has none.
namespace dawdle {

/// A flat quad with a colour at each corner.
class PlaneMeshObject : public Component {
public:
    Rect region{-1, -1, 2, 2};
    Rect uv{0, 0, 1, 1};
    Vec3 scale{1};
    std::vector<Color> colors; ///< used only when there are four

    Color GetColor() const { return colors.empty() ? kWhite : colors.front(); }
    /// Does nothing without `colors`.
    void SetColor(Color color);
    void BuildMesh();
    void OnStart() override { BuildMesh(); }
};

/// A flat disc or ring that shades from its inside to its rim.
class PlaneRoundSpotObject : public Component {
public:
    int divideCount = 36;
    float innerRadius = 0; ///< above 0 it is a ring
    float outerRadius = 1;
    Color innerColor = kWhite;
    Color outerColor = kBlack;

    Color GetColor() const { return innerColor; }
    void SetColor(Color color) { Recolor(color, color); }
    /// The same with a rim that fades away.
    void SetColorOuterBlur(Color color) { Recolor(color, color.WithAlpha(0)); }
    void BuildMesh();
    void OnStart() override { BuildMesh(); }

private:
    void Recolor(Color inner, Color outer);
};

/// Lets what its camera showed in the frames before linger in the picture.
class ClearFlagsImageEffect : public Component, public CameraEffect {
public:
    float _maxTransparency = 1; ///< 0 leaves no trail

    const Material* EffectMaterial() override;

private:
    Material blending;
};

} // namespace dawdle
