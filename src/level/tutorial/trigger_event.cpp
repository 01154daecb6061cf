/*
 * Feeds area, pointer and switching callbacks into Trigger, which filters by squad, asks the
 * conditions, raises the matching event and acts on the answer. Destruction goes around that path
 * and raises its event directly. The `initiator` links the steps: an area event sets it, and a
 * used event of any kind that passes through Trigger reads it afterwards.
 */
#include "level/tutorial/trigger_event.h"

#include "battle/squad/squad.h"
#include "battle/squad/squad_trigger_initiator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "level/tutorial/trigger_constraints.h"

namespace lochos {

// Returns the member itself, so a caller can subscribe to it as well as raise it. ENABLE leaves
// the switch for the last return, which gives every path a result.
GOTriggerEvent::Answer &GOTriggerEvent::EventOf(TriggerType type) {
    switch (type) {
    case TriggerType::STAY:
        return OnPlayerTriggerStay;
    case TriggerType::ENTER:
        return OnPlayerTriggerEnter;
    case TriggerType::EXIT:
        return OnPlayerTriggerExit;
    case TriggerType::DISABLE:
        return OnPlayerTriggerDisable;
    case TriggerType::PDOWN:
        return OnPlayerTriggerPoinderDown;
    case TriggerType::PUP:
        return OnPlayerTriggerPoinderUp;
    case TriggerType::PCLICK:
        return OnPlayerTriggerPointerClick;
    case TriggerType::PDROP:
        return OnPlayerTriggerPointerDrop;
    case TriggerType::DESTROY:
        return OnPlayerTriggerDestroy;
    case TriggerType::ENABLE:
        break;
    }
    return OnPlayerTriggerEnable;
}

void GOTriggerEvent::OnStart() {
    if (Collider *collider = GetNode().Get<Collider>())
        collider->SetTrigger(true);
    // A list filled in beforehand is kept, and the node's other conditions are then not added to
    // it.
    if (constraints.empty())
        GetNode().ForEach<ATriggerConstraint>(
            [this](ATriggerConstraint &constraint) { constraints.emplace_back(&constraint); });
}

void GOTriggerEvent::OnEnable() { Trigger(nullptr, TriggerType::ENABLE); }

// A scene that is going tells nothing: its script is going with it.

void GOTriggerEvent::OnDisable() {
    if (!Scene::Get().TearingDown())
        Trigger(nullptr, TriggerType::DISABLE);
}

void GOTriggerEvent::OnDestroy() {
    // The exchange sets the mark before anything else is tested, so a repeated call stops here,
    // even one made from within a handler.
    if (std::exchange(_destroyRaised, true) || Scene::Get().TearingDown())
        return;
    bool ignored = false;
    OnPlayerTriggerDestroy.Raise(ignored);
}

void GOTriggerEvent::Trigger(Collider *collider, TriggerType type) {
    // Pointer and switching events come without a collider: they skip the squad test and leave
    // `initiator` as the last area event set it.
    if (collider) {
        initiator = collider->GetNode().Get<SquadTriggerInitiator>();
        const Squad *squad = initiator ? initiator->GetSquad() : nullptr;
        if (!squad || !squad->IsPlayerSquad())
            return;
    }
    // The conditions are asked even when nobody is subscribed. That matters for one that counts
    // between questions, such as TriggerConstraintPlayerTakesUnits, so swapping this with the
    // handler test would change what it measures.
    if (!ConstraintsAreTrue())
        return;
    Answer &event = EventOf(type);
    if (!event.HasHandlers())
        return;
    // All handlers share this one flag, and it starts at false, so an event that no handler claims
    // has no further effect.
    bool used = false;
    event.Raise(used);
    if (used)
        DestroyOnTriggerActivates(type);
}

bool GOTriggerEvent::ConstraintsAreTrue() const {
    // Conditions that are gone are skipped, and an empty list passes. The first that fails ends
    // the loop, so the order decides whether a later one that keeps a count is asked at all.
    for (const Ref<ATriggerConstraint> &constraint : constraints)
        if (constraint && !constraint->IsTrue())
            return false;
    return true;
}

void GOTriggerEvent::DestroyOnTriggerActivates(TriggerType) {
    // After a touch this is the squad from the last area event, if there was one.
    if (initiator && initiator->GetSquad())
        initiator->TriggerCallBack();
    if (!deleteOnTriggerActivates)
        return;
    if (deleteOnlyScript)
        Destroy();
    else
        GetNode().Destroy();
}

void GOTriggerEvent::OnTriggerEnter(Collider &other) { Trigger(&other, TriggerType::ENTER); }
void GOTriggerEvent::OnTriggerExit(Collider &other) { Trigger(&other, TriggerType::EXIT); }
void GOTriggerEvent::OnTriggerStay(Collider &other) { Trigger(&other, TriggerType::STAY); }

void GOTriggerEvent::OnPointerDown(const PointerEventData &) {
    Trigger(nullptr, TriggerType::PDOWN);
}

void GOTriggerEvent::OnPointerUp(const PointerEventData &) { Trigger(nullptr, TriggerType::PUP); }

void GOTriggerEvent::OnPointerClick(const PointerEventData &event) {
    Trigger(nullptr, TriggerType::PCLICK);
    ForwardClick(event);
}

void GOTriggerEvent::OnDrop(const PointerEventData &) { Trigger(nullptr, TriggerType::PDROP); }

void GOTriggerEvent::ForwardClick(const PointerEventData &event) {
    // A copy of the list, so a handler that adds or removes children does not disturb the loop.
    const std::vector<Node *> children = GetNode().Children();
    for (Node *child : children) {
        const UiRect *rect = child->Get<UiRect>();
        const Canvas *canvas = Canvas::Of(*child);
        const Camera *camera = canvas ? canvas->GetCamera() : nullptr;
        // The pointer's position is in screen coordinates and the rectangle in world ones, so the
        // canvas's camera has to convert it. The null tests must stay ahead of the calls that use
        // them. Only direct children are looked at, and where several overlap each of them gets
        // the click.
        if (!rect || !camera || !child->IsActiveInHierarchy() ||
            !rect->WorldRect().Contains(camera->ScreenToWorldPoint(event.position)))
            continue;
        child->ForEachEnabled<ClickHandler>(
            [&event](ClickHandler &handler) { handler.OnPointerClick(event); });
    }
}

} // namespace lochos
