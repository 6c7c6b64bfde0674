#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/device/java_bridge.h"

namespace dawdle {

/// Hears the native extension's dialogs close, and passes that on to whichever callbacks are set.
class NativeInterfaceManager : public Tracked {
public:
    std::function<void(const std::string&)> onAlertButtonClicked;
    std::function<void()> onAlertButtonCanceled;
    std::function<void(bool)> onShareClosed;
    std::function<void(const std::string&)> onTakePhotoSucceeded;
    std::function<void()> onTakePhotoCanceled;
    std::function<void(const std::string&)> onSelectAlbumSucceeded;
    std::function<void()> onSelectAlbumCanceled;
    std::function<void(int)> onPermissionGranted;

    /// A listener to hand to the Java side; it falls silent when the manager is gone.
    JavaRef Proxy();
};

/// Logs the system's requests to use less memory.
namespace Quillora::MemoryReporter {

/// The listener that the Java side calls, once reporting has started.
inline JavaRef mr;

void StartReporting();
/// `pss` is the megabytes in use.
void onTrimMemory(int level, const std::string& pss);

} // namespace Quillora::MemoryReporter
} // namespace dawdle
