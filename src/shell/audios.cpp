#include "shell/audios.h"

#include "shell/project_start.h"

namespace dawdle {

Ref<MyAudios> MyAudios::Instance() {
    if (instance) return instance;
    const auto start = ProjectStart::Instance;
    if (start && start->game_scene_root) return instance = start->game_scene_root->Find("myAudios")->Get<MyAudios>();

    instance = Object::Create("myAudios")->Add<MyAudios>();
    instance->audioSources = {instance->object->Add<SoundSource>()};
    instance->btnAudioSource = instance->object->Add<SoundSource>();
    return instance;
}

void MyAudios::PlaySound(const Asset<SoundClip>& clip, bool isloop, float volume, float pitch) {
    if (!clip.get()) return;
    const auto free = std::ranges::find_if(audioSources, [](const auto& source) { return !source->clip; });
    if (free == audioSources.end()) return;

    const Ref<SoundSource> source = *free;
    source->clip = clip;
    source->loop = isloop;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    // A game may have emptied the source early; the timer of that sound must not cut this one short.
    const std::string timer = "MyAudios source " + std::to_string(free - audioSources.begin());
    Tween::KillById(timer);
    // The timer dies with its source, which a scene may take away before the sound has ended.
    if (!isloop)
        MyTool::DelayToDo([source] { source->clip = {}; }, clip->Length(), allTweens).OwnedBy(source).Id(timer);
}

void MyAudios::PlayBtnSound() {
    btnAudioSource->SetPosition(0);
    btnAudioSource->Play();
}

void MyAudios::Reset() {
    for (const auto& source : audioSources) {
        source->clip = {};
        source->loop = false;
        source->volume = 1;
    }
    allTweens.KillAll();
}

REGISTER_COMPONENT(MyAudios, audioSources, btnAudioSource, paiShouSussClip, paiShouSussClipShort, hoNoFailClip,
                   GameBtnCommonSoundClip_1, daoJiShiClip, PlayBtnSound, PlayGameBtnCommonSound_SquicGame);

} // namespace dawdle
