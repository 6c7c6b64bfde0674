#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace dawdle {

/// Where JSON texts and saved records are kept.
class IJsonFileSystem {
public:
    virtual ~IJsonFileSystem() = default;
    /// Throws `MissingTextError` when there is no such text.
    virtual std::string Read(const std::string& path) = 0;
    virtual void Write(const std::string& path, const std::string& content) = 0;
    /// Empty when nothing was saved under the key.
    virtual std::string LoadContext(const std::string& key) = 0;
    virtual void SaveContext(const std::string& key, const std::string& content) = 0;
};

/// A JSON text that was asked for does not exist.
class MissingTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads texts from the data folder and keeps the saved records in the settings store.
class ResourceFileSystem : public IJsonFileSystem {
public:
    static inline std::string subPath; ///< the level data set, which names the texts' folder

    std::string Read(const std::string& path) override;
    /// Only logs an error: the game never changes its level texts.
    void Write(const std::string& path, const std::string& content) override;
    std::string LoadContext(const std::string& key) override;
    void SaveContext(const std::string& key, const std::string& content) override;
};

/// The storage in use. A `ResourceFileSystem` is installed when one is needed and none has been set.
namespace JsonFileSystem {

bool HasVaileFileSystem();
void SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS);

std::string Read(const std::string& path);
void Write(const std::string& path, const std::string& content);
std::string LoadContext(const std::string& key);
void SaveContext(const std::string& key, const std::string& content);

} // namespace JsonFileSystem
} // namespace dawdle
