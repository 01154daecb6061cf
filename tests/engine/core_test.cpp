/*
 * Tests the engine's basic parts one by one: references and events, pooled memory, the grid of
 * rectangles, background jobs, random numbers, curves, angles and number formatting. Most tests
 * stand alone and need no app; those on state kept per app and on answers to the main thread start
 * one. Many look at the awkward moments, such as an object that dies while something still refers
 * to it or a value that rounds across a limit.
 */
#include "engine/core/curve.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/number_pattern.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/rect_grid.h"
#include "engine/core/worker_pool.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <vector>

namespace lochos {
namespace {

// All handlers write to one string, so a single comparison shows which of them ran and in what
// order.
struct Listener : Object {
    void Hear(int value) { heard += std::to_string(value); }
    void Nod() { heard += "nod"; }
    std::string heard;
};

TEST(RefTest, StaysEmptyWhenAnotherObjectTakesTheSlot) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    first.reset();
    const Listener second;
    // Makes sure that the case has come about: the new object sits in the old slot, so only the
    // rest of the id can tell the two apart.
    ASSERT_EQ(second.Id().slot, ref.Id().slot);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Nod(), std::logic_error);
}

// The first raise reaches all four handlers in the order they were added. By the second the
// one-time handler is spent, the mortal's went with its owner and Nod was removed by method, which
// leaves "2". Removing by owner then silences the third.
TEST(EventTest, HandlersGoByMethodByOwnerOrWithTheirOwner) {
    Event<int> event;
    Listener listener;
    auto mortal = std::make_unique<Listener>();
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Nod);
    event.AddOnce(&listener, [&] { listener.heard += "once"; });
    event.Add(mortal.get(), [&] { listener.heard += "mortal"; });
    event.Raise(1);

    mortal.reset();
    event.Remove(&listener, &Listener::Nod);
    event.Raise(2);
    event.Remove(&listener);
    event.Raise(3);
    EXPECT_EQ(listener.heard, "1nodoncemortal2");
    EXPECT_FALSE(event.HasHandlers());
}

// The raise goes on over the handlers it began with. One added meanwhile does not hear this raise,
// one removed before its turn is skipped, and the last still hears 1 although the event is already
// gone.
TEST(EventTest, AHandlerMayAddRemoveAndDestroyDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    Listener added;
    Listener removed;
    Listener last;
    event->Add(nullptr, [&] {
        event->Add(&added, &Listener::Hear);
        event->Remove(&removed);
        // Destroys the event from inside one of its own handlers, so the raise must keep what it
        // still needs alive by itself.
        event.reset();
    });
    event->Add(&removed, &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    event->Raise(1);
    EXPECT_EQ(added.heard + "," + removed.heard + "," + last.heard, ",,1");
}

TEST(PoolTest, BlocksOfEverySizeHoldTheirWholeSizeApart) {
    // Either side of the steps between sizes and of the largest pooled size, and a node's size.
    const std::vector<std::size_t> sizes{1, 16, 17, 48, 49, 208, 1040, 2048, 2049};
    struct Block {
        unsigned char *start;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Block> blocks;
    for (int round = 0; round < 2; ++round) {
        for (const std::size_t size : sizes)
            for (int copy = 0; copy < 3; ++copy) {
                auto *start = static_cast<unsigned char *>(pool::Allocate(size));
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % alignof(std::max_align_t), 0U);
                // Nine sizes with three copies each make marks 1 to 27, which fit a byte and
                // differ from block to block.
                const auto mark = static_cast<unsigned char>(blocks.size() + 1);
                std::fill_n(start, size, mark);
                blocks.push_back({start, size, mark});
            }
        // Checked only after every block is filled, so a block that reaches into another shows up
        // as a wrong mark.
        for (const Block &block : blocks)
            EXPECT_TRUE(std::all_of(block.start, block.start + block.size, [&](unsigned char byte) {
                return byte == block.mark;
            })) << block.size;
        // The second round takes the freed blocks again.
        if (round == 0)
            for (const Block &block : std::exchange(blocks, {}))
                pool::Free(block.start, block.size);
    }
    for (const Block &block : blocks)
        pool::Free(block.start, block.size);
}

TEST(PoolTest, TidiedBlocksComeBackInTheOrderOfTheirAddresses) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under a sanitizer every block comes from the general heap";
#endif
    // A size that nothing else in the tests asks for.
    constexpr std::size_t size = 1968;
    // Must share no factor with the 7 used below. With 40, the steps 0, 7, 14, 21, 28, 35, 2 and
    // so on free each block exactly once.
    constexpr int count = 40;
    std::vector<void *> blocks;
    for (int i = 0; i < count; ++i)
        blocks.push_back(pool::Allocate(size));
    // Freed out of order, as a scene's tree is torn down.
    for (int i = 0; i < count; ++i)
        pool::Free(blocks[static_cast<std::size_t>(i * 7 % count)], size);
    pool::Tidy();
    std::vector<void *> again;
    for (int i = 0; i < count; ++i)
        again.push_back(pool::Allocate(size));
    // std::less orders any two pointers, while a plain < between separate blocks has no guaranteed
    // result.
    EXPECT_TRUE(std::ranges::is_sorted(again, std::less{}));
    std::ranges::sort(blocks, std::less{});
    // Beyond being sorted, these have to be the very same blocks, none lost and none new.
    EXPECT_EQ(again, blocks);
    for (void *block : again)
        pool::Free(block, size);
}

// Against a look at every rectangle: small ones, some over many cells, some moved often and some
// taken out, with searches small and large.
TEST(RectGridTest, FindsEveryRectangleThatMeetsAPlaceOnceAndNoneThatWasTakenOut) {
    // A fixed seed, so a failure comes back with the same rectangles.
    Random random(7);
    const auto rectNear = [&random](float reach, float size) {
        const Vec2 at{random.Range(-reach, reach), random.Range(-reach, reach)};
        return Rect{at, at + Vec2{random.Range(0.1F, size), random.Range(0.1F, size)}};
    };
    RectGrid grid;
    grid.Clear(2);
    std::vector<std::optional<Rect>> filed(300);
    for (int round = 0; round < 40; ++round) {
        for (std::size_t id = 0; id < filed.size(); ++id) {
            // The first round files all 300; later rounds touch only every third, so the rest must
            // stay findable where they were.
            if (round > 0 && id % 3 != 0)
                continue;
            // A tenth reach over a hundred cells and more; a few are taken out.
            filed[id] = rectNear(40, id % 10 == 0 ? 30 : 3);
            // Together with the check above this takes out the multiples of 21 in odd rounds and
            // files them again in even ones.
            if (id % 7 == 0 && round % 2 == 1) {
                filed[id].reset();
                grid.Remove(static_cast<std::uint32_t>(id));
            } else {
                // Filing an id again moves it without a Remove first, and its old place must not
                // bring it up twice.
                grid.File(static_cast<std::uint32_t>(id), *filed[id]);
            }
        }
        std::vector<std::uint32_t> found;
        for (int search = 0; search < 20; ++search) {
            const Rect place = rectNear(45, search % 5 == 0 ? 60 : 4);
            // The same vector serves every search, so Near has to replace what is in it and not
            // add to it.
            grid.Near(place, found);
            // The binary search below relies on this order, and the next check on neighbours finds
            // duplicates only in a sorted list.
            ASSERT_TRUE(std::ranges::is_sorted(found));
            ASSERT_EQ(std::ranges::adjacent_find(found), found.end());
            for (std::size_t id = 0; id < filed.size(); ++id) {
                const bool meets = filed[id] && filed[id]->Overlaps(place);
                const bool listed = std::ranges::binary_search(found, id);
                // The answer may hold rectangles that do not meet the place, so a caller has to
                // test them itself. Missing one that does is an error, and so is listing one that
                // was taken out.
                EXPECT_TRUE(listed || !meets) << "round " << round << ", " << id << " missed";
                EXPECT_TRUE(filed[id] || !listed) << "round " << round << ", " << id << " is out";
            }
        }
    }
    grid.Clear(1);
    // Begins with a leftover entry, to show that a search with no result empties the list.
    std::vector<std::uint32_t> found{1};
    grid.Near({{-100, -100}, {100, 100}}, found);
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST(AppStaticTest, IsFreshInTheNextApp) {
    // The variable itself lives as long as the program; only its value belongs to the app and
    // starts anew after a restart.
    static AppStatic<int> count;
    test::TestApp app;
    *count = 5;
    app.Restart();
    EXPECT_EQ(*count, 0);
}

TEST(WorkerPoolTest, ResultsAndErrorsReachTheMainThread) {
    test::TestApp app;
    std::thread::id answeredOn;
    // The job refers to locals of this test, so it has to be over before the test ends. Its error
    // must not be lost on the worker: it comes out among the app's errors.
    WorkerPool::Get().Run([&](const std::stop_token &) {
        MainThreadDispatcher::Get().Enqueue([&] { answeredOn = std::this_thread::get_id(); });
        throw std::runtime_error("lost the way");
    });
    app.Frames();
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("lost the way")));
}

TEST(WorkerPoolTest, CancellingAndShuttingDownEndEndlessJobs) {
    std::atomic<int> ended = 0;
    // Leaves only when asked to stop, so a stop request that gets lost shows as a test that hangs.
    const auto endless = [&](const std::stop_token &token) {
        while (!token.stop_requested())
            std::this_thread::yield();
        ++ended;
    };
    {
        WorkerPool pool(1);
        // The stop may arrive before the job has begun. The job still runs and sees the request,
        // so the count is 1 either way.
        pool.Run(endless).request_stop();
        pool.WaitUntilIdle();
        EXPECT_EQ(ended, 1);
        pool.Run(endless);
        pool.Run(endless);
    }
    // The pool has been destroyed by now. Its destructor had to stop the running job and also run
    // the waiting one to its end, or the count would stay below 3.
    EXPECT_EQ(ended, 3);
}

TEST(RandomTest, RepeatsForASeedAndKeepsToItsRange) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = random.Range(-2, 2);
        ASSERT_EQ(draw, twin.Range(-2, 2));
        seen.insert(draw);
    }
    // The upper end is left out, so -2 to 2 gives four values. An empty range such as 3 to 3 gives
    // its start.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(CurveTest, JoinsItsKeysAndIsLevelBeyondThem) {
    // The keys are given out of order on purpose of the check at 0.5, where 5 lies halfway between
    // (0, 0) and (1, 10).
    const Curve curve{{1, 10}, {0, 0}, {3, 0}};
    for (const auto [time, value] : {Curve::Key{-1, 0}, {0.5F, 5}, {1, 10}, {2, 5}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(AngleTest, HeadingsGrowCounterClockwiseFromUp) {
    EXPECT_FLOAT_EQ(Bearing({}, {-1, 0}), 90);
    EXPECT_FLOAT_EQ(Bearing({}, {1, 0}), 270);
    // The short way from 10 to 340 leads back through 0 and is 30 long, so a step of 20 ends at
    // -10, which is 350.
    EXPECT_FLOAT_EQ(RotateTowards(10, 340, 20), 350);
    // In a float, 360 - 1e-7 rounds to 360 itself, so adding a full turn is not enough to stay
    // below it.
    EXPECT_LT(WrapAngle(-1e-7F), 360);
}

TEST(NumberPatternTest, WritesEveryKindOfPattern) {
    // Halves round away from zero and go by the decimal as written: 0.285F lies slightly below
    // 0.285, yet gives 0.29. The sign is chosen after rounding, so -0.001 becomes +0, and grouping
    // too, so 999.5 becomes 1,000.
    const struct {
        float value;
        const char *pattern;
        const char *text;
    } cases[] = {
        {2.5F, "0.", "3"},
        {-2.5F, "0.", "-3"},
        {-0.4F, "0.", "0"},
        {0.285F, "0.##", "0.29"},
        {9.996F, "0.##", "10"},
        {0.05F, "##0.#", "0.1"},
        {1.5F, "0.00", "1.50"},
        {0.456F, "0.%", "46%"},
        {0.12345F, "+##0.##%", "+12.35%"},
        {0, "+0.##;-0.##", "+0"},
        {-0.001F, "+0.##;-0.##", "+0"},
        {-0.25F, "+0.%;-0.%", "-25%"},
        {1e-20F, "0.##", "0"},
        {0, "###", ""},
        {999.5F, "#,0", "1,000"},
        {-1234567, "+#,0;-#,0", "-1,234,567"},
        {12345, "# ### ##0", " 12 345"},
    };
    for (const auto &[value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << value << " as " << pattern;
    // The nearest float is 2147483648, so the final 7 shows that a whole number keeps all its
    // digits.
    EXPECT_EQ(FormatNumber(2147483647, "#,0", {.groupSeparator = " "}), "2 147 483 647");
}

} // namespace
} // namespace lochos
