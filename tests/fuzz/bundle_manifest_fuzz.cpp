/*
 * Checks that a bundle manifest survives being written and read again, and that each name it lists
 * can be found; refused input ends the run.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/content/bundle.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const BundleManifest manifest{{BundleManifest::Entry::Of("game_scene_root", "zip"), {"games_bundle_1", 12, "ab"}}};
    FuzzSeeds::Write(*argc, *argv, {manifest.ToText(), std::string(BundleManifest::kHeading)});
    return 0;
}

// Whatever reads as a manifest writes back to a text that reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto manifest = BundleManifest::Parse({reinterpret_cast<const char*>(data), size});
    if (!manifest) return 0;
    const auto again = BundleManifest::Parse(manifest->ToText());
    // Entries are compared rather than texts, since the input may be spelled differently from what
    // ToText writes and still mean the same.
    if (!again || again->entries != manifest->entries) std::abort();
    for (const std::string& name : manifest->Names()) {
        if (!manifest->Find(name)) std::abort();
    }
    return 0;
}
