#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

#include <vector>

namespace dawdle {

class Body2D;

/// A flat shape as points grown by a radius: one point is a circle, more are a polygon or an open chain.
struct Figure2D {
    std::vector<Vec2> points;
    float radius = 0;
    bool closed = false;
};

/// A shape in the xy plane.
class Collider2D : public Collider {
public:
    Vec2 offset{0};

    /// The nearest enabled body on this object or above it.
    Ref<Body2D> AttachedBody() const;
    bool Contains(Vec2 point) const;
    /// The point itself if it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Collider2D& other) const;

    /// The shape as it stands in the world now; it has no points while it is scaled to nothing.
    const Figure2D& WorldFigure() const;
    /// The shape under any matrix.
    Figure2D FigureUnder(const Mat4& matrix) const;

protected:
    /// The shape in the object's space, before the offset.
    virtual Figure2D LocalFigure() const = 0;

private:
    Simulation& Home() const final;
    Extent Place() const final;

    mutable Figure2D figure;
};

/// A rectangle round the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1};

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(offset, size); }
    Figure2D LocalFigure() const override;
};

/// A circle, which grows with the larger of its object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(offset, radius); }
    Figure2D LocalFigure() const override { return {{Vec2(0)}, radius, false}; }
};

/// A filled outline, convex or not, wound either way.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(offset, points); }
    Figure2D LocalFigure() const override { return {points, 0, true}; }
};

/// An open chain of lines, solid from both sides. Repeat the first point to close it.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    float radius = 0; ///< half the lines' thickness

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(offset, points, radius); }
    Figure2D LocalFigure() const override { return {points, radius, false}; }
};

using Contact2D = BasicContact<Collider2D, Vec2>;
using ContactListener2D = BasicContactListener<Contact2D>;

} // namespace dawdle
