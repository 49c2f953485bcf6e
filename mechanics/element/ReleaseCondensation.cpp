#include "mechanics/element/ReleaseCondensation.h"

#include <cmath>

namespace bw {

namespace {

// A pivot at or below this fraction of its original diagonal is taken as zero.
constexpr double kPivotTolerance = 1e-9;
constexpr double kCancelTolerance = 1e-12;

}  // namespace

TReleaseCondensation::TReleaseCondensation(const TMatrix12& full, TReleasedSet released)
    : condensed_(full) {
    TMatrix12& k = condensed_;
    for (int r = 0; r < 12; ++r) {
        if (!(released & (1u << r))) continue;
        TStep& step = steps_[stepCount_++];
        step.dof = r;
        step.pivot = k[r][r];
        for (int j = 0; j < 12; ++j) step.row[j] = k[r][j];
        step.mechanism = !(std::fabs(full[r][r]) > 0.0) ||
                         !(step.pivot > kPivotTolerance * std::fabs(full[r][r]));
        if (!step.mechanism) {
            for (int i = 0; i < 12; ++i) {
                if (i == r || step.row[i] == 0.0) continue;
                const double f = step.row[i] / step.pivot;
                for (int j = 0; j < 12; ++j) k[i][j] -= f * step.row[j];
            }
        }
        for (int j = 0; j < 12; ++j) {
            k[r][j] = 0.0;
            k[j][r] = 0.0;
        }
    }
    // What cancels to rounding (the transverse terms of a plane released at both
    // ends) becomes an exact zero.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            if (std::fabs(k[i][j]) <= kCancelTolerance * std::sqrt(std::fabs(full[i][i] * full[j][j])))
                k[i][j] = 0.0;
}

void TReleaseCondensation::CondenseLoad(TVector12& p) const {
    for (int s = 0; s < stepCount_; ++s) {
        const TStep& step = steps_[s];
        if (!step.mechanism) {
            const double f = p[step.dof] / step.pivot;
            for (int i = 0; i < 12; ++i)
                if (i != step.dof) p[i] -= step.row[i] * f;
        }
        p[step.dof] = 0.0;
    }
}

TMatrix12 TReleaseCondensation::ReduceMass(const TMatrix12& m0) const {
    TMatrix12 m = m0;
    for (int s = 0; s < stepCount_; ++s) {
        const TStep& step = steps_[s];
        const int r = step.dof;
        if (!step.mechanism) {
            // d_r = sum t_i d_i, t_i = -K_ri / K_rr.
            TVector12 t{};
            for (int i = 0; i < 12; ++i) t[i] = i == r ? 0.0 : -step.row[i] / step.pivot;
            const TVector12 mr = m[r];
            const double mrr = m[r][r];
            for (int i = 0; i < 12; ++i) {
                if (i == r) continue;
                for (int j = 0; j < 12; ++j) {
                    if (j == r) continue;
                    m[i][j] += t[i] * mr[j] + t[j] * mr[i] + t[i] * t[j] * mrr;
                }
            }
        }
        for (int j = 0; j < 12; ++j) {
            m[r][j] = 0.0;
            m[j][r] = 0.0;
        }
    }
    return m;
}

void TReleaseCondensation::RecoverReleased(TVector12& d, const TVector12* p) const {
    // The load at each elimination stage, then back substitution in reverse order.
    TVector12 load{};
    if (p) load = *p;
    double stageLoad[12] = {};
    for (int s = 0; s < stepCount_; ++s) {
        const TStep& step = steps_[s];
        stageLoad[s] = load[step.dof];
        if (!step.mechanism) {
            const double f = load[step.dof] / step.pivot;
            for (int i = 0; i < 12; ++i)
                if (i != step.dof) load[i] -= step.row[i] * f;
        }
        load[step.dof] = 0.0;
        d[step.dof] = 0.0;
    }
    for (int s = stepCount_ - 1; s >= 0; --s) {
        const TStep& step = steps_[s];
        if (step.mechanism) continue;
        double sum = stageLoad[s];
        for (int j = 0; j < 12; ++j)
            if (j != step.dof) sum -= step.row[j] * d[j];
        d[step.dof] = sum / step.pivot;
    }
}

}  // namespace bw

