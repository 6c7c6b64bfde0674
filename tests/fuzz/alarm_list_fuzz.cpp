#include <cstdint>
#include <cstdlib>

#include "engine/device/settings.h"
#include "platform/runtime/time/alarm.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::Quillora;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(*argc, *argv,
                     {R"([{"index":1,"title":"Come back","msg":"Bubbles wait","date":1767225600}])", "[]"});
    return 0;
}

// The input as the stored list of reminders: it is read, added to and cleared without a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings::SetString("Alarm", std::string(data, data + size));
    Alarm::AlarmCount();
    Alarm::Register("fuzzed", "title", "message", 1.0, false);
    if (Alarm::AlarmCount() < 1) std::abort();
    Alarm::AllUnregister();
    return 0;
}
