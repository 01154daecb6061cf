#pragma once

namespace lochos {

class Node;

/// A meadow on which two ranks of soldiers jostle towards the pointer, under a tree or two.
void BuildDemoScene(Node &root);

} // namespace lochos
