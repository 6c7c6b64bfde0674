#include "engine/game_kit.h"
#include "toys/common/motion.h"

namespace dawdle {

/// The tongue above the tilt wheel, which each passing peg flicks aside with a tick.
class WheelClapper : public Component {
public:
    Ref<Rotazione> wheel;
    int pegs = 12;
    float swing = 25; ///< degrees that a peg pushes it
    Ref<SoundSource> source;
    SoundTakes ticks;

    void OnLateFrame() override {
        constexpr float kLoudestSpeed = 400, kQuietest = 0.3f, kSpringBack = 0.25f;
        const int gap = FloorToInt(wheel->object->LocalEuler().z * static_cast<float>(pegs) / 360);
        bend = Lerp(bend, 0.f, kSpringBack);
        if (std::exchange(lastGap, gap).value_or(gap) != gap) {
            bend = -swing * Sign(wheel->velocita);
            source->PlayOnce(ticks.Next(), Lerp(kQuietest, 1.f, std::abs(wheel->velocita) / kLoudestSpeed));
        }
        object->SetLocalEuler({0, 0, bend});
    }

private:
    std::optional<int> lastGap; ///< between which pegs it hung in the last frame
    float bend = 0;
};

REGISTER_COMPONENT(WheelClapper, wheel, pegs, swing, source, ticks);

} // namespace dawdle
