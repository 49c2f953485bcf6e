#include "model/file/RecordChunks.h"

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "model/file/ModelFileFormat.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int32_t kRecordBodyVersion = 1;
constexpr int32_t kLinkBodyVersion = 2;
constexpr int kLinkBodyReservedWords = 10;
// The least a link-group record takes: name, flags, count, master, reserved.
constexpr int kLinkRecordBytesV2 = 32 + 6 + 12;
constexpr int kLinkRecordBytesV1 = 32 + 24 + 12;

void WriteFlags(TBinaryDataFile& file, uint16_t flags) {
    file.WriteByte(flags >> 8);
    file.WriteByte(flags & 0xFF);
}

uint16_t ReadFlags(TBinaryDataFile& file) {
    uint8_t high = 0, low = 0;
    file.ReadByte(high);
    file.ReadByte(low);
    return static_cast<uint16_t>((high << 8) | low);
}

void WritePoint(TBinaryDataFile& file, const TPoint3D& p) {
    file.WriteFloat(p.x);
    file.WriteFloat(p.y);
    file.WriteFloat(p.z);
}

void ReadPoint(TBinaryDataFile& file, TPoint3D& p) {
    file.ReadFloat(p.x);
    file.ReadFloat(p.y);
    file.ReadFloat(p.z);
}

double ReadSingle(TBinaryDataFile& file) {
    double v = 0.0;
    file.ReadFloat(v);
    return v;
}

void WriteBodyHeader(TBinaryDataFile& file, int count) {
    file.WriteLong(kRecordBodyVersion);
    file.WriteLong(static_cast<int32_t>(count));
    file.WriteZeroLongs(2);
}

// The body header's record count, refused (kErrorCorruptData, file error set)
// when negative or more than the rest of the file holds.
bool ReadBodyCount(TBinaryDataFile& file, int recordBytes, int& n) {
    int32_t version = 0, count = 0;
    file.ReadLong(version);  // any version reads like 1
    file.ReadLong(count);
    file.SkipLongs(2);
    if (file.GetFirstError() != 0) return false;
    if (count < 0 || !file.CanRead(uint64_t(count) * uint64_t(recordBytes))) {
        file.SetError(kErrorCorruptData);
        return false;
    }
    n = count;
    return true;
}

int Finish(TBinaryDataFile& file, int& error) {
    error = file.GetFirstError();
    return error == 0 ? 1 : 0;
}

template <class List, class WriteRecord>
int WriteRecordBody(const List& list, TBinaryDataFile& file, int& error, WriteRecord write) {
    if (error != 0) return 0;
    WriteBodyHeader(file, list.Count());
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (const auto& record : list) {
        busy.Pump();
        write(record, file);
    }
    return Finish(file, error);
}

// Sizing has been done; reads records 1..n, each from its defaults.
template <class List, class ReadRecord>
int ReadRecords(List& list, int n, TBinaryDataFile& file, int& error, ReadRecord read) {
    if (int code = list.TakeErrorCode()) {
        error = code;
        return 0;
    }
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (int i = 1; i <= n && file.GetFirstError() == 0; ++i) {
        busy.Pump();
        auto& record = list.At(i);
        record = {};
        read(record, file);
    }
    return Finish(file, error);
}

// Supports, springs and masses: sized with the list's own growth step.
template <class List, class ReadRecord>
int ReadBoundaryBody(List& list, int recordBytes, TBinaryDataFile& file, int& error, ReadRecord read) {
    if (error != 0) return 0;
    int n = 0;
    if (!ReadBodyCount(file, recordBytes, n)) return Finish(file, error);
    if (!list.ResizeWithStep(n, true)) list.RecordOutOfMemory();
    return ReadRecords(list, n, file, error, read);
}

}  // namespace

// ---- single records

void WriteJointRecord(const TJoint& joint, TBinaryDataFile& file) {
    WriteFlags(file, joint.JointFlags);
    WritePoint(file, joint.Position);
    file.WriteLong(joint.StageGroup);
    file.WriteText16(joint.Label);
    file.WriteLong(joint.ReservedNumber);
    WritePoint(file, joint.Orientation);
    file.WriteLong(int32_t{0});
}

void ReadJointRecord(TJoint& joint, TBinaryDataFile& file) {
    joint.JointFlags = ReadFlags(file);
    ReadPoint(file, joint.Position);
    file.ReadLong(joint.StageGroup);
    file.ReadText16(joint.Label);
    file.ReadLong(joint.ReservedNumber);
    ReadPoint(file, joint.Orientation);
    file.SkipLongs(1);
    joint.ResetPlacement();
}

void WriteMemberRecord(const TMember& member, TBinaryDataFile& file) {
    WriteFlags(file, member.MemberFlags);
    file.WriteByte(member.EndFixity.Bytes[0]);
    file.WriteByte(member.EndFixity.Bytes[1]);
    file.WriteLong(member.EndJoints[0]);
    file.WriteLong(member.EndJoints[1]);
    WritePoint(file, member.EndOffsets[0]);
    file.WriteLong(member.ReservedNumber[0]);
    file.WriteLong(member.Section.group);
    file.WriteLong(member.Section.section);
    file.WriteFloat(member.RollAngle);
    file.WriteLong(member.GroupNumber);
    file.WriteText16(member.Label);
    file.WriteLong(member.ReservedNumber[1]);
    WritePoint(file, member.EndOffsets[1]);
    file.WriteLong(int32_t{0});
}

void ReadMemberRecord(TMember& member, TBinaryDataFile& file) {
    member.ResetRunTimeFields();
    member.MemberFlags = ReadFlags(file);
    file.ReadByte(member.EndFixity.Bytes[0]);
    file.ReadByte(member.EndFixity.Bytes[1]);
    file.ReadLong(member.EndJoints[0]);
    file.ReadLong(member.EndJoints[1]);
    ReadPoint(file, member.EndOffsets[0]);
    file.ReadLong(member.ReservedNumber[0]);
    file.ReadLong(member.Section.group);
    file.ReadLong(member.Section.section);
    member.RollAngle = ReadSingle(file);
    file.ReadLong(member.GroupNumber);
    file.ReadText16(member.Label);
    file.ReadLong(member.ReservedNumber[1]);
    ReadPoint(file, member.EndOffsets[1]);
    file.SkipLongs(1);
}

void WriteSpringMemberRecord(const TSpringMember& member, TBinaryDataFile& file) {
    file.WriteZeroLongs(3);
    WriteFlags(file, member.MemberFlags);
    file.WriteLong(member.EndJoints[0]);
    file.WriteLong(member.EndJoints[1]);
    for (double k : member.Stiffnesses) file.WriteFloat(k);
    file.WriteFloat(member.RollAngle);
    file.WriteLong(member.GroupNumber);
    file.WriteText16(member.Label);
    WritePoint(file, member.EndOffsets[0]);
    WritePoint(file, member.EndOffsets[1]);
    file.WriteZeroLongs(6);
}

void ReadSpringMemberRecord(TSpringMember& member, TBinaryDataFile& file) {
    member.ResetRunTimeFields();
    file.SkipLongs(3);
    member.MemberFlags = ReadFlags(file);
    file.ReadLong(member.EndJoints[0]);
    file.ReadLong(member.EndJoints[1]);
    for (double& k : member.Stiffnesses) file.ReadFloat(k);
    member.RollAngle = ReadSingle(file);
    file.ReadLong(member.GroupNumber);
    file.ReadText16(member.Label);
    ReadPoint(file, member.EndOffsets[0]);
    ReadPoint(file, member.EndOffsets[1]);
    file.SkipLongs(6);
}

void WriteSupportRecord(const TJointSupport& support, TBinaryDataFile& file) {
    file.WriteLong(support.Joint);
    for (uint8_t d : support.Directions) file.WriteShort(uint16_t{d});
    for (float v : support.Displacements) file.WriteFloat(v);
    file.WriteZeroLongs(4);
}

void ReadSupportRecord(TJointSupport& support, TBinaryDataFile& file) {
    file.ReadLong(support.Joint);
    for (uint8_t& d : support.Directions) {
        uint16_t v = 0;
        file.ReadShort(v);
        d = static_cast<uint8_t>(v & 0xFF);
    }
    for (float& v : support.Displacements) file.ReadFloat(v);
    file.SkipLongs(4);
}

void WriteSpringRecord(const TJointSpring& spring, TBinaryDataFile& file, int version) {
    file.WriteLong(spring.Joint);
    // Version 1 (chunk 4) keeps the axis alone; later versions say it is the joint's own.
    file.WriteShort(static_cast<int16_t>(version >= 2 ? spring.Direction : spring.AbsDirection()));
    file.WriteFloat(spring.Stiffness);
    file.WriteZeroLongs(4);
}

void ReadSpringRecord(TJointSpring& spring, TBinaryDataFile& file) {
    file.ReadLong(spring.Joint);
    file.ReadShort(spring.Direction);
    file.ReadFloat(spring.Stiffness);
    file.SkipLongs(4);
}

void WriteMassRecord(const TJointMass& mass, TBinaryDataFile& file) {
    file.WriteLong(mass.Joint);
    for (float m : mass.Masses) file.WriteFloat(m);
    file.WriteZeroLongs(4);
}

void ReadMassRecord(TJointMass& mass, TBinaryDataFile& file) {
    file.ReadLong(mass.Joint);
    for (float& m : mass.Masses) file.ReadFloat(m);
    file.SkipLongs(4);
}

// ---- bodies

int WriteJoints(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    return WriteRecordBody(model.Joints, file, error, WriteJointRecord);
}

int ReadJoints(TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    int n = 0;
    if (!ReadBodyCount(file, kJointRecordBytes, n)) return Finish(file, error);
    if (!model.ReserveJoints(n, -1)) model.Joints.RecordOutOfMemory();
    model.Joints.ZeroSetCounts();
    return ReadRecords(model.Joints, n, file, error, ReadJointRecord);
}

int WriteMembers(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    return WriteRecordBody(model.Members, file, error, WriteMemberRecord);
}

int ReadMembers(TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    int n = 0;
    int result = 0;
    if (ReadBodyCount(file, kMemberRecordBytes, n)) {
        if (!model.ReserveMembers(n, -1)) model.Members.RecordOutOfMemory();
        model.Members.ZeroSetCounts();
        result = ReadRecords(model.Members, n, file, error, ReadMemberRecord);
    } else {
        result = Finish(file, error);
    }
    if (!model.DesignEntries.Build(model.Members, model.DesignMembers) && error == 0) error = kErrorOutOfMemory;
    return result && error == 0 ? 1 : 0;
}

int WriteSpringMembers(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    return WriteRecordBody(model.SpringMembers, file, error, WriteSpringMemberRecord);
}

int ReadSpringMembers(TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    int n = 0;
    if (!ReadBodyCount(file, kSpringMemberRecordBytes, n)) return Finish(file, error);
    if (!model.ReserveSpringMembers(n, -1)) model.SpringMembers.RecordOutOfMemory();
    model.SpringMembers.ZeroSetCounts();
    return ReadRecords(model.SpringMembers, n, file, error, ReadSpringMemberRecord);
}

int WriteSupports(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    return WriteRecordBody(model.Supports, file, error, WriteSupportRecord);
}

int ReadSupports(TFrameModel& model, TBinaryDataFile& file, int& error) {
    return ReadBoundaryBody(model.Supports, kSupportRecordBytes, file, error, ReadSupportRecord);
}

int WriteSprings(const TFrameModel& model, TBinaryDataFile& file, int& error, int version) {
    return WriteRecordBody(model.Springs, file, error,
                           [version](const TJointSpring& s, TBinaryDataFile& f) { WriteSpringRecord(s, f, version); });
}

int ReadSprings(TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (!ReadBoundaryBody(model.Springs, kSpringRecordBytes, file, error, ReadSpringRecord)) return 0;
    // A spring names a joint of the model and one of its six degrees of freedom.
    const int joints = model.Joints.Count();
    for (const TJointSpring& s : model.Springs) {
        const int d = s.AbsDirection();
        if (s.Joint >= 1 && s.Joint <= joints && d >= 1 && d <= 6) continue;
        model.Springs.SetSize(0);
        error = kErrorCorruptData;
        return 0;
    }
    return 1;
}

int WriteMasses(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    return WriteRecordBody(model.Masses, file, error, WriteMassRecord);
}

int ReadMasses(TFrameModel& model, TBinaryDataFile& file, int& error) {
    return ReadBoundaryBody(model.Masses, kMassRecordBytes, file, error, ReadMassRecord);
}

int WriteLinkGroups(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    file.WriteLong(kLinkBodyVersion);
    file.WriteLong(static_cast<int32_t>(model.LinkGroups.Count()));
    file.WriteZeroLongs(kLinkBodyReservedWords);
    for (const TLinkGroup& group : model.LinkGroups) {
        if (file.GetFirstError() != 0) break;
        group.Write(file);
    }
    return Finish(file, error);
}

int ReadLinkGroups(TFrameModel& model, TBinaryDataFile& file, int& error) {
    TLinkGroupList& list = model.LinkGroups;
    list.SetSize(0);
    if (error != 0) return 0;
    if (file.GetFirstError() != 0) return Finish(file, error);
    int32_t version = 0, n = 0;
    file.ReadLong(version);
    file.ReadLong(n);
    file.SkipLongs(kLinkBodyReservedWords);
    if (file.GetFirstError() != 0 || n <= 0) return Finish(file, error);
    const int least = version >= kLinkBodyVersion ? kLinkRecordBytesV2 : kLinkRecordBytesV1;
    if (!file.CanRead(uint64_t(n) * uint64_t(least))) {
        file.SetError(kErrorCorruptData);
        return Finish(file, error);
    }
    const std::string prefix = GetStrMenuText(texts::GroupNames::Group);
    bool ok = true;
    for (int k = 1; ok && k <= n; ++k) {
        if (!list.Add(TLinkGroup())) {
            error = kErrorOutOfMemory;
            ok = false;
            break;
        }
        TLinkGroup& group = list.Last();
        SetShortName(group, prefix + std::to_string(k), false);
        ok = group.Read(file, version);
    }
    if (!ok) {
        list.SetSize(0);
        if (error == 0) error = file.GetFirstError() != 0 ? file.GetFirstError() : kErrorOutOfMemory;
        return 0;
    }
    return Finish(file, error);
}

}  // namespace bw
