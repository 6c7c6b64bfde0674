/*
 * Passes typed reads and writes straight on to `Settings` and keeps no copy of its own. Since each
 * setter ends with a save, a run of writes costs as many saves.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/device/settings.h"

namespace dawdle {

/// The settings store, saved at every write.
struct NQLocalStorage {
    // The save follows the write, so that the new value is part of what is saved.
    static void setIntItem(std::string_view key, int value) {
        Settings::SetInt(key, value);
        Settings::Save();
    }
    static void setStringItem(std::string_view key, std::string_view value) {
        Settings::SetString(key, value);
        Settings::Save();
    }
    static void setFloatItem(std::string_view key, float value) {
        Settings::SetFloat(key, value);
        Settings::Save();
    }
    static int getIntItem(std::string_view key, int fallback) { return Settings::GetInt(key, fallback); }
    static std::string getStringItem(std::string_view key, std::string_view fallback) {
        return Settings::GetString(key, fallback);
    }
    static float getFloatItem(std::string_view key, float fallback) { return Settings::GetFloat(key, fallback); }
};

} // namespace dawdle
