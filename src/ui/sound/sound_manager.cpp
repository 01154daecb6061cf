#include "ui/sound/sound_manager.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace lochos {

void SoundManager::PlayUi(SOSoundContainer::Clip SOSoundContainer::UIAudioClips::*clip) {
    SoundManager *manager = Instance();
    if (!manager)
        return;
    // One press may reach here by two roads, and the same clip twice at once is only louder.
    const std::pair request(manager->SoundClipsContainer().UI().*clip, Time::FrameCount());
    if (std::exchange(manager->_lastUiRequest, request) != request)
        manager->PlaySound(request.first, SoundType::UI);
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
