#include "engine/core/language.h"
#include "engine/game_kit.h"
#include "shell/box.h"
#include "shell/toy_shelf.h"
#include "toys/common/knocks.h"
#include "toys/stones.h"

namespace dawdle {

/// The sound of a 3D impact, and the stone stack's rule that only its first stone may touch the ground.
class SuonoOnCollision : public Component, public ContactListener3D {
public:
    SoundTakes suoni;
    float sogliaRumore = 0; ///< slower impacts are silent
    float randomPitch = kKnockRandomPitch;
    int vibrazione = 3;                   ///< milliseconds; 0 for none
    Asset<SoundClip> tanQiu_touchQiangBi; ///< the ball hitting the wall of its box

    void OnContactEnter(const Contact3D& contact) override {
        if ((contact.other->name == "Pavimento" && LosesTheStack()) || contact.Speed() <= sogliaRumore) return;
        PlayKnock(suoni, contact.Speed(), randomPitch);
        if (vibrazione == 0) return;
        Box::Vibrate(vibrazione);
        if (object->name == "tanQiu_Container") MyAudios::Instance()->PlaySound(tanQiu_touchQiangBi);
    }

private:
    bool LosesTheStack() const {
        const auto toy = FindObject("enterGame_taShi(Clone)");
        const auto stack = toy ? toy->Get<SassiZen>() : nullptr;
        if (!stack || !std::exchange(stack->stoneIsTouchDownDie, true)) return false;
        if (object == stack->firstStone || Controller::RestartPending()) return false;
        stack->ShowTip(InLanguage("Game failed", "游戏失败"));
        Controller::RestartCurGame();
        return true;
    }
};

/// The sound of a 3D impact and nothing more.
class Rumore3D : public Component, public ContactListener3D {
public:
    SoundTakes suoni;
    float sogliaRumore = 0; ///< slower impacts are silent
    bool noVibrazione = false;

    void OnContactEnter(const Contact3D& contact) override {
        if (contact.Speed() <= sogliaRumore) return;
        PlayKnock(suoni, contact.Speed(), kKnockRandomPitch);
        if (!noVibrazione) Box::Vibrate(7);
    }
};

REGISTER_COMPONENT(SuonoOnCollision, suoni, sogliaRumore, randomPitch, vibrazione, tanQiu_touchQiangBi);
REGISTER_COMPONENT(Rumore3D, suoni, sogliaRumore, noVibrazione);

} // namespace dawdle
