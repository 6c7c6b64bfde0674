#include "bubble/board/bubble_handler.h"

#include <algorithm>
#include <utility>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_sprites.h"
#include "bubble/board/coordinate.h"
#include "bubble/data/bubble_score.h"
#include "engine/sprites/particles.h"
#include "platform/runtime/debugger.h"

namespace dawdle {
namespace {

using namespace BubbleSprites;

constexpr float kOverlayZ = -0.1f, kInnerZ = 0.2f, kExtraZ = -1;

void Show(Ref<Sprite> sprite, std::string_view name) {
    sprite->image = Get(name);
    sprite->object->SetActive(true);
}

void ResetSprite(Ref<Sprite> sprite, float z) {
    sprite->color = kWhite;
    sprite->object->SetActive(false);
    sprite->object->SetLocalPosition({0, 0, z});
    sprite->object->SetLocalRotation({});
    sprite->object->SetLocalScale(kOne);
}

template <class T>
void Discard(Ref<T>& attached) {
    if (attached) Destroy(attached->object);
    attached = {};
}

/// Two spinner levels have arms of blocks, which are turned to lie along them.
float BlockAngle(int levelNumber, Point cell) {
    struct Arm {
        int levelNumber;
        float angle;
        std::vector<Point> cells;
    };
    static const Arm kArms[]{
        {39, -60, {{5, 10}, {5, 11}, {6, 12}, {6, 13}, {7, 14}}},
        {39, 60, {{13, 10}, {12, 11}, {12, 12}, {11, 13}, {11, 14}}},
        {49, -60, {{7, 11}, {6, 12}}},
        {49, 60, {{10, 11}, {12, 12}}},
    };
    for (const Arm& arm : kArms) {
        if (arm.levelNumber == levelNumber && std::ranges::count(arm.cells, cell)) return arm.angle;
    }
    return 0;
}

} // namespace

Ref<BubbleHandler> BubbleHandler::Take(Ref<Object> parent, const Data::Bubble& info) {
    const auto bubble = QZPool::GetItem<BubbleHandler>("Bubble", parent);
    bubble->object->SetLocalScale(Vec3(Coordinate::sizeX));
    bubble->SetData(info);
    return bubble;
}

void BubbleHandler::SetRole(std::string role) {
    object->name = role;
    objname = std::move(role);
}

void BubbleHandler::SetData(const Data::Bubble& _bubbleInfo, BubbleState _state) {
    isSpinner = BoardHost::SpinnerRunning();
    parent = object->Parent();
    bubbleInfo = _bubbleInfo;
    state = BubbleState::Stay;
    DoDataExchange();
    if (_state == BubbleState::Copy) AnimationCopy();
    if (_state == BubbleState::Wood) AnimationWood();
    if (_state == BubbleState::Pinata) AnimationPinata();
}

void BubbleHandler::DoDataExchange() {
    using enum BubbleType;
    InitBubble();
    StopTail();
    isCenterBubble = Kind() == Spinner;
    collider->SetEnabled(isSpinner);
    if (isSpinner) StayUpright();

    BuildLook();
    if (IsOneOf(Kind(), Leaves, PlusTurn, MinusTurn, FrogOpen, FrogClose, Wing)) SetArrangePosition();

    matchScore = BubbleScore::matchScore(Kind());
    dropScore = BubbleScore::dropScore(Kind());
    effectTime = 0;
    matchedColor = ColorCode::IsPair(bubbleInfo.c) ? -1 : bubbleInfo.c;
}

void BubbleHandler::InitBubble() {
    swayStart.Stop();
    sway.Kill();
    object->SetLocalRotation({});
    ResetSprite(sprite, 0);
    ResetSprite(sprite2, kOverlayZ);
    ResetSprite(bubbleIn, kInnerZ);
    Discard(copyShine);
    Destroy(std::exchange(etc, {}));
    InitAnimatorObj();
}

void BubbleHandler::InitAnimatorObj() {
    Discard(animator);
}

void BubbleHandler::BuildLook() {
    using enum BubbleType;
    const BubbleType kind = Kind();
    switch (kind) {
        case Normal:
            return SetNormal();
        case Fusion:
            return SetFusion();
        case GhostEnable:
        case GhostDisable:
            return SetGhost();
        case RubberDuck:
            return SetRubberDuck();
        case Wood:
            return Show(sprite, Pick(bubbleWoodName, bubbleInfo.c));
        case Pinata:
            return Show(sprite, Pick(bubblePinataName, bubbleInfo.c));
        case Bomb:
            etc = Attach("ReadyBomb", kExtraZ);
            return;
        case Spike:
            etc = Attach("PinkSpike", kExtraZ);
            return;
        case Rocket:
            return AttachAnimated("Rocket", "idle");
        case SpikeEnable:
            return AttachAnimated("SleepySpike", "awakeIdle");
        case SpikeDisable:
            return AttachAnimated("SleepySpike", "sleepIdle");
        case Spinner:
            return AttachAnimated("LoverDuck", "idle", 0);
        case Wing:
            return AttachAnimated("WingBubble", "idle");
        case Bee:
            return AttachAnimated("Bee", "idle");
        case Ladybird:
            return AttachAnimated("Ladybug", "idle");
        case FrogOpen:
            return AttachAnimated("Frog", "idleOpen");
        case FrogClose:
            return AttachAnimated("Frog", "idleClose");
        default:
            break;
    }

    // The rest show their own picture, some with a little more.
    if (const auto picture = OfKind(kind); !picture.empty()) Show(sprite, picture);
    if (IsOneOf(kind, Morph, Plus, Minus, Paint)) Show(bubbleIn, OfColor(bubbleInfo.c));
    if (IsOneOf(kind, Rainbow, Cloud, Rope)) sprite->object->SetLocalZ(kOverlayZ);
    if (kind == Lightning) etc = Attach("ReadyShock", kExtraZ);
    if (kind == Rainbow) etc = Attach("ReadyRainbow", kExtraZ);
    if (kind == WaterBomb) etc = Attach("WaterBombIdle", kExtraZ);
    if (kind == Cloud && ActiveAndEnabled()) swayStart = StartRoutine(CoCloudAnimation());
    if (kind == Lego) SetLegoRotate();
}

void BubbleHandler::HoldStill() {
    swayStart.Stop();
    sway.Kill();
    // Only what the look attached: it goes with the look, while the bubble itself goes back to the pool as it was.
    for (const Ref<Object>& part :
         {etc, animator ? animator->object : Ref<Object>(), copyShine ? copyShine->object : Ref<Object>()}) {
        if (!part) continue;
        for (const Ref<Animator>& moving : part->GetAllInChildren<Animator>()) moving->speed = 0;
        for (const Ref<Particles>& sparks : part->GetAllInChildren<Particles>()) sparks->SetEnabled(false);
    }
}

void BubbleHandler::SetNormal() {
    const int code = bubbleInfo.c;
    if (code > ColorCode::kRandom) {
        Debugger::Assert(false, fmt::format("bubble color is not match - {}", code));
        sprite->object->SetActive(true);
    } else if (code == ColorCode::kRandom || !ColorCode::IsPair(code)) {
        Show(sprite, OfColor(code));
    } else {
        Show(sprite, OfColor(ColorCode::Base(code)));
        Show(sprite2, Pick(bubbleFusionName, ColorCode::Overlay(code)));
    }
}

// Only the editor shows this: on the board a fusion cell has become a two-colour bubble.
void BubbleHandler::SetFusion() {
    if (!Debugger::Assert(bubbleInfo.c == ColorCode::kRandom,
                          fmt::format("SetFusion color is error- {}", bubbleInfo.c)))
        return;
    Show(sprite, bubbleName.front());
    Show(sprite2, bubbleFusionName.back());
    sprite->color = sprite2->color = {0.55f, 0.55f, 0.55f};
}

void BubbleHandler::SetGhost() {
    Show(sprite, bubbleInfo.c == ColorCode::kRandom ? "ghost" : Pick(bubbleGhostName, bubbleInfo.c));
    sprite->SetAlpha(Kind() == BubbleType::GhostEnable ? 1 : kFadedAlpha);
}

void BubbleHandler::SetRubberDuck() {
    etc = Attach("BabyLoverDuck", kExtraZ);
    const auto duck = etc->Get<BabyLoverDuckHandler>();
    if (bubbleInfo.c == ColorCode::kRandom) {
        duck->SetSprite("duck_yellow", kWhite.WithAlpha(kFadedAlpha));
    } else {
        duck->SetSprite(Pick(bubbleRubberDuckName, bubbleInfo.c), kWhite);
    }
}

void BubbleHandler::SetLegoRotate() {
    const float angle = isSpinner ? BlockAngle(BoardHost::Running()->currentLevel->levelNumber, Cell()) : 0;
    object->SetEuler({0, 0, angle});
}

// Neighbouring covers overlap; this fixes which is on top.
void BubbleHandler::SetArrangePosition() {
    const float columnDepth = bubbleInfo.x % 2 == 0 ? -0.01f : 0;
    const float rowDepth = Coordinate::IsOddRow(bubbleInfo.y) ? 0 : -0.02f;
    sprite->object->SetLocalPosition({0, 0, columnDepth + rowDepth});
}

Ref<Object> BubbleHandler::Attach(std::string_view itemName, float z) {
    const Ref<Object> child = QZPool::GetItem(itemName, object);
    child->SetRotation({});
    child->SetLocalScale(kOne);
    child->SetLocalPosition({0, 0, z});
    return child;
}

void BubbleHandler::AttachAnimated(std::string_view itemName, const std::string& firstState, float z) {
    animator = Attach(itemName, z)->Get<Animator>();
    PlayAnimator(firstState);
}

void BubbleHandler::SetCopyShine() {
    if (!copyShine) copyShine = Attach("CopyShine", BubbleLift::kCrash.z)->Get<CopyShineHandler>();
}

void BubbleHandler::StayUpright() {
    if (!isCenterBubble && Kind() != BubbleType::Lego) object->SetRotation({});
}

void BubbleHandler::PlayAnimator(const std::string& name) {
    if (animator) animator->Play(name);
}

Ref<Animator> BubbleHandler::GetAnimator() {
    return std::exchange(animator, {});
}

void BubbleHandler::StartTail() {
    if (!tailParticle) tailParticle = Attach("Tail", 0.1f)->Get<TailParticleHandler>();
    tailParticle->Clear();
}

void BubbleHandler::StartShooterComboTail() {
    if (HasTail()) return;
    StartTail();
    Tween::Scale(tailParticle->object, 2.f, 0.5f);
}

void BubbleHandler::StopTail() {
    Discard(tailParticle);
}

void BubbleHandler::OnDisable() {
    // One that is only hidden, such as a waiting shooter, keeps its look for when it is shown again.
    if (State != RECYCLE_STATE::ABANDONED) return;
    StopMoving();
    InitBubble();
    StopTail();
}

REGISTER_DERIVED(BubbleHandler, QZRecycler, sprite, sprite2, bubbleIn, collider, smokeParticle, bubbleInfo, state);

} // namespace dawdle
