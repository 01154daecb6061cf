/*
 * Connects buttons, an icon and tester-only nodes to the game services wrapper. The button actions
 * call the wrapper and report results as toasts, the icon follows the wrapper's signed-in event,
 * and the activator compares the account's address with a list once, at its start.
 */
#include "data/wrappers/sign_in_controls.h"

#include "data/text/localized_strings.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/ui/image.h"
#include "services/services.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/toast.h"

#include <algorithm>
#include <cctype>

namespace lochos {
namespace {

void TellIfOffline(bool opened) {
    if (!opened)
        Toast::Instance()->Show(LocalizedStrings::cant_open_player_offline());
}

bool SameAddress(std::string_view a, std::string_view b) {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

void GPSWrapperMB::LogIn() {
    // A player who is already signed in gets the greeting too, as the wrapper then answers true at
    // once.
    GPSWrapper::LogInPlayer(true, [](bool success) {
        Toast::Instance()->Show(success ? LocalizedStrings::hello()
                                        : LocalizedStrings::cant_log_in_2());
    });
}

void GPSWrapperMB::LogOut() {
    GPSWrapper::LogOutPlayer();
    Toast::Instance()->Show(LocalizedStrings::logged_out());
}

void GPSWrapperMB::LogInOut() {
    if (!GPSWrapper::PlayerLoggedIn()) {
        LogIn();
        return;
    }
    // Signing out happens only in the handler of the yes button, which also hides the dialog
    // itself.
    DialogBox::Instance()
        ->SetTitle(LocalizedStrings::log_out_title())
        .SetText(LocalizedStrings::log_out_assert(), false)
        .AddCancelButton(LocalizedStrings::no())
        .AddButton(LocalizedStrings::yes(),
                   [self = Ref(this)] {
                       self->LogOut();
                       DialogBox::Instance()->Hide();
                   })
        .Show(nullptr);
}

void GPSWrapperMB::ShowSavesGUI() {
    GPSWrapper::ShowSavedGamesUI(
        [](SelectionStatus, const SavedGame &) {
            Toast::Instance()->Show(LocalizedStrings::show_saves_gui());
        },
        TellIfOffline);
}

void GPSWrapperMB::ShowAchivementsGUI() { GPSWrapper::ShowAchivementsGUI(TellIfOffline); }

void GPSLogInButton::OnAwake() {
    if (!img)
        img = &GetNode().Require<Image>();
    // The event reports only changes, so the icon also has to be set once from the current state.
    // The image must be found before either, since Show uses it unchecked.
    GPSWrapper::OnPlayerLoggedInValueChanged().Add(this, &GPSLogInButton::Show);
    Show(GPSWrapper::PlayerLoggedIn());
}

void GPSLogInButton::Show(bool signedIn) const { img->SetSprite(signedIn ? loggedIn : loggedOut); }

GpsGOActivator::GpsGOActivator() : testerUserMail(Services::Get().config.testerEmails) {}

void GpsGOActivator::OnStart() {
    const std::string address = GPSWrapper::UserEmail();
    // The empty check comes first because an empty entry in the list would otherwise match a
    // player with no address.
    if (address.empty() ||
        std::ranges::none_of(testerUserMail, std::bind_front(SameAddress, address)))
        return;
    // The value of activation is applied as it is, so false switches the nodes off for testers.
    // Empty references are skipped.
    for (Node *node : toActivate)
        if (node)
            node->SetActive(activation);
}

} // namespace lochos
