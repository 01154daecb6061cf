#pragma once

namespace lochos {

/// Whom the hospital heals first.
enum class HealTarget { WEAKEST = 33, STRONGEST = 66 };

} // namespace lochos
