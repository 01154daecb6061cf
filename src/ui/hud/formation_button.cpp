/*
 * Turns a press and swipe into a formation for the player's squad. While the pointer is held,
 * Preview shows what ChoiceAt makes of its position; the release asks ChoiceAt again and gives the
 * result to the squad. The squad's own event, not the release, starts the cooldown, so a change
 * made elsewhere blocks the button as well. Cooling and charging are kept in separate flags,
 * enable and canUse, so that the end of one does not lift the other.
 */
#include "ui/hud/formation_button.h"

#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "data/text/localized_strings.h"
#include "data/text/string_formats.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/toast.h"

#include <array>

namespace lochos {
namespace {

constexpr float PHALANX_HALF_SECTOR = 30;
constexpr float DIMMED = 0.7F;
constexpr float COOLDOWN_STEP = 0.1F;

} // namespace

Sprite FormationButton::GetIcon(Formations formation) {
    static const std::array icons{Sprite::Find("icons/formation_ranks"),
                                  Sprite::Find("icons/formation_phalanx"),
                                  Sprite::Find("icons/formation_shields")};
    const auto index = static_cast<std::size_t>(formation);
    // A formation without an icon of its own gets an empty sprite.
    return index < icons.size() ? icons[index] : Sprite();
}

FormationButton::Formations FormationButton::GetFormation(float angle) {
    // The limits belong to the outer sectors on one side only: 31 gives the ranks, 30 and -29 the
    // phalanx, and -30 the raised shields.
    if (angle > PHALANX_HALF_SECTOR)
        return Formations::RANKS;
    return angle > -PHALANX_HALF_SECTOR ? Formations::PHALANX : Formations::RISEDSHIELDS;
}

void FormationButton::OnStart() {
    SetButtonsEnabled(false);
    if (buttonRadius <= 0)
        buttonRadius = std::max(GetRect().Width(), GetRect().Height());

    playerSquad = Squad::playerSquadInstance;
    if (!playerSquad)
        return;
    SetImage(playerSquad->CurrentFormation());
    playerSquad->OnFormationChanged.Add(this, &FormationButton::OnFormationChanged);
    playerSquad->OnBeginCharge.Add(this, [this] { SetCharging(true); });
    playerSquad->OnEndCharge.Add(this, [this] { SetCharging(false); });
}

// A cooldown runs on in game time while the button is switched off, and its face catches up.
void FormationButton::OnEnable() {
    // A cooldown that ran out while the button was off leaves enable false, and only the end of a
    // Cooldown routine sets it again, so one is started even then.
    if (!enable || Time::Now() < cooledAt)
        CoolDown(static_cast<float>(cooledAt - Time::Now()));
}

void FormationButton::OnDisable() {
    // The release does not reach a button that is switched off.
    mouseDown = false;
}

void FormationButton::OnPointerDown(const PointerEventData &event) {
    if (IsReady())
        SetButtonsEnabled(true);
    else
        Toast::Instance()->Show(LocalizedStrings::toast_cant_use_because_of_cooldown());

    // The first pointer down owns the swipe until its release; a second one does not take it over.
    if (!std::exchange(mouseDown, true))
        touchId = event.pointerId;
}

void FormationButton::OnDrag(const PointerEventData & /*event*/) { Preview(); }

void FormationButton::OnPointerUp(const PointerEventData &event) {
    // The release of another pointer closes the cells but chooses nothing, and leaves the swipe
    // with its owner.
    const bool ended = mouseDown && event.pointerId == touchId;
    if (ended)
        mouseDown = false;
    SetButtonsEnabled(false);
    if (!playerSquad)
        return;

    if (const auto choice = ChoiceAt(event.position); choice && ended && IsReady())
        playerSquad->SetCurrentFormation(*choice);
    // Puts the squad's own formation back on the face, in case a previewed choice was not taken.
    SetImage(playerSquad->CurrentFormation());
}

// In the button's own space: in the world the start would drift as the camera follows the squad.
std::optional<FormationButton::Formations> FormationButton::ChoiceAt(Vec2 screenPoint) const {
    const Node &node = GetNode();
    const Vec2 start = node.ToLocal(angleStartPos->Position());
    const Vec2 swipe = ScreenToLocal(node, screenPoint) - start;
    if (swipe.LengthSquared() <= buttonRadius * buttonRadius)
        return std::nullopt;
    // The angle is measured from the median mark, so turning that mark about the start turns all
    // three sectors with it.
    const Vec2 median = node.ToLocal(angleMedianaDirPos->Position()) - start;
    return GetFormation(DeltaAngle(HeadingOf(median), HeadingOf(swipe)));
}

void FormationButton::Preview() {
    const Touch *pointer = mouseDown ? Input::FindPointer(touchId) : nullptr;
    if (!pointer || !IsReady() || !playerSquad)
        return;
    // A press made during a cooldown did not open the cells, so they are opened here once the
    // button is ready.
    SetButtonsEnabled(true);
    SetImage(ChoiceAt(pointer->position).value_or(playerSquad->CurrentFormation()));
}

void FormationButton::SetImage(Formations formation) {
    currentFormationButton->SetSprite(GetIcon(formation));
    OnShown.Raise(formation);
}

void FormationButton::SetButtonsEnabled(bool val) {
    for (Node *cell : {ranksCell.Get(), phalanxCell.Get(), shieldsCell.Get()})
        cell->SetActive(val);
}

void FormationButton::OnFormationChanged(const FormationStats &stats) {
    // A change of equipment can force one too.
    SetImage(stats.FORMATION);
    // Kept as a point in time, so that OnEnable can work out what is left after the button was
    // off.
    cooledAt = Time::Now() + stats.COOLDOWN;
    CoolDown(stats.COOLDOWN);
}

void FormationButton::CoolDown(float seconds) {
    const auto show = [this](const std::string &text) {
        if (cooldownText)
            cooldownText->SetText(text);
    };
    // Otherwise an older cooldown could end first and make the button ready too early.
    _cooldown.Stop();
    _cooldown = StartRoutine(Tools::Others::Cooldown(
        seconds, [this] { SetCooling(true); }, [this] { SetCooling(false); }, show,
        std::string(StringFormats::intNumber), COOLDOWN_STEP));
}

void FormationButton::SetCooling(bool cooling) {
    enable = !cooling;
    currentFormationButton->SetAlpha(cooling ? DIMMED : 1);
    if (cooldownText)
        cooldownText->SetText("");
    // A pointer still held when the cooldown ends gets its cells and preview at once, without
    // having to move.
    Preview();
}

void FormationButton::SetCharging(bool charging) {
    canUse = !charging;
    auto &group = GetNode().Require<CanvasGroup>();
    group.alpha = charging ? DIMMED : 1;
    group.interactable = !charging;
}

} // namespace lochos
