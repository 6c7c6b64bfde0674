/*
 * Draws a mesh into a picture on the CPU and hands it out as a picture file or as PNG data inside
 * an SVG. A Studio fits the mesh into three rasters, seen from the camera, from the light and
 * steeply from above. The first tells what a sample sees, the others how much light reaches a
 * point on the model or on the ground. DrawPortrait averages 3 by 3 samples into a pixel; its rows
 * run from the bottom up.
 */
#include "bake/models/portrait.h"

#include <cairo.h>
#include <glib.h>

#include "bake/models/model.h"
#include "engine/sprites/ramp.h"

namespace dawdle::bake {
namespace {

constexpr int kSamples = 3; ///< along each side of a pixel
constexpr int kLargestSide = 2048;
constexpr int kShadowSide = 512;
constexpr int kShadowTaps = 24;
constexpr float kFar = 1e30f;
constexpr float kGoldenAngle = 137.508f;
constexpr Color kShadowColor = Color::Hex(0x3D3550);

/// The nearest triangle at each point of a grid, seen along parallel rays.
class Raster {
public:
    struct Hit {
        float depth = kFar;
        std::uint32_t triangle = 0;
        Vec2 weights; ///< of its second and third corners
    };

    /// Fits the mesh into `zoom` of the grid.
    Raster(const Mesh& mesh, Quat facing, glm::ivec2 size, float zoom, Vec2 shift = {})
        : size(size), hits(static_cast<std::size_t>(size.x) * size.y) {
        // The conjugate of a unit quaternion undoes its turn. The mesh must have at least one
        // position.
        const Quat turn = glm::conjugate(facing);
        Bounds seen{turn * mesh.positions.front()};
        for (const Vec3& position : mesh.positions) seen.Include(turn * position);
        // A mesh of 2 by 1 units on 300 by 300 cells fits at 150 across and 300 up; the smaller
        // counts, so zoom 0.9 gives 135 cells a unit.
        const Vec2 fits = Vec2(size) / glm::max(Vec2(seen.size), 1e-6f);
        scale = zoom * std::min(fits.x, fits.y);
        const Vec3 middle{Vec2(size) * (0.5f + shift), 0};
        fromWorld = ComposeMatrix(middle - seen.center * scale, turn, Vec3(scale));
        for (std::uint32_t i = 0; i < mesh.indices.size(); i += 3) Fill(mesh, i);
    }

    Vec3 Place(Vec3 point) const { return fromWorld * Vec4(point, 1); }
    Hit At(glm::ivec2 cell) const {
        return cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y ? Hit{}
                                                                                : hits[cell.y * size.x + cell.x];
    }

    Mat4 fromWorld;
    float scale = 1; ///< cells in a unit

private:
    void Fill(const Mesh& mesh, std::uint32_t triangle) {
        const auto corner = [&](int i) { return Place(mesh.positions[mesh.indices[triangle + i]]); };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const Vec2 ab = b - a, ac = c - a;
        const float area = Cross(ab, ac);
        // Triangles that are edge-on or turned away are left out, which also keeps zero out of the
        // division by `area`.
        if (area >= 0) return;
        // For a triangle off the grid `low` can pass `high`, and the loops do nothing: x from 310
        // on 300 cells would run from 310 to 299.
        const glm::ivec2 low = glm::max(Vec2(glm::min(a, glm::min(b, c))), Vec2(0));
        const glm::ivec2 high = glm::min(Vec2(glm::max(a, glm::max(b, c))), Vec2(size - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a);
                const Vec2 weights = Vec2(Cross(offset, ac), Cross(ab, offset)) / area;
                // The slack keeps a cell centre on a shared edge from falling between both
                // triangles.
                if (std::min({weights.x, weights.y, 1 - weights.x - weights.y}) < -1e-5f) continue;
                const float depth = a.z + (b.z - a.z) * weights.x + (c.z - a.z) * weights.y;
                Hit& hit = hits[y * size.x + x];
                if (depth < hit.depth) hit = {depth, triangle, weights};
            }
        }
    }

    glm::ivec2 size;
    std::vector<Hit> hits;
};

/// A model under a light, before a camera.
class Studio {
public:
    // The light turns with the camera and takes half its pitch, so portraits from different sides
    // are lit alike.
    Studio(const Mesh& mesh, const Portrait& portrait)
        : mesh(mesh),
          portrait(portrait),
          facing(FromEuler(portrait.view.x, portrait.view.y, 0)),
          toLight(Normalized(FromEuler(portrait.view.x / 2, portrait.view.y, 0) * Light::kUsualSource)),
          seen(mesh, facing, portrait.size * kSamples, portrait.zoom, portrait.shift),
          toWorld(glm::inverse(seen.fromWorld)),
          lit(mesh, LookRotation(-toLight), glm::ivec2(kShadowSide), 0.98f),
          overhead(mesh, FromEuler(74, portrait.view.y + 50, 0), glm::ivec2(kShadowSide), 0.98f) {}

    /// Premultiplied.
    Vec4 Sample(glm::ivec2 cell) const {
        const Vec2 place = (Vec2(cell) + 0.5f) / Vec2(portrait.size * kSamples);
        // The nine samples of a pixel turn the shadow taps by 0 to 320 degrees, which smooths
        // their average. Cell (4, 2) is sample 1 + 2 * 3 = 7 and turns by 280.
        const auto spin = static_cast<float>(cell.x % kSamples + cell.y % kSamples * kSamples) * 40;
        const Raster::Hit hit = seen.At(cell);
        if (hit.depth < kFar) return {glm::clamp(Shade(hit, spin), 0.f, 1.f), 1};

        // Rows count upwards, so the ramp starts at the top.
        const Color behind = Ramp(portrait.background, 1 - place.y, kTransparent);
        // The shadow fades out before the picture's edge can cut it off.
        const float inside = std::min({place.x, place.y, 1 - place.x, 1 - place.y});
        const float dark = GroundShadow(cell, spin) * (behind.a < 1 ? SmoothStep(0, 1, inside / 0.08f) : 1);
        return glm::mix(behind.WithAlpha(1).ToVec4() * behind.a, kShadowColor.ToVec4(), dark);
    }

private:
    /// The share of a disc round the point, `radius` cells wide, that the raster's light reaches.
    static float Open(const Raster& raster, Vec3 point, float radius, float spin) {
        static const auto disc = [] {
            std::array<Vec2, kShadowTaps> taps;
            for (int i = 0; i < kShadowTaps; ++i) {
                const auto n = static_cast<float>(i);
                // Golden-angle steps keep the taps from lining up. An exponent of 0.5 would spread
                // them evenly; 0.7 draws them towards the middle.
                taps[i] = Rotated({std::pow((n + 0.5f) / kShadowTaps, 0.7f), 0}, n * kGoldenAngle);
            }
            return taps;
        }();
        const Vec3 place = raster.Place(point);
        const Vec2 x = Rotated({radius, 0}, spin), y{-x.y, x.x};
        // A cell that is empty or off the raster has depth kFar and counts as lit. If 18 of 24
        // taps find nothing in front of the point, the share is 0.75.
        const auto reached = std::ranges::count_if(
            disc, [&](Vec2 tap) { return raster.At(glm::floor(Vec2(place) + x * tap.x + y * tap.y)).depth > place.z; });
        return static_cast<float>(reached) / kShadowTaps;
    }

    Vec3 Shade(const Raster::Hit& hit, float spin) const {
        constexpr float kBlur = 9;
        const auto blend = [&](const auto& values) {
            const auto at = [&](int corner) { return values[mesh.indices[hit.triangle + corner]]; };
            return at(0) + (at(1) - at(0)) * hit.weights.x + (at(2) - at(0)) * hit.weights.y;
        };
        const Vec3 normal = Normalized(blend(mesh.normals));
        // The point is lifted by the blur's radius in world units, lest the surface shade itself:
        // at 250 cells a unit, 9 cells are 0.036.
        const float sunlit = Open(lit, blend(mesh.positions) + normal * (kBlur / lit.scale), kBlur, spin);
        return ShadeLit(blend(mesh.colors).ToVec4(), normal, facing * kBack, toLight,
                        Lerp(1, sunlit, light.shadowStrength), light, portrait.finish);
    }

    float GroundShadow(glm::ivec2 cell, float spin) const {
        constexpr float kBlur = 45;
        const Vec3 start = toWorld * Vec4(Vec2(cell), 0, 1), ahead = facing * kForward;
        // A view must look down to meet the ground ahead; a nearly level one would divide by
        // almost 0 below.
        if (portrait.shadow <= 0 || ahead.y > -0.01f) return 0;
        // The ground lies at the mesh's lowest point: from a height of 3 above it, with `ahead.y`
        // at -0.5, the ray goes 6 units.
        const Vec3 ground = start + ahead * ((mesh.LocalBounds().Min().y - start.y) / ahead.y);
        return portrait.shadow * (1 - Open(overhead, ground, kBlur, spin));
    }

    // The mesh and the portrait must outlive the studio. Members are built in the order written
    // here: `seen` needs `facing`, `toWorld` needs `seen`, and `lit` needs `toLight`.
    const Mesh& mesh;
    const Portrait& portrait;
    const Light light;
    const Quat facing;
    const Vec3 toLight;
    const Raster seen;
    const Mat4 toWorld;
    const Raster lit, overhead;
};

Portrait PortraitOf(const Value& recipe) {
    const Value* written = recipe.Find("portrait");
    return written ? ValueAs<Portrait>(*written) : Portrait{};
}

std::string PngAddress(const std::vector<Pixel>& pixels, glm::ivec2 size) {
    // An image starts at its top row, so the last row goes first. Cairo's ARGB32 is a
    // premultiplied 32-bit number, which lies as B, G, R, A in the memory of a little-endian
    // machine.
    std::vector<std::uint8_t> rows;
    for (int y = size.y - 1; y >= 0; --y) {
        for (const Pixel p : std::span(pixels).subspan(y * size.x, size.x))
            rows.insert(rows.end(), {p.b, p.g, p.r, p.a});
    }
    // The surface uses `rows` in place and must not outlive it; declared later, it is destroyed
    // first.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
        cairo_surface_destroy);
    std::vector<unsigned char> png;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        std::copy_n(data, length, std::back_inserter(*static_cast<std::vector<unsigned char>*>(out)));
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    const std::unique_ptr<char, decltype(&g_free)> text(g_base64_encode(png.data(), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

} // namespace

std::vector<Pixel> DrawPortrait(const Mesh& mesh, const Portrait& portrait) {
    const glm::ivec2 size = portrait.size;
    // The check comes before the studio, whose camera raster has nine cells a pixel: 2048 pixels a
    // side already make 6144 cells.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide || portrait.zoom <= 0) {
        throw std::runtime_error("a portrait needs a size from 1 to 2048 and a zoom above 0");
    }
    const Studio studio(mesh, portrait);
    std::vector<Pixel> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum{0};
            for (int i = 0; i < kSamples * kSamples; ++i) {
                // Sample 5 is column 2 of row 1. Since the colours are premultiplied, clear
                // samples do not tint the model's edge.
                sum += studio.Sample({x * kSamples + i % kSamples, y * kSamples + i / kSamples});
            }
            sum /= kSamples * kSamples;
            pixels.push_back(Pixel::From({sum.r, sum.g, sum.b, sum.a}));
        }
    }
    return pixels;
}

Bytes BakePortrait(const Mesh& mesh, const Portrait& portrait) {
    return Picture::Encode({.width = portrait.size.x, .height = portrait.size.y}, DrawPortrait(mesh, portrait));
}

void BakePortraits(BakeJob& job, const std::function<bool(const std::string&)>& wanted) {
    ModelLibrary library(job);
    for (const auto& [name, recipe] : library.File(job.Path()).Entries()) {
        // Asking first spares the building of unwanted models. A recipe without a portrait entry
        // gets the default one.
        if (wanted(name))
            job.Emit(name, Picture::kExtension, BakePortrait(BuildModel(recipe, library), PortraitOf(recipe)));
    }
}

std::string InlinePortraits(std::string svg, BakeJob& job) {
    constexpr std::string_view kAttribute = "href=\"", kMark = "href=\"model:";
    ModelLibrary library(job);
    for (auto at = svg.find(kMark); at != svg.npos; at = svg.find(kMark, at)) {
        const auto start = at + kMark.size(), end = svg.find('"', start);
        Value name(svg.substr(start, end - start));
        // With the job's path as its source, the name is looked up from the folder of the SVG.
        name.SetSource(job.Path(), 1);
        const Value& recipe = library.Find(name);
        const Portrait portrait = PortraitOf(recipe);
        // The attribute and its quotes stay, while `model:` and the name give way to the data. The
        // next search starts at that data, which holds no quote and so cannot match the mark.
        at += kAttribute.size();
        svg.replace(at, end - at, PngAddress(DrawPortrait(BuildModel(recipe, library), portrait), portrait.size));
    }
    return svg;
}

} // namespace dawdle::bake
