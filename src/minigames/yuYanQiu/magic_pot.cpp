#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

/// A pot of liquid whose picture turns slowly into the next while it is stirred.
class moFaGuo : public Component {
public:
    Ref<Object> rongYePar; ///< the liquid's pictures: the top one shows, the one under it comes next
    Ref<Text> titleTxt;
    Ref<Image> curImg, nextImg;
    int curImgAlpha = 255, nextImgAlpha = 0; ///< of 255
    float timer = 0;
    TweenList allTweens;

    void OnStart() override;
    void OnDestroy() override { allTweens.KillAll(); }
    void StartGame();
    /// One stirring tick: every tenth of a second the pictures trade a little of their opacity.
    void CaluteColor();

private:
    void Apply() {
        curImg->SetAlpha(curImgAlpha / 255.f);
        nextImg->SetAlpha(nextImgAlpha / 255.f);
    }
};

class moFaGuo_bangzi;

/// The pot's mouth: a drag there moves the stick, which stays inside the rim.
class moFaGuo_MOUSE : public Component, public PressHandler, public DragHandler {
public:
    Ref<Object> title, bang;
    Ref<moFaGuo_bangzi> moFaGuo_Bangzi_1;
    Ref<Object> centerPoint, xZhouPoint, yZhouPoint; ///< the rim's centre and the ends of its two half axes
    bool canDrag = true;
    float h = 0, k = 0, a = 1, b = 1;

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { bang->SetPosition(Inside(event.position)); }

    /// The point itself inside the rim, else where the way from the centre to it crosses the rim.
    Vec3 Inside(Vec2 point) const;
};

/// An area where the stick simply follows the finger.
class moFaGuo_MveeArea : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    Ref<Object> title, bang;
    bool canDrag = false;

    void OnPointerDown(const PointerEvent&) override {
        if (title) title->SetActive(false);
        canDrag = true;
    }
    void OnPointerEnter(const PointerEvent&) override { canDrag = true; }
    void OnPointerExit(const PointerEvent&) override { canDrag = false; }
    void OnDrag(const PointerEvent& event) override {
        if (canDrag) bang->SetPositionXY(event.position);
    }
};

/// The stirring stick: in the liquid it fades the pictures, and a quick stir sloshes.
class moFaGuo_bangzi : public Component, public ContactListener2D {
public:
    Ref<moFaGuo> moFaGuo_1;
    Asset<SoundClip> clip;
    bool canCheck = false;  ///< stirring counts, from the first press in the pot
    bool isPlaying = false; ///< the slosh is playing
    Vec2 lastMousePos{0};
    float timer = 0;
    bool isSlideMove = false; ///< the finger moves fast enough to slosh

    void OnFrame() override;
    void OnTriggerStay(const Contact2D&) override;
    void Sample() { lastMousePos = Input::PointerPosition(); }
};

void moFaGuo::OnStart() {
    titleTxt->SetText(Box::IsChinese() ? "问一个问题然后搅拌" : "Ask a question and stir");
    StartGame();
}

void moFaGuo::StartGame() {
    curImg = rongYePar->Child(2)->Get<Image>();
    nextImg = rongYePar->Child(1)->Get<Image>();
    curImgAlpha = 255;
    nextImgAlpha = 0;
    Apply();
    timer = 0;
}

void moFaGuo::CaluteColor() {
    constexpr float kTick = 0.1f;
    constexpr int kStep = 3;
    timer += Time::Delta();
    if (timer < kTick) return;
    timer = 0;
    if (curImgAlpha <= 0) {
        curImg->object->SetAsFirstSibling();
        StartGame();
        return;
    }
    curImgAlpha = std::max(0, curImgAlpha - kStep);
    nextImgAlpha = std::min(255, nextImgAlpha + kStep);
    Apply();
}

void moFaGuo_MOUSE::OnStart() {
    const Vec3 centre = centerPoint->Position();
    h = centre.x;
    k = centre.y;
    a = xZhouPoint->Position().x - h;
    b = yZhouPoint->Position().y - k;
}

void moFaGuo_MOUSE::OnPointerDown(const PointerEvent&) {
    moFaGuo_Bangzi_1->canCheck = true;
    moFaGuo_Bangzi_1->Sample();
    canDrag = true;
    if (title) title->SetActive(false);
}

Vec3 moFaGuo_MOUSE::Inside(Vec2 point) const {
    const float z = bang->Position().z;
    const Vec2 centre{h, k};
    const float e = std::sqrt(std::pow((point.x - h) / a, 2.f) + std::pow((point.y - k) / b, 2.f));
    if (e <= 1) return {point, z};
    return {centre + (point - centre) / e, z};
}

void moFaGuo_bangzi::OnFrame() {
    constexpr float kSampleSeconds = 0.2f, kShareOfWidth = 0.05f;
    timer += Time::Delta();
    if (timer >= kSampleSeconds) {
        timer = 0;
        Sample();
    }
    if (Input::PointerPressed()) Sample();
    isSlideMove = Distance(Input::PointerPosition(), lastMousePos) >= kShareOfWidth * Screen::Width();
}

void moFaGuo_bangzi::OnTriggerStay(const Contact2D&) {
    if (!canCheck) return;
    moFaGuo_1->CaluteColor();
    if (isPlaying || !isSlideMove) return;
    isPlaying = true;
    MyAudios::Instance()->PlaySound(clip);
    Delay(moFaGuo_1->allTweens, clip->Length(), [this] { isPlaying = false; });
}

REGISTER_COMPONENT(moFaGuo, rongYePar, titleTxt, curImgAlpha, nextImgAlpha, timer, StartGame, CaluteColor);
REGISTER_COMPONENT(moFaGuo_MOUSE, title, bang, moFaGuo_Bangzi_1, centerPoint, xZhouPoint, yZhouPoint, canDrag, h, k, a,
                   b);
REGISTER_COMPONENT(moFaGuo_MveeArea, title, bang, canDrag);
REGISTER_COMPONENT(moFaGuo_bangzi, moFaGuo_1, clip, canCheck, isPlaying, lastMousePos, timer, isSlideMove);

} // namespace dawdle
