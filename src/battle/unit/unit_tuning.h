#pragma once

namespace lochos {

/// The numbers of a Unit that are set by hand and are the same for every soldier.
struct UnitTuning {
    /// How near his slot counts as standing on it.
    float movingRange = 1;
    float rotationRange = 5;
    /// The box at the tip of his weapon in which he finds enemies.
    float attackLineLength = 0.5F;
    float attackLineWidth = 0.2F;
    /// Seconds of stun.
    float delayAfterFalling = 3;
    float delayAfterTakingDamage = 1;
    float delayAfterPushingAlly = 0.2F;
    float findTargetDeltaTime = 0.2F;
    float attacInRanksDeltaTime = 1;
    float attacInPhalanxDeltaTime = 0.5F;
    float unionCheckDeltatime = 0.5F;
    float timeForDeath = 1;
    /// Whole angles in degrees: within which two allies count as face to face, an ally counts as in
    /// the way, and a charge strikes.
    float frontPushingAngleException = 40;
    float pushingAngle = 40;
    float chargePpushingAngle = 120;
    /// How far the rows of a phalanx turn their weapons aside.
    float weaponAngleDeviation = 10;

    static void Fields(auto &self, auto &field) {
        field("movingRange", self.movingRange);
        field("rotationRange", self.rotationRange);
        field("attackLineLength", self.attackLineLength);
        field("attackLineWidth", self.attackLineWidth);
        field("delayAfterFalling", self.delayAfterFalling);
        field("delayAfterTakingDamage", self.delayAfterTakingDamage);
        field("delayAfterPushingAlly", self.delayAfterPushingAlly);
        field("findTargetDeltaTime", self.findTargetDeltaTime);
        field("attacInRanksDeltaTime", self.attacInRanksDeltaTime);
        field("attacInPhalanxDeltaTime", self.attacInPhalanxDeltaTime);
        field("unionCheckDeltatime", self.unionCheckDeltatime);
        field("timeForDeath", self.timeForDeath);
        field("frontPushingAngleException", self.frontPushingAngleException);
        field("pushingAngle", self.pushingAngle);
        field("chargePpushingAngle", self.chargePpushingAngle);
        field("weaponAngleDeviation", self.weaponAngleDeviation);
    }
};

} // namespace lochos
