#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

class enterGame_haiYangQiu;

namespace {

/// The pool's rectangle runs between the world positions of its four walls.
template <class Pool>
void ReadBounds(Pool& pool) {
    pool.maxY = pool.up->Position().y;
    pool.minY = pool.down->Position().y;
    pool.maxX = pool.right->Position().x;
    pool.minX = pool.left->Position().x;
}

} // namespace

/// A ball of the pool, which follows the finger within the pool's rectangle.
class haiYangQiu_followMouse : public Component, public PressHandler, public DragHandler {
public:
    Ref<Object> up, down, left, right;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    Vec2 mousePos{0};
    SoundTakes putClip;
    Ref<enterGame_haiYangQiu> enterGame_haiYangQiu_1;

    void OnStart() override { ReadBounds(*this); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr float kLeastMove = 5; ///< pixels
};

/// A pool full of coloured balls hides one of five target balls, shown in the title. Found, it flies up to the
/// title, and two seconds later the next one hides among balls scattered anew.
class enterGame_haiYangQiu : public Component {
public:
    Ref<Object> titleCn, titleEn;
    std::vector<Ref<Object>> titleTargets; ///< by target number; the first is not used
    std::vector<Ref<Object>> targetQius;   ///< the target ball templates, numbered likewise
    Ref<Object> targetQiu;                 ///< the target in play
    int curTargetNum = 1;
    Ref<Object> qius;         ///< every ball of the pool
    Ref<Object> targetQiuPar; ///< where a found ball flies to
    Ref<Object> up, down, left, right;
    float maxY = 0, minY = 0, maxX = 0, minX = 0;
    bool canControl = false;
    Asset<SoundClip> winClip;

    void OnStart() override {
        ReadBounds(*this);
        titleCn->SetActive(Box::IsChinese());
        titleEn->SetActive(!Box::IsChinese());
        curTargetNum = 1;
        StartGame();
    }

    void StartGame() {
        for (int n = 1; n < static_cast<int>(titleTargets.size()); ++n) titleTargets[n]->SetActive(n == curTargetNum);
        if (targetQiu) Destroy(targetQiu);
        targetQiu = Instantiate(targetQius[curTargetNum], qius);
        targetQiu->SetLocalScale(Vec3(1));
        // A target comes from a template of its own, so it learns the pool's bounds here.
        const auto follow = targetQiu->Get<haiYangQiu_followMouse>();
        follow->up = up;
        follow->down = down;
        follow->left = left;
        follow->right = right;
        follow->enterGame_haiYangQiu_1 = this;
        // The old target, destroyed at the end of the frame, moves too, unseen.
        for (const auto& ball : qius->Children())
            ball->SetPosition({RandomFloat(minX, maxX), RandomFloat(minY, maxY), 0});
        targetQiu->SetAsFirstSibling();
        canControl = true;
    }

    /// A ball was pressed: the target wins, any other does nothing.
    bool TryFind(Ref<Object> ball) {
        if (ball->name.find("targetQiu_" + std::to_string(curTargetNum)) == std::string::npos) return false;
        canControl = false;
        ball->SetParent(targetQiuPar);
        allTweens.Add(Tween::LocalMove(ball, Vec3(0), kFlightSeconds)).OnComplete(allTweens, [this, ball] {
            ball->SetParent(qius);
        });
        Win();
        return true;
    }

    void Win() {
        MyAudios::Instance()->PlaySound(winClip);
        Box::Vibrate(20);
        Delay(allTweens, kNextDelay, [this] {
            curTargetNum = curTargetNum % kTargets + 1;
            StartGame();
        });
    }

private:
    static constexpr int kTargets = 5;
    static constexpr float kFlightSeconds = 1, kNextDelay = 2;

    TweenList allTweens;
};

void haiYangQiu_followMouse::OnPointerDown(const PointerEvent& event) {
    if (!enterGame_haiYangQiu_1->canControl) return;
    mousePos = event.position;
    enterGame_haiYangQiu_1->TryFind(object);
}

void haiYangQiu_followMouse::OnDrag(const PointerEvent& event) {
    if (!enterGame_haiYangQiu_1->canControl) return;
    object->SetPosition({std::clamp(event.position.x, minX, maxX), std::clamp(event.position.y, minY, maxY), 0});
}

void haiYangQiu_followMouse::OnPointerUp(const PointerEvent& event) {
    if (!enterGame_haiYangQiu_1->canControl) return;
    if (Length(event.position - mousePos) >= kLeastMove) MyAudios::Instance()->PlaySound(putClip.Next());
}

REGISTER_COMPONENT(enterGame_haiYangQiu, titleCn, titleEn, titleTargets, targetQius, targetQiu, curTargetNum, qius,
                   targetQiuPar, up, down, left, right, maxY, minY, maxX, minX, canControl, winClip, StartGame);
REGISTER_COMPONENT(haiYangQiu_followMouse, up, down, left, right, maxX, minX, maxY, minY, mousePos, putClip,
                   enterGame_haiYangQiu_1);

} // namespace dawdle
