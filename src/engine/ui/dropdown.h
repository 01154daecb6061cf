#pragma once

#include "engine/scene/template.h"
#include "engine/ui/control.h"

#include <string>
#include <vector>

namespace lochos {

class Label;

/// Shows one of several texts, and on a click a list to choose from, above all else on its canvas.
class Dropdown final : public Control, public ClickHandler {
public:
    /// Raised with the new index on a real change, whoever made it.
    Event<int> OnValueChanged;

    /// Shows the chosen option.
    Ref<Label> caption;
    /// The open list: a node that lays out its children and fits its height to them.
    Template listTemplate;
    /// One line of the list: a Toggle with a Label below it. Clones are named "Option0" and so on.
    Template optionTemplate;

    const std::vector<std::string> &Options() const { return _options; }
    /// Keeps the index as far as the new list allows.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);

    bool IsOpen() const { return _overlay != nullptr; }
    void Close();

    void OnDisable() override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    void Open();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _overlay;
};

} // namespace lochos
