#pragma once

#include "engine/device/remote_config.h"

namespace dawdle {

/// Logs how a fetch of the remote configuration ended and, unless it succeeded, why. Gives its status.
RemoteConfig::Status LogRemoteFetch(RemoteConfig::Outcome outcome);

} // namespace dawdle
