#pragma once

#include <string_view>

namespace dawdle {

/// Whether the app keeps, or may one day keep, something of its own under this settings key.
bool IsAppSettingsKey(std::string_view key);

} // namespace dawdle
