/*
 * Applies one global volume rate and two on/off switches to many sound sources. The static setters
 * store the new value and raise an event; each observer subscribes on creation and recomputes its
 * own source.
 */
#include "platform/runtime/sound/audio_observer.h"

#include "engine/core/registry.h"

namespace dawdle {
namespace {

float currentRate = 1;
bool sfxOn = true;
bool bgmOn = true;

} // namespace

void AudioObserver::SetVolume(float volumeRate) {
    if (std::exchange(currentRate, volumeRate) != volumeRate) onChangeVolumeRate();
}

void AudioObserver::SetSFX(bool on) {
    sfxOn = on;
    onChangeSFX(on);
}

void AudioObserver::SetBGM(bool on) {
    bgmOn = on;
    onChangeBGM(on);
}

void AudioObserver::OnCreate() {
    onChangeVolumeRate.Subscribe(this, [this] { OnMsgChangeVolumeRate(); });
    onChangeSFX.Subscribe(this, [this](bool on) { OnMsgChangeSFX(on); });
    onChangeBGM.Subscribe(this, [this](bool on) { OnMsgChangeBGM(on); });
    // Must be read before the first update, which overwrites the source's volume.
    if (const auto source = object->Get<SoundSource>()) ownVolume = source->volume;
    OnMsgChangeVolumeRate();
}

void AudioObserver::OnMsgChangeVolumeRate() {
    const auto source = object->Get<SoundSource>();
    if (!source) return;
    source->mute = !(sfx ? sfxOn : bgmOn);
    // Starts from ownVolume, so repeated updates do not compound: 0.8 at rate 0.5 gives 0.4 each
    // time.
    source->volume = source->mute ? 0 : ownVolume * currentRate;
}

void AudioObserver::OnMsgChangeSFX(bool on) {
    sfxOn = on;
    OnMsgChangeVolumeRate();
}

void AudioObserver::OnMsgChangeBGM(bool on) {
    bgmOn = on;
    OnMsgChangeVolumeRate();
}

REGISTER_COMPONENT(AudioObserver, sfx, OnMsgChangeVolumeRate, OnMsgChangeSFX, OnMsgChangeBGM);

} // namespace dawdle
