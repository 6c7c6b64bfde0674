/*
 * Builds the model recipes of a job's file into meshes with coarser copies and emits them, with a
 * portrait where a recipe has one. BuildModel runs the recursive Build once to measure the model,
 * then up to once per level of detail. Build makes shapes with BuildShape, follows references
 * through the library and hands each part to FinishPart. One ModelLibrary serves the whole job, so
 * a file that several recipes name is read once.
 */
#include "bake/models/model.h"

#include <filesystem>

#include "bake/expand.h"
#include "bake/models/part.h"
#include "bake/models/portrait.h"

namespace dawdle::bake {
namespace {

constexpr std::string_view kSuffix = "models.yaml";
constexpr int kDeepestNesting = 24;
constexpr float kWorthACopy = 0.75f; ///< of the triangles of the copy before
constexpr float kSpeck = 4;          ///< in tolerances: coarse copies leave out a part that is smaller
constexpr int kSpecklessSides = 6;
constexpr float kBendingEdges = 28; ///< across a model with blend shapes

/// One level of detail; the error is a share of the model's diagonal.
struct Level {
    float error;
    int fewestSides;
};
constexpr Level kLevels[] = {{0.0004f, 16}, {0.0013f, 12}, {0.004f, 8}, {0.01f, 6}, {0.02f, 6}, {0.045f, 4}, {0.1f, 4}};

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z), 1e-6f});
}

Mesh Build(const Value& recipe, ModelLibrary& library, shapes::Detail detail, int nesting = 0) {
    if (nesting > kDeepestNesting) throw ContentError(recipe, "a model is part of itself");
    Mesh mesh;
    if (recipe.IsList()) {
        for (const Value& item : recipe.Items()) {
            const Mesh piece = Build(item, library, detail, nesting + 1);
            // At an error of 0.02, a piece of a top-level list is a speck below 8% of the model's
            // diagonal. The first piece stays whatever its size, so a list of specks does not come
            // out empty.
            const bool isSpeck = Length(piece.LocalBounds().size) < kSpeck * detail.tolerance;
            if (!isSpeck || mesh.indices.empty() || detail.fewestSides > kSpecklessSides) mesh.Append(piece);
        }
        return mesh;
    }
    const auto part = ValueAs<Part>(recipe);
    // The shape is built before its scale applies, so the tolerance shrinks by it. On a curve,
    // twice the sides leave a quarter of the error, hence the square: `detail` 2 quarters the
    // tolerance and doubles the sides.
    detail.tolerance /= Largest(part.scale) * part.detail * part.detail;
    detail.fewestSides = RoundToInt(static_cast<float>(detail.fewestSides) * part.detail);
    detail.longestEdge = part.edge.value_or(detail.longestEdge / Largest(part.scale));
    const auto contents = [&] {
        if (!part.model.IsNull()) return Build(library.Find(part.model), library, detail, nesting + 1);
        return part.parts.IsNull() ? BuildShape(part, detail) : Build(part.parts, library, detail, nesting + 1);
    };
    mesh = contents();
    if (mesh.indices.empty()) throw ContentError(recipe, "this part has no surface");
    // Bending needs corners inside flat faces too. The first build gives the size; `contents` sees
    // `detail` by reference, so the second uses the new edge length, 0.1 for a mesh 2.8 across.
    if (!part.shapes.empty() && !part.edge) {
        detail.longestEdge = Largest(mesh.LocalBounds().size) / kBendingEdges;
        mesh = contents();
    }
    return FinishPart(std::move(mesh), part);
}

void BakeModels(BakeJob& job) {
    ModelLibrary library(job);
    for (const auto& [name, recipe] : library.File(job.Path()).Entries()) {
        const Mesh mesh = BuildModel(recipe, library);
        job.Emit(name, Mesh::kExtension, mesh.Encode());
        if (const Value* portrait = recipe.Find("portrait")) {
            job.Emit(name, Picture::kExtension, BakePortrait(mesh, ValueAs<Portrait>(*portrait)));
        }
    }
}

const Baker baker{
    std::string(kSuffix),
    "models,src/engine/render/mesh.cpp,src/engine/render/mesh_shapes.cpp,src/engine/render/mesh_shaders.cpp,"
    "src/engine/render/light.h,src/engine/render/picture.cpp,src/engine/sprites/polygon.cpp",
    BakeModels};

} // namespace

const Value& ModelLibrary::File(const std::string& path) {
    if (const auto known = files.find(path); known != files.end()) return known->second;
    // The file is read before the entry is made, so a failed read leaves none behind. References
    // into a std::map survive later insertions, which callers rely on while they hold a recipe and
    // load others.
    return files[path] = ExpandDocument(job.ReadYaml(path));
}

const Value& ModelLibrary::Find(const Value& name) {
    const std::filesystem::path written = name.AsText();
    const std::string own(name.File()), model = written.filename();
    if (const auto file = files.find(own); file != files.end() && !written.has_parent_path()) {
        if (const Value* recipe = file->second.Find(model)) return *recipe;
    }
    // From a/b/models.yaml the search goes through a/b, a, the root and then common; a name such
    // as props/crate looks in the props folder under each.
    std::vector<std::filesystem::path> folders{std::filesystem::path(own).parent_path()};
    while (!folders.back().empty()) folders.push_back(folders.back().parent_path());
    folders.emplace_back("common");
    for (const auto& folder : folders) {
        for (const std::string& path : job.List((folder / written).parent_path(), kSuffix)) {
            if (const Value* recipe = File(path).Find(model)) return *recipe;
        }
    }
    throw ContentError(name, "there is no model '" + name.AsText() + "'");
}

Mesh BuildModel(const Value& recipe, ModelLibrary& library) {
    // Under so large a tolerance any piece would be a speck; 8 sides, above kSpecklessSides, keep
    // them in the measurement.
    const float diagonal = Length(Build(recipe, library, {.tolerance = 1e9f, .fewestSides = 8}).LocalBounds().size);
    if (!(diagonal > 0)) throw ContentError(recipe, "this model has no surface");
    Mesh model;
    for (const auto& [error, fewestSides] : kLevels) {
        Mesh mesh = Build(recipe, library, {error * diagonal, fewestSides});
        mesh.error = error * diagonal;
        // A copy is compared with the last one kept, not the last one tried: after 1000 triangles,
        // 800 is dropped and 740 is kept.
        const Mesh& finer = model.coarser.empty() ? model : model.coarser.back();
        if (model.indices.empty()) {
            model = std::move(mesh);
        } else if (static_cast<float>(mesh.indices.size()) < kWorthACopy * static_cast<float>(finer.indices.size())) {
            model.coarser.push_back(std::move(mesh));
        }
        // A model with blend shapes keeps its finest level alone.
        if (!model.blendShapes.empty()) break;
    }
    return model;
}

} // namespace dawdle::bake
