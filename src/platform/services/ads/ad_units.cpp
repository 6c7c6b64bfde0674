/*
 * Gives the ad unit classes default bodies that raise an assertion naming the operation, so a unit
 * that lacks one is noticed when it is called. All of them go through one helper, whose result
 * also serves as the answer of the queries.
 */
#include "platform/services/ads/ad_units.h"

#include "platform/runtime/debugger.h"

// The factories are beside the implementations that they make.
namespace dawdle::Quillora::Promotion {
namespace {

// `Assert` hands back its condition, so this gives false, and a query without an override answers
// no.
bool NotOverridden(std::string_view operation) {
    return Debugger::Assert(false,
                            fmt::format("Quillora.Promotion.{}(). You have to override this method.", operation));
}

} // namespace

// clang-format off
void Banner::Initialize() { NotOverridden("Banner.Initialize"); }
// The callback is dropped, so a caller that waits for the result of loading gets no answer.
void Banner::Load(AdCallback) { NotOverridden("Banner.Load"); }
// The false converts to a height of 0 pixels.
int Banner::GetBannerHeightInPixel() { return NotOverridden("Banner.GetBannerHeightInPixel"); }
void Banner::Show() { NotOverridden("Banner.Show"); }
void Banner::Destroy() { NotOverridden("Banner.Destroy"); }
void Banner::Hide() { NotOverridden("Banner.Hide"); }
bool Banner::IsVisibleImpl() const { return NotOverridden("Banner.IsVisibleImpl"); }
bool Banner::IsLoadableImpl() const { return NotOverridden("Banner.IsLoadableImpl"); }
bool Banner::IsLoadedImpl() const { return NotOverridden("Banner.IsLoadedImpl"); }

void Interstitial::Initialize() { NotOverridden("Interstitial.Initialize"); }
void Interstitial::Load(AdCallback) { NotOverridden("Interstitial.Load"); }
// Neither callback is run here. `AdManager` unlocks the screens in the last one, so an override
// must call it when the ad closes.
void Interstitial::Show(const std::string&, std::function<void()>, AdCallback) { NotOverridden("Interstitial.Show"); }
void Interstitial::Destroy() { NotOverridden("Interstitial.Destroy"); }
bool Interstitial::IsLoadedImpl() const { return NotOverridden("Interstitial.IsLoadedImpl"); }
bool Interstitial::IsLoadableImpl() const { return NotOverridden("Interstitial.IsLoadableImpl"); }

void Video::Destroy() { NotOverridden("Video.Destroy"); }
void Video::Initialize() { NotOverridden("Video.Initialize"); }
void Video::Load(AdCallback) { NotOverridden("Video.Load"); }
// The same duty holds for a video's callback, which also carries whether the reward was earned.
void Video::Show(const std::string&, AdCallback) { NotOverridden("Video.Show"); }
bool Video::IsLoadedImpl() const { return NotOverridden("Video.IsLoadedImpl"); }
bool Video::IsLoadableImpl() const { return NotOverridden("Video.IsLoadableImpl"); }
bool Video::IsAvailableImpl() const { return NotOverridden("Video.IsAvailableImpl"); }
// clang-format on

} // namespace dawdle::Quillora::Promotion
