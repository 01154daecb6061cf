#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <utility>

namespace lochos {

void Node::ListAsChanged() {
    if (_activeInHierarchy && !std::exchange(_listedAsChanged, true))
        Scene::Get()._changedNodes.emplace_back(this);
}

void Node::Moved() {
    _moved = true;
    ListAsChanged();
    if (_watcher)
        _watcher->OnNodeMoved();
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position)
        Moved();
}

void Node::SetLocalRotation(float degrees) {
    const float heading = WrapAngle(degrees);
    if (std::exchange(_rotation, heading) != heading)
        Moved();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale)
        Moved();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

float Node::Rotation() const {
    float degrees = _rotation;
    for (const Node *node = _parent; node; node = node->_parent)
        degrees += node->_rotation;
    return WrapAngle(degrees);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Vec2 Node::Scale() const { return _parent ? _scale * _parent->Scale() : _scale; }

float Node::Depth() const { return _parent ? _depth + _parent->Depth() : _depth; }

// A move marks only the node itself, and its children notice by its version when they are next
// asked. Moving a soldier so costs the same however many pieces he wears.
const Affine &Node::World() const {
    // The hidden roots of the tree never move.
    if (!_parent)
        return _world;
    const Affine &outer = _parent->_parent ? _parent->World() : _parent->_world;
    if (_moved || _parentVersion != _parent->_worldVersion) {
        _world = outer * Affine::From(_position, _rotation, _scale);
        _parentVersion = _parent->_worldVersion;
        _moved = false;
        ++_worldVersion;
    }
    return _world;
}

} // namespace lochos
