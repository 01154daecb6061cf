#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

#include <string>
#include <vector>

namespace lochos {

class Image;
class Label;

/// A line with an icon, a name and a value that is coloured as good or bad. A tap explains it in
/// the tips panel.
class StatsBlock final : public Component, public ClickHandler {
public:
    /// May be missing.
    Ref<Image> icon;
    Ref<Label> Name;
    Ref<Label> Value;
    Color positiveValueColor;
    Color negativeValueColor;
    bool DisplayName = true;
    bool DisplayIcon = true;

    void SetName(std::string text);
    void SetValue(std::string_view text, bool positive);
    /// Only the tip shows it.
    void SetDesc(std::string text) { desc = std::move(text); }
    void SetIcon(Sprite sprite);

    void OnPointerClick(const PointerEventData &event) override;

private:
    std::string name;
    std::string desc;
};

/// A caption and a row of like marks, of which some are shown.
class StatsIcon final : public Component {
public:
    /// The caption, until SetText gives another.
    std::string editorText;
    Sprite sprite;
    /// May be missing.
    Ref<Label> txtmesh;
    /// Any may be missing.
    std::vector<Ref<Image>> images;

    void SetText(std::string_view text);
    void SetDiaplayCount(int count);

    void OnStart() override;

private:
    bool initiated = false;
};

} // namespace lochos
