/*
 * Plays a figure's poses, dance and strike, and tells the caller when the long ones are over. The
 * dance and the strike start their animation and then run the caller's callback after a delay, so
 * the caller decides what follows. A figure without an animator or a bat still reports back. The
 * delayed sound of the blow is held in allTweens, which OnDisable empties as it stops the music.
 */
#include "squid/sugar_cake/role.h"

#include "engine/game_kit.h"
#include "shell/box.h"
#include "squid/common/level_base.h"
#include "squid/common/squid_content.h"

namespace dawdle {
namespace {

constexpr float kBlowAt = 0.7f; ///< seconds into the attack
constexpr float kAttackSeconds = 2.3f;
constexpr float kDanceShare = 0.6f; ///< of the dance's length, before it reports back
constexpr Vec3 kAttackFacing{0, 15, 0};

} // namespace

void Level_02_RoleController::PlayEnemyStandIdle() {
    if (m_animator) m_animator->Blend("Female Sitting Pose", 0);
}

void Level_02_RoleController::onPlayStandIdle() {
    if (m_animator) m_animator->Blend("Breathing Idle", 0);
}

void Level_02_RoleController::onPlayTargePoint(std::string_view t_name) {
    if (!m_TargPointeObj) return;
    // A cake named "star" looks up "Engrave_star"; if there is no such template, the winner dances
    // empty-handed.
    const auto shape = SquidContent::Template("ZR/Level_02Prefab", "Engrave_" + std::string(t_name));
    if (!shape) return;
    Instantiate(shape, m_TargPointeObj)->SetLocalPosition(kZero);
}

void Level_02_RoleController::onPlayJumpAnimaiton(Action t_action) {
    // The source doubles as the mark that the music has been set going: once it is found, later
    // dances leave both tracks alone.
    if (!qiMaWuAudioSource) {
        // The figure stands in its slot, under "hero", under the game's root.
        Ref<Object> root = object;
        for (int up = 0; up < 3 && root; ++up) root = root->Parent();
        if (root) {
            if (const auto bgm = root->Find("bgm")) {
                if (const auto music = bgm->Get<SoundSource>()) music->Stop();
            }
            if (const auto dance = root->Find("qiMaWu")) qiMaWuAudioSource = dance->Get<SoundSource>();
        }
        if (qiMaWuAudioSource) qiMaWuAudioSource->Play();
    }
    // Without an animator the length stays 0 and the callback is due with no delay. A dance of 10
    // seconds reports back after 6.
    float length = 0;
    if (m_animator) {
        m_animator->Play("Gangnam Style");
        length = m_animator->StateLength();
    }
    StartRoutine(DetimeFunc(std::move(t_action), kDanceShare * length));
}

void Level_02_RoleController::onPlayAttactAniamtion(Action t_action) {
    if (m_animator) m_animator->object->SetLocalEuler(kAttackFacing);
    // Held in allTweens, so a figure disabled within the first 0.7 seconds makes no sound of a
    // blow.
    MyTool::DelayToDo(
        [this] {
            if (beHitAudioClip.get()) MyAudios::Instance()->PlaySound(beHitAudioClip);
        },
        kBlowAt, allTweens);
    if (m_animator) m_animator->Play("Attack");
    if (m_BatObj) m_BatObj->SetActive(true);
    StartRoutine(DetimeFunc(std::move(t_action), kAttackSeconds));
}

void Level_02_RoleController::OnDisable() {
    if (qiMaWuAudioSource && qiMaWuAudioSource->IsPlaying()) qiMaWuAudioSource->Stop();
    allTweens.KillAll();
}

REGISTER_COMPONENT(Level_02_RoleController, m_animator, m_BatObj, m_TargPointeObj, beHitAudioClip, PlayEnemyStandIdle,
                   onPlayStandIdle);

} // namespace dawdle
