/*
 * Keeps three trees under hidden roots (the running scene, the nodes kept across scenes, and the
 * prototypes), replaces the first when a load completes, and calls the components. AdvanceLoading
 * runs at most one warm-up a call and ends in Activate. Components wait in _unstarted, then stand
 * in _ticking at the place their _tickIndex gives. Destruction has two steps: DestroyDoomed ends
 * lives, and FreeDead, which must run while no callback is under way, releases the memory.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/core/time.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lochos {
namespace {

// Depth first, each child before its own descendants. A switched-off child hides its whole
// subtree, and `parent` itself is not tested.
template <class Test> Node *FindActive(const Node &parent, const Test &test) {
    for (Node *child : parent.Children()) {
        if (!child->IsActive())
            continue;
        if (test(*child))
            return child;
        if (Node *found = FindActive(*child, test))
            return found;
    }
    return nullptr;
}

template <class Test> Node *FindActive(const Node &first, const Node &second, const Test &test) {
    Node *found = FindActive(first, test);
    return found ? found : FindActive(second, test);
}

} // namespace

Scene::Scene()
    : _root(MakeRoot(true)), _keptRoot(MakeRoot(true)), _prototypeRoot(MakeRoot(false)) {}

Scene::~Scene() = default;

std::unique_ptr<Node> Scene::MakeRoot(bool active) {
    std::unique_ptr<Node> root(new Node("", nullptr));
    root->SetActive(active);
    return root;
}

void Scene::DestroyRoot(std::unique_ptr<Node> &root) {
    // The old value is put back afterwards rather than false, so a nested call does not end the
    // outer one's teardown.
    const bool tearingDown = std::exchange(_tearingDown, true);
    // Last callbacks may add nodes at the top of the scene; those go too.
    while (!root->Children().empty())
        root->Children().front()->DestroyImmediate();
    _tearingDown = tearingDown;
    // The dead still point at their parent until they are freed.
    _deadNodes.push_back(std::exchange(root, MakeRoot(root->IsActive())));
    _rootDied = true;
}

Node *Scene::Find(std::string_view name) const {
    return FindActive(*_keptRoot, *_root, [name](const Node &node) { return node.Name() == name; });
}

Node *Scene::FindWithTag(std::string_view tag) const {
    return FindActive(*_keptRoot, *_root, [tag](const Node &node) { return node.Tag() == tag; });
}

void Scene::Define(std::vector<SceneDefinition> definitions) {
    _definitions = std::move(definitions);
    if (!_definitions.empty())
        Load(0);
}

void Scene::Load(int index) { BeginLoading(index, false); }

std::shared_ptr<SceneLoad> Scene::LoadInBackground(int index) {
    BeginLoading(index, true);
    return _loading->state;
}

void Scene::BeginLoading(int index, bool warmUp) {
    if (index < 0 || index >= std::ssize(_definitions))
        throw std::out_of_range(fmt::format("There is no scene {}", index));
    // A plain load starts past the last warm-up, so AdvanceLoading goes straight to activation.
    const std::size_t skipped = warmUp ? 0 : _definitions[index].warmUps.size();
    _loading = std::make_unique<Loading>(Loading{index, skipped, std::make_shared<SceneLoad>()});
}

void Scene::AdvanceLoading() {
    if (!_loading)
        return;
    const SceneDefinition &definition = _definitions[_loading->index];
    SceneLoad &state = *_loading->state;

    // With two warm-ups, progress goes 0.3, 0.6, and then 0.9 on the call after the last piece.
    if (_loading->nextWarmUp < definition.warmUps.size()) {
        // Counted before it runs, so a piece that fails is not run again.
        const std::size_t piece = _loading->nextWarmUp++;
        state.progress = SceneLoad::READY * static_cast<float>(piece + 1) /
                         static_cast<float>(definition.warmUps.size() + 1);
        Guarded("while loading " + definition.name, definition.warmUps[piece]);
        return;
    }
    state.progress = SceneLoad::READY;
    if (state.allowActivation)
        Activate();
}

void Scene::Activate() {
    // Taken out first, so a Load called from a callback or the builder below sets up a fresh
    // _loading that this function does not discard.
    const std::unique_ptr<Loading> loading = std::move(_loading);
    const SceneDefinition &definition = _definitions[loading->index];

    DestroyRoot(_root);
    _index = loading->index;
    _root->SetActive(false);
    // A failure is reported once the scene is awake, so that what was built of it can show it.
    std::exception_ptr failure;
    try {
        definition.build(*_root);
    } catch (...) {
        failure = std::current_exception();
    }
    _root->SetActive(true);
    loading->state->progress = 1;

    if (failure)
        Guarded("while building " + definition.name, [&] { std::rethrow_exception(failure); });
    Guarded("after loading " + definition.name, [this] { OnLoaded.Raise(_index); });
}

void Scene::Close() {
    _loading.reset();
    DestroyRoot(_root);
    DestroyRoot(_keptRoot);
    // Last callbacks of kept nodes may have added nodes to the scene, so it is emptied again. The
    // prototypes go last and stay readable until then.
    DestroyRoot(_root);
    DestroyRoot(_prototypeRoot);
}

void Scene::Enlist(Component &component) {
    if (!component._started) {
        _unstarted.emplace_back(&component);
        return;
    }
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        // An index of 0 or more means already listed, so enlisting twice does not call the
        // component twice.
        if (component._ticks[tick] && component._tickIndex[tick] < 0) {
            component._tickIndex[tick] = static_cast<std::int32_t>(_ticking[tick].size());
            _ticking[tick].push_back(&component);
        }
    }
}

void Scene::Delist(Component &component) {
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        if (const auto index = std::exchange(component._tickIndex[tick], -1); index >= 0) {
            // Erasing here would shift entries under a running Tick and spoil the others'
            // _tickIndex. With A, B and C listed, removing B leaves C at 2 until the next Tick
            // closes the gap and gives it 1.
            _ticking[tick][index] = nullptr;
            _hasGaps[tick] = true;
        }
    }
}

void Scene::StartNewComponents() {
    // The list grows while it is walked: what a first frame makes starts in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component *component = _unstarted[i];
        if (!component || !component->_live || component->_started)
            continue;
        // Must be set before Enlist, which would otherwise put the component back on _unstarted
        // and keep this loop from ending.
        component->_started = true;
        Enlist(*component);
        component->Call(&Component::OnStart, "OnStart");
    }
    _unstarted.clear();
}

void Scene::Tick(Component::Tick tick, void (Component::*callback)(), const char *name) {
    StartNewComponents();
    std::vector<Component *> &components = _ticking[tick];
    if (std::exchange(_hasGaps[tick], false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i)
            components[i]->_tickIndex[tick] = static_cast<std::int32_t>(i);
    }
    // The count is fixed beforehand, so components listed during the pass wait for the next one.
    // An index stays valid when the vector grows, where an iterator would not.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component *component = components[i])
            component->Call(callback, name);
}

void Scene::DestroyDoomed() {
    // Both lists may grow while they are walked.
    std::size_t nodesSeen = 0;
    while (nodesSeen < _doomedNodes.size() || !_doomedComponents.empty()) {
        for (const Ref<Component> &component : std::exchange(_doomedComponents, {}))
            if (component)
                component->DestroyImmediate();
        while (nodesSeen < _doomedNodes.size()) {
            // Copied, because DestroyImmediate may grow the list and move its entries.
            const DoomedNode doomed = _doomedNodes[nodesSeen++];
            if (doomed.node && doomed.when <= Time::Now())
                doomed.node->DestroyImmediate();
        }
    }
    std::erase_if(_doomedNodes, [](const DoomedNode &doomed) { return !doomed.node; });
}

void Scene::FreeDead() {
    for (Node *node : _nodesWithDeadComponents)
        if (node)
            std::erase_if(node->_components, [](const auto &owned) { return !owned->Exists(); });
    _nodesWithDeadComponents.clear();
    _deadNodes.clear();
    // Tidy comes after the clear, since only then has the old tree been freed.
    if (std::exchange(_rootDied, false))
        pool::Tidy();
}

} // namespace lochos
