#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/sprites/ribbon.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

class jingXiang_IPoint;

/// Mirror drawing: after a short demonstration, whatever the player draws on the board is drawn again across its
/// middle, with undo and clear.
class enterGame_jingXiang : public Component {
public:
    Ref<Object> lineTemplate;             ///< a stroke: the lines "lineRender" and "lineRenderJingXiang"
    Ref<Object> useLines;                 ///< holds every stroke
    std::vector<Ref<Object>> curUsrLines; ///< the finished strokes, the last on top
    Ref<Object> curLineRenderCombin;      ///< the stroke being drawn
    Ref<Line> curLineRender, curJingXiangLineRender;
    std::vector<Vec3> curLineRenderPoints;
    Ref<Object> bi;                                                       ///< the pen, at the last point drawn
    Ref<Object> aniPoint, ani_p1, ani_p2, ani_p3, ani_p4, ani_p5, ani_p6; ///< the demonstration's pointer and corners
    Ref<Object> btns;
    bool isPlayingTeach = false, canDraw = false, isMouseDownInGameAera = false;
    Ref<jingXiang_IPoint> dragIPoint; ///< the board's
    Ref<SoundSource> audioSource;     ///< the drawing sound
    TweenList allTweens;

    void OnStart() override;
    void OnFrame() override;
    /// Adds a point to the stroke and its mirror, kept inside the board.
    void DrawLine(Vec3 linePointWorldPos);
    void GetCurLineRender();
    void OnMyMouseUp();
    void Btn_Canle();
    void Btn_Close();
    /// The point the pen draws, a little left of and above the finger.
    static Vec2 HandInputPos(Vec2 screenPos);
    bool checkIsDrawInArea() const;
    void PlayDrawingSound();

private:
    static constexpr float kTeachDelay = 1, kLegSeconds = 1, kPauseSeconds = 1.5f;
    static constexpr float kMaxX = 3.8f, kMinY = -2.55f, kMaxY = 5;
};

/// The board, which takes the drags that draw, or one of its two buttons, "canel" (undo) and "close" (clear).
class jingXiang_IPoint : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    bool isUseDrag = true;          ///< it is the board
    bool isNormalBtn = true;        ///< it is a button
    bool isDragEffect = false;      ///< a drag that began on the board is on it
    bool isClickDownOnAera = false; ///< the drag began on the board
    bool canPlaySound = true;
    Ref<Sprite> spriteRenderer;
    Ref<enterGame_jingXiang> enterGame_JingXiang_1;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    static constexpr float kPressedAlpha = 200.f / 255;

    bool Drawing() const { return isUseDrag && enterGame_JingXiang_1->canDraw; }
};

} // namespace dawdle
