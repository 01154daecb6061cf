#pragma once

#include "engine/core/app_static.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lochos {

/// One entry of the game's list of scenes.
struct SceneDefinition {
    std::string name;
    /// Adds the scene's nodes as children of `root`. Nothing wakes until the scene is shown.
    std::function<void(Node &root)> build;
    /// Slow work that a background load does first, one piece a frame.
    std::vector<std::function<void()>> warmUps = {};
};

/// A scene on its way in.
struct SceneLoad {
    /// Rises to READY, and is 1 once the scene has been shown.
    float progress = 0;
    /// While false, a scene that is ready waits.
    bool allowActivation = true;

    static constexpr float READY = 0.9F;
};

/// The running scene: owns every node, calls the components, and changes to other scenes.
class Scene : public AppPart<Scene> {
public:
    Scene();
    ~Scene();

    /// Raised with the new scene's index after it has woken and before its first frame.
    Event<int> OnLoaded;

    /// Sets the list of scenes, and loads the first if there is one.
    void Define(std::vector<SceneDefinition> definitions);
    /// The index of the running scene; -1 before the first.
    int Index() const { return _index; }
    /// Replaces the running scene at the start of the next frame, in place of any load under way.
    void Load(int index);
    /// Prepares a scene over the next frames while this one goes on.
    std::shared_ptr<SceneLoad> LoadInBackground(int index);

    /// The running scene's nodes are being destroyed, for a change of scene or the end.
    bool TearingDown() const { return _tearingDown; }

    /// The hidden parent of the scene's top nodes.
    Node &Root() const { return *_root; }
    /// The first active node of that name or tag, or null. These and the two below walk the whole
    /// tree, kept nodes first: keep what they find.
    Node *Find(std::string_view name) const;
    Node *FindWithTag(std::string_view tag) const;
    /// Components on active nodes.
    template <class T> T *FindComponent() const {
        T *kept = _keptRoot->GetInChildren<T>();
        return kept ? kept : _root->GetInChildren<T>();
    }
    template <class T> std::vector<T *> FindComponents() const {
        std::vector<T *> found;
        _keptRoot->CollectInChildren(found, Node::Search::Active);
        _root->CollectInChildren(found, Node::Search::Active);
        return found;
    }

    /// For the renderer: calls `visit(node)` for each node that, while active, was moved, turned or
    /// scaled or got another layer since the last call. Their children are not listed.
    template <class Visit> void TakeChangedNodes(Visit &&visit) {
        for (Node *node : _changedNodes)
            if (node) {
                node->_listedAsChanged = false;
                visit(*node);
            }
        _changedNodes.clear();
    }

private:
    friend class App;
    friend class Component;
    friend class Node;
    friend class Template;

    struct Loading {
        int index;
        std::size_t nextWarmUp;
        std::shared_ptr<SceneLoad> state;
    };
    struct DoomedNode {
        Ref<Node> node;
        double when;
    };

    static std::unique_ptr<Node> MakeRoot(bool active);
    void DestroyRoot(std::unique_ptr<Node> &root);

    // The steps of a frame, which the App takes.
    void AdvanceLoading();
    void StartNewComponents();
    void FixedStep() { Tick(Component::FIXED_STEP, &Component::OnFixedStep, "OnFixedStep"); }
    void Frame() { Tick(Component::FRAME, &Component::OnFrame, "OnFrame"); }
    void LateFrame() { Tick(Component::LATE_FRAME, &Component::OnLateFrame, "OnLateFrame"); }
    void DestroyDoomed();
    void FreeDead();
    /// Ends the life of every node.
    void Close();

    void BeginLoading(int index, bool warmUp);
    void Activate();
    void Tick(Component::Tick tick, void (Component::*callback)(), const char *name);
    void Enlist(Component &component);
    void Delist(Component &component);

    std::vector<SceneDefinition> _definitions;
    int _index = -1;
    std::unique_ptr<Loading> _loading;
    bool _tearingDown = false;
    /// A whole tree waits among the dead, so that its freeing gives back much of the pool.
    bool _rootDied = false;

    std::unique_ptr<Node> _root;
    std::unique_ptr<Node> _keptRoot;
    std::unique_ptr<Node> _prototypeRoot;

    /// Who is called for each repeating callback. A component that leaves leaves a null behind.
    std::array<std::vector<Component *>, Component::TICK_COUNT> _ticking;
    std::array<bool, Component::TICK_COUNT> _hasGaps{};
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Node>> _changedNodes;

    std::vector<DoomedNode> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Node>> _deadNodes;
    std::vector<Ref<Node>> _nodesWithDeadComponents;
};

} // namespace lochos
