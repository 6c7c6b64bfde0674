/*
 * Keeps two volume factors, each clamped to 0..1 when set, and one pause flag as state shared by
 * the whole program; the factors are stored apart, so setting one leaves the other as it was.
 */
#include "engine/audio/listener.h"

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace dawdle {
namespace {

float listenerVolume = 1;
float gameVolume = 1;
bool listenerPaused = false;

} // namespace

float Listener::Volume() {
    return listenerVolume;
}

void Listener::SetVolume(float volume) {
    listenerVolume = Clamp01(volume);
}

float Listener::GameVolume() {
    return gameVolume;
}

void Listener::SetGameVolume(float volume) {
    gameVolume = Clamp01(volume);
}

bool Listener::Paused() {
    return listenerPaused;
}

void Listener::SetPaused(bool paused) {
    listenerPaused = paused;
}

REGISTER_STATICS(Listener, Volume, Paused);

} // namespace dawdle
