#pragma once
// Threads for the analysis's own loops (assembly, load vectors, recovery, maxima). A loop
// is cut into chunks of consecutive indices that the threads take in turn; each index's
// work reads shared inputs and writes only its own outputs, and whatever is summed across
// indices is summed afterwards in index order, so the results are the same whatever the
// number of threads.
#include <algorithm>
#include <functional>
#include <memory>

namespace bw {

class TWorkerPool {
public:
    // threads < 1: one per core of the machine. One thread makes no threads: the caller
    // runs every chunk.
    explicit TWorkerPool(int threads = 1);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    int Threads() const { return threads_; }

    // Calls work(begin, end, worker) for the chunks [begin, end) of 0..count, `grain`
    // indices each (the last fewer), worker 0..Threads()-1 naming the thread (0: the
    // caller), and returns when all are done. An exception thrown by a chunk is thrown
    // here once the others have stopped. Not reentrant: work must not call ForChunks.
    void ForChunks(int count, int grain, const std::function<void(int begin, int end, int worker)>& work) const;

    static int MachineThreads();

private:
    struct TShared;
    int threads_ = 1;
    std::unique_ptr<TShared> shared_;
};

// Items 0..count-1 a batch at a time: start() on the caller before each batch (false
// stops), the batch's items formed on the workers (form(item, place in the batch,
// worker)), then visited in order on the caller (visit(item, place), false stops).
// Answers whether every batch ran to its end.
template <class Start, class Form, class Visit>
bool FormInBatches(const TWorkerPool& workers, int count, int batch, int grain, Start start, Form form, Visit visit) {
    for (int first = 0; first < count; first += batch) {
        if (!start()) return false;
        const int size = std::min(batch, count - first);
        workers.ForChunks(size, grain, [&](int begin, int end, int worker) {
            for (int i = begin; i < end; ++i) form(first + i, i, worker);
        });
        for (int i = 0; i < size; ++i)
            if (!visit(first + i, i)) return false;
    }
    return true;
}

// Items 0..count-1 formed on the workers, several at once (form(item, place, worker), the
// item's place item % places, places clamped to 1..count), and drawn in order on the
// caller as soon as each is formed (draw(item, place), false stops), the caller forming
// items too while the next to draw is not ready. An item is formed only once the one
// before it in its place was drawn. A thread takes up to `grain` items at a time. Answers
// whether every item was drawn; an exception thrown by form is thrown here once the others
// have stopped.
bool FormInOrder(const TWorkerPool& workers, int count, int places, const std::function<void(int, int, int)>& form,
                 const std::function<bool(int, int)>& draw, int grain = 16);

}  // namespace bw
