// The requests that drive and read the app as a whole: screens, popups, engine scenes, ads and configuration.
#include <any>

#include <fmt/format.h>

#include "engine/content/scenes.h"
#include "engine/core/json.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/task_manager.h"
#include "platform/runtime/toolkit/scene_graph.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/ads/configuration.h"
#include "platform/services/test_server/requests.h"
#include "platform/services/test_server/server.h"
#include "platform/services/wallet/pursewick_context.h"
#include "ui/scene/scene.h"

namespace dawdle::QTS::Requests {
namespace {

namespace Debugger = Quillora::Diagnostics::Debugger;
namespace Promotion = Quillora::Promotion;

std::string CurrentPopupName() {
    const Ref<Object> popup = Scene::CurrentPopup();
    return popup ? popup->name : std::string();
}

/// A reply whose value is JSON, compact, as a text.
StringResponse JsonText(const Value& value) {
    return StringResponse(ValueToJson(value));
}

Routine ChangeTo(std::string scene, std::string engineScene, Value param) {
    while (const Ref<Object> popup = Scene::CurrentPopup()) {
        Scene::ClosePopup(popup->name);
        co_await Seconds(0.3f);
    }
    const std::any passed = param.IsNull() ? std::any() : std::any(param);
    if (engineScene.empty()) {
        if (scene.ends_with("Popup")) {
            Scene::ShowPopup(scene, passed);
        } else {
            Scene::ChangeTo(scene, passed);
        }
    } else {
        Scene::ChangeEngineScene(engineScene, scene, passed, "Loading");
    }
}

class ChangeScene : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ChangeScene"; }

    std::optional<JobResponse> Process() override {
        const Value* param = Data.Find("param");
        TaskManager::StartCoroutine(
            ChangeTo(TextParam(Data, "scene"), TextParam(Data, "engineScene"), param ? *param : Value()));
        return StringResponse();
    }
};

class ClosePopup : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ClosePopup"; }

    std::optional<JobResponse> Process() override {
        if (const Ref<Object> popup = Scene::CurrentPopup()) Scene::ClosePopup(popup->name);
        return StringResponse(CurrentPopupName());
    }
};

class OpenPopup : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "OpenPopup"; }

    std::optional<JobResponse> Process() override {
        const std::string name = TextParam(Data, "popup");
        if (!Scene::IsKnownPopup(name)) throw std::invalid_argument("No popup is named " + name);
        return StringResponse(Scene::ShowPopup(name) ? CurrentPopupName() : "Popup Open failed");
    }
};

class LoadLevel : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "LoadLevel"; }

    std::optional<JobResponse> Process() override {
        std::string name = TextParam(Data, "name");
        if (name.empty()) name = TextParam(Data, "index");
        if (!Scenes::Exists(name)) throw std::invalid_argument("No engine scene is named " + name);
        Scenes::Load(name);
        return StringResponse();
    }
};

class AdShow : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "AdShow"; }

    std::optional<JobResponse> Process() override {
        const std::string type = TextParam(Data, "adtype"), network = TextParam(Data, "network");
        const std::string key = TextParam(Data, "key1");
        if (type == "banner") {
            auto banner = Promotion::Banner::Create(network, key, true);
            banner->Initialize();
            banner->Load([banner](bool loaded) {
                Debugger::Log(fmt::format("banner load : {}", loaded ? "True" : "False"));
                if (loaded) banner->Show();
            });
        } else if (type == "interstitial") {
            auto interstitial = Promotion::Interstitial::Create(network, key, {"none"});
            interstitial->Load([interstitial, network](bool loaded) {
                Debugger::Log(fmt::format("interstitial load : {} res:{}", network, loaded ? "True" : "False"));
                if (!loaded) return;
                interstitial->Show("appium", {}, [network](bool clicked) {
                    Debugger::Log(fmt::format("interstitial show : {} click:{}", network, clicked ? "True" : "False"));
                });
            });
        } else if (type == "video") {
            Promotion::Video::Create(network, key, {"none"});
        } else {
            Debugger::LogError("Unknown adType: " + type);
        }
        return StringResponse();
    }
};

class CallAdManagerMethod : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "CallAdManagerMethod"; }

    std::optional<JobResponse> Process() override {
        const std::string type = TextParam(Data, "p1"), zone = TextParam(Data, "p2"), method = TextParam(Data, "mname");
        if (method == "show_ad") {
            const Ref<AdManager> ads = Quillora::Context::AdManager;
            if (!ads) throw std::runtime_error("There is no ad manager");
            if (type == "interstitial") ads->ShowInterstitial(zone, true);
            if (type == "video") ads->ShowVideo(zone, {}, 0);
        } else {
            Debugger::LogError("Unknown method name in AdManagerV4 : " + method);
        }
        return StringResponse(R"({"result":"False"})");
    }
};

class CallStatic : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "CallStatic"; }

    std::optional<JobResponse> Process() override {
        // Only what a class has registered by name can be reached.
        const std::string className = TextParam(Data, "class"), methodName = TextParam(Data, "method");
        const TypeInfo* type = FindType(className);
        if (!type) {
            Debugger::Assert(false, "type not found : " + className);
            throw std::invalid_argument("type not found : " + className);
        }
        const MemberInfo* method = type->Member(methodName);
        if (!method || !method->isStatic || !method->call) {
            Debugger::Assert(false, "method not found : " + methodName);
            throw std::invalid_argument("method not found : " + methodName);
        }
        std::any argument;
        if (method->takesArgument && Data.Find("p1")) argument = TextParam(Data, "p1");
        const Value result = method->call(nullptr, argument);
        if (result.IsNull()) return StringResponse();
        return StringResponse(result.IsMap() || result.IsList() ? ValueToJson(result) : result.AsText());
    }
};

class GetAdConfig : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetAdConfig"; }

    std::optional<JobResponse> Process() override {
        const auto config = AdManager::Config;
        if (!config) throw std::runtime_error("There is no ad configuration");
        Value reply = Value::Map();
        reply.Set("config", WriteValue(*config));
        reply.Set("zoneList", config->zoneList ? WriteValue(*config->zoneList) : Value::List());
        return JsonText(reply);
    }
};

class GetAllShopItems : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetAllShopItems"; }

    std::optional<JobResponse> Process() override {
        const Ref<PursewickContext> shop = Quillora::Context::Pursewick;
        if (!shop) throw std::runtime_error("There is no shop");
        std::string items;
        for (const auto& item : shop->shopItems) items += item.name + ",";
        Value reply = Value::Map();
        reply.Set("items", Value(items));
        return JsonText(reply);
    }
};

class GetInterstitialZones : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetInterstitialZones"; }
    std::optional<JobResponse> Process() override { return StringResponse(); }
};

class GetPlatformPerformance : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetPlatformPerformance"; }

    std::optional<JobResponse> Process() override {
        Value reply = Value::Map();
        reply.Set("boottime", Value(GroupedTwoDecimals(Settings::GetFloat("boottime", 0))));
        return JsonText(reply);
    }

    /// 1234.5 as "1,234.50".
    static std::string GroupedTwoDecimals(double number) {
        std::string digits = fmt::format("{:.2f}", std::abs(number));
        for (auto at = static_cast<int>(digits.find('.')) - 3; at > 0; at -= 3) digits.insert(at, ",");
        return (number < 0 && digits != "0.00" ? "-" : "") + digits;
    }
};

class GetProfile : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetProfile"; }

    std::optional<JobResponse> Process() override {
        (void)Promotion::Configuration::GetConfig();
        return StringResponse("{}");
    }
};

class GetSceneGraph : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetSceneGraph"; }

    std::optional<JobResponse> Process() override {
        const auto graph = QZCommon::SceneGraph::Get();
        if (!graph) throw std::runtime_error("There is no screen graph");
        const auto names = [](const std::vector<std::string>& list) {
            std::vector<Value> items(list.begin(), list.end());
            return Value::List(std::move(items));
        };
        std::vector<Value> scenes;
        for (const auto& engineScene : graph->uScenes) {
            Value entry = Value::Map();
            entry.Set("name", Value(engineScene.name));
            entry.Set("scenes", names(engineScene.scenes));
            entry.Set("popups", names(engineScene.popups));
            scenes.push_back(std::move(entry));
        }
        Value reply = Value::Map();
        reply.Set("uScenes", Value::List(std::move(scenes)));
        return JsonText(reply);
    }
};

class GetEngineCommandList : public JobRequest {
public:
    explicit GetEngineCommandList(const Value* params) : JobRequest(params) {
        if (const Ref<Object> host = FindObject("AppiumServer", Inactive::Include)) server = host->Get<Server>();
    }
    std::string_view Name() const override { return "GetEngineCommandList"; }

    std::optional<JobResponse> Process() override {
        std::string commands;
        if (server) {
            for (const auto& name : server->requestCommands) commands += name + ", ";
        }
        Value reply = Value::Map();
        reply.Set("commands", Value(commands));
        return JsonText(reply);
    }

private:
    Ref<Server> server;
};

class SetTestDevice : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "SetTestDevice"; }

    std::optional<JobResponse> Process() override {
        (void)TextParam(Data, "audienceNetwork");
        (void)TextParam(Data, "admob");
        return StringResponse();
    }
};

} // namespace

std::vector<std::pair<std::string_view, Factory>> AppRequests() {
    return {
        {"ChangeScene", Make<ChangeScene>()},
        {"ClosePopup", Make<ClosePopup>()},
        {"OpenPopup", Make<OpenPopup>()},
        {"LoadLevel", Make<LoadLevel>()},
        {"AdShow", Make<AdShow>()},
        {"CallAdManagerMethod", Make<CallAdManagerMethod>()},
        {"CallStatic", Make<CallStatic>()},
        {"GetAdConfig", Make<GetAdConfig>()},
        {"GetAllShopItems", Make<GetAllShopItems>()},
        {"GetInterstitialZones", Make<GetInterstitialZones>()},
        {"GetPlatformPerformance", Make<GetPlatformPerformance>()},
        {"GetProfile", Make<GetProfile>()},
        {"GetSceneGraph", Make<GetSceneGraph>()},
        {"GetEngineCommandList", Make<GetEngineCommandList>()},
        {"SetTestDevice", Make<SetTestDevice>()},
    };
}

} // namespace dawdle::QTS::Requests
