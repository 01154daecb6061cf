#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {

/// Glides its node through waypoints that other nodes mark, waiting at each: once, in a loop, or
/// back and forth. A waypoint is read when the move towards it starts.
class RelativeAnimation final : public Component {
public:
    enum class Mode { Simple, Loop, PingPong };
    enum class AutoPlay { None, Awake, Start };

    struct AnimationPoint {
        /// Gives the rotation, the scale and the position. Without one the node keeps its own.
        Ref<Node> rotScaleTransform = {};
        /// Gives the position instead.
        Ref<Node> positionTransform = {};
        /// Seconds to wait on arrival.
        float delay = 0;
        /// Seconds that the move here takes.
        float animationSped = 1;
    };

    Mode mode = Mode::Simple;
    /// Game time, or real time.
    bool scaledTime = true;
    /// Seconds between the steps of a move.
    float frequensy = 0.001F;
    AutoPlay autoPlay = AutoPlay::Start;
    /// A fresh start jumps to the first waypoint.
    bool initWithFirstPont = true;
    std::vector<AnimationPoint> points;

    std::vector<AnimationPoint> &Points() { return points; }
    bool IsPlaying() const { return isPlaying; }
    /// The waypoint being approached.
    int GetIndex() const { return std::abs(index); }

    void Play();
    /// Unless `immediately`, it goes on to the end of the list.
    void Stop(bool immediately = false);
    /// Turns about.
    void Reverte();
    /// Jumps to the first waypoint.
    const AnimationPoint &Reset();

    Vec2 GetNewPosition(const AnimationPoint &point) const;
    float GetNewRorartion(const AnimationPoint &point) const;
    Vec2 GetNewScale(const AnimationPoint &point) const;

    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayMethod(bool fromFirstPoint);
    Routine MoveTo(AnimationPoint point);
    Wait Pause(float seconds) const;
    int LastIndex() const { return static_cast<int>(points.size()) - 1; }

    /// Negative on the way back.
    int index = 0;
    int borderIndex = 0;
    bool isPlaying = false;
    bool paused = false;
    RoutineHandle _routine;
};

} // namespace lochos
