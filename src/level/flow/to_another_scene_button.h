#pragma once

#include "engine/scene/component.h"
#include "level/flow/scene_index.h"

#include <functional>
#include <string>
#include <string_view>

namespace lochos {

/// Makes the button on its node change the scene: it asks first where told to, fades to black,
/// and leaves its command with the game manager. On the way into a new game it offers the training.
class ToAnotherSceneButton : public Component {
public:
    explicit ToAnotherSceneButton(SceneIndex target = SceneIndex::MAIN_MENU, bool confirm = false,
                                  std::string_view command = {})
        : needConfirm(confirm), scene(target), commandToGameManager(command) {}

    bool needConfirm;
    SceneIndex scene;
    /// GameManager::NEW_GAME, GameManager::LOAD_SQUAD or empty.
    std::string commandToGameManager;
    /// Who may take the question back: see DialogBox::Owner.
    Ref<const Object> dialogOwner;

    void OnStart() override;
    void OnClick();

private:
    void GetStrings(std::string &title, std::string &mes) const;
    void FadeOn();
    void LoadLevel(bool skipTutorialDialogs);
    void OfferTraining();
    /// Runs the action once the screen is black and no advert is open.
    void AfterFade(std::function<void()> action);
};

} // namespace lochos
