#pragma once

#include "engine/storage/text_store.h"
#include "services/local/service_text.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lochos {

/// One achievement as the service defines it.
struct Achievement {
    std::string id;
    ServiceText name;
    ServiceText description;
    /// The key of a sprite.
    std::string icon;
    /// How many steps unlock it; 0 for one that is not counted in steps.
    int steps = 0;
    bool hidden = false;

    int Goal() const { return steps > 0 ? steps : 1; }
};

std::vector<Achievement> LoadAchievements(const std::filesystem::path &file);

/// How far a profile has come with its achievements, kept in its folder. An achievement is listed
/// once it has been revealed. Every operation throws when the disk lets it down.
class AchievementBook {
public:
    using Steps = std::map<std::string, int>;

    explicit AchievementBook(const std::filesystem::path &folder) : _store(folder) {}

    Steps Read();
    /// Moves the achievement to `next(steps done)`, but never back and never past its goal.
    void Advance(const Achievement &achievement, const std::function<double(int)> &next);

private:
    TextStore _store;
};

} // namespace lochos
