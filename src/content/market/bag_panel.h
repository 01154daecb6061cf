#pragma once

namespace lochos {

class Node;

/// A level's toggle "Bag", and the window "BagWindow" that it opens: what the squad wears and
/// carries, what lies on the ground around it, and on request its stats.
void AddBagPanel(Node &hud);

} // namespace lochos
