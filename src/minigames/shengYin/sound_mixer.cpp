#include <vector>

#include "engine/game_kit.h"
#include "engine/ui/slider.h"

namespace dawdle {

/// A mixer of ambient loops: each slider from the second on sets the loudness of the loop of the same place. The first
/// of each is left alone, for a bed that the template keeps at its own level.
class enterGame_shengYin : public Component {
public:
    std::vector<Ref<SoundSource>> audioSources;
    std::vector<Ref<Slider>> sliders;

    void OnFrame() override {
        for (size_t i = 1; i < 8 && i < audioSources.size() && i < sliders.size(); ++i) {
            audioSources[i]->volume = sliders[i]->value;
        }
    }
};

/// A pad that sounds its loop for a moment at each touch, at a pitch drawn afresh (backwards when it is negative) and
/// a loudness that then falls away within a quarter of a second.
class yinYou_IPoint : public Component, public PressHandler {
public:
    Ref<SoundSource> audioSource;
    int presses = 0;

    void OnPointerDown(const PointerEvent&) override {
        ++presses;
        audioSource->pitch = RandomFloat(-0.5f, 1.2f);
        audioSource->volume = RandomFloat(0.2f, 1);
    }

    void OnFrame() override {
        if (audioSource->volume > 0) audioSource->volume = std::max(0.f, audioSource->volume - kFade);
    }

private:
    static constexpr float kFade = 0.07f; ///< in each frame
};

REGISTER_COMPONENT(enterGame_shengYin, audioSources, sliders);
REGISTER_COMPONENT(yinYou_IPoint, audioSource, presses);

} // namespace dawdle
