// The workers' chunks: every index taken once by a worker the pool has, the chunks as
// asked, a chunk's exception reaching the caller with the pool still usable afterwards;
// items formed on the workers and drawn in order on the caller, each from its own place.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/threads/WorkerPool.h"

namespace bw {
namespace {

TEST(WorkerPool, EveryIndexIsTakenOnceInChunksOfTheGrain) {
    struct TCase {
        int threads, count, grain;
    };
    for (const TCase c : {TCase{1, 10, 3}, TCase{4, 1000, 7}, TCase{4, 3, 64}, TCase{3, 0, 5}, TCase{8, 64, 1}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.count << " by " << c.grain);
        const TWorkerPool pool(c.threads);
        EXPECT_EQ(pool.Threads(), c.threads);
        std::vector<std::atomic<int>> taken(static_cast<std::size_t>(c.count));
        std::atomic<bool> wrongChunk{false}, wrongWorker{false};
        for (int round = 0; round < 3; ++round) {
            pool.ForChunks(c.count, c.grain, [&](int begin, int end, int worker) {
                if (begin % c.grain != 0 || end - begin > c.grain || end > c.count || end <= begin) wrongChunk = true;
                if (worker < 0 || worker >= c.threads) wrongWorker = true;
                for (int i = begin; i < end; ++i) ++taken[i];
            });
        }
        EXPECT_FALSE(wrongChunk);
        EXPECT_FALSE(wrongWorker);
        for (const std::atomic<int>& t : taken) EXPECT_EQ(t, 3);
    }
}

TEST(WorkerPool, OneThreadRunsEveryChunkOnTheCaller) {
    const TWorkerPool pool(1);
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    pool.ForChunks(100, 8, [&](int, int, int) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);
}

TEST(WorkerPool, AChunksExceptionReachesTheCaller) {
    const TWorkerPool pool(4);
    EXPECT_THROW(pool.ForChunks(1000, 10,
                                [](int begin, int, int) {
                                    if (begin == 500) throw std::runtime_error("chunk");
                                }),
                 std::runtime_error);
    std::atomic<int> sum{0};
    pool.ForChunks(1000, 10, [&](int begin, int end, int) { sum += end - begin; });
    EXPECT_EQ(sum, 1000);
}

TEST(WorkerPool, NoThreadsAskedForIsOnePerCore) {
    EXPECT_EQ(TWorkerPool(0).Threads(), TWorkerPool::MachineThreads());
    EXPECT_GE(TWorkerPool::MachineThreads(), 1);
}

// What a forming leaves in an item's place, for the drawing to find there.
int FormedValue(int item) { return 3 * item + 1; }

TEST(WorkerPool, FormInOrderDrawsEveryItemOnceInOrderFromItsOwnPlace) {
    struct TCase {
        int threads, count, places;
    };
    // Fewer places than a chunk, one place, more places than items, and a ring that turns
    // over hundreds of times under eight threads.
    for (const TCase c : {TCase{1, 100, 7}, TCase{8, 20000, 64}, TCase{4, 1000, 1}, TCase{8, 5, 100},
                          TCase{8, 3000, 3000}, TCase{3, 997, 10}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.count << " items, " << c.places << " places");
        const TWorkerPool pool(c.threads);
        const int places = std::min(c.places, c.count);
        std::vector<int> slots(static_cast<std::size_t>(places), -1);
        std::vector<int> drawn;
        std::atomic<bool> wrongPlace{false}, wrongWorker{false};
        bool wrongThread = false, stale = false;
        const std::thread::id caller = std::this_thread::get_id();
        const bool finished = FormInOrder(
            pool, c.count, c.places,
            [&](int item, int place, int worker) {
                if (place != item % places) wrongPlace = true;
                if (worker < 0 || worker >= c.threads) wrongWorker = true;
                slots[place] = FormedValue(item);
            },
            [&](int item, int place) {
                if (std::this_thread::get_id() != caller) wrongThread = true;
                if (slots[place] != FormedValue(item)) stale = true;
                drawn.push_back(item);
                return true;
            });
        EXPECT_TRUE(finished);
        EXPECT_FALSE(wrongPlace);
        EXPECT_FALSE(wrongWorker);
        EXPECT_FALSE(wrongThread) << "only the caller draws";
        EXPECT_FALSE(stale) << "a place was formed again before its item was drawn";
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) ASSERT_EQ(drawn[i], i);
    }
}

TEST(WorkerPool, FormInOrderStopsWhereTheDrawingStops) {
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        const TWorkerPool pool(threads);
        std::vector<int> drawn;
        const bool finished = FormInOrder(
            pool, 20000, 64, [](int, int, int) {},
            [&](int item, int) {
                drawn.push_back(item);
                return item < 500;
            });
        EXPECT_FALSE(finished);
        ASSERT_EQ(drawn.size(), 501u);
        EXPECT_EQ(drawn.back(), 500);
    }
}

// Helpers that have formed as far ahead as the places allow sleep while the caller draws
// slowly (a window taking the text): 7 spinning helpers burnt whole cores for minutes.
TEST(WorkerPool, HelpersWaitingForASlowDrawingTakeNoProcessorTime) {
    const TWorkerPool pool(8);
    const auto processorSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    std::atomic<int> formed{0};
    double before = 0;
    const bool finished = FormInOrder(
        pool, 400, 16, [&](int, int, int) { ++formed; },
        [&](int item, int) {
            // Once the helpers are held up by the places, the drawing takes its time.
            if (item == 0) {
                while (formed.load() < 16) std::this_thread::yield();
                before = processorSeconds();
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                const double spent = processorSeconds() - before;
                EXPECT_LT(spent, 0.2) << "the waiting helpers spun";
            }
            return true;
        });
    EXPECT_TRUE(finished);
    EXPECT_EQ(formed.load(), 400);
}

TEST(WorkerPool, AFormingErrorReachesTheCallerAndNothingAfterItIsDrawn) {
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        const TWorkerPool pool(threads);
        int lastDrawn = -1;
        bool outOfOrder = false;
        EXPECT_THROW(FormInOrder(
                         pool, 20000, 64,
                         [](int item, int, int) {
                             if (item == 777) throw std::runtime_error("no room");
                         },
                         [&](int item, int) {
                             if (item != lastDrawn + 1) outOfOrder = true;
                             lastDrawn = item;
                             return true;
                         }),
                     std::runtime_error);
        EXPECT_FALSE(outOfOrder);
        EXPECT_LT(lastDrawn, 777);
        // The pool works on.
        std::atomic<int> sum{0};
        pool.ForChunks(100, 7, [&](int begin, int end, int) {
            for (int i = begin; i < end; ++i) sum += i;
        });
        EXPECT_EQ(sum, 4950);
    }
}

}  // namespace
}  // namespace bw
