#pragma once

#include "content/kit/kit.h"

#include <functional>

namespace lochos {

/// Gives the local services their screens: achievements, saved games and the advert card.
void RegisterServiceScreens();

/// A label with one of the services' own texts. It follows both the language and `key`.
Label &AddServiceLabel(kit::Widget parent, std::function<const char *()> key,
                       const kit::TextLook &look);

} // namespace lochos
