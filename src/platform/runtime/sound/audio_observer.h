#pragma once

#include "engine/audio/sound_source.h"
#include "engine/core/event.h"

namespace dawdle {

/// Keeps its object's sound source in line with the global switches and volume rate.
class AudioObserver : public Component {
public:
    bool sfx = true; ///< off: the source plays music

    static inline Event<> onChangeVolumeRate;
    static inline Event<bool> onChangeSFX;
    static inline Event<bool> onChangeBGM;

    static void SetVolume(float volumeRate);
    static void SetSFX(bool on);
    static void SetBGM(bool on);

    void OnCreate() override;
    void OnMsgChangeVolumeRate();
    void OnMsgChangeSFX(bool on);
    void OnMsgChangeBGM(bool on);

private:
    float ownVolume = 1; ///< the source's, before the rate
};

namespace AudioSourceExtensionsForAudioObserver {

inline Ref<AudioObserver> RegisterAudioObserver(Ref<SoundSource> source) {
    return source->object->GetOrAdd<AudioObserver>();
}

} // namespace AudioSourceExtensionsForAudioObserver
} // namespace dawdle
