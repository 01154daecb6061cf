/*
 * Places small layout and canvas components on a real canvas, lets frames pass and compares the
 * resulting sizes, positions and visibility with figures worked out by hand. Most cases follow one
 * path: build the nodes, set the component's fields, run app.Frames() so that the component acts,
 * then read the neighbour it drives, such as a GridLayout, Label or Camera. Canvas, camera, mouse
 * and app are shared through the fixture, so nodes made earlier in a case are still there later in
 * it.
 */
#include "content/kit/kit.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "support/ui_stage.h"
#include "ui/layout/confirm_panel.h"
#include "ui/layout/grid_helpers.h"
#include "ui/layout/screen_helpers.h"
#include "ui/layout/small_components.h"
#include "ui/layout/ui_line_connector.h"
#include "ui/layout/ui_line_renderer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace lochos::test {
namespace {

class LayoutHelpers : public testing::Test, public UiStage {
protected:
    /// Builds a node asleep, so that its components wake with their settings.
    Node &Build(const Template::Builder &build) {
        return Template("Node", build).Instantiate(&canvas);
    }

    // The components answer to a new window size while frames run, so the frames here must come
    // before any expectation about it.
    void Resize(int width, int height) {
        Window::Get().Resize(width, height);
        app.Frames();
    }
};

TEST_F(LayoutHelpers, FlexibleGridSharesSpareWidthOrShrinksItsCells) {
    struct Case {
        float cell, padding, expectedCell, expectedGap;
    };
    // In a width of 1000, three cells of 300 leave 100 to share and the gap comes out at 25. Three
    // cells of 500 would need 1500, so they shrink to 312.5 and the gap falls to 0.
    for (const Case &given : {Case{0.3F, 0.025F, 300, 25}, Case{0.5F, 0.05F, 312.5F, 0}}) {
        Node &node = kit::Sized(kit::AddGrid(canvas, "Grid", 0, {}), {1000, 500});
        auto &helper = node.Add<FlexibleGridLayout>();
        helper.colCount = 3;
        helper.fCellWidth = given.cell;
        helper.fPadding = {given.padding, given.padding, 0.011F, 0};
        app.Frames();
        const GridRules &grid = node.Require<GridLayout>().Rules();
        EXPECT_NEAR(grid.cellSize.y, given.expectedCell, 0.01F);
        EXPECT_NEAR(grid.spacing.y, given.expectedGap, 0.01F);
        // 0.011 of the height of 500 is 5.5, and the padding keeps whole units only, hence 5 in
        // both cases.
        EXPECT_EQ(grid.padding.top, 5);
    }
}

TEST_F(LayoutHelpers, TwoColumnsKeepFillingTheirParent) {
    Node &parent = kit::AddBox(canvas, "Parent", {100, 100});
    kit::AsColumn(parent, 0, Padding::Sides(20));
    Node &grid = kit::AddGrid(parent, "Grid", 2, {1, 1}, {10, 10});
    grid.Add<GridLayoutCellWidth>();
    app.Frames();
    kit::Sized(parent, {450, 100});
    app.Frames();
    // 450 less 20 on each side is 410; less the gap of 10 it leaves 400, or 200 for each of two
    // columns. The parent grew after the first frames, so a width computed just once would fail
    // here. The cell height of 1 is left as it was.
    EXPECT_EQ(grid.Require<GridLayout>().Rules().cellSize, (Vec2{200, 1}));
}

TEST_F(LayoutHelpers, SizesFollowTheScreen) {
    Resize(2560, 1080);
    const Node &node = Build([](Node &made) {
        kit::AsRow(made);
        made.Add<Label>();
        made.Add<LayoutElement>();
        made.Add<ScaleByScreenSize>();
        made.Add<LayoutElementPrefSizeByMainCameraHeightPercent>().prefWidthPercent = 0.25F;
        made.Add<LinearLayoutPercentSpacingByMainCamHeight>().paddindPercentByMainCamHeight.left =
            3;
        made.Add<FontSizeByMainCameraHeightPercent>().persent = 0.05F;
    });
    app.Frames();
    EXPECT_EQ(node.LocalScale().x, 1.5F);
    // A quarter of the screen's width, 0.25 * 2560 = 640; a quarter of the height would be 270.
    EXPECT_EQ(node.Require<LayoutElement>().Rules().preferredWidth, 640);
    // Here the number is a percentage and not a fraction: 3 percent of 1080 is 32.4, cut to 32.
    EXPECT_EQ(node.Require<LinearLayout>().GetPadding().left, 32);
    // The expected size is a physical one: 10 mm, at 25.4 mm to the inch, turned into pixels by
    // the screen's DPI.
    EXPECT_FLOAT_EQ(node.Require<Label>().FontSize(), 10 / 25.4F * Screen::Dpi());
}

TEST_F(LayoutHelpers, PreferredAspectAddsBands) {
    camera.GetNode().Add<PreferedCameraAspect>();
    Resize(1920, 1080);
    // Read as two corners, the picture is 1920 by 960 with bands of 60 above and below. The wider
    // window below gives 2880 by 1440 with bands of 40 at the sides. Both are 2:1.
    EXPECT_EQ(camera.PixelRect(), (Rect{{0, 60}, {1920, 1020}}));
    Resize(2960, 1440);
    EXPECT_EQ(camera.PixelRect(), (Rect{{40, 0}, {2920, 1440}}));
}

TEST_F(LayoutHelpers, LineHasTwoCapsAndJoints) {
    auto &line = canvas.AddChild("Line").Add<UILineRenderer>();
    line.SetPoints({{0, 0}, {100, 0}});
    std::vector<Vec2> ends;
    for (const UiQuad &quad : line.Quads())
        ends.push_back({quad[2].position.x, quad[2].uv.x});
    // One segment yields five quads. The caps take 24 at either end, so the inner ends lie at 24
    // and 100 - 24 = 76, where the texture is at its middle, 0.5; only the last quad reaches 1.
    EXPECT_THAT(ends, testing::ElementsAre(Vec2{24, 0.5F}, Vec2{24, 0.5F}, Vec2{76, 0.5F},
                                           Vec2{76, 0.5F}, Vec2{100, 1}));
    EXPECT_EQ(line.Quads().front()[0].position, (Vec2{0, -1}));

    line.SetPoints({{5, 5}});
    // The call matters for its side effect: building quads from fewer than two points replaces
    // them with a default line from (0, 0) to (1, 1).
    line.Quads();
    EXPECT_THAT(line.Points(), testing::ElementsAre(Vec2{0, 0}, Vec2{1, 1}));
}

TEST_F(LayoutHelpers, ConnectorRunsStraightOrByAnElbowInCanvasUnits) {
    Resize(2560, 1440);
    UiRect &previous = AddRect(canvas, "Previous", {300, 100});
    auto &connector = AddRect(canvas, "Next", {300, 200}).GetNode().Add<UILineConnector>();
    connector.line = &connector.GetNode().AddChild("Line").Add<UILineRenderer>();
    connector.SetPrevObj(&previous.GetNode());
    connector.updateLine = true;
    app.Frames();
    // Both rects have x = 300, so two points are enough for a straight line.
    EXPECT_EQ(connector.line->Points().size(), 2U);

    // Nothing tells the connector about this move; with updateLine on, the frames alone must bring
    // the new route.
    previous.SetAnchoredPosition({100, 100});
    app.Frames();
    ASSERT_EQ(connector.line->Points().size(), 4U);
    // Points are relative to Next, which puts Previous at (100 - 300, 100 - 200) = (-200, -100).
    // The elbow turns halfway along x, at -100, and runs from y = -100 to Next's own 0.
    EXPECT_LT(Distance(connector.line->Points()[1], {-100, -100}), 0.05F);
    EXPECT_LT(Distance(connector.line->Points()[2], {-100, 0}), 0.05F);
}

TEST_F(LayoutHelpers, SameSizeStaysInPlaceAndMarksShowFromTheFirstFrame) {
    UiRect &rect = AddRect(canvas, "Copy", {30, 40}, {1, 1});
    Node &node = rect.GetNode();
    // The model stands at another place on purpose: only its size may be taken over, while the
    // copy keeps its own position.
    node.Add<UISameSizeAs>().sameSizeAs = &AddRect(canvas, "Model", {500, 500}, {70, 90});
    node.Add<Toggle>();
    auto &marks = node.Add<ToggleDoubleCheckmarks>();
    marks.markToggleOn = &kit::AddImage(node, "On", "");
    marks.markToggleOff = &kit::AddImage(node, "Off", "");
    app.Frames();
    EXPECT_EQ(rect.Size(), (Vec2{70, 90}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{30, 40}));
    // The toggle starts switched off, so the "on" mark has to be hidden before anything is
    // clicked.
    EXPECT_FALSE(marks.markToggleOn->GetNode().IsActive());
    mouse.Click(node);
    EXPECT_TRUE(marks.markToggleOn->GetNode().IsActive());
    EXPECT_FALSE(marks.markToggleOff->GetNode().IsActive());
}

TEST_F(LayoutHelpers, ConfirmPanelAnswersOnlyYesAndHides) {
    Build([](Node &node) {
        kit::AsColumn(kit::Sized(node, {300, 300}));
        node.Add<CanvasGroup>();
        auto &panel = node.Add<ConfirmPanel>();
        panel.header = &kit::AddLabel(node, "Header");
        panel.info = &kit::AddLabel(node, "Info");
        panel.buttonYes = &kit::AddButton(node, "Yes", "Yes");
        panel.buttonNo = &kit::AddButton(node, "No", "No");
    });
    int answers = 0;
    for (const char *button : {"No", "Yes"}) {
        // Checked before each Show(): in the first round the panel must have hidden itself on
        // waking, in the second the "No" must have closed it.
        EXPECT_FALSE(UiDriver::CanReach(button));
        ConfirmPanel::Instance()->Show("Retreat?", "", [&answers] { ++answers; });
        mouse.Click(button);
    }
    // Without a callback "Yes" still has to close the panel, and the count stays at the 1 from the
    // loop.
    ConfirmPanel::Instance()->Show("Retreat?", "", nullptr);
    mouse.Click("Yes");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(UiDriver::CanReach("Yes"));
}

TEST_F(LayoutHelpers, CanvasHelpersAndRelaysActOnTheirOwnNode) {
    Camera &other = Node::Create("Other").Add<Camera>();
    const Node &world = Build([&other](Node &node) {
        // The canvas starts with a camera other than the main one, so the switch can be seen.
        node.Add<Canvas>(Canvas::Space::World).SetCamera(&other);
        node.Add<SetCanvasRenderMainCamera>();
    });
    EXPECT_EQ(world.Require<Canvas>().GetCamera(), &camera);

    // Hidden, and still at work: its toggle shows the right mark.
    const Node &hidden = Build([](Node &node) {
        kit::Sized(node, {200, 200});
        node.Add<CanvasGroup>();
        node.Add<HideCanvasOnAvake>();
        node.Add<Toggle>(true);
        auto &marks = node.Add<ToggleDoubleCheckmarks>();
        marks.markToggleOn = &kit::AddImage(node, "On", "");
        marks.markToggleOff = &kit::AddImage(node, "Off", "");
    });
    app.Frames();
    EXPECT_TRUE(hidden.IsActive());
    // Hiding is done through the group's alpha and not by deactivating the node, which is why the
    // toggle can still set its marks.
    EXPECT_EQ(hidden.Require<CanvasGroup>().alpha, 0);
    EXPECT_FALSE(UiDriver::CanReach("On"));
    EXPECT_TRUE(hidden.FindChild("On")->IsActive());
    EXPECT_FALSE(hidden.FindChild("Off")->IsActive());

    // Listeners that come and go from other threads hear the clicks while they are there.
    auto &button = AddRect(canvas, "Custom", {0, 0}, {100, 100}).GetNode().Add<CustomButton>();
    std::atomic<int> heard = 0;
    const auto hear = [&heard, &button](const PointerEventData &event, CustomButton &sender) {
        // A call counts only if it carries a pointer position and names this very button as its
        // sender.
        if (event.position != Vec2{} && &sender == &button)
            ++heard;
    };
    constexpr int THREADS = 4;
    constexpr int EACH = 200;
    // One key list per thread, all made before the threads start, so that the button's listener
    // list is the only thing they change together.
    std::vector<std::vector<int>> keys(THREADS);
    const auto onThreads = [&](const std::function<void(std::vector<int> &)> &work) {
        std::vector<std::thread> threads;
        for (std::vector<int> &own : keys)
            threads.emplace_back([&work, &own] { work(own); });
        for (std::thread &thread : threads)
            thread.join();
    };
    onThreads([&](std::vector<int> &own) {
        for (int i = 0; i < EACH; ++i)
            own.push_back(button.OnClick.Add(hear));
    });
    mouse.Click("Custom");
    EXPECT_EQ(heard, THREADS * EACH);
    onThreads([&](const std::vector<int> &own) {
        // Each thread takes back the first 100 of its own 200 keys, so 4 * 100 = 400 listeners
        // must remain.
        for (int i = 0; i < EACH / 2; ++i)
            button.OnClick.Remove(own[static_cast<std::size_t>(i)]);
    });
    heard = 0;
    mouse.Click("Custom");
    EXPECT_EQ(heard, THREADS * EACH / 2);

    auto &group = canvas.AddChild("Group").Add<ToggleGroup>();
    auto &reverse = group.GetNode().Add<ToggleGroupAllowSwitchOffReverse>();
    for (const bool allow : {true, false}) {
        reverse.AllowSwitchOffReverce(allow);
        EXPECT_EQ(group.allowSwitchOff, !allow);
    }
}

} // namespace
} // namespace lochos::test
