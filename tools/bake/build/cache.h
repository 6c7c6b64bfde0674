#pragma once

#include <mutex>
#include <optional>

#include "bake/baker.h"
#include "bake/build/build.h"

namespace dawdle::bake {

std::string HashOf(std::string_view bytes);

/// Remembers what each source made, under a key that covers the source, the files it read and its baker's code.
class BakeCache {
public:
    explicit BakeCache(BakeFolders folders) : folders(std::move(folders)) {}

    /// The key that the source would have now; none when it was never baked as it is.
    std::optional<std::string> KeyOf(const std::string& path, const Baker& baker);
    std::optional<BakeResult> Load(const std::string& key) const;
    /// Gives the key. A cache that cannot be written only costs time.
    std::string Store(const std::string& path, const Baker& baker, const BakeResult& result);

private:
    std::string SourceKey(const std::string& path, const Baker& baker);
    std::string FullKey(const std::string& sourceKey, const std::vector<std::string>& dependencies);
    std::string CodeHash(const std::string& code);
    std::string DependencyHash(const std::string& dependency);
    std::string Remembered(const std::string& what, const std::function<std::string()>& compute);

    BakeFolders folders;
    std::mutex mutex;
    std::map<std::string, std::string> hashes;
};

} // namespace dawdle::bake
