#pragma once

#include <map>
#include <string>
#include <vector>

namespace dawdle {

/// Where the mix goes, for the host and for tests; until it is opened, sounds run their course unheard.
class SoundOutput {
public:
    /// Starts opening the machine's speakers on another thread. Without any it says so in the log and stays silent.
    static void OpenDevice();
    /// Mixes into memory instead, for `Hear`.
    static bool OpenLoopback();
    static void Close();

    /// The next `seconds` of the loopback mix: mono, at `SoundClip::kSampleRate`.
    static std::vector<float> Hear(float seconds);

    /// How often each clip was started since `ForgetPlayed`, by its bare name ("pop2").
    static const std::map<std::string, int>& Played();
    static void ForgetPlayed();
    /// How many sources are playing now.
    static int PlayingCount();
    /// How many sounds are under way, where a source may lay several over each other.
    static int SoundingCount();

private:
    friend class Playback;
    static void NotePlayed(const std::string& clipName);
};

} // namespace dawdle
