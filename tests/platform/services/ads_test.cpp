/*
 * Starts the platform with two stored interstitial zones and drives AdManager through simulated
 * ads, whose panels are clicked, skipped or failed by hand. Results come back through one callback
 * as a row of digits, so both their number and their order are checked. Ads load and report over
 * frames, so time has to be stepped between a call and its check. The last test leaves the ads
 * aside and checks how the zone configuration recovers from damaged settings.
 */
#include "engine/audio/listener.h"
#include "engine/device/ad_network.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "platform/runtime/platform.h"
#include "platform/services/ads/ad_manager.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora;

namespace {

/// A started platform whose ads note their results as a row of 1 and 0.
class ServicesAds : public testing::Test {
protected:
    void Start() {
        // Stored before Platform::Init, so the platform starts with them. Both zones are called
        // "A" and differ in When and in Interval.
        Settings::SetString("InterstitialZone",
                            R"([{"Name":"A","When":2,"Interval":30},{"Name":"A","When":"IN","Interval":60}])");
        Platform::Init();
        ads = Context::AdManager;
        Step(2);
    }
    static Ref<AdPanel> Panel(const char* name) { return FindObject(name)->GetInParents<AdPanel>(); }

    Ref<AdManager> ads;
    std::string results;
    // Writes into the fixture through `this`, so it may only be called while the test lives.
    AdManager::CloseCallback note = [this](bool result) { results += result ? '1' : '0'; };
};

} // namespace

TEST_F(ServicesAds, AVideoPaysOnlyWhenWatchedToTheEnd) {
    Start();
    ads->ShowVideo("rvzone", note);
    EXPECT_TRUE(Listener::Paused());
    // Long enough for the video to run to its end, which gives the 1; the skipped and the failed
    // one below each give a 0.
    StepSeconds(5);
    EXPECT_FALSE(Listener::Paused());
    for (const auto end : {&AdPanel::Skip, &AdPanel::Fail}) {
        ads->ShowVideo("rvzone", note);
        Panel("sdkVideo")->Click();
        (*Panel("sdkVideo").*end)();
        Step(3);
    }
    EXPECT_EQ(results, "100");
    EXPECT_EQ(DeviceCalls::Count("attribution", "event"), 2);
    // Right after the last video there is none to offer; 31 s later there is one again.
    EXPECT_FALSE(ads->IsPossibleToShowVideo());
    StepSeconds(31);
    EXPECT_TRUE(ads->IsPossibleToShowVideo());
}

TEST_F(ServicesAds, ADestroyedVideoIsNotOffered) {
    Start();
    ads->Run(AdManager::kBannerMode);
    ads->ShowVideo("rvzone", note);
    // The refusal is not reported inside ShowVideo. It arrives within two frames, so a caller must
    // not expect its answer at once.
    EXPECT_EQ(results, "");
    Step(2);
    EXPECT_EQ(results, "0");
    EXPECT_FALSE(Listener::Paused());
    EXPECT_TRUE(FindObject("sdkBanner"));
    ads->Stop();
    EXPECT_FALSE(FindObject("sdkBanner"));
}

TEST_F(ServicesAds, TheGateKeepsToItsZonesSkipsAndIntervals) {
    Start();
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("A", true));
    ads->Run();
    Step(2);
    // Zone names are compared with their case.
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("a", true));
    ads->SkipInterstitialOnce();
    // This refused question uses up the single skip; otherwise the show further down would be
    // blocked.
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("A", true));
    ads->SkipInterstitial(180);
    // The later skip replaces the longer one: after 1.1 s the gate is open, although 180 s have
    // not passed.
    ads->SkipInterstitial(1);
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("A", true));
    StepSeconds(1.1f);

    ads->ShowInterstitial("A", true, note);
    Panel("sdkInterstitial")->Click();
    Panel("sdkInterstitial")->Skip();
    // 31 s is past the interval of 30 but short of the 60 of the "IN" zone, so asking with false
    // succeeds and with true does not.
    StepSeconds(31);
    EXPECT_EQ(results, "1");
    EXPECT_TRUE(ads->IsPossibleToShowInterstitial("A", false));
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("A", true));
}

TEST_F(ServicesAds, AnInterstitialRecoversFromFailuresAndFromAnEarlyShow) {
    const auto unit = Promotion::Interstitial::Create("admob", "key");
    AdNetwork::failingLoads = 2;
    unit->Load(note);
    StepSeconds(59);
    // Load is called once, so the second 0 comes from a retry of its own.
    EXPECT_EQ(results, "00");
    ExpectError("admob_is_null");
    unit->Show("A", {}, note);
    StepSeconds(2);
    // The early Show adds the third 0, and the load that succeeds at last adds the 1.
    EXPECT_EQ(results, "0001");
    EXPECT_TRUE(unit->IsLoaded());
}

TEST_F(ServicesAds, TheDesktopServesOnlyVideosAndConsentGoesWithEachRequest) {
    // Edition, country and consent must all be chosen before Start, which initialises the platform
    // and begins loading.
    Edition::Select("desktop");
    Device::Info().country = "DE";
    Platform::SetIsTargetingAdsAgreed(false);
    Start();
    ads->Run();
    Step(2);
    EXPECT_TRUE(ads->IsPossibleToShowVideo());
    EXPECT_FALSE(ads->IsPossibleToShowInterstitial("A", true) || FindObject("sdkBanner"));
    EXPECT_EQ(DeviceCalls::Of("ads", "load").back().arguments.back(), "npa=1");
}

TEST_F(ServicesAds, TheShippedConfigurationIsValidAndADamagedOneIsHarmless) {
    using Promotion::Configuration;
    EXPECT_EQ(Configuration::GetConfig()->Validate(), "success");
    // Read only after GetConfig, which stores the shipped zones when the settings hold none.
    const std::string shipped = Settings::GetString("InterstitialZone");
    ExpectError("on Line:2  Col:");
    EXPECT_FALSE(Configuration::LoadFromJson("[\n{]").order);
    // Damaged stored zones are taken for none: the shipped ones serve and are stored again, with no error.
    for (const char* damaged : {R"([{"When":"SOMETIMES"}])", "{[garbage", "[]", "null", "2147483647"}) {
        // An empty list counts as damaged too, so storing one does not leave the game without
        // zones.
        Settings::SetString("InterstitialZone", damaged);
        EXPECT_EQ(Configuration::GetConfig()->Validate(), "success") << damaged;
        EXPECT_EQ(Settings::GetString("InterstitialZone"), shipped) << damaged;
    }
    // The value may also have the wrong type, an integer where text belongs.
    Settings::SetInt("InterstitialZone", 7);
    EXPECT_EQ(Configuration::GetConfig()->Validate(), "success");
    EXPECT_EQ(Settings::GetString("InterstitialZone"), shipped);
}

} // namespace dawdle::test
