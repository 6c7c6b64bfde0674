#pragma once

#include <map>
#include <string>

#include "bake/baker.h"
#include "engine/render/mesh.h"

namespace dawdle::bake {

/// The model recipes that a job can name: those of a file's folder, of its parents and of common/.
class ModelLibrary {
public:
    explicit ModelLibrary(BakeJob& job) : job(job) {}

    /// The recipes of one file, by name.
    const Value& File(const std::string& path);
    /// The recipe that `name` means where it is written; throws when there is none.
    const Value& Find(const Value& name);

private:
    BakeJob& job;
    std::map<std::string, Value> files;
};

/// The mesh of a recipe (see docs/models.md), with its coarser copies.
Mesh BuildModel(const Value& recipe, ModelLibrary& library);

} // namespace dawdle::bake
