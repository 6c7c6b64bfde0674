#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/sprites/sprite_collection.h"

namespace dawdle {

class QZThemeBase;

/// One theme; all themes list their collections in the same order.
struct ThemeInfo {
    std::string themeName;
    std::vector<SpriteCollection> collections;
    FIELDS(themeName, collections);
};

/// Knows the themes and the themed components, and re-skins those when the theme changes. Nothing is saved.
/// The resource is `QZThemeSettings: {themeInfos: [...]}` in a resources/themes.yaml.
class QZTheme {
public:
    static constexpr std::string_view kExtension = "theme";
    static constexpr std::string_view themeSettingsAssetName = "QZThemeSettings";

    std::vector<ThemeInfo> themeInfos;
    std::string currentThemeName; ///< the first theme's unless the resource says otherwise
    FIELDS(themeInfos, currentThemeName);
    void OnRead(const Value&);

    static QZTheme& Instance();

    const std::string& ThemeName() const { return currentThemeName; }
    void SetThemeName(const std::string& name);
    void Change(const std::string& themeName);
    bool ContainsTheme(std::string_view themeName) const;
    /// What stands for a collection in that theme; the collection itself when nothing does.
    SpriteCollection GetCollection(std::string_view themeName, const SpriteCollection& currentCollection) const;

    /// Shows the current theme on it at once.
    void Register(Ref<QZThemeBase> item);
    void Unregister(Ref<QZThemeBase> item);

private:
    std::vector<Ref<QZThemeBase>> themeItems;
};

namespace QZThemeHelper {

inline std::string ThemeName() {
    return QZTheme::Instance().ThemeName();
}
inline void SetThemeName(const std::string& name) {
    QZTheme::Instance().SetThemeName(name);
}
inline bool ContainsTheme(std::string_view name) {
    return QZTheme::Instance().ContainsTheme(name);
}

} // namespace QZThemeHelper
} // namespace dawdle
