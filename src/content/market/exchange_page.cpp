/*
 * Builds the exchange page, the converter it shares with the hospital, and the dialog for typing
 * amounts. AddConverter creates the labels, slider and button and stores them in a
 * NumberConverter, which works with them from then on. AddCounter puts one in a panel, adds the
 * ScoreMarket for the target currency to the same node, and makes both amounts open the typing of
 * a number. The dialog is added to the screen separately, outside the pages.
 */
#include "content/level/progress_panels.h"
#include "content/market/market_pages.h"
#include "data/wrappers/advert_buttons.h"
#include "engine/audio/audio_source.h"
#include "screens/exchange/number_converter.h"
#include "screens/exchange/number_picker.h"
#include "screens/exchange/score_market.h"

namespace lochos {
namespace {

using namespace kit;

/// A painted picture in a thin frame, which takes the spare height of a column.
void AddPicture(Node &column, std::string_view sprite) {
    Node &frame = Flexible(AddBox(column, "Picture"), 1, 1);
    AddBackdrop(frame, sprite);
    // Negative padding lets the rim reach 2 beyond the picture on every side.
    Stretch(AddImage(frame, "Rim", "skin/minimap_frame"), Padding::All(-2));
}

void AddCounter(Node &page, const char *name, const char *titleKey, ScoreMarket::ConvertType target,
                MarketTuning::Rate rate, std::string_view icon) {
    Node &panel = AddPagePanel(page, std::string(name) + "Counter", titleKey);
    // The emblem takes the spare height, which pushes the converter to the bottom of the panel.
    Node &emblem = Flexible(AddBox(panel, "Emblem"), 1, 1);
    AddIcon(emblem, "Medallion", "skin/medallion_empty", 240);
    AddIcon(emblem, "Icon", icon, 140);

    // The price is always shown as gold here, so the rate passed in has to be one that converts
    // from gold.
    NumberConverter &converter = AddConverter(panel, name, rate, "icons/gold", icon);
    converter.GetNode().Add<ScoreMarket>(target);
    using Amount = CallConverterNumberPicker::Type;
    for (const auto &[label, amount] :
         {std::pair(converter.textCurrentValueSelected, Amount::INPUT_VALUE),
          std::pair(converter.textCurrentValueConvertedSelected, Amount::OUTPUT_VALUE)}) {
        // AddAmount puts its label straight under the pill, so the parent is the pill and the
        // whole of it becomes the button. Another node between the two would shrink or misplace
        // the pressed area.
        Node &field = *label->GetNode().Parent();
        Theme(field.Add<Button>());
        auto &picker = field.Add<CallConverterNumberPicker>();
        picker.type = amount;
        picker.converter = &converter;
    }
}

void AddFreeGold(Node &page, float gold) {
    Node &panel = AddPagePanel(page, "FreeGoldCounter", "free");
    panel.Require<LinearLayout>().EditRules().spacing = 12;
    AddPicture(panel, "backdrops/market");
    Node &prize = Sized(AddRow(panel, "Prize", 10, Align::Center), {0, 64});
    AddIcon(prize, "Icon", "icons/gold", 56);
    Label &amount = AddLabel(prize, "Amount", {}, Number().Sized(40).Colored(GLEAM));

    Button &button = Flexible(
        AddButton(panel, "FreeGold", kit::Key("for_ad"), ButtonLook::Terracotta, "icons/advert"));
    // As a first child the caption would be replaced by the amount.
    Floating(AddBox(button, "Lead")).SetSiblingIndex(0);
    // The offer holds both the sum and the label above the button, which starts out empty.
    auto &offer = button.GetNode().Add<BuyTheGold>();
    offer.gold = gold;
    offer.text = &amount;
}

} // namespace

NumberConverter &AddConverter(Node &parent, std::string name, MarketTuning::Rate rate,
                              std::string_view fromIcon, std::string_view toIcon, Color toColor) {
    Node &node = AddColumn(parent, std::move(name), 12);
    auto &converter = node.Add<NumberConverter>();
    converter.valueConvertFrom = rate.from;
    converter.valueConvertTo = rate.to;
    converter.uiEffect = &node.Add<AudioSource>();
    converter.uiEffect->clip = &AudioClip::Load("sliderValChanged");
    // A looping clip plays on until it is stopped, so whatever starts it must also end it.
    converter.uiEffect->loop = true;

    // The row reads as an equation: amount, icon, equals sign, amount, icon. The figures stay
    // empty here and are left to the converter.
    Node &step = Sized(AddRow(node, "Rate", 8, Align::Center), {0, 40});
    const TextLook figure = Number().Sized(24).Colored(GLEAM);
    converter.textValueConfertFrom = &AddLabel(step, "From", {}, figure);
    AddIcon(step, "FromIcon", fromIcon, 30);
    AddLabel(step, "Equals", "=", figure);
    converter.textValueConvertTo = &AddLabel(step, "To", {}, figure);
    AddIcon(step, "ToIcon", toIcon, 30, toColor);

    Node &amounts = AddRow(node, "Amounts", 8, Align::Center);
    // The row is 156 + 8 + 24 + 8 + 166 = 362 wide. Three equal panels on a page of 1252 with gaps
    // of 10 get about 410 each, or 366 inside their padding, so there is hardly any room to widen
    // the pills.
    converter.textCurrentValueSelected = &AddAmount(amounts, "Pay", fromIcon, 156);
    AddIcon(amounts, "Arrow", "icons/next", 24, BRONZE);
    converter.textCurrentValueConvertedSelected = &AddAmount(amounts, "Get", toIcon, 166);
    // AddAmount takes no colour, so the icon is found by its path and tinted afterwards. The path
    // depends on the names "Get" and "Icon".
    amounts.FindChild("Get/Icon")->Require<Image>().SetColor(toColor);

    converter.slider = &Flexible(AddSlider(node, "Slider"));
    converter.btnOk =
        &Flexible(AddButton(node, "Confirm", kit::Key("ok"), ButtonLook::Gold, "icons/tick"));
    return converter;
}

void BuildExchangePage(Node &page, const MarketTuning &tuning) {
    using enum ScoreMarket::ConvertType;
    AddCounter(page, "ForSilver", "silver", SILVER, tuning.goldToSilver, "icons/silver");
    AddCounter(page, "ForExperience", "expirience", EXPIRIENCE, tuning.goldToExperience,
               "icons/experience");
    AddFreeGold(page, tuning.freeGold);
}

void AddNumberPicker(Node &screen) {
    Node &node = AddScrim(screen, "NumberPicker").GetNode();
    node.Add<CanvasGroup>();
    auto &picker = node.Add<NumberPickerDialogBox>();
    // The width is fixed and the height follows the content, so a long message makes the window
    // taller.
    Node &window = FitContent(AddPanel(node, "Window", {520, 0}), false, true);
    AsColumn(window, 16, Padding::Sides(36, 28));
    // The title keeps its height of 32 even while its text is empty.
    picker.title = &Sized(AddLabel(window, "Title", {}, Title().Sized(22)), {0, 32});
    AddMeander(window);
    picker.message = &AddLabel(window, "Message", {}, Body().Centered());
    picker.inField = &Flexible(AddTextField(window, "Number"));
    picker.inField->characterLimit = 12;
    Node &buttons = AddRow(window, "Buttons", 14);
    picker.cancel = &Flexible(AddButton(buttons, "Cancel", kit::Key("cancel")));
    picker.ok = &Flexible(AddButton(buttons, "Ok", kit::Key("ok"), ButtonLook::Gold));
}

} // namespace lochos
