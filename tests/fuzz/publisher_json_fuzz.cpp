/*
 * Hands the input to the publisher's JSON helpers and to the rewarded video's callback; the one
 * property asserted is that a text parsed to something other than null is written out as a text
 * that parses so again.
 */
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/device/device_calls.h"
#include "publisher/ad_manager.h"
#include "publisher/json.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(*argc, *argv,
                     {R"({"code": 0, "msg": "watched", "data": {"uid": 12}})", R"({"code": "30", "msg": 5})"});
    return 0;
}

// The input as the publisher's answers: a JSON text read member by member, and a rewarded video's result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    const NqJson parsed = ParseNqJson(text);
    if (!parsed.is_null() && ParseNqJson(JsonText(parsed)).is_null()) std::abort();
    for (const char* key : {"code", "msg", "data"}) {
        // A missing member comes as null and goes to the three readers as it is; TextForm takes a
        // reference, hence the check.
        const NqJson* member = MemberOf(&parsed, key);
        IntOf(member);
        FloatOf(member);
        BoolOf(member);
        if (member) TextForm(*member);
    }
    NqAdManager().rewardVideoAdCallBack(text);
    DeviceCalls::Clear();
    StepFrame();
    return 0;
}
