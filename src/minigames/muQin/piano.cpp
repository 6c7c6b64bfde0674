#include "engine/game_kit.h"

namespace dawdle {

/// A piano whose keys sound when they are touched or swept over.
class enterGame_GangQin : public Component {
public:
    bool isPressDown = false; ///< a key has been pressed

    /// Plays a key's note from its start.
    void Btn_GangQin(Ref<SoundSource> audioSource) { audioSource->Play(); }
};

/// One piano key, with its own note and image; it fades under a finger and shows what lies beneath.
class GangQin_IPoint : public Component, public PressHandler, public HoverHandler {
public:
    Ref<enterGame_GangQin> enterGame_GangQin_1;

    void OnPointerDown(const PointerEvent&) override {
        enterGame_GangQin_1->isPressDown = true;
        Strike();
    }
    void OnPointerEnter(const PointerEvent&) override {
        if (Input::TouchCount() > 0) Strike();
    }
    void OnPointerUp(const PointerEvent&) override { Tint(kWhite); }
    void OnPointerExit(const PointerEvent&) override { Tint(kWhite); }

private:
    static constexpr Color kTouched = Color::FromBytes(255, 255, 255, 80);

    void Strike() {
        // A finger that lands both enters and presses, which is one note.
        if (struckInFrame == Time::FrameCount()) return;
        struckInFrame = Time::FrameCount();
        enterGame_GangQin_1->Btn_GangQin(object->Get<SoundSource>());
        Tint(kTouched);
    }
    void Tint(Color color) { object->Get<Image>()->color = color; }

    int struckInFrame = -1;
};

REGISTER_COMPONENT(enterGame_GangQin, isPressDown, Btn_GangQin);
REGISTER_COMPONENT(GangQin_IPoint, enterGame_GangQin_1);

} // namespace dawdle
