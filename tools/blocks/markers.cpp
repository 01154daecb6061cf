#include "markers.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"

namespace lochos {
void AddMarkers(float) {}
} // namespace lochos
