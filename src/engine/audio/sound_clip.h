#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace dawdle {

/// A mono sound in memory, baked from a recipe in a `sounds.yaml`; hold it as `Asset<SoundClip>`.
struct SoundClip {
    static constexpr std::string_view kExtension = "sound";
    static constexpr int kSampleRate = 44100;

    std::string name; ///< the recipe's name, without its folder
    std::vector<std::int16_t> samples;
    bool seamless = false; ///< made to loop: its end runs on into its start

    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }

    /// The baked form is a plain WAV file, so that any sound tool can read it.
    std::string ToWav() const;
    /// Throws when the bytes are not what `ToWav` writes.
    static SoundClip FromWav(std::string_view bytes);
    static std::shared_ptr<SoundClip> Load(const AssetFile& file);
};

} // namespace dawdle
