#pragma once

#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/ui/pointer.h"

#include <cstdint>
#include <vector>

namespace lochos {

class ATriggerConstraint;
class SquadTriggerInitiator;

/// The source of the events that move a training level on. It hears the player's squad walk into,
/// stay in and leave its trigger area, a touch on its element, and itself being switched on, off or
/// destroyed, and raises each as one of ten events, but only while all its conditions hold.
///
/// A subscriber answers whether it has used the event by setting the flag it is handed; when
/// several are subscribed, the last one's answer counts. A used event halts the squad that raised
/// it and, unless `deleteOnTriggerActivates` is cleared, removes the trigger.
class GOTriggerEvent final : public Component,
                             public TriggerListener,
                             public TriggerStayListener,
                             public PressHandler,
                             public ClickHandler,
                             public DropHandler {
public:
    enum class TriggerType : std::uint8_t {
        STAY,
        ENTER,
        EXIT,
        DISABLE,
        PDOWN,
        PUP,
        PCLICK,
        PDROP,
        DESTROY,
        ENABLE
    };
    static constexpr int TYPE_COUNT = 10;
    /// Its handlers set the flag to true when they have used the event.
    using Answer = Event<bool &>;

    /// After a used event, remove the trigger: only this component when `deleteOnlyScript` is set,
    /// else its whole node.
    bool deleteOnTriggerActivates = true;
    bool deleteOnlyScript = false;
    /// All must hold for an event to count. Left empty, it takes every condition on the node at the
    /// first frame.
    std::vector<Ref<ATriggerConstraint>> constraints;
    /// The squad's body named by the last area event, whether that counted or not.
    Ref<SquadTriggerInitiator> initiator;

    Answer OnPlayerTriggerEnter;
    Answer OnPlayerTriggerExit;
    Answer OnPlayerTriggerStay;
    /// Raised whenever the trigger goes, with no test and no answer heeded.
    Answer OnPlayerTriggerDestroy;
    Answer OnPlayerTriggerDisable;
    Answer OnPlayerTriggerPoinderDown;
    Answer OnPlayerTriggerPoinderUp;
    Answer OnPlayerTriggerPointerClick;
    Answer OnPlayerTriggerPointerDrop;
    Answer OnPlayerTriggerEnable;

    /// The event of a kind.
    Answer &EventOf(TriggerType type);

    /// Tests and raises one event. With a collider, only the player's squad's body counts.
    void Trigger(Collider *collider, TriggerType type);
    /// Every condition that still exists holds.
    bool ConstraintsAreTrue() const;
    /// Halts the squad named last, and removes the trigger when it is to go.
    void DestroyOnTriggerActivates(TriggerType type);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider &other) override;
    void OnTriggerExit(Collider &other) override;
    void OnTriggerStay(Collider &other) override;
    void OnPointerDown(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;
    /// Also passes the click on to the children under the pointer, so that a trigger laid over a
    /// button leaves the button working.
    void OnPointerClick(const PointerEventData &event) override;
    void OnDrop(const PointerEventData &event) override;

private:
    void ForwardClick(const PointerEventData &event);

    bool _destroyRaised = false;
};

using TriggerType = GOTriggerEvent::TriggerType;

} // namespace lochos
