#pragma once

#include <algorithm>
#include <cstdint>

namespace lochos {

/// The clocks of the running App, in seconds. Game time is real time multiplied by the scale; a
/// scale of 0 holds it and stops the fixed steps, while frames and real time go on.
class Time {
public:
    /// Game time of this frame; inside a fixed step, the length of the step.
    static float Delta() { return _state.inFixedStep ? _state.fixedStep : _state.delta; }
    static float RealDelta() { return _state.realDelta; }
    static double Now() { return _state.now; }
    static double RealNow() { return _state.realNow; }
    static std::uint64_t FrameCount() { return _state.frame; }

    static float Scale() { return _state.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { _state.scale = std::max(scale, 0.0F); }

    /// Game time between fixed steps: 0.02 unless changed.
    static float FixedStep() { return _state.fixedStep; }
    static void SetFixedStep(float seconds) { _state.fixedStep = std::max(seconds, 0.001F); }
    /// How far game time has run into the next fixed step, from 0 to 1.
    static float StepFraction() {
        return std::clamp(static_cast<float>(_state.unstepped) / _state.fixedStep, 0.0F, 1.0F);
    }

private:
    friend class App;

    /// A longer frame counts as this long in game time, so that a stall does not snowball.
    static constexpr float LONGEST_FRAME = 0.1F;

    struct State {
        double now;
        double realNow;
        double unstepped;
        std::uint64_t frame;
        float delta;
        float realDelta;
        float scale;
        float fixedStep;
        bool inFixedStep;
    };
    static constexpr State START{0, 0, 0, 0, 0, 0, 1, 0.02F, false};

    static void Reset() { _state = START; }
    static void BeginFrame(float realSeconds) {
        ++_state.frame;
        _state.realDelta = realSeconds;
        _state.delta = std::min(realSeconds, LONGEST_FRAME) * _state.scale;
        _state.realNow += _state.realDelta;
        _state.now += _state.delta;
        _state.unstepped += _state.delta;
    }
    /// Enters the next fixed step if one is due, and leaves the last one otherwise.
    static bool NextFixedStep() {
        _state.inFixedStep = _state.unstepped >= _state.fixedStep;
        if (_state.inFixedStep)
            _state.unstepped -= _state.fixedStep;
        return _state.inFixedStep;
    }

    static inline constinit State _state = START;
};

} // namespace lochos
