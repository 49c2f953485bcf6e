/*
 * Holds a model's analysis results in memory by family and slot, and moves them to and from the
 * model file. A solution allocates a family, fills its slots and then marks it present; writing,
 * the storability check and the availability test pass over families not marked. Result keys lead
 * to a family and a slot numbered from 1. Changes draw a new number from a program-wide sequence,
 * so a holder of results can tell that they moved on. Reading builds a second store and moves it
 * in at the end, so a failed read leaves the old results in place. The free functions at the end
 * list case keys and drop families together with what depends on them.
 */
#include "results/ResultsStore.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/containers/GatedStorage.h"
#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "model/records/StoredValues.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Families in the order the chunk body lists them.
constexpr std::array<int, kResultFamilyCount> kStoredOrder = {ResultFamily::Static, ResultFamily::Nonlinear,
                                                               ResultFamily::TimeHistory, ResultFamily::Modes};
// The most slots a stored family may claim: 50 cases and 3 envelopes, 50 nonlinear
// cases, 20 time-history items; modes are bounded by the bytes of the body alone.
constexpr std::array<int, kResultFamilyCount> kSlotLimit = {53, 1 << 20, 20, 50};

// The program-wide sequence of store generations.
long lastGeneration = 0;

// Zero-fills the arrays for the counts and stops at the first refused allocation, which leaves the
// slot partly sized for the caller to free. With 10 joints and 4 members it holds 60
// displacements, 60 reactions, 48 member actions and 64 shape coefficients. The spring member
// actions are not sized here and stay empty.
bool SizeSlot(TResultSlot& slot, int joints, int members) {
    const std::size_t j = static_cast<std::size_t>(joints), m = static_cast<std::size_t>(members);
    return GatedAssign(slot.displacements, 6 * j, 0.0f) && GatedAssign(slot.reactions, 6 * j, 0.0f) &&
           GatedAssign(slot.memberActions, 12 * m, 0.0f) && GatedAssign(slot.memberShapes, 16 * m, 0.0f);
}

// Stops at the first error the file has recorded and returns nothing: the caller asks
// GetFirstError once, after the whole body.
void WriteFloats(TBinaryDataFile& file, const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count && file.GetFirstError() == 0; ++i) file.WriteFloat(values[i]);
}

// The array must already have room for `count` values; on failure those read so far stay in it.
bool ReadFloats(TBinaryDataFile& file, float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (file.ReadFloat(values[i]) != 0) return false;
    }
    return true;
}

// Every slot of the family holds the actions of `springs` spring members.
bool HoldsSpringMembers(const TResultFamily& f, int springs) {
    // A family without slots passes when there are springs, as all_of is true of an empty range;
    // Write then stores the flag 1 with no values after it.
    return springs > 0 && std::all_of(f.slots.begin(), f.slots.end(), [&](const TResultSlot& slot) {
               return slot.springMemberActions.size() == 12 * static_cast<std::size_t>(springs);
           });
}

}  // namespace

// Turns a key into one flat number by adding the base of its kind. The index is not checked here,
// and 0 stands for an unknown kind. The sub-kind counts for kind 0 alone.
int TResultsStore::SlotOf(const ResultKey& key) {
    switch (key.kind) {
        case 0: return key.subKind == 1 ? key.index + kNonlinearSlotBase : key.index;
        case 1: return key.index + kModeSlotBase;
        case 2: return key.index + kTimeHistorySlotBase;
        default: return 0;
    }
}

// Gives the index into families_, or -1 for an unknown kind, which callers must test before
// indexing.
int TResultsStore::FamilyOf(const ResultKey& key) {
    switch (key.kind) {
        case 0: return key.subKind == 1 ? ResultFamily::Nonlinear : ResultFamily::Static;
        case 1: return ResultFamily::Modes;
        case 2: return ResultFamily::TimeHistory;
        default: return -1;
    }
}

// The sequence is shared by the stores of the program, so a number drawn here differs from those
// drawn before by this or another store.
void TResultsStore::MarkChanged() { generation_ = ++lastGeneration; }

// Handing out a writable slot counts as a change, since what the caller writes through the pointer
// can't be seen here. Code that just reads should go through the const overload, or it makes the
// results look new at each look.
TResultSlot* TResultsStore::SlotFor(const ResultKey& key) {
    const TResultSlot* slot = std::as_const(*this).SlotFor(key);
    if (slot) MarkChanged();
    return const_cast<TResultSlot*>(slot);
}

// Finds a slot whether or not its family is marked present, so a solution can fill it first. The
// pointer lasts until the family is freed or allocated again.
const TResultSlot* TResultsStore::SlotFor(const ResultKey& key) const {
    const int family = FamilyOf(key);
    if (family < 0) return nullptr;
    const TResultFamily& f = families_[family];
    if (key.index < 1 || key.index > f.slotCount) return nullptr;
    return &f.slots[key.index - 1];
}

// Replaces the family by zeroed slots; it is not present until SetFamilyPresent says so. The joint
// and member counts belong to the whole store and Write puts them once in the header, so families
// kept together must be allocated for the same counts. Allocate Static before Nonlinear, because
// freeing the old Static family drops the nonlinear one too.
int TResultsStore::AllocateFamily(int family, int slotCount, int jointCount, int memberCount,
                                  const std::function<void()>& pump) {
    if (family < 0 || family >= kResultFamilyCount || slotCount < 0 || jointCount < 0 || memberCount < 0) {
        return kErrorOutOfMemory;
    }
    FreeFamily(family);
    MarkChanged();
    TResultFamily& f = families_[family];
    // The gated reserve takes the memory first, so the resize below finds its capacity and a
    // refusal comes back as an error code. The family is already empty at this point and needs no
    // clean-up.
    if (!GatedReserve(f.slots, static_cast<std::size_t>(slotCount))) return kErrorOutOfMemory;
    f.slots.resize(static_cast<std::size_t>(slotCount));
    for (int s = 0; s < slotCount; ++s) {
        if (!SizeSlot(f.slots[s], jointCount, memberCount)) {
            FreeFamily(family);
            return kErrorOutOfMemory;
        }
        // The pump runs while the family is half built, so it must not free or allocate this
        // family: the loop goes on using its slots. Until slotCount is set below, SlotFor finds
        // none of them.
        if (pump) pump();
    }
    // Modes carry one frequency per slot in an array beside the slots, so a refusal here must give
    // up the slots as well.
    if (family == ResultFamily::Modes &&
        !GatedAssign(modeFrequencies, static_cast<std::size_t>(slotCount), 0.0)) {
        FreeFamily(family);
        return kErrorOutOfMemory;
    }
    f.slotCount = slotCount;
    jointCount_ = jointCount;
    memberCount_ = memberCount;
    return 0;
}

// Swapping with an empty vector gives the memory back, which clear() need not do. Pointers from
// SlotFor into the family are invalid afterwards.
void TResultsStore::FreeFamily(int family) {
    if (family == ResultFamily::All) {
        for (int f = 0; f < kResultFamilyCount; ++f) FreeFamily(f);
        return;
    }
    if (family < 0 || family >= kResultFamilyCount) return;
    TResultFamily& f = families_[family];
    // Freeing what is not there changes nothing a window or the modified mark must see.
    if (f.present || !f.slots.empty()) MarkChanged();
    std::vector<TResultSlot>().swap(f.slots);
    f.slotCount = 0;
    f.present = 0;
    // Nonlinear results don't outlive the static ones. The call goes one level deep, as freeing
    // Nonlinear frees no further family.
    if (family == ResultFamily::Static) FreeFamily(ResultFamily::Nonlinear);
    if (family == ResultFamily::Nonlinear) std::vector<std::vector<double>>().swap(nonlinearDisplacements);
    if (family == ResultFamily::Modes) std::vector<double>().swap(modeFrequencies);
}

// For All the answer is 1 when families 0, 1 and 2 are all present; the family at index 3 is not
// asked.
int TResultsStore::IsFamilyPresent(int family) const {
    if (family == ResultFamily::All) {
        return families_[0].present && families_[1].present && families_[2].present ? 1 : 0;
    }
    if (family < 0 || family >= kResultFamilyCount) return 0;
    return families_[family].present ? 1 : 0;
}

// Setting the flag marks slots allocated earlier and makes none. Clearing it on a present family
// frees the slots too, and for Static the nonlinear family with them.
void TResultsStore::SetFamilyPresent(int family, int flag) {
    if (family == ResultFamily::All) {
        for (int f = 0; f < kResultFamilyCount; ++f) SetFamilyPresent(f, flag);
        return;
    }
    if (family < 0 || family >= kResultFamilyCount) return;
    if (!flag && families_[family].present) FreeFamily(family);
    families_[family].present = flag ? 1 : 0;
    MarkChanged();
}

// The count is not stored but taken from the first slot of a present family that has spring
// actions: 36 values mean 3 spring members. Other families may still hold none, which is why Write
// tests each one.
int TResultsStore::SpringMemberCount() const {
    for (const TResultFamily& f : families_) {
        if (!f.present) continue;
        for (const TResultSlot& slot : f.slots)
            if (!slot.springMemberActions.empty()) return static_cast<int>(slot.springMemberActions.size() / 12);
    }
    return 0;
}

// The order of the writes is the file format, and Read must follow it step for step. File errors
// gather in the file object and are picked up once at the end.
void TResultsStore::Write(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    const int springs = SpringMemberCount();
    file.WriteLong(kResultsBodyVersion);
    file.WriteLong(jointCount_);
    file.WriteLong(memberCount_);
    file.WriteLong(springs);
    file.WriteZeroLongs(2);
    for (int family : kStoredOrder) file.WriteLong(families_[family].present);
    file.WriteZeroLongs(3);
    // An absent family is stored with 0 slots even if some are allocated, in step with the loop
    // below that skips its values.
    for (int family : kStoredOrder) file.WriteLong(families_[family].present ? families_[family].slotCount : 0);
    // Bit s stands for slot s + 1 and is set when that case was not solved, so zeros mean solved.
    // An unsolved case 3 gives 4 in the first long; an unsolved case 35 (s = 34) gives 4 in the
    // second.
    uint64_t unsolved = 0;
    const TResultFamily& nonlinear = families_[ResultFamily::Nonlinear];
    for (int s = 0; nonlinear.present && s < nonlinear.slotCount && s < 64; ++s) {
        if (!nonlinear.slots[s].solved) unsolved |= uint64_t{1} << s;
    }
    file.WriteLong(static_cast<int32_t>(static_cast<uint32_t>(unsolved)));
    file.WriteLong(static_cast<int32_t>(static_cast<uint32_t>(unsolved >> 32)));
    file.WriteZeroLongs(18);
    for (int family : kStoredOrder) {
        const TResultFamily& f = families_[family];
        if (!f.present) continue;
        // Array lengths are not stored: Read works them out from the joint and member counts, so
        // each slot must have exactly the sizes SizeSlot gives.
        for (const TResultSlot& slot : f.slots) {
            WriteFloats(file, slot.displacements.data(), slot.displacements.size());
            WriteFloats(file, slot.reactions.data(), slot.reactions.size());
            WriteFloats(file, slot.reactionTotals.data(), slot.reactionTotals.size());
            WriteFloats(file, slot.memberActions.data(), slot.memberActions.size());
            WriteFloats(file, slot.memberShapes.data(), slot.memberShapes.size());
        }
        for (double v : f.maxima) file.WriteFloat(v);
        file.WriteFloat(f.largestDisplacement);
        file.WriteFloat(f.largestReactionForce);
        file.WriteFloat(f.largestReactionMoment);
        if (family == ResultFamily::Modes) {
            // Read expects one frequency per slot, so a missing one goes out as 0 to keep what
            // follows in place.
            for (int i = 0; i < f.slotCount; ++i) {
                file.WriteFloat(i < static_cast<int>(modeFrequencies.size()) ? modeFrequencies[i] : 0.0);
            }
        }
    }
    // The spring members' part comes after all the families, one flag for each present family and
    // its values if the flag is 1. Without spring members nothing is written, not even flags.
    for (int family : kStoredOrder) {
        const TResultFamily& f = families_[family];
        if (springs == 0 || !f.present) continue;
        const bool holds = HoldsSpringMembers(f, springs);
        file.WriteLong(holds ? 1 : 0);
        for (std::size_t s = 0; holds && s < f.slots.size(); ++s)
            WriteFloats(file, f.slots[s].springMemberActions.data(), f.slots[s].springMemberActions.size());
    }
    error = file.GetFirstError();
}

// A body of a later version is no error: laterVersion is set, `error` stays 0 and the store is
// left as it was.
void TResultsStore::Read(TBinaryDataFile& file, int& error, bool& laterVersion) {
    laterVersion = false;
    if (error != 0) return;
    int32_t version = 0;
    if ((error = file.ReadLong(version)) != 0) return;
    if (version > kResultsBodyVersion) {
        laterVersion = true;
        return;
    }
    int32_t joints = 0, members = 0, springs = 0;  // no spring members in a body written before them
    std::array<int32_t, kResultFamilyCount> present{}, counts{};
    // These reads are not checked one by one; the file keeps its first error, which is tested once
    // after the header.
    file.ReadLong(joints);
    file.ReadLong(members);
    file.ReadLong(springs);
    file.SkipLongs(2);
    for (int32_t& p : present) file.ReadLong(p);
    file.SkipLongs(3);
    for (int32_t& c : counts) file.ReadLong(c);
    int32_t unsolvedLow = 0, unsolvedHigh = 0;  // zeros in a file of an older version
    file.ReadLong(unsolvedLow);
    file.ReadLong(unsolvedHigh);
    file.SkipLongs(18);
    if ((error = file.GetFirstError()) != 0) return;

    // Every count is checked against what the body can still hold before anything is sized.
    const uint64_t slotBytes = 4 * (12 * static_cast<uint64_t>(std::max(joints, 0)) + 6 +
                                    28 * static_cast<uint64_t>(std::max(members, 0)));
    // Example: 10 joints and 4 members make a slot of 4 * (120 + 6 + 112) = 952 bytes, so a family
    // of 3 slots needs 2856 bytes and 48 more for its nine maxima and three largest values.
    // Negative counts enter as 0 above, so they can't turn into huge unsigned numbers, and are
    // refused below.
    uint64_t needed = 0;
    for (int k = 0; k < kResultFamilyCount; ++k) {
        if (!present[k]) continue;
        // The limit is tested before the multiplication, which keeps the 64-bit sum from
        // overflowing even with the largest joint and member counts.
        if (counts[k] < 0 || counts[k] > kSlotLimit[kStoredOrder[k]]) {
            error = FileError::InvalidParameter;
            return;
        }
        needed += slotBytes * static_cast<uint64_t>(counts[k]) + 4 * 12;
        if (kStoredOrder[k] == ResultFamily::Modes) needed += 4 * static_cast<uint64_t>(counts[k]);
    }
    // The spring members' part: at least its flags.
    for (int k = 0; k < kResultFamilyCount; ++k) needed += springs > 0 && present[k] ? 4 : 0;
    if (joints < 0 || members < 0 || springs < 0 || !file.CanRead(needed)) {
        error = FileError::EndOfFile;
        return;
    }

    // Everything goes into this scratch store, so the returns below can leave at any point without
    // harm to the current results.
    TResultsStore read;
    read.jointCount_ = joints;
    read.memberCount_ = members;
    for (int k = 0; k < kResultFamilyCount; ++k) {
        const int family = kStoredOrder[k];
        if (!present[k]) continue;
        // The stored order has Static before Nonlinear, as it must: allocating Static would
        // otherwise drop nonlinear results already read.
        if (read.AllocateFamily(family, counts[k], joints, members) != 0) {
            error = kErrorOutOfMemory;
            return;
        }
        TResultFamily& f = read.families_[family];
        bool ok = true;
        const uint64_t unsolved = (uint64_t{static_cast<uint32_t>(unsolvedHigh)} << 32) | static_cast<uint32_t>(unsolvedLow);
        // A clear bit means solved. The mask covers 64 slots, more than the 50 the slot limit lets
        // a stored nonlinear family have.
        for (std::size_t s = 0; family == ResultFamily::Nonlinear && s < f.slots.size() && s < 64; ++s) {
            f.slots[s].solved = ((unsolved >> s) & 1) == 0;
        }
        for (TResultSlot& slot : f.slots) {
            // Once `ok` is false the && chain skips the remaining reads, here and for the maxima
            // and frequencies.
            ok = ok && ReadFloats(file, slot.displacements.data(), slot.displacements.size()) &&
                 ReadFloats(file, slot.reactions.data(), slot.reactions.size()) &&
                 ReadFloats(file, slot.reactionTotals.data(), slot.reactionTotals.size()) &&
                 ReadFloats(file, slot.memberActions.data(), slot.memberActions.size()) &&
                 ReadFloats(file, slot.memberShapes.data(), slot.memberShapes.size());
        }
        for (double& v : f.maxima) ok = ok && file.ReadFloat(v) == 0;
        ok = ok && file.ReadFloat(f.largestDisplacement) == 0 && file.ReadFloat(f.largestReactionForce) == 0 &&
             file.ReadFloat(f.largestReactionMoment) == 0;
        if (family == ResultFamily::Modes) {
            for (double& v : read.modeFrequencies) ok = ok && file.ReadFloat(v) == 0;
        }
        if (!ok) {
            // Falls back to ReadFault so that a failed read can't return with `error` still 0.
            error = file.GetFirstError() != 0 ? file.GetFirstError() : FileError::ReadFault;
            return;
        }
        f.present = 1;
    }
    // The flags stand in the same order and for the same present families as in Write.
    for (int k = 0; k < kResultFamilyCount && springs > 0; ++k) {
        if (!present[k]) continue;
        TResultFamily& f = read.families_[kStoredOrder[k]];
        int32_t holds = 0;
        if ((error = file.ReadLong(holds)) != 0) return;
        // No values follow a 0 flag; the slots of this family keep an empty spring array.
        if (holds == 0) continue;
        const std::size_t values = 12 * static_cast<std::size_t>(springs);
        // The size is checked against the file before anything is allocated. For 3 spring members
        // and 2 slots that is 4 * 36 * 2 = 288 bytes.
        if (holds != 1 || !file.CanRead(4 * static_cast<uint64_t>(values) * f.slots.size())) {
            error = holds != 1 ? FileError::InvalidParameter : FileError::EndOfFile;
            return;
        }
        for (TResultSlot& slot : f.slots) {
            if (!GatedAssign(slot.springMemberActions, values, 0.0f)) {
                error = kErrorOutOfMemory;
                return;
            }
            if (!ReadFloats(file, slot.springMemberActions.data(), values)) {
                error = file.GetFirstError() != 0 ? file.GetFirstError() : FileError::ReadFault;
                return;
            }
        }
    }
    // The longest member is not part of the body, so it is carried over before the move replaces
    // this store.
    read.longestMember = longestMember;
    *this = std::move(read);
    // The move also brought in the scratch store's generation, so a fresh number is drawn. Without
    // it a body holding no families would not show as a change.
    MarkChanged();
}

// Load cases count from 1. The empty vector is static so that the reference returned for a case
// without displacements stays valid.
const std::vector<double>& TResultsStore::NonlinearCaseDisplacements(int loadCase) const {
    static const std::vector<double> none;
    if (loadCase < 1 || loadCase > static_cast<int>(nonlinearDisplacements.size())) return none;
    return nonlinearDisplacements[static_cast<std::size_t>(loadCase - 1)];
}

// Joints count from 1: joint 3 is copied from elements 12 to 17. Nothing is checked here, so the
// caller must keep the joint within the array.
void GetJointResult(const std::vector<float>& jointArray, float out[6], int joint) {
    std::copy_n(jointArray.begin() + 6 * static_cast<std::ptrdiff_t>(joint - 1), 6, out);
}

// Member 2 is copied from elements 12 to 23. As with joints, the range is the caller's duty.
void GetMemberResult12(const std::vector<float>& memberArray, int member, float out[12]) {
    std::copy_n(memberArray.begin() + 12 * static_cast<std::ptrdiff_t>(member - 1), 12, out);
}

namespace {

// Walks the values Write writes and keeps the refusal for the first one out of range. The
// texts that name a value are made only for the one refused: a family holds millions.
class TUnstorableFinder {
public:
    // Empty as long as no value was refused, which is how the caller tells the outcome.
    std::string refusal;

    // Returns false at the first value refused, with the text in `refusal`. Texts are found by
    // adding the family or the component to a first id, so those ids must stay consecutive and in
    // the order of the families and array components.
    bool Family(const TResultsStore& store, int family) {
        const TResultFamily& f = store.Family(family);
        for (int s = 1; s <= static_cast<int>(f.slots.size()); ++s) {
            const TResultSlot& slot = f.slots[s - 1];
            // Runs just for a refused value. The helpers below hold it by reference, so they must
            // not be kept beyond this pass of the loop.
            const auto where = [family, s] {
                return FormatStrMenuText(texts::StoredResults::SlotStatic + family, std::to_string(s));
            };
            const auto inSlot = [&where](TTextId item) {
                return [item, &where](std::size_t record) { return ItemOf(item, record, where()); };
            };
            const auto named = [](TTextId first) {
                return [first](std::size_t k) { return GetStrMenuText(first + static_cast<int>(k)); };
            };
            const auto numbered = [](TTextId text) {
                return [text](std::size_t k) { return FormatStrMenuText(text, std::to_string(k + 1)); };
            };
            if (!Each(slot.displacements, 6, named(texts::StoredFieldNames::DisplacementX),
                      inSlot(texts::StoredResults::JointOf)) ||
                !Each(slot.reactions, 6, named(texts::StoredFieldNames::ReactionX), inSlot(texts::StoredResults::JointOf)))
                return false;
            for (int k = 0; k < 6; ++k)
                if (!Check(TotalOf(slot, k), [&] {
                        return Named{GetStrMenuText(texts::StoredResults::TotalReactionX + k), where()};
                    }))
                    return false;
            if (!Each(slot.memberActions, 12, named(texts::StoredFieldNames::EndAction1),
                      inSlot(texts::StoredResults::MemberOf)) ||
                !Each(slot.memberShapes, 16, numbered(texts::StoredResults::ShapeCoefficient),
                      inSlot(texts::StoredResults::MemberOf)) ||
                !Each(slot.springMemberActions, 12, numbered(texts::StoredResults::SpringEndAction),
                      inSlot(texts::StoredResults::SpringMemberOf)))
                return false;
        }
        const auto record = [family] { return GetStrMenuText(texts::StoredResults::FamilyStatic + family); };
        for (int k = 0; k < kFamilyMaximaCount; ++k)
            if (!Check(f.maxima[k], [&] { return Named{GetStrMenuText(texts::StoredResults::Maximum1 + k), record()}; }))
                return false;
        const double largest[] = {f.largestDisplacement, f.largestReactionForce, f.largestReactionMoment};
        for (int k = 0; k < 3; ++k)
            if (!Check(largest[k],
                       [&] { return Named{GetStrMenuText(texts::StoredResults::LargestDisplacement + k), record()}; }))
                return false;
        if (family == ResultFamily::Modes) {
            // Stops at the shorter of the two lists: Write stores 0 for a missing frequency and
            // leaves out those beyond the slots.
            for (std::size_t i = 0; i < store.modeFrequencies.size() && i < f.slots.size(); ++i) {
                if (!Check(store.modeFrequencies[i], [&] {
                        return Named{GetStrMenuText(texts::StoredResults::Frequency),
                                     FormatStrMenuText(texts::StoredResults::SlotStatic + family, std::to_string(i + 1))};
                    }))
                    return false;
            }
        }
        return true;
    }

private:
    struct Named {
        std::string field, item;
    };

    // A total that became an infinity as a single is named by its sum.
    static double TotalOf(const TResultSlot& slot, int k) {
        // Example: two reactions of 3e38 add up to infinity as a single, but to 6e38 in double, a
        // figure the message can show. If the sum is not finite either, the stored total is
        // returned as it is.
        if (std::isfinite(slot.reactionTotals[k])) return slot.reactionTotals[k];
        double sum = 0.0;
        for (std::size_t i = k; i < slot.reactions.size(); i += 6) sum += slot.reactions[i];
        return std::isfinite(sum) ? sum : double(slot.reactionTotals[k]);
    }
    static std::string ItemOf(TTextId item, std::size_t index, const std::string& where) {
        return FormatStrMenuText(item, std::to_string(index + 1), where);
    }
    // Values by record of `per` each: value k of joint or member n at per * (n - 1) + k,
    // its field named by `field(k)` and its record by `item(n - 1)`.
    template <class Field, class Item>
    bool Each(const std::vector<float>& values, std::size_t per, const Field& field, const Item& item) {
        // Example: value 20 with 6 per record is field 20 % 6 = 2 of record 20 / 6 = 3, shown as
        // joint 4.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!Check(values[i], [&] { return Named{field(i % per), item(i / per)}; })) return false;
        return true;
    }
    // `describe` is called after the test has failed, so the many values in range cost one
    // comparison and build no strings.
    template <class Describe>
    bool Check(double value, const Describe& describe) {
        if (std::fabs(value) <= LargestStoredValue()) return true;  // NaN fails too
        const Named named = describe();
        const std::string shown =
            std::isnan(value) ? GetStrMenuText(texts::StoredResults::NotANumber) : FormatRealScientific(value, 5);
        refusal = FormatStrMenuText(texts::StoredResults::Refusal, named.field, named.item, shown,
                                    FormatRealScientific(LargestStoredValue(), 5));
        return false;
    }
};

}  // namespace

// Checks the present families in stored order and stops at the first refusal. An empty string
// means that every value checked can be stored.
std::string UnstorableResultRefusal(const TResultsStore& store) {
    TUnstorableFinder finder;
    for (int family : kStoredOrder)
        if (store.IsFamilyPresent(family) && !finder.Family(store, family)) break;
    return finder.refusal;
}

// Asks for finite numbers, not for the storable limit used above. Empty arrays pass, and the
// slot's `solved` flag is not looked at.
bool SlotHoldsItsResults(const TResultSlot& slot) {
    const auto finite = [](float v) { return std::isfinite(v); };
    return std::all_of(slot.displacements.begin(), slot.displacements.end(), finite) &&
           std::all_of(slot.reactions.begin(), slot.reactions.end(), finite) &&
           std::all_of(slot.memberActions.begin(), slot.memberActions.end(), finite) &&
           std::all_of(slot.memberShapes.begin(), slot.memberShapes.end(), finite) &&
           std::all_of(slot.springMemberActions.begin(), slot.springMemberActions.end(), finite) &&
           std::all_of(slot.reactionTotals.begin(), slot.reactionTotals.end(), finite);
}

// Needs a known kind, a present family, an index within its slots and a solved slot. Being const,
// it uses the lookup that does not mark the store changed.
bool TResultsStore::IsResultAvailable(const ResultKey& key) const {
    const int family = FamilyOf(key);
    const TResultSlot* slot = family >= 0 && IsFamilyPresent(family) ? SlotFor(key) : nullptr;
    return slot != nullptr && slot->solved;
}

// Gives static case 1 even for a model with no cases at all, so the key need not name a result
// that exists.
ResultKey FirstCaseKey(const TFrameModel& model) {
    // A model may keep time-history cases after its last static case was deleted.
    if (model.LoadCases.Count() == 0 && model.TimeHistoryCases.Count() > 0) return {2, 0, 1};
    return {0, 0, 1};
}

// Static cases are listed whether or not they have results, nonlinear ones only when available.
// With 3 cases and nonlinear results for case 2 the list is static 1, 2, 3, then nonlinear 2.
std::vector<ResultKey> StaticCaseKeys(const TFrameModel& model, const TResultsStore& store) {
    const int cases = model.LoadCases.Count();
    std::vector<ResultKey> keys;
    for (int c = 1; c <= cases; ++c) keys.push_back(ResultKey{0, 0, c});
    for (int c = 1; c <= cases; ++c)
        if (store.IsResultAvailable(ResultKey{0, 1, c})) keys.push_back(ResultKey{0, 1, c});
    return keys;
}

TDiscardedFamilies DiscardResultFamilies(TResultsStore& store, TFrameModel& model, ResultKey& shown, int kind,
                                         int force) {
    // With `force` a family counts as dropped even if it was not present, which also frees slots
    // allocated but not yet marked.
    const auto drop = [&store, force](int family) {
        if (!force && !store.IsFamilyPresent(family)) return false;
        store.FreeFamily(family);
        return true;
    };
    TDiscardedFamilies dropped;
    if (kind == 0 || kind == ResultFamily::All) {
        dropped.statics = drop(ResultFamily::Static);
        // Dropping Static has already freed Nonlinear; this catches nonlinear results held without
        // static ones, and the || keeps the first answer.
        dropped.statics = drop(ResultFamily::Nonlinear) || dropped.statics;
    }
    if ((kind == 1 || kind == ResultFamily::All) && drop(ResultFamily::Modes)) {
        // The model's dynamic cases are the mode shapes.
        model.DynamicCaseCount = 0;
        dropped.modes = true;
    }
    if ((kind == 2 || kind == ResultFamily::All) && drop(ResultFamily::TimeHistory)) dropped.timeHistory = true;
    // Only a mode shape key is moved here; keys of other kinds stay as they are, even if their
    // results were just dropped.
    if (shown.kind == 1 && !store.IsResultAvailable(shown)) {
        // With the mode shapes gone the key leaves them; a mode beyond those kept is mode 1.
        shown = store.IsFamilyPresent(ResultFamily::Modes) ? ResultKey{1, 0, 1} : FirstCaseKey(model);
    }
    return dropped;
}

}  // namespace bw
