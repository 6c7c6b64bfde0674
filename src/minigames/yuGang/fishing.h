#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

class buYu_IPoint;

/// Fishing: fish swim along five lanes while bubbles rise in waves; a tap casts a net, which catches most fish.
class enterGame_buYu : public Component {
public:
    std::vector<Ref<Object>> fishTemplates;
    Ref<Object> fishs; ///< the fish's parent
    Ref<Object> startPoint_1, startPoint_2, startPoint_3, startPoint_4, startPoint_5;
    Ref<Object> paoPaoTemplate;
    Ref<Object> paoPaoPar, paoPaoStartPoint;
    Ref<buYu_IPoint> water; ///< the water's tap, whose net and captions the new fish share
    float timer = 30;       ///< since the last wave of bubbles
    bool canBuYu = true;    ///< no net is out
    SoundTakes buYuClip;
    TweenList allTweens;

    void OnPhysicsStep() override;
    Ref<Object> BirthNewFish(int road);
    void BirthAPaoPao();
    void PlaySaWangSound();

private:
    static constexpr float kWaveSeconds = 30, kBubbleLife = 30, kBubbleSpread = 450, kLaneSpread = 0.04f;

    Ref<Object> StartPoint(int road) const;
};

/// A fish that swims along its lane and, past either end of it, is replaced by a new one.
class buYu_yu : public Component {
public:
    int road = 1;
    float walkSpeed = 1; ///< units per physics step
    bool isWalkForRight = true;
    Ref<enterGame_buYu> enterGame_BuYu_1;

    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    static constexpr float kLaneEnd = 700;
};

/// A tap on a fish, or on the water ("bgClick"), which casts the net there.
class buYu_IPoint : public Component, public PressHandler {
public:
    Ref<Object> wang;    ///< the net's picture
    Ref<Object> wangPar; ///< moved to the tap
    Ref<Object> title;   ///< the captions, "cn" and "en"
    Ref<enterGame_buYu> enterGame_buYu_1;

    void OnPointerDown(const PointerEvent& event) override;

private:
    static constexpr float kOpenSeconds = 0.2f, kFadeSeconds = 1, kCaptionSeconds = 0.7f, kOpenScale = 0.8f;
    static constexpr int kVibrateMs = 20;

    void Miss(Ref<Image> net);
    void Catch(Ref<buYu_yu> fish);
    void ShowCaption(const std::string& name);
};

/// A bubble that rises and sways.
class buYu_paoPao : public Component {
public:
    float riseSpeed = 160; ///< pixels a second
    float sway = 24;       ///< pixels either way

    void OnStart() override;
    void OnFrame() override;

private:
    float startX = 0, phase = 0;
};

} // namespace dawdle
