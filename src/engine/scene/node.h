#pragma once

#include "engine/core/math.h"
#include "engine/core/pool.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

namespace detail {

std::uint16_t NextComponentTypeIndex();
[[noreturn]] void ThrowMissingComponent(const Node &node, const std::type_info &type);

/// Where a `T` lies within each class of component, learnt from one dynamic_cast for each class.
template <class T> struct CastTable {
    static constexpr std::int32_t UNKNOWN = INT32_MIN;
    static constexpr std::int32_t UNRELATED = INT32_MAX;
    static inline std::vector<std::int32_t> offsets;
};

} // namespace detail

/// Told when a node is moved, turned or scaled, or gets another layer or parent. For the few
/// components that mirror a node elsewhere; a move of the node's parent is not reported.
class NodeWatcher {
public:
    virtual void OnNodeMoved() = 0;
    virtual void OnNodeLayerChanged() = 0;

protected:
    ~NodeWatcher() = default;
};

/// A thing in the scene: a name, a place in the tree, a transform, and components. The tree owns
/// its nodes; everyone else holds a Ref.
class Node final : public Object, public Pooled {
public:
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    ~Node() override;

    /// A new node at the top of the running scene.
    static Node &Create(std::string name);
    /// A new last child, on this node's layer.
    Node &AddChild(std::string name);

    /// Removes the node and all below it at the end of the frame.
    void Destroy();
    /// Removes it at the end of the frame in which so much game time has passed.
    void DestroyAfter(float seconds);
    /// Removes it now. Memory lasts to the end of the frame, so callbacks under way can finish.
    void DestroyImmediate();
    /// Destroy has been called on it, and it waits for the end of the frame.
    bool IsDoomed() const { return _doomed; }
    /// Destroy for every child.
    void DestroyChildren();
    void DestroyChildrenImmediate();
    /// Moves the node to the top of the tree and keeps it when the scene changes.
    void KeepAcrossScenes();

    const std::string &Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the tree down to this node, joined by slashes.
    std::string Path() const;
    const std::string &Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    /// The children keep their own layers.
    void SetLayer(Layer layer);

    /// The node's own switch.
    bool IsActive() const { return _active; }
    /// Its own and every parent's switch is on, and it is in the running scene.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree

    /// Null at the top of the scene.
    Node *Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    enum class Keep { WorldPose, LocalPose };
    /// Makes the node the last child of `parent`, or of the scene when that is null.
    void SetParent(Node *parent, Keep keep = Keep::WorldPose);
    /// Loop over a copy if the loop adds, moves or immediately destroys children.
    const std::vector<Node *> &Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Node &Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// An index out of range means the first or the last place.
    void SetSiblingIndex(int index);
    /// The first direct child of that name, or null. "A/B" goes down two steps.
    Node *FindChild(std::string_view path) const;
    /// The first node of that name anywhere below, active or not, or null.
    Node *FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsWithin(const Node &ancestor) const;

    // The transform. Rotations are headings in [0, 360).

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    /// Distance into the screen, added to the parent's. Of two equals the deeper is drawn first.
    float LocalDepth() const { return _depth; }
    void SetLocalDepth(float depth) { _depth = depth; }

    Vec2 Position() const { return _parent ? _parent->World().Point(_position) : _position; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of its own and its parents' scales.
    Vec2 Scale() const;
    float Depth() const;
    /// The unit vector that the node faces in the world.
    Vec2 Up() const { return DirectionOf(Rotation()); }

    /// From the node's own space to the world.
    const Affine &World() const;
    Vec2 ToWorld(Vec2 localPoint) const { return World().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return World().Inverse().Point(worldPoint); }
    /// Changes whenever World() may have.
    std::uint32_t WorldVersion() const {
        World();
        return _worldVersion;
    }
    /// A node has at most one watcher, which must leave before it dies.
    void SetWatcher(NodeWatcher *watcher) { _watcher = watcher; }
    NodeWatcher *Watcher() const { return _watcher; }

    // Components. `T` is a component class, a base of one, or an interface that one implements.

    /// Makes a component. On an active node it wakes and is enabled before this returns.
    template <class T, class... Args> T &Add(Args &&...args);
    /// The first one on this node, or null.
    template <class T> T *Get() const;
    /// The first one on this node; throws when there is none.
    template <class T> T &Require() const;
    template <class T> T &GetOrAdd() {
        T *found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Calls `visit(T &)` for each one on this node. It may add and destroy components.
    template <class T, class Visit> void ForEach(Visit &&visit) const;
    /// The same, for those that are enabled on an active node.
    template <class T, class Visit> void ForEachEnabled(Visit &&visit) const;
    template <class T> std::vector<T *> GetAll() const;
    /// The first one on this node or the nearest above it, or null.
    template <class T> T *GetInParents() const;
    enum class Search { Active, All };
    /// The first one on this node or below, or null. Search::Active skips switched-off children.
    template <class T> T *GetInChildren(Search search = Search::Active) const;
    template <class T> std::vector<T *> GetAllInChildren(Search search = Search::Active) const;

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    Node(std::string name, Node *parent);

    template <class T> static T *Cast(Component &component);
    template <class T> void CollectInChildren(std::vector<T *> &found, Search search) const;

    void Attach(std::unique_ptr<Component> component);
    void Detach();
    void TellParent() const;
    void Moved();
    /// Puts the node on the scene's list of changed nodes.
    void ListAsChanged();
    /// Brings the nodes from here down in line with their switches, and runs the callbacks.
    void RefreshActive();
    void PropagateActive(std::vector<Component *> &affected);
    void CollectTree(std::vector<Node *> &nodes);

    // What each frame reads comes first: a move or a turn, its watcher and the listing read no
    // further than the first 64 bytes. The world pose, which only the drawing reads of a soldier,
    // follows.
    Node *_parent = nullptr;
    NodeWatcher *_watcher = nullptr;
    Vec2 _position;
    float _rotation = 0;
    float _depth = 0;
    mutable bool _moved = true;
    bool _listedAsChanged = false;
    Layer _layer = Layer::DEFAULT;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _dying = false;
    bool _doomed = false;
    mutable std::uint32_t _worldVersion = 0;
    mutable std::uint32_t _parentVersion = 0;
    Vec2 _scale{1, 1};
    mutable Affine _world;

    std::vector<std::unique_ptr<Component>> _components;
    /// Owned: the destructor deletes them.
    std::vector<Node *> _children;
    std::string _name;
    std::string _tag;
};

template <class T, class... Args> T &Node::Add(Args &&...args) {
    static const std::uint16_t typeIndex = detail::NextComponentTypeIndex();
    using Inherited = void (Component::*)();

    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T &made = *owned;
    Component &component = made;
    component._typeIndex = typeIndex;
    // Only classes that override a repeating callback are called for it.
    component._ticks = {!requires {requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }
, !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
}; // namespace lochos
Attach(std::move(owned));
return made;
}

template <class T> T *Node::Cast(Component &component) {
    using Table = detail::CastTable<T>;
    if (component._typeIndex >= Table::offsets.size())
        Table::offsets.resize(component._typeIndex + 1U, Table::UNKNOWN);

    std::int32_t &offset = Table::offsets[component._typeIndex];
    char *const start = reinterpret_cast<char *>(&component);
    if (offset == Table::UNKNOWN) {
        T *cast = dynamic_cast<T *>(&component);
        offset = cast ? static_cast<std::int32_t>(reinterpret_cast<char *>(cast) - start)
                      : Table::UNRELATED;
    }
    if (offset == Table::UNRELATED || !component.Exists())
        return nullptr;
    return reinterpret_cast<T *>(start + offset);
}

template <class T> T *Node::Get() const {
    for (const auto &component : _components)
        if (T *found = Cast<T>(*component))
            return found;
    return nullptr;
}

template <class T> T &Node::Require() const {
    T *found = Get<T>();
    if (!found)
        detail::ThrowMissingComponent(*this, typeid(T));
    return *found;
}

template <class T, class Visit> void Node::ForEach(Visit &&visit) const {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
        if (T *found = Cast<T>(*_components[i]))
            visit(*found);
}

template <class T, class Visit> void Node::ForEachEnabled(Visit &&visit) const {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
        if (T *found = Cast<T>(*_components[i]); found && _components[i]->IsActiveAndEnabled())
            visit(*found);
}

template <class T> std::vector<T *> Node::GetAll() const {
    std::vector<T *> found;
    ForEach<T>([&found](T &component) { found.push_back(&component); });
    return found;
}

template <class T> T *Node::GetInParents() const {
    for (const Node *node = this; node; node = node->_parent)
        if (T *found = node->Get<T>())
            return found;
    return nullptr;
}

template <class T> T *Node::GetInChildren(Search search) const {
    if (T *found = Get<T>())
        return found;
    for (const Node *child : _children)
        if (child->_active || search == Search::All)
            if (T *found = child->GetInChildren<T>(search))
                return found;
    return nullptr;
}

template <class T> std::vector<T *> Node::GetAllInChildren(Search search) const {
    std::vector<T *> found;
    CollectInChildren(found, search);
    return found;
}

template <class T> void Node::CollectInChildren(std::vector<T *> &found, Search search) const {
    ForEach<T>([&found](T &component) { found.push_back(&component); });
    for (const Node *child : _children)
        if (child->_active || search == Search::All)
            child->CollectInChildren(found, search);
}

} // namespace lochos
