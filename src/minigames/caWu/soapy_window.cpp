#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"
#include "toys/common/texture_brush.h"

namespace dawdle {
namespace {

constexpr int kMarkersToClean = 48;
constexpr float kCleanSeconds = 4;
constexpr float kWorldHeight = 24.2f;
constexpr float kSideOnShortScreen = 6.8f, kSideOnTallScreen = 5.44f;
constexpr Vec3 kTrackerRest{0, -8, 0};
constexpr float kTouchPitchSpread = 0.1f;

} // namespace

/// Window after window to wipe; one counts as clean once the finger has passed enough of its hidden markers.
class enterGame_caWu_2 : public Component {
public:
    Ref<Object> gameObjTemplate; ///< one window, with its dirt as the child "tu_hu"
    Ref<Object> curGameObj;
    int index = 1;            ///< the view behind the glass, 1 or 2
    Ref<Object> checkCaCuObj; ///< the trigger that follows the finger
    int touchColliders = 0;   ///< markers passed on this window
    Ref<Object> leftSide, rightSide;
    float minX = 0, addX = 0;    ///< the left edge and the width of the screen, in the world
    bool isEnd = false;          ///< this window is clean
    Ref<Object> colliderObjsPar; ///< parent of the markers

    void StartGame() {
        Destroy(curGameObj);
        curGameObj = InstantiateInactive(gameObjTemplate, object);
        curGameObj->SetLocalPosition(kZero);
        curGameObj->SetActive(true);
        touchColliders = 0;
        isEnd = false;
        index = index >= 2 ? 1 : index + 1;
        checkCaCuObj->SetPosition(kTrackerRest);
        MyTool::ShowObjAllChildObj(colliderObjsPar);
    }

    void EndGame() {
        curGameObj->Find("tu_hu")->SetActive(false);
        MyTool::DelayToDo([this] { StartGame(); }, kCleanSeconds, allTweens);
    }

    void OnStart() override {
        MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -kSideOnShortScreen, -kSideOnTallScreen,
                                            kSideOnShortScreen, kSideOnTallScreen);
        minX = leftSide->Position().x;
        addX = rightSide->Position().x - minX;
        StartGame();
    }

private:
    TweenList allTweens;
};

/// Keeps the tracker under the finger, from an element that covers the screen.
class CaChu2_IPoint : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    bool canCheck = true;      ///< false while the finger has slid off the element
    Ref<Object> checkCaChuObj; ///< the tracker
    Ref<enterGame_caWu_2> enterGame_CaWu_22;

    void OnPointerDown(const PointerEvent& event) override { PlaceTracker(event.position); }
    void OnDrag(const PointerEvent& event) override { PlaceTracker(event.position); }
    void OnPointerEnter(const PointerEvent& event) override {
        if (!Input::PointerHeld()) return;
        canCheck = true;
        PlaceTracker(event.position);
    }
    void OnPointerExit(const PointerEvent&) override {
        if (Input::PointerHeld()) canCheck = false;
    }

private:
    void PlaceTracker(Vec2 screenPoint) {
        if (!canCheck) return;
        const Vec2 share = screenPoint / Screen::Size();
        checkCaChuObj->SetPosition(
            {enterGame_CaWu_22->minX + share.x * enterGame_CaWu_22->addX, (share.y - 0.5f) * kWorldHeight, 0});
        checkCaChuObj->SetActive(true);
    }
};

/// The tracker: collects each marker that it meets.
class CaWu2_CheckCaCu : public Component, public ContactListener2D {
public:
    Ref<enterGame_caWu_2> enterGame_CaWu_22;

    void OnTriggerEnter(const Contact2D& contact) override {
        enterGame_caWu_2& game = *enterGame_CaWu_22;
        if (game.isEnd || contact.other->name.find("drawCollider_") == std::string::npos) return;
        contact.other->SetActive(false);
        if (++game.touchColliders < kMarkersToClean) return;
        game.isEnd = true;
        game.EndGame();
    }
};

/// The brush that wipes one window, until the game calls it clean.
class Pennello_CaBoLi : public TextureBrush {
public:
    std::vector<Asset<Picture>> huTutexs; ///< a canvas for each view
    int curPaintIndex = 0;
    Ref<enterGame_caWu_2> enterGame_CaWu_2, enterGame_CaWu_22; ///< asked for the view, and whether it is clean
    Ref<Object> tu_Qing_1, tu_Qing_2;                          ///< the views
    SoundTakes suonoTocco;                                     ///< of a finger coming down

    void OnStart() override {
        vibrazione = true;
        curPaintIndex = enterGame_CaWu_2->index - 1;
        tu_Qing_1->SetActive(curPaintIndex == 0);
        tu_Qing_2->SetActive(curPaintIndex == 1);
        OpenCanvas(huTutexs, curPaintIndex);
    }

private:
    std::optional<Vec2> PaintingPoint(Vec2 finger) const override {
        if (enterGame_CaWu_22->isEnd) return std::nullopt;
        return finger;
    }
    void OnTouchDown() override {
        if (!gomma) GestoreSuoni::Instance()->Play(suonoTocco, 1, kTouchPitchSpread);
    }
};

REGISTER_COMPONENT(enterGame_caWu_2, gameObjTemplate, index, checkCaCuObj, touchColliders, leftSide, rightSide, isEnd,
                   colliderObjsPar);
REGISTER_COMPONENT(CaChu2_IPoint, canCheck, checkCaChuObj, enterGame_CaWu_22);
REGISTER_COMPONENT(CaWu2_CheckCaCu, enterGame_CaWu_22);
REGISTER_DERIVED(Pennello_CaBoLi, TextureBrush, huTutexs, curPaintIndex, enterGame_CaWu_2, enterGame_CaWu_22, tu_Qing_1,
                 tu_Qing_2, suonoTocco);

} // namespace dawdle
