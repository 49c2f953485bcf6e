#include "core/threads/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bw {

struct TWorkerPool::TShared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    const std::function<void(int, int, int)>* work = nullptr;
    int count = 0;
    int grain = 1;
    std::atomic<int> next{0};
    // Helpers join a loop only while it is open: the caller closes it once it has run out
    // of chunks and then waits for those that joined, never for one the system has not
    // yet given a core (on a loaded machine that can take longer than the loop).
    int joined = 0;
    bool open = false;
    unsigned long loop = 0;     // which loop the helpers were last woken for
    bool stopping = false;
    std::exception_ptr error;
    std::vector<std::thread> helpers;

    // Takes chunks until none is left; the first exception stops the loop.
    void TakeChunks(int worker) {
        for (;;) {
            const int begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count) return;
            try {
                (*work)(begin, std::min(begin + grain, count), worker);
            } catch (...) {
                next.store(count, std::memory_order_relaxed);
                std::lock_guard<std::mutex> lock(mutex);
                if (!error) error = std::current_exception();
                return;
            }
        }
    }

    void Helper(int worker) {
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stopping || loop != seen; });
                if (stopping) return;
                seen = loop;
                if (!open) continue;
                ++joined;
            }
            TakeChunks(worker);
            std::lock_guard<std::mutex> lock(mutex);
            if (--joined == 0 && !open) finished.notify_one();
        }
    }
};

int TWorkerPool::MachineThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

TWorkerPool::TWorkerPool(int threads) : threads_(threads < 1 ? MachineThreads() : threads) {
    if (threads_ == 1) return;
    shared_ = std::make_unique<TShared>();
    shared_->helpers.reserve(static_cast<std::size_t>(threads_ - 1));
    for (int worker = 1; worker < threads_; ++worker) {
        shared_->helpers.emplace_back([s = shared_.get(), worker] { s->Helper(worker); });
    }
}

TWorkerPool::~TWorkerPool() {
    if (!shared_) return;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
    for (std::thread& t : shared_->helpers) t.join();
}

void TWorkerPool::ForChunks(int count, int grain, const std::function<void(int, int, int)>& work) const {
    grain = std::max(grain, 1);
    if (count <= 0) return;
    if (!shared_ || count <= grain) {
        for (int begin = 0; begin < count; begin += grain) work(begin, std::min(begin + grain, count), 0);
        return;
    }
    TShared& s = *shared_;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.work = &work;
        s.count = count;
        s.grain = grain;
        s.next.store(0, std::memory_order_relaxed);
        s.joined = 0;
        s.open = true;
        s.error = nullptr;
        ++s.loop;
    }
    s.wake.notify_all();
    s.TakeChunks(0);
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.open = false;
        s.finished.wait(lock, [&] { return s.joined == 0; });
        s.work = nullptr;
        error = s.error;
    }
    if (error) std::rethrow_exception(error);
}

bool FormInOrder(const TWorkerPool& workers, int count, int places, const std::function<void(int, int, int)>& form,
                 const std::function<bool(int, int)>& draw, int grain) {
    if (count <= 0) return true;
    places = std::clamp(places, 1, count);
    // Items taken at once: a chunk never needs more places than there are.
    grain = std::clamp(grain, 1, places);
    const int chunks = (count + grain - 1) / grain;
    const auto formed = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks));
    std::atomic<int> next{0};   // the first item of the next chunk to form
    std::atomic<int> drawn{0};  // the items drawn so far; raised once more at the end
    // Counts the chunks formed and the failures, for the caller to wait on.
    std::atomic<int> progress{0};
    std::atomic<bool> stop{false};
    std::mutex failure;
    std::exception_ptr error;
    // A chunk is formed only once the items its places held before are drawn.
    const auto roomAfter = [&](int begin, int drawnSoFar) { return std::min(begin + grain, count) <= drawnSoFar + places; };
    const auto formChunk = [&](int begin, int worker) {
        try {
            const int end = std::min(begin + grain, count);
            for (int i = begin; i < end; ++i) form(i, i % places, worker);
            formed[begin / grain].store(true, std::memory_order_release);
        } catch (...) {
            // The chunk is never drawn: the caller stops waiting for it.
            const std::lock_guard<std::mutex> lock(failure);
            if (!error) error = std::current_exception();
            stop.store(true);
        }
        progress.fetch_add(1, std::memory_order_release);
        progress.notify_all();
    };
    // The caller draws, and forms what no helper has taken while the next item to draw is
    // not ready (a helper may never join on a loaded machine). Those waiting sleep rather
    // than spin: drawing into a window can take far longer than forming.
    bool going = true, callerRan = false;
    const auto drawInOrder = [&] {
        callerRan = true;
        int toDraw = 0;
        while (toDraw < count && going && !stop.load(std::memory_order_relaxed)) {
            const int seen = progress.load(std::memory_order_acquire);
            if (formed[toDraw / grain].load(std::memory_order_acquire)) {
                const int end = std::min(toDraw + grain, count);
                for (; toDraw < end && going; ++toDraw) going = draw(toDraw, toDraw % places);
                drawn.store(toDraw, std::memory_order_release);
                drawn.notify_all();
                continue;
            }
            int begin = next.load(std::memory_order_relaxed);
            if (begin < count && roomAfter(begin, toDraw) &&
                next.compare_exchange_weak(begin, begin + grain, std::memory_order_relaxed))
                formChunk(begin, 0);
            else if (begin >= count || !roomAfter(begin, toDraw))
                // A helper holds the next chunk to draw: it has room and will say so.
                progress.wait(seen, std::memory_order_acquire);
        }
        stop.store(true);
        drawn.fetch_add(1, std::memory_order_release);
        drawn.notify_all();
    };
    // Twice as many turns as threads: helpers waiting for the drawing hold fewer than
    // half of them, so the caller always finds one; one that finds every item taken ends.
    workers.ForChunks(2 * workers.Threads(), 1, [&](int, int, int worker) {
        if (worker == 0) {
            if (!callerRan) drawInOrder();
            return;
        }
        while (!stop.load(std::memory_order_relaxed)) {
            const int begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count) return;
            for (;;) {
                const int sofar = drawn.load(std::memory_order_acquire);
                if (stop.load(std::memory_order_relaxed)) return;
                if (roomAfter(begin, sofar)) break;
                drawn.wait(sofar, std::memory_order_acquire);
            }
            formChunk(begin, worker);
        }
    });
    // Helpers formed every item before the caller took a turn.
    if (!callerRan) drawInOrder();
    if (error) std::rethrow_exception(error);
    return going;
}

}  // namespace bw
