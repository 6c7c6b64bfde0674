/*
 * Turns the pointer's path over a board into a stroke and its reflection, after a scripted pointer
 * has shown how. OnFrame polls the input and feeds points to DrawLine, while the board's pointer
 * events decide through isDragEffect whether that input counts. A stroke sits in
 * curLineRenderCombin while it grows and moves to curUsrLines when it ends. GetCurLineRender has
 * to run before DrawLine, since it supplies the lines that DrawLine extends.
 */
#include "minigames/jingXiang/mirror_drawing.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {

void enterGame_jingXiang::OnStart() {
    MyTool::DelayToDo(
        [this] {
            aniPoint->SetPosition(ani_p1->Position());
            aniPoint->SetActive(true);
            PlayDrawingSound();
            isPlayingTeach = true;
            auto teach = Tween::Sequence(allTweens);
            const std::array legs{ani_p2, ani_p3, ani_p4, ani_p5, ani_p6};
            for (std::size_t leg = 0; leg < legs.size(); ++leg) {
                teach.Append(Tween::Move(aniPoint, legs[leg]->Position(), kLegSeconds));
                // Five legs get five sounds: one as the pointer sets off, then one at each corner
                // that another leg follows.
                if (leg < 4) teach.AppendCallback([this] { PlayDrawingSound(); });
            }
            allTweens.Add(teach.OnComplete(allTweens, [this] {
                isPlayingTeach = false;
                aniPoint->SetActive(false);
                MyTool::DelayToDo(
                    [this] {
                        // Clearing also removes the demonstration's stroke, which never entered
                        // curUsrLines, and empties curLineRenderCombin, so the player's first line
                        // does not continue it.
                        Btn_Close();
                        canDraw = true;
                        btns->SetActive(true);
                    },
                    kPauseSeconds, allTweens);
            }));
        },
        kTeachDelay, allTweens);
}

void enterGame_jingXiang::OnFrame() {
    if (isPlayingTeach) {
        GetCurLineRender();
        DrawLine(aniPoint->Position());
    }
    if (!canDraw) return;
    if (checkIsDrawInArea()) {
        if (Input::PointerPressed()) {
            isMouseDownInGameAera = true;
            GetCurLineRender();
        } else if (Input::PointerHeld()) {
            GetCurLineRender();
            Vec3 point = Camera::Main()->ScreenToWorld(HandInputPos(Input::PointerPosition()));
            point.z = 0;
            DrawLine(point);
        }
    }
    if (Input::PointerReleased() && isMouseDownInGameAera) OnMyMouseUp();
}

// The shift is a share of the screen: at 1000 by 2000, a finger at (500, 800) draws at (350, 850).
Vec2 enterGame_jingXiang::HandInputPos(Vec2 screenPos) {
    const Vec2 size = Screen::Size();
    return {screenPos.x - 0.15f * size.x, screenPos.y + 0.025f * size.y};
}

bool enterGame_jingXiang::checkIsDrawInArea() const {
    return dragIPoint && dragIPoint->isDragEffect;
}

void enterGame_jingXiang::GetCurLineRender() {
    // Does nothing while a stroke is open, so OnFrame can call it every frame. The points are
    // emptied for a new stroke, which keeps DrawLine's duplicate test from reaching back to
    // earlier ones.
    if (curLineRenderCombin) return;
    curLineRenderCombin = Instantiate(lineTemplate, useLines);
    curLineRender = curLineRenderCombin->Find("lineRender")->Get<Line>();
    curJingXiangLineRender = curLineRenderCombin->Find("lineRenderJingXiang")->Get<Line>();
    curLineRenderPoints.clear();
}

void enterGame_jingXiang::DrawLine(Vec3 linePointWorldPos) {
    // A finger beyond the edge slides along it: (4.2, -3) becomes (3.8, -2.55), mirrored at (-3.8,
    // -2.55).
    const Vec3 point{std::clamp(linePointWorldPos.x, -kMaxX, kMaxX), std::clamp(linePointWorldPos.y, kMinY, kMaxY),
                     linePointWorldPos.z};
    // A point equal to any earlier one of this stroke is dropped, not just a repeat of the last,
    // so a resting finger adds nothing.
    if (!curLineRender || std::ranges::find(curLineRenderPoints, point) != curLineRenderPoints.end()) return;
    curLineRender->points.push_back(point);
    bi->SetPosition(point);
    bi->SetActive(true);
    curJingXiangLineRender->points.push_back({-point.x, point.y, point.z});
    curLineRenderPoints.push_back(point);
}

void enterGame_jingXiang::OnMyMouseUp() {
    isMouseDownInGameAera = false;
    // One release can arrive here from OnFrame, OnPointerUp and OnEndDrag. The first call files
    // the stroke and empties curLineRenderCombin, and the later ones stop at this test.
    if (!curLineRenderCombin || std::ranges::find(curUsrLines, curLineRenderCombin) != curUsrLines.end()) return;
    curUsrLines.push_back(curLineRenderCombin);
    curLineRenderCombin = {};
    bi->SetActive(false);
}

void enterGame_jingXiang::Btn_Canle() {
    if (!curUsrLines.empty()) {
        Destroy(curUsrLines.back());
        curUsrLines.pop_back();
    }
    curLineRenderCombin = {};
}

void enterGame_jingXiang::Btn_Close() {
    curLineRenderPoints.clear();
    bi->SetActive(false);
    MyTool::DestroyObjAllChilds(useLines);
    curUsrLines.clear();
    curLineRenderCombin = {};
}

void enterGame_jingXiang::PlayDrawingSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->Play();
}

void jingXiang_IPoint::OnPointerDown(const PointerEvent&) {
    if (isNormalBtn && spriteRenderer) spriteRenderer->color.a = kPressedAlpha;
}

void jingXiang_IPoint::OnPointerUp(const PointerEvent&) {
    if (Drawing()) {
        enterGame_JingXiang_1->OnMyMouseUp();
        isClickDownOnAera = false;
    }
    if (!isNormalBtn) return;
    if (spriteRenderer) spriteRenderer->color.a = 1;
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    if (object->name == "canel")
        enterGame_JingXiang_1->Btn_Canle();
    else if (object->name == "close")
        enterGame_JingXiang_1->Btn_Close();
}

void jingXiang_IPoint::OnBeginDrag(const PointerEvent&) {
    if (!Drawing()) return;
    isClickDownOnAera = true;
    isDragEffect = true;
}

void jingXiang_IPoint::OnDrag(const PointerEvent&) {
    // canPlaySound stays false for the length of the clip, so a long drag does not restart the
    // sound at every event.
    if (!Drawing() || !isDragEffect || !canPlaySound) return;
    canPlaySound = false;
    const auto& root = enterGame_JingXiang_1;
    root->PlayDrawingSound();
    const float length = root->audioSource && root->audioSource->clip ? root->audioSource->clip->Length() : 0;
    MyTool::DelayToDo([this] { canPlaySound = true; }, length, root->allTweens);
}

void jingXiang_IPoint::OnEndDrag(const PointerEvent&) {
    if (Drawing()) enterGame_JingXiang_1->OnMyMouseUp();
}

void jingXiang_IPoint::OnPointerEnter(const PointerEvent&) {
    // Coming back with the drag still held draws again, as a new stroke, because leaving had
    // closed the old one. OnPointerUp clears isClickDownOnAera, so merely passing over the board
    // later does not.
    if (Drawing() && isClickDownOnAera) isDragEffect = true;
}

void jingXiang_IPoint::OnPointerExit(const PointerEvent&) {
    if (!Drawing()) return;
    isDragEffect = false;
    enterGame_JingXiang_1->OnMyMouseUp();
}

REGISTER_COMPONENT(enterGame_jingXiang, lineTemplate, useLines, curUsrLines, curLineRenderCombin, bi, aniPoint, ani_p1,
                   ani_p2, ani_p3, ani_p4, ani_p5, ani_p6, btns, isPlayingTeach, canDraw, isMouseDownInGameAera,
                   dragIPoint, audioSource, DrawLine, GetCurLineRender, OnMyMouseUp, Btn_Canle, Btn_Close);
REGISTER_COMPONENT(jingXiang_IPoint, isUseDrag, isNormalBtn, isDragEffect, isClickDownOnAera, canPlaySound,
                   spriteRenderer, enterGame_JingXiang_1);

} // namespace dawdle
