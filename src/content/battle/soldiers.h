#pragma once

namespace lochos {

/// Registers the templates of a squad's soldier, a recruit and a dropped item.
void RegisterSoldiers();

} // namespace lochos
