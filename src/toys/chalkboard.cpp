#include <array>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/common/texture_brush.h"
#include "toys/input/drag.h"

namespace dawdle {
namespace {

constexpr std::array kToolButtons{"fenBiBiShua_1", "fenBiBiShua_2", "fenBiBiShua_3", "fenBiBiShua_4", "heiBanCa"};
// From the finger to the painted point, in shares of a 1080 x 1920 screen, so that the finger does not hide it. The
// board keeps its size on a taller screen, and so does the reach.
constexpr Vec2 kChalkReach{-0.15f, 0.1f}, kEraserReach{-0.09f, 0.017f};
constexpr float kBoardBottom = -3.1f, kBoardTop = 4.1f;

} // namespace

/// The chalkboard's brush: coloured chalks and an eraser, held a little away from the finger.
class Pennello : public TextureBrush, public ChalkBrush {
public:
    std::vector<Asset<Picture>> tex; ///< canvases to choose from
    int caso = 0;                    ///< the chosen one
    Ref<Object> cursorePennello, cursoreCancellino;
    std::vector<Ref<Object>> biTous;              ///< a highlight for each colour
    Ref<TrascinaOggetto> TrascinaOggetto_FenBi_1; ///< its walls are the board's sides

    void OnStart() override {
        caso = RandomIndex(tex);
        OpenCanvas(tex, caso);
    }

    bool CheckIsClickUI(Vec2 screenPos) const override {
        return MyTool::isTouchGameUIBtn(screenPos) || std::ranges::any_of(kToolButtons, [&](const char* name) {
                   return MyTool::isTouchTargetUI(screenPos, name);
               });
    }

    Vec2 handOffsetTouchPos(Vec2 screenPos) const override {
        constexpr Vec2 kDesignScreen{Screen::kWidth, Screen::kMinHeight};
        return screenPos + kDesignScreen * (cursorePennello->ActiveSelf() ? kChalkReach : kEraserReach);
    }

    bool CheckIsBeyondAra(Vec2 screenPos) const {
        const Vec3 point = Camera::Main()->ScreenToWorld(screenPos);
        return point.x < TrascinaOggetto_FenBi_1->leftSideObj->Position().x ||
               point.x > TrascinaOggetto_FenBi_1->rightSideObj->Position().x || point.y < kBoardBottom ||
               point.y > kBoardTop;
    }

    void CambiaColore(int num) override {
        TextureBrush::CambiaColore(num);
        TakeTool();
        cursorePennello->Get<Sprite>()->color = colore;
        for (int i = 0; i < std::ssize(biTous); ++i) biTous[i]->SetActive(i == num);
    }

    void Cancellino() override {
        TextureBrush::Cancellino();
        TakeTool();
    }

private:
    std::optional<Vec2> PaintingPoint(Vec2 finger) const override {
        const Vec2 point = handOffsetTouchPos(finger);
        if (CheckIsClickUI(finger) || CheckIsBeyondAra(point)) return std::nullopt;
        return point;
    }

    void TakeTool() {
        MyAudios::Instance()->PlayGameBtnCommonSound_1();
        cursorePennello->SetActive(!gomma);
        cursoreCancellino->SetActive(gomma);
    }
};

REGISTER_DERIVED(Pennello, TextureBrush, tex, caso, cursorePennello, cursoreCancellino, biTous,
                 TrascinaOggetto_FenBi_1);

} // namespace dawdle
