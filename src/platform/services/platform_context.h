#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "platform/services/context.h"

namespace dawdle {

/// The app's identity at the platform's services, and the platform's answer to pausing, resuming and quitting.
class PlatformContext : public Component {
public:
    // clang-format off
    enum class StoreType {
        AppleStore, GoogleStore, Tstore, OllehStore, AmazonStore, BlackBerryStore, MacAppStore, MetroStore, WP8Store,
        FacebookStore,
    };
    // clang-format on

    std::string pubID;
    std::string appID;
    std::string appDisplayName;
    Vec3 prePosition{};
    std::string bundleVersion;
    std::string bundleIdentifier;
    std::string revision;
    std::string sharedRevision;
    StoreType storeType = StoreType::AppleStore;
    std::string storeKey;
    bool isFirstRun = false;
    std::string recoverPoint;     ///< the outside activity that the app is waiting for; empty when none
    Calendar::Instant lastPlayed; ///< the last pause before this run
    Calendar::Instant installed;

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    std::string StartUpBanner() const;
    void Resume();
    Routine EchoTouches();
    Routine SampleFrameRate();
};

/// Records consent without asking, for a host that has asked by its own means. No scene of ours has one.
class AppStart : public Component {
public:
    Event<> OnDidAcceptTOSWorld;

    void OnStart() override;
};

} // namespace dawdle
