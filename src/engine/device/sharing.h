#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/device/device_calls.h"

namespace dawdle {

/// The form with which a picture is posted: the binary field "image" and the text field "message".
struct ImagePostForm {
    std::string fileName;
    Bytes png;
    std::string message;
};

/// The social networks. The stand-in keeps the latest form and sends nothing. Recorded as "sharing"/"prepare".
namespace Sharing {

inline ImagePostForm prepared;

inline void Prepare(ImagePostForm form) {
    DeviceCalls::Record("sharing", "prepare", {form.fileName, form.message});
    prepared = std::move(form);
}

} // namespace Sharing
} // namespace dawdle
