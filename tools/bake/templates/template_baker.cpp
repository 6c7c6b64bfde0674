/*
 * Bakes YAML templates into encoded trees of objects, and passes plain text files and editions on
 * with little change. A template arrives with its variables expanded; Finished takes off its
 * resource and scene keys and settles its name, then Includer works in other templates and
 * patches. Includer goes from the inside out: children first, then the included template, then the
 * node's own values over it, and patches last. Override decides how one object is laid over
 * another in both of those final steps.
 */
#include "bake/templates/template_baker.h"

#include <filesystem>

#include "bake/expand.h"
#include "engine/content/resources.h"
#include "engine/content/store.h"
#include "engine/content/templates.h"

namespace dawdle::bake {
namespace {

// Depth counts templates within templates, not nested children, so a chain of 30 includes still
// passes and the next one is taken for a cycle.
constexpr int kMaxIncludeDepth = 30;

// The value is copied out before the key is erased. A missing key gives a null value, which
// callers test for.
Value TakeKey(Value& map, std::string_view key) {
    Value taken = map.Find(key) ? map.At(key) : Value();
    map.Erase(key);
    return taken;
}

// Whatever isn't listed counts as a component. A new plain field of an object has to be added
// here, or `false` would delete it: that is why `active: false` is stored.
bool IsComponentKey(const std::string& key) {
    constexpr std::string_view kOwnKeys[] = {"name",     "tag",      "layer", "active",
                                             "position", "rotation", "scale", "children"};
    return std::ranges::count(kOwnKeys, key) == 0;
}

// Only a map over a map goes deeper. Laying {size: {x: 5}} over {size: {x: 1, y: 2}} keeps y,
// while lists and single values are replaced whole. Inside a component, `false` is an ordinary
// value.
void MergeMaps(Value& base, const Value& changes) {
    for (const auto& [key, value] : changes.Entries()) {
        Value* present = base.Find(key);
        if (present && present->IsMap() && value.IsMap()) {
            MergeMaps(*present, value);
        } else {
            base.Set(key, value);
        }
    }
}

/// Children are added, components are changed field by field or dropped by `false`, and the rest is replaced.
void Override(Value& node, const Value& changes) {
    for (const auto& [key, value] : changes.Entries()) {
        Value* present = node.Find(key);
        // This test comes first, so that `false` drops a component instead of being merged into
        // it.
        if (IsComponentKey(key) && value.IsBool() && !value.AsBool()) {
            node.Erase(key);
        } else if (present && key == "children") {
            // New children go behind the present ones and are not matched by name; changing an
            // existing child takes a `patch:`.
            std::ranges::copy(value.Items(), std::back_inserter(present->Items()));
        } else if (present && IsComponentKey(key)) {
            MergeMaps(*present, value);
        } else {
            node.Set(key, value);
        }
    }
}

/// By slash path; its first name may lie at any depth.
Value* FindNode(Value& node, std::string_view path, bool deep = true) {
    // The search covers what lies below `node`; the node itself is never a match.
    Value* children = node.Find("children");
    if (!children) return nullptr;
    const auto slash = path.find('/');
    for (Value& child : children->Items()) {
        if (!child.Find("name") || child.At("name").AsText() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &child;
        // If this child lacks the rest of the path, the search goes on to its siblings, so
        // "arm/hand" can pass over a first "arm" without a hand. Names after the first must be
        // direct children, hence `false`.
        if (Value* found = FindNode(child, path.substr(slash + 1), false)) return found;
    }
    for (Value& child : children->Items()) {
        // Descending only after all direct children have failed makes a near match win over a
        // deeper one.
        if (Value* found = deep ? FindNode(child, path) : nullptr) return found;
    }
    return nullptr;
}

/// Works `use:` and `patch:` into a tree whose variables are already expanded.
class Includer {
public:
    explicit Includer(BakeJob& job) : job(job) {}

    Value Resolve(Value node, int depth = 0) {
        if (!node.IsMap()) throw ContentError(node, "expected an object with a name and components");
        // These keys come off first, so they neither reach the output nor get laid over the
        // included template as if they were components.
        const Value use = TakeKey(node, "use"), with = TakeKey(node, "with"), patch = TakeKey(node, "patch");
        if (Value* children = node.Find("children")) {
            for (Value& child : children->Items()) child = Resolve(std::move(child), depth);
        }
        if (!use.IsNull()) {
            if (depth == kMaxIncludeDepth) throw ContentError(use, "this template includes itself");
            // The included tree is resolved completely, with its own includes and patches, before
            // this node's values go over it.
            Value included = Resolve(Included(use, with), depth + 1);
            Override(included, node);
            node = std::move(included);
        } else if (!with.IsNull()) {
            throw ContentError(with, "\"with\" belongs to a \"use\"");
        }
        // Patches run last, so their paths can reach objects from the included template as well as
        // the node's own children.
        for (const auto& [path, changes] : patch.Entries()) {
            Value* target = FindNode(node, path);
            if (!target) throw ContentError(changes, "there is no object \"" + path + "\" to patch");
            // The changes are resolved too, so children that a patch adds may have a `use:` of
            // their own.
            Override(*target, Resolve(changes, depth));
        }
        return node;
    }

private:
    Value Included(const Value& use, const Value& with) {
        std::string name = use.AsText();
        if (!name.ends_with(".yaml")) name += ".yaml";
        // The search starts from the folder of the file in which the `use:` is written, which for
        // nested includes is not the job's own file.
        const std::string path = job.Locate(name, Content::FolderOf(use.File()));
        if (path.empty()) throw ContentError(use, "there is no template " + name);
        // The cache holds the document before expansion, because every use may bring different
        // `with` values.
        if (!parsed.contains(path)) parsed[path] = job.ReadYaml(path);
        Value included = ExpandDocument(parsed[path], with);
        // These keys describe the included file itself. Left in, they would pass for components of
        // the object.
        for (const char* key : {"resource", "scene", "partial"}) included.Erase(key);
        if (!included.Find("name")) included.Set("name", std::filesystem::path(path).stem().string());
        return included;
    }

    BakeJob& job;
    std::map<std::string, Value> parsed;
};

/// Unnamed, a template takes the last word of its resource path, or else `stem`.
Value Finished(BakeJob& job, Value node, const std::string& stem) {
    const Value resource = TakeKey(node, "resource"), scene = TakeKey(node, "scene");
    for (const auto& path : ValueAs<std::vector<std::string>>(resource)) {
        job.NameResource(path, stem, kTemplateExtension);
        // The first path gives the name and later ones find it set: "props/lamp" gives "lamp", and
        // a path without a slash is taken whole.
        if (!node.Find("name")) node.Set("name", path.substr(path.rfind('/') + 1));
    }
    // The name must be set before resolving, so that it replaces the name of a template included
    // at the top.
    if (!node.Find("name")) node.Set("name", stem);
    node = Includer(job).Resolve(std::move(node));
    if (scene.IsNull()) return node;

    job.NameResource(std::string(kScenePrefix) + scene.AsText(), stem, kTemplateExtension);
    // Checking after resolving also catches components that came in through a `use:`.
    for (const auto& [key, value] : node.Entries()) {
        if (key != "name" && key != "children") throw ContentError(value, "a scene has nothing but children");
    }
    return node;
}

void BakeTemplate(BakeJob& job) {
    // A partial one only makes sense inside another, which is where it is checked.
    if (ParseYaml(job.Source(), job.Path()).Find("partial")) return;
    job.Emit(job.Stem(), kTemplateExtension, ExpandTemplate(job).Encode());
}

void BakeTemplates(BakeJob& job) {
    // The document is kept in a variable so that it outlives the loop over its entries.
    const Value document = job.Document();
    for (const auto& [name, node] : document.Entries())
        job.Emit(name, kTemplateExtension, Finished(job, node, name).Encode());
}

// The source goes out as it is, unparsed, and under one extension whatever its own was.
void BakeText(BakeJob& job) {
    job.Emit(std::filesystem::path(job.Path()).stem().string(), TextFile::kExtension, job.Source());
}

// Variables are expanded as far as job.Document() does so, but includes and patches are not worked
// in.
void BakeEdition(BakeJob& job) {
    job.Emit(job.Stem(), "edition", job.Document().Encode());
}

const Baker kBakers[] = {
    {".yaml", "templates", BakeTemplate}, {"templates.yaml", "templates", BakeTemplates},
    {".txt", "templates", BakeText},      {".json", "templates", BakeText},
    {".xml", "templates", BakeText},      {".csv", "templates", BakeText},
    {".bin", "templates", BakeText},      {"editions/", "templates", BakeEdition},
};

} // namespace

Value ExpandTemplate(BakeJob& job) {
    return Finished(job, job.Document(), job.Stem());
}

} // namespace dawdle::bake
