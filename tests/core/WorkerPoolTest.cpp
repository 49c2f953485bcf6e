// The workers' chunks: every index taken once by a worker the pool has, the chunks as
// asked, a chunk's exception reaching the caller with the pool still usable afterwards.
#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace bw
