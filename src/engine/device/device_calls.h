#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle {

/// One thing the app asked of a stand-in.
struct DeviceCall {
    std::string service; ///< "vibration", "alert", "crash", a Java class name...
    std::string operation;
    std::vector<std::string> arguments;
};

/// The record that every stand-in keeps for tests and scripts. Callable from any thread.
namespace DeviceCalls {

void Record(std::string_view service, std::string_view operation, std::vector<std::string> arguments = {});
/// The arguments are `subject` and then each pair as "name=value".
void RecordPairs(std::string_view service, std::string_view operation, std::string subject,
                 const std::map<std::string, std::string>& pairs);
/// A service's latest few hundred calls, oldest first; with `operation`, only those of that operation.
std::vector<DeviceCall> Of(std::string_view service, std::string_view operation = "");
/// How many such calls there have been in all.
int Count(std::string_view service, std::string_view operation = "");
void Clear();

} // namespace DeviceCalls
} // namespace dawdle
