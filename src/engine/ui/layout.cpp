/*
 * Works out how much room nodes ask for and sets the spans of a group's children, one axis at a
 * time. Measuring rises from the content: a group asks MeasureRect about each member, and a member
 * that is a group itself asks its own members in turn. Arranging goes the other way, since a group
 * divides the size that its rectangle has at that moment, which must therefore be settled first.
 * Grids and wrapped text also derive their height from their width, so the horizontal axis has to
 * be finished before the vertical one.
 */
#include "engine/ui/layout.h"

namespace lochos {
namespace {

Extent MeasureContent(const Node &node, Axis axis) {
    // A picture behind a group is its background, and has no say in its size.
    if (const auto *group = node.Get<LayoutGroup>(); group && group->Enabled())
        return group->Measure(axis);
    const auto *content = node.Get<Measurable>();
    return content ? content->Measure(axis) : Extent{};
}

// Lays the wishes of the enabled elements over an extent. With several elements, each one starts
// from the result of the one before.
Extent WithWishes(Extent extent, const Node &node, Axis axis) {
    const bool wide = axis == Axis::Horizontal;
    node.ForEach<LayoutElement>([&](const LayoutElement &element) {
        if (!element.Enabled())
            return;
        const ElementRules &rules = element.Rules();
        const auto &preferred = wide ? rules.preferredWidth : rules.preferredHeight;
        const auto &min = wide ? rules.minWidth : rules.minHeight;
        const auto &flexible = wide ? rules.flexibleWidth : rules.flexibleHeight;
        extent.preferred = preferred.value_or(extent.preferred);
        // A content minimum gives way to a smaller preferred size, but a minimum that is asked for
        // wins over it. Content minimum 80 with preferred 50 gives 50 for both; a wished minimum
        // of 120 with preferred 100 gives 120 for both.
        extent.min = min.value_or(std::min(extent.min, extent.preferred));
        extent.preferred = std::max(extent.preferred, extent.min);
        extent.flexible = flexible.value_or(extent.flexible);
        // The maximum lowers the preferred width but not beneath the minimum: preferred 300,
        // maximum 200 and minimum 250 give 250. The flexible share is untouched.
        if (wide && rules.maxWidth)
            extent.preferred = std::min(extent.preferred, std::max(*rules.maxWidth, extent.min));
    });
    return extent;
}

bool TakesPartInLayout(const Node &node) {
    bool ignored = false;
    node.ForEach<LayoutElement>(
        [&ignored](const LayoutElement &element) { ignored |= element.Rules().ignoreLayout; });
    return node.IsActive() && !node.IsDoomed() && !ignored;
}

// Seven cells in 3 columns need (7 + 2) / 3 = 3 rows, and no cells need none. The divisor must be
// at least 1.
int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

} // namespace

Extent MeasureRect(const UiRect &rect, Axis axis) {
    const float given = rect.GivenSize(axis);
    const Node &node = rect.GetNode();
    // A given size above 0 is minimum and preferred at once, so the rectangle does not shrink
    // unless a LayoutElement wishes otherwise.
    return WithWishes(given > 0 ? Extent{given, given, 0} : MeasureContent(node, axis), node, axis);
}

void SizeFitter::Fit(Axis axis) {
    // This measures the content directly, because MeasureRect would put a given size in the
    // content's place.
    if (axis == Axis::Horizontal ? Rules().width : Rules().height)
        GetRect().DriveSize(axis,
                            WithWishes(MeasureContent(GetNode(), axis), GetNode(), axis).preferred);
}

// Every call refills the same vector, so calling this while looping over its result would break
// the loop.
const std::vector<UiRect *> &LayoutGroup::Members() const {
    _members.clear();
    for (const Node *child : GetNode().Children())
        if (auto *rect = child->Get<UiRect>(); rect && TakesPartInLayout(*child))
            _members.push_back(rect);
    return _members;
}

Extent LinearLayout::MeasureMember(const UiRect &member, Axis axis) const {
    Extent extent = MeasureRect(member, axis);
    // Expanding guarantees a share of at least 1; a member that asks for 3 keeps its 3.
    if (axis == Axis::Horizontal ? Rules().expandWidth : Rules().expandHeight)
        extent.flexible = std::max(extent.flexible, 1.0F);
    return extent;
}

Extent LinearLayout::Measure(Axis axis) const {
    const auto &members = Members();
    const bool along = axis == Rules().axis;
    // Along the axis the members' extents add up, and across it the largest one decides.
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    Extent total;
    for (const UiRect *member : members) {
        const Extent extent = MeasureMember(*member, axis);
        total = {join(total.min, extent.min), join(total.preferred, extent.preferred),
                 join(total.flexible, extent.flexible)};
    }
    // Three members with spacing 10 and padding 5 at either end add 10 + 20 = 30. The flexible
    // total is left out of this, being a sum of shares and not a length.
    float gaps = Along(Rules().padding.Total(), axis);
    if (along && !members.empty())
        gaps += Rules().spacing * static_cast<float>(members.size() - 1);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == Rules().axis)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(Axis axis) {
    const LinearRules &rules = Rules();
    const Extent total = Measure(axis);
    const float room = Along(GetRect().Size(), axis);
    const float spare = std::max(room - total.preferred, 0.0F);
    // When room is short, all members give way by the same fraction. With a total minimum of 100,
    // preferred 200 and room 150 this is 0.5, and each member gets the length halfway between its
    // own two. Both totals include the same gaps, so the result fills the room exactly.
    const float roominess = InverseLerp(total.min, total.preferred, room);
    const bool isRow = axis == Axis::Horizontal;

    // Counted from the left in a row, and from the top in a column.
    float offset = isRow ? rules.padding.left : rules.padding.top;
    // Alignment matters only if nobody is flexible, as the spare room is otherwise handed out
    // below. The vertical fraction is turned round because a column's offset counts from the top.
    if (total.flexible == 0)
        offset += spare * (isRow ? FractionOf(rules.align).x : 1 - FractionOf(rules.align).y);
    const auto &members = Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        UiRect *member = members[rules.reversed ? members.size() - 1 - i : i];
        const Extent extent = MeasureMember(*member, axis);
        float length = Lerp(extent.min, extent.preferred, roominess);
        // Spare room of 90 between shares of 1 and 2 is split into 30 and 60.
        if (total.flexible > 0)
            length += spare * extent.flexible / total.flexible;
        // Spans start at the lower edge, so a column converts its offset: in room 300, a member of
        // length 50 at offset 10 starts at 240.
        member->DriveSpan(axis, isRow ? offset : room - offset - length, length);
        offset += length + rules.spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const Rect inner = Rules().padding.Inside({{}, GetRect().Size()});
    const float room = Along(inner.Size(), axis);
    for (UiRect *member : Members()) {
        const Extent extent = MeasureMember(*member, axis);
        // A flexible member fills the room. One with minimum 50 and preferred 80 gets 80 in room
        // 100, and 50 in room 30; the slack is then -20, and the alignment decides on which side
        // it sticks out.
        const float length = extent.flexible > 0 ? room : Clamp(room, extent.min, extent.preferred);
        const float slack = (room - length) * Along(FractionOf(Rules().align), axis);
        member->DriveSpan(axis, Along(inner.min, axis) + slack, length);
    }
}

Vec2i GridLayout::Shape() const {
    const GridRules &rules = Rules();
    const int cells = static_cast<int>(Members().size());
    int columns = std::max(rules.count, 1);
    if (rules.constraint == GridRules::Constraint::FixedRows) {
        columns = DivideRoundingUp(cells, columns);
    } else if (rules.constraint == GridRules::Constraint::FitWidth) {
        constexpr float ROUNDING_SLACK = 0.01F;
        // One spacing is added to the room so that every column can count as a cell plus a
        // spacing. Room 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the
        // slack keeps a result just below 3 from dropping to 2.
        const float room = GetRect().Width() - rules.padding.Total().x + rules.spacing.x;
        const float step = std::max(rules.cellSize.x + rules.spacing.x, 1.0F);
        columns = static_cast<int>((room + ROUNDING_SLACK) / step);
    }
    // At least one column remains even without cells, since the column count is a divisor here and
    // in Arrange.
    columns = Clamp(columns, 1, std::max(cells, 1));
    return {columns, DivideRoundingUp(cells, columns)};
}

Vec2 GridLayout::SizeOf(Vec2i shape) const {
    // An empty grid has no size; the formula below would give it a negative one wherever there is
    // spacing.
    if (shape.x == 0 || shape.y == 0)
        return {};
    const Vec2 counts{static_cast<float>(shape.x), static_cast<float>(shape.y)};
    return (Rules().cellSize + Rules().spacing) * counts - Rules().spacing;
}

Extent GridLayout::Measure(Axis axis) const {
    const auto lengthOf = [&](Vec2i shape) {
        return Along(SizeOf(shape) + Rules().padding.Total(), axis);
    };
    // The column count depends on a width that is still being asked for, so the answer ranges from
    // a single column to all cells in one row.
    if (axis == Axis::Horizontal && Rules().constraint == GridRules::Constraint::FitWidth)
        return {lengthOf({1, 1}), lengthOf({static_cast<int>(Members().size()), 1}), 0};
    const float length = lengthOf(Shape());
    return {length, length, 0};
}

void GridLayout::Arrange(Axis axis) {
    const GridRules &rules = Rules();
    const Vec2i shape = Shape();
    const Vec2 block = SizeOf(shape);
    const Rect inner = rules.padding.Inside({{}, GetRect().Size()});
    const Vec2 corner = inner.min + (inner.Size() - block) * FractionOf(rules.align);
    int index = 0;
    for (UiRect *member : Members()) {
        // Places count from the bottom, while cells fill from the top. In 3 columns and 2 rows,
        // index 4 has column 1 and row 2 - 1 - 1 = 0, the lower one.
        const int rowFromBottom = shape.y - 1 - index / shape.x;
        const Vec2 place{static_cast<float>(index % shape.x), static_cast<float>(rowFromBottom)};
        const Vec2 start = corner + (rules.cellSize + rules.spacing) * place;
        member->DriveSpan(axis, Along(start, axis), Along(rules.cellSize, axis));
        ++index;
    }
}

} // namespace lochos
