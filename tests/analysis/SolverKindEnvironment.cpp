// BW_TEST_SOLVER=sparse runs every analysis of this suite on the sparse factorisation,
// whatever the size of its system: the same closed-form checks then hold for both kinds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/solver/SystemSolver.h"

namespace bw {
namespace {

class TSolverKindEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* kind = std::getenv("BW_TEST_SOLVER");
        if (kind && std::string(kind) == "sparse") forced_ = std::make_unique<TScopedSolverKind>(TSolverKind::Sparse);
    }
    void TearDown() override { forced_.reset(); }

private:
    std::unique_ptr<TScopedSolverKind> forced_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TSolverKindEnvironment);

}  // namespace
}  // namespace bw
