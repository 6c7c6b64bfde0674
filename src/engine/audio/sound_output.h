#pragma once

#include <map>
#include <string>
#include <vector>

namespace dawdle {

/// Where the mix goes, for the host and for tests; until it is opened, sounds run their course unheard.
class SoundOutput {
public:
    /// Opens the machine's speakers. Without any it says so in the log, stays silent and answers false.
    static bool OpenDevice();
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
};

} // namespace dawdle
