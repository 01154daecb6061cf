#pragma once

#include "engine/ui/ui_rect.h"

#include <optional>
#include <vector>

namespace lochos {

/// What a node asks of a layout on one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// A component that knows how much room its content needs. Widths are settled before heights are
/// asked for.
class Measurable {
public:
    virtual Extent Measure(Axis axis) const = 0;

protected:
    ~Measurable() = default;
};

/// What a rectangle asks for: its LayoutElement's wishes, else its given size, else its content's.
Extent MeasureRect(const UiRect &rect, Axis axis);

/// A component whose settings, `Rules`, bear on layout.
template <class Base, class RulesType> class WithRules : public Base {
public:
    explicit WithRules(RulesType rules = {}) : _rules(rules) {}

    const RulesType &Rules() const { return _rules; }
    /// For changing the rules: `layout.EditRules().spacing = 10`.
    RulesType &EditRules() {
        this->GetRect().MarkLayoutDirty();
        return _rules;
    }

    void OnEnable() override { this->GetRect().MarkLayoutDirty(); }
    void OnDisable() override { this->GetRect().MarkLayoutDirty(); }

private:
    RulesType _rules;
};

struct ElementRules {
    std::optional<float> minWidth = {};
    std::optional<float> minHeight = {};
    std::optional<float> preferredWidth = {};
    std::optional<float> preferredHeight = {};
    std::optional<float> flexibleWidth = {};
    std::optional<float> flexibleHeight = {};
    /// The most that it asks for, however much its content would like: a text wraps within it.
    std::optional<float> maxWidth = {};
    /// The parent's layout leaves the node where its anchors put it.
    bool ignoreLayout = false;
};

/// Overrides what its node asks of layouts.
class LayoutElement final : public WithRules<UiComponent, ElementRules> {
public:
    using WithRules::WithRules;
};

struct FitRules {
    bool width = false;
    bool height = false;
};

/// Gives its own rectangle the size that its content prefers, growing it about the pivot.
class SizeFitter final : public WithRules<UiComponent, FitRules> {
public:
    using WithRules::WithRules;

    void Fit(Axis axis);
};

/// Places the children of its node that are switched on and have a rectangle.
class LayoutGroup : public UiComponent, public Measurable {
public:
    virtual Padding GetPadding() const = 0;
    virtual void SetPadding(Padding padding) = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The children to place, in order. The list lasts until the next call.
    const std::vector<UiRect *> &Members() const;

private:
    mutable std::vector<UiRect *> _members;
};

struct LinearRules {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Padding padding = {};
    /// Where the children go when they leave room.
    Align align = Align::TopLeft;
    /// Every child counts as flexible on that axis.
    bool expandWidth = false;
    bool expandHeight = false;
    /// The last child comes first.
    bool reversed = false;
};

/// A row from left to right, or a column from the top down. Children get their preferred size,
/// shrink towards their minimum when room is short, and share spare room if they are flexible.
class LinearLayout final : public WithRules<LayoutGroup, LinearRules> {
public:
    using WithRules::WithRules;

    Padding GetPadding() const override { return Rules().padding; }
    void SetPadding(Padding padding) override { EditRules().padding = padding; }
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    Extent MeasureMember(const UiRect &member, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
};

struct GridRules {
    enum class Constraint { FitWidth, FixedColumns, FixedRows };

    Vec2 cellSize{100, 100};
    Vec2 spacing = {};
    Padding padding = {};
    Align align = Align::TopLeft;
    Constraint constraint = Constraint::FitWidth;
    /// The number of columns or rows, when that is fixed.
    int count = 2;
};

/// Equal cells, filled row by row from the upper left.
class GridLayout final : public WithRules<LayoutGroup, GridRules> {
public:
    using WithRules::WithRules;

    Padding GetPadding() const override { return Rules().padding; }
    void SetPadding(Padding padding) override { EditRules().padding = padding; }
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    Vec2i Shape() const;
    Vec2 SizeOf(Vec2i shape) const;
};

} // namespace lochos
