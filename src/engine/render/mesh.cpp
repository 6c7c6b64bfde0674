/*
 * Stores, measures and edits triangle meshes. Encode and Decode are mirror images: the finest
 * level, a count, then each coarser level in the same layout. The editing methods end in
 * Changed(), which gives the mesh a new version; the cached bounds are tied to that number, so
 * direct edits to the lists go unnoticed until it is called.
 */
#include "engine/render/mesh.h"

#include <atomic>

#include "engine/content/asset.h"

namespace dawdle {
namespace {

// Through bytes, since vectors that start at zero do not count as trivially copyable.
template <class T>
void WriteList(ByteWriter& writer, const std::vector<T>& values) {
    writer.WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

template <class T>
std::vector<T> ReadList(ByteReader& reader) {
    const std::string_view raw = reader.ReadText();
    // The element count comes from the byte length: 24 bytes make two Vec3 of 12 bytes each.
    // Copying into a fresh vector also spares the raw text from having to be aligned for T.
    std::vector<T> values(raw.size() / sizeof(T));
    std::copy_n(raw.data(), values.size() * sizeof(T), reinterpret_cast<char*>(values.data()));
    return values;
}

// The order of these writes is the format, so any change must be matched in ReadLevel. A level's
// own `coarser` list is not written; Encode does that for the top level alone.
void WriteLevel(ByteWriter& writer, const Mesh& mesh) {
    writer.Write(mesh.error);
    WriteList(writer, mesh.positions);
    WriteList(writer, mesh.normals);
    WriteList(writer, mesh.uvs);
    WriteList(writer, mesh.colors);
    WriteList(writer, mesh.indices);
    writer.Write(static_cast<std::uint32_t>(mesh.blendShapes.size()));
    for (const BlendShape& shape : mesh.blendShapes) {
        writer.WriteText(shape.name);
        WriteList(writer, shape.positions);
        WriteList(writer, shape.normals);
    }
}

Mesh ReadLevel(ByteReader& reader) {
    Mesh mesh;
    mesh.error = reader.Read<float>();
    mesh.positions = ReadList<Vec3>(reader);
    mesh.normals = ReadList<Vec3>(reader);
    mesh.uvs = ReadList<Vec2>(reader);
    mesh.colors = ReadList<Color>(reader);
    mesh.indices = ReadList<std::uint32_t>(reader);
    for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) {
        // Braces evaluate their items from left to right, which keeps the three reads in the order
        // they were written.
        mesh.blendShapes.push_back({std::string(reader.ReadText()), ReadList<Vec3>(reader), ReadList<Vec3>(reader)});
    }
    if (!mesh.IsValid()) throw std::runtime_error("the mesh's lists do not fit together");
    return mesh;
}

/// Joins two lists of optional per-vertex values, filling in for the side that has none.
template <class T>
void Join(std::vector<T>& to, std::size_t toCount, const std::vector<T>& from, std::size_t fromCount) {
    // Staying empty keeps the meaning "none". Otherwise the gaps are padded: with 4 vertices and
    // no values on one side, and 2 of each on the other, the result is 4 default values followed
    // by the 2 given.
    if (to.empty() && from.empty()) return;
    to.resize(toCount);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount);
}

} // namespace

std::shared_ptr<Mesh> Mesh::Load(const AssetFile& file) {
    return std::make_shared<Mesh>(Decode(file.bytes));
}

Mesh Mesh::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    Mesh mesh = ReadLevel(reader);
    for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) mesh.coarser.push_back(ReadLevel(reader));
    return mesh;
}

std::string Mesh::Encode() const {
    ByteWriter writer;
    WriteLevel(writer, *this);
    writer.Write(static_cast<std::uint32_t>(coarser.size()));
    for (const Mesh& level : coarser) WriteLevel(writer, level);
    return std::move(writer.bytes);
}

std::uint64_t Mesh::NextVersion() {
    // The first number handed out is 1, so a `boundsVersion` of 0 can only mean that no bounds
    // have been worked out yet.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Mesh::Changed() {
    version = NextVersion();
    // The coarser copies still have the old shape.
    coarser.clear();
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsVersion == version) return bounds;
    // Starting from a real vertex keeps the origin out of the box; a mesh without positions gets
    // an empty box at the origin.
    Vec3 low = positions.empty() ? kZero : positions.front(), high = low;
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    boundsVersion = version;
    return bounds = Bounds::FromCorners(low, high);
}

bool Mesh::IsValid() const {
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == positions.size(); };
    return fits(normals) && fits(uvs) && fits(colors) && indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](std::uint32_t index) { return index < positions.size(); }) &&
           std::ranges::all_of(blendShapes,
                               [&](const auto& shape) { return fits(shape.positions) && fits(shape.normals); });
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions.at(indices[i]);
        // The cross product is left at its full length, twice the triangle's area, so large faces
        // weigh more in the sum. `at` throws on a bad index before `normals`, which has the same
        // length, is written unchecked.
        const Vec3 face = Cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
    // The faces of a fine mesh are too small for Normalized, which takes a tiny vector for zero.
    for (Vec3& normal : normals) normal = Length(normal) > 0 ? normal / Length(normal) : kUp;
    Changed();
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const float volume = glm::determinant(linear);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. A
    // matrix that flattens the mesh has no inverse, so normals then keep their direction.
    const glm::mat3 forNormals = volume == 0 ? glm::mat3(1) : glm::transpose(glm::inverse(linear));
    // Blend shapes come first because their new normal offsets are worked out from the mesh's old
    // normals. Position offsets take only the linear part, as moving the mesh must not change a
    // difference.
    for (BlendShape& shape : blendShapes) {
        for (Vec3& offset : shape.positions) offset = linear * offset;
        for (std::size_t i = 0; i < std::min(shape.normals.size(), normals.size()); ++i) {
            shape.normals[i] =
                Normalized(forNormals * (normals[i] + shape.normals[i])) - Normalized(forNormals * normals[i]);
        }
    }
    for (Vec3& position : positions) position = matrix * Vec4(position, 1);
    for (Vec3& normal : normals) normal = Normalized(forNormals * normal);
    // Mirroring reverses the way the corners run, so (0, 1, 2) becomes (0, 2, 1) to keep the same
    // side in front.
    if (volume < 0) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    Changed();
}

void Mesh::Append(const Mesh& other) {
    const std::size_t own = positions.size(), added = other.positions.size();
    for (const BlendShape& shape : other.blendShapes) {
        // Shapes that only the other mesh has start out empty here, and the joining below gives
        // this mesh's own vertices zero offsets in them.
        if (std::ranges::count(blendShapes, shape.name, &BlendShape::name) == 0) blendShapes.push_back({shape.name});
    }
    const BlendShape none;
    for (BlendShape& shape : blendShapes) {
        const auto found = std::ranges::find(other.blendShapes, shape.name, &BlendShape::name);
        const BlendShape& match = found == other.blendShapes.end() ? none : *found;
        Join(shape.positions, own, match.positions, added);
        Join(shape.normals, own, match.normals, added);
    }
    Join(positions, own, other.positions, added);
    Join(normals, own, other.normals, added);
    Join(uvs, own, other.uvs, added);
    Join(colors, own, other.colors, added);
    // The added vertices sit after this mesh's own: with 4 of its own, the other's index 0 becomes
    // 4.
    for (const std::uint32_t index : other.indices) indices.push_back(index + static_cast<std::uint32_t>(own));
    Changed();
}

REGISTER_ASSET(Mesh);

} // namespace dawdle
