#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace dawdle {
class Texture;
}

/// Sharing to social networks. Nothing links it to one yet, so an image post fails and the rest does nothing.
namespace dawdle::Quillora::SocialAPI::Boaster {

using Callback = std::function<void(bool)>;

/// A picture to post, which its owner may let go of meanwhile.
struct PostedImage {
    std::weak_ptr<const Texture> texture;
    std::string name;
};

// Whether each link is up, and how its current action ended.
inline bool fbInit = false, fbCancel = false, fbDone = false;
inline bool twInit = false, twCancel = false, twDone = false;
inline std::optional<std::vector<std::string>> permissions;

void FacebookReadyToPublish(const Callback& callback);
inline void FacebookPost(const std::string& /*message*/, const std::string& /*pictureUrl*/, const Callback&) {}
void FacebookPostImage(PostedImage image, const std::string& message, Callback callback);
inline void FacebookLikePage(const std::string& /*url*/, const Callback&) {}
inline void Twit(const std::string& /*message*/, const Callback&) {}
bool isPermissionExist(const std::string& perm);
/// Builds the form. A real link would send it, and complete with the image's id.
void facebookUploadImage(const std::string& message, const PostedImage& image,
                         const std::function<void(const std::string&)>& completion);

// What a link would report.
void facebookLoginFailed(const std::string& error);
void facebookReauthorizationFailed(const std::string& error);
void facebookDialogFailed(const std::string& error);
void facebookComposerCompleted(bool didSucceed);
void facebookDialogCompletedWithUrl(const std::string& url);
void facebookGraphRequestCompleted(const Value& json);
void facebookGraphRequestFailed(const std::string& error);
void twitterLoginFailed(const std::string& err);
void twitterPostFailed(const std::string& err);
inline void twitterRequestSucceeded(const Value& /*obj*/) {
    twDone = true;
}
inline void twitterPostSucceeded() {
    twDone = true;
}
inline void twitterSheetCompleted(bool success) {
    (success ? twDone : twCancel) = true;
}

} // namespace dawdle::Quillora::SocialAPI::Boaster
