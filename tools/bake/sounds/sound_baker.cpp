#include <algorithm>

#include <fmt/format.h>

#include "bake/baker.h"
#include "bake/sounds/master.h"

namespace dawdle::bake::sound {
namespace {

constexpr std::string_view kSuffix = "sounds.yaml";

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash));
}

/// The recipes that one file can build on.
class Cookbook {
public:
    explicit Cookbook(BakeJob& job) : job(job) { files[job.Path()] = job.Document(); }

    const Value& Own() { return files[job.Path()]; }

    /// The recipe with every `like` in it replaced by what it names.
    Value Resolved(const Value& recipe) {
        if (!recipe.IsMap()) return recipe;
        underway.push_back(&recipe);
        Value result = Value::Map();
        if (const Value* like = recipe.Find("like")) {
            result = Resolved(Find(*like));
            for (const char* own : {"variants", "vary", "resource", "loudness"}) result.Erase(own);
        }
        result.SetSource(recipe);
        for (const auto& [key, value] : recipe.Entries()) {
            if (key == "like") continue;
            result.Set(key, value);
            if (key != "layers") continue;
            for (Value& layer : result.Find(key)->Items()) layer = Resolved(layer);
        }
        underway.pop_back();
        return result;
    }

private:
    /// Looks from the folder of the file that asks upwards, then in common/.
    const Value& Find(const Value& like) {
        const std::string path = like.AsText(), subfolder = FolderOf(path), name = path.substr(path.rfind('/') + 1);
        std::vector<std::string> folders{FolderOf(like.File().empty() ? job.Path() : like.File())};
        while (!folders.back().empty()) folders.push_back(FolderOf(folders.back()));
        folders.emplace_back("common");

        for (std::string folder : folders) {
            folder += (folder.empty() || subfolder.empty() ? "" : "/") + subfolder;
            if (const Value* found = FindIn(folder, name)) return *found;
        }
        throw ContentError(like, fmt::format("there is no other sound called '{}'", path));
    }

    const Value* FindIn(const std::string& folder, const std::string& name) {
        for (const std::string& file : job.List(folder, kSuffix)) {
            if (!files.contains(file)) files[file] = job.ReadYaml(file);
            const Value* found = files[file].Find(name);
            // Passing over the recipes under way lets a game's `tap` be like the common one, and ends any circle.
            if (found && std::ranges::find(underway, found) == underway.end()) return found;
        }
        return nullptr;
    }

    BakeJob& job;
    std::map<std::string, Value> files;
    std::vector<const Value*> underway;
};

void BakeSounds(BakeJob& job) {
    Cookbook cookbook(job);
    for (const auto& [name, written] : cookbook.Own().Entries()) {
        if (name == "params" || name.starts_with('_')) continue;
        const Value recipe = cookbook.Resolved(written);
        for (const SoundClip& clip : MakeClips(name, recipe)) {
            job.Emit(clip.name, SoundClip::kExtension, clip.ToWav());
            if (const Value* resource = recipe.Find("resource")) {
                job.NameResource(resource->AsText() + clip.name.substr(name.size()), clip.name, SoundClip::kExtension);
            }
        }
    }
}

const Baker kBaker(std::string(kSuffix), "sounds", BakeSounds);

} // namespace
} // namespace dawdle::bake::sound
