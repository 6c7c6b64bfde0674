#pragma once

#include "engine/core/ref.h"

namespace dawdle {

class AdManager;
class AppsFlyerManager;
class PlatformContext;
class PursewickContext;
class TELVOHelper;

/// Where the platform's services find one another. Each enters itself when it is created and is empty until then.
namespace Quillora::Context {

inline Ref<PlatformContext> QZPlatform;
inline Ref<PursewickContext> Pursewick;
/// Stays empty: analytics are reached through static operations.
inline Ref<TELVOHelper> TELVO;
inline Ref<dawdle::AdManager> AdManager;
inline Ref<AppsFlyerManager> AppsFlyerHelper;

} // namespace Quillora::Context
} // namespace dawdle
