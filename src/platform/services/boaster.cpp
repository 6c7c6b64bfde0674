/*
 * Posts an image in a routine and takes the outcome from shared flags: `fbDone` or `fbCancel` ends
 * the wait, and the caller's callback receives `fbDone`. The functions that report from a link set
 * these flags through `Report`. Since there is one pair for the whole of Facebook, two posts at
 * once would mix their results. While `fbInit` is false, a post ends with false after one frame.
 */
#include "platform/services/boaster.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/device/sharing.h"
#include "engine/render/display.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::SocialAPI::Boaster {
namespace {

std::string imageId; ///< of the last image posted

Routine GetReady() {
    co_await NextFrame();
}

// An empty id stands for failure. Exactly one of the two flags comes out true, which is what
// `PostImage` waits for.
void OnUploaded(const std::string& id) {
    Log::Info("_imageID  : {}", id);
    imageId = id;
    fbDone = !id.empty();
    fbCancel = id.empty();
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine PostImage(std::string message, PostedImage image, Callback callback) {
    co_await GetReady();
    if (!fbInit) co_return Platform::SafeCallback(callback, false);
    imageId.clear();
    // Flags left from an earlier action would end the wait below at once, so they are cleared
    // before the upload starts.
    fbCancel = fbDone = false;
    // Checked again because the owner may have let go of the texture during the frame just waited.
    // `fbDone` is still false then, so the callback gets false.
    if (image.texture.expired()) {
        Platform::SetRecoverPoint("fb");
    } else {
        facebookUploadImage(message, image, OnUploaded);
        co_await WaitUntil([] { return fbDone || fbCancel; });
    }
    Platform::SafeCallback(callback, fbDone);
}

// Takes the flag by reference, so the caller chooses which shared flag is raised. It never lowers
// one; `PostImage` does that for Facebook.
void Report(bool& flag, const std::string& line) {
    Log::Info("{}", line);
    flag = true;
}

} // namespace

void FacebookReadyToPublish(const Callback&) {
    TaskManager::StartCoroutine(GetReady());
}

// A picture that is already gone fails inside the call; otherwise the callback comes a frame later
// at the earliest.
void FacebookPostImage(PostedImage image, const std::string& message, Callback callback) {
    if (image.texture.expired()) {
        Debugger::LogError("FacebookPostImage Fail : image is null");
        return Platform::SafeCallback(callback, false);
    }
    TaskManager::StartCoroutine(PostImage(message, std::move(image), std::move(callback)));
}

// Also false as long as no permission list has been set.
bool isPermissionExist(const std::string& perm) {
    return permissions && std::ranges::count(*permissions, perm) > 0;
}

void facebookUploadImage(const std::string& message, const PostedImage& image,
                         const std::function<void(const std::string&)>&) {
    // The lock keeps the texture alive while its pixels are read.
    const auto texture = image.texture.lock();
    if (!texture || texture->Pixels().empty()) return;
    Snapshot upright{texture->Width(), texture->Height(), {}};
    for (int y = upright.height - 1; y >= 0; --y) {
        // Rows are copied from last to first, which turns the picture over. With width 4 and
        // height 3 the first row taken starts at pixel 8, then 4, then 0.
        const auto row = texture->Pixels().subspan(y * upright.width, upright.width);
        upright.pixels.insert(upright.pixels.end(), row.begin(), row.end());
    }
    Sharing::Prepare({image.name + ".png", upright.Png(), message});
}

void facebookLoginFailed(const std::string& error) {
    Report(fbCancel, "Facebook login failed: " + error);
}

void facebookReauthorizationFailed(const std::string& error) {
    Report(fbCancel, "facebookReauthorizationFailed : " + error);
}

void facebookDialogFailed(const std::string& error) {
    Report(fbCancel, "facebookDialogFailed: " + error);
}

void facebookComposerCompleted(bool didSucceed) {
    Report(didSucceed ? fbDone : fbCancel,
           fmt::format("facebookComposerCompletedEvent did succeed: {}", StoredText::Flag(didSucceed)));
}

void facebookDialogCompletedWithUrl(const std::string& url) {
    Report(fbDone, "facebookDialogCompletedWithUrl: " + url);
}

void facebookGraphRequestCompleted(const Value& json) {
    Report(fbDone, "facebookGraphRequestCompleted succeed: " + ValueToJson(json));
}

void facebookGraphRequestFailed(const std::string& error) {
    Report(fbCancel, "facebookGraphRequestFailed failed : " + error);
}

void twitterLoginFailed(const std::string& err) {
    Report(twCancel, "twitterLoginFailed : " + err);
}

void twitterPostFailed(const std::string& err) {
    Report(twCancel, "twitterPostFailed : " + err);
}

} // namespace dawdle::Quillora::SocialAPI::Boaster
