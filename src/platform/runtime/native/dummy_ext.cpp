/*
 * Holds the DummyExt members that need the engine or the log.
 */
#include "platform/runtime/native/dummy_ext.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "platform/runtime/platform.h"

namespace dawdle::Quillora::Native {

void DummyExt::ApplicationQuit() {
    RequestQuit();
}

void DummyExt::ShowWebPage(Text url) {
    Device::OpenUrl(url);
}

void DummyExt::SystemAlert(Text, Text, Text, Text, Answer) {
    Log::Error("DummyExt.SystemAlert Fail : Not Impl.");
}

void DummyExt::ChoosePhotoAlbum(const PhotoCallback& callback) {
    Log::Error("ChoosePhotoAlbum is not implemented here");
    // The null texture tells the caller that there is no photo. It arrives before this function
    // returns, not in a later frame.
    Platform::SafeCallback(callback, nullptr);
}

} // namespace dawdle::Quillora::Native
