#pragma once

#include "data/progress/player_skill.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

class SkillUpgradeButton;

/// The record of a skill in the live progress, which gets one if it has none.
std::shared_ptr<DSPlayerSkill> LiveSkillRecord(int skillId);

/// One skill's tree of upgrades. It binds its buttons to the saved record, and again whenever a
/// load or a reset has replaced that record.
class SkillsUpgrade final : public Component {
public:
    int skillId = 0;
    /// Each adds itself when it wakes.
    std::vector<Ref<SkillUpgradeButton>> Buttons;

    /// Does nothing while the buttons hold the live record. Throws for a tree with no unlock.
    void FollowLiveRecord();

    void OnStart() override { FollowLiveRecord(); }
    void OnFrame() override { FollowLiveRecord(); }

private:
    void IntButtonsReursive(SkillUpgradeButton &button);

    std::shared_ptr<DSPlayerSkill> _record;
};

/// Keeps its node as high as another rectangle, and level with it.
class SkillsPanelScrollAndHeight final : public UiComponent {
public:
    Ref<UiRect> followTransform;

    void OnFrame() override;
};

} // namespace lochos
