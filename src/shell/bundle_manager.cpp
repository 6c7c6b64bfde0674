/*
 * Opens the asset bundles and finds the one that a game template belongs to. One table ties each
 * bundle's name to its template prefix and to the static handle that holds it once loaded. Off the
 * web, Init opens the known bundles from the local folder before it returns; on the web it fetches
 * the list of bundles and the start bundle, and the others come through loadSmallGameBundle.
 * OnCreate must run first, as it sets the paths.
 */
#include "shell/bundle_manager.h"

#include "engine/device/edition.h"
#include "engine/net/http.h"
#include "publisher/plat_utils.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"shell.contentServer", "shell.maxBundleBytes"};

/// The most a bundle may take, whatever the list of bundles says: by default the HTTP layer's own bound.
std::size_t MaxBundleBytes() {
    int most = static_cast<int>(HttpOptions{}.maxBodyBytes);
    Edition::Override("shell.maxBundleBytes", most);
    // A negative setting becomes 0 instead of wrapping to a huge unsigned number; at 0, every
    // bundle listed with a size above 0 is refused.
    return static_cast<std::size_t>(std::max(most, 0));
}

const Edition::Reader kReader{[] { MaxBundleBytes(); }};

constexpr std::string_view kServerFolder = "/test/wechat/Zemblorix/v110/wechat.Zemblorix.v110.res/StreamingAssets/";

struct KnownBundle {
    std::string_view name;
    std::string_view prefix; ///< of its game templates
    // The table is constant but the handle it points to is not, so loading writes through this
    // pointer.
    AssestBundleManager::Handle* handle;
};

constexpr KnownBundle kBundles[] = {
    {AssestBundleManager::kStartBundle, "", &AssestBundleManager::game_scene_root},
    {"games_bundle_1", "ab1_", &AssestBundleManager::games_bundle_1},
    {"games_bundle_2", "ab2_", &AssestBundleManager::games_bundle_2},
    {"games_bundle_3", "ab3_", &AssestBundleManager::games_bundle_3},
    {"squid_assetbundle", "squid_", &AssestBundleManager::squid_assetbundle},
};

// Null for a name outside the table.
AssestBundleManager::Handle* HandleOf(std::string_view name) {
    const auto found = std::ranges::find(kBundles, name, &KnownBundle::name);
    return found == std::end(kBundles) ? nullptr : found->handle;
}

} // namespace

std::string_view AssestBundleManager::BundleNameOf(std::string_view templateName) {
    for (const KnownBundle& bundle : kBundles) {
        // Every string starts with an empty prefix, so an entry without one must be skipped or it
        // would claim all templates. A name such as "ab2_x" gives "games_bundle_2".
        if (!bundle.prefix.empty() && templateName.starts_with(bundle.prefix)) return bundle.name;
    }
    return {};
}

AssestBundleManager::Handle AssestBundleManager::Loaded(std::string_view bundleName) {
    const Handle* handle = HandleOf(bundleName);
    // An unknown bundle and one not loaded yet both give null.
    return handle ? *handle : nullptr;
}

void AssestBundleManager::OnCreate() {
    pagePath = Bundle::Folder().string();
    std::string server = Edition::Setting("shell.contentServer");
    // One slash between them: a path that began "//" would read as the name of another host.
    while (server.ends_with('/')) server.pop_back();
    // Without a configured server webLoadPath is left as it was.
    if (!server.empty()) webLoadPath = server + std::string(kServerFolder);
}

// `cb` must hold a function, as it is called without a test. Off the web it runs before Init
// returns, on the web only after the downloads have ended.
void AssestBundleManager::Init(std::function<void()> cb) {
    if (PlatUtils::isWeb()) {
        StartRoutine(FetchStart(std::move(cb)));
        return;
    }
    for (const KnownBundle& bundle : kBundles) {
        // Skips what is already open, so a repeated Init opens only what is lacking.
        if (*bundle.handle || (bundle.handle == &squid_assetbundle && MyGameManager::isRemoveSquidGame)) continue;
        *bundle.handle = Bundle::Open(fmt::format("{}/{}", pagePath, bundle.name));
    }
    cb();
}

void AssestBundleManager::loadSmallGameBundle(std::string targetSmallGameBundleName, std::function<void(Handle)> cb) {
    StartRoutine(Fetch(std::move(targetSmallGameBundleName), std::move(cb)));
}

std::string AssestBundleManager::Address(std::string_view fileName) const {
    return webLoadPath.empty() ? "" : webLoadPath + std::string(fileName);
}

Routine AssestBundleManager::FetchStart(std::function<void()> cb) {
    const HttpCall call = Http::Get(Address(BundleManifest::kFileName), {.maxBodyBytes = BundleManifest::kMaxBytes});
    co_await call.Finished();
    if (call.Response().Ok()) {
        const auto parsed = BundleManifest::Parse(call.Response().body);
        if (!parsed) Log::Warning("The list of bundles from the content server (shell.contentServer) cannot be read");
        // An unreadable list becomes an empty one. Fetch then finds no entry and downloads
        // nothing, but start-up still goes on to `cb`, as it does when the request fails.
        manifest = parsed.value_or(BundleManifest{});
    } else {
        Log::Warning("The list of bundles could not be fetched (see shell.contentServer): {}", call.Response().error);
    }
    allBundleNames = manifest.Names();
    co_await Fetch(std::string(kStartBundle), {});
    cb();
}

// Name and callback are taken by value because the routine is suspended during the download, when
// references to the caller's objects could dangle. A loaded bundle is handed over without a
// request; an unlisted, refused or failed one reaches `cb` as null.
Routine AssestBundleManager::Fetch(std::string name, std::function<void(Handle)> cb) {
    Handle bundle = Loaded(name);
    const BundleManifest::Entry* listed = manifest.Find(name);
    // Checked before any request is made: a bundle listed at 5000 bytes under a limit of 4000 is
    // never asked for.
    if (listed && !bundle && listed->size > MaxBundleBytes()) {
        Log::Warning(
            "The bundle {} is refused: the list of bundles gives it {} bytes, more than the {} that "
            "shell.maxBundleBytes allows",
            name, listed->size, MaxBundleBytes());
    } else if (listed && !bundle) {
        // The listed size also caps the body of the answer.
        const HttpCall call = Http::Get(Address(name), {.maxBodyBytes = listed->size});
        co_await call.Finished();
        if (call.Response().Ok()) bundle = Bundle::FromDownload(manifest, name, call.Response().body);
        // After a failure this stores null, so a later call tries again. A listed bundle outside
        // the table has no handle: it goes to `cb` only, and the next request downloads it anew.
        if (Handle* handle = HandleOf(name)) *handle = bundle;
        if (bundle) Log::Info("{}", name);
    }
    if (cb) cb(bundle);
}

REGISTER_COMPONENT(AssestBundleManager, pagePath, webLoadPath, allBundleNames);

} // namespace dawdle
