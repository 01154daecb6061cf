#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

struct AnimationClip {
    std::string name;
    float seconds = 1;
    /// Poses the player's node for a moment of the clip, from 0 to 1.
    std::function<void(Node &node, float progress)> pose;
    bool loop = false;
};

/// Plays named clips on its node, one at a time.
class AnimationPlayer final : public Component {
public:
    /// Whether clips go on while the game is paused.
    bool realTime = true;

    void AddClip(AnimationClip clip) { _clips.push_back(std::move(clip)); }
    /// In the order added.
    std::vector<std::string> ClipNames() const;

    /// Starts the clip from its beginning, in place of any other. Throws when there is none.
    void Play(std::string_view name);
    void Stop() { _playing.reset(); }
    bool IsPlaying() const { return _playing.has_value(); }

    void OnFrame() override;

private:
    std::vector<AnimationClip> _clips;
    std::optional<std::size_t> _playing;
    float _elapsed = 0;
};

} // namespace lochos
