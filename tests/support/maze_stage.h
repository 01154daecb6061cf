#pragma once

#include "level/ground/ground.h"
#include "support/test_app.h"

namespace lochos::test {

/// A game in which each block record has a template with nothing on it, so that a maze costs no
/// more than its walk grid.
class MazeStage : public TestApp {
public:
    /// With the game's own records, unless `dataDir` has others.
    explicit MazeStage(const std::filesystem::path &dataDir = {});

    /// A new ground for a level of that type, in place of the last.
    Ground &NewGround(GroundType type, int seed);
    /// Generates its maze. False when the work does not end.
    [[nodiscard]] bool Generate(Ground &ground, int rows, int cols);
};

/// The middle of a block's gate to the outside of the level, just inside its edge.
Vec2 OuterGateOf(const GroundBlock &block);

} // namespace lochos::test
