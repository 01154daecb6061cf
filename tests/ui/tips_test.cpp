/*
 * Drives the tip panel, the tip cards and their medallions on a running game stage and checks what
 * ends up on the screen. The fixture gives a test its own stage and mouse; the test fills the
 * shared panel or puts widgets under the stage's screen node, then reads back places, texts and
 * sprites. The panel's place is compared in canvas units, although the panel is positioned in
 * world space. Tests that measure or click widgets they built run the stage's frames first.
 */
#include "content/common/tip_widgets.h"
#include "content/kit/theme.h"
#include "content/menus/menu_parts.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"
#include "ui/dialogs/game_tips_panel.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/stats_block.h"
#include "ui/dialogs/tips_panel.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using test::UiDriver;

struct TipsTest : testing::Test {
    static TipsPanel &Tips() { return *TipsPanel::Instance(); }
    static Vec2 World(Vec2 point) {
        return MainCanvases::MainInstance()->ScreenToWorldPoint(point);
    }
    /// In canvas units.
    static Rect Place() {
        // The position goes through the canvas conversion but the size is taken as it is, and the
        // position counts as the middle of the panel.
        return Rect::Around(
            MainCanvases::MainInstance()->WorldToScreenPoint(Tips().GetNode().Position()),
            Tips().GetRect().Size());
    }

    // The stage must stay declared before the mouse, which is built from it and destroyed before
    // it.
    test::GameStage app;
    UiDriver mouse{app};
};

TEST_F(TipsTest, ShowsOnlyWhatTheDescriptionHasAndStaysOnTheScreenAsItGrows) {
    int bought = 0;
    // Two labels but only one action: the spare label must not bring up a second button. Button
    // names count from zero, so that one would be TipAction1.
    Tips().Show({.name = "Dory"}, World({0, 0}), {[] {}}, {"one", "too many"});
    EXPECT_LT(Place().min.Length(), 0.01);
    EXPECT_FALSE(UiDriver::CanReach("TipAction1"));

    Tips().Show({.name = "Sarissa",
                 .stats = {{"Reach", "4", true}, {"Speed", "-2", false}},
                 .cost = Description::CostInfo{.costAll = 12345}},
                World({900, 400}), {[] {}, [&] { ++bought; }}, {"no", "yes"});
    // This call asked for (900, 400), yet the corner is still expected at the origin: a panel that
    // is already showing keeps its place while it grows to hold stats and a cost.
    EXPECT_LT(Place().min.Length(), 0.01);
    EXPECT_THAT(UiDriver::VisibleTexts(), testing::IsSupersetOf({"Reach", "-2", "12 345"}));
    // Index 1 is the second action, the one that counts. Pressing it must leave the panel open,
    // and with two actions given there is no button at index 2.
    mouse.Click(*Tips().GetActionButtonAt(1));
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Tips().Showed());
    EXPECT_FALSE(Tips().GetActionButtonAt(2));
}

TEST_F(TipsTest, ARowOpensItADragMovesItWithTheFingerAndATapClosesIt) {
    Window::Get().Resize(2560, 1440);
    StatsBlock &row = MakeStatsRow(kit::AddBox(test::GameStage::Screen(), "Armour"));
    kit::Sized(row, {300, 30});
    row.DisplayName = false;
    row.SetName("Armour");
    app.Frames();
    mouse.Click(row);
    EXPECT_EQ(UiDriver::TextOf("TipName"), "Armour");

    // The mouse works in window pixels, and in this window two of them make one canvas unit.
    // Letting go at (1480, 620) should therefore leave the panel's centre at (740, 310).
    mouse.DragBetween({1280, 720}, {1480, 620});
    EXPECT_LT(Distance(Place().Center(), {740, 310}), 0.1);
    // The release that ends a drag must not count as the tap that closes the panel.
    ASSERT_TRUE(Tips().Showed());
    mouse.Click(Tips());
    EXPECT_FALSE(Tips().Showed());
}

TEST_F(TipsTest, ACardPutsItsPicturesAboveOrBesideItsText) {
    GameTipsPanel &card = AddGameTipsPanel(test::GameStage::Screen(), kit::Body());
    // The vector runs from the pictures to the text. A heading of 180 has the text below the
    // pictures, and 270 has it beside them.
    const auto offsetOfText = [&](SOTip::Directions direction) {
        card.SetTip({{Sprite::Find("icons/health")}, {}, "yes", true, direction});
        app.Frames();
        return card.tipsText->GetRect().WorldRect().Center() -
               card.tipsImagePlace->GetRect().WorldRect().Center();
    };
    EXPECT_NEAR(HeadingOf(offsetOfText(SOTip::Directions::HORISONTAL)), 270, 0.1);
    EXPECT_NEAR(HeadingOf(offsetOfText(SOTip::Directions::VERTICAL)), 180, 0.1);
    // SetTip has run twice by now, so a single child shows that the second tip replaced the first
    // one's picture and did not add to it.
    EXPECT_EQ(card.tipsImagePlace->GetNode().ChildCount(), 1);
    EXPECT_EQ(card.tipsText->Text(), "Yes");
}

TEST_F(TipsTest, ACardPaintsAPictogramBlackAndLeavesWhatIsPaintedInItsOwnColours) {
    struct Case {
        const char *picture;
        const char *disc;
        // Empty when the picture is itself the disc and no separate figure lies on it.
        std::optional<Color> figure;
    };
    // The first two pictures are laid on an empty medallion, tinted with ink or left untinted by
    // white. The last two fill the disc themselves.
    for (const Case &c : {Case{"icons/flag", "skin/medallion_empty", kit::INK},
                          Case{"items/consumable_pilums", "skin/medallion_empty", Colors::WHITE},
                          Case{"skills/charge", "skills/charge", std::nullopt},
                          Case{"skin/medallion_hoplite", "skin/medallion_hoplite", std::nullopt}}) {
        SCOPED_TRACE(c.picture);
        Node &card = Medallions({c.picture}).Instantiate(&test::GameStage::Screen());
        const Node &disc = *card.FindChild("Disc");
        EXPECT_EQ(disc.Require<Image>().GetSprite().Key(), c.disc);
        const Node *figure = disc.FindChild("Figure");
        // Once both sides agree, a figure that was found also has an expected colour, so reading
        // it below is valid.
        ASSERT_EQ(figure != nullptr, c.figure.has_value());
        if (figure) {
            EXPECT_EQ(figure->Require<Image>().GetSprite().Key(), c.picture);
            EXPECT_EQ(figure->Require<Image>().GetColor(), *c.figure);
        }
    }
}

TEST_F(TipsTest, EveryLoadingTipShowsPicturesThatExistOnTheCardsMedallions) {
    const GameTipsPanel &line =
        *AddRandomTip(test::GameStage::Screen()).GetInChildren<GameTipsPanel>(Node::Search::All);
    // With no tips the loop would check nothing and the test would still pass.
    ASSERT_FALSE(line.tips.empty());
    for (const SOTip &tip : line.tips) {
        SCOPED_TRACE(tip.tipText);
        ASSERT_TRUE(tip.animatedImageOriginal);
        Node &pictures = tip.animatedImageOriginal.Instantiate(&test::GameStage::Screen());
        const std::vector<Image *> images = pictures.GetAllInChildren<Image>(Node::Search::All);
        // There may be more images than pictures, since a medallion can hold a disc and a figure
        // for one picture.
        EXPECT_GE(images.size(), tip.images.size());
        for (const Image *image : images)
            EXPECT_TRUE(image->GetSprite()) << image->GetNode().Name();
    }
}

} // namespace
} // namespace lochos
