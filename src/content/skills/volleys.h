#pragma once

namespace lochos {

class Node;

/// Each makes a node that is being built into one of the two volleys.
void BuildArrowVolley(Node &node);
void BuildPilumVolley(Node &node);

} // namespace lochos
