#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "shell/box.h"

namespace dawdle {

/// The id at the start of a food picture's or a button's name, before its first "_"; -1 where there is none.
int FoodId(std::string_view name);

/// Dessert cakes: pieces dragged from twelve buttons build a cake, which goes to one of three plates in turn.
class enterGame_tianPinDanGao : public Component {
public:
    std::vector<Asset<Picture>> foodImgs; ///< by id: creams 0-2, fruit 3-5, chocolates 6-8, breads 9-11
    Ref<Image> handFoodImg;               ///< the piece under the finger
    Ref<Object> mousePoint;               ///< which carries it; hidden while nothing is dragged
    Ref<Image> curNaiPaoImg, curShuiGuoImg_1, curShuiGuoImg_2, curShuiGuoImg_3, curQiaoKeLi_1, curQiaoKeLi_2;
    Ref<Image> curMianBaoImg;
    Ref<Object> aniObj; ///< the intro
    Ref<Object> hint;   ///< how to play, shown only once the pieces can be dragged
    Ref<Object> btn_canel, btn_next;
    Ref<Object> curFoodPar; ///< the cake being built
    Ref<Object> panZi_1, panZi_2, panZi_3;
    bool canControl = false;
    int lastPanZiIndex = 1; ///< the plate to take next once all three hold a cake
    TweenList allTweens;

    void OnEnable() override;
    void SelectFood(int foodId);
    void ClearFood();
    void NextFood();
    /// The seven pictures of the cake, bread last.
    std::vector<Ref<Image>> CakeImages() const;

private:
    static constexpr float kIntroDelay = 1, kIntroSeconds = 15, kSmallBreadScale = 0.72f;
    static constexpr int kSmallBread = 10;

    void HideCake();
    bool started = false;
};

/// The piece that follows the finger from a food button and lands on the cake if it is let go over a place that
/// takes it.
class tianPinDanGao_UiFromMouse : public Component, public ContactListener2D {
public:
    Ref<enterGame_tianPinDanGao> enterGame_TianPinDanGao_1;
    Ref<Object> curFoodPar;
    Vec2 pos{0};               ///< where the finger is
    bool isInFoodAera = false; ///< over a place that takes the piece

    void OnFrame() override;
    void OnTriggerEnter(const Contact2D& contact) override;
    void OnTriggerExit(const Contact2D& contact) override;
    void FollowMouseMove();
    void HandMouseUp();
    void HandPutFirut(int spriteId);
    void HandPutQiaoKeLi(int spriteId);

private:
    static constexpr float kSmallBreadScale = 0.73f;

    std::string SpriteName() const;
    /// The first hidden one, else the nearest to the drop.
    Ref<Image> PlaceFor(const std::vector<Ref<Image>>& places) const;
};

/// A food button, which picks up the food of the id its name starts with.
class tianPinDanGao_foodBtn : public Component, public PressHandler {
public:
    Ref<enterGame_tianPinDanGao> enterGame_TianPinDanGao_1;

    void OnPointerDown(const PointerEvent&) override;
};

} // namespace dawdle
