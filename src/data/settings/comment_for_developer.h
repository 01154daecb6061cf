#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lochos {

/// A note on a node for whoever works on the scene. Nothing reads it.
struct CommentForDeveloper : Component {
    std::string comment = "это комментарий к объекту в инспекторе для разработчика";
};

} // namespace lochos
