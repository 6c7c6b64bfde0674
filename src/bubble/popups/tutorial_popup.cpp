/*
 * Puts one lesson on the screen and keeps it there until the player closes it. OnEnterPopup takes
 * the row, the scene's camera and the targets, turns the targets into positions as that camera
 * sees them, and from these lays out the text, the spotlights, the arrow and the finger in that
 * order. Closing is refused until the entrance has finished. While the finger traces an aiming
 * path, OnFrame passes its position to the puzzle each frame, so the aim guide follows the tween.
 * The pointers are stopped both on entering and on leaving, because their tweens loop forever.
 */
#include <algorithm>
#include <ranges>

#include "bubble/play/puzzle_ctrl.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/popups/tutorial_info.h"
#include "bubble/screens/openers.h"
#include "bubble/screens/screen_params.h"
#include "engine/core/language.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

using TutorialInfo::ArrowDirection;

// Both finger animations carry this id, so a single kill ends whichever of them is running.
constexpr const char* kFingerTween = "StartFingerAnimation";
constexpr float kPointerZ = -10;
constexpr float kArrowMargin = 0.3f; ///< between the arrow and the edges of the screen
// The speech box reaches this far above and below its middle, with the duck on top and the tick button beneath,
// and stays under the top bar.
constexpr float kBoxAbove = 3, kBoxBelow = 1.9f, kTopBarBottom = 7.2f;
constexpr float kSpotRadius = 0.42f, kSpotGap = 0.15f; ///< of a hole of scale 1

/// Where the speech box goes: at its row's height unless it would cover a spotlight, else just below the
/// spotlights or, with no room left there, just above them.
float SpeechBoxY(float wanted, const std::vector<Vec2>& spots, float spotRadius, float halfHeight) {
    const auto covers = [&](float y) {
        // Two vertical ranges overlap when each starts before the other ends. The comparisons are
        // strict, so merely touching is no overlap, and x is ignored.
        return std::ranges::any_of(spots, [&](Vec2 spot) {
            return spot.y - spotRadius < y + kBoxAbove && spot.y + spotRadius > y - kBoxBelow;
        });
    };
    // The box may reach 3 above its middle, so its middle can be at 4.2 at most: a row that asks
    // for 5.5 gets 4.2.
    wanted = std::min(wanted, kTopBarBottom - kBoxAbove);
    if (!covers(wanted)) return wanted;
    // The spots cannot be empty here, since covers is false for an empty list and the function has
    // already returned.
    const auto [lowest, highest] = std::ranges::minmax(spots | std::views::transform(&Vec2::y));
    const float below = lowest - spotRadius - kSpotGap - kBoxAbove;
    if (below - kBoxBelow >= -halfHeight) return below;
    const float above = highest + spotRadius + kSpotGap + kBoxBelow;
    // When neither side has room, the box keeps its wanted height and overlaps the spotlights.
    return above + kBoxAbove <= kTopBarBottom ? above : wanted;
}

void HideAimGuide() {
    if (Coordinate::PC) Coordinate::PC->DirectionActive(false);
}

/// Shows one lesson: a speech box or a card, with spotlights, an arrow and a finger over the screen beneath.
class TutorialPopupHandler : public PopupFrame {
public:
    Ref<Object> small, smallBg, smallBtnDown, smallBtnClick;
    Ref<Text> smallMessage;
    Ref<BoxCollider3D> smallBtnBoxCollider;
    Ref<Object> full;
    Ref<Text> fullTitle, fullMessage;
    Ref<Sprite> fullSprite;
    Ref<Object> maskRoot, curtainBg;
    std::vector<Ref<Object>> masks; ///< holes in the curtain
    Ref<Object> arrow, arrowImg, finger, fingerImg;

    void OnEnterPopup(const std::any& param) override;
    void OnDidEnterPopup() override { isCloseable = true; }
    void OnLeavePopup() override { StopPointers(); }
    void OnEscape() override { Close(); }
    // Does nothing unless TraceAim has set isGuide, so a finger that merely taps on a target
    // leaves the aim alone.
    void OnFrame() override {
        if (isGuide && Coordinate::PC) Coordinate::PC->TutorialGuide(finger->LocalPosition());
    }
    void Close();
    void Close2();

private:
    void ShowSpeechBox(const std::vector<Vec2>& spots, float halfHeight) const;
    void ShowCard() const;
    void ShowSpotlights(const std::vector<Vec2>& spots) const;
    void StartArrow() const;
    void StartFinger();
    void TraceAim(Vec2 first, Vec2 middle, Vec2 last, float seconds);
    void StopPointers() const;

    // Points at the row given on entering; the popup does not own it.
    const TutorialInfo::Tutorial* tutorial = nullptr;
    Vec2 tutorialPosition{0}; ///< of the first target, as its camera sees it
    Vec2 viewHalfSize{0};     ///< of the camera's view, where the lesson is
    bool isGuide = false;     ///< the finger is tracing the aim
    bool isCloseable = false;
};

// The parameter must hold a TutorialParam, or the cast throws, and its row must not be null,
// because it is read without a test.
void TutorialPopupHandler::OnEnterPopup(const std::any& param) {
    Enter(Banner::Game, "");
    const auto& [row, sceneCamera, targets] = std::any_cast<const TutorialParam&>(param);
    tutorial = row;
    isGuide = isCloseable = false;
    // The last lesson's pointers are cleared first, since the code below just switches on what
    // this row needs.
    StopPointers();
    HideAimGuide();

    std::vector<Vec2> spots;
    for (const Ref<Object>& target : targets) {
        // Empty references are skipped. The rest are converted to the camera's own space, which
        // keeps them right wherever the camera stands in the scene.
        if (target) spots.emplace_back(sceneCamera->object->ToLocal(target->Position()));
    }
    const bool isCard = tutorial->popupType == "full";
    full->SetActive(isCard);
    small->SetActive(!isCard);
    if (isCard) {
        ShowCard();
    } else {
        // Without a mask there are no holes to keep free, so an empty list is passed and the box
        // stays at its row's height.
        ShowSpeechBox(tutorial->isMask ? spots : std::vector<Vec2>{}, sceneCamera->HalfView(0).y);
    }
    // This and the view size must be set before StartArrow and StartFinger, which read them.
    if (!spots.empty()) tutorialPosition = spots.front();
    viewHalfSize = sceneCamera->HalfView(0);
    ShowSpotlights(spots);
    curtainBg->SetActive(tutorial->isShowBg);
    // A card's arrowType is "null" or an item's name, so it passes this test too; StartArrow then
    // returns because the direction is None.
    if (tutorial->arrowType != "none") StartArrow();
    if (tutorial->isFinger) StartFinger();
}

void TutorialPopupHandler::Close() {
    if (!isCloseable) return;
    // The flag is cleared before the guide is hidden, so OnFrame does not go on feeding the aim
    // while the popup leaves.
    if (std::exchange(isGuide, false)) HideAimGuide();
    PopupFrame::Close();
}

void TutorialPopupHandler::Close2() {
    // Tested here as well as in Close, so that a tap during the entrance does not even reach
    // Click.
    if (!isCloseable) return;
    Click();
    Close();
}

void TutorialPopupHandler::ShowSpeechBox(const std::vector<Vec2>& spots, float halfHeight) const {
    smallMessage->SetText(InLanguage(tutorial->messageEn, tutorial->message));
    Log::Info("tutorial.message;  :{}", tutorial->message);
    smallBtnBoxCollider->center = Vec3(0);
    // The tap area is far larger than the box, which is 4.9 high, so a tap beside the box counts
    // too.
    smallBtnBoxCollider->size = {30, 30, 1};
    // The holes grow with maskSize, so the radius does as well: size 3 gives 1.26.
    smallBg->SetLocalPosition({0, SpeechBoxY(tutorial->posY, spots, kSpotRadius * tutorial->maskSize, halfHeight), -1});
    // Of the rows in the table, just the first aiming lesson, level 1 at step 0, fails both tests
    // and gets smallBtnDown.
    const bool waitsForClick = tutorial->isShowBg || tutorial->arrowType == "guide2";
    smallBtnDown->SetActive(!waitsForClick);
    smallBtnClick->SetActive(waitsForClick);
}

void TutorialPopupHandler::ShowCard() const {
    fullTitle->SetText(InLanguage(tutorial->title, tutorial->titleZh));
    const std::string message = InLanguage(tutorial->messageEn, tutorial->message);
    fullMessage->SetText(message);
    fullSprite->SetSpriteName(tutorial->spriteName);
    // Two line breaks make three lines, which need the smaller font and a lower place. The count
    // is taken from the language shown: level 12's card is tall in English and not in Chinese.
    const bool isTall = std::ranges::count(message, '\n') >= 2;
    // These three levels take the smaller font whatever their line count; their height still
    // follows isTall.
    const bool isWide = tutorial->num == 231 || tutorial->num == 251 || tutorial->num == 271;
    PopupParts::SetFontSize(*fullMessage, isTall || isWide ? 6 : 6.7f);
    fullMessage->object->SetLocalPosition({0, isTall ? -2.01f : -1.92f, 0});
    if (!isTall) Log::Info("{}", tutorial->message);
}

void TutorialPopupHandler::ShowSpotlights(const std::vector<Vec2>& spots) const {
    maskRoot->SetActive(tutorial->isMask);
    // The loop runs over the holes, not the spots, so holes left from an earlier lesson are
    // switched off and spots beyond the number of holes get none.
    for (std::size_t i = 0; i < masks.size(); ++i) {
        masks[i]->SetLocalScale(Vec3(tutorial->maskSize));
        masks[i]->SetActive(i < spots.size());
        if (i < spots.size()) masks[i]->SetLocalPosition({spots[i], curtainBg->LocalPosition().z + 1});
    }
}

void TutorialPopupHandler::StartArrow() const {
    // Degrees counterclockwise from an arrow that points up. The enum's value is the index, so
    // LeftUp, the seventh, gives 45; reordering ArrowDirection means reordering this list.
    constexpr std::array<float, 8> kTurns{0, 180, 315, 215, 90, 0, 45, 135}; // by ArrowDirection
    if (tutorial->arrowDirection == ArrowDirection::None) return;
    arrow->SetActive(true);
    arrow->SetLocalPosition({tutorialPosition, kPointerZ});
    arrow->SetLocalEuler({0, 0, kTurns[static_cast<int>(tutorial->arrowDirection)]});
    PopupParts::BobArrow(arrowImg);
    // An arrow that points at a target near an edge would hang off the screen: it is moved into view, pointing the
    // same way. It bobs towards its tip, so where it starts is as far out as its tail goes.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto& renderer : arrowImg->GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // The corners are brought into the space of the arrow's parent, because the arrow's local
        // position is corrected in that space.
        low = glm::min(low, Vec2(arrow->Parent()->ToLocal(bounds.Min())));
        high = glm::max(high, Vec2(arrow->Parent()->ToLocal(bounds.Max())));
    }
    // With no renderer the extremes keep their starting values, low above high, and there is
    // nothing to fit.
    if (low.x > high.x) return;
    const Vec2 room = viewHalfSize - Vec2(kArrowMargin);
    // At most one term is nonzero on an axis where the arrow fits. With a half width of 4 the room
    // is 3.7, so an arrow from 3 to 4.5 is moved by -0.8.
    const Vec2 shift = glm::max(-room - low, Vec2(0)) + glm::min(room - high, Vec2(0));
    arrow->SetLocalPosition(arrow->LocalPosition() + Vec3(shift, 0));
}

void TutorialPopupHandler::StartFinger() {
    finger->SetActive(true);
    // A pulse that was killed halfway leaves the image shrunken, so its scale is reset before the
    // next one.
    fingerImg->SetLocalScale(kOne);
    // The first path swings in an arc from left to right above the target; the second runs
    // straight down, one unit to its right.
    if (tutorial->arrowType == "guide") return TraceAim({-3, 3}, {0, 4}, {3, 3}, 6);
    if (tutorial->arrowType == "guide2") return TraceAim({1, 2}, {1, 0}, {1, -2}, 4);
    finger->SetLocalPosition({tutorialPosition, kPointerZ});
    Tween::Scale(fingerImg, 0.8f, 0.5f).Easing(Ease::Linear).Loops(Tween::kForever, LoopKind::Yoyo).Id(kFingerTween);
}

void TutorialPopupHandler::TraceAim(Vec2 first, Vec2 middle, Vec2 last, float seconds) {
    isGuide = true;
    std::vector<Vec3> path;
    // The path goes out and back and ends where it began, so the endless loop restarts without a
    // jump.
    for (const Vec2& offset : {first, middle, last, middle, first})
        path.emplace_back(tutorialPosition + offset, kPointerZ);
    finger->SetLocalPosition(path.front());
    Tween::LocalPath(finger, path, seconds, PathKind::Smooth)
        .Easing(Ease::Linear)
        .Loops(Tween::kForever)
        .Id(kFingerTween);
}

void TutorialPopupHandler::StopPointers() const {
    arrow->SetActive(false);
    finger->SetActive(false);
    PopupParts::StopArrows();
    Tween::KillById(kFingerTween);
}

REGISTER_COMPONENT(TutorialPopupHandler, small, smallBg, smallMessage, smallBtnBoxCollider, smallBtnDown, smallBtnClick,
                   full, fullTitle, fullMessage, fullSprite, maskRoot, masks, curtainBg, arrow, arrowImg, finger,
                   fingerImg, Close, Close2);

// The sample uses a card, which has no spotlights or pointers and so manages with an empty target
// list.
const PopupSample sample("TutorialPopup",
                         [] { return TutorialParam{TutorialInfo::GetTutorial(4, 0), Scene::SceneCamera(), {}}; });

} // namespace
} // namespace dawdle
