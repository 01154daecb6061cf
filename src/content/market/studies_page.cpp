/*
 * Builds the page where skills are equipped and upgraded: one panel has the squad's two slots and
 * the list of skills, the other the upgrade trees. BuildStudiesPage goes through the loaded trees
 * once and turns each into an offer in the list and an inactive tree in a shared container. A
 * click on an offer passes the skill's id to SkillMarketInventoryUI, and the tree carries the same
 * id. Inside a tree the empty places come first, then the cards on them and the links between
 * cards.
 */
#include "content/market/inventory_widgets.h"
#include "content/market/market_pages.h"
#include "content/skills/skill_trees.h"
#include "data/text/localization_by_editor.h"
#include "engine/storage/resources.h"
#include "screens/inventory/slot_targets.h"
#include "screens/inventory/squad_views.h"
#include "screens/market/market_targets.h"
#include "screens/skills/skill_market_inventory_ui.h"
#include "screens/skills/skill_upgrade_button.h"
#include "screens/skills/skills_upgrade.h"
#include "ui/layout/ui_line_connector.h"
#include "ui/layout/ui_line_renderer.h"

#include <map>

namespace lochos {
namespace {

using namespace kit;

// A tree grows from left to right: its rows are the steps across, and its columns the lanes.
constexpr Vec2 CARD_SIZE{178, 126};
// From corner to corner, so 218 - 178 = 40 is left between steps for the lines, and 138 - 126 = 12
// between lanes.
constexpr Vec2 CARD_PITCH{218, 138};
// AddPlaces makes this many places in a step, so an upgrade's column has to be 0, 1 or 2.
constexpr int LANES = 3;

std::string NameOf(const Skill &skill) {
    return Resources::NameOf(skill.mainProperties.pathToPrefab);
}

void AddSkillSlots(Node &panel) {
    Node &row = AddRow(panel, "SkillSlots", 16, Align::Center);
    const auto addSlot = [&row](const char *name, SkillNum slot) {
        Node &cell = AddItemCell(row, name, 84, "icons/slot_skill");
        cell.Add<DropToSkill>(slot);
        return &cell;
    };
    auto &view = row.Add<SquadSkillsInventoryUI>();
    view.skillItemOriginal = SkillPiece();
    view.firstSkillCell = addSlot("Skill0", SkillNum::FIRS);
    view.secondSkillCell = addSlot("Skill1", SkillNum::SECOND);
}

void AddOffer(Node &list, SkillMarketInventoryUI &screen, Skill &skill) {
    Node &row = AddPanel(list, "Offer_" + NameOf(skill), {}, PanelLook::Inset);
    AsRow(row, 12, {0, 8, 0, 0});
    auto &button = row.Add<Button>();
    Theme(button);
    button.OnClick.Add(&screen, [&screen, id = skill.id] { screen.Select(id); });

    // Wholly transparent: it keeps 62 by 62 free in the row, and its node is paired with the skill
    // in screen.skills.
    Image &cell = Sized(AddImage(row, "Cell", "skin/rounded", GLAZE.WithAlpha(0)), {62, 62});
    screen.skills.push_back({&skill, &cell.GetNode()});
    Flexible(
        AddLabel(row, "Name", kit::Key(skill.mainProperties.stringResourceName), Name().Sized(19)));
}

void AddLine(Node &card) {
    auto &connector = card.Add<UILineConnector>();
    Node &line = Place(AddBox(card, "Line"), Align::Center, {-CARD_SIZE.x / 2, 0});
    connector.line = &line.Add<UILineRenderer>();
    connector.line->LineThickness = 4;
    // Half a card is 89, so the line joins the right edge of the previous card to the left edge of
    // this one. For cards a step apart in one lane that is 218 - 89 - 89 = 40.
    connector.shiftThis = {-CARD_SIZE.x / 2, 0};
    connector.shiftPrev = {CARD_SIZE.x / 2, 0};
    connector.enabledColor = BRONZE;
    connector.disabledColor = Color::Hex(0x5C4A38);
}

void DressCard(SkillUpgradeButton &button, const SkillUpgradeDesign &design) {
    Node &card = button.GetNode();
    auto &control = card.Add<Button>();
    Theme(control);
    // Set after Theme, so that these two lines have the last word. The card shows its state by the
    // three colours below.
    control.shades.disabled = Colors::WHITE;
    control.shades.pressDepth = 0;

    button.background = &card.Add<Image>(Sprite::Find("skin/rounded"));
    button.lockedColor = Color::Hex(0x1B1511);
    button.unlockedColor = Color::Hex(0x7C3D1B);
    button.doneColor = Color::Hex(0x38491F);
    Stretch(AddImage(card, "Rim", "skin/cell_frame", BRONZE.WithAlpha(0.55F)));

    button.icon = &Place(AddIcon(card, "Icon", {}, 66), Align::TopLeft, {9, -9});
    button.icon->SetSprite(design.Icon());
    // Counted from the top, this row takes 8 to 42 and the price 44 to 72, so the two do not
    // touch.
    Node &level =
        Place(AddRow(card, "Level", 1, Align::Right), Align::TopRight, {-12, -8}, {86, 34});
    button.currentLevelText = &AddLabel(level, "Bought", {}, Number().Sized(24).Colored(GLEAM));
    button.maximumLevelText = &AddLabel(level, "Most", {}, Number().Colored(FADED));
    button.costPanel =
        &Place(AddRow(card, "Price", 4, Align::Right), Align::TopRight, {-12, -44}, {86, 28});
    AddIcon(*button.costPanel, "Icon", "icons/experience", 24);
    button.costText = &AddLabel(*button.costPanel, "Cost", {}, Number());
    Dock(AddLabel(card, "Name", kit::Key(design.NameKey()), Body().Sized(16).Bold().Centered()),
         Align::Bottom, 44, {8, 8, 0, 5});
}

SkillUpgradeButton &MakeUpgrade(Node &card, const SkillUpgradeDesign &design) {
    card.SetName(design.key);
    auto &button = card.Add<SkillUpgradeButton>();
    button.nameResourceString = design.NameKey();
    button.descriptionResourceString = design.DescriptionKey();
    button.upgradeStatDescriptionResourceString = design.stat;
    button.preset = design.Preset();
    button.displayAs = design.percent ? SkillUpgradeButton::UpgradeValueType::PERCENT
                                      : SkillUpgradeButton::UpgradeValueType::UNIT;
    button.costDependency = design.costDependency;
    button.minCost = design.minCost;
    button.maxCost = design.maxCost;
    button.maxLevel = design.maxLevel;
    // Phase 0 sets neither flag, 1 only the first, and 2 both.
    button.isTwoPhaseSkill = design.phase > 0;
    button.isSecondPhase = design.phase == 2;
    DressCard(button, design);
    return button;
}

/// Every place gets a node, used or not, since a button's saved id comes from its place.
void AddPlaces(Node &tree, int steps) {
    for (int step = 0; step < steps; ++step) {
        Node &lanes = Place(AddBox(tree, "Step"), Align::BottomLeft,
                            {static_cast<float>(step) * CARD_PITCH.x, 0},
                            {CARD_SIZE.x, LANES * CARD_PITCH.y});
        // Lane 0 is the upper one: the offsets are 138, 0 and -138 from the middle of a step 414
        // high.
        for (int lane = 0; lane < LANES; ++lane)
            Place(AddBox(lanes, "Place"), Align::Center,
                  {0, static_cast<float>(1 - lane) * CARD_PITCH.y}, CARD_SIZE);
    }
}

void AddTree(Node &container, const SkillTree &design) {
    Node &node = Stretch(AddBox(container, "Tree_" + NameOf(*design.skill)));
    node.SetActive(false);
    auto &tree = node.Add<SkillsUpgrade>();
    tree.skillId = design.skill->id;
    // Rows count from 0, so a highest row of 4 needs 5 steps. The design must hold at least one
    // upgrade, as the maximum of an empty range is undefined. The steps have to be the first
    // children, since Child(upgrade.row) finds them by position.
    AddPlaces(node, std::ranges::max(design.upgrades, {}, &SkillUpgradeDesign::row).row + 1);

    // Upgrades met so far, by key. An upgrade must stand in the design after the one it names as
    // previous, otherwise at() throws.
    std::map<std::string, SkillUpgradeButton *> buttons;
    for (const SkillUpgradeDesign &upgrade : design.upgrades) {
        Node &card = node.Child(upgrade.row).Child(upgrade.column);
        SkillUpgradeButton &button = MakeUpgrade(card, upgrade);
        button.parent = &tree;
        buttons[upgrade.key] = &button;
        if (upgrade.IsUnlock())
            continue;
        SkillUpgradeButton &previous = *buttons.at(upgrade.previous);
        // The link goes both ways. A card may lead to several next ones, but gets a single
        // previous one here.
        previous.nextButton.emplace_back(&button);
        button.previousButton.emplace_back(&previous);
        AddLine(card);
    }
    // Added after the steps: an earlier child would shift them, and the cards would land in the
    // wrong places.
    Dock(AddLabel(node, "About", kit::Key(design.skill->mainProperties.stringResourceDescription),
                  Body().Sized(17).Aligned(Align::TopLeft)),
         Align::Top, 56);
}

} // namespace

void BuildStudiesPage(Node &page, const MarketTuning & /*tuning*/) {
    Node &squad = AddPagePanel(page, "SkillsPanel", "skills", 360);
    AddSkillSlots(squad);
    Flexible(AddHint(squad, "tutorial_tip_studies_skill_drag_drop_take"), 1, 1)
        .SetAlign(Align::Center);
    Node &list = AddColumn(squad, "AllSkills", 6);
    list.Add<DropToSkillMarket>();

    Node &panel = AddPagePanel(page, "TreePanel", "skills");
    Node &heading = *panel.FindChild("Heading");
    Flexible(AddHint(heading, "tutorial_tip_studies_skill_unlock")).SetAlign(Align::Right);
    Node &trees = Flexible(AddBox(panel, "Trees"), 1, 1);

    auto &screen = page.Add<SkillMarketInventoryUI>();
    screen.skillItemOriginal = SkillPiece();
    screen.disabledColor = Color::Hex(0x8A8078);
    screen.selectedSkillCellColor = BRONZE;
    screen.selectedSkillUpgradeContainer = &trees;
    screen.selectedSkillText = &heading.FindChild("Title")->Require<LocalizationByEditor>();
    for (const SkillTree &design : LoadSkillTrees()) {
        AddOffer(list, screen, *design.skill);
        AddTree(trees, design);
    }
}

} // namespace lochos
