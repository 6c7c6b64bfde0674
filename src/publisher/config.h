#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "publisher/json.h"

namespace dawdle {

/// Names shared with the publisher's SDK and the settings store.
struct NqConstant {
    static constexpr std::string_view JniClassName = "aa.b.c.a";
    static constexpr std::string_view ST_KEY_UID = "st_key_uid";
    static constexpr std::string_view ST_KEY_UUID = "st_key_uuid";
};

/// The WeChat channel's account.
struct NqWechatConfig {
    std::string appId;
    std::string version = "1.0.0";
    std::string reward_video_pos_id;
    std::string bannerAdConfigs;      ///< JSON text
    std::string intersitialAdConfigs; ///< JSON text
};

/// The Android channel's account.
struct NqNativeAndroidConfig {
    std::string appId;
    std::string version = "1.0.0";
    std::string channel = "1.0.0";
};

/// The account of every other channel.
struct NqDebugConfig {
    std::string appId;
    std::string version = "1.0.0";
};

/// What the channels share.
struct NqOtherConfig {
    std::string nq_app_id; ///< the app's id at the analytics server
};

/// The checked configuration; only the running channel's member is filled.
struct NqCommonConfig {
    std::optional<NqWechatConfig> wechatConfig;
    std::optional<NqDebugConfig> debugConfig;
    std::optional<NqNativeAndroidConfig> androidConfig;
    NqOtherConfig otherConfig;

    /// False, with an error logged, when the section will not do for this channel.
    bool init_local_config(const NqJson& data);
};

/// A configuration section as a plain record.
struct LocalConfigModel {
    std::string app_id, package_name, banner_id, intersititial_id, reward_video_id;
};

/// The configuration file's sections as plain records.
struct LocalConfigJsonArryModel {
    LocalConfigModel wechat, test;
};

} // namespace dawdle
