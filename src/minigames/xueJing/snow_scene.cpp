#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// The snow scene's snowman, who turns on the spot for ever, once round in ten seconds: from the half turn that his
/// template stands him at, on past the full circle to the half turn the other way, and again.
class enterGame_xueJing : public Component {
public:
    Ref<Object> snowMan;
    TweenList allTweens;

    void OnEnable() override {
        if (started || !snowMan) return;
        started = true;
        allTweens.Add(Tween::LocalRotate(snowMan, {0, -180, 0}, 10, TurnKind::Full)).Loops(Tween::kForever);
    }
    void OnDestroy() override { allTweens.KillAll(); }

private:
    bool started = false;
};

REGISTER_COMPONENT(enterGame_xueJing, snowMan);

} // namespace dawdle
