#pragma once

#include "engine/core/app_static.h"
#include "services/game_services.h"
#include "services/local/achievements.h"

#include <functional>
#include <memory>
#include <vector>

namespace lochos {

struct AchievementsPage {
    std::vector<Achievement> achievements;
    AchievementBook::Steps steps;
};

struct SavedGamesPage {
    SavedGamesRequest request;
    std::vector<SavedGame> games;
    /// Its answer says whether the saved game is gone.
    std::function<void(const SavedGame &, GameServices::Answer)> remove;
    /// To be called once, when the screen goes.
    GameServices::Selection leave;
};

struct AdvertPage {
    float secondsToReward = 0;
    /// Empty for an advert that pays nothing.
    std::function<void()> reward;
    /// To be called once, when the card goes.
    std::function<void()> close;
};

/// Draws what the local providers have to show. The game's content supplies it, so that the
/// screens wear the game's look; without one, they fail to open.
class ServiceScreens {
public:
    virtual ~ServiceScreens() = default;

    static std::unique_ptr<ServiceScreens> &Current() { return *_current; }

    virtual void Show(AchievementsPage page) = 0;
    virtual void Show(SavedGamesPage page) = 0;
    virtual void Show(AdvertPage page) = 0;

private:
    static inline AppStatic<std::unique_ptr<ServiceScreens>> _current;
};

} // namespace lochos
