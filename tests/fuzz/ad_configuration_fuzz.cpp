/*
 * Feeds arbitrary bytes to the loader of the ad configuration, where only a crash counts as
 * failure; the seeds include the built-in configuration, or an empty array without one.
 */
#include <cstdint>
#include <cstdlib>

#include "platform/services/ads/configuration.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::Quillora::Promotion;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(*argc, *argv, {Configuration::ResourceJson().value_or("[]"), "[{}]"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Configuration::LoadFromJson(std::string(data, data + size));
    return 0;
}
