#pragma once

#include "level/flow/scene_index.h"

namespace lochos {

/// What the player has already been asked or shown.
struct DSFlags {
    /// A yes or no that remembers whether anybody has given it.
    class OnceFlag {
    public:
        bool Flag() const { return _flag; }
        /// Also marks it as set, so setting it to its own value records a refusal.
        void SetFlag(bool flag) {
            _isOlreadySet = true;
            _flag = flag;
        }
        bool IsOlreadySet() const { return _isOlreadySet; }

        void Merge(const OnceFlag &other) {
            _flag = _flag || other._flag;
            _isOlreadySet = _isOlreadySet || other._isOlreadySet;
        }

        static void Fields(auto &self, auto &field) {
            field("flag", self._flag);
            field("isOlreadySet", self._isOlreadySet);
        }

    private:
        bool _flag = false;
        bool _isOlreadySet = false;
    };

    /// For each section of the market: its help is still to be shown.
    struct MarketHelp {
        bool needOverviewHelp = true;
        bool needMarketPlaceHelp = true;
        bool needHospitalHelp = true;
        bool needStudiesHelp = true;
        bool needTrainingwHelp = true;
        bool needDonateHelp = true;

        static void Fields(auto &self, auto &field) {
            field("needOverviewHelp", self.needOverviewHelp);
            field("needMarketPlaceHelp", self.needMarketPlaceHelp);
            field("needHospitalHelp", self.needHospitalHelp);
            field("needStudiesHelp", self.needStudiesHelp);
            field("needTrainingwHelp", self.needTrainingwHelp);
            field("needDonateHelp", self.needDonateHelp);
        }
    };

    /// Despite its name, true once the first-start language panel has been shown.
    OnceFlag isDefaultLanguageNotSelected;
    /// Set but false when the player declined to start the training.
    OnceFlag isTrainingStartedAtLeastOnce;
    /// Set but false when the player declined to go on with it.
    OnceFlag isTutorialCompleted;
    /// The furthest training level that is open.
    SceneIndex avalaibleTutorialLevel = SceneIndex::LEVEL_TUTORIAL_1;
    MarketHelp marketHelp;

    OnceFlag &IsDefaultLanguageSelected() { return isDefaultLanguageNotSelected; }

    void Reset() { *this = {}; }
    /// Whatever either has seen or opened counts. The market's help stays as it is here.
    void Merge(const DSFlags &other);

    static void Fields(auto &self, auto &field) {
        field("isDefaultLanguageNotSelected", self.isDefaultLanguageNotSelected);
        field("isTrainingStartedAtLeastOnce", self.isTrainingStartedAtLeastOnce);
        field("isTutorialCompleted", self.isTutorialCompleted);
        field("avalaibleTutorialLevel", self.avalaibleTutorialLevel);
        field("marketHelp", self.marketHelp);
    }
    /// Holds the open level to the training scenes.
    void AfterRead();
};

} // namespace lochos
