#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"

/// The service that keeps files. The stand-in takes a storage address for a plain HTTP one.
/// Recorded as "storage"/"download".
namespace dawdle::CloudStorage {

/// Why a download failed.
struct Fault {
    static constexpr int kUnknown = -13000, kObjectNotFound = -13010;

    int errorCode = kUnknown;
    int httpResultCode = 0; ///< 0 when no answer came
    bool recoverable = false;
    std::string text;
};

/// A download; it completes on the main thread, in a later frame.
struct Task {
    bool completed = false;
    std::optional<Fault> fault;
};

using Progress = std::function<void(std::size_t transferred, std::size_t total)>;

/// Writes the file into the data folder under `name`, whole or not at all. Past the time-out it fails.
std::shared_ptr<const Task> Download(const std::string& address, const std::string& name, Progress progress,
                                     float timeoutSeconds = HttpOptions().timeoutSeconds);

} // namespace dawdle::CloudStorage
