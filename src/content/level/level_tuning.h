#pragma once

#include "engine/storage/tuning.h"

namespace lochos {

/// assets/tuning/level.json. The names are those of the fields of Ground and CameraController.
struct LevelTuning {
    struct Maze {
        float rightWallsChanse = 0;
        float topWallsChanse = 0;
        bool willHaveLoops = false;
        float exitOnColPercentOfMap = 0;
        float exitOnRowPercentOfMap = 0;

        static void Fields(auto &self, auto &field) {
            field("rightWallsChanse", self.rightWallsChanse);
            field("topWallsChanse", self.topWallsChanse);
            field("willHaveLoops", self.willHaveLoops);
            field("exitOnColPercentOfMap", self.exitOnColPercentOfMap);
            field("exitOnRowPercentOfMap", self.exitOnRowPercentOfMap);
        }
    };
    struct View {
        /// Half the height of the view.
        float size = 0;
        /// The sizes at the two ends of the zoom.
        float nearest = 0;
        float farthest = 0;
        float height = 0;
        float aceleration = 0;
        float acurasy = 0;
        float maxSpeed = 0;

        static void Fields(auto &self, auto &field) {
            field("size", self.size);
            field("nearest", self.nearest);
            field("farthest", self.farthest);
            field("height", self.height);
            field("aceleration", self.aceleration);
            field("acurasy", self.acurasy);
            field("maxSpeed", self.maxSpeed);
        }
    };

    Maze maze;
    View camera;
    /// How far the player sees from the squad's centre under the trees.
    float forestSight = 0;

    static LevelTuning Load() { return LoadTuning<LevelTuning>("level"); }

    static void Fields(auto &self, auto &field) {
        field("maze", self.maze);
        field("camera", self.camera);
        field("forestSight", self.forestSight);
    }
};

} // namespace lochos
