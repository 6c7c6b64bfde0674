#pragma once

#include <string_view>

/// The edition's settings that hold the addresses of the platform's servers. Nothing is sent to an empty one.
namespace dawdle::ServiceAddress {

// The enciphered query follows these two directly.
inline constexpr std::string_view kMessages = "platform.messageUrl";
inline constexpr std::string_view kAcknowledgements = "platform.messageAckUrl";
// These two end in a slash.
inline constexpr std::string_view kAnalytics = "platform.analyticsUrl";
inline constexpr std::string_view kImpressionAnalytics = "platform.impressionAnalyticsUrl";

inline constexpr std::string_view kAttributionClicks = "platform.attributionClickUrl";
inline constexpr std::string_view kAttributionImpressions = "platform.attributionImpressionUrl";

inline constexpr std::string_view kAll[] = {
    kMessages, kAcknowledgements, kAnalytics, kImpressionAnalytics, kAttributionClicks, kAttributionImpressions};

} // namespace dawdle::ServiceAddress
