/*
 * Looks up a party game by template or by name in a fixed table, and keeps its difficulty in the
 * settings under a key made from its name, which a switch in MyGameManager can override on
 * reading.
 */
#include "shell/party_games.h"

#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

// The name has to be listed beside the template because it cannot be cut out of it: the kuPao
// template goes with the name paoKu.
constexpr PartyGameInfo kPartyGames[] = {
    {"squid_enterGame_muTouRen", "muTouRen", "木头人", true}, {"squid_enterGame_tangBing", "tangBing", "糖饼", true},
    {"squid_enterGame_boLiQiao", "boLiQiao", "玻璃桥", true}, {"squid_enterGame_kuPao", "paoKu", "酷跑", true},
    {"squid_enterGame_baHe", "baHe", "拔河", false},
};

// The column is a member pointer that serves as the search's projection, so both lookups share
// this code.
const PartyGameInfo* Find(std::string_view text, std::string_view PartyGameInfo::* column) {
    const auto found = std::ranges::find(kPartyGames, text, column);
    return found == std::end(kPartyGames) ? nullptr : found;
}

std::string DifficultyKey(std::string_view name) {
    return "diff_" + std::string(name);
}

} // namespace

const PartyGameInfo* PartyGameInfo::ByTemplate(std::string_view templateName) {
    return Find(templateName, &PartyGameInfo::templateName);
}

const PartyGameInfo* PartyGameInfo::ByName(std::string_view name) {
    return Find(name, &PartyGameInfo::name);
}

int PartyGameInfo::StoredDifficulty() const {
    // Anything else was not written by the box, and the game starts again from its first step.
    const int stored = Settings::GetInt(DifficultyKey(name));
    // With six levels, 0 to 5 are kept, while 6 or -1 gives 0.
    return stored >= 0 && stored < kPartyLevels ? stored : 0;
}

void PartyGameInfo::StoreDifficulty(int difficulty) const {
    Settings::SetInt(DifficultyKey(name), difficulty);
}

int PartyGameInfo::Difficulty() const {
    // -1 means no override; any other value, 0 included, wins.
    return MyGameManager::youYuGame_hardLevel != -1 ? MyGameManager::youYuGame_hardLevel : StoredDifficulty();
}

REGISTER_COMPONENT(PartyResultScreen, level, isWin);

} // namespace dawdle
