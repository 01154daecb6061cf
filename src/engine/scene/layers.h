#pragma once

#include <cstdint>
#include <initializer_list>

namespace lochos {

/// One of 32 kinds of node. Layers decide what collides, what a cast meets and what a camera
/// sees. The game numbers and names its own; the engine knows only the default.
enum class Layer : std::uint8_t { DEFAULT = 0 };

inline constexpr int LAYER_COUNT = 32;

/// A set of layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1U << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            _bits |= LayerMask(layer)._bits;
    }
    static constexpr LayerMask All() { return FromBits(~0U); }

    constexpr bool Contains(Layer layer) const { return Overlaps(layer); }
    constexpr bool Overlaps(LayerMask other) const { return (_bits & other._bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(_bits & ~other._bits); }
    constexpr bool operator==(const LayerMask &) const = default;

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

} // namespace lochos
