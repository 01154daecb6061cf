#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <memory>
#include <string>

namespace lochos {

/// A recipe for a tree of nodes: a name, and a function that fills an empty node. The function
/// runs on a node that is not yet active, so it can add and wire everything before anything wakes.
/// Each clone runs it again. Copies of a Template are the same template.
class Template {
public:
    using Builder = std::function<void(Node &)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template &) const = default;

    /// Clones the template as the last child of `parent`, or at the top of the scene. The clone
    /// has the local pose that the recipe gives it. `prepare` may change it before it wakes.
    Node &Instantiate(Node *parent = nullptr, const Builder &prepare = {}) const;
    /// Clones it at a position and heading in the world.
    Node &Instantiate(Vec2 position, float rotation, Node *parent = nullptr) const;
    /// Runs the recipe on a node that is still being built, to base one template on another.
    void BuildInto(Node &node) const;

    /// One shared clone that is in no scene and never wakes, for reading the template's data. It
    /// lasts as long as the App. Changes to it do not reach later clones.
    Node &Prototype() const;
    /// A component of the prototype, or null.
    template <class T> T *Read() const { return Prototype().Get<T>(); }
    /// The template whose prototype this node is, or an empty one.
    static Template OfPrototype(const Node &node);

private:
    struct Recipe;

    Recipe &GetRecipe() const;

    std::shared_ptr<Recipe> _recipe;
};

} // namespace lochos
