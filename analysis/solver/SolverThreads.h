#pragma once
// The threads of the sparse factorisation: the BLAS pool's size. On more than one, the
// factorisation runs as many workers of its own on the subtrees of its tree, each with a
// one-thread BLAS, and gives the BLAS its threads back for the large supernodes near the
// root.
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
