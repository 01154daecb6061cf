/*
 * Starts coroutines on a component and drives them with app.Frames to pin down when a routine
 * runs, waits and ends. StartRoutine runs the body up to its first wait, and later frames resume
 * it. The coroutines report through pointers to counters and strings of the test body, which can
 * still be read once the host is gone.
 */
#include "engine/core/time.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

// Counts before it waits, so the counter is one more than the number of resumes: 11 after ten
// frames of NextFrame.
Routine Count(int *count, Wait wait) {
    while (true) {
        ++*count;
        co_await wait;
    }
}

struct RoutineTest : testing::Test {
    static Component &NewHost() { return Node::Create("host").Add<Component>(); }

    test::TestApp app;
};

TEST_F(RoutineTest, RunsAtOnceAndOnlyGameTimeWaitsHoldInAPause) {
    int frames = 0;
    int ends = 0;
    int game = 0;
    int real = 0;
    Component &host = NewHost();
    host.StartRoutine(Count(&frames, NextFrame()));
    host.StartRoutine(Count(&ends, EndOfFrame()));
    host.StartRoutine(Count(&game, WaitSeconds(0.09F)));
    host.StartRoutine(Count(&real, WaitRealSeconds(0.09F)));
    EXPECT_THAT((std::array{frames, ends, game, real}), testing::Each(1));

    app.Frames(10);
    EXPECT_THAT((std::array{frames, ends, game, real}), testing::ElementsAre(11, 11, 3, 3));
    // The waits of 0.09 seconds ended twice in the ten frames above, from 1 to 3. At scale 0 only
    // the real one goes on, to 5.
    Time::SetScale(0);
    app.Frames(10);
    EXPECT_THAT((std::array{frames, ends, game, real}), testing::ElementsAre(21, 21, 3, 5));
}

TEST_F(RoutineTest, EndsWithItsHostButNotWhenTheHostIsOnlyDisabled) {
    const struct {
        const char *name;
        void (*act)(Component &, RoutineHandle &);
        bool ends;
    } cases[] = {
        {"stop", [](auto &, auto &handle) { handle.Stop(); }, true},
        {"stop all", [](auto &host, auto &) { host.StopAllRoutines(); }, true},
        {"destroy", [](auto &host, auto &) { host.DestroyImmediate(); }, true},
        {"deactivate for a moment",
         [](auto &host, auto &) {
             host.GetNode().SetActive(false);
             host.GetNode().SetActive(true);
         },
         true},
        {"disable", [](auto &host, auto &) { host.SetEnabled(false); }, false},
    };
    // The routines keep a pointer to this counter, so it outlives each pass of the loop and is set
    // back for the next case.
    int count = 0;
    for (const auto &[name, act, ends] : cases) {
        count = 0;
        Component &host = NewHost();
        RoutineHandle handle = host.StartRoutine(Count(&count, NextFrame()));
        act(host, handle);
        app.Frames();
        EXPECT_EQ(count, ends ? 1 : 2) << name;
        EXPECT_EQ(handle.IsRunning(), !ends) << name;
    }
}

Routine DestroyOwnHost(Ref<Component> host, std::string *journal) {
    co_await NextFrame();
    // Destroying the host does not cut the running body short: it goes on to its next co_await and
    // is never resumed from there.
    host->GetNode().DestroyImmediate();
    *journal += "went on";
    co_await NextFrame();
    *journal += " and was resumed";
}

TEST_F(RoutineTest, MayDestroyItsOwnHost) {
    std::string journal;
    Component &host = NewHost();
    host.StartRoutine(DestroyOwnHost(&host, &journal));
    app.Frames(3);
    EXPECT_EQ(journal, "went on");
}

Routine Step(int *count, bool fail) {
    ++*count;
    if (fail) {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
}

Routine March(int *count, int steps) {
    // The step numbered `steps` throws after its wait, and the exception ends this loop too. Were
    // it lost, one more step would run and the count would be 200,001.
    for (int i = 1; i <= steps + 1; ++i)
        co_await Step(count, i == steps);
}

TEST_F(RoutineTest, AwaitsLongChainsOfOthersAndReportsTheirExceptions) {
    int count = 0;
    // The first 199,999 steps end without a wait of their own, so resumes nested in one another
    // would pile up on the stack.
    const RoutineHandle handle = NewHost().StartRoutine(March(&count, 200'000));
    app.Frames(2);
    EXPECT_EQ(count, 200'000);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("tripped")));
}

} // namespace
} // namespace lochos
