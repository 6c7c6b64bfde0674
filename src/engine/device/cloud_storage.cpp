/*
 * Turns one HTTP GET into a file in the data folder and reports the outcome through a Task, which
 * the caller polls and the response callback fills in.
 */
#include "engine/device/cloud_storage.h"

#include "engine/device/data_folder.h"
#include "engine/device/device_calls.h"

namespace dawdle::CloudStorage {

std::shared_ptr<const Task> Download(const std::string& address, const std::string& name, Progress progress,
                                     float timeoutSeconds) {
    DeviceCalls::Record("storage", "download", {address, name});
    const auto task = std::make_shared<Task>();
    Http::Get(address, {.timeoutSeconds = timeoutSeconds}).Then(Lifetime::Forever(), [=](const HttpResponse& response) {
        constexpr int kFirstClientFault = 400, kNotFound = 404, kFirstServerFault = 500;
        task->completed = true;
        if (!response.Ok()) {
            // A 4xx answer is final, anything else may be tried again: 404 gives kObjectNotFound
            // and not recoverable, 503 gives kUnknown and recoverable.
            const bool refused = response.status >= kFirstClientFault && response.status < kFirstServerFault;
            task->fault = Fault{response.status == kNotFound ? Fault::kObjectNotFound : Fault::kUnknown,
                                response.status, !refused, response.error};
        } else if (!DataFolder::Write(name, response.body)) {
            task->fault = Fault{Fault::kUnknown, response.status, false, "cannot write " + name};
        } else if (progress) {
            // Called once, at the end, with both counts equal to the body's size; a failed
            // download never gets here.
            progress(response.body.size(), response.body.size());
        }
    });
    return task;
}

} // namespace dawdle::CloudStorage
