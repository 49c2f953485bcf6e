#pragma once
// Bodies of the record chunks of the model file: joints (1), members (2),
// spring members (30), supports (3), springs (4 and 29), masses (5) and linked
// joints (6). Every body routine takes the chunk's error code in and out: it
// does nothing when the code is already set, and leaves the file's error, or
// 8 when memory ran out, or kErrorCorruptData for a count the body cannot hold.
// Each answers 1 when the error code is 0 afterwards.
#include "model/records/FrameModel.h"

namespace bw {

class TBinaryDataFile;

// Single records, in their stored layout.
void WriteJointRecord(const TJoint& joint, TBinaryDataFile& file);
void ReadJointRecord(TJoint& joint, TBinaryDataFile& file);
void WriteMemberRecord(const TMember& member, TBinaryDataFile& file);
void ReadMemberRecord(TMember& member, TBinaryDataFile& file);
void WriteSpringMemberRecord(const TSpringMember& member, TBinaryDataFile& file);
void ReadSpringMemberRecord(TSpringMember& member, TBinaryDataFile& file);
void WriteSupportRecord(const TJointSupport& support, TBinaryDataFile& file);
void ReadSupportRecord(TJointSupport& support, TBinaryDataFile& file);
// Version 1 writes the direction's absolute value, 2 or more its sign too.
void WriteSpringRecord(const TJointSpring& spring, TBinaryDataFile& file, int version);
void ReadSpringRecord(TJointSpring& spring, TBinaryDataFile& file);
void WriteMassRecord(const TJointMass& mass, TBinaryDataFile& file);
void ReadMassRecord(TJointMass& mass, TBinaryDataFile& file);

int WriteJoints(const TFrameModel& model, TBinaryDataFile& file, int& error);
int ReadJoints(TFrameModel& model, TBinaryDataFile& file, int& error);
int WriteMembers(const TFrameModel& model, TBinaryDataFile& file, int& error);
// Rebuilds the design entries from the members afterwards, whatever the outcome.
int ReadMembers(TFrameModel& model, TBinaryDataFile& file, int& error);
int WriteSpringMembers(const TFrameModel& model, TBinaryDataFile& file, int& error);
int ReadSpringMembers(TFrameModel& model, TBinaryDataFile& file, int& error);
int WriteSupports(const TFrameModel& model, TBinaryDataFile& file, int& error);
int ReadSupports(TFrameModel& model, TBinaryDataFile& file, int& error);
// Chunks 4 and 29 share the body: record version 1 for chunk 4, 2 for chunk 29. A
// spring whose joint or direction the model cannot hold fails the body (no springs).
int WriteSprings(const TFrameModel& model, TBinaryDataFile& file, int& error, int version = 1);
int ReadSprings(TFrameModel& model, TBinaryDataFile& file, int& error);
int WriteMasses(const TFrameModel& model, TBinaryDataFile& file, int& error);
int ReadMasses(TFrameModel& model, TBinaryDataFile& file, int& error);
// The linked-joints body: version 2, the count, ten reserved words, the groups.
// A failing group removes every link group.
int WriteLinkGroups(const TFrameModel& model, TBinaryDataFile& file, int& error);
int ReadLinkGroups(TFrameModel& model, TBinaryDataFile& file, int& error);

}  // namespace bw
