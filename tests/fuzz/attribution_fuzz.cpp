/*
 * Passes the same bytes to the success and the failure path of install attribution, with a
 * listener present, and looks only for crashes.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/loop.h"
#include "engine/device/attribution.h"
#include "platform/services/analytics/apps_flyer.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The second seed has a number where the first has a string, to lead the fuzzer to mismatched
    // types.
    FuzzSeeds::Write(*argc, *argv, {R"({"af_status": "Non-organic", "campaign": "spring"})", R"({"af_status": 1})"});
    return 0;
}

// The input as the install's conversion data, as the attribution service hands it over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The listener has to exist before the data arrives, and is destroyed in the same run so that
    // listeners do not pile up over many runs.
    const Ref<Object> listener = Object::Create("attribution");
    listener->Add<AppsFlyerTrackerCallbacks>();
    Attribution::conversionData(std::string(data, data + size));
    Attribution::conversionFailed(std::string(data, data + size));
    DestroyNow(listener);
    StepFrame();
    return 0;
}
