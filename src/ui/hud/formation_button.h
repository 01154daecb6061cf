#pragma once

#include "battle/stats/formation_stats.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <optional>

namespace lochos {

class Image;
class Label;
class Squad;

/// Changes the formation of the player's squad. A press opens three cells around the button, and
/// the direction of a swipe from it chooses among them. It refuses while the last change cools
/// down and while the squad charges. Its node needs a CanvasGroup.
class FormationButton final : public UiComponent, public PressHandler, public DragHandler {
public:
    using Formations = FormationStats::Formations;

    static FormationButton *Instance() { return _instance; }
    /// Needs no button, as a squad's panel is also drawn in scenes that have none.
    static Sprite GetIcon(Formations formation);
    /// The choice of a swipe so many degrees counter-clockwise of the median direction.
    static Formations GetFormation(float angle);

    /// The face now shows this formation: the squad's own, or the one a swipe is about to choose.
    Event<Formations> OnShown;

    Ref<Image> currentFormationButton;
    /// Shown only while the button is open.
    Ref<Node> ranksCell;
    Ref<Node> phalanxCell;
    Ref<Node> shieldsCell;
    /// May be absent.
    Ref<Label> cooldownText;
    /// A swipe that ends no farther from its start, in canvas units, chooses nothing. At 0 or less
    /// it is the button's longer side.
    float buttonRadius = 50;
    /// Where every swipe is taken to start, and a point in the direction that means the phalanx.
    Ref<Node> angleStartPos;
    Ref<Node> angleMedianaDirPos;

    /// Neither cooling down nor charging.
    bool IsReady() const { return canUse && enable; }

    void OnAwake() override { _instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData &event) override;
    void OnDrag(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;

private:
    /// What a swipe that ends at a screen point chooses, if anything.
    std::optional<Formations> ChoiceAt(Vec2 screenPoint) const;
    void Preview();
    void SetImage(Formations formation);
    void SetButtonsEnabled(bool val);
    void OnFormationChanged(const FormationStats &stats);
    void CoolDown(float seconds);
    void SetCooling(bool cooling);
    void SetCharging(bool charging);

    static inline Ref<FormationButton> _instance;

    Ref<Squad> playerSquad;
    RoutineHandle _cooldown;
    /// The game time at which the last change has cooled down.
    double cooledAt = 0;
    int touchId = 0;
    bool mouseDown = false;
    bool canUse = true;
    bool enable = true;
};

} // namespace lochos
