/*
 * Gives a party game's level its one report of the result and plays its sounds. A result passes
 * through onResultCB, where IsGameOver lets just the first one on to the win or lose action.
 * Sounds take two ways: onCreateAudioRes starts a routine on a source of its own, which waits,
 * plays and then clears its copy away, while onPlaySigleSound reuses one source. Pausing and
 * resuming go through the list that the routines fill.
 */
#include "squid/common/level_base.h"

#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/game_manager.h"
#include "shell/game_overlay.h"
#include "shell/main_menu.h"
#include "squid/common/common_zr.h"
#include "squid/common/level_chooser.h"
#include "squid/common/run.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr std::string_view kDollSong = "muTouRen_robot_bg";

} // namespace

Routine DetimeFunc(std::function<void()> t_cb, float t_second) {
    co_await Seconds(t_second);
    if (t_cb) t_cb();
}

void HidePartyProgress() {
    if (MyGameManager::instance) MyGameManager::instance->newUI_GameUI_1->HideSquicGameUI();
}

void FailPartyGame() {
    if (MyGameManager::instance) MyGameManager::instance->newUI_MainUI_1->ToGameFailCB();
}

bool QuickClearPressed() {
    return Box::OpenQuickClearance_youYuGame() && Input::KeyPressed(Key::Space);
}

namespace ZR {

void BaseBeHaviour::onInitAction(Result t_winAction, Result t_loseAciton) {
    m_WinAction = std::move(t_winAction);
    m_Losection = std::move(t_loseAciton);
}

void BaseBeHaviour::onResultCB(bool t_iswin, int t_goldcount) {
    if (std::exchange(IsGameOver, true)) return;
    // A copy is called, so the function outlives the call even if the level is destroyed or its
    // actions are replaced meanwhile.
    if (const Result report = t_iswin ? m_WinAction : m_Losection) report(t_goldcount);
}

void BaseBeHaviour::LoseForGood() {
    // In a run onResultCB sets IsGameOver itself, so the flag must not be set before this call or
    // the loss would be dropped.
    if (SquidGameController::Instance()) return onResultCB(false, 0);
    if (std::exchange(IsGameOver, true)) return;
    FailPartyGame();
}

void BaseBeHaviour::FailForEmptyTable(std::string_view table) {
    Log::Error("The table {} has no rows", table);
    FailPartyGame();
}

void BaseBeHaviour::onPlayAudio(std::string_view t_name, float Pitch, float randomPitch, float volume) {
    const auto clip = SquidContent::Sound(t_name);
    if (!clip.get()) return Log::Error("缺少音效文件:{}", t_name);
    onCreateAudioRes(clip, Pitch, randomPitch, volume);
}

Ref<SoundSource> BaseBeHaviour::NewSource() {
    return Object::Create("audio", object)->Add<SoundSource>();
}

void BaseBeHaviour::onCreateAudioRes(Asset<SoundClip> clip, float Pitch, float, float volume) {
    if (!clip.get()) return Log::Error("缺少音效文件:{}", clip.Name());
    // The count rises once a sound starts, not while it waits, so several asked for together can
    // all pass. With the limit at 20, a count of 20 still passes and 21 does not.
    if (m_PlayAudioIndex > m_PlayAudioMaxCount) return;
    // The first object is the pattern for later copies, so its routine is told not to destroy it;
    // its count stays too.
    const bool first = !t_prefabObj;
    if (first) t_prefabObj = NewSource()->object;
    StartRoutine(detimeplayAudio(first ? t_prefabObj : Instantiate(t_prefabObj, object), clip, Pitch, volume, !first));
}

Routine BaseBeHaviour::detimeplayAudio(Ref<Object> m_audio, Asset<SoundClip> clip, float Pitch, float volume,
                                       bool isdetele) {
    const auto source = m_audio->Get<SoundSource>();
    // Sources of copies destroyed since the last sound leave the list here.
    std::erase_if(audioSources, [](const auto& listed) { return !listed; });
    audioSources.push_back(source);
    if (clip.Name() == kDollSong && !muTuoRenBgAudioSource) muTuoRenBgAudioSource = source;
    // Until its turn comes, resuming must not start the clip that a copy took over from the first object.
    source->clip = nullptr;

    co_await Seconds(CommonZR::onGetRandomNumber(1, 5) / 10.0);
    source->pitch = Pitch;
    source->volume = volume;
    source->clip = clip;
    source->Play();
    ++m_PlayAudioIndex;

    co_await Seconds(clip->Length());
    if (!m_audio || !isdetele) co_return;
    Destroy(m_audio);
    --m_PlayAudioIndex;
}

Ref<SoundSource> BaseBeHaviour::onPlaySigleSound(Asset<SoundClip> clip, float Pitch, float volume) {
    if (!m_CurrentAudioSource) m_CurrentAudioSource = NewSource();
    // A busy channel keeps its sound: the new clip is dropped and the caller gets the source that
    // is playing.
    if (m_CurrentAudioSource->IsPlaying()) return m_CurrentAudioSource;
    m_CurrentAudioSource->pitch = Pitch;
    m_CurrentAudioSource->volume = volume;
    m_CurrentAudioSource->clip = std::move(clip);
    m_CurrentAudioSource->Play();
    return m_CurrentAudioSource;
}

void BaseBeHaviour::PauseAllGameAudioSource() {
    for (const auto& source : audioSources) {
        if (source) source->Pause();
    }
}

void BaseBeHaviour::ResumeAllGameAudioSource() {
    for (const auto& source : audioSources) {
        if (source && source->clip) source->Play();
    }
}

void BaseBeHaviour::onClickBackMenuCB() {
    const auto chooser = TestZrController::Instance();
    if (!chooser) return;
    chooser->onSetMenuState(true);
    Destroy(object);
}

REGISTER_COMPONENT(BaseBeHaviour, IsGameOver, m_PlayAudioIndex, onClickBackMenuCB);

} // namespace ZR
} // namespace dawdle
