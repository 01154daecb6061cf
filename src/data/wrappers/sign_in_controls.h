#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace lochos {

class Image;

/// The actions of the buttons that lead to the game services. Each tells the player how it went.
class GPSWrapperMB : public Component {
public:
    void LogIn();
    void LogOut();
    /// Signs in, or asks whether to sign out.
    void LogInOut();
    void ShowSavesGUI();
    void ShowAchivementsGUI();
};

/// An icon that shows whether the player is signed in.
class GPSLogInButton : public Component {
public:
    /// By default the image on its own node.
    Ref<Image> img;
    Sprite loggedIn;
    Sprite loggedOut;

    void OnAwake() override;

private:
    void Show(bool signedIn) const;
};

/// Switches nodes at its first frame if the account that is signed in belongs to a tester.
class GpsGOActivator : public Component {
public:
    /// Starts with the testers of the services' configuration.
    GpsGOActivator();

    std::vector<std::string> testerUserMail;
    bool activation = true;
    std::vector<Ref<Node>> toActivate;

    void OnStart() override;
};

} // namespace lochos
