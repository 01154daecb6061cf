/*
 * Builds the settings window and the debug overlay, and wires their widgets into the components
 * that run them. The four sections lie on top of each other in one stack; their tabs share a
 * ToggleGroup, and the tab that is switched on shows its page and brings its section to the front.
 * Each Fill function adds a section component to its page and hands it pointers to the controls it
 * creates. The whole screen is built once, switched off, and afterwards only shown and hidden.
 */
#include "content/settings/settings_screen.h"

#include "battle/layers.h"
#include "data/text/language_choosers.h"
#include "engine/audio/audio_source.h"
#include "level/flow/menu_buttons.h"
#include "ui/settings/debug_cunvas.h"
#include "ui/settings/settings_sections.h"
#include "ui/sound/volume_controls.h"

namespace lochos {
namespace {

using namespace kit;

constexpr float TAB_WIDTH = 186;
constexpr float TAB_GAP = 8;
constexpr float LINE_HEIGHT = 52;

/// Adds a tab and its page to the stack of sections, and returns the page, which is a column.
Node &AddSettingsSection(Node &stack, const std::string &name, const char *key, const char *icon) {
    // Taken before the section is added, so the first gets 0. It sets the tab's place, 194 further
    // right for each section: the third tab starts at 388. The stack must therefore hold nothing
    // but sections.
    const int index = stack.ChildCount();
    Node &section = Stretch(AddBox(stack, name));
    auto &show = section.Add<ShowSettingsSection>();
    // The tab calls it: an enabled one would take the clicks meant for the other sections' tabs.
    show.SetEnabled(false);

    Node &page = Stretch(AddPanel(section, "Page", {}, PanelLook::Inset), {.top = 58});
    AsColumn(page, 6, Padding::Sides(40, 22));
    auto &visible = page.Add<CanvasGroup>();
    // The group sits on the page and not on the section, so a hidden page leaves its tab in view.
    visible.SetShown(false);

    // The first section creates the group on the stack and the later ones find it there, which
    // joins all tabs in one choice.
    Toggle &tab = AddTab(section, name + "Tab", kit::Key(key), stack.GetOrAdd<ToggleGroup>(), icon);
    Place(tab, Align::TopLeft, {static_cast<float>(index) * (TAB_WIDTH + TAB_GAP), 0}, {TAB_WIDTH});
    tab.OnValueChanged.Add(&show, [&show, &visible](bool on) {
        visible.SetShown(on);
        if (on)
            show.BringToFront();
    });
    return page;
}

Button &AddDefaultsButton(Node &page, const char *name) {
    Button &button = AddButton(page, name, kit::Key("reset"), ButtonLook::Dark, "icons/reset");
    // Floating takes the button out of the page's column, so that it can be anchored to the corner
    // instead of following the last line.
    return Place(Floating(button), Align::BottomRight, {-24, 18}, {190, TOUCH_SIZE});
}

// The returned pointer goes into the section component, which is how that component reaches the
// slider.
VolumeSlider *AddVolume(Node &page, const std::string &name, const char *key) {
    Node &row = Sized(AddRow(page, name + "Row", 16), {0, LINE_HEIGHT});
    Sized(AddLabel(row, "Caption", kit::Key(key), Body().Sized(21)), {210, 0});
    Slider &slider = Flexible(AddSlider(row, name));
    Sized(AddLabel(row, "Value", {}, Number()), {52, 0}).GetNode().Add<SliderValueViewer>().slider =
        &slider;

    // The slider, its looping sound and the controller for that sound share one node. The
    // controller is of type UI in every row, whichever volume the row itself sets.
    Node &node = slider.GetNode();
    auto &volume = node.Add<VolumeSlider>();
    volume.uiEffect = &node.Add<AudioSource>();
    volume.uiEffect->clip = &AudioClip::Load("sliderValChanged");
    volume.uiEffect->loop = true;
    node.Add<VolumeController>().type = SoundType::UI;
    return &volume;
}

void FillSound(Node &page) {
    auto &section = page.Add<SettingsAudioSection>();
    section.sliderGeneralVolume = AddVolume(page, "GeneralVolume", "volume_master");
    section.sliderMusicVolume = AddVolume(page, "MusicVolume", "volume_music");
    section.sliderFxVolume = AddVolume(page, "FxVolume", "volume_effects");
    section.sliderUIVolume = AddVolume(page, "UiVolume", "volume_ui");
    section.reset = &AddDefaultsButton(page, "ResetSound");
}

void FillGraphics(Node &page) {
    // Returns the address of the new checkbox for the section to keep; the node tree owns the
    // widget itself.
    const auto add = [&page](const char *name, const char *key) {
        return &Sized(AddCheckbox(page, name, kit::Key(key)), {0, LINE_HEIGHT});
    };
    auto &section = page.Add<SettingsGraphixSection>();
    section.showDamageToggle = add("ShowDamage", "display_damage");
    section.allyOutlineToggle = add("AllyOutline", "outline_ally");
    section.enemyOutlineToggle = add("EnemyOutline", "outline_enemy");
    section.neutralOutlineToggle = add("NeutralOutline", "outline_neutral");
    section.reset = &AddDefaultsButton(page, "ResetGraphics");
}

void FillLanguage(Node &page) {
    auto &section = page.Add<SettingsCommonSetting>();
    section.AvalableLanguages = {{Localization::ENGLISH, "", Sprite::Find("skin/flag_english")},
                                 {Localization::RUSSIAN, "", Sprite::Find("skin/flag_russian")}};

    Node &list = AddColumn(page, "Languages", 14);
    auto &group = list.Add<ToggleGroup>();
    // The toggles are appended in the order of AvalableLanguages, so an index means the same
    // language in both lists.
    for (const auto &language : section.AvalableLanguages) {
        // Each is captioned in its own tongue, whatever the present language.
        const char *caption = language.language == Localization::RUSSIAN ? "Русский" : "English";
        const std::string name(LanguageName(language.language));
        Node &node = Sized(AddCheckbox(list, name, caption, &group), {0, 72}).GetNode();
        auto &toggle = node.Add<LanguageToggleGUI>();
        // Floating keeps the flag out of the checkbox's own layout, at a fixed 190 from the left,
        // so the flags line up although the captions differ in length.
        toggle.image = &Place(Floating(AddIcon(node, "Flag", {}, 84)), Align::Left, {190, 0});
        section.toggles.emplace_back(&toggle);
    }
    section.reset = &AddDefaultsButton(page, "ResetLanguage");
}

void FillProgress(Node &page) {
    const auto add = [&page](const std::string &name, const char *icon,
                             std::initializer_list<const char *> keys) {
        Node &row = Sized(AddRow(page, name + "Row", 14), {0, LINE_HEIGHT});
        AddIcon(row, "Icon", icon, 28, BRONZE);
        for (const char *key : keys) {
            // The icon is already the first child, so the first caption meets a count of 1 and
            // gets no dot, while the second meets 2. Three keys thus read as "a · b · c". The icon
            // has to be added before the captions for this to hold.
            if (row.ChildCount() > 1)
                AddLabel(row, "Dot", "·", Body().Sized(21));
            AddLabel(row, "Caption", kit::Key(key), Body().Sized(21));
        }
        AddSpacer(row);
        return &Sized(AddButton(row, name, kit::Key("reset")), {160, TOUCH_SIZE});
    };
    auto &section = page.Add<SettingsProgressSection>();
    section.resetScore = add("ResetScore", "icons/exchange", {"silver", "gold", "expirience"});
    section.resetStats = add("ResetStats", "icons/training", {"squad_info_main_stats"});
    section.resetSkills = add("ResetSkills", "icons/studies", {"skills"});
    section.resetLevel = add("ResetLevel", "icons/flag", {"progress_settings"});
    section.resetEquipment = add("ResetEquipment", "icons/slot_helmet", {"equipment"});
}

void BuildSettings(Node &screen) {
    AddScrim(Stretch(screen));
    // Four tabs of 186 and three gaps of 8 make 768, and the 64 are the stack's side insets of 32
    // each, 832 in all. A fifth section needs a wider window.
    Node &window = AddPanel(screen, "Window", {4 * TAB_WIDTH + 3 * TAB_GAP + 64, 590});
    Dock(AddLabel(window, "Title", kit::Key("settings"), Title()), Align::Top, 48, {.top = 20});

    Node &stack = Stretch(AddBox(window, "Sections"), {32, 32, 80, 100});
    FillSound(AddSettingsSection(stack, "Sound", "audio_settings", "icons/sound"));
    FillGraphics(AddSettingsSection(stack, "Graphics", "video_settings", "icons/graphics"));
    FillLanguage(AddSettingsSection(stack, "Language", "common_settings", "icons/language"));
    FillProgress(AddSettingsSection(stack, "Progress", "progress_settings", "icons/flag"));
    // Every page starts hidden, so without this the window would open with no page in view. It
    // comes after all sections exist, and the name is that of the section plus "Tab", so renaming
    // the section means changing it here too.
    stack.FindDescendant("SoundTab")->Require<Toggle>().SetOn(true);

    auto &save = screen.Add<ButtonSavePlayerData>();
    // Closing only switches the screen off; the widgets and the handlers bound to them stay for
    // the next opening.
    const auto closeWith = [&](Button &button, void (ButtonSavePlayerData::*action)()) {
        button.OnClick.Add(&save, action);
        button.OnClick.Add(&screen, [&screen] { screen.SetActive(false); });
    };
    Node &buttons =
        Dock(AddRow(window, "Buttons", 16, Align::Center), Align::Bottom, 48, {.bottom = 30});
    closeWith(AddButton(buttons, "GoBack", kit::Key("go_back"), ButtonLook::Dark, "icons/back"),
              &ButtonSavePlayerData::AllpySettingsTempValuesAndSaveSettings);
    closeWith(AddButton(buttons, "KeepSettings", kit::Key("apply"), ButtonLook::Gold, "icons/tick"),
              &ButtonSavePlayerData::ResetSettingsTempValuesAndSaveSettings);
}

} // namespace

Node &AddSettingsScreen(Widget parent, Button &opener) {
    Node &screen = AddBox(parent, "SettingsScreen");
    // Switched off before it is filled, so that everything in it is added to an inactive node.
    screen.SetActive(false);
    BuildSettings(screen);
    // The panel component sits on the hidden screen itself, so the opener has to stand outside it:
    // a button within could not be clicked while the screen is off.
    opener.OnClick.Add(&screen.Add<SettingsPanel>(), &SettingsPanel::Open);
    return screen;
}

Node &AddDebugOverlay(Node &root) {
    Node &node = AddScreenCanvas(root, "DebugOverlay", SortingLayer::Dialog, 1).GetNode();
    node.SetActive(false);
    node.SetLayer(Layers::UI);
    Node &lines = Place(AddColumn(node, "Lines", 0), Align::Left, {8, 0}, {260, 160});

    auto &overlay = node.Add<DebugCunvas>();
    // Creates one label for each Ref and stores it there at once. The order of this list is the
    // order of the lines on screen, and a new field of the overlay needs an entry here to get its
    // label.
    for (Ref<Label> *label :
         {&overlay.fpsText, &overlay.fpsScaledText, &overlay.levelText, &overlay.wholeLevelText,
          &overlay.timescaleText, &overlay.savingManagerText, &overlay.text, &overlay.scene})
        *label = &AddLabel(lines, "Line", {}, Body().Sized(14).Outlined());
    return node;
}

} // namespace lochos
