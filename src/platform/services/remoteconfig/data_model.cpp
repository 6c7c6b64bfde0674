#include "platform/services/remoteconfig/data_model.h"

#include "engine/core/registry.h"
#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/request.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/toolkit/qz_tool.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/remoteconfig/fetch_log.h"
#include "platform/services/stored_text.h"

namespace dawdle {

using namespace Quillora;
using RemoteConfig::GetString;

namespace {

constexpr const char* kKeys[] = {"DataURL", "ApkVersion", "DataVersion", "checksum", "AndroidURL"};
/// Where a download waits until it has passed its checksum.
constexpr const char* kAsideName = "levelData.bin.bytes.download";

} // namespace

Ref<RemoteConfigDataModel> RemoteConfigDataModel::s_Instance() {
    static Ref<RemoteConfigDataModel> instance;
    if (!instance) {
        instance = Object::Create("RemoteConfigDataModel")->Add<RemoteConfigDataModel>();
        KeepAcrossScenes(instance->object);
    }
    return instance;
}

void RemoteConfigDataModel::Init() {
    Debugger::Log("RemoteConfig Init!");
    if (!Platform::CheckAndFixedFirebase)
        return Debugger::LogError("Could not resolve all Firebase dependencies: false");
    std::map<std::string, std::string> defaults;
    for (const char* key : kKeys) defaults[key] = "default local string";
    RemoteConfig::SetDefaults(std::move(defaults));
    Debugger::Log("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
}

RoutineHandle RemoteConfigDataModel::FetchDataAsync() {
    return StartRoutine(Fetch());
}

Routine RemoteConfigDataModel::Fetch() {
    Debugger::Log("Fetching data...");
    const auto outcome = std::make_shared<std::optional<RemoteConfig::Outcome>>();
    RemoteConfig::Fetch([outcome](RemoteConfig::Outcome ended) { *outcome = ended; },
                        QuilloraRequest::limits.timeoutSeconds);
    co_await WaitUntil([outcome] { return outcome->has_value(); });
    FetchComplete(**outcome);
}

void RemoteConfigDataModel::FetchComplete(RemoteConfig::Outcome outcome) {
    const RemoteConfig::Status status = LogRemoteFetch(outcome);
    if (status == RemoteConfig::Status::Failure) OnFetchComplete(false);
    if (status != RemoteConfig::Status::Success) return;

    RemoteConfig::Activate();
    Debugger::Log("Remote data loaded and ready to download url : " + GetString("DataURL"));
    DisplayData();
    if (!VersionCheck(GetString("ApkVersion"), NativeInterface::GetBundleVersion())) {
        return Debugger::Log("ApkVersion check failed");
    }
    const std::string digest = CalculateMD5(kFileName);
    if (!digest.empty()) {
        Debugger::Log("file already exist");
        Debugger::Log("download file md5 checksum : " + digest);
    }
    if (!digest.empty() && digest == GetString("checksum")) {
        TELVOHelper::Version += GetString("DataVersion");
    } else {
        Debugger::Log("start download file");
        DownloadFileAsync();
    }
    OnFetchComplete(true);
}

void RemoteConfigDataModel::DisplayData() {
    Debugger::Log("Remote Data:");
    for (const char* key : kKeys) Debugger::Log(fmt::format("{}: {}", key, GetString(key)));
}

bool RemoteConfigDataModel::VersionCheck(const std::string& newVersion, const std::string& currentVersion) {
    Debugger::Log("Version Check A : " + newVersion + " , B : " + currentVersion);
    Debugger::Log(newVersion == currentVersion ? "Version Check passed" : "Version Check failed");
    return newVersion == currentVersion;
}

std::string RemoteConfigDataModel::CalculateMD5(const std::string& filename) {
    const auto bytes = DataFolder::Read(filename);
    return bytes ? Crypto::Hex(Crypto::Md5(*bytes)) : "";
}

RoutineHandle RemoteConfigDataModel::DownloadFileAsync() {
    // Two at once would share the file that is set aside.
    if (!downloading.Running()) downloading = StartRoutine(Download());
    return downloading;
}

Routine RemoteConfigDataModel::Download() {
    const std::string checksum = GetString("checksum");
    const auto task = CloudStorage::Download(
        GetString("AndroidURL"), kAsideName,
        [](std::size_t done, std::size_t total) {
            Debugger::Log(fmt::format("Progress : {} of {} bytes transferred.", done, total));
        },
        QuilloraRequest::limits.timeoutSeconds);
    co_await WaitForTaskCompletion(task);
    if (task->fault) {
        OnDownloadComplete(false);
        co_return;
    }
    Debugger::Log("Download finished.");
    const auto bytes = DataFolder::Read(kAsideName);
    DataFolder::Remove(kAsideName);
    const bool matches = bytes && Crypto::Hex(Crypto::Md5(*bytes)) == checksum;
    if (!matches) Debugger::LogWarning("The downloaded level data does not match its checksum");
    const bool placed = matches && DataFolder::Write(kFileName, *bytes);
    if (placed) Debugger::Log("Data Download Test Succeed");
    OnDownloadComplete(placed);
}

Routine RemoteConfigDataModel::WaitForTaskCompletion(std::shared_ptr<const CloudStorage::Task> task) {
    co_await WaitUntil([task] { return task->completed; });
    if (!task->fault) co_return;
    Debugger::Log(fmt::format("Error Code: {}", task->fault->errorCode));
    Debugger::Log(fmt::format("HTTP Result Code: {}", task->fault->httpResultCode));
    Debugger::Log(fmt::format("Recoverable: {}", StoredText::Flag(task->fault->recoverable)));
    Debugger::Log(task->fault->text);
}

REGISTER_COMPONENT(RemoteConfigDataModel, Init);

int IncrementalUpdate::GetSeedIdx(int index) {
    return index == -1 ? 0 : QZCommon::QZTool::GetUniqueIndex(index);
}

bool IncrementalUpdate::IsActive(const std::string& id, int days) {
    const auto dateOf = [](Calendar::Instant time) { return std::chrono::floor<std::chrono::days>(time); };
    const Calendar::Instant now = Calendar::Now();
    auto activation = StoredText::ReadDateTime(Settings::GetString(id));
    if (!activation) {
        const bool newInstall =
            dateOf(StoredText::ReadDateTime(Settings::GetString("installed")).value_or(now)) == dateOf(now);
        activation = now + std::chrono::days(newInstall ? 0 : GetSeedIdx(days));
        Settings::SetString(id, StoredText::DateTime(*activation));
    }
    return dateOf(*activation) <= dateOf(now);
}

} // namespace dawdle
