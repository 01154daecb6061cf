/*
 * Carries a stack's picture out of its cell with one pointer and settles what becomes of it on
 * release. The start of a drag claims the shared `_carried` slot and lifts the piece to the
 * canvas; its end frees the slot, then seats the piece in its old cell again or destroys it.
 */
#include "screens/inventory/drag.h"

#include "battle/items/stack.h"
#include "data/text/localized_strings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/toast.h"

namespace lochos {

Drag *Drag::In(const Node &cell) {
    return cell.Children().empty() ? nullptr : cell.Children().back()->Get<Drag>();
}

void Drag::Present() { throw std::logic_error("This piece is drawn by its view"); }

void Drag::OnCantDrag() { Toast::Instance()->Show(LocalizedStrings::toast_cant_drop()); }

void Drag::ShowCount(std::string_view text) const {
    countText->SetText(text);
    countText->GetNode().Parent()->SetActive(!text.empty());
}

void Drag::Seat() const {
    constexpr float CELL_RIM = 3;
    GetRect().Stretch(Padding::All(CELL_RIM));
}

// The size is read before the move, while the cell still stretches the piece, and is then fixed on
// the canvas. With `catchesPointer` off, the pointer reaches the drop target under the piece.
void Drag::OnBeginDrag(const PointerEventData &event) {
    if (!CanDrag) {
        OnCantDrag();
        return;
    }
    if (_carried)
        return;
    _carried = this;
    _carrier = event.pointerId;

    Node &node = GetNode();
    _oldParent = node.Parent();
    const Vec2 size = GetRect().Size();
    node.SetParent(&Canvas::Of(node)->GetNode());
    GetRect().Place(Align::Center, {}, size);
    node.Require<CanvasGroup>().catchesPointer = false;
}

void Drag::OnDrag(const PointerEventData &event) {
    if (IsCarriedBy(event))
        GetNode().SetPosition(Camera::Main()->ScreenToWorldPoint(event.position));
    TipsPanel::Instance()->Hide();
}

void Drag::OnEndDrag(const PointerEventData &event) {
    if (!IsCarriedBy(event))
        return;
    _carried = nullptr;
    // A redraw in mid-drag has put another piece in its place.
    if (!_oldParent || _oldParent->ChildCount() > 0) {
        GetNode().DestroyImmediate();
        return;
    }
    // Seat brings back the stretch that Place had replaced.
    GetNode().SetParent(_oldParent);
    Seat();
    GetNode().Require<CanvasGroup>().catchesPointer = true;
}

// The verdict is stored so that an override can read it through CanCallClick after this call.
void Drag::OnPointerClick(const PointerEventData & /*event*/) {
    canCallClick = !BeforeClick || BeforeClick(*this);
    if (canCallClick)
        TipsPanel::Instance()->Show(Stack()->GetDescription(), GetNode().Position());
}

} // namespace lochos
