#pragma once

namespace dawdle {

/// Robert Penner's easing curves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Makes a back ease pass its goal by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased value of `t`: exactly 0 at 0 and exactly 1 at 1.
/// `strength` is a back ease's overshoot or an elastic one's amplitude. `period` is the length of
/// one elastic swing as a share of the whole; 0 picks the usual one.
float Eased(Ease ease, float t, float strength = kDefaultOvershoot, float period = 0);

} // namespace dawdle
