#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/test_server/job.h"

// The commands the test server knows, by the names the driver sends.
namespace dawdle::QTS::Requests {

using Factory = std::function<std::unique_ptr<JobRequest>(const Value* params)>;

/// Every request, in the order the server registers them.
std::vector<std::pair<std::string_view, Factory>> All();

/// What the parameters of a command read as: an absent member is "", 0 or false.
std::string TextParam(const Value& params, std::string_view name);
float NumberParam(const Value& params, std::string_view name);
bool FlagParam(const Value& params, std::string_view name);

// The requests of each group, defined beside them.
std::vector<std::pair<std::string_view, Factory>> ElementRequests();
std::vector<std::pair<std::string_view, Factory>> AppRequests();
std::vector<std::pair<std::string_view, Factory>> PageRequests();

/// A factory for a request class constructed from the parameters alone.
template <class T>
Factory Make() {
    return [](const Value* params) -> std::unique_ptr<JobRequest> { return std::make_unique<T>(params); };
}

} // namespace dawdle::QTS::Requests
