#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/bundle.h"
#include "engine/core/log.h"

namespace dawdle {

/// Opens the content bundles: from files on a phone, from a server on the web. They stay open for the whole run.
class AssestBundleManager : public Component {
public:
    using Handle = std::shared_ptr<Bundle>;
    static constexpr std::string_view kStartBundle = "game_scene_root";

    static inline Handle game_scene_root, games_bundle_1, games_bundle_2, games_bundle_3, squid_assetbundle;

    std::string pagePath;    ///< the folder of the bundles that ship with the app
    std::string webLoadPath; ///< the address of the server's folder, with its slash; empty when none is configured
    std::vector<std::string> allBundleNames; ///< as the server's manifest lists them

    /// The bundle that holds a game's template, told by its prefix; empty for an unknown one.
    static std::string_view BundleNameOf(std::string_view templateName);
    /// Null unless it is open.
    static Handle Loaded(std::string_view bundleName);

    void OnCreate() override;
    /// Opens the start content, then calls back whether that worked or not.
    void Init(std::function<void()> cb);
    /// Fetches a bundle from the server; calls back with null when that fails.
    void loadSmallGameBundle(std::string targetSmallGameBundleName, std::function<void(Handle)> cb);

    /// An asset of the party games' bundle, or with `T` = `Object` a template.
    template <class T>
    static auto LoadSquicAbRes(std::string_view resName) {
        if (!squid_assetbundle) Log::Error("squid_assetbundle==null");
        if constexpr (std::same_as<T, Object>) {
            return squid_assetbundle ? squid_assetbundle->Template(resName) : Ref<Object>();
        } else {
            return squid_assetbundle ? squid_assetbundle->Load<T>(resName) : Asset<T>();
        }
    }

private:
    std::string Address(std::string_view fileName) const;
    Routine FetchStart(std::function<void()> cb);
    Routine Fetch(std::string name, std::function<void(Handle)> cb);

    BundleManifest manifest;
};

} // namespace dawdle
