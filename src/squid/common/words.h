#pragma once

#include <string>

#include "engine/core/language.h"
#include "engine/game_kit.h"
#include "squid/common/table_rows.h"

namespace dawdle {

enum class FontLibraryEnum { CN, EN };

inline constexpr int kWordTapToStart = 10001;
inline constexpr int kWordLevel = 10002;

/// Fills its object's text with a word of the table, in the party games' own language.
class FontLibraryController : public Component {
public:
    static inline FontLibraryEnum m_FontLibraryEnum = FontLibraryEnum::CN;

    int FontID = -1;

    static void onInitFontLibrary(FontLibraryEnum t_FontLibraryEnum) { m_FontLibraryEnum = t_FontLibraryEnum; }
    /// The party games' language that matches the box's, which the levels take on at their creation.
    static FontLibraryEnum BoxLanguage() {
        return InterfaceLanguage() == ContentLanguage::Chinese ? FontLibraryEnum::CN : FontLibraryEnum::EN;
    }
    /// An unknown id is logged and gives the empty text.
    static std::string onGetFontLibraryValue(int t_id);
    static std::string onGetSwitchFontValue(const Config_Words& t_data);
    /// The word for a level, then its number.
    static std::string LevelLabel(int level);

    void OnCreate() override;
};

namespace OrrinFramework {

/// Looks words up without complaining of those that are missing.
class LanguageManager {
public:
    static LanguageManager& GetInstance();
    std::string GetWord(int index) const;

private:
    LanguageManager();
};

} // namespace OrrinFramework
} // namespace dawdle
