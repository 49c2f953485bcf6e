#pragma once
// The threads of the sparse factorisation: those of the one BLAS pool it runs on. The
// factorisation itself adds none, so the pool's size is all the parallelism there is.
namespace bw {

// 1 or more; more than the machine's cores only slows it down.
void SetFactorisationThreads(int threads);
int FactorisationThreads();

// Holds the BLAS to one thread while it lives: for the small vector work whose sums would
// otherwise be split differently on different numbers of threads.
class TOneBlasThread {
public:
    TOneBlasThread();
    ~TOneBlasThread();
    TOneBlasThread(const TOneBlasThread&) = delete;
    TOneBlasThread& operator=(const TOneBlasThread&) = delete;

    // The BLAS's threads before, and again after.
    int Threads() const { return threads_; }

private:
    int threads_;
};

}  // namespace bw
