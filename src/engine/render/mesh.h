#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle {

class AssetFile;

/// A named deformation of a mesh: what it adds to each vertex at weight 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// Triangles in an object's own space, baked from a model recipe or built in code.
///
/// A triangle faces the side from which its corners run clockwise, which is where
/// cross(b - a, c - a) points. Call Changed() after editing a mesh that is already in use.
class Mesh {
public:
    static constexpr std::string_view kExtension = "mesh";

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;          ///< one per position, or none
    std::vector<Vec2> uvs;              ///< one per position, or none; (0, 0) is bottom left
    std::vector<Color> colors;          ///< one per position, or none for white
    std::vector<std::uint32_t> indices; ///< three per triangle
    std::vector<BlendShape> blendShapes;
    /// Coarser copies, finest first, drawn in its place when the mesh is small on screen.
    std::vector<Mesh> coarser;
    /// How far the flat faces stray from the true surface; decides when a coarser copy will do.
    float error = 0;

    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;
    // Spelt out, or a growing list of meshes copies every one of them.
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    static std::shared_ptr<Mesh> Load(const AssetFile& file);
    /// Throws if the bytes are not a whole, consistent mesh.
    static Mesh Decode(std::string_view bytes);
    std::string Encode() const;

    /// Refreshes the bounds, drops the coarser copies and makes renderers pick up the new contents.
    void Changed();
    /// Differs between any two meshes but a copy and its original, and after every Changed().
    std::uint64_t Version() const { return version; }
    /// The box round the undeformed positions.
    const Bounds& LocalBounds() const;
    /// Whether every index and attribute list fits the positions.
    bool IsValid() const;

    /// Sets each normal to the average of the faces that share its vertex.
    void RecalculateNormals();
    /// Moves the mesh, with its normals and blend shapes; a mirroring keeps the faces outward.
    void Transform(const Mat4& matrix);
    /// Adds another mesh's triangles; blend shapes are matched by name.
    void Append(const Mesh& other);

private:
    static std::uint64_t NextVersion();

    std::uint64_t version = NextVersion();
    mutable Bounds bounds;
    mutable std::uint64_t boundsVersion = 0;
};

} // namespace dawdle
