/*
 * Keeps, for each service, its latest calls in full and a running count per operation. Record adds
 * to both, and RecordPairs goes through it; Of reads the calls and Count the totals. One mutex
 * guards the whole map, and the queries return copies, so no reference to a record leaves the
 * lock.
 */
#include "engine/device/device_calls.h"

#include <deque>
#include <map>
#include <mutex>

namespace dawdle::DeviceCalls {
namespace {

constexpr std::size_t kKeptPerService = 400;

// Only `latest` is trimmed: after 500 calls to a service, `Of` returns the last 400 while `Count`
// still says 500.
struct History {
    std::deque<DeviceCall> latest;
    std::map<std::string, int, std::less<>> counts; ///< by operation
};

struct Records {
    std::mutex mutex;
    std::map<std::string, History> byService;
};

Records& TheRecords() {
    static Records records;
    return records;
}

} // namespace

void Record(std::string_view service, std::string_view operation, std::vector<std::string> arguments) {
    const std::lock_guard lock(TheRecords().mutex);
    History& history = TheRecords().byService[std::string(service)];
    ++history.counts[std::string(operation)];
    history.latest.push_back({std::string(service), std::string(operation), std::move(arguments)});
    if (history.latest.size() > kKeptPerService) history.latest.pop_front();
}

void RecordPairs(std::string_view service, std::string_view operation, std::string subject,
                 const std::map<std::string, std::string>& pairs) {
    std::vector<std::string> arguments{std::move(subject)};
    for (const auto& [name, value] : pairs) arguments.push_back(name + "=" + value);
    // Record takes the lock itself; holding it here as well would lock a mutex that is not
    // recursive.
    Record(service, operation, std::move(arguments));
}

std::vector<DeviceCall> Of(std::string_view service, std::string_view operation) {
    const std::lock_guard lock(TheRecords().mutex);
    std::vector<DeviceCall> calls;
    // A service not seen before gets an empty history here, so the answer is an empty list.
    for (const DeviceCall& call : TheRecords().byService[std::string(service)].latest) {
        if (operation.empty() || call.operation == operation) calls.push_back(call);
    }
    return calls;
}

int Count(std::string_view service, std::string_view operation) {
    const std::lock_guard lock(TheRecords().mutex);
    int total = 0;
    for (const auto& [name, count] : TheRecords().byService[std::string(service)].counts) {
        if (operation.empty() || name == operation) total += count;
    }
    return total;
}

void Clear() {
    const std::lock_guard lock(TheRecords().mutex);
    TheRecords().byService.clear();
}

} // namespace dawdle::DeviceCalls
