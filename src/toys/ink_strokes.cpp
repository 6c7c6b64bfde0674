/*
 * Draws ink strokes by moving objects copied from a template to where fingers meet the paper.
 * SmoothInk lets a stroke glide after the finger and finishes it in a routine after the lift,
 * while MirrorPaint puts its stroke right at the hit point and keeps a twin flipped across x = 0.
 * In both, toccato arms a new stroke and the first movement uses it up, so a tap leaves no ink.
 * Strokes are created under containerScie, which is what clearing empties. With canDraw off,
 * MirrorPaint follows autoDrawPoint instead of touches.
 */
#include "toys/ink_strokes.h"

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/common/arithmetic.h"

namespace dawdle {

namespace {

// Casts a ray through the screen point and gives where it meets the given layers. A miss within
// the reach is an empty result, and callers then skip that touch or frame.
std::optional<Vec3> PaperAt(const Ref<Camera>& camera, Vec2 screen, LayerMask layers, float reach) {
    const auto hit = Physics3D::Raycast(camera->ScreenRay(screen), reach, layers);
    if (!hit) return std::nullopt;
    return hit->point;
}

Ref<Object> MakeStroke(const Ref<Object>& original, Vec3 at, const Ref<Object>& container) {
    const Ref<Object> stroke = Instantiate(original, at, Quat{}, container);
    stroke->SetActive(true);
    return stroke;
}

constexpr float kBrushLow = -5, kBrushHigh = 5, kBrushThin = 0.35f, kBrushThick = 0.5f, kBrushSide = 0.5f;

} // namespace

void SmoothInk::OnEnable() {
    if (!teleCamera) teleCamera = Camera::Main();
}

void SmoothInk::OnFrame() {
    const float height = ZelvinoFramework::Map(pennello->Position().y, kBrushLow, kBrushHigh, kBrushThin, kBrushThick);
    pennello->SetLocalScale({kBrushSide, height, kBrushSide});
    const auto touches = Input::Touches();
    // Touches past tocchiMassimi are ignored. Those handled share one sciaAttuale and one toccato.
    const int handled = std::min(tocchiMassimi, static_cast<int>(touches.size()));
    for (int i = 0; i < handled; ++i) {
        const Touch& touch = touches[static_cast<std::size_t>(i)];
        const auto hit = PaperAt(teleCamera, touch.position, layerMask, kRayLength);
        if (!hit) continue;
        if (touch.phase == TouchPhase::Began) toccato = true;
        const bool moved = touch.phase == TouchPhase::Moved;
        if (moved && toccato) StartStroke(*hit);
        if (!moved && toccato) continue; // a finger that has not moved yet draws nothing
        if (sciaAttuale) {
            // Moves a share of the gap, not the whole: at velocitaLerp 10 and a 0.02 s frame that
            // is a fifth, so a gap of 1 shrinks to 0.8, then 0.64. This runs for a resting finger
            // too, so the stroke catches up.
            sciaAttuale->SetPosition(Lerp(sciaAttuale->Position(), *hit, velocitaLerp * Time::Delta()));
            pennello->SetPosition(sciaAttuale->Position());
        }
        if (touch.Lifted()) {
            // The routine gets its own reference before sciaAttuale is cleared, so a new stroke
            // can start while this one still glides to its end.
            if (sciaAttuale) StartRoutine(Finish(*hit, sciaAttuale));
            oldScia = sciaAttuale;
            sciaAttuale = {};
            FadeBrush(0);
        }
    }
}

void SmoothInk::StartStroke(Vec3 at) {
    FadeBrush(1);
    GestoreSuoni::Instance()->Play(suoni, 1, 0.1f, 0.5f, 0, true);
    pulsanteCancella->SetActive(true);
    pulsanteUndo->SetActive(true);
    sciaAttuale = MakeStroke(templateTocco, at, containerScie);
    toccato = false;
}

void SmoothInk::FadeBrush(float alpha) const {
    const auto brush = pennello->Get<Sprite>();
    // A fade still under way from the last stroke would otherwise go on against this one.
    Tween::KillOf(brush);
    Tween::Fade(brush, alpha, kBrushFade);
}

Routine SmoothInk::Finish(Vec3 end, Ref<Object> stroke) {
    float distance = 0;
    do {
        if (!stroke) co_return; // undone or cleared while it glided
        // Measured before the step, so the stroke still moves once in the round that finds it
        // close enough.
        distance = ZelvinoFramework::Distanza2D(stroke->Position(), end, Asse::z);
        stroke->SetPosition(Lerp(stroke->Position(), end, velocitaLerp * 2 * Time::Delta()));
        pennello->SetPosition(stroke->Position());
        co_await NextFrame();
    } while (distance > kCloseEnough);
}

void SmoothInk::Cancella() {
    MyTool::DestroyObjAllChilds(containerScie);
    pulsanteUndo->SetActive(false);
}

void SmoothInk::Undo() {
    if (oldScia) Destroy(oldScia);
    pulsanteUndo->SetActive(false);
}

void SmoothInk::TogglePennello() {
    pennello->SetActive(!pennello->ActiveSelf());
}

void MirrorScia::OnFrame() {
    Follow();
}

void MirrorScia::Follow() {
    if (parent || !target) return;
    const Vec3 at = target->Position();
    object->SetPosition({-at.x, at.y, at.z});
}

void TrailScript::OnEnable() {
    if (const auto trail = object->Get<Trail>()) trail->sortingLayer = kTopLayer;
}

void MirrorPaint::OnEnable() {
    if (std::exchange(started, true)) return;
    // The sides have to be placed before minX and XDis are read from them, since PenAt and
    // ToScreen rest on those two.
    MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -5.28f, -4.24f, 5.28f, 4.24f);
    minX = leftSide->Position().x;
    XDis = rightSide->Position().x - minX;
    teleCamera = Camera::Main();
    // Armed from the start, so that DrawItself, which sees no touch begin, can start its stroke.
    toccato = true;
}

// Shifts the point left by 15% of the width and up by 3% of the height: on a 1000 by 2000 screen,
// (500, 1000) becomes (350, 1060).
Vec2 MirrorPaint::HandOffset(Vec2 screen) {
    const Vec2 size = Screen::Size();
    return {screen.x - 0.15f * size.x, screen.y + 0.03f * size.y};
}

Vec3 MirrorPaint::PenAt(Vec2 screen) const {
    const Vec2 size = Screen::Size();
    return {minX + screen.x / size.x * XDis, screen.y / size.y * 2 * kHalfHeight - kHalfHeight, 0};
}

// The inverse of PenAt: with minX -4 and XDis 8 on a screen 1000 wide, world x 2 is at 750, and
// PenAt takes 750 back to 2.
Vec2 MirrorPaint::ToScreen(Vec3 world) const {
    const Vec2 size = Screen::Size();
    return {(world.x - minX) / XDis * size.x, (world.y + kHalfHeight) / (2 * kHalfHeight) * size.y};
}

std::optional<Vec3> MirrorPaint::HitAt(Vec2 screen) const {
    return PaperAt(teleCamera, screen, layerMask, kRayLength);
}

void MirrorPaint::PlayDrawing() {
    // Called again and again during a movement, so the sound is left to run its length before it
    // may start anew.
    if (!canPlay || !audioSource) return;
    canPlay = false;
    audioSource->Stop();
    audioSource->Play();
    const float length = audioSource->clip ? audioSource->clip->Length() : 0;
    MyTool::DelayToDo([this] { canPlay = true; }, length, allTweens);
}

void MirrorPaint::PlacePen(Vec2 screen) const {
    bi->SetPosition(PenAt(screen));
    bi->SetActive(true);
}

void MirrorPaint::StartPair(Vec3 at) {
    pulsanteCancella->SetActive(true);
    pulsanteUndo->SetActive(true);
    sciaAttuale = MakeStroke(templateTocco, at, containerScie);
    const Ref<Object> mirror = Instantiate(templateToccoMirror, {-at.x, at.y, at.z}, Quat{}, containerScie);
    mirror->Get<MirrorScia>()->target = sciaAttuale;
    mirror->SetActive(true);
    sciaAttualeMirror = mirror;
}

void MirrorPaint::OnFrame() {
    if (!canDraw) {
        DrawItself();
        return;
    }
    const auto touches = Input::Touches();
    const int handled = std::min(tocchiMassimi, static_cast<int>(touches.size()));
    for (int i = 0; i < handled; ++i) {
        const Touch& touch = touches[static_cast<std::size_t>(i)];
        const Vec2 point = HandOffset(touch.position);
        const auto hit = HitAt(point);
        if (!hit) continue;
        const bool moved = touch.phase == TouchPhase::Moved;
        if (moved) PlayDrawing();
        if (touch.phase == TouchPhase::Began) {
            PlacePen(point);
            toccato = true;
        }
        if (!moved && toccato) continue;
        if (toccato) {
            PlacePen(point);
            StartPair(*hit);
            toccato = false;
        }
        if (sciaAttuale) {
            sciaAttuale->SetPosition(*hit);
            bi->SetPosition(sciaAttuale->Position());
            // Called directly, so that the twin keeps level within this frame whichever
            // component's OnFrame runs first.
            if (sciaAttualeMirror) sciaAttualeMirror->Get<MirrorScia>()->Follow();
        }
    }
    if (Input::PointerPressed() && ani && !MyTool::isTouchGameUIBtn(Input::PointerPosition())) ani->SetActive(false);
}

void MirrorPaint::DrawItself() {
    if (!autoDrawPoint) return;
    // The guide point goes through the same shift as a finger, so its ink appears up and to the
    // left of it.
    const Vec2 point = HandOffset(ToScreen(autoDrawPoint->Position()));
    const auto hit = HitAt(point);
    if (!hit) return;
    PlayDrawing();
    PlacePen(point);
    if (toccato) {
        StartPair(*hit);
        toccato = false;
    }
    if (sciaAttuale) {
        sciaAttuale->SetPosition(*hit);
        if (sciaAttualeMirror) sciaAttualeMirror->Get<MirrorScia>()->Follow();
    }
}

void MirrorPaint::Cancella() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    MyTool::DestroyObjAllChilds(containerScie);
    pulsanteUndo->SetActive(false);
}

void MirrorPaint::Undo() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    if (sciaAttuale) Destroy(sciaAttuale);
    // Both halves go: a twin whose target is gone would just stay on the paper.
    if (sciaAttualeMirror) Destroy(sciaAttualeMirror);
    pulsanteUndo->SetActive(false);
}

REGISTER_COMPONENT(SmoothInk, layerMask, tocchiMassimi, velocitaLerp, templateTocco, pennello, containerScie, suoni,
                   pulsanteUndo, pulsanteCancella, sciaAttuale, oldScia, toccato, Cancella, Undo, TogglePennello);
REGISTER_COMPONENT(MirrorScia, target, parent, trail);
REGISTER_COMPONENT(TrailScript);
REGISTER_COMPONENT(MirrorPaint, layerMask, tocchiMassimi, templateTocco, templateToccoMirror, containerScie,
                   pulsanteUndo, pulsanteCancella, sciaAttuale, sciaAttualeMirror, toccato, bi, leftSide, rightSide,
                   minX, XDis, canDraw, autoDrawPoint, ani, audioSource, canPlay, Cancella, Undo);

} // namespace dawdle
