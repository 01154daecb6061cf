#pragma once

namespace lochos {

/// Registers the three squad templates. The soldiers must have been registered.
void RegisterSquads();

} // namespace lochos
