/*
 * Answers the clicks and the showing or hiding of the ad and promotion widgets. The click handlers
 * get no argument; those with several buttons read the name of the selected UI object, so the
 * button names in the scenes must match the ones compared here. Requests then go to NqUtils' tool
 * or ad manager. The promotion icon also animates itself frame by frame, with a timer to end each
 * rest.
 */
#include "publisher/widgets.h"

#include "engine/ui/pointer.h"
#include "publisher/analytics.h"
#include "publisher/utils.h"

namespace dawdle {
namespace {

constexpr std::string_view kCloseButton = "BtnClose";
constexpr int kSwingsBeforeRest = 6;
constexpr float kRestSeconds = 5;

std::string PressedButton() {
    const auto selected = Ui::Selected();
    return selected ? selected->name : "";
}

bool IsDownloadButton(std::string_view name) {
    return name == "BtnDownLoad" || name == "BtnHideDownLoad";
}

void AnswerAdButton(Ref<Object> view, std::string_view clickLine) {
    // A copy of the name, so it can still be compared after the view has been destroyed.
    const std::string button = PressedButton();
    if (button == kCloseButton) Destroy(view);
    if (IsDownloadButton(button)) NqUtils::showLog(clickLine);
}

} // namespace

void NativeBannerAd::OnBtnClickListener() {
    Log::Info("NativeBanner btnName >>>{}", PressedButton());
    AnswerAdButton(object, "点击了原生Banner广告");
}

void NativeIconAd::OnBtnClickListener() {
    Log::Info("NativeIcon btnName >>>{}", PressedButton());
    AnswerAdButton(object, "点击了原生悬浮ICON广告");
}

void NativeIntersititialAd::OnBtnClickListener() {
    NqUtils::Info("NativeIntersititialAd btnName >>>{}", PressedButton());
    AnswerAdButton(object, "点击了原生插屏广告");
}

void MoreGameWidget::OnBtnClickListener() {
    // The tool is null until start-up has created one, and a click before that is ignored.
    if (NqUtils::nqTool) NqUtils::nqTool->jumpMoreGame();
}

void PrivacyWidget::OnBtnClickListener() {
    if (NqUtils::nqTool) NqUtils::nqTool->jumpPravicy();
}

void insterad::OnEnable() {
    NqUtils::adManager->showIntersititialAd(pos);
}

void bannerad::OnEnable() {
    NqUtils::adManager->showBannerAd(pos);
}

void bannerad::OnDisable() {
    NqUtils::adManager->hideBannerAd();
}

void RecommentIcon::OnCreate() {
    txtTitle->SetText(gameTitle);
}

void RecommentIcon::OnEnable() {
    // Undoes the close button, which hides only this part: a closed icon is back the next time its
    // object is enabled.
    backGround->SetActive(true);
}

void RecommentIcon::OnBtnClickListener() {
    const std::string button = PressedButton();
    if (button == kCloseButton) backGround->SetActive(false);
    if (!IsDownloadButton(button)) return;

    Log::Info("点击了互推");
    // Tested before the event is reported, so a click without a target game is not counted.
    if (gameId.empty()) return Log::Error("未设置跳转小游戏的appID");
    NqGameAnalytics::EventWithName("点击了互推");
    NqUtils::goMiniGame(gameId);
}

void RecommentIcon::OnFrame() {
    if (isRotate) {
        Swing();
    } else if (dir.z <= 0) {
        // At rest the tilt climbs back to level and the minimum stops it there: from -4 at speed 2
        // it goes to -2, then 0, and stays.
        dir.z = std::min(dir.z + ra_speed, 0.f);
    }
    backGround->SetLocalEuler({0, 0, dir.z});
}

// Moves the tilt one step and turns round once it has passed maxRotate, so it overshoots a little.
// With speed 2 and limit 3, a start from 0 gives -2, -4, then -2, 0, 2, 4 and back.
void RecommentIcon::Swing() {
    if (dirZ == 1) {
        dir.z += ra_speed;
        if (dir.z > maxRotate) dirZ = 0;
        return;
    }
    dir.z -= ra_speed;
    if (dir.z >= -maxRotate) return;
    dirZ = 1;
    // Swings are counted at the negative end only, so the rest begins with a tilt below zero,
    // which is what the levelling in OnFrame relies on.
    if (++count < kSwingsBeforeRest) return;
    isRotate = false;
    // The icon may be destroyed during the rest, so the timer holds a Ref and tests it before
    // touching the fields.
    NqTimer::SetTimeout(kRestSeconds, [icon = Ref<RecommentIcon>(this)] {
        if (!icon) return;
        icon->count = 0;
        icon->isRotate = true;
    });
}

REGISTER_COMPONENT(NativeBannerAd, OnBtnClickListener);
REGISTER_COMPONENT(NativeIconAd, OnBtnClickListener);
REGISTER_COMPONENT(NativeIntersititialAd, OnBtnClickListener);
REGISTER_COMPONENT(MoreGameWidget, OnBtnClickListener);
REGISTER_COMPONENT(PrivacyWidget, OnBtnClickListener);
REGISTER_COMPONENT(insterad, pos);
REGISTER_COMPONENT(bannerad, pos);
REGISTER_COMPONENT(otherConfig, obj);
REGISTER_COMPONENT(RecommentIcon, gameId, gameTitle, backGround, txtTitle, dir, ra_speed, dirZ, maxRotate, count,
                   isRotate, OnBtnClickListener);

} // namespace dawdle
