#include "bubble/data/json_file_system.h"

#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"

namespace dawdle {

std::string ResourceFileSystem::Read(const std::string& path) {
    const std::string file = "Data/text/" + (subPath.empty() ? "" : subPath + "/") + path + ".txt";
    auto text = DataFolder::Read(file);
    if (!text) throw MissingTextError("Could not find file " + file);
    return std::move(*text);
}

void ResourceFileSystem::Write(const std::string& path, const std::string&) {
    Debugger::LogError("ResourceFileSystem.Write is not implemented while writing " + path);
}

std::string ResourceFileSystem::LoadContext(const std::string& key) {
    // A number or NULL where a record's text belongs is read as its text, which the record's reader then refuses as
    // damaged: read as "", it would pass for a record never saved and the progress would start over unsaid.
    return Settings::AsText(key).value_or("");
}

void ResourceFileSystem::SaveContext(const std::string& key, const std::string& content) {
    Settings::SetString(key, content);
}

namespace JsonFileSystem {
namespace {

std::shared_ptr<IJsonFileSystem> fsInterface;

IJsonFileSystem& Installed() {
    if (!fsInterface) fsInterface = std::make_shared<ResourceFileSystem>();
    return *fsInterface;
}

} // namespace

bool HasVaileFileSystem() {
    return fsInterface != nullptr;
}

void SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS) {
    fsInterface = std::move(newFS);
}

std::string Read(const std::string& path) {
    return Installed().Read(path);
}

void Write(const std::string& path, const std::string& content) {
    Installed().Write(path, content);
}

std::string LoadContext(const std::string& key) {
    return Installed().LoadContext(key);
}

void SaveContext(const std::string& key, const std::string& content) {
    Installed().SaveContext(key, content);
}

} // namespace JsonFileSystem
} // namespace dawdle
