/*
 * Turns the slices of a fruit into flung pieces, sound, juice, a stain and a blade flash. A slice
 * readies its pieces at once and stores them; the late frame then treats all that was stored as
 * one cut. The fruit needs its game reference before the first cut, since the blade takes its
 * angle from there. Each body looks after its own rim and shadow.
 */
#include "minigames/yinLiao/fruit.h"

#include "engine/game_kit.h"
#include "engine/physics2d/body2d.h"
#include "engine/sprites/sprite.h"
#include "minigames/yinLiao/fruit_game.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kDownwardImpulse = 10;
constexpr float kUpwardImpulse = 22;
constexpr float kDownwardCone = 45; ///< degrees from straight down
constexpr float kPieceSpin = 110;   ///< degrees a second, at most
constexpr float kStainSeconds = 0.5f;
constexpr float kBladeSeconds = 0.3f;
constexpr std::size_t kSliverPoints = 6;
constexpr Vec3 kRimOffset{0.025f, -0.075f, 0};
constexpr Vec3 kShadowOffset{0.16f, -0.3f, 0};

} // namespace

void CutSprite::OnCreate() {
    for (int index = 0; index < kShownCuts; ++index)
        daoYing[index] = object->Find(fmt::format("daoYing_{}", index + 1));
    cut.AddCutControl(object)->onSliced.Subscribe(this, [this](const SliceResult& slice) { OnSliced(slice); });
    cut.AddCutObj(cutObject);
}

void CutSprite::OnSliced(const SliceResult& slice) {
    float side = 1;
    for (const auto& piece : slice.pieces) {
        piece->Get<qieShuiGuo_obj>()->ShowFlesh();
        const auto body = piece->Get<Body2D>();
        body->mass = pieceMass;
        body->gravityScale = pieceGravity;
        // The sign flips with each piece, so two halves spin opposite ways, at about 37 to 110
        // degrees a second.
        body->angularVelocity = (side = -side) * RandomFloat(kPieceSpin / 3, kPieceSpin);
        fresh.pieces.push_back(piece);
    }
    // Pieces of several slices in one frame add up, but the middle and direction of the last slice
    // win.
    fresh.middle = slice.middle;
    fresh.direction = slice.direction;
}

void CutSprite::OnLateFrame() {
    if (fresh.pieces.empty()) return;
    const SliceResult slice = std::exchange(fresh, {});
    MyAudios::Instance()->PlaySound(RandomItem(cutClips));
    juice->object->SetPositionXY(slice.middle);
    juice->Play();
    // A fourth cut still sounds and squirts, but flings nothing and shows no blade: daoYing has
    // only indices 0 to 2.
    if (++cutCount > kShownCuts) return;

    // Fruit parts while the finger is still moving, so the blade cannot wait for the release to learn its angle.
    enterGame_qieShuiGuo_1->NoteSwipe(slice.direction);
    Scatter(slice.pieces);
    if (cutCount == 1) LeaveStain(slice.pieces.front());
    ShowBlade(cutCount - 1, slice.middle);
}

float CutSprite::ScatterStrength(Vec2 direction) {
    // Straight up is 180 degrees from down and gets the full 22; sideways, at 90, is a third of
    // the way from 45 to 180 and gets 10 + 12 / 3 = 14.
    return Lerp(kDownwardImpulse, kUpwardImpulse, InverseLerp(kDownwardCone, 180, Angle(direction, Vec2(kDown))));
}

void CutSprite::Scatter(const std::vector<Ref<Object>>& pieces) const {
    Vec2 way = Normalized(Vec2{RandomFloat(-1, 1), RandomFloat(-1, 1)});
    // Of the two opposite ways the first piece takes the one on its own side, so that halves never cross.
    if (Dot(way, Vec2(pieces.front()->Position() - pieces.back()->Position())) < 0) way = -way;
    for (const auto& piece : pieces) {
        const Vec2 direction = piece == pieces.front() ? way : -way;
        piece->Get<Body2D>()->AddForce(direction * ScatterStrength(direction), ForceKind::Impulse);
    }
}

void CutSprite::LeaveStain(Ref<Object> piece) const {
    enterGame_qieShuiGuo& game = *enterGame_qieShuiGuo_1;
    const Ref<Object> stain = piece->Find("wuZi");
    // Out of its piece, the stain neither flies along nor vanishes when the fruit is destroyed;
    // the sequence below destroys it after a second.
    stain->SetParent(game.GameSpece);
    stain->SetActive(true);
    Tween::Sequence(game.allTweens)
        .Append(Tween::Scale(stain, 1, kStainSeconds).Easing(Ease::OutExpo))
        .Append(Tween::Fade(stain->Find("spr")->Get<Sprite>(), 0, kStainSeconds).Easing(Ease::InQuad))
        .AppendCallback([stain] { Destroy(stain); });
}

void CutSprite::ShowBlade(int index, Vec2 position) {
    const Ref<Object> blade = daoYing[index];
    blade->SetPositionXY(position);
    blade->SetEuler({0, 0, enterGame_qieShuiGuo_1->angle});
    for (const auto& each : daoYing) each->SetActive(each == blade);
    Delay(this, kBladeSeconds, [blade] { blade->SetActive(false); });
}

void qieShuiGuo_obj::OnCreate() {
    if (polygonCollider2D->points.size() <= kSliverPoints) object->SetActive(false);
}

void qieShuiGuo_obj::ShowFlesh() {
    skin->SetActive(false);
    flesh->SetActive(true);
}

void qieShuiGuo_obj::OnLateFrame() {
    // These are world positions, set anew each frame, because as plain children both would swing
    // round with the spinning body.
    rim->SetPosition(rim->Parent()->Position() + kRimOffset);
    shadow->SetPosition(shadow->Parent()->Position() + kShadowOffset);
}

REGISTER_COMPONENT(CutSprite, enterGame_qieShuiGuo_1, cutObject, pieceMass, pieceGravity, juice, cutClips, cutCount);
REGISTER_COMPONENT(qieShuiGuo_obj, polygonCollider2D, skin, flesh, rim, shadow);

} // namespace dawdle
