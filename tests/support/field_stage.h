#pragma once

#include "support/battle_stage.h"
#include "support/game_stage.h"

namespace lochos::test {

/// A running game on an open field of 200 by 200, where squads take orders and spawners work.
class FieldStage : public GameStage {
public:
    static constexpr Vec2 MIDDLE{100, 100};

    explicit FieldStage(DisplayMode display = DisplayMode::Headless);

    /// The number of the level in the whole campaign, which sets the difficulty.
    static void SetLevel(int level);
    /// A squad that stands on its slots. Its position counts from the middle of the field.
    Squad &Muster(SquadSetup setup = {});
    /// Stands the squad somewhere else, counted from the middle of the field.
    void Teleport(Squad &squad, Vec2 position);
};

} // namespace lochos::test
