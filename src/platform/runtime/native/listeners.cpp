/*
 * Builds the Java proxies through which the native extension reports back, one for dialogs and one
 * for memory warnings. Each proxy maps a Java method name to a C++ handler, which converts the
 * Java arguments before passing them on.
 */
#include "platform/runtime/native/listeners.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "platform/runtime/platform.h"

namespace dawdle {

JavaRef NativeInterfaceManager::Proxy() {
    const JavaRef proxy = Java::Proxy("com.quillora.quilloraext.NativeInterfaceListener");
    // `read` is the accessor for the method's one argument, if it has one.
    const auto forward = [&](const char* method, auto callback, auto... read) {
        // The member pointer is resolved when the event arrives, so a callback set or replaced
        // after Proxy() still counts. The tracked reference turns null with the manager, which
        // makes the check below work.
        proxy->On(method, [self = Ref(this), callback, read...]([[maybe_unused]] const JavaArguments& arguments) {
            if (self) Quillora::Platform::SafeCallback((*self).*callback, (arguments.at(0).*read)()...);
        });
    };
    using Self = NativeInterfaceManager;
    // The names are plain strings, so a misspelt one still compiles. The accessor must yield what
    // the callback takes.
    forward("alertButtonClicked", &Self::onAlertButtonClicked, &JavaValue::AsString);
    forward("alertButtonCanceled", &Self::onAlertButtonCanceled);
    forward("showShareClosed", &Self::onShareClosed, &JavaValue::AsBool);
    forward("takePhotoSucceeded", &Self::onTakePhotoSucceeded, &JavaValue::AsString);
    forward("takePhotoCanceled", &Self::onTakePhotoCanceled);
    forward("selectAlbumSucceeded", &Self::onSelectAlbumSucceeded, &JavaValue::AsString);
    forward("selectAlbumCanceled", &Self::onSelectAlbumCanceled);
    forward("OnPermissionGranted", &Self::onPermissionGranted, &JavaValue::AsInt);
    return proxy;
}

void Quillora::MemoryReporter::StartReporting() {
    // A second start keeps the first listener.
    if (mr) return Log::DeveloperWarning("MemoryReporter aleady running...");
    mr = Java::Proxy("com.quillora.quilloraext.MemoryListener");
    mr->On("onTrimMemory",
           [](const JavaArguments& arguments) { onTrimMemory(arguments.at(0).AsInt(), arguments.at(1).AsString()); });
    // Comes after the handler is set, so no event can find the proxy without one. The app's own
    // Application class must provide SetListener, as Android's does not.
    Java::Activity()->Call("getApplication").AsObject()->Call("SetListener", mr);
}

void Quillora::MemoryReporter::onTrimMemory(int level, const std::string& pss) {
    // Level 15 with "300" on a 4096 MB device logs "(15) : 300/4096mb".
    Log::Info("MemoryReporter.OnTrimMemory({}) : {}/{}mb", level, pss, Device::Info().memoryMegabytes);
}

} // namespace dawdle
