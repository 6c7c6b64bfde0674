#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// A figure at the sugar-cake table: a contestant, who dances on a win, or the host, who strikes on a loss.
class Level_02_RoleController : public Component {
public:
    using Action = std::function<void()>;

    Ref<Animator> m_animator;
    Ref<Object> m_BatObj;        ///< the host's bat
    Ref<Object> m_TargPointeObj; ///< where a winner holds up the shape they carved
    Asset<SoundClip> beHitAudioClip;
    TweenList allTweens;

    void PlayEnemyStandIdle();
    void onPlayStandIdle();
    void onPlayTargePoint(std::string_view t_name);
    void onPlayJumpAnimaiton(Action t_action);
    void onPlayAttactAniamtion(Action t_action);

    void OnDisable() override;

private:
    Ref<SoundSource> qiMaWuAudioSource; ///< the dance music
};

} // namespace dawdle
