/*
 * Joins the factories of the three command groups into one list in a fixed order, and reads single
 * parameters out of a command's "params". The readers are lenient: a member that is absent or null
 * gives the empty value of its type instead of an error, so a request that needs a parameter has
 * to check for it itself.
 */
#include "platform/services/test_server/requests.h"

#include <algorithm>

namespace dawdle::QTS::Requests {

namespace {

// The order in which the driver's command list shows them.
constexpr std::string_view kOrder[] = {"AdShow",
                                       "CallAdManagerMethod",
                                       "CallStatic",
                                       "ChangeScene",
                                       "ClearElementText",
                                       "ClickElement",
                                       "ClosePopup",
                                       "ComplexTapElement",
                                       "ElementReflection",
                                       "FindElement",
                                       "GetAdConfig",
                                       "GetAllShopItems",
                                       "GetElementAttribute",
                                       "GetElementLocation",
                                       "GetElementSize",
                                       "GetElementText",
                                       "GetInterstitialZones",
                                       "GetPlatformPerformance",
                                       "GetProfile",
                                       "GetSceneGraph",
                                       "GetEngineCommandList",
                                       "LoadLevel",
                                       "OpenPopup",
                                       "PageSource",
                                       "SetElementText",
                                       "SetTestDevice",
                                       "TouchDownElement",
                                       "TouchLongClickElement",
                                       "TouchMoveElement",
                                       "TouchUpElement"};

} // namespace

// A name missing from kOrder gets the place one past its end, so it is sorted behind the known
// ones, and the stable sort keeps such names in group order. A name in kOrder that no group offers
// adds nothing.
std::vector<std::pair<std::string_view, Factory>> All() {
    std::vector<std::pair<std::string_view, Factory>> made;
    // The elements of an initializer list are const, so each group is taken by value; otherwise
    // its entries could not be moved out.
    for (auto group : {ElementRequests(), AppRequests(), PageRequests()}) {
        for (auto& entry : group) made.push_back(std::move(entry));
    }
    const auto place = [](std::string_view name) { return std::ranges::find(kOrder, name) - std::begin(kOrder); };
    std::ranges::stable_sort(made, {}, [&](const auto& entry) { return place(entry.first); });
    return made;
}

std::string TextParam(const Value& params, std::string_view name) {
    const Value* found = params.Find(name);
    if (!found || found->IsNull()) return "";
    // A map or list is handed on in its ToString form instead of being refused.
    return found->IsMap() || found->IsList() ? found->ToString() : found->AsText();
}

float NumberParam(const Value& params, std::string_view name) {
    const Value* found = params.Find(name);
    if (!found || found->IsNull()) return 0;
    if (found->IsNumber()) return found->AsFloat();
    try {
        // std::stof reads as far as it can: "12px" gives 12, while "abc" or a number beyond
        // float's range throws and gives 0.
        return std::stof(found->AsText());
    } catch (const std::exception&) {
        return 0;
    }
}

bool FlagParam(const Value& params, std::string_view name) {
    const Value* found = params.Find(name);
    if (!found || found->IsNull()) return false;
    if (found->IsBool()) return found->AsBool();
    const std::string text = found->AsText();
    // Only these exact spellings count, so "TRUE" and "yes" are false.
    return text == "true" || text == "True" || text == "1";
}

} // namespace dawdle::QTS::Requests
