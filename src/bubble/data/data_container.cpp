/*
 * Loads, keeps and saves the level tree. Data() reads the binary resource on first use, while
 * Reload and LoadBinaryFromFile replace the tree that it hands out. Load and Save work with the
 * JSON text instead and leave that shared tree alone. The postfix picks the binary data set, so it
 * has to be set before the load that should use it.
 */
#include "bubble/data/data_container.h"

#include <chrono>

#include <fmt/format.h>

#include "bubble/data/data_builder.h"
#include "bubble/data/json_file_system.h"
#include "bubble/data/level_json.h"
#include "engine/content/resources.h"
#include "engine/core/files.h"
#include "engine/device/data_folder.h"
#include "platform/runtime/debugger.h"
#include "platform/services/analytics/telvo.h"

namespace dawdle {
namespace {

/// The start of a load, which forgets the holders of the tree before.
class Loading {
public:
    // Must be constructed before decoding begins, because holders join the pool as they are made
    // and a later reset would drop the new ones. It also takes the old tree's holders out of reach
    // of SaveAllContext, so their progress should be saved before a load.
    Loading() { ContextPoolAdapter::Reset(); }

    void LogDone(const std::string& what) const {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        Debugger::Log(fmt::format("{} Loading done - {:.4f}", what, taken.count()));
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Null for both missing and damaged bytes; only the log tells them apart.
template <class T>
std::shared_ptr<T> Decode(const std::optional<Bytes>& bytes, const std::string& source) {
    auto decoded = bytes ? DataBuilder::Read<T>(*bytes) : std::nullopt;
    if (decoded) return std::make_shared<T>(std::move(*decoded));
    Debugger::LogError(fmt::format("The level data {} is {}", source, bytes ? "damaged" : "missing"));
    return nullptr;
}

// An index outside the list gives null, which is how the calls below report that there is no next
// or previous package. Asking may itself load the tree.
std::shared_ptr<Data::Package> PackageAt(int index) {
    const auto& root = Root::Data();
    return root && index >= 0 && index < std::ssize(root->packages) ? root->packages[index] : nullptr;
}

} // namespace

template <class T>
const std::shared_ptr<T>& DataContainer<T>::Data() {
    // A failed load leaves this null, so the next call tries again. The reference returned is to
    // the shared pointer itself and shows a later reload; copy the pointer to hold on to one tree.
    if (!instance) Reload();
    return instance;
}

// A tree that is already loaded stays in place until Reload.
template <class T>
void DataContainer<T>::SetPostfix(const std::string& pf) {
    Debugger::Log("DataContainer.SetPostfix : " + pf);
    postfix = pf;
    ResourceFileSystem::subPath = pf;
    TELVOHelper::SetPrefix("." + pf);
}

template <class T>
void DataContainer<T>::Reload() {
    instance = LoadBinary();
}

template <class T>
std::string DataContainer<T>::NameWithPostfix() {
    // With the postfix qotraA the type name is followed by .qotraA; with none it stands alone,
    // without the dot.
    return std::string(T::kTypeName) + (postfix.empty() ? "" : "." + postfix);
}

template <class T>
std::shared_ptr<T> DataContainer<T>::LoadBinary() {
    const Loading loading;
    // Resource paths go without their extension.
    auto loaded = Decode<T>(Resources::Text(NameWithPostfix()), NameWithPostfix() + ".bin");
    loading.LogDone(fmt::format("{}.{} Binary", T::kTypeName, postfix));
    return loaded;
}

template <class T>
void DataContainer<T>::LoadBinaryFromFile(const std::string& fn) {
    Debugger::Log("start loading down loaded file : " + fn);
    const Loading loading;
    const auto bytes = ReadFile(fn);
    Debugger::Log((bytes ? "File Exist : " : "File not Exist : ") + fn);
    // Replaces the tree even when the file is missing or damaged. It is then null, and the next
    // Data() falls back to the binary resource.
    instance = Decode<T>(bytes, fn);
    loading.LogDone("Download Binary");
}

template <class T>
std::shared_ptr<T> DataContainer<T>::Load() {
    const Loading loading;
    const std::string name(T::kTypeName);
    std::shared_ptr<T> loaded;
    try {
        loaded = std::make_shared<T>(LevelJson::Deserialize<T>(JsonFileSystem::Read(name)));
    } catch (const MissingTextError& error) {
        Debugger::LogWarning(fmt::format("{} {}.Load() Fail, Making empty one", error.what(), name));
        // Missing text yields an empty tree, whereas text that cannot be parsed yields null below,
        // so a caller can tell a first start from damage.
        return std::make_shared<T>();
    } catch (const LevelJson::Error& error) {
        Debugger::LogError(fmt::format("JsonDeserializationException : {}  on {}.txt Line:{}  Col:{}", error.what(),
                                       name, error.line, error.column));
    }
    loading.LogDone(name);
    return loaded;
}

template <class T>
void DataContainer<T>::Save(const std::shared_ptr<T>& target) {
    if (!Debugger::Assert(target)) return;
    const std::string name(T::kTypeName);
    Debugger::Log(name + " Saving");
    JsonFileSystem::Write(name, LevelJson::Serialize(*target));
}

template <class T>
void DataContainer<T>::SaveBinary(const std::shared_ptr<T>& target) {
    if (!Debugger::Assert(target)) return;
    Debugger::Log(fmt::format("{}.{} Saving", T::kTypeName, postfix));
    const std::string file = NameWithPostfix() + ".bin.bytes";
    // Zeros are written out here, unlike the default of DataBuilder::Write.
    if (DataFolder::Write("Data/Resources/" + file, DataBuilder::Write(*target, DataBuilder::Zeros::Write))) {
        Debugger::Log(file + " Saving Done");
    } else {
        Debugger::LogError(file + " could not be written");
    }
}

template class DataContainer<Data::Root>;

std::shared_ptr<Data::Package> PackageInfo::NextPackage(const Data::Package& package) {
    return PackageAt(package.index + 1);
}

std::shared_ptr<Data::Package> PackageInfo::PrevPackage(const Data::Package& package) {
    return PackageAt(package.index - 1);
}

} // namespace dawdle
