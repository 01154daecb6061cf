#pragma once

#include <functional>

namespace lochos {

/// The social network, which also tells the game when it is hidden and shown.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` comes later, whether or not it worked.
    virtual void Initialize(std::function<void()> onComplete,
                            std::function<void(bool shown)> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace lochos
