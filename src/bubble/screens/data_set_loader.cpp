/*
 * Decides which variant of the levels a device plays and merges it into the master data. Load
 * settles the name and LoadInternal does the reading, while the merging itself is left to whoever
 * subscribed to OnMergeLevels, which must happen before Load.
 */
#include "bubble/screens/data_set_loader.h"

#include "bubble/data/data_container.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/toolkit/qz_tool.h"

namespace dawdle::DataSetLoader {
namespace {

bool HasLevels(const Data::Root& root) {
    const auto isEmpty = [](const auto& package) { return package->levels.empty(); };
    // Both an empty package list and a single package without levels are refused, so later code
    // may take the first package for granted.
    if (!root.packages.empty() && std::ranges::none_of(root.packages, isEmpty)) return true;
    Debugger::LogError("The level data lacks levels");
    return false;
}

} // namespace

bool Load() {
    Debugger::Assert(!OnMergeLevels.Empty(), "you must set OnMergeLevels");
    std::string target = Settings::GetString(DATA_SET_KEY);
    // The master set is chosen only in the editor, which keeps it.
    if (std::ranges::count(dataSetNames, target) == 0 && target != MASTER_NAME) {
        // Finds the first bound above the index: 9 gives qotraA, 10 gives qotraB, 29 gives qotraC,
        // and an index past the last bound gives the master.
        const auto share =
            std::ranges::upper_bound(dataSetRatios, QZCommon::QZTool::GetUniqueIndex(UNIQUE_INDEX_RANGE));
        target = share == dataSetRatios.end() ? MASTER_NAME : dataSetNames[share - dataSetRatios.begin()];
        Settings::SetString(DATA_SET_KEY, target);
    }
    return LoadInternal(target);
}

bool LoadInternal(const std::string& dataSetName) {
    Root::SetPostfix(dataSetName);
    const auto set = Root::LoadBinary();
    if (!set) return false;
    // The set is held in a local while Root is reloaded with the master, so both exist for the
    // merge. The merge changes the master in place, and the postfix then returns to the set's
    // name, which Toggle reads.
    Root::SetPostfix(std::string(MASTER_NAME));
    Root::Reload();
    const auto master = Root::Data();
    if (!master || !HasLevels(*master)) return false;
    OnMergeLevels.Raise(*set, *master);
    Root::SetPostfix(dataSetName);
    return true;
}

void Toggle(const std::function<void()>& onCompleteReload) {
    const std::size_t place = std::ranges::find(dataSetNames, Root::GetPostfix()) - dataSetNames.begin();
    const std::size_t count = dataSetNames.size();
    // After qotraC comes qotraA again. A name outside the list, such as the master's, leads to the
    // master.
    const std::string next(place == count ? MASTER_NAME : dataSetNames[(place + 1) % count]);
    if (LoadInternal(next) && onCompleteReload) onCompleteReload();
}

} // namespace dawdle::DataSetLoader
