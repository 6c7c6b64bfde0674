/*
 * Opens the edition's feedback page when its address is set, and derives the publisher from the
 * package name.
 */
#include "platform/runtime/toolkit/share.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"

namespace dawdle::QZCommon::Share {

const Edition::Keys kEditionKeys{kFeedbackUrlSetting};

bool HasFeedbackPage() {
    return !Edition::Setting(kFeedbackUrlSetting).empty();
}

void SendFeedback() {
    Log::Write(LogKind::Info, GetPubId());
    const std::string url = Edition::Setting(kFeedbackUrlSetting);
    if (url.empty()) return;
    Quillora::Platform::SetRecoverPoint("support");
    Device::OpenUrl(url);
}

std::string GetPubId() {
    const auto parts = Split(Quillora::NativeInterface::GetBundleIdentifier(), '.');
    // Names under `kr` skip one part more: both "kr.co.abc.game" and "com.abc.game" give "abc".
    // Other beginnings, and names that are too short, give an empty text.
    if (parts[0] == "kr" && parts.size() > 2) return parts[2];
    return parts[0] == "com" && parts.size() > 1 ? parts[1] : "";
}

} // namespace dawdle::QZCommon::Share
