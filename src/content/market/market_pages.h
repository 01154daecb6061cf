#pragma once

#include "content/kit/kit.h"
#include "content/market/market_tuning.h"

namespace lochos {

class NumberConverter;

// The pages of the market scene. Each fills a row of PAGE_SIZE with panels.

inline constexpr Vec2 PAGE_SIZE{1252, 594};

void BuildTradePage(Node &page, const MarketTuning &tuning);
void BuildHospitalPage(Node &page, const MarketTuning &tuning);
void BuildStudiesPage(Node &page, const MarketTuning &tuning);
void BuildTrainingPage(Node &page, const MarketTuning &tuning);
void BuildExchangePage(Node &page, const MarketTuning &tuning);

/// The six helps that the market shows once each, one a visit, over the whole screen.
void AddMarketHelps(Node &screen);

/// The dialog in which the exchange's amounts are typed.
void AddNumberPicker(Node &screen);

// What the pages share

/// A framed column as high as the page, which starts with the row "Heading" and its label "Title".
/// With a width of 0 it takes the room that is left.
Node &AddPagePanel(Node &page, std::string name, const char *titleKey, float width = 0);
/// A line or two on what to do here.
Label &AddHint(kit::Widget parent, const char *key);

/// The rate, the two amounts ("Pay" and "Get"), the "Slider" and the button "Confirm".
NumberConverter &AddConverter(Node &parent, std::string name, MarketTuning::Rate rate,
                              std::string_view fromIcon, std::string_view toIcon,
                              Color toColor = {});

} // namespace lochos
