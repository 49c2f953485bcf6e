#include "analysis/solver/SolverThreads.h"

#include <algorithm>

extern "C" {
void openblas_set_num_threads(int threads);
int openblas_get_num_threads(void);
}

namespace bw {

void SetFactorisationThreads(int threads) { openblas_set_num_threads(std::max(threads, 1)); }

int FactorisationThreads() { return openblas_get_num_threads(); }

}  // namespace bw
