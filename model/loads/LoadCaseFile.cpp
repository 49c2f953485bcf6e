// The static load cases in the model file: chunk 8 (cases and loads) and
// chunk 25 (their analysis settings). Factored loads are not stored; they are
// rebuilt from the stored factors.
#include <cstdlib>

#include "core/files/BinaryDataFile.h"
#include "model/loads/LoadCases.h"

namespace bw {

namespace {

// These sizes are the sums of the fields that Write puts out, with 4 bytes for a long or a float
// and 2 for a short: a joint load takes 4 + 4 + 2 = 10, a member load 4 + 2 + 5 * 4 = 26 and a
// thermal load 4 + 2 + 4 * 4 = 22. Read tests the rest of the file against them, so a field added
// to a record must be counted here too.
constexpr int kJointLoadBytes = 10;
constexpr int kMemberLoadBytes = 26;
constexpr int kThermalLoadBytes = 22;
constexpr int kFactorBytes = 5;  // a single and an include byte
constexpr int kBadBody = 1;

}  // namespace

// Puts out F factors and then F include bytes, not pairs, which makes 5 * F bytes: 250 for F = 50.
// Entries past the end of Factors go out as zeros, so the length depends on F alone.
int TLoadCase::WriteFactors(TBinaryDataFile& file, int F) const {
    for (int j = 1; j <= F; ++j) file.WriteFloat(j <= Factors.Count() ? Factors.At(j).Factor : 0.0);
    for (int j = 1; j <= F; ++j) file.WriteByte(j <= Factors.Count() ? Factors.At(j).Included & 0xFF : 0);
    return file.GetLastError();
}

int TLoadCase::ReadFactors(TBinaryDataFile& file, int F) {
    // A negative F is refused before the cast, which would turn it into a huge unsigned number.
    if (F < 0 || !file.CanRead(uint64_t(F) * kFactorBytes)) return FileError::EndOfFile;
    double factor = 0.0;
    for (int j = 1; j <= F; ++j) {
        file.ReadFloat(factor);
        // A value that has no entry in Factors is still read and then dropped; otherwise the
        // include bytes would be read from the wrong place.
        if (j <= Factors.Count()) Factors.At(j).Factor = factor;
    }
    uint8_t included = 0;
    for (int j = 1; j <= F; ++j) {
        file.ReadByte(included);
        if (j <= Factors.Count()) Factors.At(j).Included = included;
    }
    return file.GetLastError();
}

// The type is not part of this record. WriteCases puts it in front, because Read must know it to
// choose between a factor table and load lists.
int TLoadCase::Write(TBinaryDataFile& file, int F) const {
    file.WriteText32(Name);
    file.WriteByte(CaseFlag);
    if (IsFactored()) return WriteFactors(file, F);
    // All three counts precede the first record, so that Read can check the whole size before it
    // makes room.
    file.WriteLong(JointLoads.Count());
    file.WriteLong(MemberLoads.Count());
    file.WriteLong(ThermalLoads.Count());
    for (const TJointLoad& l : JointLoads) {
        file.WriteLong(l.Joint);
        file.WriteFloat(l.Magnitude);
        file.WriteShort(l.Direction);
    }
    for (const TMemberLoad& l : MemberLoads) {
        file.WriteLong(l.Member);
        file.WriteShort(l.Kind);
        // AuxValue goes between the distances and the magnitudes, unlike the order in the struct,
        // and Read must keep to the same sequence. Active and the selection bits are not stored.
        for (double v : {l.LeftDistance, l.RightDistance, l.AuxValue, l.LeftMagnitude, l.RightMagnitude})
            file.WriteFloat(v);
    }
    for (const TThermalLoad& l : ThermalLoads) {
        file.WriteLong(l.Member);
        file.WriteShort(l.Axis);
        for (double v : {l.TopTemp, l.BottomTemp, l.ThermalCoeff, l.Depth}) file.WriteFloat(v);
    }
    return file.GetLastError();
}

int TLoadCase::Read(TBinaryDataFile& file, int F) {
    file.ReadText32(Name);
    file.ReadByte(CaseFlag);
    // The branch relies on CaseType, which ReadCases has set through AddCase before it calls this.
    if (IsFactored()) return ReadFactors(file, F);
    int32_t J = 0, M = 0, T = 0;
    file.ReadLong(J);
    file.ReadLong(M);
    file.ReadLong(T);
    // Two joint loads and one member load, for example, need 2 * 10 + 26 = 46 more bytes. The sum
    // is formed in 64 bits, so that large counts cannot wrap round to a small size.
    if (const int error = file.GetLastError()) return error;
    // The counts must describe records that the rest of the file holds.
    if (J < 0 || M < 0 || T < 0 ||
        !file.CanRead(uint64_t(J) * kJointLoadBytes + uint64_t(M) * kMemberLoadBytes +
                      uint64_t(T) * kThermalLoadBytes))
        return FileError::EndOfFile;
    // If one list cannot be sized, all three are emptied, so that the case does not keep blank
    // records that were never filled from the file.
    int error = SetJointLoadCount(J);
    if (error == 0) error = SetMemberLoadCount(M);
    if (error == 0) error = SetThermalLoadCount(T);
    if (error != 0) {
        SetJointLoadCount(0);
        SetMemberLoadCount(0);
        SetThermalLoadCount(0);
        return error;
    }
    for (TJointLoad& l : JointLoads) {
        file.ReadLong(l.Joint);
        file.ReadFloat(l.Magnitude);
        file.ReadShort(l.Direction);
    }
    for (TMemberLoad& l : MemberLoads) {
        file.ReadLong(l.Member);
        file.ReadShort(l.Kind);
        for (double* v : {&l.LeftDistance, &l.RightDistance, &l.AuxValue, &l.LeftMagnitude, &l.RightMagnitude})
            file.ReadFloat(*v);
    }
    for (TThermalLoad& l : ThermalLoads) {
        file.ReadLong(l.Member);
        file.ReadShort(l.Axis);
        for (double* v : {&l.TopTemp, &l.BottomTemp, &l.ThermalCoeff, &l.Depth}) file.ReadFloat(*v);
    }
    return file.GetLastError();
}

void TLoadCaseList::WriteCases(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    const int n = Count();
    // In version 1 a factored case stores 50 factor entries however many cases there are; in
    // version 2 it stores n. Three cases thus give version 1 and F = 50. ReadCases derives F from
    // the version in the same way.
    const int version = n <= kMaxStaticCases ? 1 : 2;
    file.WriteLong(version);
    file.WriteLong(n);
    for (int i = 1; i <= n; ++i) {
        file.WriteLong(Case(i).CaseType);
        Case(i).Write(file, version == 1 ? kMaxStaticCases : n);
    }
    error = file.GetFirstError();
}

int TLoadCaseList::ReadCases(TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    RemoveAllCases();
    int32_t version = 0, n = 0;
    file.ReadLong(version);
    file.ReadLong(n);
    if (const int code = file.GetLastError()) return error = code;
    // A model whose last case was deleted is saved with none; it must read back.
    if (n == 0) return 0;
    int number = 0;
    // A count outside 1..50 leaves one empty ordinary case in the list. The code goes into error,
    // while the return value is that of AddCase, so the two can differ.
    if (n < 1 || n > kMaxStaticCases) {
        error = kBadBody;
        return AddCase(CaseType::Ordinary, number);
    }
    const int F = version <= 1 ? kMaxStaticCases : n;
    for (int i = 1; i <= n; ++i) {
        int32_t type = 0;
        file.ReadLong(type);
        int code = file.GetLastError();
        if (code == 0 && (type < CaseType::Ordinary || type > CaseType::SelfWeight)) code = kBadBody;
        if (code == 0) code = AddCase(type, number);
        if (code == 0) code = Case(Count()).Read(file, F);
        if (code != 0) {
            error = code;
            // One bad case also drops those read before it, so the list ends up either complete or
            // empty.
            RemoveAllCases();
            return code;
        }
    }
    return 0;
}

void TLoadCaseList::WriteSettings(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    file.WriteLong(Count());
    file.WriteZeroLongs(2);
    for (int i = 1; i <= Count(); ++i) Case(i).Settings.Write(file);
    file.WriteZeroLongs(2);
    error = file.GetFirstError();
}

void TLoadCaseList::ReadSettings(TBinaryDataFile& file, int& error) {
    if (error != 0) return;
    // Each record is read into this object first and handed to its case only when the read
    // succeeded. After a failure the earlier cases have their new settings, and the failing case
    // and those after it keep their old ones.
    TAnalysisSettings scratch;
    int32_t n = 0;
    file.ReadLong(n);
    file.SkipLongs(2);
    if (const int code = file.GetLastError()) {
        error = code;
        return;
    }
    // Settings are matched to cases by position, so the counts must agree and the cases must have
    // been read before.
    if (n != Count()) {
        error = kBadBody;
        return;
    }
    for (int i = 1; i <= n; ++i) {
        if (const int code = scratch.Read(file)) {
            error = code;
            return;
        }
        Case(i).SetSettings(scratch);
    }
    if (const int code = file.SkipLongs(2)) error = code;
}

bool TLoadCaseList::FindInvalidLoad(int jointCount, int memberCount, int& caseNumber, int& family,
                                    int& load) const {
    for (int c = 1; c <= Count(); ++c) {
        const TLoadCase& lc = Case(c);
        caseNumber = c;
        family = LoadFamily::Joint;
        // The caller's variable is itself the loop counter, and caseNumber and family are set
        // ahead of each loop, so a plain return leaves all three naming the offending load.
        for (load = 1; load <= lc.JointLoads.Count(); ++load) {
            const TJointLoad& l = lc.JointLoads.At(load);
            // A direction may have either sign: -3 passes as 3, while 0 and 7 are reported.
            const int d = std::abs(l.Direction);
            if (l.Joint < 1 || l.Joint > jointCount || d < 1 || d > 6) return true;
        }
        family = LoadFamily::Member;
        for (load = 1; load <= lc.MemberLoads.Count(); ++load) {
            const int32_t m = lc.MemberLoads.At(load).Member;
            if (m < 1 || m > memberCount) return true;
        }
        family = LoadFamily::Thermal;
        for (load = 1; load <= lc.ThermalLoads.Count(); ++load) {
            const int32_t m = lc.ThermalLoads.At(load).Member;
            if (m < 1 || m > memberCount) return true;
        }
    }
    // The loops have left their last positions in the results, so these are cleared when nothing
    // was found.
    caseNumber = family = load = 0;
    return false;
}

}  // namespace bw
