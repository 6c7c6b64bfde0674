/*
 * Finds the counterpart of a sprite collection in another theme, and keeps the list of components
 * to re-skin. Register shows a component the current theme; SetThemeName then walks the list on
 * each real change of name.
 */
#include "platform/runtime/theme/theme.h"

#include <algorithm>

#include "platform/runtime/settings_asset.h"
#include "platform/runtime/theme/themed.h"

namespace dawdle {

REGISTER_ASSET(QZTheme);

void QZTheme::OnRead(const Value&) {
    if (currentThemeName.empty() && !themeInfos.empty()) currentThemeName = themeInfos.front().themeName;
}

QZTheme& QZTheme::Instance() {
    static auto instance = LoadSettingsAsset<QZTheme>(themeSettingsAssetName);
    return instance;
}

void QZTheme::SetThemeName(const std::string& name) {
    if (name == currentThemeName) return;
    // Set before the walk, because a component that the walk brings on screen registers itself and
    // is given currentThemeName.
    currentThemeName = name;
    Change(name);
}

void QZTheme::Change(const std::string& themeName) {
    // A copy: showing an object registers the themed components below it.
    for (const auto& item : std::vector(themeItems)) {
        if (item) item->Change(themeName);
    }
}

bool QZTheme::ContainsTheme(std::string_view themeName) const {
    return std::ranges::count(themeInfos, themeName, &ThemeInfo::themeName) > 0;
}

SpriteCollection QZTheme::GetCollection(std::string_view themeName, const SpriteCollection& currentCollection) const {
    const auto wanted = std::ranges::find(themeInfos, themeName, &ThemeInfo::themeName);
    for (const ThemeInfo& info : themeInfos) {
        // Themes are paired by position: a collection at place 1 of the first theme that lists it
        // becomes place 1 of the wanted theme. If that theme is unknown or lists only one
        // collection, the current one is returned, without the warning below.
        const std::size_t place = std::ranges::find(info.collections, currentCollection) - info.collections.begin();
        if (place == info.collections.size()) continue;
        const bool paired = wanted != themeInfos.end() && place < wanted->collections.size();
        return paired ? wanted->collections[place] : currentCollection;
    }
    Log::WriteDeveloperWarning(themeInfos.empty() ? "Can't find theme item." : "Can't find pair theme collection.");
    return currentCollection;
}

void QZTheme::Register(Ref<QZThemeBase> item) {
    // Components register whenever they are enabled, so one that is listed already is just given
    // the theme again.
    if (std::ranges::count(themeItems, item) == 0) themeItems.push_back(item);
    if (!currentThemeName.empty()) item->Change(currentThemeName);
}

void QZTheme::Unregister(Ref<QZThemeBase> item) {
    std::erase(themeItems, item);
}

} // namespace dawdle
