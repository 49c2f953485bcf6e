#pragma once
// The nominal axial and shear capacities of AS4100 sections 6, 7 and 5.11; the capacity
// factor is applied by the checks.

namespace bw {

class TAS4100Log;
struct TAS4100Section;

// kf = Ae / Ag; 0 for a section without area.
double FormFactor(const TAS4100Log& log, const TAS4100Section& section, double Ae);
double TensionCapacity(const TAS4100Log& log, const TAS4100Section& section);
double SectionCompressionCapacity(const TAS4100Log& log, const TAS4100Section& section, double kf);
// Table 6.3.3's member section constant.
double CompressionSectionConstant(const TAS4100Log& log, const TAS4100Section& section, double kf);
// Axis 0 major, 1 minor; never above Ns.
double MemberCompressionCapacity(const TAS4100Log& log, const TAS4100Section& section, int axis, double kf,
                                 double Ns);

// Axis 0 shear along the depth, 1 across it.
double ShearCapacity(const TAS4100Log& log, const TAS4100Section& section, int axis);
// True for a uniform shear stress distribution; otherwise the ratio of the largest to the
// average shear stress.
bool ShearStressRatio(const TAS4100Section& section, int axis, double& ratio);

}  // namespace bw
