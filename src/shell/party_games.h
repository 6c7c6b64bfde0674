#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace dawdle {

/// The steps of a party game's difficulty, from 0.
inline constexpr int kPartyLevels = 6;

/// Implemented by the root component of a party game that the launcher starts.
class PartyGame {
public:
    using Result = std::function<void(int gold)>;

    virtual ~PartyGame() = default;
    /// Called straight after the game was created.
    virtual void StartParty(int difficulty, Result win, Result lose) = 0;
};

/// The base of the screen that follows a party game; the launcher sets the fields and then shows its object.
class PartyResultScreen : public Component {
public:
    int level = 0; ///< from 1
    bool isWin = false;
};

/// What the menu knows of one of its five party games.
struct PartyGameInfo {
    std::string_view templateName;
    std::string_view name; ///< as in `newUI_mainUI::curSquicGameName`
    std::string_view title;
    bool revivable;

    /// Null for any other game.
    static const PartyGameInfo* ByTemplate(std::string_view templateName);
    static const PartyGameInfo* ByName(std::string_view name);

    int StoredDifficulty() const;
    void StoreDifficulty(int difficulty) const;
    /// The stored one, unless the test switch replaces it.
    int Difficulty() const;
};

} // namespace dawdle
