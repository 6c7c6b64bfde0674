/*
 * Runs a cake kitchen worked by dragging: a food button loads its picture into the piece under the
 * pointer, trigger contacts record whether that piece is over an area that takes it, and the
 * release copies the picture into one of the cake's slots. The food id links these steps, as the
 * number that starts a name and as the index into foodImgs. Bread has to be showing before other
 * food is accepted. A finished cake is cloned onto a plate, and the slots are hidden for the next
 * one.
 */
#include "minigames/moKuai/dessert_cakes.h"

#include <charconv>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

namespace {

// The trigger areas go by these words in a picture's name, while the slot is chosen by the id, so
// a name must carry both and they must agree.
bool IsFruit(std::string_view name) {
    return name.find("水果") != std::string_view::npos;
}
bool IsBread(std::string_view name) {
    return name.find("面包") != std::string_view::npos;
}

constexpr Vec3 kOnPlate{0, 60, 0};
constexpr float kOnPlateScale = 0.7f;

} // namespace

// The whole field must be a number: "10_x" gives 10 and "7" gives 7, while "3a_x", "x_3" and an
// empty name give -1. A minus sign is parsed too, so callers must check the range.
int FoodId(std::string_view name) {
    const std::string_view field = name.substr(0, name.find('_'));
    int id = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), id);
    return error == std::errc() && end == field.data() + field.size() ? id : -1;
}

// Only the first activation plays the intro. Control comes after 1 + 15 = 16 seconds, and until
// then SelectFood and the dragged piece ignore input.
void enterGame_tianPinDanGao::OnEnable() {
    if (std::exchange(started, true)) return;
    MyTool::DelayToDo(
        [this] {
            aniObj->SetActive(true);
            MyTool::DelayToDo(
                [this] {
                    aniObj->SetActive(false);
                    canControl = true;
                    if (hint) hint->SetActive(true);
                },
                kIntroSeconds, allTweens);
        },
        kIntroDelay, allTweens);
}

std::vector<Ref<Image>> enterGame_tianPinDanGao::CakeImages() const {
    return {curNaiPaoImg,  curShuiGuoImg_1, curShuiGuoImg_2, curShuiGuoImg_3,
            curQiaoKeLi_1, curQiaoKeLi_2,   curMianBaoImg};
}

void enterGame_tianPinDanGao::SelectFood(int foodId) {
    if (!canControl || foodId < 0 || foodId >= static_cast<int>(foodImgs.size())) return;
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    handFoodImg->image = foodImgs[static_cast<std::size_t>(foodId)];
    handFoodImg->SetNativeSize();
    const float scale = foodId == kSmallBread ? kSmallBreadScale : 1;
    handFoodImg->object->SetLocalScale({scale, scale, 1});
    // Moved before it is shown, so that it doesn't appear where the last drag ended.
    mousePoint->Get<tianPinDanGao_UiFromMouse>()->FollowMouseMove();
    mousePoint->SetActive(true);
}

// A hidden slot counts as free. Its old picture stays set, so visibility alone tells whether a
// slot is filled.
void enterGame_tianPinDanGao::HideCake() {
    for (const auto& image : CakeImages()) image->object->SetActive(false);
}

void enterGame_tianPinDanGao::ClearFood() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    mousePoint->SetActive(false);
    HideCake();
    btn_canel->SetActive(false);
    btn_next->SetActive(false);
}

// Clones the cake before HideCake runs, as the copy would otherwise have its slots hidden too.
// Empty plates are filled first, in order. Once all three are taken, lastPanZiIndex goes round:
// the fourth cake replaces plate 1 and sets the index to 2, and after plate 3 it is 3 % 3 + 1 = 1
// again.
void enterGame_tianPinDanGao::NextFood() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    btn_canel->SetActive(false);
    btn_next->SetActive(false);
    const Ref<Object> cake = Instantiate(curFoodPar);
    const std::array plates{panZi_1, panZi_2, panZi_3};
    const auto empty = std::ranges::find_if(plates, [](const auto& plate) { return plate->ChildCount() == 0; });
    Ref<Object> plate;
    if (empty != plates.end()) {
        plate = *empty;
    } else {
        plate = plates[static_cast<std::size_t>(lastPanZiIndex - 1)];
        lastPanZiIndex = lastPanZiIndex % 3 + 1;
    }
    // The old cake goes before the new one is attached, which keeps a plate to one child, as the
    // tests on ChildCount expect.
    if (plate->ChildCount() == 1) DestroyNow(plate->Child(0));
    cake->SetParent(plate, Keep::Local);
    cake->SetLocalPosition(kOnPlate);
    cake->SetLocalScale({kOnPlateScale, kOnPlateScale, 1});
    mousePoint->SetActive(false);
    HideCake();
}

void tianPinDanGao_UiFromMouse::OnFrame() {
    if (!enterGame_TianPinDanGao_1->canControl) return;
    if (Input::PointerHeld() && !MyTool::isTouchTargetUI(Input::PointerPosition(), "btn_canel")) FollowMouseMove();
    if (Input::PointerReleased()) HandMouseUp();
}

void tianPinDanGao_UiFromMouse::FollowMouseMove() {
    pos = Input::PointerPosition();
    object->SetPosition({pos, object->Position().z});
}

std::string tianPinDanGao_UiFromMouse::SpriteName() const {
    const auto& image = enterGame_TianPinDanGao_1->handFoodImg->image;
    return image ? image.Name() : std::string();
}

// Fruit needs its own area and a visible bread. Everything else needs the common area, where bread
// is taken at once but cream and chocolate only on top of bread. The bread is checked on entry,
// not again at the release.
void tianPinDanGao_UiFromMouse::OnTriggerEnter(const Contact2D& contact) {
    const std::string sprite = SpriteName();
    if (sprite.empty()) return;
    const bool breadShows = enterGame_TianPinDanGao_1->curMianBaoImg->object->ActiveSelf();
    const std::string& area = contact.other->name;
    if (IsFruit(sprite)) {
        if (area == "curFoodArea_firuts" && breadShows) isInFoodAera = true;
    } else if (area == "curFoodArea_common" && (IsBread(sprite) || breadShows)) {
        isInFoodAera = true;
    }
}

void tianPinDanGao_UiFromMouse::OnTriggerExit(const Contact2D& contact) {
    const std::string sprite = SpriteName();
    if (sprite.empty()) return;
    // Only the area that matters to this piece clears the flag, so a fruit leaving the common area
    // still counts as over the fruit area.
    if (contact.other->name == (IsFruit(sprite) ? "curFoodArea_firuts" : "curFoodArea_common")) isInFoodAera = false;
}

// Places the piece if it is over a fitting area, then updates the buttons. Bread alone doesn't
// bring up btn_next; some other visible part is needed. If btn_next was already showing, dropping
// a bread finishes the cake: the new bread is put in its slot first and so goes to the plate with
// the rest.
void tianPinDanGao_UiFromMouse::HandMouseUp() {
    const auto& game = enterGame_TianPinDanGao_1;
    object->SetActive(false);
    if (isInFoodAera) {
        const std::string sprite = SpriteName();
        const int id = FoodId(sprite);
        const auto& picture = game->handFoodImg->image;
        const auto show = [&picture](Ref<Image> image, float scale) {
            image->image = picture;
            image->SetNativeSize();
            image->object->SetLocalScale({scale, scale, 1});
            image->object->SetActive(true);
        };
        // Cream has a single slot, so a second cream replaces the first; the slot keeps the scale
        // it has.
        if (id >= 0 && id <= 2) {
            game->curNaiPaoImg->image = picture;
            game->curNaiPaoImg->SetNativeSize();
            game->curNaiPaoImg->object->SetActive(true);
        } else if (id >= 3 && id <= 5) {
            HandPutFirut(id);
        } else if (id >= 6 && id <= 8) {
            HandPutQiaoKeLi(id);
        } else if (id >= 9 && id <= 11) {
            show(game->curMianBaoImg, id == 10 ? kSmallBreadScale : 1);
        }
        game->btn_canel->SetActive(true);
        if (!game->btn_next->ActiveSelf()) {
            const auto children = curFoodPar->Children();
            if (std::ranges::any_of(children, [](const auto& c) { return c->name != "mianBao" && c->ActiveSelf(); }))
                game->btn_next->SetActive(true);
        } else if (IsBread(sprite)) {
            game->NextFood();
        }
    }
    // Reset after each release, or the next piece could land without touching an area.
    isInFoodAera = false;
}

// The list must not be empty. With all slots showing, the piece replaces the one nearest to the
// drop, and on a tie the earlier in the list.
Ref<Image> tianPinDanGao_UiFromMouse::PlaceFor(const std::vector<Ref<Image>>& places) const {
    const auto hidden = std::ranges::find_if(places, [](const auto& place) { return !place->object->ActiveSelf(); });
    if (hidden != places.end()) return *hidden;
    const Vec3 drop = object->Position();
    Ref<Image> nearest = places.front();
    for (const auto& place : places) {
        if (Distance(place->object->Position(), drop) < Distance(nearest->object->Position(), drop)) nearest = place;
    }
    return nearest;
}

void tianPinDanGao_UiFromMouse::HandPutFirut(int spriteId) {
    const auto& game = enterGame_TianPinDanGao_1;
    const Ref<Image> place = PlaceFor({game->curShuiGuoImg_1, game->curShuiGuoImg_2, game->curShuiGuoImg_3});
    place->image = game->foodImgs.at(static_cast<std::size_t>(spriteId));
    place->SetNativeSize();
    // Fruit stays where it was let go, so the slot itself moves, and later distances are measured
    // from there.
    place->object->SetPosition(object->Position());
    place->object->SetActive(true);
}

// Chocolate slots keep their fixed positions, unlike fruit. A third chocolate replaces the nearer
// of the two.
void tianPinDanGao_UiFromMouse::HandPutQiaoKeLi(int spriteId) {
    const auto& game = enterGame_TianPinDanGao_1;
    const Ref<Image> place = PlaceFor({game->curQiaoKeLi_1, game->curQiaoKeLi_2});
    place->image = game->foodImgs.at(static_cast<std::size_t>(spriteId));
    place->SetNativeSize();
    place->object->SetActive(true);
}

void tianPinDanGao_foodBtn::OnPointerDown(const PointerEvent&) {
    // A button whose name has no leading number gives -1, which SelectFood ignores.
    enterGame_TianPinDanGao_1->SelectFood(FoodId(object->name));
}

REGISTER_COMPONENT(enterGame_tianPinDanGao, foodImgs, handFoodImg, mousePoint, curNaiPaoImg, curShuiGuoImg_1,
                   curShuiGuoImg_2, curShuiGuoImg_3, curQiaoKeLi_1, curQiaoKeLi_2, curMianBaoImg, aniObj, hint,
                   btn_canel, btn_next, curFoodPar, panZi_1, panZi_2, panZi_3, canControl, lastPanZiIndex, SelectFood,
                   ClearFood, NextFood);
REGISTER_COMPONENT(tianPinDanGao_UiFromMouse, enterGame_TianPinDanGao_1, curFoodPar, isInFoodAera, FollowMouseMove,
                   HandMouseUp, HandPutFirut, HandPutQiaoKeLi);
REGISTER_COMPONENT(tianPinDanGao_foodBtn, enterGame_TianPinDanGao_1);

} // namespace dawdle
