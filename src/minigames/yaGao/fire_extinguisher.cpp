#include <algorithm>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// The extinguisher's handle: held, it sprays, and every spraying step shrinks the fire until it goes out in a puff
/// of smoke, to flare up again, larger, two seconds later.
class mieHuoQi_IPoint : public Component, public PressHandler {
public:
    bool isPress = false;
    Ref<Object> yaoGang; ///< the lever, with its origin at its hinge
    Vec3 angle{0};       ///< the lever's rotation; z runs from -20 to 0
    Ref<Object> wu;      ///< the spray, whose cycle plays each time it is shown
    bool isPlayingAni = false;
    Asset<SoundClip> fireClip; ///< the spraying hiss
    bool isPlaying = false;
    Ref<Object> fire; ///< sized by its local scale
    bool canPutFire = true;
    Ref<SoundSource> fireAudioSource_1, fireAudioSource_2; ///< the crackle
    Ref<Object> audioSoureceObjs;                          ///< the crackle sources' parent
    Ref<Object> yanWu;                                     ///< the smoke of a fire gone out

    void OnStart() override {
        MyTool::DelayToDo([this] { fireAudioSource_2->object->SetActive(true); }, 1, allTweens);
    }

    void OnPointerDown(const PointerEvent&) override { isPress = true; }
    void OnPointerUp(const PointerEvent&) override { isPress = false; }

    void OnFrame() override {
        if (isPress) {
            if (!isPlaying) {
                MyAudios::Instance()->PlaySound(fireClip);
                isPlaying = true;
                MyTool::DelayToDo([this] { isPlaying = false; }, fireClip->Length(), allTweens);
            }
            if (!isPlayingAni) {
                wu->SetActive(true);
                isPlayingAni = true;
                MyTool::DelayToDo(
                    [this] {
                        wu->SetActive(false);
                        isPlayingAni = false;
                    },
                    kSprayCycle, allTweens);
            }
            if (canPutFire) PutFire();
            angle.z -= 1;
        } else {
            angle.z += 1;
        }
        angle.z = std::clamp(angle.z, -20.0f, 0.0f);
        yaoGang->SetLocalEuler(angle);
    }

private:
    static constexpr float kSprayCycle = 0.83f, kStepDelay = 0.25f, kStepSeconds = 0.35f, kStep = 0.12f;
    static constexpr float kOutAt = 0.95f, kRelitScale = 1.5f, kQuietest = 0.05f, kRelitVolume = 0.2f;

    void PutFire() {
        canPutFire = false;
        const float size = fire->LocalScale().x;
        for (const auto& source : {fireAudioSource_1, fireAudioSource_2})
            source->volume = std::max(kQuietest, source->volume - 0.05f);
        MyTool::DelayToDo(
            [this, size] {
                allTweens.Add(Tween::Scale(fire, size - kStep, kStepSeconds)).OnComplete(allTweens, [this] {
                    if (fire->LocalScale().x <= kOutAt)
                        GoOut();
                    else
                        canPutFire = true;
                });
            },
            kStepDelay, allTweens);
    }

    void GoOut() {
        fire->SetActive(false);
        for (const auto& source : {fireAudioSource_1, fireAudioSource_2}) {
            source->volume = kRelitVolume;
            source->SetPosition(0);
        }
        fireAudioSource_2->object->SetActive(false);
        audioSoureceObjs->SetActive(false);
        yanWu->SetActive(true);
        MyTool::DelayToDo(
            [this] {
                yanWu->SetActive(false);
                fire->SetActive(true);
                audioSoureceObjs->SetActive(true);
                fire->SetLocalScale(Vec3(kRelitScale));
                canPutFire = true;
                MyTool::DelayToDo([this] { fireAudioSource_2->object->SetActive(true); }, 1, allTweens);
            },
            2, allTweens);
    }

    TweenList allTweens;
};

REGISTER_COMPONENT(mieHuoQi_IPoint, isPress, yaoGang, angle, wu, isPlayingAni, fireClip, isPlaying, fire, canPutFire,
                   fireAudioSource_1, fireAudioSource_2, audioSoureceObjs, yanWu);

} // namespace dawdle
