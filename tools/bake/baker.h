#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/value.h"

namespace dawdle::bake {

/// What baking one source file read and made.
struct BakeResult {
    std::map<std::string, Bytes> assets;          ///< by name, with the extension
    std::map<std::string, std::string> resources; ///< resource path to asset name
    std::vector<std::string> dependencies;        ///< other content files, there or not; "folder*suffix" is a listing
};

/// The baking of one source file. Jobs run on several threads at once.
class BakeJob {
public:
    BakeJob(std::string contentFolder, std::string path);
    /// For a source that is not on disk.
    BakeJob(std::string contentFolder, std::string path, Bytes source);

    /// The source's path under content/: "toys/bubble_wrap/art.svg".
    const std::string& Path() const { return path; }
    std::string Folder() const;
    /// The file's name up to its first dot.
    std::string Stem() const;
    const Bytes& Source() const { return source; }
    /// The source as YAML, with `repeat:` in lists and `$variables` expanded (see expand.h).
    Value Document();

    // Other files, by path under content/. The job is baked again when one of them changes, comes or goes.
    bool Exists(const std::string& otherPath);
    /// Throws when it is missing.
    Bytes Read(const std::string& otherPath);
    /// Exactly as written.
    Value ReadYaml(const std::string& otherPath);
    /// The files of a folder, not of its subfolders, whose names end in `suffix`.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix);
    /// Finds a file as assets are found: from `fromFolder` upwards, then in common/. Empty when there is none.
    std::string Locate(std::string_view name, std::string_view fromFolder);

    /// Makes the asset "<the source's folder>/<name>.<extension>".
    void Emit(std::string_view name, std::string_view extension, Bytes bytes);
    /// Lets code load an emitted asset by that resource path too.
    void NameResource(std::string_view resourcePath, std::string_view name, std::string_view extension);

    BakeResult result;

private:
    void DependOn(const std::string& dependency);
    std::string AssetName(std::string_view name, std::string_view extension) const;

    std::string contentFolder, path;
    Bytes source;
};

/// Compiles one kind of source file. Declare it as a constant; faults are thrown, at best as `ContentError`.
struct Baker {
    /// `suffix` is ".svg", or "sounds.yaml" for files named so or "<anything>.sounds.yaml"; the longest match wins.
    /// One that ends in a slash takes every file of that folder under content/.
    /// `code` names the folders that hold the baker's code, with commas between them: a bare name is under
    /// tools/bake, a path is from the project's root. A change there bakes its files again.
    Baker(std::string suffix, std::string code, std::function<void(BakeJob&)> bake);

    static std::vector<Baker>& All();

    std::string suffix, code;
    std::function<void(BakeJob&)> bake;
};

/// For each template and document, the assets that it names directly.
using AssetNeeds = std::map<std::string, std::set<std::string>>;

/// Work on the finished output, such as packing bundles; `Content` is open on it. Runs whenever anything changed.
struct AfterBake {
    using Step = std::function<void(const std::string& outputFolder, const AssetNeeds& needs)>;
    explicit AfterBake(Step step);
    static std::vector<Step>& All();
};

/// The sorted paths under `contentFolder` of a folder's files whose names end in `suffix`.
std::vector<std::string> ListFolder(const std::string& contentFolder, const std::string& folder,
                                    std::string_view suffix);
/// `file` is the name that values and faults carry.
Value ParseYaml(const std::string& text, std::string_view file);

} // namespace dawdle::bake
