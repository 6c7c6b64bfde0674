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

    /// The held ball rises over the others with its shadow under it; let go, it settles on top of them.
    void Lift();
    void Settle();
    void PushNeighbours();
    bool held = false;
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
    Ref<Object> heldShadow; ///< under the ball in the finger, among the balls
    float pushReach = 140;  ///< pixels: the held ball keeps the others this far from its centre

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
            ball->SetPosition({MyTool::GetRandomFloatNum(minX, maxX), MyTool::GetRandomFloatNum(minY, maxY), 0});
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
        MyTool::DelayToDo(
            [this] {
                curTargetNum = curTargetNum % kTargets + 1;
                StartGame();
            },
            kNextDelay, allTweens);
    }

private:
    static constexpr int kTargets = 5;
    static constexpr float kFlightSeconds = 1, kNextDelay = 2;

    TweenList allTweens;
};

namespace {
constexpr float kLiftedScale = 1.18f, kLiftSeconds = 0.12f, kSettleSeconds = 0.18f;
constexpr Vec3 kShadowOffset{28, -42, 0}; ///< the light comes from the upper left
} // namespace

void haiYangQiu_followMouse::OnPointerDown(const PointerEvent& event) {
    if (!enterGame_haiYangQiu_1->canControl) return;
    mousePos = event.position;
    if (!enterGame_haiYangQiu_1->TryFind(object)) Lift();
}

void haiYangQiu_followMouse::OnDrag(const PointerEvent& event) {
    if (!enterGame_haiYangQiu_1->canControl) return;
    object->SetPosition({std::clamp(event.position.x, minX, maxX), std::clamp(event.position.y, minY, maxY), 0});
    if (!held) return;
    if (const Ref<Object>& shadow = enterGame_haiYangQiu_1->heldShadow)
        shadow->SetPosition(object->Position() + kShadowOffset);
    PushNeighbours();
}

void haiYangQiu_followMouse::OnPointerUp(const PointerEvent& event) {
    Settle();
    if (!enterGame_haiYangQiu_1->canControl) return;
    if (Length(event.position - mousePos) >= kLeastMove) MyAudios::Instance()->PlaySound(putClip.Next());
}

void haiYangQiu_followMouse::Lift() {
    held = true;
    if (const Ref<Object>& shadow = enterGame_haiYangQiu_1->heldShadow) {
        shadow->SetPosition(object->Position() + kShadowOffset);
        shadow->SetActive(true);
        shadow->SetAsLastSibling();
    }
    object->SetAsLastSibling();
    Tween::KillOf(object);
    Tween::Scale(object, kLiftedScale, kLiftSeconds).Easing(Ease::OutBack);
}

void haiYangQiu_followMouse::Settle() {
    if (!std::exchange(held, false)) return;
    if (const Ref<Object>& shadow = enterGame_haiYangQiu_1->heldShadow) shadow->SetActive(false);
    Tween::KillOf(object);
    Tween::Scale(object, 1, kSettleSeconds).Easing(Ease::OutQuad);
}

void haiYangQiu_followMouse::PushNeighbours() {
    // Balls closer than this to each other after a push are spread apart, so that those the held ball sweeps along
    // do not pile up into one.
    constexpr float kApart = 84;
    const float reach = enterGame_haiYangQiu_1->pushReach;
    const Vec2 centre = object->Position();
    const auto clamped = [this](Vec2 at) { return Vec2(std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)); };
    const auto outOfReach = [&](Vec2 at) {
        const Vec2 away = at - centre;
        const float distance = Length(away);
        if (distance >= reach) return at;
        // Straight below is pushed sideways, so that no two balls are ever left on one spot.
        return clamped(centre + (distance > 0 ? away / distance : Vec2(1, 0)) * reach);
    };
    // The target lies on the pool's floor, under them all, and stays where it is.
    const Ref<Object>& target = enterGame_haiYangQiu_1->targetQiu;
    std::vector<std::pair<Ref<Object>, Vec2>> pushed;
    for (const Ref<Object>& ball : object->Parent()->Children()) {
        if (ball == object || ball == target || !ball->ActiveSelf() || !ball->Get<haiYangQiu_followMouse>()) continue;
        const Vec2 at = ball->Position();
        if (Length(at - centre) < reach) pushed.emplace_back(ball, outOfReach(at));
    }
    for (std::size_t i = 0; i < pushed.size(); ++i) {
        for (std::size_t j = i + 1; j < pushed.size(); ++j) {
            Vec2& a = pushed[i].second;
            Vec2& b = pushed[j].second;
            const Vec2 between = b - a;
            const float distance = Length(between);
            if (distance >= kApart) continue;
            const Vec2 way = distance > 0 ? between / distance : Vec2(0, 1);
            const Vec2 half = way * ((kApart - distance) / 2);
            a = clamped(a - half);
            b = clamped(b + half);
        }
    }
    for (const auto& [ball, at] : pushed) {
        const Vec2 to = outOfReach(at);
        ball->SetPosition({to.x, to.y, 0});
    }
}

REGISTER_COMPONENT(enterGame_haiYangQiu, titleCn, titleEn, titleTargets, targetQius, targetQiu, curTargetNum, qius,
                   targetQiuPar, up, down, left, right, maxY, minY, maxX, minX, canControl, winClip, heldShadow,
                   pushReach, StartGame);
REGISTER_COMPONENT(haiYangQiu_followMouse, up, down, left, right, maxX, minX, maxY, minY, mousePos, putClip,
                   enterGame_haiYangQiu_1);

} // namespace dawdle
