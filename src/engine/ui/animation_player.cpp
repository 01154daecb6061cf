/*
 * Drives one clip at a time by giving its pose function a progress from 0 to 1. Play poses the
 * start at once, and OnFrame advances the time until the clip ends.
 */
#include "engine/ui/animation_player.h"

#include "engine/core/time.h"

#include <algorithm>
#include <stdexcept>

namespace lochos {

std::vector<std::string> AnimationPlayer::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const AnimationClip &clip : _clips)
        names.push_back(clip.name);
    return names;
}

void AnimationPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(_clips, name, &AnimationClip::name);
    if (clip == _clips.end())
        throw std::out_of_range(GetNode().Path() + " has no clip " + std::string(name));
    _playing = clip - _clips.begin();
    _elapsed = 0;
    clip->pose(GetNode(), 0);
}

void AnimationPlayer::OnFrame() {
    if (!_playing)
        return;
    const AnimationClip &clip = _clips[*_playing];
    _elapsed += realTime ? Time::RealDelta() : Time::Delta();
    // Keeps the overshoot: 2.5 seconds into a clip of 2 becomes 0.5.
    if (clip.loop && clip.seconds > 0)
        _elapsed = std::fmod(_elapsed, clip.seconds);
    const bool finished = _elapsed >= clip.seconds;
    // Stopping before the last pose lets that pose start another clip without having it cancelled.
    if (finished)
        Stop();
    // A finished clip gets exactly 1, which also avoids dividing by a length of 0.
    clip.pose(GetNode(), finished ? 1 : _elapsed / clip.seconds);
}

} // namespace lochos
