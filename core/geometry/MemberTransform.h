#pragma once
// Member axes and the member transformation: the one place that builds them.
//
// Axes (global Y vertical): local x runs from end 1 to end 2; before the roll
// local z is horizontal and local y = z x x points upwards; a member within
// 1e-10 of vertical takes z = (0, 0, 1). The roll turns y and z about x.
//
// MemberTransform() is one shared 12x12 matrix T with the transposed axis matrix
// in its four diagonal blocks: member components = T x global components. It is
// valid for the member of the last call below only.
#include <array>

#include "core/geometry/Vector3D.h"

namespace bw {

// Row-major; R[i][j] is global component i of local axis j (columns x, y, z).
using TMatrix3 = std::array<std::array<double, 3>, 3>;
using TMatrix12 = std::array<std::array<double, 12>, 12>;
using TVector12 = std::array<double, 12>;

TMatrix3 TransposeMatrix3(const TMatrix3& m);
TMatrix3 MultiplyMatrix3(const TMatrix3& a, const TMatrix3& b);

// The member axes as columns of R for the end-to-end difference d and the roll.
TMatrix3 MemberAxesFromDirection(const TPoint3D& difference, double roll);
// v turned right-handed about the direction of r by the angle |r|.
TPoint3D RotateByRotationVector(const TPoint3D& v, const TPoint3D& rotation);

const TMatrix12& MemberTransform();
// How often T was built; the cache keeps repeated calls for one member cheap.
long MemberTransformBuildCount();

void SetMemberTransform(const TPoint3D& end1, const TPoint3D& end2, double roll);
// The axes of the member displaced by its end translations and rotation vectors.
void SetTransformFromDirection(const TPoint3D& end1, const TPoint3D& end2, double roll,
                               const TPoint3D& translation1, const TPoint3D& translation2,
                               const TPoint3D& rotation1, const TPoint3D& rotation2);
// Forgets the cached member.
void ResetMemberTransformCache();

// 12-component end vectors: four triples, end 1 before end 2.
void GlobalToMember12(const TPoint3D& end1, const TPoint3D& end2, double roll, TVector12& v);
void MemberToGlobal12(const TPoint3D& end1, const TPoint3D& end2, double roll, TVector12& v);
void GlobalToMemberVector(const TPoint3D& end1, const TPoint3D& end2, double roll, double& x,
                          double& y, double& z);
void MemberToGlobalVector(const TPoint3D& end1, const TPoint3D& end2, double roll, double& x,
                          double& y, double& z);
// K in member axes becomes its global form T' K T.
void TransformMatrix12(const TPoint3D& end1, const TPoint3D& end2, double roll, TMatrix12& k);

// What the per-member transforms need of a member of the model, bound by the
// model's owner so that this layer needs no frame model.
class TMemberGeometrySource {
public:
    virtual ~TMemberGeometrySource() = default;
    // End positions (rigid offsets included) and roll angle of member m (from 1).
    virtual void MemberEnds(int member, TPoint3D& end1, TPoint3D& end2, double& roll) const = 0;
    // Translations and rotation vectors of the member's two end joints in the
    // result slot the source was bound to.
    virtual void EndMotion(int member, TPoint3D& translation1, TPoint3D& translation2,
                           TPoint3D& rotation1, TPoint3D& rotation2) const = 0;
};

// With `displaced` clear they use SetMemberTransform, with it set the displaced axes.
void GlobalToMember12ForMember(const TMemberGeometrySource& source, int member, TVector12& v,
                               bool displaced);
void MemberToGlobal12ForMember(const TMemberGeometrySource& source, int member, TVector12& v,
                               bool displaced);
void GlobalToMemberVectorForMember(const TMemberGeometrySource& source, int member, double& x,
                                   double& y, double& z, bool displaced);
void MemberToGlobalVectorForMember(const TMemberGeometrySource& source, int member, double& x,
                                   double& y, double& z, bool displaced);

}  // namespace bw
