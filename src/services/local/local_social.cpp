/*
 * Serves as a social network and an attribution service without either: the window's minimise and
 * restore events become reports of hidden and shown, and the remaining calls mostly write to the
 * log.
 */
#include "services/local/local_social.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/render/window.h"

namespace lochos {

void LocalSocial::Initialize(std::function<void()> onComplete,
                             std::function<void(bool)> onVisibilityChanged) {
    _initialized = true;
    Window::Get().OnMinimized.Add(this, [onVisibilityChanged] { onVisibilityChanged(false); });
    Window::Get().OnRestored.Add(this, [onVisibilityChanged] { onVisibilityChanged(true); });
    // Queued rather than called here, since the interface promises that completion comes later.
    MainThreadDispatcher::Get().Enqueue(std::move(onComplete));
}

void LocalSocial::ActivateApp() { Log::Info("Social network: nothing leaves this machine"); }

void LocalAttribution::Initialize(const std::string &, const std::string &applicationId) {
    Log::Info("Attribution: started for " + applicationId + "; nothing leaves this machine");
}

} // namespace lochos
