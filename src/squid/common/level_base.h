#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/party_games.h"
#include "squid/common/tables.h"

namespace dawdle {

/// Calls back after that much game time, and never within the call that starts it.
Routine DetimeFunc(std::function<void()> t_cb, float t_second);

/// Takes the progress strip off the box's overlay, as play begins.
void HidePartyProgress();
/// Ends the running party game as lost, with no offer of a revival.
void FailPartyGame();
/// Whether the test key that wins at once is allowed, and went down in this frame.
bool QuickClearPressed();

namespace ZR {

/// The base of the party games' levels: one report of the result, and a player for their sounds.
class BaseBeHaviour : public Component {
public:
    using Result = PartyGame::Result;

    TweenList allTweens;
    Ref<SoundSource> muTuoRenBgAudioSource; ///< the first source that played the doll's song
    int m_PlayAudioIndex = 0;               ///< sounds counted as playing
    int m_PlayAudioMaxCount = 20;
    bool IsGameOver = false; ///< the result is reported; a revival clears it
    Result m_WinAction, m_Losection;

    void onInitAction(Result t_winAction, Result t_loseAciton);
    void onResultCB(bool t_iswin, int t_goldcount);
    /// Ends the level as lost with no revival offered, as when too little time is left for one: from the menu that is
    /// the final failure, and in a run, which offers none, the run's own loss (the level is played again).
    void LoseForGood();

    /// Plays a sound of the party games' content, 0.1 to 0.5 seconds from now.
    void onPlayAudio(std::string_view t_name, float Pitch = 1, float randomPitch = 0, float volume = 1);
    void onCreateAudioRes(Asset<SoundClip> clip, float Pitch = 1, float randomPitch = 0, float volume = 1);
    /// Plays at once, unless the last such sound is still playing. Pausing leaves this channel alone.
    Ref<SoundSource> onPlaySigleSound(Asset<SoundClip> clip, float Pitch = 1, float volume = 1);
    void PauseAllGameAudioSource();
    void ResumeAllGameAudioSource();

    /// Back to the level chooser, where there is one.
    void onClickBackMenuCB();

protected:
    /// The row of a difficulty, or the nearest. An empty table is logged and fails the game: the caller just returns.
    template <class Row>
    static std::optional<Row> TakeRow(TableManager<Row>& table, int index) {
        const auto row = table.Loaded().RowAt(index);
        if (!row) FailForEmptyTable(Row::kTable);
        return row;
    }

private:
    static void FailForEmptyTable(std::string_view table);
    Ref<SoundSource> NewSource();
    Routine detimeplayAudio(Ref<Object> m_audio, Asset<SoundClip> clip, float Pitch, float volume, bool isdetele);

    std::vector<Ref<SoundSource>> audioSources;
    Ref<Object> t_prefabObj;               ///< the first sound object; the later ones are copies of it
    Ref<SoundSource> m_CurrentAudioSource; ///< the single channel
};

} // namespace ZR
} // namespace dawdle
