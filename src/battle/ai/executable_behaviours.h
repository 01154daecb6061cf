#pragma once

#include "battle/skills/executable_stacks.h"

#include <memory>

namespace lochos {

class AiSquadController;

/// Decides when an AI squad uses what is in one of its skill or consumable slots, and keeps the
/// cooldown that the player's button would keep. The controller owns it.
class AExecutableBehaviour : public Object {
public:
    explicit AExecutableBehaviour(AiSquadController &leader) : controller(leader) {}

    /// One decision.
    virtual void Behave() = 0;
    /// It has nothing left to use, and its controller should drop it.
    bool Disposed() const { return _disposed; }

protected:
    void DisposeMe() { _disposed = true; }
    bool CoolingDown() const;
    /// Starts the cooldown, whether or not the use succeeds.
    void Use(const AExecutableStack &stack, Executable::Args args);

    AiSquadController &controller;

private:
    double _readyAt = 0;
    bool _disposed = false;
};

/// Charges while attacking, when the player is about half a charge away.
class SkillChargeBehaviour final : public AExecutableBehaviour {
public:
    SkillChargeBehaviour(std::shared_ptr<SkillStack> skill, AiSquadController &leader)
        : AExecutableBehaviour(leader), stack(std::move(skill)) {}

    void Behave() override;

private:
    std::shared_ptr<SkillStack> stack;
};

/// Shoots at a player who is between the defend radius and the attack radius.
class ArrowVolleyBehaviour final : public AExecutableBehaviour {
public:
    ArrowVolleyBehaviour(std::shared_ptr<SkillStack> skill, AiSquadController &leader)
        : AExecutableBehaviour(leader), stack(std::move(skill)) {}

    void Behave() override;

private:
    /// Where the player will be when the arrows fall, if he marches on.
    Vec2 GerFirePos() const;

    std::shared_ptr<SkillStack> stack;
};

/// Throws once at a player who has come well within reach, and again only after he has drawn off.
class PilumsVolleyBehaviour final : public AExecutableBehaviour {
public:
    PilumsVolleyBehaviour(std::shared_ptr<ConsumableStack> pilums, AiSquadController &leader);

    void Behave() override;

private:
    void Volley_CallbackUsedCount(int count, Squad *owner);

    std::shared_ptr<ConsumableStack> stack;
    bool throwPilums = true;
};

namespace ExecutableBehaviourFactory {

/// Null for an empty slot and for what the AI never uses: the bashes and the self-buff.
std::unique_ptr<AExecutableBehaviour> GetBehaviour(const std::shared_ptr<AStack> &stack,
                                                   AiSquadController &controller);

} // namespace ExecutableBehaviourFactory

} // namespace lochos
