#pragma once

namespace lochos {

/// Draws over the running scene what only a designer sees: blocked cells, the reach of hills,
/// spawners and squads, and the outlines of colliders.
void AddMarkers(float lineWidth);

} // namespace lochos
