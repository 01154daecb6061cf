/*
 * Builds the widgets for tips: the parchment panel, the rows for stats, and the cards with
 * pictures. AddTipsPanel makes the fixed parts once and stores pointers to them in TipsPanel,
 * while rows and action buttons, which repeat, are stored as templates. Card packs a text key, a
 * direction and, through Medallions, a template for the pictures; AddGameTipsPanel lays out the
 * places for pictures and text.
 */
#include "content/common/tip_widgets.h"

#include "ui/dialogs/game_tips_panel.h"
#include "ui/dialogs/stats_block.h"
#include "ui/dialogs/tips_panel.h"

namespace lochos {
namespace {

using namespace kit;

TextLook Ink(float size) { return Body().Sized(size).Colored(INK); }

/// A row of the tip itself lets a tap through to the panel, which it closes.
StatsBlock &MakeTipRow(Node &node) {
    AsRow(node, 8);
    auto &row = node.Add<StatsBlock>();
    row.SetEnabled(false);
    row.positiveValueColor = GOOD_INK;
    row.negativeValueColor = BAD_INK;
    row.Name = &Flexible(AddLabel(node, "Name", {}, Ink(16)));
    row.Value = &AddLabel(node, "Value", {}, Ink(16).Bold().Aligned(Align::Right));
    return row;
}

void AddHeader(Node &panel, TipsPanel &tips) {
    Node &header = AddRow(panel, "Header", 14);
    // White glyphs need a dark ground.
    Image &plate = Sized(AddImage(header, "IconPlate", "skin/round"), {68, 68});
    // Keeps the row from squeezing the plate when the name is long.
    plate.GetNode().Add<LayoutElement>(ElementRules{.minWidth = 68});
    tips.itemIcon = &AddIcon(plate, "TipIcon", {}, 52);

    Node &words = Flexible(AddColumn(header, "Words", 0, Align::Left));
    tips.name = &AddLabel(words, "TipName", {}, Ink(22).Bold());
    tips.conditionText = &AddLabel(words, "TipCondition", {}, Ink(16).Bold());
}

void AddCost(Node &panel, TipsPanel &tips) {
    Node &row = Sized(AddRow(panel, "TipCost", 10), {0, 26});
    tips.costPanel = &row.Add<CanvasGroup>();
    Flexible(AddLabel(row, "Caption", kit::Key("cost"), Ink(18)));
    tips.costPerOneText = &AddLabel(row, "CostPerOne", {}, Note().Colored(FADED_INK));
    tips.currencyIcon = &AddIcon(row, "Currency", {}, 24);
    tips.costAllText = &AddLabel(row, "CostAll", {}, Number().Sized(22).Colored(INK));
    // The order sets each icon's index: 1 is gold, 2 experience, and both 0 and 3 are silver.
    for (const char *key : {"icons/silver", "icons/gold", "icons/experience", "icons/silver"})
        tips.currency.push_back(Sprite::Find(key));
}

/// Pictures that are painted already, and would only be dulled by a disc of their own.
bool IsPaintedDisc(std::string_view key) {
    return key.starts_with("skills/") || key.starts_with("skin/medallion_");
}

/// A mark of the minimap keeps the colour that the minimap gives it, for the card to show the very
/// mark that it asks the player to press.
Color FigureColor(std::string_view key) {
    return key.starts_with("icons/minimap_") ? MINIMAP_GOLD : INK;
}

} // namespace

// Needs at least one picture, since the width counts the gaps between them as count - 1; Card
// makes no template for an empty list. A `disc` of 0 or less leaves the size to the number of
// pictures.
Template Medallions(const std::vector<std::string_view> &pictures, float disc) {
    // Copied into strings, because the template may be built long after the views' text is gone.
    std::vector<std::string> keys(pictures.begin(), pictures.end());
    return {"CardPicture", [keys, disc](Node &node) {
                const float size = disc > 0 ? disc : keys.size() > 1 ? 170.0F : 210.0F;
                const float spacing = size * 0.08F;
                const float count = static_cast<float>(keys.size());
                // Three pictures without a given size: 170 each and two gaps of 13.6 make 537.2. A
                // single one is 210, with no gap.
                const float width = size * count + spacing * (count - 1);
                node.Add<LayoutElement>(ElementRules{.minWidth = width,
                                                     .minHeight = size,
                                                     .preferredWidth = width,
                                                     .preferredHeight = size});
                AsRow(node, spacing, {}, Align::Center);
                for (const std::string &key : keys) {
                    if (IsPaintedDisc(key)) {
                        AddIcon(node, "Disc", key, size);
                        continue;
                    }
                    Image &ground = AddIcon(node, "Disc", "skin/medallion_empty", size);
                    // Items get no tint and 0.62 of the disc; other icons are tinted and smaller,
                    // at 0.5. In a disc of 210 that is 130.2 against 105.
                    if (key.starts_with("items/"))
                        AddIcon(ground, "Figure", key, size * 0.62F);
                    else
                        AddIcon(ground, "Figure", key, size * 0.5F, FigureColor(key));
                }
            }};
}

SOTip Card(std::string textKey, const std::vector<std::string_view> &pictures,
           SOTip::Directions direction) {
    SOTip tip;
    tip.tipText = std::move(textKey);
    tip.direction = direction;
    if (!pictures.empty())
        tip.animatedImageOriginal = Medallions(pictures);
    return tip;
}

void AddTipsPanel(Node &parent) {
    Node &panel = AddPanel(parent, "TipsPanel", {390, 0}, PanelLook::Parchment);
    // The width stays 390 and the height follows the content. Children are stacked in the order in
    // which they are added below, so moving a line moves that part of the panel.
    AsColumn(FitContent(panel, false, true), 6, {28, 28, 24, 18});
    auto &tips = panel.Add<TipsPanel>();

    AddHeader(panel, tips);
    AddMeander(panel);
    TextLook aside = Ink(16).Colored(FADED_INK);
    aside.style.italic = true;
    tips.description = &AddLabel(panel, "TipText", {}, aside);
    tips.constraintsPanel = &AddColumn(panel, "Constraints", 1);
    tips.statsName = &AddLabel(panel, "StatsName", {}, Subheading().Colored(BAD_INK));
    tips.statsPanel = &AddColumn(panel, "Stats", 1);
    tips.secondStatsName = &AddLabel(panel, "SecondStatsName", {}, Subheading().Colored(BAD_INK));
    tips.secondStatsPanel = &AddColumn(panel, "SecondStats", 1);
    tips.statsBlockOriginal = Template("Row", MakeTipRow);
    tips.howToUsePanel = &MakeTipRow(AddBox(panel, "HowToUse"));
    AddCost(panel, tips);

    tips.actionButtonsPanel = &AddRow(panel, "Actions", 10);
    tips.actionButtonOriginal = Template("Action", [](Node &button) {
        // The first button is dark and the others gold, which needs the button to have its parent
        // before this runs.
        MakeButton(button, {}, button.SiblingIndex() == 0 ? ButtonLook::Dark : ButtonLook::Gold);
    });
}

// Sets up the same StatsBlock as MakeTipRow, with an icon besides and without disabling it.
StatsBlock &MakeStatsRow(Node &node) {
    AsRow(Sized(node, {0, 30}), 10, Padding::Sides(6));
    auto &row = node.Add<StatsBlock>();
    row.positiveValueColor = PAPER;
    row.negativeValueColor = BAD;
    row.icon = &AddIcon(node, "Icon", {}, 22, BRONZE);
    row.Name = &Flexible(AddLabel(node, "Name"));
    // One line only, as the row's height is fixed at 30.
    row.Name->EditStyle().wrap = false;
    row.Value = &AddLabel(node, "Value", {}, Number());
    return row;
}

GameTipsPanel &AddGameTipsPanel(Widget parent, const TextLook &look) {
    Node &node = Stretch(AddBox(parent, "GameTips"));
    auto &card = node.Add<GameTipsPanel>();
    // Both layouts cover the whole card. The pictures and the text start in the column, and the
    // row starts empty.
    card.vertialLayout = &AsColumn(Stretch(AddBox(node, "Above")));
    card.horisontalLayout = &AsRow(Stretch(AddBox(node, "Beside")));

    card.tipsImagePlace = &AsRow(AddBox(*card.vertialLayout, "Pictures"), 16, {}, Align::Center);
    card.tipsImagePlace->EditRules().expandHeight = true;
    card.tipsText = &AddLabel(*card.vertialLayout, "Tip", {}, look);
    return card;
}

} // namespace lochos
