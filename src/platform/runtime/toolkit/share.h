#pragma once

#include <string>
#include <string_view>

namespace dawdle::QZCommon::Share {

/// The edition's setting with the feedback page's address.
inline constexpr std::string_view kFeedbackUrlSetting = "platform.feedbackUrl";

/// Whether the edition names a feedback page, without which there is nothing to offer.
bool HasFeedbackPage();
/// Opens the feedback page, if there is one.
void SendFeedback();
/// The publisher's part of the package name.
std::string GetPubId();

} // namespace dawdle::QZCommon::Share
