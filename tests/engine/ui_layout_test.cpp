/*
 * Checks the sizes and screen positions that the UI layout works out, and how labels measure and
 * read their text, against numbers that can be followed by hand. A layout test builds rectangles
 * under the stage's canvas, changes something and asks for corners and sizes. Changes to a
 * rectangle itself are read back with no frame in between, while rows and grids are read after
 * `app.Frames()` or `RebuildLayout()`. Screen positions count from the lower left corner.
 */
#include "engine/render/window.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "support/ui_stage.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Wide enough for the rounding in 2560 / 1.5, yet an offset of a tenth of a unit still fails.
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.05F;
}

class UiLayout : public testing::Test, public UiStage {
protected:
    /// The lower left corner on the screen.
    static Vec2 CornerOf(const UiRect &rect) {
        return LocalToScreen(rect.GetNode(), rect.LocalRect().min);
    }
};

TEST_F(UiLayout, CanvasExpandsAroundTheReferenceSizeAndFollowsItsCameraAtOnce) {
    const UiRect &corner = AddRect(canvas, "Corner", {10, 20}, {50, 50});
    Window::Get().Resize(1024, 768);
    app.Frames();
    // The smaller ratio to 1280 x 720 sets the scale: min(1024 / 1280, 768 / 720) = 0.8, and 768 /
    // 0.8 = 960.
    EXPECT_THAT(canvas.Require<UiRect>().Size(), IsAbout(1280, 960));
    Window::Get().Resize(2560, 1080);
    app.Frames();
    // Now the height decides, with min(2, 1.5) = 1.5. The same scale puts the corner at (10, 20)
    // on pixel (15, 30) below.
    EXPECT_THAT(canvas.Require<UiRect>().Size(), IsAbout(2560 / 1.5, 720));

    // No frame runs between a camera change and the question, so a canvas that caught up on the
    // next update would fail.
    camera.GetNode().SetPosition({-50, 8});
    EXPECT_THAT(CornerOf(corner), IsAbout(15, 30));
    camera.SetOrthographicSize(40);
    EXPECT_THAT(CornerOf(corner), IsAbout(15, 30));
}

TEST_F(UiLayout, RectanglesAnswerAtOnceEvenAsleep) {
    UiRect &parent = AddRect(canvas, "Parent", {100, 100}, {200, 100});
    // With the parent inactive and no frame run, the answers below have to be worked out when they
    // are asked for.
    parent.GetNode().SetActive(false);
    UiRect &filler = AddRect(parent.GetNode(), "Filler");
    filler.Stretch({10, 20, 30, 40});
    UiRect &band = AddRect(parent.GetNode(), "Band");
    band.Dock(Align::Top, 25, Padding::All(5));
    parent.SetSize({400, 300});

    // The padding goes left, right, top, bottom: 400 - 10 - 20 = 370 and 300 - 30 - 40 = 230, with
    // the corner at 100 + 10 and 100 + 40.
    EXPECT_THAT(filler.Size(), IsAbout(370, 230));
    EXPECT_THAT(CornerOf(filler), IsAbout(110, 140));
    EXPECT_THAT(band.Size(), IsAbout(390, 25));
    // The top edge is at 100 + 300, less 5 of padding and the band's own 25.
    EXPECT_THAT(CornerOf(band), IsAbout(105, 370));
}

TEST_F(UiLayout, MovingTheNodeMovesTheRectangleAndAnotherParentKeepsItsSize) {
    Node &cell = AddRect(canvas, "Cell", {100, 100}, {80, 80}).GetNode();
    UiRect &piece = AddRect(cell, "Piece");
    piece.Stretch();
    // The piece has its size from stretching over the cell. Under the canvas it must stay 80 x 80
    // and not stretch over the new parent.
    piece.GetNode().SetParent(&canvas);
    EXPECT_THAT(piece.Size(), IsAbout(80, 80));
    EXPECT_THAT(CornerOf(piece), IsAbout(100, 100));

    piece.GetNode().SetPosition(camera.ScreenToWorldPoint({130, 90}));
    piece.GetNode().SetParent(&cell);
    // The screen point (130, 90) less the cell's corner (100, 100).
    EXPECT_THAT(piece.AnchoredPosition(), IsAbout(30, -10));
    piece.SetAnchoredPosition({});
    EXPECT_THAT(CornerOf(piece), IsAbout(100, 100));
    // A zero delta shows that the piece still stretches over the cell after the round trip.
    EXPECT_THAT(piece.SizeDelta(), IsAbout(0, 0));
}

TEST_F(UiLayout, RowSharesItsRoomAndFollowsItsChildren) {
    Node &row = AddRect(canvas, "Row", {}, {400, 50}).GetNode();
    row.Add<LinearLayout>(LinearRules{Axis::Horizontal, 10, Padding::All(5)});
    UiRect &fixed = AddRect(row, "Fixed", {}, {100, 20});
    UiRect &flexible = AddRect(row, "Flexible", {}, {50, 20});
    flexible.GetNode().Add<LayoutElement>(ElementRules{.minWidth = 10, .flexibleWidth = 1});
    app.Frames();
    EXPECT_THAT(CornerOf(flexible), IsAbout(115, 25));
    // What is left of 400 after 2 * 5 of padding, 10 of spacing and the fixed 100.
    EXPECT_FLOAT_EQ(flexible.Width(), 280);

    row.Require<UiRect>().SetSize({150, 50});
    flexible.GetNode().SetSiblingIndex(0);
    app.Frames();
    // 150 - 10 - 10 - 100 = 30, still above the minimum of 10. The flexible child now comes first,
    // so the fixed one starts at 5 + 30 + 10 = 45.
    EXPECT_FLOAT_EQ(flexible.Width(), 30);
    EXPECT_THAT(CornerOf(fixed), IsAbout(45, 25));

    flexible.GetNode().SetActive(false);
    app.Frames();
    // An inactive child gives up its spacing too, which leaves just the padding of 5.
    EXPECT_THAT(CornerOf(fixed), IsAbout(5, 25));
}

TEST_F(UiLayout, GridFillsRowsFromTheTop) {
    UiRect &grid = AddRect(canvas, "Grid", {}, {170, 0});
    grid.GetNode().Add<GridLayout>(GridRules{.cellSize = {50, 30}, .spacing = {10, 4}});
    grid.GetNode().Add<SizeFitter>(FitRules{.height = true});
    for (int i = 0; i < 5; ++i)
        AddRect(grid.GetNode(), "Cell");
    app.Frames();
    // Three cells fill the width, 3 * 50 + 2 * 10 = 170, so five cells need two rows: 2 * 30 + 4 =
    // 64.
    EXPECT_FLOAT_EQ(grid.Height(), 64);
    // Child 2 ends the top row, at y = 64 - 30. Child 4 is second in the bottom row.
    EXPECT_THAT(CornerOf(grid.GetNode().Child(2).Require<UiRect>()), IsAbout(120, 34));
    EXPECT_THAT(CornerOf(grid.GetNode().Child(4).Require<UiRect>()), IsAbout(60, 0));
}

TEST_F(UiLayout, HiddenPanelFitsItsWrappedTextAndLeavesOutDoomedRows) {
    UiRect &panel = AddRect(canvas, "Panel", {}, {120, 0});
    Node &node = panel.GetNode();
    node.SetActive(false);
    node.Add<LinearLayout>(LinearRules{.padding = Padding::All(10)});
    node.Add<SizeFitter>(FitRules{.height = true});
    // No frame follows `Destroy()` before the rebuild, and a row that still counted would add 500
    // to the height.
    AddRect(node, "OldRow", {}, {10, 500}).GetNode().Destroy();
    auto &label =
        node.AddChild("Label").Add<Label>("Shields locked, щиты сомкнуты", TextStyle{.size = 20});
    panel.RebuildLayout();
    // The padding leaves 100 for the text, which wraps into four lines of 25.
    EXPECT_FLOAT_EQ(panel.Height(), 20 + 4 * 25);

    node.SetActive(true);
    label.SetText("Hold");
    app.Frames();
    EXPECT_FLOAT_EQ(panel.Height(), 20 + 25);
}

TEST_F(UiLayout, LabelShrinksBeforeItSplitsAWordAndReportsWhatStillOverflows) {
    auto &label = AddRect(canvas, "Label", {}, {100, 60})
                      .GetNode()
                      .Add<Label>("Lacedaemonians", TextStyle{.size = 20, .minSize = 10});
    EXPECT_FALSE(label.Overflows());
    // One line at size 20 is 25 high, so less than that means a single line in smaller type, which
    // nearly fills the width of 100.
    EXPECT_LT(label.ShownSize().y, 25);
    EXPECT_NEAR(label.ShownSize().x, 98, 2.1F);
    // The word needs a size below 18 to fit on one line, so raising the minimum makes it overflow,
    // and the label must notice without a frame.
    label.EditStyle().minSize = 18;
    EXPECT_TRUE(label.Overflows());
}

TEST_F(UiLayout, RichTextHidesOnlyTheTagsThatItKnows) {
    const auto shown = [](std::string_view text) {
        const TextStyle style;
        RichTextReader reader(text, style);
        // Each red character is written as R, so one string shows both what is visible and where
        // the colour applies.
        std::u32string result;
        while (const auto character = reader.Next())
            result += reader.GetColor() == Colors::RED ? U'R' : *character;
        return result;
    };
    // The second closing tag has nothing left to close and is hidden all the same.
    EXPECT_EQ(shown("a<color=#FF0000>b<b>c</color>я</b></b>"), U"aRRя");
    EXPECT_EQ(shown("<font=\"No Such/../Font\"><mark=#000000>x\r\n"), U"x\n");
    // An unknown tag, a colour of the wrong length and a tag without its end stay as plain text.
    EXPECT_EQ(shown("1 < 2 <u> <color=#12> <b"), U"1 < 2 <u> <color=#12> <b");
    // Broken UTF-8 gives question marks: one for each of the two stray bytes, and one for the two
    // bytes of the character that is cut short.
    EXPECT_EQ(shown("\xFF\xD0z\xE2\x82"), U"??z?");
    EXPECT_GT(canvas.Add<Label>("<font=\"No Such/../Font\">x").ShownSize().x, 0);
}

TEST_F(UiLayout, ClipEndsOnItsLastPose) {
    auto &player = Node::Create("Slider").Add<AnimationPlayer>();
    player.AddClip({"Open", 0.25F, [](Node &node, float progress) {
                        node.SetLocalPosition({progress * 10, 0});
                    }});
    player.Play("Open");
    app.Frames(5);
    // Progress 0.4 of a 0.25 second clip, so the five frames cover 0.1 seconds.
    EXPECT_THAT(player.GetNode().LocalPosition(), IsAbout(4, 0));
    app.Seconds(1);
    // Compared exactly, because the last call must get a progress of 1 and not the last fraction
    // before it.
    EXPECT_EQ(player.GetNode().LocalPosition().x, 10);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace lochos::test
