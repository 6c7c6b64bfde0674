/*
 * Spawns bubbles in timed waves and leaves each one to drift, fade and destroy itself, so no list
 * of live bubbles is kept. The first wave is born at the start, higher up and with a shorter life;
 * the second follows after 15 seconds and later ones every 17, each before the previous wave has
 * faded. A separate component turns its object towards a target and pauses during contact with a
 * side wall.
 */
#include <cmath>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

/// A tall room between two walls, into which waves of one to five bubbles rise slowly from below; each lives about
/// twenty seconds and fades away.
class enterGame_maoQiu : public Component {
public:
    Ref<Object> leftSide, rightSide;
    std::vector<Ref<Object>> paoPaos; ///< the bubble templates
    Ref<Object> paoPaosPar;
    float timer = 0;      ///< since the last wave
    float timeCount = 15; ///< from the last wave to the next
    bool isFirstWavaPaoPao = true;

    void OnStart() override {
        MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -4.42f, -3.86f, 4.42f, 3.86f);
        BirthOneWavePaoPao();
        // Cleared only after the call above, which reads it for both the starting height and the
        // life.
        isFirstWavaPaoPao = false;
    }

    void OnPhysicsStep() override {
        timer += kStepSeconds;
        if (timer < timeCount) return;
        timeCount = kLaterWaves;
        timer = 0;
        BirthOneWavePaoPao();
    }

    void BirthOneWavePaoPao() {
        const int count = MyTool::GetRandomIntNum(1, kMostInWave);
        std::vector<Vec2> used;
        for (int n = 0; n < count; ++n) {
            const auto bubble = Instantiate(MyTool::GetRandomItem(paoPaos));
            Vec2 at;
            // Draws again until the spot is more than kApart from the others of this wave; earlier
            // waves are not looked at. Nothing limits the tries, so the band must keep room for
            // kMostInWave bubbles.
            do {
                at = {MyTool::GetRandomFloatNum(-kSpread, kSpread),
                      isFirstWavaPaoPao ? MyTool::GetRandomFloatNum(-4, -1) : MyTool::GetRandomFloatNum(-6, -4)};
            } while (std::ranges::any_of(used, [&](Vec2 other) { return Length(other - at) <= kApart; }));
            used.push_back(at);
            bubble->SetParent(paoPaosPar);
            bubble->SetLocalRotation(Quat{});
            bubble->SetLocalScale({0.5f, 0.5f, 1});
            bubble->SetPosition({at, 0.5f});
            // The negative scale reverses gravity, so the bubble is pushed up.
            bubble->Get<Body2D>()->gravityScale = MyTool::GetRandomFloatNum(-0.0035f, -0.003f);
            // A later bubble begins to fade after 18.5 to 21.5 seconds and is destroyed one second
            // after that.
            const float life = (isFirstWavaPaoPao ? kFirstLife : kLife) + MyTool::GetRandomFloatNum(-1.5f, 1.5f);
            const auto sprite = bubble->GetInChildren<Sprite>();
            allTweens.Add(Tween::Fade(sprite, 0, 1).After(life).Easing(Ease::Linear)).OnComplete(allTweens, [bubble] {
                if (bubble) Destroy(bubble);
            });
        }
    }

private:
    static constexpr float kStepSeconds = 0.02f, kLaterWaves = 17, kSpread = 1.82f, kApart = 0.8f;
    static constexpr float kFirstLife = 18, kLife = 20;
    static constexpr int kMostInWave = 5;

    TweenList allTweens;
};

/// Keeps its object turned towards a point, but for while it touches one of the side walls.
class maoQiu_dir : public Component, public ContactListener2D {
public:
    Ref<Object> targetPoint;
    bool canUpdate = true;

    void OnFrame() override {
        if (!canUpdate || !targetPoint) return;
        const Vec3 way = targetPoint->Position() - object->Position();
        const float degrees = glm::degrees(std::atan2(way.y, way.x));
        // atan2 measures from the x axis, but the object's upper side is to face the point:
        // straight above gives 90 - 90 = 0, to the right 0 - 90 = -90.
        object->SetEuler({0, 0, degrees - 90});
    }

    void OnContactEnter(const Contact2D& contact) override {
        if (IsSide(contact)) canUpdate = false;
    }
    void OnContactExit(const Contact2D& contact) override {
        if (IsSide(contact)) canUpdate = true;
    }

private:
    // Walls are known by their parent's name, so they must stay under an object called "sides".
    static bool IsSide(const Contact2D& contact) {
        const auto parent = contact.other->Parent();
        return parent && parent->name == "sides";
    }
};

REGISTER_COMPONENT(enterGame_maoQiu, leftSide, rightSide, paoPaos, paoPaosPar, timer, timeCount, isFirstWavaPaoPao,
                   BirthOneWavePaoPao);
REGISTER_COMPONENT(maoQiu_dir, targetPoint, canUpdate);

} // namespace dawdle
