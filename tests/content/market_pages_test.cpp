// With LOCHOS_SCREENSHOTS set to a folder, a picture of every page is saved there.

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "data/settings/settings.h"
#include "data/text/localization.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/storage/resources.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_text.h"
#include "level/flow/game_manager.h"
#include "screens/live_records.h"
#include "support/market_stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lochos::test {
namespace {

// Null when the variable is not set; the stage then runs headless and no pictures are saved.
const char *ScreenshotFolder() { return std::getenv("LOCHOS_SCREENSHOTS"); }

/// A squad in the middle of a campaign, by language.
class MarketPages : public testing::TestWithParam<LanguageCode>, public MarketStage {
protected:
    MarketPages()
        : MarketStage(ScreenshotFolder() ? DisplayMode::Offscreen : DisplayMode::Headless) {
        using enum EquipmentStats::Durability;
        // The language is put into the settings and recorded there, and then handed to the game
        // manager as well.
        GameManager::Instance()->GetSettings().commonSettings.language = GetParam();
        GameManager::Instance()->GetSettings().RecordSettings();
        GameManager::Instance()->SetLanguage(GetParam());
        LiveProgress().Score().gold.SetValue(148);
        LiveProgress().Score().silver.SetValue(2360);
        LiveProgress().Score().expirience.SetValue(12915);
        // Leaves out every id divisible by 3, so 4 and 5 are allowed and 6 is not, and the pages
        // get both allowed and withheld equipment to show.
        for (const Equipment *piece : Resources::Get().LoadAllComponents<Equipment>(""))
            if (!piece->stats.empty && piece->stats.id % 3 != 0)
                LiveProgress().GetEquipment().AllowThisEquipment(piece->stats);

        const EquipmentStack helmet = Pieces("helmet_chalcidian", 1, WORN);
        const EquipmentStack loot = Pieces("body_linotorax", 12, DAMAGED);
        PlayerInventory().SetHelmet(&helmet);
        PlayerInventory().SetCell(0, &loot);
        // The counter rises before it is used, so the first units get 37, 74, 100 (111 cut down)
        // and 18 (148 - 130). The remainder is never 0 for the first 27, so they live, and units
        // after them are dead.
        for (int i = 0; const Ref<Unit> &unit : Squad::playerSquadInstance->Units())
            unit->SetHealth(++i > 27 ? 0 : static_cast<float>(std::min(100, i * 37 % 130)));
    }

    // Leaves the window at 1280 by 720, the last of the sizes, so the clicks that follow a check
    // happen at that size.
    void ExpectToFit(std::string_view page) {
        for (const Vec2i size : {Vec2i{1024, 768}, {2560, 1080}, {1280, 720}}) {
            // Two frames pass before measuring, so that the labels are laid out for the new size.
            Window::Get().Resize(size.x, size.y);
            Frames(2);
            EXPECT_THAT(UiDriver::OverflowingLabels(), testing::IsEmpty()) << page;
            // Only the width tells the sizes apart in the file name, so two sizes of equal width
            // would overwrite each other's picture.
            if (const char *folder = ScreenshotFolder())
                Renderer::Get().SaveScreenshot(
                    fmt::format("{}/{}_{}_{}.png", folder, page, GetParam(), size.x));
        }
    }
};

// One walk through all tabs: each page is measured in the state that the earlier steps left, so
// the order of the steps matters.
TEST_P(MarketPages, EveryTextFits) {
    OpenMarket();
    ui.Drag(PieceOf("Stall", "pilums_light"), "Supply0");
    ExpectToFit("market");

    ui.Click("HospitalTab");
    ui.Slide("Healing/Slider", 0.6F);
    ExpectToFit("hospital");

    ui.Click("StudiesTab");
    for (const char *upgrade : {"charge_startunlock", "charge_speed_moretrain"}) {
        ui.Click(upgrade);
        ui.Click("TipAction2");
    }
    ui.Drag("Offer_charge/Piece", "Skill0");
    // The skill is part of the page's name, which keeps the pictures of the five apart.
    for (const char *skill :
         {"rally_ranks", "phalanx_push", "shield_bash", "arrowWalley", "charge"}) {
        ui.Click(fmt::format("Offer_{}", skill));
        ExpectToFit(fmt::format("studies_{}", skill));
    }

    ui.Click("TrainingTab");
    // Puts a four-digit value and a partly filled progress on the page before it is measured.
    LiveProgress().Stats().rotationSpeed.SetValue(1000);
    LiveProgress().Stats().attack.SetProgress(0.4F);
    ui.Click("Train_health");
    ExpectToFit("training");

    ui.Click("ExchangeTab");
    ui.Slide("ForSilver/Slider", 0.3F);
    ExpectToFit("exchange");
    ui.Click("ForExperience/Pay");
    ExpectToFit("picker");
}

// They once drifted down over the tabs, and at 4:3 out of the window.
TEST_P(MarketPages, MoneyChangesFloatWithinTheHeader) {
    OpenMarket();
    // Looks the node up at each call, so the rectangle is the one for the current window size.
    const auto rectOf = [](const char *name) {
        return UiDriver::Find(name).Require<UiRect>().WorldRect();
    };
    for (const Vec2i size : {Vec2i{1024, 768}, {2560, 1080}, {1280, 720}}) {
        Window::Get().Resize(size.x, size.y);
        Frames(2);
        // Both losses and gains are raised, with one to five digits, for all three currencies
        // together.
        LiveProgress().Score().gold.Add(-5);
        LiveProgress().Score().silver.Add(1250);
        LiveProgress().Score().expirience.Add(-12000);
        const Rect header = rectOf("Header");
        const Rect buttons = rectOf("MenuButtons");
        // Counts sightings of enabled texts over all frames. Without the check at the end, the
        // test would pass if no text ever appeared.
        int seen = 0;
        // Long enough for those of one size to be gone before the next.
        for (int frame = 1; frame <= 32; ++frame) {
            // 32 steps of 0.05 s make 1.6 s for each size, and the picture at frame 12 is taken
            // after 0.6 s.
            Seconds(0.05F);
            for (const WorldText *text : Scene::Get().FindComponents<WorldText>()) {
                if (!text->Enabled())
                    continue;
                ++seen;
                const Rect bounds = text->WorldRect();
                // With both opposite corners inside the header, the whole rectangle is inside.
                EXPECT_TRUE(header.Contains(bounds.min) && header.Contains(bounds.max))
                    << text->Text() << " at " << size.x;
                EXPECT_FALSE(bounds.Overlaps(buttons)) << text->Text() << " at " << size.x;
            }
            if (const char *folder = ScreenshotFolder(); folder && frame == 12)
                Renderer::Get().SaveScreenshot(
                    fmt::format("{}/money_{}_{}.png", folder, GetParam(), size.x));
        }
        EXPECT_GT(seen, 0) << size.x;
    }
}

TEST_P(MarketPages, TheBagOfALevelFits) {
    OpenBag();
    ui.Click("ShowStats");
    Seconds(0.3F);
    ExpectToFit("bag");
}

// Runs each test above once per language, which the fixture reads through GetParam().
INSTANTIATE_TEST_SUITE_P(Languages, MarketPages,
                         testing::Values(Localization::ENGLISH, Localization::RUSSIAN));

} // namespace
} // namespace lochos::test
