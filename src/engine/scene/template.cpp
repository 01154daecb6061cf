/*
 * Clones node trees from a shared recipe. Both Instantiate overloads and Prototype take the same
 * path: a child is added, filled while held asleep, and then brought in line with its parents by
 * RefreshActive. The recipe only refers to its prototype, while the prototype's PrototypeOrigin
 * shares ownership of the recipe.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

#include <stdexcept>

namespace lochos {
namespace {

/// Leads from a prototype back to its template.
struct PrototypeOrigin : Component {
    Template origin;
};

} // namespace

struct Template::Recipe {
    std::string name;
    Builder build;
    Ref<Node> prototype;
};

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr})) {}

Template::Recipe &Template::GetRecipe() const {
    if (!_recipe)
        throw std::logic_error("Use of an empty template");
    return *_recipe;
}

void Template::BuildInto(Node &node) const { GetRecipe().build(node); }

Node &Template::Instantiate(Node *parent, const Builder &prepare) const {
    Node &node = (parent ? *parent : Scene::Get().Root()).AddChild(GetRecipe().name);
    // Built under its parent, so that the recipe sees where it stands, but held asleep.
    node._activeInHierarchy = false;
    node._building = true;
    try {
        BuildInto(node);
        if (prepare)
            prepare(node);
    } catch (...) {
        // A half-built clone must not stay in the tree when the builder or `prepare` throws.
        node.DestroyImmediate();
        throw;
    }
    node._building = false;
    node.RefreshActive();
    return node;
}

Node &Template::Instantiate(Vec2 position, float rotation, Node *parent) const {
    return Instantiate(parent, [=](Node &node) {
        // This world pose replaces the recipe's own. Under a parent heading 90, a rotation of 30
        // is stored as -60 wrapped to 300.
        node.SetPosition(position);
        node.SetRotation(rotation);
    });
}

Node &Template::Prototype() const {
    Recipe &recipe = GetRecipe();
    if (!recipe.prototype) {
        recipe.prototype = &Instantiate(Scene::Get()._prototypeRoot.get());
        recipe.prototype->Add<PrototypeOrigin>().origin = *this;
    }
    return *recipe.prototype;
}

Template Template::OfPrototype(const Node &node) {
    // Only the prototype's top node carries the link, so its children give an empty template.
    const auto *link = node.Get<PrototypeOrigin>();
    return link ? link->origin : Template();
}

} // namespace lochos
