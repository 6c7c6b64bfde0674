#pragma once

#include "engine/render/renderer.h"

namespace dawdle {

/// A band along a path, turned to face the camera: what lines and trails share. Widths are in world units.
class Ribbon : public Renderer {
public:
    Asset<Picture> image; ///< its x runs along the band; with none, the band is plain
    float tileLength = 0; ///< the image repeats this often; 0 stretches it over the whole band
    float tileOffset = 0; ///< shifts the image along the band, in tiles
    float width = 0.1f;
    std::vector<float> widths; ///< multiply `width`, spread evenly from start to end
    Color color{1, 1, 1, 1};
    std::vector<Color> colors; ///< multiply `color`, likewise
    bool roundEnds = true;
    Blend blend = Blend::Auto;

    Bounds LocalBounds() const override;

protected:
    /// Draws the band through points in the world. `travelled` is how far along the tiles the first one lies.
    void DrawPath(DrawList& list, std::span<const Vec3> path, float travelled = 0) const;
    Bounds BoundsOf(std::span<const Vec3> path) const;
};

/// A band through given points.
class Line : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true; ///< otherwise the points follow the object
    bool loop = false;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> Path() const;
};

/// A band that its object leaves behind as it moves. It starts at the object and ends at the oldest point.
class Trail : public Ribbon {
public:
    float time = 0.5f;         ///< seconds that a point lasts; 0 means for ever
    float minDistance = 0.05f; ///< between points
    bool emitting = true;      ///< moving while this is off leaves a gap

    /// Erases the band; it starts again from wherever the object is at the end of the frame.
    void Clear();
    int PointCount() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// An unbroken stretch, oldest point first.
    struct Stroke {
        std::vector<Vec3> points;
        std::vector<float> births;
        float length = 0; ///< all that was ever laid, which keeps tiles in place
    };

    void Extend(Vec3 position);
    void Expire();

    std::vector<Stroke> strokes;
    bool laying = false; ///< the last stroke is still growing
    float clock = 0;
};

} // namespace dawdle
