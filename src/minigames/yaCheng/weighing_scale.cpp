#include <algorithm>
#include <charconv>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kLightest = 0.63f, kHeaviest = 0.8f;
constexpr int kMostFingers = 5;
constexpr int kPressVibration = 5;
constexpr float kPressRandomPitch = 0.08f;
constexpr float kJiggle = 4, kJiggleOut = 0.2f, kJiggleBack = 0.1f;

} // namespace

/// A kitchen scale that weighs fingers: each one on its plate adds a weight that is drawn anew whenever a finger
/// lands on the plate or leaves it, and the display shows the sum.
class enterGame_yaCheng : public Component {
public:
    SoundTakes touchAudioClip;                      ///< a press on the plate
    Asset<SoundClip> clickSwtichClip;               ///< the display's switch
    Ref<Image> touchEffectImg;                      ///< the plate's picture: only its opaque pixels count
    Ref<Object> nums;                               ///< the display
    Ref<Object> nums_p1, nums_p2, nums_p4, nums_p5; ///< its digit places: tens, units, tenths, hundredths
    Ref<Object> tuoPan;                             ///< the plate, which jiggles

    float standVal = 0.73f; ///< the weight of one finger
    bool isOpen = true;     ///< the display is on
    bool canTween = true;   ///< the plate is not jiggling
    std::vector<int> touchsIds;
    int touchEffectCount = 0; ///< fingers on the plate

    /// Whether the touch is on an opaque pixel of the plate.
    bool clickEffect(const Touch& touch) const;
    void SetNums();
    void Btn_Switch();

    void OnFrame() override;
    void OnDestroy() override { allTweens.KillAll(); }

private:
    void Jiggle();

    SeenTouches touchPosDic; ///< on the web the same touch event may come twice; it counts once
    std::shared_ptr<Texture> plateTexture;
    TweenList allTweens;
};

bool enterGame_yaCheng::clickEffect(const Touch& touch) const {
    const UiRect* rect = touchEffectImg->object->Get<UiRect>().get();
    if (!rect || !touchEffectImg->image) return false;
    const auto local = rect->ScreenToLocal(touch.position);
    if (!local) return false;
    const auto& texture = plateTexture ? plateTexture : touchEffectImg->image->CopyPixels();
    const Vec2 size = rect->Size();
    const Vec2 pixel = (*local + size / 2.f) * Vec2(texture->Width(), texture->Height()) / size;
    const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    if (x < 0 || y < 0 || x >= texture->Width() || y >= texture->Height()) return false;
    return texture->Pixels()[y * texture->Width() + x].a != 0;
}

void enterGame_yaCheng::OnFrame() {
    if (!plateTexture && touchEffectImg && touchEffectImg->image) plateTexture = touchEffectImg->image->CopyPixels();
    const std::vector<Touch> touches = Input::Touches();
    if (touches.empty() || std::ssize(touches) > kMostFingers) {
        touchEffectCount = 0;
        touchsIds.clear();
        touchPosDic.Clear();
    } else {
        for (const Touch& touch : touches) {
            const bool onPlate = clickEffect(touch);
            const bool landsOrLeaves = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
            if (landsOrLeaves && onPlate && touchPosDic.First(touch)) {
                standVal = RandomFloat(kLightest, kHeaviest);
                Box::Vibrate(kPressVibration);
                GestoreSuoni::Instance()->Play(touchAudioClip, 1, kPressRandomPitch, 1, 0, true);
                if (touch.phase == TouchPhase::Began && canTween) Jiggle();
            }
            const auto known = std::ranges::find(touchsIds, touch.fingerId);
            if (onPlate && known == touchsIds.end()) {
                touchsIds.push_back(touch.fingerId);
                ++touchEffectCount;
            } else if (!onPlate && known != touchsIds.end()) {
                touchsIds.erase(known);
                --touchEffectCount;
            }
            if (touch.phase == TouchPhase::Ended) {
                if (const auto still = std::ranges::find(touchsIds, touch.fingerId); still != touchsIds.end()) {
                    touchsIds.erase(still);
                    --touchEffectCount;
                }
            }
            if (touch.Lifted()) touchPosDic.Forget(touch.fingerId);
        }
    }
    SetNums();
}

void enterGame_yaCheng::Jiggle() {
    canTween = false;
    const Vec3 rest = tuoPan->LocalPosition();
    const Vec3 shaken = rest + Vec3(RandomFloat(-kJiggle, kJiggle), RandomFloat(-kJiggle, kJiggle), 0);
    allTweens.Add(MyTool::TweenLocalMove(tuoPan, shaken, kJiggleOut, [this, rest] {
        allTweens.Add(MyTool::TweenLocalMove(tuoPan, rest, kJiggleBack, [this] { canTween = true; }));
    }));
}

void enterGame_yaCheng::SetNums() {
    const float value = standVal * static_cast<float>(touchEffectCount);
    // The value's shortest text: its units, then its first and second decimals. A missing decimal reads 0.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value).ptr - text.data();
    const auto digit = [&](std::ptrdiff_t at) { return value == 0 || at >= written ? '0' : text[at]; };
    const std::pair<Ref<Object>, char> places[] = {
        {nums_p1, '0'}, {nums_p2, digit(0)}, {nums_p4, digit(2)}, {nums_p5, digit(3)}};
    for (const auto& [place, shown] : places) {
        if (!place) continue;
        const std::string name = std::string("num_") + shown;
        for (const Ref<Object>& child : place->Children()) child->SetActive(child->name == name);
    }
}

void enterGame_yaCheng::Btn_Switch() {
    GestoreSuoni::Instance()->Play(clickSwtichClip, 1, kPressRandomPitch, 1, 0, true);
    isOpen = !isOpen;
    nums->SetActive(isOpen);
}

REGISTER_COMPONENT(enterGame_yaCheng, touchAudioClip, clickSwtichClip, touchEffectImg, nums, nums_p1, nums_p2, nums_p4,
                   nums_p5, tuoPan, standVal, isOpen, canTween, touchsIds, touchEffectCount, SetNums, Btn_Switch);

} // namespace dawdle
