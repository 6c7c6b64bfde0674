#pragma once

#include <array>
#include <functional>
#include <string>

#include "bubble/data/level_data.h"
#include "engine/core/event.h"

/// Picks one of the variants of the level data and lays it over the master data.
namespace dawdle::DataSetLoader {

inline constexpr std::array<std::string_view, 3> dataSetNames{"qotraA", "qotraB", "qotraC"};
inline constexpr std::array dataSetRatios{10, 20, 30}; ///< where each set's share of the devices ends
inline constexpr std::string_view MASTER_NAME = "MASTER";
inline constexpr int UNIQUE_INDEX_RANGE = 30;
inline constexpr std::string_view DATA_SET_KEY = "DataSet";

/// The set and the master.
inline Event<const Data::Root&, Data::Root&> OnMergeLevels;

// False, after an error line, when a resource is missing or damaged.
bool Load();
bool LoadInternal(const std::string& dataSetName);
/// Goes on to the next set, for this run only.
void Toggle(const std::function<void()>& onCompleteReload);

} // namespace dawdle::DataSetLoader
