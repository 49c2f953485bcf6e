/*
 * Sets and reads OpenBLAS's one global thread count, which the guard saves, lowers to one and
 * restores.
 */
#include "analysis/solver/SolverThreads.h"

#include <algorithm>

extern "C" {
void openblas_set_num_threads(int threads);
int openblas_get_num_threads(void);
}

namespace bw {

void SetFactorisationThreads(int threads) { openblas_set_num_threads(std::max(threads, 1)); }

int FactorisationThreads() { return openblas_get_num_threads(); }

TOneBlasThread::TOneBlasThread() : threads_(FactorisationThreads()) {
    if (threads_ != 1) SetFactorisationThreads(1);
}

TOneBlasThread::~TOneBlasThread() {
    // A guard nested in another saved 1, so it changes nothing and the outer one restores.
    if (threads_ != 1) SetFactorisationThreads(threads_);
}

}  // namespace bw
