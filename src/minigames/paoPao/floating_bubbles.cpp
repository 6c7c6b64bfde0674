#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

class paoPao_iPointButton;

/// Soap bubbles drifting between two walls; a popped one comes back from below and rises for a while.
class enterGame_paoPao : public Component {
public:
    Ref<Object> leftSide, rightSide;
    std::vector<Ref<Object>> startPoints; ///< below the screen; the first is never used for a comeback
    std::vector<bool> startPointsStates;  ///< true while free
    float minX = 0, maxX = 0;
    float screenBiLi = 0; ///< the screen's height over its width

    void OnEnable() override {
        if (placed) return;
        placed = true;
        screenBiLi = MyTool::GetFloatSubXiaoShu(static_cast<float>(Screen::Height()) / Screen::Width(), 3);
        MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -6.98f, -5.69f, 6.38f, 5.1f);
        minX = leftSide->Position().x;
        maxX = rightSide->Position().x;
        startPointsStates.assign(startPoints.size(), true);
    }

    void HuiShuoPaoPao(Ref<paoPao_iPointButton> bubble);

private:
    static constexpr float kRiseGravity = -2;

    bool placed = false;
};

/// One soap bubble: a tap, or a held finger sliding onto it, pops it into fragments.
class paoPao_iPointButton : public Component, public PressHandler, public HoverHandler {
public:
    SoundTakes pressClip;
    Ref<enterGame_paoPao> enterGame_PaoPao_1;
    Ref<Sprite> PaoPaoSpriteRenderer;
    Ref<Body2D> rigidbody2D;
    std::vector<Ref<Object>> cuiYangShis; ///< three styles of fragments
    bool isDie = false;
    bool isPiaoFuState = true; ///< drifting
    float grave = 0;           ///< the gravity scale last drawn
    TweenList allTweens;       ///< the comeback's timers, which a new pop cancels

    void OnFrame() override {
        if (!isPiaoFuState) return;
        grave = RandomFloat(-1.1f, 1);
        rigidbody2D->gravityScale = grave;
    }

    void OnPointerDown(const PointerEvent&) override { PressPaoPao(); }
    void OnPointerEnter(const PointerEvent&) override {
        if (Input::PointerHeld()) PressPaoPao();
    }

    void PressPaoPao() {
        if (isDie) return;
        isDie = true;
        PaoPaoSpriteRenderer->object->SetActive(false);
        isPiaoFuState = false;
        allTweens.KillAll();
        rigidbody2D->type = BodyType::Static;
        MyAudios::Instance()->PlaySound(pressClip.Next(), false, 1, MyTool::GetRandomFloatNum(0.8f, 1.1f));
        Box::Vibrate(20);
        const auto& style = cuiYangShis[RandomInt(0, static_cast<int>(cuiYangShis.size()))];
        style->SetActive(true);
        for (const auto& piece : style->Children()) {
            piece->SetLocalScale(Vec3(1));
            allTweens.Add(Tween::Scale(piece, 0, kBurstSeconds));
        }
        Delay(allTweens, kBurstSeconds, [this] {
            rigidbody2D->type = BodyType::Dynamic;
            enterGame_PaoPao_1->HuiShuoPaoPao(this);
        });
    }

private:
    static constexpr float kBurstSeconds = 0.6f;
};

void enterGame_paoPao::HuiShuoPaoPao(Ref<paoPao_iPointButton> bubble) {
    bubble->PaoPaoSpriteRenderer->object->SetActive(true);
    for (const auto& style : bubble->cuiYangShis) style->SetActive(false);
    std::size_t point = 1;
    while (point < startPoints.size() && !startPointsStates[point]) ++point;
    if (point >= startPoints.size()) point = 1;
    bubble->object->SetPosition(startPoints[point]->Position());
    startPointsStates[point] = false;
    bubble->rigidbody2D->velocity = {};
    bubble->rigidbody2D->gravityScale = kRiseGravity;
    bubble->isPiaoFuState = false;
    Delay(bubble->allTweens, 1, [this, bubble, point] {
        bubble->isDie = false;
        startPointsStates[point] = true;
        Delay(bubble->allTweens, 2, [bubble] { bubble->isPiaoFuState = true; });
    });
}

REGISTER_COMPONENT(enterGame_paoPao, leftSide, rightSide, startPoints, minX, maxX, screenBiLi);
REGISTER_COMPONENT(paoPao_iPointButton, pressClip, enterGame_PaoPao_1, PaoPaoSpriteRenderer, rigidbody2D, cuiYangShis,
                   isDie, isPiaoFuState, grave, PressPaoPao);

} // namespace dawdle
