/*
 * Plays the part of the device: its facts, its ids, vibration and the browser. Info hands out one
 * shared DeviceInfo, into which SetLocale writes language and country. Vibrate and OpenUrl first
 * record the call and act only when there is a window, so a run without one leaves just the
 * record.
 */
#include "engine/device/device.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"

namespace dawdle::Device {
namespace {

constexpr std::string_view kInstallationKey = "Device.InstallationId";
constexpr float kRumbleStrength = 0.6f;

// The driver is null until SDL's video has started, which counts as no window, like the two
// drivers that show nothing.
bool HasWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

} // namespace

DeviceInfo& Info() {
    static DeviceInfo info;
    return info;
}

// "zh_Hans-CN.UTF-8" is cut to "zh_Hans-CN" and split into zh, Hans and CN, giving "zh" and "CN".
// With "zh_Hans" the last part is not two characters long, so the country is cleared.
void SetLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const bool known = name != "C" && name != "POSIX";
    const auto parts = Split(ReplaceAll(known ? name : "", "-", "_"), '_');
    Info().language = ToLower(parts.front());
    Info().country = parts.size() > 1 && parts.back().size() == 2 ? ToUpper(parts.back()) : "";
}

void DetectLocale() {
    // The first variable that is set and not empty decides; if there is none, Info stays as it
    // was.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return SetLocale(locale);
    }
}

std::string InstallationId() {
    if (Settings::GetString(kInstallationKey).empty()) Settings::SetString(kInstallationKey, NewGuid());
    return Settings::GetString(kInstallationKey);
}

std::string NewGuid() {
    std::string bytes;
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t bits = RandomIdBits();
        for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(bits >> shift & 0xff);
    }
    // The bits that mark a random (version 4) id.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    // The top two bits become binary 10, so the seventeenth hex digit is 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string text = Crypto::Hex(bytes);
    // Each position counts the hyphens already inserted, so the order must stay ascending: 32
    // digits become groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
    return text;
}

void Vibrate(int milliseconds) {
    DeviceCalls::Record("vibration", "vibrate", {std::to_string(milliseconds)});
    if (milliseconds <= 0 || !HasWindow()) return;
    // Opened once, by the first call that gets here. A null result is kept too, so a device
    // plugged in later is not found.
    static SDL_Haptic* const rumble = OpenRumble();
    // The static pointer can outlive SDL's haptic subsystem, hence the second test.
    if (rumble && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticRumblePlay(rumble, kRumbleStrength, milliseconds);
}

void OpenUrl(std::string_view url) {
    DeviceCalls::Record("browser", "open", {std::string(url)});
    // The desktop's opener would also run files and take options.
    const bool safe = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    if (safe && HasWindow() && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

} // namespace dawdle::Device
