/*
 * Runs the panels that stand in for ads and makes room on the screen for banners. A panel counts
 * real time towards its length, and each way of leaving it passes through End, which removes the
 * panel and then raises ended once.
 */
#include "engine/device/ad_panel.h"

#include <numbers>

#include "engine/content/resources.h"
#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

Ref<AdPanel> AdPanel::Open(AdFormat format) {
    // Indexed by AdFormat, so the order must match the enum's.
    constexpr std::string_view kTemplates[] = {"engine/ads/banner", "engine/ads/interstitial", "engine/ads/video"};
    const Ref<Object> made = Instantiate(Resources::Template(kTemplates[static_cast<int>(format)]));
    made->name = "AdPanel";
    KeepAcrossScenes(made);
    return made->Get<AdPanel>();
}

void AdPanel::Remove(Ref<AdPanel>& panel) {
    // The caller's handle is emptied before the object goes, so removing through it again does
    // nothing.
    if (const Ref<AdPanel> leaving = std::exchange(panel, {})) {
        leaving->object->SetActive(false);
        Destroy(leaving->object);
    }
}

void AdPanel::OnCreate() {
    if (testButtons) testButtons->SetActive(Device::Is(DevicePlatform::Editor));
}

void AdPanel::OnLateFrame() {
    // This late, so that what lies beneath has already seen the key while it was still covered.
    if (fullScreen && Input::KeyPressed(Key::Escape)) return Skip();
    // This also keeps zero out of the division below.
    if (seconds <= 0) return;
    // Real time, since games stop their clock while they offer a video.
    played += Time::RealDelta();
    const float share = std::min(played / seconds, 1.f);
    if (progress) progress->fillAmount = share;
    if (breathing) {
        constexpr float kEmptyScale = 0.68f;
        // The squared sine runs from 0 to 1 and back: a quarter of the way in it is 0.5, which
        // gives a scale of 0.84.
        const float fullness = std::pow(std::sin(share * std::numbers::pi_v<float>), 2.f);
        breathing->SetLocalScale(Vec3(std::lerp(kEmptyScale, 1.f, fullness)));
    }
    if (share == 1) Finish();
}

void AdPanel::End(AdEnding ending) {
    // Remove deactivates the object at once, so a second ending finds it inactive and raises
    // nothing.
    if (!object->ActiveSelf()) return;
    Ref<AdPanel> self = this;
    Remove(self);
    ended(ending);
}

void BannerRoom::Keep() {
    const Ref<UiRect> rect = object->Get<UiRect>();
    if (!rect) return;
    // A banner 100 high reserves 100 and moves down by 100, into the reserved strip. With a
    // BannerSpace showing, both are 0.
    const int room = BannerSpace::Any() ? 0 : RoundToInt(rect->Size().y);
    Screen::SetRoomBelow(room);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, static_cast<float>(-room)});
}

void BannerRoom::OnDisable() {
    Screen::SetRoomBelow(0);
}

REGISTER_COMPONENT(BannerRoom);
REGISTER_COMPONENT(BannerSpace);
REGISTER_COMPONENT(AdPanel, seconds, fullScreen, progress, breathing, testButtons, Click, Skip, Finish, Fail);

} // namespace dawdle
