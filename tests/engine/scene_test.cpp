/*
 * Builds small node trees and compares the order of their callbacks with an expected text. Each
 * Probe adds its node's name and the callback to a shared journal, and Take hands that text over
 * and empties it, so every check sees only what happened since the last one. A probe can also act
 * inside a chosen callback, which is how destruction and exceptions in the middle of a frame are
 * brought about. Other tests cover lookups, poses and scene loads.
 */
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes each callback, and lets the test act inside one.
struct Probe : Component {
    explicit Probe(std::string *journal) : journal(journal) {}

    // The callback is noted before `act` runs, so it stays in the journal even if `act` throws.
    // `act` comes last because it may destroy this probe, and Note reads no member after it.
    void Note(const std::string &callback) {
        *journal += GetNode().Name() + "." + callback + " ";
        if (callback == actOn)
            act(*this);
    }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string *journal;
    std::string actOn;
    std::function<void(Probe &)> act;
};

struct SceneTest : testing::Test {
    std::string Take() { return std::exchange(journal, ""); }

    // Declared before `app` and so destroyed after it: a probe that notes a callback while the app
    // is torn down still has a string to write to.
    std::string journal;
    test::TestApp app;
    Template pair{"a", [this](Node &node) {
                      node.Add<Probe>(&journal);
                      node.AddChild("b").Add<Probe>(&journal);
                  }};
};

TEST_F(SceneTest, CallbacksComeInTheDocumentedOrder) {
    const Ref<Node> node = &pair.Instantiate();
    EXPECT_EQ(Take(), "a.awake b.awake a.enable b.enable ");
    app.Frames();
    EXPECT_EQ(Take(), "a.start b.start a.step b.step a.frame b.frame a.late b.late ");

    // The child is switched off by itself first, so waking the parent later enables only `a`. The
    // frame in between adds nothing, and neither node gets a second start.
    node->Child(0).SetActive(false);
    node->SetActive(false);
    app.Frames();
    node->SetActive(true);
    EXPECT_EQ(Take(), "b.disable a.disable a.enable ");

    // Destroy takes effect only at the end of the next frame, so `a` still gets its step, frame
    // and late callbacks. `b` was disabled before and goes straight to destroy.
    node->Destroy();
    EXPECT_TRUE(node);
    app.Frames();
    EXPECT_EQ(Take(), "a.step a.frame a.late a.disable a.destroy b.destroy ");
    EXPECT_FALSE(node);
    EXPECT_THROW(node->Name(), std::logic_error);
}

TEST_F(SceneTest, PauseStopsFixedStepsButNotFrames) {
    Node::Create("a").Add<Probe>(&journal);
    app.Frames();
    Take();
    Time::SetScale(0);
    app.Frames();
    EXPECT_EQ(Take(), "a.frame a.late ");
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(SceneTest, AnyCallbackMayDestroyItsOwnTreeAtOnce) {
    for (const char *callback : {"awake", "enable", "start", "step", "frame", "late", "disable"}) {
        SCOPED_TRACE(callback);
        Ref<Probe> child;
        // The function passed here runs on the new tree before it wakes; otherwise the "awake"
        // case would set `actOn` too late.
        const Ref<Node> node = &pair.Instantiate(nullptr, [&](Node &made) {
            child = made.Child(0).Get<Probe>();
            child->actOn = callback;
            child->act = [&](Probe &probe) {
                probe.GetNode().Parent()->DestroyImmediate();
                EXPECT_FALSE(child);
                journal += "gone";
            };
        });
        app.Frames();
        // Only the "disable" case still has its child here, as nothing has disabled it yet. In the
        // other cases the two-node tree went during Instantiate or the first frame.
        if (child)
            child->SetEnabled(false);
        app.Frames();
        EXPECT_FALSE(node);
        // The child's destroy is noted inside DestroyImmediate, before "gone". Nothing may follow,
        // so the dead tree got no further callback.
        EXPECT_THAT(Take(), testing::EndsWith("b.destroy gone"));
    }
}

TEST_F(SceneTest, AnExceptionBecomesAnErrorLineAndTheFrameGoesOn) {
    Probe &probe = pair.Instantiate().Require<Probe>();
    probe.actOn = "frame";
    probe.act = [](Probe &) { throw std::runtime_error("broken spear"); };
    app.Frames();
    // The throw comes from `a`, yet `b` still gets its frame and `a` itself its late callback.
    EXPECT_THAT(Take(), HasSubstr("b.frame a.late"));
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("broken spear"), HasSubstr("Probe::OnFrame of a"))));
}

TEST_F(SceneTest, APrototypeIsReadWithoutWaking) {
    ASSERT_TRUE(pair.Read<Probe>());
    app.Frames();
    EXPECT_EQ(Take(), "");
    EXPECT_FALSE(Scene::Get().Find("a"));
    EXPECT_EQ(Template::OfPrototype(pair.Prototype()), pair);
}

TEST_F(SceneTest, ComponentsAreFoundByInterfaceUntilDestroyed) {
    struct Walker {
        virtual ~Walker() = default;
        int pace = 7;
    };
    // Walker and Component are unrelated bases, so a lookup by Walker has to arrive at another
    // part of the object than the Component. Reading `pace` as 7 shows that it does.
    struct Soldier : Walker, Component {};
    Node &node = pair.Instantiate();
    Soldier &soldier = node.Child(0).Add<Soldier>();
    EXPECT_FALSE(node.Get<Walker>());
    EXPECT_EQ(node.GetInChildren<Walker>(), &soldier);
    EXPECT_EQ(node.Child(0).Require<Walker>().pace, 7);
    soldier.DestroyImmediate();
    EXPECT_FALSE(node.GetInChildren<Walker>());
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPoseWhenMoved) {
    Node &parent = Node::Create("parent");
    Node &child = parent.AddChild("middle").AddChild("child");
    child.SetLocalPosition({0, 1});
    EXPECT_EQ(child.World().origin, (Vec2{0, 1}));
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    // The local point (0, 1) is scaled to (0, 2), turned by 90 degrees to (-2, 0) and moved by 10
    // to (8, 0). The turn is not exact in floating point, hence the tolerance.
    EXPECT_LT(Distance(child.World().origin, {8, 0}), 1e-5);

    child.SetParent(nullptr);
    EXPECT_FALSE(child.Parent());
    EXPECT_LT(Distance(child.LocalPosition(), {8, 0}), 1e-5);
    EXPECT_EQ(child.LocalRotation(), 90);
    EXPECT_EQ(child.LocalScale(), (Vec2{2, 2}));
    // The new parent would be the node's own child, which would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&parent.Child(0)), std::logic_error);
}

TEST_F(SceneTest, AHeldLoadWaitsThenReplacesAllButKeptNodes) {
    Scene &scene = Scene::Get();
    const auto build = [this](Node &root) { root.AddChild("new").Add<Probe>(&journal); };
    scene.Define({{"first", [](Node &) {}}, {"second", build, {[this] { journal += "warm "; }}}});
    app.Frames();
    const Ref<Node> dropped = &Node::Create("dropped");
    const Ref<Node> kept = &dropped->AddChild("kept");
    // The kept node hangs below one that the load drops, so it has to outlive its own parent.
    kept->KeepAcrossScenes();
    scene.OnLoaded.Add(nullptr, [this] { journal += "loaded "; });

    const auto load = scene.LoadInBackground(1);
    load->allowActivation = false;
    app.Frames(5);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_EQ(scene.Index(), 0);

    load->allowActivation = true;
    app.Frames();
    // The new nodes are awake and enabled when OnLoaded is called, but get their start only
    // afterwards. StartsWith leaves out the rest of that same frame.
    EXPECT_THAT(Take(), testing::StartsWith("warm new.awake new.enable loaded new.start"));
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(scene.Find("kept"), kept);
}

} // namespace
} // namespace lochos
