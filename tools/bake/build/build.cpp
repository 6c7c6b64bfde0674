/*
 * Bakes the content folder into the output folder and redoes only what has changed. BakeAll
 * compares a stamp of the sources with the last one and returns at once when they match. Otherwise
 * a Bake places the sources on several threads, each from the previous output, the cache or a
 * fresh compile, and then merges their indexes and deletes leftovers. Checks and AfterBake steps
 * follow as long as there are no faults. Errors caught by Try become fault lines that BakeAll
 * returns, and the stamp is written only when there are none.
 */
#include "bake/build/build.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "bake/build/cache.h"
#include "engine/content/store.h"
#include "engine/content/templates.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace dawdle::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStampFile = ".stamp";
constexpr std::string_view kStateFile = ".state";

/// What a source has put into the output folder.
struct Placed {
    // The cache key the source was placed under. A source whose key still matches is left as it
    // stands in the output; WriteIndex empties the key to prevent that.
    std::string key;
    ContentIndex index;
};
using State = std::map<std::string, Placed>;

// A missing state file gives an empty state, so that no source counts as placed. The fields are
// read in the order in which WriteState writes them.
State ReadState(const fs::path& output) {
    State state;
    const Bytes bytes = ReadFile(output / kStateFile).value_or("");
    for (ByteReader in(bytes); !in.AtEnd();) {
        Placed& placed = state[std::string(in.ReadText())];
        placed.key = in.ReadText();
        placed.index = ContentIndex::Decode(in.ReadText());
    }
    return state;
}

void WriteOrThrow(const fs::path& path, std::string_view bytes) {
    if (!WriteFile(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

void WriteState(const fs::path& output, const State& state) {
    ByteWriter out;
    for (const auto& [path, placed] : state) {
        out.WriteText(path);
        out.WriteText(placed.key);
        out.WriteText(placed.index.Encode());
    }
    WriteOrThrow(output / kStateFile, out.bytes);
}

std::vector<std::string> SourcePaths(const fs::path& content) {
    std::vector<std::string> paths;
    std::error_code noContent;
    // With the error code, a missing content folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(content, noContent)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            paths.push_back(entry.path().lexically_relative(content));
        }
    }
    // Directory order is unspecified; sorting keeps the stamp the same for the same files.
    std::ranges::sort(paths);
    return paths;
}

/// Changes when any source does, or this program, which holds the components that templates are checked against.
std::string Stamp(const fs::path& content, const std::vector<std::string>& paths) {
    const auto describe = [](const fs::path& file) {
        // Size and time stand in for the contents, which keeps the check cheap. A file that was
        // merely touched starts a run, where the keys then decide what is baked.
        return fmt::format("{} {} ", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
    };
    std::string all = describe("/proc/self/exe");
    for (const auto& path : paths) all += path + describe(content / path);
    return HashOf(all);
}

// Gives each document kind that has no baker for its suffix a plain one, which turns every
// top-level entry into an asset. This must come before PlaceAll, whose threads read Baker::All()
// without a lock and hold pointers into it.
void AddDocumentBakers() {
    for (const AssetKind& kind : Content::Kinds()) {
        const std::string suffix = fmt::format("{}s.yaml", kind.extension);
        // The count also keeps a second BakeAll in the same process from adding these bakers
        // again.
        if (!kind.isDocument || std::ranges::count(Baker::All(), suffix, &Baker::suffix) > 0) continue;
        Baker(suffix, "templates", [kind](BakeJob& job) {
            const Value document = job.Document();
            for (const auto& [name, value] : document.Entries()) job.Emit(name, kind.extension, value.Encode());
        });
    }
}

// A folder baker wins at once; otherwise the longest suffix does, and the earlier baker on a tie.
// The suffix "sounds.yaml" takes "toys/sounds.yaml" and "toys/pop.sounds.yaml" but not
// "toys/mysounds.yaml". Null means that nothing bakes the file.
const Baker* BakerFor(const std::string& path) {
    const Baker* best = nullptr;
    for (const Baker& baker : Baker::All()) {
        const std::string& suffix = baker.suffix;
        if (suffix.ends_with('/') && path.starts_with(suffix)) return &baker;
        const bool matches = suffix.starts_with('.')
                                 ? path.ends_with(suffix)
                                 : ("/" + path).ends_with("/" + suffix) || path.ends_with("." + suffix);
        if (matches && (!best || suffix.size() > best->suffix.size())) best = &baker;
    }
    return best;
}

/// One run over the sources.
class Bake {
public:
    // The old state is read here because PlaceAll deletes its file. The folders are kept by
    // reference and must outlive the run.
    explicit Bake(const BakeFolders& folders) : folders(folders), cache(folders), before(ReadState(folders.output)) {}

    void PlaceAll(std::vector<std::string> paths) {
        // A run that is cut short must not be trusted afterwards.
        fs::remove(folders.output / kStateFile);
        // Large files first, so that no thread is left with one at the end.
        std::ranges::stable_sort(paths, std::greater(),
                                 [&](const auto& path) { return fs::file_size(folders.content / path); });
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            // Each thread claims the next index atomically, so no source is placed twice, and Try
            // keeps a failing one from ending the thread.
            for (std::size_t index; (index = next++) < paths.size();) Try(paths[index], [&] { Place(paths[index]); });
        };
        // Joined when this goes out of scope, so now is complete on return. Being declared last,
        // the threads also end before the counter and the lambda they use.
        std::vector<std::jthread> threads;
        for (unsigned count = std::max(std::thread::hardware_concurrency(), 1u); count > 0; --count)
            threads.emplace_back(work);
    }

    void WriteIndex() {
        ContentIndex index;
        std::map<std::string, std::string> makers;
        for (auto& [path, placed] : now) {
            const auto claim = [&](const std::string& name) {
                // Sources come in path order, so the first path keeps the name and the later one
                // is reported. Both keys are emptied, so that the next run does not pass over
                // either source as unchanged.
                const auto [maker, first] = makers.emplace(name, path);
                if (first) return;
                faults.insert(fmt::format("content/{}:1: {} is also made by content/{}", path, name, maker->second));
                placed.key = now[maker->second].key = "";
            };
            for (const auto& asset : placed.index.assets) claim(*index.assets.insert(asset).first);
            // The prefix keeps a resource path from clashing with an asset of the same name.
            for (const auto& resource : placed.index.resources)
                claim("resource " + index.resources.insert(resource).first->first);
        }
        for (const auto& [path, placed] : before) {
            for (const auto& asset : placed.index.assets) {
                // Checked against the merged index, so an asset that moved to another source
                // survives. A source that failed is absent from now, so its former assets go too
                // unless another source makes them.
                if (!index.assets.contains(asset)) fs::remove(folders.output / asset);
            }
        }
        WriteOrThrow(folders.output / ContentIndex::kFileName, index.Encode());
        WriteState(folders.output, now);
    }

    // Loads through Content, so the output folder must be open and its index written. It fills
    // needs for the AfterBake steps.
    void CheckAll() {
        std::set<std::string_view> checked{kTemplateExtension};
        for (const AssetKind& kind : Content::Kinds()) {
            if (kind.isDocument) checked.insert(kind.extension);
        }
        for (const auto& [path, placed] : now) {
            for (const auto& asset : placed.index.assets) {
                if (checked.contains(asset.substr(asset.rfind('.') + 1)))
                    Try(path, [&] { needs[asset] = Content::Check(asset); });
            }
        }
    }

    // Runs a step and turns an exception into a fault. Messages that begin with "content/" already
    // name their place; others get the path in front. The lock is taken only after the step has
    // ended, since Place locks the same mutex.
    void Try(const std::string& path, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            const std::string message = error.what();
            const std::scoped_lock lock(mutex);
            faults.insert(message.starts_with("content/") ? message : fmt::format("content/{}: {}", path, message));
        }
    }

    std::set<std::string> faults;
    AssetNeeds needs;

private:
    void Place(const std::string& path) {
        const Baker* baker = BakerFor(path);
        // Such a file leaves no entry in now and is no fault.
        if (!baker) return;
        auto key = cache.KeyOf(path, *baker);
        const auto old = before.find(path);
        Placed placed;
        // The files are already in the output folder from the last run, so nothing is read or
        // written. An absent key matches no old one.
        if (old != before.end() && old->second.key == key) {
            placed = old->second;
        } else {
            auto result = key ? cache.Load(*key) : std::nullopt;
            if (!result) {
                result = Compile(path, *baker);
                // The new key comes from Store because the result carries the dependencies that
                // this bake has just found.
                key = cache.Store(path, *baker, *result);
            }
            placed.key = *key;
            placed.index.resources.insert(result->resources.begin(), result->resources.end());
            for (const auto& [name, bytes] : result->assets) {
                WriteOrThrow(folders.output / name, bytes);
                placed.index.assets.insert(name);
            }
        }
        // Only the shared map needs the lock; compiling and writing above run in parallel, and
        // before is const.
        const std::scoped_lock lock(mutex);
        now[path] = std::move(placed);
    }

    BakeResult Compile(const std::string& path, const Baker& baker) const {
        constexpr std::chrono::duration<double> kWorthTelling{2};
        const auto start = std::chrono::steady_clock::now();
        BakeJob job(folders.content, path);
        baker.bake(job);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took > kWorthTelling) fmt::print("  baked {} in {:.0f} s\n", path, took.count());
        // A member of a local is not moved on return by itself, and the assets would be copied
        // without this.
        return std::move(job.result);
    }

    const BakeFolders& folders;
    BakeCache cache;
    const State before;
    State now;
    std::mutex mutex;
};

} // namespace

// The first variable names the folder itself, while the others name a parent that gets
// "dawdle-bake" added. Without HOME the parent is the temporary folder.
fs::path DefaultCacheFolder() {
    if (const char* chosen = std::getenv("DAWDLE_BAKE_CACHE")) return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME")) return fs::path(caches) / "dawdle-bake";
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "dawdle-bake";
}

std::vector<std::string> BakeAll(const BakeFolders& folders) {
    const auto paths = SourcePaths(folders.content);
    // Taken before baking, so a source edited during the run no longer matches the stamp and is
    // seen next time.
    const std::string stamp = Stamp(folders.content, paths);
    if (ReadFile(folders.output / kStampFile) == stamp) return {};
    // Removed before the output changes, so that a run that fails or is cut short is not skipped
    // next time.
    fs::remove(folders.output / kStampFile);

    AddDocumentBakers();
    Bake bake(folders);
    bake.PlaceAll(paths);
    bake.WriteIndex();
    Content::OpenFolder(folders.output);
    // What a failed source should have made would only be reported again as missing.
    if (bake.faults.empty()) bake.CheckAll();
    for (const auto& step : AfterBake::All()) {
        // Asked again for each step, so the first one that fails stops those after it.
        if (bake.faults.empty()) bake.Try("", [&] { step(folders.output, bake.needs); });
    }
    if (bake.faults.empty()) WriteOrThrow(folders.output / kStampFile, stamp);
    return {bake.faults.begin(), bake.faults.end()};
}

} // namespace dawdle::bake
