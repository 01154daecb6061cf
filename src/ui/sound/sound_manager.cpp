#include "ui/sound/sound_manager.h"

#include "engine/scene/node.h"

namespace lochos {

void SoundManager::PlayUi(SOSoundContainer::Clip SOSoundContainer::UIAudioClips::*clip) {
    if (SoundManager *manager = Instance())
        manager->PlaySound(manager->SoundClipsContainer().UI().*clip, SoundType::UI);
}

void SoundManager::OnAwake() {
    if (_instance)
        return GetNode().DestroyImmediate();
    _instance = this;
    GetNode().KeepAcrossScenes();

    constexpr std::array NAMES{"MUSIC", "UI", "FX"};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i]->GetNode().SetName(NAMES[i]);
        channels[i]->Type = static_cast<SoundType>(i);
    }
}

} // namespace lochos
