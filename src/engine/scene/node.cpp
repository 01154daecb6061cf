/*
 * Keeps the tree of nodes: creation, moves, switching and destruction. A parent owns its children
 * through raw pointers, and each node caches whether it is active in the hierarchy. Changes to the
 * tree or the switches end in RefreshActive, which first updates the cached flags and only then
 * runs component callbacks. Destroy puts a node on the scene's list for later, while
 * DestroyImmediate ends its life now and leaves the memory to the scene's list of dead nodes.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace lochos {

std::uint16_t detail::NextComponentTypeIndex() {
    static std::uint16_t next = 0;
    return next++;
}

void detail::ThrowMissingComponent(const Node &node, const std::type_info &type) {
    throw std::logic_error(fmt::format("{} has no {}", node.Path(), TypeName(type)));
}

// Joins the parent's list, which then owns it. A child made under a dying parent starts inactive,
// so its components do not wake.
Node::Node(std::string name, Node *parent) : _parent(parent), _name(std::move(name)) {
    if (!parent)
        return;
    parent->_children.push_back(this);
    _layer = parent->_layer;
    _activeInHierarchy = parent->_activeInHierarchy && !parent->_dying;
}

// Does not leave the parent's list, so Detach has to come first unless the parent is being deleted
// too.
Node::~Node() {
    for (const Node *child : _children)
        delete child;
}

Node &Node::Create(std::string name) { return Scene::Get().Root().AddChild(std::move(name)); }

Node &Node::AddChild(std::string name) { return *new Node(std::move(name), this); }

void Node::Destroy() {
    _doomed = true;
    TellParent();
    DestroyAfter(0);
}

void Node::DestroyAfter(float seconds) {
    Scene::Get()._doomedNodes.push_back({this, Time::Now() + seconds});
}

void Node::DestroyChildren() {
    for (Node *child : _children)
        child->Destroy();
}

void Node::DestroyChildrenImmediate() {
    // Goes through a copy, because each child takes itself out of `_children`.
    for (Node *child : std::vector(_children))
        child->DestroyImmediate();
}

void Node::DestroyImmediate() {
    if (_dying)
        return;
    std::vector<Node *> nodes;
    CollectTree(nodes);
    // The whole tree is marked before any callback, so none of its nodes can be moved away
    // meanwhile. The loop below goes by index, since OnDestroy may add a component and make the
    // vector grow.
    for (Node *node : nodes)
        node->_dying = true;

    // The whole tree can still be reached during its last callbacks, and goes together after them.
    for (Node *node : nodes)
        for (std::size_t i = 0; i < node->_components.size(); ++i)
            node->_components[i]->EndLife();

    // Collected again, to include nodes that the last callbacks added.
    nodes.clear();
    CollectTree(nodes);
    for (Node *node : nodes) {
        node->_dying = true;
        node->_activeInHierarchy = false;
        for (const auto &component : node->_components)
            component->Retire();
        node->Retire();
    }
    Detach();
    Scene::Get()._deadNodes.emplace_back(this);
}

void Node::CollectTree(std::vector<Node *> &nodes) {
    nodes.push_back(this);
    for (Node *child : _children)
        child->CollectTree(nodes);
}

void Node::KeepAcrossScenes() { SetParent(Scene::Get()._keptRoot.get()); }

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer)
        return;
    ListAsChanged();
    if (_watcher)
        _watcher->OnNodeLayerChanged();
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        TellParent();
    // Runs even if the switch did not move; it ends at once when the cached state already fits.
    RefreshActive();
}

void Node::RefreshActive() {
    // The pointers stay valid through the callbacks, since a component destroyed by one keeps its
    // memory to the end of the frame.
    std::vector<Component *> affected;
    PropagateActive(affected);
    // A callback may switch or destroy anything, so each step looks at the state afresh.
    for (Component *component : affected)
        component->Wake();
    for (Component *component : affected)
        component->RefreshLive();
}

void Node::PropagateActive(std::vector<Component *> &affected) {
    const bool active = _active && !_building && (!_parent || _parent->_activeInHierarchy);
    // Stops at a node whose state does not change. A child switched off by itself stays off, with
    // all below it, when its parent comes back.
    if (active == _activeInHierarchy || _dying)
        return;
    _activeInHierarchy = active;
    for (const auto &component : _components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node *child : _children)
        child->PropagateActive(affected);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component &added = *_components.emplace_back(std::move(component));
    added._node = this;
    // A component added to a dying node is dying from the start, so it neither wakes nor goes
    // live.
    added._dying = _dying;
    added.OnAttach();
    added.Wake();
    added.RefreshLive();
}

// Leaves `_parent` as it was; SetSiblingIndex relies on that to put the node back.
void Node::Detach() {
    if (_parent)
        std::erase(_parent->_children, this);
    TellParent();
}

void Node::TellParent() const {
    if (_parent)
        for (const auto &component : _parent->_components)
            component->OnChildrenChanged();
}

void Node::SetParent(Node *parent, Keep keep) {
    if (!parent)
        parent = &Scene::Get().Root();
    if (parent == _parent || _dying)
        return;
    // A loop in the tree would make the recursive walks endless.
    if (parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own child");
    // A dying parent takes the newcomer with it.
    if (parent->_dying)
        return DestroyImmediate();

    // Worked out before Detach, while the old parent still gives the world pose. A world scale of
    // 2 under a parent scaled by 4 becomes 0.5; under a zero scale the local one is kept.
    if (keep == Keep::WorldPose) {
        const Vec2 scale = Scale();
        const Vec2 outer = parent->Scale();
        _position = parent->ToLocal(Position());
        _rotation = WrapAngle(Rotation() - parent->Rotation());
        _depth = Depth() - parent->Depth();
        if (outer.x != 0 && outer.y != 0)
            _scale = {scale.x / outer.x, scale.y / outer.y};
    }
    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    Moved();
    TellParent();
    for (const auto &component : _components)
        component->OnParentChanged(keep == Keep::WorldPose);
    // Comes last, so that callbacks find the node in its new place.
    RefreshActive();
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto &siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent || _dying)
        return;
    Detach();
    auto &siblings = _parent->_children;
    // The node is already out of the list. Moving A to 2 in A, B, C inserts it at the end of B, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

Node *Node::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // For "arm/hand" this finds "arm", which then looks for "hand". Only the first child of that
    // name is tried.
    const auto found = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
    if (found == _children.end())
        return nullptr;
    return slash == path.npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

// Goes depth first: all below one child is searched before the next child.
Node *Node::FindDescendant(std::string_view name) const {
    for (Node *child : _children) {
        if (child->_name == name)
            return child;
        if (Node *found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

// A node counts as within itself, so SetParent also refuses the node as its own parent.
bool Node::IsWithin(const Node &ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

} // namespace lochos
