/*
 * Builds single progress panels on the test screen, changes the player's progress behind them and
 * checks what they display. The score panel is driven by time: it gathers changes for a second
 * before it shows them. The equipment panel is driven by calls, so each change of the known kinds
 * is followed by a Reset before the icons are read.
 */
#include "content/kit/kit.h"
#include "content/level/progress_panels.h"
#include "data/progress/player_progress.h"
#include "engine/ui/world_text.h"
#include "level/flow/game_manager.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "screens/market/score_panel.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using test::UiDriver;
using testing::ElementsAre;

class ProgressPanels : public testing::Test {
protected:
    static Node &Build(Template::Builder build) {
        return Template("Panel", std::move(build)).Instantiate(&test::GameStage::Screen());
    }

    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (const WorldText *text : Scene::Get().FindComponents<WorldText>())
            if (text->Enabled())
                texts.push_back(text->Text());
        return texts;
    }

    // Declared before `progress`, since members are initialised in this order and the stage has to
    // be up when GameManager is asked for its progress.
    test::GameStage stage;
    PlayerProgress &progress = GameManager::Instance()->Progress();
};

TEST_F(ProgressPanels, ChangesOfOneSecondFloatOffAsOneSum) {
    DSPlayerScore &score = progress.Score();
    score.silver.SetValue(2000);
    Node &panel = Build([](Node &node) { AddScorePanel(node, "Score"); });
    EXPECT_EQ(UiDriver::TextOf("Silver"), "2 000");

    score.silver.Add(-30);
    score.gold.Add(5);
    stage.Seconds(0.5F);
    score.silver.Add(-45);
    score.gold.Add(-5);
    // The change half a second ago has started the sum but not yet reached the label.
    EXPECT_EQ(UiDriver::TextOf("Silver"), "2 000");
    stage.Seconds(0.6F);
    EXPECT_EQ(UiDriver::TextOf("Silver"), "1 925");
    // Silver gives -30 - 45 = -75. Gold gives 5 - 5 = 0, and a sum of zero floats no text.
    EXPECT_THAT(FloatingTexts(), ElementsAre("-75"));

    // Being hidden in mid-sum does not stop later changes from showing.
    score.silver.Add(-25);
    panel.SetActive(false);
    stage.Seconds(2);
    panel.SetActive(true);
    score.silver.Add(100);
    stage.Seconds(1.1F);
    EXPECT_EQ(UiDriver::TextOf("Silver"), "2 000");
    // The -25 from before the panel was hidden is in the balance, 1925 - 25 + 100 = 2000, but not
    // in the floating sum, which would otherwise be +75.
    EXPECT_THAT(FloatingTexts(), ElementsAre("+100"));
}

TEST_F(ProgressPanels, KindsAreInOrderAndFadedUntilTheyAreKnown) {
    auto &panel = *Build([](Node &node) {
                       AddAllowedEquipmentPanel(node, "Kinds");
                   }).GetInChildren<AllowedEquipmantPanel>();
    // A known kind is told by its icon's full alpha, and the names come in the order of the nodes,
    // which the tests compare as well.
    const auto brightKinds = [&panel] {
        std::vector<std::string> names;
        for (const Image *icon : panel.GetNode().GetAllInChildren<Image>())
            if (icon->GetColor().a == 1)
                names.push_back(icon->GetNode().Name());
        return names;
    };
    progress.GetEquipment().AddTempValue(Item::Load<Equipment>("weapon_kopis").stats);
    progress.GetEquipment().AddTempValue(Item::Load<Equipment>("helmet_imperial").stats);
    panel.Reset(false);
    const int all = panel.GetNode().ChildCount();
    // The two kinds just added as temporary values are still faded here; they appear alone after
    // Reset(true).
    EXPECT_THAT(brightKinds(), ElementsAre("shield_hoplon", "weapon_doru"));
    EXPECT_FALSE(panel.GetNode().FindChild("helmet_none"));

    panel.Reset(true);
    EXPECT_EQ(panel.GetNode().ChildCount(), 2);
    // The helmet comes first although the kopis was added before it, so the order is the panel's
    // own.
    EXPECT_THAT(brightKinds(), ElementsAre("helmet_imperial", "weapon_kopis"));

    Node::Create("Cheat").Add<OpenAllEquipmant>();
    stage.Frames();
    panel.Reset(false);
    // `all` was counted while most kinds could still be faded, so equality means that each of them
    // is now bright.
    EXPECT_EQ(std::ssize(brightKinds()), all);
}

} // namespace
} // namespace lochos
