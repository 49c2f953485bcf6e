#pragma once
// The lateral restraint points of a design entry: positions along it from end 1 with the
// restraint type at the top and the bottom flange. The list always describes one whole
// member: at least two points, the first at 0 and the last at the member's length,
// positions that never decrease, and ends that are never only laterally or continuously
// restrained.
#include <array>
#include <cstdint>
#include <string>

#include "model/records/RecordList.h"

namespace bw {

class TBinaryDataFile;

// Restraint types at a flange of a lateral restraint point; the negative ones add a
// rotational restraint.
namespace RestraintType {
constexpr int32_t None = 0;
constexpr int32_t Unrestrained = 1;
constexpr int32_t Lateral = 2;
constexpr int32_t Partial = 3;
constexpr int32_t Full = 4;
constexpr int32_t Continuous = 5;
constexpr int32_t PartialRotational = -3;
constexpr int32_t FullRotational = -4;
}  // namespace RestraintType

// Flanges as the list's operations name them.
namespace RestraintFlange {
constexpr int Bottom = 0;
constexpr int Top = 1;
}  // namespace RestraintFlange

// The short code of a restraint type ("U", "L", "FR", ...); empty for a type that is none.
std::string RestraintTypeCode(int32_t type);
// The name of a restraint type ("Full", "Partial+Rot.", ...); empty for none.
std::string RestraintTypeName(int32_t type);
// The type a code or a name stands for; false (type None) for any other text.
bool ParseRestraintType(const std::string& text, int32_t& type);

// A lateral restraint point along a design entry, by its distance from end 1, with the
// restraint types at flange 1 (top) and flange 2 (bottom). The two points a new record
// starts with are fully restrained at both flanges.
struct TRestraintPoint {
    double Position = 0.0;
    std::array<int32_t, 2> FlangeTypes{RestraintType::Full, RestraintType::Full};

    // Flange 1 or 2; none for any other flange.
    int32_t Type(int flange) const {
        return flange == 1 || flange == 2 ? FlangeTypes[flange - 1] : RestraintType::None;
    }
    bool IsRestrained(int flange) const {
        const int32_t t = Type(flange);
        return t != RestraintType::None && t != RestraintType::Unrestrained;
    }
};

// Points are numbered from 1; every refused change answers 0 (false) and leaves the list
// as it was.
class TRestraintPointList : public TRecordList<TRestraintPoint> {
public:
    // Two fully restrained points, at 0 and at the length.
    void Reset(double length);
    int GetCount() const { return Count(); }
    // n points, the last point staying last; refused below 2. Out of memory shows the
    // low-memory message.
    bool SetCount(int n);
    double GetPosition(int i) const;
    // Flange RestraintFlange::Top or Bottom; None outside the list.
    int32_t GetType(int i, int flange) const;
    std::string GetTypeName(int i, int flange) const;
    // An inner point moves between its neighbours; the last point sets the length (and
    // answers false); the first never moves.
    bool SetPosition(int i, double x);
    // Lateral and Continuous are refused at the ends.
    bool SetType(int i, int32_t type, int flange);
    bool SetTypeByName(int i, const std::string& text, int flange);
    // Moves the last point to the length when it changed by more than 0.0001 and drops
    // the inner points beyond it.
    void SetLength(double length);
    // A new point before point i (1 < i <= count), its position kept between its new
    // neighbours.
    bool InsertPoint(int i, int32_t topType, int32_t bottomType, double position);
    // Inner points only.
    bool DeletePoint(int i);

    // Count, then per point position, top type, bottom type and two reserved words.
    void Write(TBinaryDataFile& file) const;
    // A count the stream cannot hold or points that break the rules above set the file's
    // error and leave the list as it was.
    bool Read(TBinaryDataFile& file);

private:
    bool IsInner(int i) const { return i > 1 && i < Count(); }
    int32_t& TypeAt(int i, int flange);
};

}  // namespace bw
