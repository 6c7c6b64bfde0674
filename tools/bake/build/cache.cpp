/*
 * A result is found in two steps, because what a source depends on is known only once it has been
 * baked. The source key names a `.needs` file that lists the dependencies of the last bake; their
 * hashes turn it into the full key, which names the file with the result. Store writes both files,
 * KeyOf follows the list to the key, and Load reads the result. Hashes are remembered as long as
 * the object lives, so changes made to files meanwhile go unnoticed.
 */
#include "bake/build/cache.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace dawdle::bake {

namespace fs = std::filesystem;

namespace {

void WritePairs(const std::map<std::string, std::string>& pairs, ByteWriter& out) {
    out.Write(pairs.size());
    for (const auto& [key, value] : pairs) {
        out.WriteText(key);
        out.WriteText(value);
    }
}

void ReadPairs(ByteReader& in, std::map<std::string, std::string>& pairs) {
    for (auto left = in.Read<std::size_t>(); left > 0; --left) {
        // The key gets its own statement because the order in which arguments are evaluated is not
        // fixed, and both reads advance the reader.
        const auto key = in.ReadText();
        pairs.emplace(key, in.ReadText());
    }
}

} // namespace

// The length in hex follows the sixteen digits of the hash, so 26 bytes end in "1a".
std::string HashOf(std::string_view bytes) {
    return fmt::format("{:016x}{:x}", std::hash<std::string_view>()(bytes), bytes.size());
}

std::optional<std::string> BakeCache::KeyOf(const std::string& path, const Baker& baker) {
    const std::string sourceKey = SourceKey(path, baker);
    const auto listed = ReadFile(folders.cache / (sourceKey + ".needs"));
    if (!listed) return std::nullopt;
    // An empty list stands for no dependencies, so this key equals the one that Store made from an
    // empty vector.
    return FullKey(sourceKey, listed->empty() ? std::vector<std::string>() : Split(*listed, '\n'));
}

std::optional<BakeResult> BakeCache::Load(const std::string& key) const {
    const auto bytes = ReadFile(folders.cache / key);
    if (!bytes) return std::nullopt;
    try {
        BakeResult result;
        ByteReader in(*bytes);
        ReadPairs(in, result.assets);
        ReadPairs(in, result.resources);
        return result;
    } catch (const std::runtime_error&) {
        return std::nullopt; // cut short, so it is baked again
    }
}

std::string BakeCache::Store(const std::string& path, const Baker& baker, const BakeResult& result) {
    const std::string sourceKey = SourceKey(path, baker);
    const std::string key = FullKey(sourceKey, result.dependencies);
    ByteWriter out;
    WritePairs(result.assets, out);
    WritePairs(result.resources, out);
    // The result is written before the list that leads to it.
    WriteFile(folders.cache / key, out.bytes);
    WriteFile(folders.cache / (sourceKey + ".needs"), Join(result.dependencies, "\n"));
    return key;
}

std::string BakeCache::SourceKey(const std::string& path, const Baker& baker) {
    return HashOf(path + baker.suffix + DependencyHash(path) + CodeHash(baker.code));
}

std::string BakeCache::FullKey(const std::string& sourceKey, const std::vector<std::string>& dependencies) {
    std::string all = sourceKey;
    // The name goes in beside the hash, and the order counts, so `.needs` must keep the order of
    // the bake.
    for (const auto& dependency : dependencies) all += dependency + DependencyHash(dependency);
    return HashOf(all);
}

std::string BakeCache::CodeHash(const std::string& code) {
    return Remembered("code:" + code, [&] {
        const fs::path bakers = folders.project / "tools/bake";
        std::set<fs::path> files;
        for (const char* shared : {"expand.cpp", "expression.cpp", "job.cpp", "yaml.cpp"})
            files.insert(bakers / shared);
        files.insert(folders.project / "src/engine/core/value.cpp");
        for (const auto& piece : Split(code, ',')) {
            // A piece with a slash starts at the project, another one at tools/bake. The set sorts
            // the files, so the order of the folder listing does not matter.
            const fs::path place = (Contains(piece, "/") ? folders.project : bakers) / Trim(piece);
            files.insert(place);
            std::error_code noFolder;
            // For a piece that is a single file the iterator fails quietly, and the file itself is
            // already in the set.
            for (const auto& entry : fs::recursive_directory_iterator(place, noFolder)) files.insert(entry.path());
        }
        std::string all;
        for (const auto& file : files) all += ReadFile(file).value_or("");
        return HashOf(all);
    });
}

std::string BakeCache::DependencyHash(const std::string& dependency) {
    return Remembered(dependency, [&] {
        // A pattern such as "ui*.yaml" covers the names in the folder "ui", not what the files
        // hold.
        if (const auto star = dependency.find('*'); star != std::string::npos) {
            return HashOf(
                Join(ListFolder(folders.content, dependency.substr(0, star), dependency.substr(star + 1)), "\n"));
        }
        const auto bytes = ReadFile(folders.content / dependency);
        // Absence counts as a state too: a file that appears later changes the key.
        return bytes ? HashOf(*bytes) : std::string("missing");
    });
}

std::string BakeCache::Remembered(const std::string& what, const std::function<std::string()>& compute) {
    // The lock is held while computing, so `compute` must not call Remembered again.
    const std::scoped_lock lock(mutex);
    const auto [entry, added] = hashes.try_emplace(what);
    if (added) entry->second = compute();
    return entry->second;
}

} // namespace dawdle::bake
