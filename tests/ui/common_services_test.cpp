#include "content/common/common_scene.h"
#include "data/text/localized_strings.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/world_text.h"
#include "support/ui_driver.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/modal_info_panel.h"
#include "ui/dialogs/my_concurent_event_list.h"
#include "ui/dialogs/progress_indicator.h"
#include "ui/dialogs/toast.h"
#include "ui/effects/fade_screen.h"
#include "ui/effects/pop_up_text_controller.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace lochos {
namespace {

using test::UiDriver;

struct CommonServicesTest : testing::Test {
    CommonServicesTest() {
        Template("scene", [this](Node &root) {
            const CommonScene scene = AddCommonServices(root);
            bar = &AddProgressBar(scene.screen);
        }).Instantiate();
        app.Seconds(2.1F);
        // All of these work while the game is paused.
        Time::SetScale(0);
    }

    test::TestApp app{test::EmptyStage()};
    UiDriver mouse{app};
    Ref<ProgressIndicator> bar;
};

TEST_F(CommonServicesTest, TheDialogShowsItsButtonsWithCancelLastAndOnlyCancelHidesIt) {
    int pressed = 0;
    DialogBox &dialog = *DialogBox::Instance();
    dialog.AddCancelButton("never").AddCancelButton("no");
    dialog.AddButton("yes", [&] { ++pressed; }).SetText("Really?", false).Show(bar);
    app.Frames();

    EXPECT_EQ(dialog.GetNode().SiblingIndex(), dialog.GetNode().Parent()->ChildCount() - 2);
    EXPECT_EQ(UiDriver::TextOf("DialogTitle"), LocalizedStrings::title());
    EXPECT_EQ(UiDriver::TextOf("DialogCancel"), "no");
    EXPECT_LT(UiDriver::PointOf("DialogButton1").x, UiDriver::PointOf("DialogCancel").x);
    mouse.Click("DialogButton1");
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(dialog.Showned());

    // One built over another starts from nothing.
    dialog.AddCancelButton("close").Show(bar);
    app.Frames();
    EXPECT_EQ(UiDriver::TextOf("DialogTitle"), "Title");
    EXPECT_FALSE(UiDriver::CanReach("DialogButton1"));
    mouse.Click("DialogCancel");
    EXPECT_FALSE(dialog.Showned());
    EXPECT_FALSE(UiDriver::CanReach("DialogCancel"));
    EXPECT_EQ(dialog.Owner(), bar);
}

TEST_F(CommonServicesTest, AToastGetsItsWholeLifetimeUnlessTapped) {
    Toast &toast = *Toast::Instance();
    toast.Show("first", Toast::ToastLifetime::FAST);
    app.Seconds(0.8F);
    toast.Show("second", Toast::ToastLifetime::MEDIUM);
    app.Frames(4);
    EXPECT_NEAR(toast.GetNode().Require<CanvasGroup>().alpha, 0.75, 0.01);
    app.Seconds(1.8F);
    EXPECT_EQ(UiDriver::TextOf("Toast"), "second");
    app.Seconds(0.2F);
    EXPECT_FALSE(toast.GetNode().IsActive());

    toast.Show("third");
    app.Seconds(0.3F);
    mouse.Click("Toast");
    EXPECT_FALSE(toast.GetNode().IsActive());
}

TEST_F(CommonServicesTest, TheModalTextStaysWhileAnyLineIsPending) {
    ModalInfoPanel &panel = *ModalInfoPanel::Instance();
    for (const char *line : {"A", "B", "A"})
        panel.Add(line);
    panel.Remove("A");
    panel.Remove("C");
    EXPECT_EQ(panel.text->Text(), "B\r\nA\r\n");
    panel.Remove("A");
    EXPECT_TRUE(panel.GetNode().IsActive());
    panel.Remove("B");
    EXPECT_FALSE(panel.GetNode().IsActive());
}

TEST_F(CommonServicesTest, TheProgressBarHoldsItsFillButNotItsLabel) {
    bar->SetValue(1.204F);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(bar->valueText->Text(), "120%");
}

TEST_F(CommonServicesTest, TheFadeStopsPressesFromTheMomentItCloses) {
    FadeScreen &fade = *FadeScreen::Instance();
    const CanvasGroup &cover = fade.GetNode().Require<CanvasGroup>();
    int closed = 0;
    fade.OnFadeOn.Add(nullptr, [&] { ++closed; });
    EXPECT_EQ(cover.alpha, 0);
    EXPECT_FALSE(UiDriver::CanReach("Fade"));

    fade.FadeOn(0.5F);
    EXPECT_TRUE(UiDriver::CanReach("Fade"));
    app.Seconds(0.4F);
    EXPECT_EQ(closed, 0);
    app.Seconds(0.2F);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cover.alpha, 1);

    fade.FadeOn(0);
    EXPECT_EQ(closed, 2);
}

TEST_F(CommonServicesTest, FloatingTextsAgeInTheirOwnTimeAndAreReused) {
    PopUpTextController &texts = *PopUpTextController::Instance();
    const auto shown = [&] {
        auto labels = texts.GetNode().GetAllInChildren<WorldText>();
        std::erase_if(labels, [](const WorldText *label) { return !label->Enabled(); });
        return labels;
    };
    for (int round = 0; round < 2; ++round) {
        texts.ScaledDeltaTime = true;
        for (int i = 0; i < 31; ++i)
            texts.AddTextLabel("7", {3, 0});
        Camera::Main()->SetOrthographicSize(17);
        app.Seconds(2);
        ASSERT_EQ(shown().size(), 31);
        EXPECT_FLOAT_EQ(shown()[0]->FontSize(), 10);
        const Vec2 born = shown()[0]->GetNode().Position();

        texts.ScaledDeltaTime = false;
        app.Seconds(0.5F);
        EXPECT_LT(Distance(shown()[0]->GetNode().Position(), born + Vec2{0, 1}), 0.01);
        EXPECT_NEAR(shown()[0]->GetColor().r, 0.5, 0.01);
        app.Seconds(0.6F);
        EXPECT_THAT(shown(), testing::IsEmpty());
        EXPECT_EQ(texts.GetNode().ChildCount(), 31);
    }
}

// A blow that is blocked and three that land, on one soldier; two more beside him. They once ran
// together into "block1.5.5.5" and "21.9521.95".
TEST_F(CommonServicesTest, FloatingTextsThatRiseAtOnceOverOnePlaceStandApart) {
    Time::SetScale(1);
    PopUpTextController &texts = *PopUpTextController::Instance();
    for (const char *text : {"block", "1.5", "1.5", "1.5"})
        texts.AddTextLabel(text, {3, 0});
    texts.AddTextLabel("21.95", {-4, 0});
    texts.AddTextLabel("21.95", {-3.2F, 0.3F});
    const auto rects = [&texts] {
        std::vector<Rect> all;
        for (const WorldText *label : texts.GetNode().GetAllInChildren<WorldText>())
            if (label->Enabled())
                all.push_back(label->WorldRect());
        return all;
    };
    for (const float age : {0.0F, 0.5F}) {
        app.Seconds(age);
        const std::vector<Rect> shown = rects();
        ASSERT_EQ(shown.size(), 6);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j << " at " << age;
    }
}

/// The rectangles of the floating texts that are seen.
std::vector<Rect> ShownTexts() {
    std::vector<Rect> all;
    for (const WorldText *label :
         PopUpTextController::Instance()->GetNode().GetAllInChildren<WorldText>())
        if (label->Enabled() && label->GetColor().a > 0)
            all.push_back(label->WorldRect());
    return all;
}

// Two numbers side by side once read as one, "1919".
TEST_F(CommonServicesTest, FloatingTextsSideBySideKeepAGap) {
    Time::SetScale(1);
    PopUpTextController &texts = *PopUpTextController::Instance();
    texts.AddTextLabel("19", {0, 0});
    app.Frames();
    const Rect first = ShownTexts().at(0);
    texts.AddTextLabel("19", {first.max.x + first.Size().x / 2, 0});
    app.Frames();
    ASSERT_EQ(ShownTexts().size(), 2);
    const Rect one = ShownTexts()[0];
    const Rect other = ShownTexts()[1];
    const float gap = first.Size().y * 0.1F;
    EXPECT_TRUE(one.max.x + gap <= other.min.x || other.max.x + gap <= one.min.x ||
                one.max.y + gap <= other.min.y || other.max.y + gap <= one.min.y);
}

/// Stands over the field where a test puts it.
struct Board final : TextsKeepOff {
    Board() { StartKeepingTextsOff(); }
    ~Board() override { StopKeepingTextsOff(); }
    std::optional<Rect> Covers() const override { return rect; }
    std::optional<Rect> rect;
};

// A number rose into a plate, and a plate came down over a number.
TEST_F(CommonServicesTest, FloatingTextsKeepClearOfWhatKeepsThemOff) {
    Time::SetScale(1);
    PopUpTextController &texts = *PopUpTextController::Instance();
    Board board;
    board.rect = Rect{{-10, 1}, {10, 4}};
    texts.AddTextLabel("7", {0, 0});
    app.Seconds(0.8F);
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_FALSE(ShownTexts()[0].Overlaps(*board.rect)) << "risen into it";
    EXPECT_GT(ShownTexts()[0].max.y, 0.5F) << "it still rises to it";

    board.rect = Rect{{-10, -1}, {10, 4}};
    texts.KeepClear();
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_FALSE(ShownTexts()[0].Overlaps(*board.rect)) << "left under it";
}

/// Stands over the field where a test puts it, and counts how often it is asked where.
struct CountingBoard final : TextsKeepOff {
    CountingBoard() { StartKeepingTextsOff(); }
    ~CountingBoard() override { StopKeepingTextsOff(); }
    std::optional<Rect> Covers() const override {
        ++asked;
        return rect;
    }
    std::optional<Rect> rect;
    mutable int asked = 0;
};

// Every text asked every plate where it stood, up to three times a frame and more as it looked for
// a way out, and texts far beyond the view were kept apart as well as those in it.
TEST_F(CommonServicesTest, FloatingTextsAskWhatKeepsThemOffOnceAFrameAndKeepClearNearTheViewAlone) {
    Time::SetScale(1);
    PopUpTextController &texts = *PopUpTextController::Instance();
    CountingBoard board;
    const Rect view = Camera::Main()->WorldRect();
    // Blows on one man, one after another, and on a row of men.
    for (int i = 0; i < 20; ++i) {
        texts.AddTextLabel("12", view.Center());
        texts.AddTextLabel("7", {view.min.x + 2 + static_cast<float>(i), view.min.y + 2});
    }
    app.Frames(10);
    EXPECT_LE(board.asked, 11) << "once a frame, and once for the texts born before the first";
    const std::vector<Rect> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 40);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j;

    // The board comes over a text far beyond the view: it is put out from under it only once the
    // view comes near.
    app.Seconds(1.1F);
    const Vec2 far = view.Center() + Vec2{view.Size().x * 4, 0};
    texts.AddTextLabel("9", far);
    board.rect = Rect::Around(far, {10, 10});
    app.Frames();
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_TRUE(ShownTexts()[0].Overlaps(*board.rect));
    Camera::Main()->GetNode().SetPosition(far);
    app.Frames();
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_FALSE(ShownTexts()[0].Overlaps(*board.rect));
}

/// The processor time of this thread, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each text was compared with every older one, and laid out again for each comparison: a fight of
// 3000 took six times as long as its physics. Ten times the texts, all in view, must cost about
// ten times as much to keep apart, not a hundred.
TEST_F(CommonServicesTest, FloatingTextsCostAsMuchMoreAsThereAreMoreOfThemNotTheSquare) {
    PopUpTextController &texts = *PopUpTextController::Instance();
    Camera &camera = *Camera::Main();
    const PopUpTextOptions options{.lifetime = 1, .fontSize = 5};
    texts.AddTextLabel("123", camera.WorldRect().Center(), options);
    app.Frames();
    const Vec2 size = ShownTexts().at(0).Size();
    Time::SetScale(1);
    app.Seconds(1.1F);

    // The time of one text's keeping clear, at best, among so many on a lattice with room between.
    const auto cost = [&](int count) {
        Time::SetScale(0);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        camera.SetOrthographicSize(static_cast<float>(side) * size.y * 2);
        const Vec2 corner = camera.WorldRect().Center() - size * static_cast<float>(side);
        for (int i = 0; i < count; ++i)
            texts.AddTextLabel("123",
                               corner + Vec2{size.x * static_cast<float>(2 * (i % side)),
                                             size.y * static_cast<float>(2 * (i / side))},
                               options);
        app.Frames();
        EXPECT_EQ(ShownTexts().size(), count);
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const double start = ThreadSeconds();
            for (int pass = 0; pass < 3; ++pass)
                texts.KeepClear();
            best = std::min(best, ThreadSeconds() - start);
        }
        Time::SetScale(1);
        app.Seconds(1.1F);
        return best / count;
    };
    const double few = cost(200);
    const double many = cost(2000);
    EXPECT_LT(many, few * 4) << few * 1e9 << " ns a text among 200, " << many * 1e9
                             << " ns among 2000";
}

TEST_F(CommonServicesTest, CanvasUnitsAreTheSameAtAnyScale) {
    Window::Get().Resize(2560, 1440);
    app.Frames();
    MainCanvases &canvas = *MainCanvases::MainInstance();
    const Vec2 world = Camera::Main()->ScreenToWorldPoint({200, 100});
    EXPECT_LT(Distance(canvas.WorldToScreenPoint(world), {100, 50}), 0.01);
    EXPECT_LT(Distance(canvas.ScreenToWorldPoint({100, 50}), world), 0.01);
    EXPECT_EQ(canvas.ClampToScreenRect({10, 700}, {200, 100}), (Vec2{100, 670}));
}

TEST(MyConcurentEventListTest, ACallbackThatThrowsIsNotRunAgainAndLosesNoOther) {
    MyConcurentEventList list;
    std::string journal;
    list.Add([&] { journal += "a"; });
    const auto withdrawn = list.Add([&] { journal += "x"; });
    list.Add([] { throw std::runtime_error("lost"); });
    list.Add([&] { journal += "b"; });
    EXPECT_TRUE(list.Remove(withdrawn));

    EXPECT_THROW(list.DoAll(), std::runtime_error);
    list.DoAll();
    EXPECT_EQ(journal, "ab");
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace lochos
