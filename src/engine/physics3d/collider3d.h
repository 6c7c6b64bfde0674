#pragma once

#include "engine/content/asset.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/pose.h"
#include "engine/render/mesh.h"

#include <optional>
#include <variant>

namespace dawdle {

class Body3D;
class Collider3D;

/// A box at any angle.
struct SolidBox {
    RigidPose pose;
    Vec3 half{0};
};

/// Everything within `radius` of a line; a sphere when the ends meet.
struct SolidCapsule {
    Vec3 a{0}, b{0};
    float radius = 0;
};

/// A mesh under a matrix. It borrows the mesh from its collider.
struct SolidMesh {
    const Mesh* mesh = nullptr;
    Mat4 matrix{1};
    bool convex = false;
};

/// A collider's shape, or nothing while it is scaled away or lacks its mesh.
using Solid3D = std::variant<std::monostate, SolidBox, SolidCapsule, SolidMesh>;

/// Where a ray met a 3D collider.
struct Hit3D {
    Ref<Object> object;
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Vec2 uv{0}; ///< the texture coordinate, on a mesh collider
};

/// A shape in space.
class Collider3D : public Collider {
public:
    Vec3 center{0};

    /// The nearest enabled body on this object or above it.
    Ref<Body3D> AttachedBody() const;
    /// A ray against this collider alone. It misses from inside and from behind a mesh's faces.
    std::optional<Hit3D> Raycast(const Ray& ray, float length = kEndlessRay);
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    /// The shape as it stands in the world now.
    const Solid3D& WorldSolid() const;
    /// The shape under any matrix.
    virtual Solid3D SolidUnder(const Mat4& matrix) const = 0;

private:
    Simulation& Home() const final;
    Extent Place() const final;

    mutable Solid3D solid;
};

/// A box round the centre; it may be flat, as for picking a sprite.
class BoxCollider3D : public Collider3D {
public:
    Vec3 size{1};

    Solid3D SolidUnder(const Mat4& matrix) const override;

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(center, size); }
};

/// A ball, which grows with its object's largest scale.
class SphereCollider3D : public Collider3D {
public:
    float radius = 0.5f;

    Solid3D SolidUnder(const Mat4& matrix) const override;

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(center, radius); }
};

/// A cylinder with round ends.
class CapsuleCollider3D : public Collider3D {
public:
    enum class Along { X, Y, Z };

    float radius = 0.5f;
    float height = 2; ///< from tip to tip
    Along along = Along::Y;

    Solid3D SolidUnder(const Mat4& matrix) const override;

private:
    Fingerprint ShapePrint() const override { return Fingerprint::Of(center, radius, height, along); }
};

/// The triangles of a mesh, or their convex hull. On a dynamic body it is always the hull.
class MeshCollider3D : public Collider3D {
public:
    Asset<Mesh> mesh;
    bool convex = false;

    Solid3D SolidUnder(const Mat4& matrix) const override;

private:
    Fingerprint ShapePrint() const override;
};

using Contact3D = BasicContact<Collider3D, Vec3>;
using ContactListener3D = BasicContactListener<Contact3D>;

} // namespace dawdle
