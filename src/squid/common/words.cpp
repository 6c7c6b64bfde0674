/*
 * Looks words up by id in the shared word table and picks the text of the party games' language.
 * The component and LanguageManager share that table and the choice of language, but only the
 * component's way logs an unknown id.
 */
#include "squid/common/words.h"

#include "engine/game_kit.h"
#include "shell/localization.h"
#include "squid/common/tables.h"

namespace dawdle {
namespace {

Config_WordsManager& WordTable() {
    return OrrinFramework::LoadConfigData::_Config_WordsManager;
}

// Runs during static initialisation and only stores the function; the manager, and with it the
// table, waits for the first lookup.
[[maybe_unused]] const bool kLentToShell = [] {
    TextLanguage::lookUpWord = [](int index) { return OrrinFramework::LanguageManager::GetInstance().GetWord(index); };
    return true;
}();

} // namespace

std::string FontLibraryController::onGetFontLibraryValue(int t_id) {
    if (const Config_Words* row = WordTable().Loaded().GetData(t_id)) return onGetSwitchFontValue(*row);
    Log::Error("缺少字库编号：{}", t_id);
    return {};
}

std::string FontLibraryController::onGetSwitchFontValue(const Config_Words& t_data) {
    return m_FontLibraryEnum == FontLibraryEnum::EN ? t_data.EN_Text : t_data.CN_Text;
}

std::string FontLibraryController::LevelLabel(int level) {
    return fmt::format("{} {}", onGetFontLibraryValue(kWordLevel), level);
}

void FontLibraryController::OnCreate() {
    if (const auto text = object->Get<Text>()) text->SetText(onGetFontLibraryValue(FontID));
}

namespace OrrinFramework {

// Makes sure the table has been read once, since GetWord looks in it without calling Loaded
// itself.
LanguageManager::LanguageManager() {
    WordTable().Loaded();
}

LanguageManager& LanguageManager::GetInstance() {
    static LanguageManager instance;
    return instance;
}

std::string LanguageManager::GetWord(int index) const {
    const Config_Words* row = WordTable().GetData(index);
    return row ? FontLibraryController::onGetSwitchFontValue(*row) : std::string();
}

} // namespace OrrinFramework

REGISTER_COMPONENT(FontLibraryController, FontID);

} // namespace dawdle
