#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_set.h"
#include "engine/core/component.h"

namespace dawdle {

class Rig;

/// Plays the named states of an animation set on its object and the objects below it.
///
/// Disabling the component freezes the pose; deactivating the object restores the rest pose and
/// rewinds to the set's `start` state.
class Animator : public Component {
public:
    Asset<AnimationSet> animations; ///< may be swapped at any time, which enters the new set's `start` state
    Asset<AnimationClip> clip;      ///< in place of a set: one clip that plays on activation, as a state of its name
    float speed = 1;
    bool realTime = false; ///< ignores the time scale

    /// Makes `state` current at once and blends into it over the set's fade time.
    /// Asking for the current state does not restart it; an unknown one logs a warning and changes nothing.
    void Play(const std::string& state);
    /// `Play` with a fade time of its own, in seconds.
    void Blend(const std::string& state, float fade);
    /// Jumps to a point of a state (0 is its start, 1 its end) and poses the objects now; scrub with `speed` 0.
    void PlayFrom(const std::string& state, float progress);
    /// Plays the current state again from its start.
    void Restart();
    /// Raising a flag plays the state that the set gives for it; lowering it returns to the state before.
    void SetFlag(const std::string& flag, bool raised);

    /// The current state's name; empty when there is none.
    const std::string& State();
    /// The current state's seconds at speed 1.
    float StateLength();
    /// Normalised time: lengths of the current state played so far. It passes 1, on held clips too.
    float Progress();
    /// Whether `state` is current and has played to its end.
    bool Finished(std::string_view state);
    /// A state's seconds at speed 1, when the set has it.
    std::optional<float> LengthOf(const std::string& state) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Moves every enabled animator on by one frame; the frame loop calls it.
    static void StepAll();

private:
    struct Player;
    Player& Current();
    /// Logs a warning when the set lacks the state.
    bool Knows(const std::string& state);
    void Step();
    void Pose();

    std::shared_ptr<Player> player;
    std::shared_ptr<Rig> rig;
    bool listed = false; ///< among the animators that are stepped
};

} // namespace dawdle
