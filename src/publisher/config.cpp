/*
 * Loads the account section for the running channel and answers lookups of single values in it.
 * `LoadAndCheckConfig` fetches the section through `loadConfig`, keeps it in `configJsonData`, and
 * lets `init_local_config` copy the account fields into `config`. The typed getters read
 * `configJsonData` anew on each call and convert the value then. While `openAd` is off, they
 * behave as if the key were missing.
 */
#include "publisher/config.h"

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/device/edition.h"
#include "publisher/plat_utils.h"
#include "publisher/tools.h"
#include "publisher/utils.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"publisher.config"};

// Fills the fields in the order of the table and stops at the first missing one, so after a false
// the fields before it are already written.
bool ReadWechat(const NqJson& data, NqWechatConfig& config) {
    const std::pair<const char*, std::string*> required[] = {
        {"app_id", &config.appId},
        {"banner_configs", &config.bannerAdConfigs},
        {"version", &config.version},
        {"reward_video_pos_id", &config.reward_video_pos_id},
        {"interstitial_configs", &config.intersitialAdConfigs},
    };
    for (const auto& [key, field] : required) {
        const NqJson* value = MemberOf(&data, key);
        if (!value) {
            Log::Error("本地配置数据不包含‘{}’字段，联系运营获取并配置", key);
            return false;
        }
        *field = TextForm(*value);
    }
    return true;
}

// No field is required here: a missing one keeps the struct's default, such as "1.0.0" for the
// version.
void ReadAndroid(const NqJson& data, NqNativeAndroidConfig& config) {
    if (const NqJson* appId = MemberOf(&data, "app_id")) config.appId = TextForm(*appId);
    if (const NqJson* version = MemberOf(&data, "version")) config.version = TextForm(*version);
    if (const NqJson* channel = MemberOf(&data, "channel")) {
        // The channel is also kept in `PlatUtils`, where it can be read without going through the
        // configuration.
        PlatUtils::native_channel = config.channel = TextForm(*channel);
    }
}

// A Java exception ends here as a null value, which `LoadAndCheckConfig` turns into false.
NqJson NativeConfig() {
    try {
        const std::string text = AndroidJavaClassHelper::Instance()->Call("getLocalConfig").AsString();
        NqUtils::Info("获取到原生端服务器配置:{}", text);
        return ParseNqJson(text);
    } catch (const JavaError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

/// The menu's banner height is hard to check on a phone, so its lookups are traced.
bool Traced(std::string_view key) {
    return key == "mainUI_banner_height";
}

// The pointer leads into `configJsonData`, so it must not be kept across another load.
const NqJson* LookUp(std::string_view key) {
    if (!NqUtils::openAd) return nullptr;
    const NqJson* value = MemberOf(&NqUtils::configJsonData, key);
    if (Traced(key)) {
        Log::Info(" xxxx configJsonData {} null", NqUtils::configJsonData.is_null() ? "==" : "!=");
        Log::Info(" xxxx configJsonData.ContainsKey(key){}", value ? "" : " false");
    }
    return value;
}

// Stays quiet while ads are off, because then even a key that is present comes back as null.
const NqJson* LookUpOrTell(std::string_view key) {
    const NqJson* value = LookUp(key);
    if (!value && NqUtils::openAd) NqUtils::Info("配置中没有{}参数！", key);
    return value;
}

// A missing key and an unreadable value both give the fallback, but only the unreadable one is a
// warning. With `IntOf`, both 30 and "30" give 30, while "abc" warns and gives the fallback.
template <class T>
T Parsed(std::string_view key, T fallback, std::optional<T> (*parse)(const NqJson*)) {
    const NqJson* value = LookUpOrTell(key);
    if (!value) return fallback;
    const auto parsed = parse(value);
    if (!parsed) Log::Warning("The publisher's value {} cannot be read: {}", key, JsonText(*value));
    return parsed.value_or(fallback);
}

} // namespace

NqJson NqUtils::configJsonData;

// `emplace` starts the channel's member afresh, so nothing from an earlier load remains in it. The
// WeChat switch is asked before the platform.
bool NqCommonConfig::init_local_config(const NqJson& data) {
    if (!data.is_object()) {
        NqUtils::showLog("本地配置为空，验证失败！", NqLogType::Error);
        return false;
    }
    if (PlatUtils::isWechat) return ReadWechat(data, wechatConfig.emplace());
    if (PlatUtils::isAndroid()) {
        ReadAndroid(data, androidConfig.emplace());
    } else {
        debugConfig.emplace();
    }
    return true;
}

// Needs `config` to be filled already, since the analytics id is written straight into it. On
// Android the SDK's whole answer is the section; elsewhere the section is picked out of a larger
// file.
NqJson NqUtils::loadConfig() {
    if (PlatUtils::isAndroid()) return NativeConfig();

    // The setting lets a release carry its own accounts without a change to the content.
    std::string text = Edition::Setting("publisher.config");
    if (text.empty()) text = Resources::Text("NqConfig/configs").value_or("");
    const NqJson file = ParseNqJson(text);
    const NqJson* appId = MemberOf(MemberOf(&file, "other"), "nq_app_id");
    if (!appId) {
        Log::Error("nq_app_id 未配置！组件不执行初始化！");
        return {};
    }
    config->otherConfig.nq_app_id = TextForm(*appId);
    const NqJson* section = MemberOf(&file, PlatUtils::isWechat ? "wechat" : "test");
    // Copied, because `file` ends with this call.
    return section ? *section : NqJson();
}

// `config` has to exist before `loadConfig` runs, and a null section stops the check before any
// channel member is made.
bool NqUtils::LoadAndCheckConfig() {
    config.emplace();
    configJsonData = loadConfig();
    return !configJsonData.is_null() && config->init_local_config(configJsonData);
}

int NqUtils::getConfigIntValue(std::string_view key, int fallback) {
    return Parsed(key, fallback, IntOf);
}

float NqUtils::getConfigFloatValue(std::string_view key, float fallback) {
    return Parsed(key, fallback, FloatOf);
}

bool NqUtils::getConfigBooleanValue(std::string_view key, bool fallback) {
    return Parsed(key, fallback, BoolOf);
}

// There is no unreadable case for text: the number 30 comes back as "30" and an object as its
// JSON.
std::string NqUtils::getConfigStrValue(std::string_view key, std::string_view fallback) {
    const NqJson* value = LookUp(key);
    if (openAd && Traced(key)) {
        Log::Info("{}", value ? "  return configJsonData[key].ToString();" + TextForm(*value) : "return defauleValue");
    }
    return value ? TextForm(*value) : std::string(fallback);
}

// The reference is either into `configJsonData`, good until the next load, or to a shared null
// value, so a caller can test it without a pointer.
const NqJson& NqUtils::getConfigJsonArryValue(std::string_view key) {
    static const NqJson kEmpty;
    const NqJson* value = LookUpOrTell(key);
    return value ? *value : kEmpty;
}

// Unlike the getters, this ignores `openAd`, and a key whose value is null counts as present.
bool NqUtils::checkConfigHashKey(std::string_view key) {
    return MemberOf(&configJsonData, key) != nullptr;
}

} // namespace dawdle
