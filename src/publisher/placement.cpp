// What the facade puts on the screen: widgets, toasts and placeholder ads.
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "publisher/utils.h"
#include "publisher/widgets.h"

namespace dawdle {
namespace {

constexpr float kToastSeconds = 3;
constexpr float kToastHeight = 80, kToastTextHeight = 60, kToastTextSize = 45;
constexpr int kShortSide = 1080, kLongSide = 1920; ///< of the screen that the placeholders were drawn for
// The part of the width that a toast takes in landscape, and the factor by which the interstitial
// shrinks there.
constexpr float kLandscapeShare = 0.7f;

/// What tells the privacy widget from the more-games widget.
struct WidgetKind {
    // The key of the boolean in the publisher's configuration that switches the widget on.
    const char* configKey;
    const char* switchedOff;
    const char* showing;
    const char* noTemplate;
    const char* hiding;
    // A pointer to member, so that the constant tables can name a template before
    // `NqUtils::instance` exists; it is looked up at each showing.
    Ref<Object> NqUtils::* original;
};

constexpr WidgetKind kPrivacy{
    .configKey = "is_privacy",
    .switchedOff = "warn:用户协议挂件组件不显示！",
    .showing = "ShowPrivacyWidget",
    .noTemplate = "erro , 隐私协议挂件预制体不存在！",
    .hiding = "隐藏隐私协议挂件！",
    .original = &NqUtils::privacyTemplate,
};
constexpr WidgetKind kMoreGames{
    .configKey = "is_more_game",
    .switchedOff = "warn:更多游戏挂件组件不显示！",
    .showing = "showMoreGamesWidget",
    .noTemplate = "erro , 更多游戏挂件预制体不存在！",
    .hiding = "warn:隐藏更多游戏挂件！",
    .original = &NqUtils::moreGamesTemplate,
};

/// The scene's own canvas comes before one of that name inside a game.
Ref<Object> SceneCanvas() {
    const auto root = FindObject("/Canvas");
    return root ? root : FindObject("Canvas");
}

bool Landscape() {
    return Screen::Height() < Screen::Width();
}

// Destroying the old copy first keeps at most one of each kind. An empty parent stands for the
// scene's canvas.
void Replace(Ref<Object>& copy, Ref<Object> original, Ref<Object> parent) {
    Destroy(copy);
    copy = Instantiate(original, parent ? parent : SceneCanvas());
}

// A missing key counts as off, since the fallback is false.
bool IsSwitchedOn(const WidgetKind& kind) {
    if (!NqUtils::checkCommonIsInit()) return false;
    const bool on = NqUtils::getConfigBooleanValue(kind.configKey, false);
    if (!on) NqUtils::showLog(kind.switchedOff);
    return on;
}

// Every check comes before `Replace`, so a refused request leaves a widget that is already showing
// untouched.
void ShowWidget(const WidgetKind& kind, Ref<Object>& widget, const std::optional<NqAdParame>& parame) {
    if (!NqUtils::openAd) return;
    NqUtils::Info("{} #adParame={}", kind.showing, parame ? parame->ToString() : "null");
    if (!parame) return NqUtils::Info("erro , 传入节点的参数异常");
    if (!IsSwitchedOn(kind)) return;
    // The unary star binds tighter than `.*`: the instance is dereferenced first, then the member
    // is picked.
    const Ref<Object> original = *NqUtils::instance.*kind.original;
    if (!original) return NqUtils::showLog(kind.noTemplate);
    Replace(widget, original, parame->parent);
    NqUtils::setNodeTransform(widget, *parame);
}

void HideWidget(const WidgetKind& kind, Ref<Object> widget) {
    if (!NqUtils::openAd) return;
    NqUtils::showLog(kind.hiding);
    Destroy(widget);
}

// Only a canvas in world mode needs a scale of its own. One of 2400 by 1080 gives 2400 / 1920 =
// 1.25, and one of 540 by 1200 gives 540 / 1080 = 0.5. A canvas without width falls back to 1.
float BannerScale(Ref<Object> canvasObject) {
    const auto canvas = canvasObject ? canvasObject->Get<Canvas>() : nullptr;
    if (!canvas || canvas->mode != CanvasMode::World) return 1;
    const Vec2 size = RectOf(*canvasObject).Size();
    const float scale = size.x / (size.x > size.y ? kLongSide : kShortSide);
    return scale > 0 ? scale : 1;
}

} // namespace

void NqUtils::showPrivacyWidget(const std::optional<NqAdParame>& parame) {
    ShowWidget(kPrivacy, _privacyWidget, parame);
}

void NqUtils::hidePrivacyWidget() {
    HideWidget(kPrivacy, _privacyWidget);
}

// Tells whether the configuration allows the widget, not whether one is on the screen.
bool NqUtils::isShowPrivacyWidget() {
    return IsSwitchedOn(kPrivacy);
}

void NqUtils::showMoreGamesWidget(const std::optional<NqAdParame>& parame) {
    ShowWidget(kMoreGames, _moreGamesWidget, parame);
}

void NqUtils::hideMoreGamesWidget() {
    HideWidget(kMoreGames, _moreGamesWidget);
}

// Asks the `is_more_game` switch in the same way, whatever is showing.
bool NqUtils::isShowMoreGamesWidget() {
    return IsSwitchedOn(kMoreGames);
}

void NqUtils::showMsg(std::string_view message) {
    if (!openAd) return;
    const auto bar = Object::Create("Toast", SceneCanvas());
    // The bar spans the whole width in portrait and 70% of it in landscape: 1344 of 1920.
    RectOf(*bar).size = {Screen::Width() * (Landscape() ? kLandscapeShare : 1), kToastHeight};
    bar->Add<Image>([](Image& image) { image.color = kBlack; });

    const auto label = Object::Create("ToastText", bar);
    RectOf(*label).size = {Screen::Width(), kToastTextHeight};
    const auto text = label->Add<Text>();
    text->SetText(std::string(message));
    text->size = kToastTextSize;
    text->color = kWhite;
    // The hook is optional and runs once the text, size and colour are set.
    if (applyPlatformFont) applyPlatformFont(*text);

    // The bar is captured by value, so overlapping toasts each remove their own. `NqTimer` stands
    // still in the background, and the toast stays up for that long too.
    NqTimer::SetTimeout(kToastSeconds, [bar] { Destroy(bar); });
}

// The offsets are distances from the parent's edges, and a negative one means not given. Left wins
// over right and top over bottom; an axis with neither is centred.
void NqUtils::setNodeTransform(Ref<Object> node, const NqAdParame& parame) {
    const Ref<Object> parent = parame.parent ? parame.parent : SceneCanvas();
    if (!parent) return;
    node->SetParent(parent, Keep::Local);

    // Half the free space on each axis, which is how far the node can move from the centre before
    // it touches an edge. A node of 200 by 100 at scale 1 in a parent of 1080 by 1920 gives 440
    // and 910. Left 20 then puts x at -420, and top 30 puts y at 880.
    const Vec2 room = (RectOf(*parent).Size() - RectOf(*node).Size() * parame.scale) / 2.f;
    const float x = parame.left >= 0 ? parame.left - room.x : parame.right >= 0 ? room.x - parame.right : 0;
    const float y = parame.top >= 0 ? room.y - parame.top : parame.bottom >= 0 ? parame.bottom - room.y : 0;
    node->SetLocalScale(Vec3(parame.scale));
    node->SetLocalPosition({x, y, 0});
}

// Empty when there is no template, so callers must test the result.
Ref<NativeBannerAd> NqUtils::createNativeBanner() {
    Info("[createNativeBanner]");
    if (!bannerTemplate) {
        Info("原生Banner预制体不存在！");
        return {};
    }
    Replace(_nativeBannerAd, bannerTemplate, {});
    // Read from the copy's parent, so the copy has to be in its canvas first.
    const float scale = BannerScale(_nativeBannerAd->Parent());
    Log::Info("{}", scale);
    _nativeBannerAd->SetLocalScale(Vec3(scale));
    return _nativeBannerAd->Get<NativeBannerAd>();
}

Ref<NativeIntersititialAd> NqUtils::createNativeIntersitial() {
    Info("[createNativeIntersitial]");
    if (!interstitialTemplate) {
        Info("原生插屏预制体不存在！");
        return {};
    }
    Replace(_nativeIntersitialAd, interstitialTemplate, {});
    // Kept as a whole number, so the scale moves in steps. In landscape, a width of 2400 gives 1
    // and a scale of 0.7, and 3840 gives 2 and 1.4. A width of 1280 gives 0, which the test below
    // turns into a scale of 1.
    const int wholeTimes = Screen::Width() / (Landscape() ? kLongSide : kShortSide);
    const float scale = wholeTimes * (Landscape() ? kLandscapeShare : 1);
    _nativeIntersitialAd->SetLocalScale(Vec3(scale > 0 ? scale : 1));
    _nativeIntersitialAd->SetLocalPosition(kZero);
    return _nativeIntersitialAd->Get<NativeIntersititialAd>();
}

Ref<NativeIconAd> NqUtils::createNativeIcon(const NqAdParame& parame) {
    if (!iconTemplate) {
        Info("原生插屏预制体不存在！");
        return {};
    }
    Replace(_nativeIconAd, iconTemplate, parame.parent);
    setNodeTransform(_nativeIconAd, parame);
    return _nativeIconAd->Get<NativeIconAd>();
}

void NqUtils::destroyBanner() {
    Destroy(_nativeBannerAd);
}

void NqUtils::destroyNativeIcon() {
    Destroy(_nativeIconAd);
}

} // namespace dawdle
