#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace lochos {

/// The action of a button that goes from the main menu straight into the next level.
class MainMenu : public Component {
public:
    void OnPlay();
};

/// Shows the buttons that continue a game only while there is a saved squad to continue with.
class ButtonsNewGameOrLoadInMainMenu : public Component {
public:
    std::vector<Ref<Node>> buttonContinueGame;

    void OnAwake() override { Refresh(); }
    /// A load, the merge after a sign-in and a reset in the settings all change the answer.
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
};

/// Makes the button on its node, and the back key, save and quit.
class ButtonSaveAndQuite : public Component {
public:
    explicit ButtonSaveAndQuite(bool confirm = true) : needConfirm(confirm) {}

    bool needConfirm;

    void OnAwake() override;
    void QuitApp() const;
};

/// The actions of the buttons that close the settings.
class ButtonSavePlayerData : public Component {
public:
    /// Drops the changes.
    void AllpySettingsTempValues();
    /// Keeps the changes.
    void ResetSettingsTempValues();
    void SaveSettings();
    void AllpySettingsTempValuesAndSaveSettings();
    void ResetSettingsTempValuesAndSaveSettings();
    void SaveProgress();
    void SaveAll();
};

/// Lets an animation or a trigger click the button on its node.
class InvokeButtonClick : public Component {
public:
    void Invoke() const;
};

} // namespace lochos
