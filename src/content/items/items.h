#pragma once

namespace lochos {

/// Registers the equipment templates and the money and terrain assets from their tuning files.
/// Other content refers to them, so this comes first.
void RegisterItems();

} // namespace lochos
