/*
 * One coroutine, PlayMethod, walks the index up to borderIndex and hands each waypoint to MoveTo,
 * which blends position, rotation and scale and then waits. At the end of a pass the mode decides
 * whether it jumps back to the start, turns about or finishes. Play and Stop set isPlaying, which
 * the coroutine reads only between passes, so a Play that comes before a soft stop has taken
 * effect carries on the same routine.
 */
#include "ui/effects/relative_animation.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace lochos {

void RelativeAnimation::OnAwake() {
    // A run that skips the Reset at its start has its border from here.
    borderIndex = LastIndex();
    if (autoPlay == AutoPlay::Awake)
        Play();
}

void RelativeAnimation::OnStart() {
    if (autoPlay == AutoPlay::Start)
        Play();
}

void RelativeAnimation::OnEnable() {
    // Play reads the flag to resume at the current index instead of the first waypoint, so it is
    // cleared only afterwards.
    if (paused)
        Play();
    paused = false;
}

void RelativeAnimation::OnDisable() {
    // Noted before Stop clears isPlaying.
    paused = isPlaying;
    Stop(true);
}

void RelativeAnimation::Play() {
    isPlaying = !points.empty();
    if (isPlaying && !_routine.IsRunning())
        _routine = StartRoutine(PlayMethod(initWithFirstPont && !paused));
}

void RelativeAnimation::Stop(bool immediately) {
    isPlaying = false;
    if (immediately)
        _routine.Stop();
}

void RelativeAnimation::Reverte() {
    // With three points the way out ends at index 3, which becomes -2; PlayMethod's increment
    // makes it -1, so points 1 and 0 follow. That ends at 1, which becomes 0, and the increment
    // starts the next way out at 1.
    index = (index < 0 ? -1 : 1) - index;
    borderIndex = index < 0 ? 0 : LastIndex();
}

const RelativeAnimation::AnimationPoint &RelativeAnimation::Reset() {
    const AnimationPoint &first = points.at(0);
    GetNode().SetPosition(GetNewPosition(first));
    GetNode().SetRotation(GetNewRorartion(first));
    GetNode().SetLocalScale(GetNewScale(first));
    index = 1;
    borderIndex = LastIndex();
    return first;
}

Vec2 RelativeAnimation::GetNewPosition(const AnimationPoint &point) const {
    const Node *mark = point.positionTransform ? point.positionTransform : point.rotScaleTransform;
    return (mark ? *mark : GetNode()).Position();
}

float RelativeAnimation::GetNewRorartion(const AnimationPoint &point) const {
    return (point.rotScaleTransform ? *point.rotScaleTransform : GetNode()).Rotation();
}

Vec2 RelativeAnimation::GetNewScale(const AnimationPoint &point) const {
    return (point.rotScaleTransform ? *point.rotScaleTransform : GetNode()).LocalScale();
}

Wait RelativeAnimation::Pause(float seconds) const {
    return scaledTime ? WaitSeconds(seconds) : WaitRealSeconds(seconds);
}

Routine RelativeAnimation::PlayMethod(bool fromFirstPoint) {
    if (fromFirstPoint)
        co_await Pause(Reset().delay);

    while (isPlaying) {
        for (; index <= borderIndex; ++index) {
            Routine move = MoveTo(points.at(GetIndex()));
            co_await std::move(move);
        }

        if (mode == Mode::Loop) {
            co_await Pause(Reset().delay);
        } else if (mode == Mode::PingPong && points.size() > 1) {
            Reverte();
            ++index;
        } else {
            isPlaying = false;
        }
    }
}

// The move is made in the parent's space, so that a pointer on a canvas is not left behind when the
// camera moves.
Routine RelativeAnimation::MoveTo(AnimationPoint point) {
    Node &node = GetNode();
    const Vec2 fromPosition = node.LocalPosition();
    const float fromRotation = node.Rotation();
    const Vec2 fromScale = node.LocalScale();
    const Vec2 target = GetNewPosition(point);
    const Vec2 toPosition = node.Parent() ? node.Parent()->ToLocal(target) : target;
    const float toRotation = GetNewRorartion(point);
    const Vec2 toScale = GetNewScale(point);

    // A duration of 0 still gets a step, with done at 1, which puts the node on the waypoint at
    // once.
    for (float time = 0; time <= point.animationSped;) {
        time += scaledTime ? Time::Delta() : Time::RealDelta();
        const float done = point.animationSped > 0 ? time / point.animationSped : 1;
        node.SetLocalPosition(Lerp(fromPosition, toPosition, done));
        node.SetRotation(LerpAngle(fromRotation, toRotation, done));
        node.SetLocalScale(Lerp(fromScale, toScale, done));
        co_await Pause(frequensy);
    }
    co_await Pause(point.delay);
}

} // namespace lochos
