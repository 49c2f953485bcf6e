/*
 * Stores time history results on disk, one block per case, and brings single increments or
 * envelopes back into a results slot. Writing runs Create, then BeginCase, WriteIncrement and
 * EndCase for each case, then Finish, which fills in the index left blank near the start. Reading
 * runs Open, which checks header and index; ReadIncrement and ReadEnvelopes then work on the open
 * file, while ReadJointHistory opens the path for itself. The joint and member counts fix where
 * each value lies, so they must match the file. The model file carries the path and case count,
 * not the results.
 */
#include "results/ResultsFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "core/files/PathName.h"
#include "model/file/ModelFile.h"
#include "model/file/ModelFileFormat.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

constexpr int32_t kMagic = 0x42575448;  // "BWTH"
constexpr int32_t kFileVersion = 1;
// Sixteen words of four bytes: the five that Create fills and eleven zeros.
constexpr uint32_t kHeaderBytes = 64;
// The fields Finish writes for a case, its five spare words included, must add up to this size,
// since Open reads the entries one straight after another.
constexpr uint32_t kEntryBytes = 96;
constexpr uint32_t kDataStart = kHeaderBytes + kResultsFileCases * kEntryBytes;
// Positions are 32-bit and seeks signed: a file stays below 2 GiB.
constexpr uint64_t kLargestFile = uint64_t(std::numeric_limits<int32_t>::max());

void PutBigEndian(float v, uint8_t* out) {
    // The bits are copied because reading a float through an integer pointer is undefined. The
    // shifts then give the same bytes whatever the machine's own order: 1.0f has the bits
    // 0x3F800000 and is written as 3F 80 00 00.
    uint32_t u;
    std::memcpy(&u, &v, 4);
    out[0] = uint8_t(u >> 24);
    out[1] = uint8_t(u >> 16);
    out[2] = uint8_t(u >> 8);
    out[3] = uint8_t(u);
}

float GetBigEndian(const uint8_t* in) {
    const uint32_t u = (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | uint32_t(in[3]);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

// Squares and sums in double, so that squaring a large float cannot overflow.
double Norm3(const float* v) { return std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]); }

}  // namespace

std::size_t TResultsFile::RecordValues(int joints, int members) {
    // For 2 joints and 1 member this is 24 + 6 + 28 = 58: six displacements and six reactions per
    // joint, six reaction totals, then twelve end actions and sixteen shape values per member. The
    // time in front of a record is not counted, hence the extra 1 where records are sized.
    return 12 * std::size_t(joints) + 6 + 28 * std::size_t(members);
}

// Forgets the file without deleting a finished one from disk. path_ stays, and Discard relies on
// that. A nonzero keep leaves the case entries as they are.
void TResultsFile::Reset(int keep) {
    if (file_.IsOpen()) {
        // A file being written is dropped: recording an error makes the replacing write
        // remove its temporary file and leave the target as it was.
        if (writing_) file_.SetError(FileError::WriteFault);
        file_.Close(0);
        file_.ClearErrors();
    }
    open_ = 0;
    owned_ = 0;
    joints_ = members_ = 0;
    writing_ = 0;
    case_ = 0;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    for (auto& v : envelope_.values) std::vector<float>().swap(v);
    for (auto& s : envelope_.sources) std::vector<int32_t>().swap(s);
    std::vector<float>().swap(record_);
    for (auto& s : readSources_) std::vector<int32_t>().swap(s);
    if (keep == 0) entries_.fill(TResultsCaseEntry{});
}

void TResultsFile::Discard() {
    // Decided before Reset, which clears all three flags. A file that is not owned, such as one
    // ReadChunk found under its stored path, is forgotten but stays on disk.
    const bool remove = (open_ != 0 || writing_ != 0) && owned_ != 0;
    Reset(0);
    if (remove && !path_.empty()) {
        file_.SetPath(path_);
        file_.DeleteFile();
        file_.ClearErrors();
    }
}

// Takes over the other object's path, index and ownership but not its open file, so Open must run
// here before ReadIncrement. The other is emptied afterwards, so that a later Discard of it cannot
// delete the file now held here. Adopting itself has to return early, as the first Reset would
// wipe the data to be copied.
void TResultsFile::Adopt(TResultsFile& read) {
    if (&read == this) return;
    Reset(0);
    read.Close();
    path_ = read.path_;
    open_ = read.open_;
    owned_ = read.owned_;
    joints_ = read.joints_;
    members_ = read.members_;
    entries_ = read.entries_;
    readSources_ = std::move(read.readSources_);
    read.Reset(0);
    read.path_.clear();
}

int TResultsFile::CaseCount() const {
    int n = 0;
    for (const TResultsCaseEntry& e : entries_) n += e.inUse != 0;
    return n;
}

int TResultsFile::WriteFloats(const float* v, std::size_t n) {
    constexpr std::size_t kBlock = 4096;
    uint8_t bytes[4 * kBlock];
    // Converts through a fixed buffer, so a long record needs no second copy in memory: 10000
    // values go out as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < n; at += kBlock) {
        const std::size_t m = std::min(kBlock, n - at);
        for (std::size_t i = 0; i < m; ++i) PutBigEndian(v[at + i], bytes + 4 * i);
        if (const int e = file_.Write(static_cast<uint32_t>(4 * m), bytes)) return e;
    }
    return 0;
}

int TResultsFile::ReadFloats(float* v, std::size_t n) {
    constexpr std::size_t kBlock = 4096;
    uint8_t bytes[4 * kBlock];
    for (std::size_t at = 0; at < n; at += kBlock) {
        const std::size_t m = std::min(kBlock, n - at);
        uint32_t got = static_cast<uint32_t>(4 * m);
        if (const int e = file_.Read(got, bytes)) return e;
        // A short read counts as an error, since the bytes beyond got were not filled. Blocks
        // before it are already in v, so on failure the caller must not use the array.
        if (got != 4 * m) return FileError::EndOfFile;
        for (std::size_t i = 0; i < m; ++i) v[at + i] = GetBigEndian(bytes + 4 * i);
    }
    return 0;
}

void TResultsFile::SlotToRecord(const TResultSlot& slot, float time, std::vector<float>& out) const {
    const std::size_t j6 = 6 * std::size_t(joints_), m12 = 12 * std::size_t(members_), m16 = 16 * std::size_t(members_);
    // Starts from zeros, so an array shorter than the model's counts leaves zeros behind it. For 2
    // joints and 1 member the time is at 0, displacements from 1, reactions from 13, totals from
    // 25, end actions from 31 and shapes from 43, 59 values in all.
    out.assign(1 + RecordValues(joints_, members_), 0.0f);
    out[0] = time;
    float* p = out.data() + 1;
    auto put = [&](const std::vector<float>& v, std::size_t n) {
        std::copy_n(v.begin(), std::min(n, v.size()), p);
        // Moves on by the full size even when fewer values were copied; otherwise the parts behind
        // would slip out of place.
        p += n;
    };
    put(slot.displacements, j6);
    put(slot.reactions, j6);
    std::copy(slot.reactionTotals.begin(), slot.reactionTotals.end(), p);
    p += 6;
    put(slot.memberActions, m12);
    put(slot.memberShapes, m16);
}

bool TResultsFile::Create(const std::string& path, int jointCount, int memberCount) {
    // Must run while path_ still names the former file, so that an owned one is deleted under its
    // own name.
    Discard();
    path_ = path;
    joints_ = jointCount;
    members_ = memberCount;
    file_.SetPath(path);
    file_.ClearErrors();
    if (!file_.Open(TFileOpenRequest::ForReplacing())) return false;
    owned_ = 1;
    file_.WriteLong(kMagic);
    file_.WriteLong(kFileVersion);
    file_.WriteLong(joints_);
    file_.WriteLong(members_);
    file_.WriteLong(kResultsFileCases);
    file_.WriteZeroLongs(11);
    file_.WriteZeroLongs(kResultsFileCases * kEntryBytes / 4);  // the index, written at the end
    // Set even when a header write failed, so that Reset still drops the unfinished file.
    writing_ = 1;
    return file_.GetFirstError() == 0;
}

int TResultsFile::BeginCase(int c, double timeStep, int stepCount) {
    if (!writing_ || c < 1 || c > kResultsFileCases || stepCount < 0) return FileError::InvalidParameter;
    // Counted in 64 bits before anything is changed. The increments 0 to stepCount take stepCount
    // + 1 records and the envelopes three more, hence the + 4; the last term is the three lists of
    // source increments at four bytes a value.
    const uint64_t need = uint64_t(file_.GetPosition()) + (uint64_t(stepCount) + 4) * RecordBytes() +
                          3 * 4 * uint64_t(SourceValues());
    if (need > kLargestFile) return FileError::FileTooLarge;
    case_ = c;
    TResultsCaseEntry& e = entries_[c - 1];
    // Clears inUse as well; it is set again in EndCase, so a case that was begun but not ended is
    // not in use in the index.
    e = TResultsCaseEntry{};
    e.timeStep = timeStep;
    e.stepCount = stepCount;
    e.dataOffset = file_.GetPosition();
    // Makes the first WriteIncrement number its record 0, and lets EndCase refuse a case without
    // increments.
    e.incrementCount = -1;
    for (int k = 0; k < 3; ++k) {
        envelope_.values[k].assign(SourceValues(), 0.0f);
        envelope_.sources[k].assign(SourceValues(), 0);
    }
    return file_.GetFirstError();
}

int TResultsFile::WriteIncrement(const TResultSlot& slot) {
    if (!writing_ || case_ == 0) return FileError::InvalidParameter;
    TResultsCaseEntry& e = entries_[case_ - 1];
    const int k = e.incrementCount + 1;
    SlotToRecord(slot, static_cast<float>(k * e.timeStep), record_);
    if (const int error = WriteFloats(record_.data(), record_.size())) return error;
    // Raised after the record is written, so a failed write does not count as an increment.
    e.incrementCount = k;
    const float* v = record_.data() + 1;
    for (std::size_t i = 0; i < SourceValues(); ++i) {
        const float x = v[i];
        // Increment 0 seeds all three envelopes; without that the zeros from BeginCase would win
        // over values that are all negative. Strict comparisons keep the earliest increment on a
        // tie: -3, 2, -3 gives maximum 2 from increment 1, minimum -3 from 0 and absolute 3 from
        // 0.
        if (k == 0 || x > envelope_.values[0][i]) envelope_.values[0][i] = x, envelope_.sources[0][i] = k;
        if (k == 0 || x < envelope_.values[1][i]) envelope_.values[1][i] = x, envelope_.sources[1][i] = k;
        if (k == 0 || std::fabs(x) > envelope_.values[2][i]) envelope_.values[2][i] = std::fabs(x), envelope_.sources[2][i] = k;
    }
    for (int j = 0; j < joints_; ++j) {
        // The lengths are taken joint by joint at each increment. They cannot come from the
        // envelopes, whose components may stem from different increments.
        e.largestDisplacement = std::max(e.largestDisplacement, Norm3(v + 6 * j));
        e.largestReactionForce = std::max(e.largestReactionForce, Norm3(v + 6 * (joints_ + j)));
        e.largestReactionMoment = std::max(e.largestReactionMoment, Norm3(v + 6 * (joints_ + j) + 3));
    }
    return 0;
}

int TResultsFile::EndCase() {
    if (!writing_ || case_ == 0 || entries_[case_ - 1].incrementCount < 0) return FileError::InvalidParameter;
    TResultsCaseEntry& e = entries_[case_ - 1];
    e.envelopeOffset = file_.GetPosition();
    const std::size_t n = RecordValues(joints_, members_);
    // Envelopes are written at full record length, so ReadIncrement can step through them and read
    // them like increments. The time and whatever the envelopes do not cover stay 0.
    std::vector<float> record(1 + n, 0.0f);
    for (int k = 0; k < 3; ++k) {
        std::copy(envelope_.values[k].begin(), envelope_.values[k].end(), record.begin() + 1);
        if (const int error = WriteFloats(record.data(), record.size())) return error;
    }
    for (int k = 0; k < 3; ++k)
        for (int32_t s : envelope_.sources[k]) file_.WriteLong(s);
    // Maxima for the diagram scales from the absolute envelope of the end actions.
    const float* a = envelope_.values[2].data() + 12 * std::size_t(joints_) + 6;
    for (int m = 0; m < members_; ++m) {
        for (int end = 0; end < 2; ++end) {
            const float* f = a + 12 * m + 6 * end;
            // The values are magnitudes already, so no sign needs removing. Each end has three
            // forces and then three moments: f[0] is axial, f[1] and f[2] shear, f[3] torque, f[4]
            // and f[5] bending.
            e.maxima[0] = std::max({e.maxima[0], double(f[4]), double(f[5])});
            e.maxima[1] = std::max({e.maxima[1], double(f[1]), double(f[2])});
            e.maxima[3] = std::max(e.maxima[3], double(f[0]));
            e.maxima[4] = std::max(e.maxima[4], double(f[3]));
        }
    }
    e.maxima[2] = e.largestDisplacement;
    e.envelopeMask = 7;
    e.inUse = 1;
    // Further increments are refused until BeginCase names the next case.
    case_ = 0;
    return file_.GetFirstError();
}

int TResultsFile::Finish() {
    if (!writing_) return FileError::InvalidParameter;
    // Goes back over the zeros Create left for the index. The order of the fields below must stay
    // the same as in Open.
    file_.Seek(1, kHeaderBytes);
    for (const TResultsCaseEntry& e : entries_) {
        file_.WriteLong(e.inUse);
        // A case with no increment still has -1 here and is stored as 0.
        file_.WriteLong(e.incrementCount < 0 ? 0 : e.incrementCount);
        file_.WriteFloat(e.timeStep);
        file_.WriteLong(e.stepCount);
        file_.WriteLong(e.dataOffset);
        file_.WriteLong(e.envelopeOffset);
        file_.WriteLong(e.envelopeMask);
        for (double m : e.maxima) file_.WriteFloat(m);
        file_.WriteFloat(e.largestDisplacement);
        file_.WriteFloat(e.largestReactionForce);
        file_.WriteFloat(e.largestReactionMoment);
        file_.WriteZeroLongs(5);
    }
    const int error = file_.Close(0);
    writing_ = 0;
    for (auto& v : envelope_.values) std::vector<float>().swap(v);
    for (auto& s : envelope_.sources) std::vector<int32_t>().swap(s);
    // If closing reports an error the index is dropped too, so the object does not offer cases
    // from a file that may not be there.
    if (error != 0) {
        Reset(0);
        return error;
    }
    open_ = CaseCount() > 0;
    return 0;
}

// Gives up a write in progress; Reset makes the file class drop its temporary file.
void TResultsFile::Abandon() { Reset(0); }

// Makes sure that each case in use lies behind the index and within the file's length, before its
// offsets are used for seeking. Needs the file open and the counts set, as the record size depends
// on them.
bool TResultsFile::CheckIndex() const {
    const uint64_t length = file_.GetLength();
    const uint64_t record = RecordBytes();
    for (const TResultsCaseEntry& e : entries_) {
        if (e.inUse == 0) continue;
        // Written as a negated comparison so that a time step that is not a number is refused as
        // well.
        if (e.incrementCount < 0 || !(e.timeStep > 0.0) || e.envelopeMask < 0 || e.envelopeMask > 7) return false;
        // Count n means the records 0 to n, so n + 1 must fit. The sum is made in 64 bits, where a
        // huge count from the file cannot wrap round to a small one.
        if (e.dataOffset < kDataStart || uint64_t(e.dataOffset) + (uint64_t(e.incrementCount) + 1) * record > length)
            return false;
        if (e.envelopeMask != 0 &&
            (e.envelopeOffset < kDataStart || uint64_t(e.envelopeOffset) + 3 * record + 12 * uint64_t(SourceValues()) > length))
            return false;
    }
    return true;
}

bool TResultsFile::Open(int jointCount, int memberCount) {
    if (writing_ || path_.empty()) return false;
    if (file_.IsOpen()) file_.Close(0);
    file_.SetPath(path_);
    file_.ClearErrors();
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    if (!file_.Open(request)) return false;
    int32_t magic = 0, version = 0, joints = 0, members = 0, cases = 0;
    file_.ReadLong(magic);
    file_.ReadLong(version);
    file_.ReadLong(joints);
    file_.ReadLong(members);
    file_.ReadLong(cases);
    file_.SkipLongs(11);
    bool good = file_.GetFirstError() == 0 && magic == kMagic && version == kFileVersion && joints == jointCount &&
                members == memberCount && cases == kResultsFileCases;
    // Read into a local array, because the loop still needs the old entries_ for the increment
    // last shown.
    std::array<TResultsCaseEntry, kResultsFileCases> entries{};
    for (int c = 0; good && c < kResultsFileCases; ++c) {
        TResultsCaseEntry& e = entries[c];
        int32_t inUse = 0, count = 0, steps = 0, data = 0, envelope = 0, mask = 0;
        file_.ReadLong(inUse);
        file_.ReadLong(count);
        file_.ReadFloat(e.timeStep);
        file_.ReadLong(steps);
        file_.ReadLong(data);
        file_.ReadLong(envelope);
        file_.ReadLong(mask);
        for (double& m : e.maxima) file_.ReadFloat(m);
        file_.ReadFloat(e.largestDisplacement);
        file_.ReadFloat(e.largestReactionForce);
        file_.ReadFloat(e.largestReactionMoment);
        file_.SkipLongs(5);
        e.inUse = inUse != 0;
        e.incrementCount = count;
        e.stepCount = steps;
        e.dataOffset = static_cast<uint32_t>(data);
        e.envelopeOffset = static_cast<uint32_t>(envelope);
        e.envelopeMask = mask;
        // The windows' choice of increment survives a reopen of the same file.
        e.currentIncrement = entries_[c].inUse ? entries_[c].currentIncrement : 0;
        e.shownEnvelope = entries_[c].inUse ? entries_[c].shownEnvelope : 0;
        // The file may have been replaced by a shorter run, in which case the remembered increment
        // no longer exists.
        if (e.currentIncrement > e.incrementCount) e.currentIncrement = 0;
    }
    good = good && file_.GetFirstError() == 0;
    // Set before CheckIndex, which works out record sizes from them.
    joints_ = jointCount;
    members_ = memberCount;
    if (good) {
        entries_ = entries;
        good = CheckIndex();
    }
    if (!good) {
        file_.Close(0);
        file_.ClearErrors();
        Reset(0);
        return false;
    }
    // A file with no case in use still opens and answers true, but open_ stays 0.
    open_ = CaseCount() > 0;
    return true;
}

bool TResultsFile::ReadIncrement(int c, const TIncrementRequest& request, TResultsStore& store) {
    if (!file_.IsOpen() || file_.GetMode() != 1 || !HasCase(c)) return false;
    TResultsCaseEntry& e = entries_[c - 1];
    uint32_t at = 0;
    if (request.envelope == Envelope::None) {
        if (request.increment < 0 || request.increment > e.incrementCount) return false;
        // The first record is increment 0. With 2 joints and 1 member a record is 59 * 4 = 236
        // bytes, so increment 3 starts 708 bytes into the case's data.
        at = e.dataOffset + static_cast<uint32_t>(request.increment * RecordBytes());
    } else {
        // Bit envelope - 1 of the mask tells whether that envelope is stored; EndCase sets 7, all
        // three.
        if (request.envelope < 1 || request.envelope > 3 || !(e.envelopeMask & (1 << (request.envelope - 1))))
            return false;
        at = e.envelopeOffset + static_cast<uint32_t>((request.envelope - 1) * RecordBytes());
    }
    TResultSlot* slot = store.SlotFor(ResultKey{2, 3, c});
    const std::size_t j6 = 6 * std::size_t(joints_), m12 = 12 * std::size_t(members_);
    // The slot must already have the sizes of this file's model, because the copies below write
    // into its arrays without resizing them.
    if (slot == nullptr || slot->displacements.size() != j6 || slot->reactions.size() != j6 ||
        slot->memberActions.size() != m12 || slot->memberShapes.size() != 16 * std::size_t(members_))
        return false;
    record_.resize(1 + RecordValues(joints_, members_));
    file_.ClearErrors();
    // The whole record is read before the slot is touched, so a failed read leaves the values
    // shown before.
    if (file_.Seek(1, static_cast<int32_t>(at)) != 0 || ReadFloats(record_.data(), record_.size()) != 0) {
        file_.ClearErrors();
        return false;
    }
    const float* p = record_.data() + 1;
    std::copy_n(p, j6, slot->displacements.begin());
    p += j6;
    std::copy_n(p, j6, slot->reactions.begin());
    p += j6;
    std::copy_n(p, 6, slot->reactionTotals.begin());
    p += 6;
    std::copy_n(p, m12, slot->memberActions.begin());
    p += m12;
    std::copy_n(p, 16 * std::size_t(members_), slot->memberShapes.begin());
    slot->opposingEnvelopeActions.clear();
    const int opposing = request.envelope == Envelope::Maximum   ? Envelope::Minimum
                         : request.envelope == Envelope::Minimum ? Envelope::Maximum
                                                                 : Envelope::None;
    // With the maximum shown, the minimum's end actions are added, and the other way round. This
    // can reuse record_ as the slot has its copy by now. If the read fails the actions stay empty
    // and the call still succeeds.
    if (opposing != Envelope::None && (e.envelopeMask & (1 << (opposing - 1)))) {
        const uint32_t other = e.envelopeOffset + static_cast<uint32_t>((opposing - 1) * RecordBytes());
        if (file_.Seek(1, static_cast<int32_t>(other)) == 0 && ReadFloats(record_.data(), record_.size()) == 0) {
            const float* actions = record_.data() + 1 + 2 * j6 + 6;
            slot->opposingEnvelopeActions.assign(actions, actions + m12);
        }
        file_.ClearErrors();
    }
    e.currentIncrement = request.envelope == Envelope::None ? request.increment : 0;
    e.shownEnvelope = request.envelope;
    return true;
}

bool TResultsFile::ReadJointHistory(int c, int joint, bool reactions, std::vector<std::array<double, 3>>& out,
                                   const std::function<void()>& pump) const {
    out.clear();
    if (!HasCase(c) || joint < 1 || joint > joints_ || path_.empty()) return false;
    // A reader of its own leaves the position of file_ alone and works after Close as well.
    TBinaryDataFile reader;
    reader.SetPath(path_);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    if (!reader.Open(request)) return false;
    const TResultsCaseEntry& e = entries_[c - 1];
    // Values to skip within a record: the time, the displacements when reactions are wanted, and
    // the joints before this one. With 2 joints, the reactions of joint 2 start after 1 + 12 + 6 =
    // 19 values, or 76 bytes.
    const uint64_t values = 1 + (reactions ? 6 * uint64_t(joints_) : 0) + 6 * uint64_t(joint - 1);
    bool good = true;
    out.resize(std::size_t(e.incrementCount) + 1);
    for (int k = 0; good && k <= e.incrementCount; ++k) {
        // Called once per increment, so the caller can do work of its own during a long read.
        if (pump) pump();
        const uint64_t at = e.dataOffset + uint64_t(k) * RecordBytes() + 4 * values;
        good = at <= uint64_t(INT32_MAX) && reader.Seek(1, static_cast<int32_t>(at)) == 0;
        for (double& v : out[k])
            if (good) good = reader.ReadFloat(v) == 0;
    }
    good = good && reader.GetFirstError() == 0;
    reader.Close(0);
    // All or nothing: a history that broke off is not handed over in part.
    if (!good) out.clear();
    return good;
}

// Comes from the index in memory, so the file need not be open. It replaces the time history
// family's maxima with those of this one case.
bool TResultsFile::ReadCaseMaxima(int c, TResultsStore& store) {
    if (!HasCase(c)) return false;
    const TResultsCaseEntry& e = entries_[c - 1];
    TResultFamily& f = store.Family(ResultFamily::TimeHistory);
    f.maxima = e.maxima;
    f.largestDisplacement = e.largestDisplacement;
    f.largestReactionForce = e.largestReactionForce;
    f.largestReactionMoment = e.largestReactionMoment;
    return true;
}

int TResultsFile::ReadEnvelopes(int c) {
    if (!file_.IsOpen() || file_.GetMode() != 1 || !HasCase(c)) return 0;
    const TResultsCaseEntry& e = entries_[c - 1];
    if (e.envelopeMask == 0) return 0;
    std::vector<int32_t>& sources = readSources_[c - 1];
    sources.assign(3 * SourceValues(), 0);
    file_.ClearErrors();
    // The source lists follow the three envelope records, in the same order: maximum, minimum,
    // absolute.
    file_.Seek(1, static_cast<int32_t>(e.envelopeOffset + 3 * RecordBytes()));
    for (int32_t& s : sources) file_.ReadLong(s);
    if (file_.GetFirstError() != 0) {
        file_.ClearErrors();
        // An empty list makes EnvelopeSource answer -1 for this case.
        sources.clear();
        return 0;
    }
    return e.envelopeMask;
}

// Gives the increment an envelope value came from, or -1 when it is not known. ReadEnvelopes must
// have loaded the case first; the size test below catches a case that was not.
int TResultsFile::EnvelopeSource(int c, int value, int element, int component, int envelope, int end) const {
    if (!HasCase(c) || envelope < 1 || envelope > 3 || component < 1 || component > 6) return -1;
    const std::vector<int32_t>& sources = readSources_[c - 1];
    if (sources.size() != 3 * SourceValues()) return -1;
    std::size_t at = 0;
    switch (value) {
        case EnvelopeValue::Displacement:
        case EnvelopeValue::Reaction:
            if (element < 1 || element > joints_) return -1;
            at = (value == EnvelopeValue::Reaction ? 6 * std::size_t(joints_) : 0) + 6 * std::size_t(element - 1);
            break;
        case EnvelopeValue::ReactionTotal: at = 12 * std::size_t(joints_); break;
        case EnvelopeValue::MemberAction:
            if (element < 1 || element > members_ || end < 1 || end > 2) return -1;
            // Follows the record layout without the time. With 2 joints, member 1, end 2,
            // component 5 has at = 24 + 6 + 0 + 6 = 36 and lies at 36 + 4 = 40 within the
            // envelope's list.
            at = 12 * std::size_t(joints_) + 6 + 12 * std::size_t(element - 1) + 6 * std::size_t(end - 1);
            break;
        default: return -1;
    }
    return sources[(envelope - 1) * SourceValues() + at + component - 1];
}

// Leaves a file being written alone, since closing that is up to Finish or Reset. The index, open_
// and any loaded sources stay, so maxima and joint histories can still be read. Neither argument
// has an effect.
void TResultsFile::Close(int /*flush*/, int /*keep*/) {
    if (file_.IsOpen() && !writing_) {
        file_.Close(0);
        file_.ClearErrors();
    }
}

void TResultsFile::Write(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    file.WriteLong(kResultsFileChunkVersion);
    file.WriteLong(CaseCount());
    file.WriteLong(open_);
    file.WriteZeroLongs(10);
    file.WriteText256(path_);
    error = file.GetFirstError();
}

void TResultsFile::ReadChunk(TBinaryDataFile& file, int& error, bool& laterVersion, int jointCount, int memberCount) {
    if (error != 0) return;
    int32_t version = 0, count = 0, open = 0;
    file.ReadLong(version);
    if (file.GetFirstError() != 0) {
        error = file.GetFirstError();
        return;
    }
    if (version > kResultsFileChunkVersion) {
        // Returns before Reset, so a chunk of a later version leaves the present state untouched.
        laterVersion = true;
        return;
    }
    // The file on disk may be the one just named: it is forgotten, never deleted here.
    Reset(0);
    std::string path;
    file.ReadLong(count);
    file.ReadLong(open);
    file.SkipLongs(10);
    file.ReadText256(path);
    if (file.GetFirstError() != 0) {
        error = file.GetFirstError();
        return;
    }
    path_ = path;
    if (open == 0 || count <= 0) return;
    // A model moved or copied with its results file finds it beside itself.
    const std::string beside = TimeHistoryResultsPath(file.GetPath());
    if (OpenWithCases(beside, count, jointCount, memberCount)) {
        // The file beside the model belongs to it, so Discard may delete it. One found under the
        // stored path below is not marked as owned.
        owned_ = 1;
        return;
    }
    if (path != beside && OpenWithCases(path, count, jointCount, memberCount)) return;
    // The failed attempts left another path or a cleared index behind; the stored path is put back
    // so that the next save writes it again.
    path_ = path;
}

bool TResultsFile::OpenWithCases(const std::string& path, int cases, int jointCount, int memberCount) {
    path_ = path;
    if (!Open(jointCount, memberCount)) return false;
    Close();
    // Matching joint and member counts are not enough: a file with another number of cases is from
    // a different run and is refused.
    if (CaseCount() == cases) return true;
    Reset(0);
    return false;
}

void RegisterTimeHistoryResultsChunks(TResultsFileOf fileOf) {
    TChunkHandler handler;
    // fileOf is captured by value because the handler runs long after this call has returned.
    handler.Write = [fileOf](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        if (TResultsFile* results = fileOf(s)) results->Write(file, error);
    };
    handler.Read = [fileOf](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        TResultsFile* results = fileOf(s);
        // When merging, the chunk is passed over so that the receiving model keeps its own
        // results.
        if (s.Merging || !results) return;
        bool later = false;
        results->ReadChunk(file, error, later, s.Model.Joints.Count(), s.Model.Members.Count());
        if (later) s.LaterVersion = true;
    };
    RegisterModelFileChunk(Chunk::TimeHistoryResults, handler);
    // The old chunk gets a reader but no writer: models that hold it still load, and saving uses
    // the current chunk.
    handler.Write = nullptr;
    RegisterModelFileChunk(Chunk::OldTimeHistoryResults, handler);
}

std::string TimeHistoryResultsPath(const std::string& documentPath) {
    return FileBesideDocument(documentPath, ".bth");
}

}  // namespace bw
