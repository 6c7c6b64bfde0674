/*
 * Starts the publisher's services without the rest of the box and lets tests ask which SDK calls
 * reached the device layer. StartServices goes first.
 */
#pragma once

#include "engine/device/device_calls.h"
#include "engine/device/edition.h"
#include "publisher/plat_utils.h"
#include "publisher/utils.h"
#include "support/support.h"

namespace dawdle::test {

/// Starts the publisher's services alone, with these members in the channel's configuration.
inline void StartServices(DevicePlatform platform, const std::string& members = "") {
    Device::Info().platform = platform;
    const std::string section = "{" + members + "}";
    const auto file = fmt::format(R"({{"other": {{"nq_app_id": "app7"}}, "test": {0}, "wechat": {0}}})", section);
    // Android gets the bare section. Other platforms get a whole file that repeats it under "test"
    // and "wechat".
    Edition::Set("publisher.config", platform == DevicePlatform::Android ? section : file);
    Spawn("{use: ui/canvas, name: Canvas}");
    Spawn("{use: services}", "publisher")->Find("NqUtils")->SetActive(true);
}

inline int SdkCalls(std::string_view method) {
    return DeviceCalls::Count(NqConstant::JniClassName, method);
}

inline std::vector<std::string> LastSdkCall(std::string_view method) {
    const auto calls = DeviceCalls::Of(NqConstant::JniClassName, method);
    // The placeholder makes a failed comparison readable, and back() is never asked of an empty
    // list.
    return calls.empty() ? std::vector<std::string>{"never called"} : calls.back().arguments;
}

} // namespace dawdle::test
