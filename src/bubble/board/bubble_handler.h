#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/board/effects.h"
#include "bubble/data/level_data.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween.h"
#include "platform/runtime/point.h"

namespace dawdle {

class BubbleHandler;
using BubbleList = std::vector<Ref<BubbleHandler>>;
/// Hears that a bubble has played its way out, and the points it showed. It scores them and pools the bubble.
using BubbleReport = std::function<void(Ref<BubbleHandler>, int)>;

/// One bubble, cover or creator: on the board, in the shooter or in flight. The pool's item "Bubble".
class BubbleHandler : public QZRecycler {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> sprite2;            ///< the second colour of a two-colour bubble
    Ref<Sprite> bubbleIn;           ///< the colour inside a shell
    Ref<CircleCollider2D> collider; ///< on only on spinner levels
    Ref<Particles> smokeParticle;   ///< a template

    Data::Bubble bubbleInfo;
    BubbleState state = BubbleState::Stay;
    Ref<Animator> animator; ///< of the kind's animated child
    Ref<Object> etc;        ///< the kind's extra child
    int matchScore = 0;
    int dropScore = 0;
    int matchedColor = 0;         ///< the colour it is matched by; -1 while a two-colour bubble has none
    std::string objname;          ///< its role: "bubble", "shooter" or "clearbubble"
    Ref<BubbleHandler> hitBubble; ///< the shot or special bubble that reached it
    float effectTime = 0;         ///< seconds from the landing of the shot to its own effect
    Ref<Object> parent;           ///< its parent when it got its data, which its effects go under
    bool isSpinner = false;
    bool isCenterBubble = false;

    /// A new one from the pool, a cell wide, showing `info`.
    static Ref<BubbleHandler> Take(Ref<Object> parent, const Data::Bubble& info);

    Point Cell() const { return {bubbleInfo.x, bubbleInfo.y}; }
    BubbleType Kind() const { return bubbleInfo.t; }
    bool IsResting() const { return state == BubbleState::Stay || state == BubbleState::Fly; }
    /// Whether a shot that runs into it stops.
    bool IsSolid() const { return IsResting() && Kind() != BubbleType::GhostDisable; }
    int GetPopScore() const { return matchScore; }
    int GetDropScore() const { return dropScore; }
    /// Names the object and its role alike.
    void SetRole(std::string role);

    // The look (bubble_handler.cpp).

    /// Copies the record, builds its look and comes to rest. The states Copy, Wood and Pinata add that kind's crack.
    void SetData(const Data::Bubble& _bubbleInfo, BubbleState _state = BubbleState::Stay);
    void DoDataExchange();
    /// Takes the whole look away.
    void InitBubble();
    void InitAnimatorObj();
    void SetNormal();
    void SetCopyShine();
    /// Shows its look as a still picture of its kind, for a button that offers the kind: what its kind attaches
    /// keeps its first pose and gives off no sparks, and a cloud does not sway.
    void HoldStill();
    /// Undoes the turn of a spinner board. Blocks turn with it.
    void StayUpright();
    void PlayAnimator(const std::string& name);
    void AnimationShake() { PlayAnimator("shake"); }
    /// Gives the animated child away.
    Ref<Animator> GetAnimator();
    void StartTail();
    /// A trail that grows, for the flight to the bomb gauge.
    void StartShooterComboTail();
    bool HasTail() const { return static_cast<bool>(tailParticle); }
    void StopTail();

    // Ways out (bubble_removal.cpp). The controller runs these, so they report even if the bubble is pooled meanwhile.
    // `offsetTime` is a wait before anything shows, and the pop sounds when `soundIndex` is above 0.

    /// A two-colour bubble hit by a plain or rainbow shot only loses `matchColor`, and does so at once.
    Routine CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, bool isScore, int matchColor,
                             BubbleReport returnPoint);
    Routine CoAnimationSpecialMatch(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationCoverMatch(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationEtc(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationCloud(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationLeaves(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationWood(float offsetTime, int soundIndex, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationHoney(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationPinata(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationBeachBall(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationIron(float offsetTime, bool isScore, BubbleReport returnPoint);
    Routine CoAnimationClearSpinnerBubble(BubbleReport returnPoint);
    /// Falls from one world position to another.
    Routine CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                            BubbleReport returnPoint);
    /// A move that was left over flies up and bursts.
    Routine CoClearAnimation(BubbleReport returnPoint);
    static constexpr int kLeftOverScore = 500, kLeftOverBoosterScore = 2500;

    void AnimationCopy();
    void AnimationWood();
    void AnimationPinata();
    void AnimationIron();

    // Changes in place (bubble_changes.cpp). The bubble runs these itself, so they end when it leaves.

    Routine CoChangePaintBubble(float offsetTime, std::vector<int> colors);
    Routine CoChangeWaterballoonBubble(float offsetTime, int color);
    Routine CoChangeMorphBubble(float offsetTime, int color);
    Routine CoChangeSpikeBubble(float offsetTime);
    Routine CoChangeGhostBubble(float offsetTime);
    Routine CoChangeFrogBubble(float offsetTime);
    Routine CoChangePlusMinusBubble(float offsetTime);
    Routine CoAnimationMoveCreator(float delay);
    Routine CoAppearBubble(std::function<void()> callback, float scale);
    Routine CoDisappearBubble(std::function<void()> callback);
    void AnimationCreateCover(BubbleType type, std::function<void()> OnComplete = {});
    void PlaySmoke();
    /// Flies along a path in the board's space to its own cell, in place of any flight it was on.
    void Fly(std::vector<Vec3> path);
    /// Gives way by `push` and springs back.
    void Bounce(Vec2 push);
    void FinishBounce() { nudge.Complete(); }
    /// Ends its nudge, flight or other movement where it is.
    void StopMoving();

    void OnDisable() override;

private:
    static constexpr float kFadedAlpha = 120 / 255.f;

    void BuildLook();
    void SetFusion();
    void SetGhost();
    void SetRubberDuck();
    void SetLegoRotate();
    void SetArrangePosition();
    Ref<Object> Attach(std::string_view itemName, float z);
    void AttachAnimated(std::string_view itemName, const std::string& firstState, float z = -0.1f);
    void ShowPopEffect(BubbleType hitType, int matchColor);
    void ShowSpecialEffect();
    void Crash(std::string_view itemName);
    void Splash();
    Routine CoFly(std::vector<Vec3> path);
    Routine CoCloudAnimation();

    Ref<CopyShineHandler> copyShine;
    Ref<TailParticleHandler> tailParticle;
    Tween nudge, sway;
    RoutineHandle flight, swayStart;
};

} // namespace dawdle
