/*
 * Turns a sounds.yaml file into WAV clips. For each recipe whose name does not start with an
 * underscore, the Cookbook settles every `like`, MakeClips makes the clips, and the job writes
 * them and names their resources. The Cookbook keeps the documents it has read for the length of
 * one job, and a stack of the recipes being resolved keeps `like` from going round in circles.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bake/baker.h"
#include "bake/expand.h"
#include "bake/sounds/master.h"
#include "engine/content/store.h"

namespace dawdle::bake::sound {
namespace {

constexpr std::string_view kSuffix = "sounds.yaml";

/// The recipes that one file can build on.
class Cookbook {
public:
    // The job's own document goes in first, so a `like` that leads back to this file finds it here
    // and does not read it again.
    explicit Cookbook(BakeJob& job) : job(job) { files[job.Path()] = job.Document(); }

    const Value& Own() { return files[job.Path()]; }

    /// The recipe with every `like` in it replaced by what it names.
    Value Resolved(const Value& recipe) {
        if (!recipe.IsMap()) return recipe;
        // Recipes are told apart by address. Map entries stay where they are when more files are
        // read, so these pointers keep their meaning.
        underway.push_back(&recipe);
        Value result = Value::Map();
        if (const Value* like = recipe.Find("like")) {
            // The base is resolved completely before anything is laid over it, so a chain of
            // `like` works from the far end. The four keys erased next belong to one sound alone
            // and are not passed on.
            result = Resolved(Find(*like));
            for (const char* own : {"variants", "vary", "resource", "loudness"}) result.Erase(own);
        }
        result.SetSource(recipe);
        for (const auto& [key, value] : recipe.Entries()) {
            if (key == "like") continue;
            result.Set(key, value);
            if (key != "layers") continue;
            // Layers may have a `like` of their own. Inherited layers were settled along with the
            // base, so just the ones written here are left.
            for (Value& layer : result.Find(key)->Items()) layer = Resolved(layer);
        }
        underway.pop_back();
        return result;
    }

private:
    /// Looks from the folder of the file that asks upwards, then in common/.
    const Value& Find(const Value& like) {
        // The part after the last slash is the recipe's name; without a slash it is the whole
        // text.
        const std::string path = like.AsText(), name = path.substr(path.rfind('/') + 1);
        for (const std::string& place : Content::PlacesToLook(path, Content::FolderOf(like.File()))) {
            if (const Value* found = FindIn(std::string(Content::FolderOf(place)), name)) return *found;
        }
        throw ContentError(like, fmt::format("there is no other sound called '{}'", path));
    }

    const Value* FindIn(const std::string& folder, const std::string& name) {
        std::vector<std::string> candidates = job.List(folder, kSuffix);
        // Within its own folder, the file being baked comes before its neighbours.
        if (folder == job.Folder()) candidates.insert(candidates.begin(), job.Path());
        for (const std::string& file : candidates) {
            if (!files.contains(file)) files[file] = ExpandDocument(job.ReadYaml(file));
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
        // Such a recipe makes no clip but can still be named by a `like`.
        if (name.starts_with('_')) continue;
        const Value recipe = cookbook.Resolved(written);
        for (const SoundClip& clip : MakeClips(name, recipe)) {
            job.Emit(clip.name, SoundClip::kExtension, clip.ToWav());
            if (const Value* resource = recipe.Find("resource")) {
                // Whatever a clip's name has beyond the recipe's is added to the resource: for a
                // recipe `tap`, a clip `tap_2` with the resource `ui/tap` becomes `ui/tap_2`.
                job.NameResource(resource->AsText() + clip.name.substr(name.size()), clip.name, SoundClip::kExtension);
            }
        }
    }
}

const Baker kBaker(std::string(kSuffix), "sounds", BakeSounds);

} // namespace
} // namespace dawdle::bake::sound
