/*
 * Turns a clip into WAV bytes and back, accepting just the one layout that the writer produces.
 * `Load` wraps the reader for the asset system and names the clip after its file.
 */
#include "engine/audio/sound_clip.h"

#include <cstring>
#include <stdexcept>

namespace dawdle {
namespace {

/// The body of a WAV file's "fmt " chunk.
struct WavFormat {
    // The order and widths are those of the chunk itself: 2+2+4+4+2+2 = 16 bytes, with no padding
    // between.
    std::uint16_t encoding = 1, channels = 1;
    std::uint32_t sampleRate = SoundClip::kSampleRate, bytesPerSecond = SoundClip::kSampleRate * 2;
    std::uint16_t bytesPerFrame = 2, bitsPerSample = 16;

    bool operator==(const WavFormat&) const = default;
};

/// An empty chunk of our own, which other readers skip.
constexpr std::string_view kSeamlessChunk = "loop";

} // namespace

std::string SoundClip::ToWav() const {
    ByteWriter body;
    body.bytes = "WAVEfmt ";
    body.WriteArray(std::vector{WavFormat{}});
    if (seamless) {
        body.bytes += kSeamlessChunk;
        body.WriteText({});
    }
    body.bytes += "data";
    body.WriteArray(samples);

    ByteWriter file{"RIFF"};
    file.WriteText(body.bytes);
    return file.bytes;
}

SoundClip SoundClip::FromWav(std::string_view bytes) {
    const auto require = [](bool holds) {
        if (!holds) throw std::runtime_error("not a baked sound");
    };
    ByteReader file(bytes);
    require(file.Take(4) == "RIFF");
    ByteReader body(file.ReadText());
    require(body.Take(8) == "WAVEfmt ");
    // Another rate or channel count is refused here, since the samples are later played as mono at
    // `kSampleRate` without conversion.
    require(ByteReader(body.ReadText()).Read<WavFormat>() == WavFormat{});

    SoundClip clip;
    std::string_view chunk = body.Take(4);
    if (chunk == kSeamlessChunk) {
        clip.seamless = true;
        // Steps over the chunk's empty body to reach the next chunk's name.
        body.ReadText();
        chunk = body.Take(4);
    }
    require(chunk == "data");
    clip.samples = body.ReadArray<std::int16_t>();
    require(!clip.samples.empty());
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::Load(const AssetFile& file) {
    auto clip = std::make_shared<SoundClip>(FromWav(file.bytes));
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0, which keeps the whole name.
    // "fx/pop2.sound" becomes "pop2".
    const std::string fileName = file.name.substr(file.name.rfind('/') + 1);
    clip->name = fileName.substr(0, fileName.rfind('.'));
    return clip;
}

REGISTER_ASSET(SoundClip);

} // namespace dawdle
