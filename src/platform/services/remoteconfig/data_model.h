#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/device/cloud_storage.h"
#include "engine/device/remote_config.h"

namespace dawdle {

/// Keeps a level-data file in the data folder up to date with the remote configuration.
class RemoteConfigDataModel : public Component {
public:
    static constexpr const char* kFileName = "levelData.bin.bytes";

    bool isFirebaseInitialized = false;
    /// True when a downloaded file has passed its checksum and is in place; false when the download failed or did
    /// not match, and the file is as it was.
    Event<bool> OnDownloadComplete;
    /// Not raised when the configuration is for another version of the app.
    Event<bool> OnFetchComplete;

    /// Made at the first use.
    static Ref<RemoteConfigDataModel> s_Instance();

    void Init();
    /// The handle runs until the fetch has been dealt with.
    RoutineHandle FetchDataAsync();
    void FetchComplete(RemoteConfig::Outcome outcome);
    RoutineHandle DownloadFileAsync();
    static bool VersionCheck(const std::string& newVersion, const std::string& currentVersion);
    /// Of a file in the data folder, in lower-case hexadecimal; empty when it is missing.
    static std::string CalculateMD5(const std::string& filename);
    static void DisplayData();
    /// Waits for the task and logs its fault.
    static Routine WaitForTaskCompletion(std::shared_ptr<const CloudStorage::Task> task);

private:
    Routine Fetch();
    Routine Download();

    RoutineHandle downloading;
};

/// Brings a feature to existing installs spread over some days, and to new ones at once.
namespace IncrementalUpdate {

/// `id` is also the settings key of the feature's date, which is fixed by the first call.
bool IsActive(const std::string& id, int days);
/// A number below `index` that is always the same on this device; 0 is no limit.
int GetSeedIdx(int index);

} // namespace IncrementalUpdate
} // namespace dawdle
