// A gallery of every widget, worked through real input. With LOCHOS_SCREENSHOTS set to a folder,
// its pictures are saved there.

#include "content/kit/kit.h"

#include "data/text/localization.h"
#include "data/text/localization_by_editor.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/world_text.h"
#include "support/ui_stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace lochos::test {
namespace {

using namespace kit;
using kit::Key;
using Device = UiDriver::Device;
using testing::IsEmpty;

// The tests find widgets by the names given here, so a name changed here has to be changed there
// too.
void AddControls(Node &panel) {
    AsColumn(panel, 6, Padding::All(22));
    AddLabel(panel, "Heading", Key("settings"), Heading());
    AddButton(panel, "Dark", Key("continue_game"), ButtonLook::Dark, "icons/play");
    Node &pair = AddRow(panel, "Pair");
    AddButton(pair, "Yes", Key("yes"), ButtonLook::Gold);
    AddButton(pair, "No", Key("no"), ButtonLook::Terracotta);
    // Kept disabled so that a test can click it and see that no click is reported.
    AddButton(panel, "Locked", Key("save_and_quit")).SetInteractable(false);
    Node &icons = AddRow(panel, "Icons");
    AddIconButton(icons, "Close", "icons/close");
    AddRoundButton(icons, "Pause", "icons/pause");
    AddRoundToggle(icons, "Bag", "icons/bag");
    AddPill(icons, "Pill", Key("skills"), "icons/slot_skill");
    AddSection(panel, "Audio", Key("audio_settings"));
    AddSlider(panel, "Slider").SetValue(0.4F);
    AddCheckbox(panel, "Check", Key("video_settings"));
    Node &radios = AddRow(panel, "Radios");
    // Gold and Silver share the group, so turning Silver on is expected to turn Gold off.
    auto &group = radios.Add<ToggleGroup>();
    AddCheckbox(radios, "Gold", Key("gold"), &group).SetOn(true);
    AddCheckbox(radios, "Silver", Key("silver"), &group);
    AddTextField(panel, "Field").contentType = TextField::ContentType::IntegerNumber;
    // The last option is in Cyrillic, and a test picks it by its index, 2, so the order matters.
    AddDropdown(panel, "Dropdown").SetOptions({"Athens", "Sparta", "Фивы"});
}

void AddPictures(Node &panel) {
    AsColumn(panel, 10, Padding::All(22));
    AddLabel(panel, "Heading", Key("inventory"), Heading());
    Node &grid = AddGrid(panel, "Cells", 0, {76, 76});
    for (const char *sprite : {"skills/charge", "skills/rally_ranks", "icons/gold", ""}) {
        const Image &cell = AddCell(grid, "Cell");
        AddIcon(cell, "Item", sprite, 60);
        AddBadge(cell, "Count", *sprite ? "30" : "1 200");
    }
    Node &fills = AddRow(panel, "Fills");
    using enum Image::Fill;
    for (const auto fill : {FromLeft, FromTop, Clockwise, CounterClockwise}) {
        Image &image = AddIcon(fills, "Fill", "skills/shield_bash", 60);
        image.fill = fill;
        image.SetFillAmount(0.7F);
    }
    Sized(AddSlider(fills, "Upright", Axis::Vertical), {44, 110}).SetValue(0.6F);
    AddBar(panel, "Bar").SetFillAmount(0.65F);
    AddMeander(panel);
    // Twelve buttons are more than the area can show. The scrolling test relies on the last one
    // being out of sight at first.
    const ScrollArea &area = Flexible(AddScrollArea(panel, "Scroll"), 1, 1);
    for (int line = 0; line < 12; ++line)
        AddButton(*area.content, fmt::format("Line{}", line), fmt::format("Lochos {}", line + 1));
}

void AddTexts(Node &panel) {
    AsColumn(panel, 8, Padding::All(32));
    AddMeander(panel);
    AddIcon(panel, "Medallion", "skin/medallion_hoplite", 130);
    AddLabel(panel, "Name", Key("equipment_helmet_corinthian_close_name"),
             Name().Sized(24).Colored(INK).Centered());
    AddLabel(panel, "Note", Key("equipment_helmet_corinthian_close_description"),
             Note().Colored(FADED_INK).Centered());
    AddRule(panel, TERRACOTTA);
    AddLabel(panel, "Tip", Key("tip_how_to_block_charge"), Body().Colored(INK));
    // Besides the usual tags this holds one that is never closed and a bare "<" that opens none,
    // so the parser meets both.
    AddLabel(panel, "Rich",
             "<b>Bold</b>, <i>slanted</i>, <color=#B3281E>red</color>, <font=\"heading\">AVATAR "
             "1920</font>, <mark=#F6DC8E>marked, 2 < 3",
             Body().Colored(INK));
    AddLabel(panel, "Outlined", "−31 +10%", Number().Sized(26).Colored(GLEAM).Outlined());
}

void BuildGallery(Node &canvas) {
    AddBackdrop(canvas, "skin/wall");
    Node &header = Dock(AddPanel(canvas, "Header", {}, PanelLook::Header), Align::Top, 56);
    Stretch(AddLabel(header, "Title", "Lochos", Title()));

    // The margins follow from the heights: the header takes 56, the tabs start at 60 and are 48
    // high, and the panels below start at 116, which leaves a gap of 8. A change to one height has
    // to be carried down.
    Node &tabs = Dock(AddRow(canvas, "Tabs"), Align::Top, 48, {16, 16, 60, 0});
    auto &group = tabs.Add<ToggleGroup>();
    Flexible(AddTab(tabs, "First", Key("equipment"), group, "icons/market")).SetOn(true);
    Flexible(AddTab(tabs, "Second", Key("training"), group, "icons/training"));
    Flexible(AddTab(tabs, "Third", Key("consumables"), group));
    AddButton(tabs, "Arrow", Key("play_game"), ButtonLook::Arrow, "icons/in_fight");

    Node &panels = Stretch(AddRow(canvas, "Panels", 10), {16, 16, 116, 12});
    AddControls(Flexible(AddPanel(panels, "Controls", {400, 0}), 1, 1));
    AddPictures(Flexible(AddPanel(panels, "Pictures", {400, 0}), 1, 1));
    AddTexts(Flexible(AddPanel(panels, "Texts", {400, 0}, PanelLook::Parchment), 1, 1));
}

void SwitchTo(LanguageCode language) {
    Localization::SetLanguage(language);
    // Labels that are already built are told to read their text again, so this can be called
    // before the gallery is built or after.
    for (LocalizationByEditor *label : Scene::Get().FindComponents<LocalizationByEditor>())
        label->ReloadText();
}

void Photograph(const std::string &name) {
    if (const char *folder = std::getenv("LOCHOS_SCREENSHOTS"))
        Renderer::Get().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

AppConfig Offscreen() {
    AppConfig config;
    config.display = DisplayMode::Offscreen;
    return config;
}

template <class T> T &The(const char *name) { return UiDriver::Find(name).Require<T>(); }

// Each test of this class runs once for every device it is instantiated with, on a gallery built
// afresh. The language is set before the building, so the labels start out in English.
class Gallery : public testing::TestWithParam<Device>, public UiStage {
protected:
    Gallery() : UiStage(Offscreen()) {
        SwitchTo(Localization::ENGLISH);
        BuildGallery(canvas);
        app.Frames();
    }

    // Made after the UiStage base, whose app it needs, and before the constructor's body builds
    // the gallery.
    UiDriver hand{app, GetParam()};
};

TEST_P(Gallery, ButtonsAndTogglesWork) {
    std::vector<std::string> clicks;
    for (const char *name : {"Dark", "Locked", "Pause"}) {
        // The name is captured by value, because the loop's variable changes while the handlers
        // live on.
        The<Button>(name).OnClick.Add(nullptr, [&clicks, name] { clicks.emplace_back(name); });
        hand.Click(name);
    }
    EXPECT_THAT(clicks, testing::ElementsAre("Dark", "Pause"));

    // Second is clicked twice and stays on, as a group does not let its chosen tab be switched
    // off. Bag belongs to no group, so its second click turns it off again.
    for (const char *name : {"Second", "Second", "Silver", "Check", "Pill", "Bag", "Bag"})
        hand.Click(name);
    for (const char *name : {"Second", "Silver", "Check", "Pill"})
        EXPECT_TRUE(The<Toggle>(name).IsOn()) << name;
    for (const char *name : {"First", "Gold", "Bag"})
        EXPECT_FALSE(The<Toggle>(name).IsOn()) << name;
}

TEST_P(Gallery, SlidersFollowTheHandAndMayBeCorrectedByTheirHandlers) {
    hand.Slide("Upright", 0.25F);
    EXPECT_NEAR(The<Slider>("Upright").Value(), 0.25F, 0.01F);

    auto &slider = The<Slider>("Slider");
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    // The handler sets the slider from within its own change: 37 has a remainder of 7 and becomes
    // 30. That has no remainder, so the correction settles there and does not go round again.
    slider.OnValueChanged.Add(
        nullptr, [&](float value) { slider.SetValue(value - std::fmod(value, 10.0F)); });
    hand.Slide("Slider", 0.37F);
    EXPECT_EQ(slider.Value(), 30);
    // The old 30 lies above the new maximum. The result has to be whole and within 20.6, where
    // plain rounding would give 21.
    slider.SetMaxValue(20.6F);
    EXPECT_EQ(slider.Value(), 20);
}

TEST_P(Gallery, DropdownCoversTheScreenUntilItCloses) {
    hand.Click("Dropdown");
    Photograph("dropdown");
    // While the list is open the driver cannot get at the button behind it, and says so by
    // throwing.
    EXPECT_THROW(hand.Click("Arrow"), std::runtime_error);
    // A click away from the list closes it and picks nothing.
    hand.ClickAt({1200, 700});
    EXPECT_FALSE(The<Dropdown>("Dropdown").IsOpen());

    hand.Choose("Dropdown", 2);
    EXPECT_EQ(The<Dropdown>("Dropdown").Value(), 2);
    EXPECT_EQ(UiDriver::TextOf("Dropdown"), "Фивы");
    EXPECT_TRUE(UiDriver::CanReach("Tabs/Arrow"));
}

TEST_P(Gallery, TextFieldTakesOnlyItsKindOfTextAndOnlyWhileFocused) {
    auto &field = The<TextField>("Field");
    // Letters, the dot and the second minus are dropped; the minus in front and the digits 1, 2
    // and 5 remain.
    hand.Type("Field", "-1x2.-ж5");
    EXPECT_EQ(field.Text(), "-125");

    field.contentType = TextField::ContentType::Standard;
    Input::Post(TextInput{"жя"});
    // Must take away the whole "я", which is two bytes in UTF-8, and leave the "ж" before it.
    Input::Post(KeyInput{lochos::Key::Backspace});
    app.Frames();
    Photograph("typing");
    // Clicking another control takes the focus away, so the 7 typed next must not arrive.
    hand.Click("Yes");
    Input::Post(TextInput{"7"});
    app.Frames();
    EXPECT_EQ(UiDriver::TextOf("Field"), "-125ж");
}

TEST_P(Gallery, ScrollAreaMovesByDragWheelAndThumbWithoutClicking) {
    auto &area = The<ScrollArea>("Scroll");
    int clicks = 0;
    for (Button *line : area.GetNode().GetAllInChildren<Button>())
        line->OnClick.Add(nullptr, [&clicks] { ++clicks; });
    EXPECT_FALSE(UiDriver::CanReach("Line11"));

    const Vec2 start = UiDriver::PointOf("Line2");
    // The press lands on a button inside the area, and the drag that follows must scroll without
    // clicking it.
    hand.Press(start);
    hand.MoveTo(start + Vec2{0, 50});
    EXPECT_NEAR(area.Offset(), 50, 0.1F);
    hand.Release();
    // Nothing is touched any more, so whatever the offset gains beyond 50 comes from the fling.
    app.Seconds(3);
    EXPECT_GT(area.Offset(), 80) << "a fling glides on";
    EXPECT_EQ(clicks, 0);

    // Turns farther than the list is long, as the drag of the thumb below does the other way; the
    // offset has to stop at 0 and at its maximum.
    hand.Wheel("Scroll", 50);
    EXPECT_EQ(area.Offset(), 0);
    const Vec2 thumb = LocalToScreen(area.thumb->GetNode());
    hand.DragBetween(thumb, thumb - Vec2{0, 250});
    EXPECT_EQ(area.Offset(), area.MaxOffset());
    hand.Click("Line0");
    hand.Click("Line11");
    EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, Gallery, testing::Values(Device::Mouse, Device::Finger));

TEST(Kit, GalleryFitsEveryScreenInBothLanguages) {
    UiStage stage(Offscreen());
    BuildGallery(stage.canvas);
    // From 4:3 to ultrawide and 4K. The widths all differ, so the width is enough to keep the
    // names of the pictures apart.
    for (const Vec2i size : {Vec2i{1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        Window::Get().Resize(size.x, size.y);
        for (const LanguageCode language : {Localization::ENGLISH, Localization::RUSSIAN}) {
            const std::string name = fmt::format("gallery-{}-{}", size.x, language);
            SCOPED_TRACE(name);
            SwitchTo(language);
            // The new size and language reach the layout only when frames have run, so the checks
            // have to come after this.
            stage.app.Frames();
            Photograph(name);
            EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty());
            EXPECT_THAT(UiDriver::VisibleTexts(),
                        testing::Not(testing::Contains(LocalizedStrings::missing_string())));
            for (const Control *control : stage.canvas.GetAllInChildren<Control>()) {
                const Node &node = control->GetNode();
                // The shorter side counts: a wide but low control would still be hard to hit with
                // a finger.
                EXPECT_GE(std::min(control->GetRect().Width(), control->GetRect().Height()),
                          TOUCH_SIZE)
                    << node.Path();
                // Controls in a scroll area may be scrolled out of sight, so they are let off.
                EXPECT_TRUE(node.GetInParents<ScrollArea>() || UiDriver::CanReach(*control))
                    << node.Path();
            }
        }
    }
}

TEST(Kit, PixelsStayTheSameWhereverTheCameraIs) {
    UiStage stage(Offscreen());
    SwitchTo(Localization::ENGLISH);
    BuildGallery(stage.canvas);
    stage.app.Frames();
    const Bitmap before = Renderer::Get().Capture();
    // Uneven fractions, so that a canvas depending on the camera's place or zoom would land off
    // its pixels and show.
    stage.camera.GetNode().SetPosition({-77.123F, 512.77F});
    stage.camera.SetOrthographicSize(21.3F);
    stage.app.Frames();
    const Bitmap after = Renderer::Get().Capture();

    int changed = 0;
    // Compares the red channel alone and lets a difference of up to 4 pass, but not a single pixel
    // may exceed it.
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        changed += std::abs(before.pixels[i].r - after.pixels[i].r) > 4 ? 1 : 0;
    EXPECT_EQ(changed, 0);
}

TEST(Kit, ButtonsBrightenUnderTheMouseAndDarkenWhenPressedOrDisabled) {
    UiStage stage(Offscreen());
    Button &button = AddButton(stage.canvas, "Button", "", ButtonLook::Terracotta);
    // Runs frames before it captures, so that the last change of state is already drawn in the
    // pixel it reads.
    const auto red = [&stage] {
        stage.app.Frames();
        return Renderer::Get().Capture().At(640, 360).r;
    };
    const int normal = red();
    stage.mouse.MoveTo({640, 360});
    EXPECT_GT(red(), normal + 15);
    stage.mouse.Press({640, 360});
    const int pressed = red();
    EXPECT_LT(pressed, normal - 15);
    // The mouse is still held down, so this shows that the disabled look takes over from the
    // pressed one and is darker still.
    button.SetInteractable(false);
    EXPECT_LT(red(), pressed - 15);
}

TEST(Kit, WorldCanvasesAndTextsStandInTheWorld) {
    UiStage stage(Offscreen());
    stage.camera.SetBackground(Color::Hex(0x98A456));
    const Vec2 center = stage.camera.GetNode().Position();
    Canvas &plate = AddWorldCanvas(Scene::Get().Root(), "Plate", {130, 50}, 0.04F);
    // Set 5 away from the centre, so that the plate does not cover the text whose pixel is read
    // below.
    plate.GetNode().SetPosition(center + Vec2{0, 5});
    Stretch(AddButton(plate, "Squad", "Hoplites 27/30"));
    auto &text =
        Node::Create("Damage").Add<WorldText>(Number().Sized(1.2F).Centered().Outlined().style);
    text.GetNode().SetPosition(center);
    // The upright stroke of an "I" runs through its middle, so the central pixel shows the colour
    // of the text and neither its outline nor the background.
    text.SetText("I");
    text.SetColor(Colors::RED);
    stage.app.Frames();
    Photograph("world");

    EXPECT_LT(
        Distance(UiDriver::PointOf("Squad"), stage.camera.WorldToScreenPoint(center + Vec2{0, 5})),
        0.1F);
    EXPECT_EQ(Renderer::Get().Capture().At(640, 360), (Pixel{255, 0, 0, 255}));
}

} // namespace
} // namespace lochos::test
