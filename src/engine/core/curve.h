#pragma once

#include <initializer_list>
#include <vector>

namespace lochos {

/// A function of one variable, drawn as keys joined by straight lines. It is level before the
/// first key and after the last, and 0 when it has no keys.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key> &Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace lochos
