// The design record and the design data table: the record body against the offset
// table, the chunk 28 body and its older versions, the bodies it refuses, the governing
// case rule, the record accessors and the deflection limits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/eval/Evaluator.h"
#include "core/files/BinaryDataFile.h"
#include "core/units/Units.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/file/DesignDataChunk.h"
#include "model/file/ModelFileFormat.h"
#include "model/records/FrameModel.h"
#include "model/state/ModelSwap.h"
#include "sections/SectionLibrary.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/DisplayUnits.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Checks how design records are laid out, stored, read back, set to defaults and evaluated. Bodies
// are written to a temporary file and looked at as bytes, or built by hand for the older versions,
// then read into a model whose members already exist, because the chunk is checked against them.
// The model keeps a slot for each member, holding 0 or the position of its record, so several
// tests look at slots and records together. Unit sets and program variables outlive a test, so the
// tests that change the units put them back.
int16_t GetShort(const Bytes& b, std::size_t at) { return static_cast<int16_t>(b[at] << 8 | b[at + 1]); }
// The stored word is the float's bit pattern, so it is reinterpreted; converting the integer's
// value would give another number.
float GetFloat(const Bytes& b, std::size_t at) { return std::bit_cast<float>(GetLong(b, at)); }

// Three members of 2 m, 4 m and 6 m along x and two static cases.
class DesignRecordFile : public ::testing::Test {
protected:
    // EXPECT is used because an ASSERT returns from its function in a way a constructor does not
    // allow. AddCase answers 0 on success. The number of cases matters below: the older bodies
    // hold a factor for each case, and governing case numbers are built on the count.
    DesignRecordFile() {
        ThreeMembers(model);
        for (int c = 0; c < 2; ++c) {
            int number = 0;
            EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        }
    }
    // Members of 2 m, 4 m and 6 m along x, with design data on.
    static void ThreeMembers(TFrameModel& m) {
        m.Initialise();
        // Joints at 0, 2, 6 and 12 m give three different lengths, so one taken from the wrong
        // member shows. No load cases are added here.
        AddJoints(m, {{0, 0, 0}, {2, 0, 0}, {6, 0, 0}, {12, 0, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}}) EXPECT_TRUE(m.AddMember(a, b));
        EXPECT_TRUE(m.EnableDesignData(1));
    }
    // The result has no chunk head or count in front, so offsets into it are offsets within the
    // record.
    Bytes RecordBytes(const TDesignRecord& r) {
        return BodyBytes(dir.File("record.bin"), [&](TBinaryDataFile& file) { r.Write(file); });
    }
    Bytes ChunkBytes(const TFrameModel& m) {
        return BodyBytes(dir.File("chunk.bin"), [&](TBinaryDataFile& file) {
            int error = 0;
            EXPECT_EQ(WriteDesignData(m, file, error), 1);
        });
    }
    // The target must already have its members, and for the oldest bodies its load cases, since
    // those bodies do not say how many there are. The error code is dropped; tests go by the
    // return value, 1 for read and 0 for refused.
    int ReadChunk(TFrameModel& target, const Bytes& b) {
        TBinaryDataFile file;
        OpenBytes(file, dir.File("in.bin"), b);
        int error = 0;
        return ReadDesignData(target, file, error);
    }
    // A record with a value in every stored field.
    static TDesignRecord Filled(float seed) {
        TDesignRecord r;
        // The seed tells records apart: Filled(50) holds 50, 51, 52 and so on.
        for (int i = 0; i < TDesignRecord::kSectionValues; ++i) r.SectionProps[std::size_t(i)] = seed + i;
        r.NetAreaFactor = 0.85f;
        r.SteelGrade = 302;
        r.Fy = 3.0e8f;
        r.Fu = 4.3e8f;
        r.Kx = 0.7f;
        r.Ky = 0.85f;
        r.CheckFailed = 1;
        // The first and the last of the 32 elements are filled, so a shortened or shifted array
        // shows. RecordedChecks below marks the same two, as bits 0 and 31.
        r.Efficiency[0] = 97;
        r.Efficiency[31] = 12;
        // With the fixture's two cases, 4 is case 2 of the second kind: 2 + 2.
        r.GoverningCase[31] = 4;
        r.RecordedChecks = 0x80000001u;
        r.LimitMask = SetBit32(0, 5, true);
        r.LimitsEditTime = 1700000000;
        r.FlangeHoles = 1e-4f;
        r.WebHoles = 2e-4f;
        r.DesignFlags = 0x00010003u;
        r.Fabrication = 4;
        r.SectionClass = 2;
        r.CompressionOption = 1;
        r.DesignSection = {1, 7};
        r.BestSection = {1, 9};
        r.Cmx = -0.6f;
        r.Cmy = 0.9f;
        r.StiffenerSpacing = 1.5f;
        r.Cb = -1.3f;
        r.LengthFlags = DesignLength::Lcy;
        r.Lcx = 6.0f;
        r.Lcy = 3.0f;
        r.Lbx = 6.0f;
        r.Lby = 2.0f;
        r.MaxDepth = 0.6f;
        r.MinDepth = 0.2f;
        r.MaxWidth = 0.3f;
        r.MinWidth = 0.1f;
        r.SpareValue = 11;
        r.WebHoleCount = 2;
        r.FlangeHoleCount = 4;
        r.WebHoleDiameter = 0.022f;
        r.FlangeHoleDiameter = 0.018f;
        r.WebHoleHeight = -0.044f;
        r.FlangeHoleHeight = 0.05f;
        r.FyWeb = 3.2e8f;
        r.FyFlange = 2.9e8f;
        r.LoadPosition = 2;
        // A new record has two restraint points. The last is moved to 6 m and the inner one goes
        // in ahead of it, as number 2, which keeps the points in order along the member.
        r.RestraintPoints.Last().Position = 6.0;
        TRestraintPoint inner;
        inner.Position = 3.0;
        inner.FlangeTypes = {RestraintType::Lateral, RestraintType::FullRotational};
        r.RestraintPoints.InsertAt(2, inner);
        r.SpareList.Add(42);
        // Limit 1 keeps the default L/250, while limit 2 differs in axis, text and option, so a
        // reader that merely restored defaults would be caught.
        r.DeflectionLimits.SetAxis(2, 1);
        r.DeflectionLimits.SetExpression(2, "L/500");
        r.DeflectionLimits.SetOption(2, 3);
        return r;
    }

    HeadlessPlatform platform;
    TempDir dir;
    TFrameModel model;
};

TEST_F(DesignRecordFile, ADefaultRecordBodyFollowsTheOffsetTable) {
    const TDesignRecord r;
    const Bytes b = RecordBytes(r);
    // The lists make up the end of the 1068 bytes: two restraint points of 20 bytes run from 372
    // to 412, the empty spare list is a 12-byte head up to 424, the head of the limits ends at
    // 436, and two limits of 316 bytes fill the rest. A longer list moves everything behind it.
    ASSERT_EQ(b.size(), 1068u);
    EXPECT_EQ(GetFloat(b, 164), 1.0f) << "NetAreaFactor";
    EXPECT_EQ(GetShort(b, 168), 1) << "SteelGrade";
    EXPECT_EQ(GetFloat(b, 178), 1.0f) << "Kx";
    EXPECT_EQ(b[194], 0) << "CheckFailed";
    EXPECT_EQ(b[300], 2) << "Fabrication";
    EXPECT_EQ(b[301], 1) << "SectionClass";
    EXPECT_EQ(GetShort(b, 302), 3) << "CompressionOption";
    EXPECT_EQ(GetFloat(b, 312), 1.0f) << "Cmx";
    EXPECT_EQ(GetFloat(b, 324), 1.0f) << "Cb";
    EXPECT_EQ(GetShort(b, 336), 10) << "SpareValue";
    EXPECT_EQ(GetShort(b, 366), 1) << "LoadPosition";
    EXPECT_EQ(GetLong(b, 368), 2) << "two restraint points";
    EXPECT_EQ(GetLong(b, 372 + 4), RestraintType::Full);
    EXPECT_EQ(GetLong(b, 412 + 8), 0) << "no spare elements";
    EXPECT_EQ(GetLong(b, 424 + 8), 2) << "two deflection limits";
    // A limit starts with a 4-byte word, followed by its text with a length byte in front: 5 for
    // L/250, then the characters from 441 on.
    EXPECT_EQ(b[436 + 4], 5);
    EXPECT_EQ(std::string(b.begin() + 441, b.begin() + 446), "L/250");
    // A set bit k reads back as the big-endian mask bit 2^k.
    TDesignRecord bits;
    bits.LimitMask = SetBit32(0, 9, true);
    // Bit 9 is 0x00000200. The mask starts at byte 260 with its high byte, so the third byte, 262,
    // holds 02.
    EXPECT_EQ(RecordBytes(bits)[262], 0x02);
}

TEST_F(DesignRecordFile, ANewRecordHasTwoDefaultLimitsAndEndPoints) {
    const TDesignRecord r;
    ASSERT_EQ(r.DeflectionLimits.Count(), 2);
    for (const TDeflectionLimit& l : r.DeflectionLimits) {
        EXPECT_EQ(l.Axis, 0);
        EXPECT_EQ(l.Expression, "L/250");
        EXPECT_EQ(l.Option, 0);
    }
    ASSERT_EQ(r.RestraintPoints.Count(), 2);
    EXPECT_EQ(r.RestraintPoints.At(2).Type(2), RestraintType::Full);
}

// Members drawn a moment ago have no stored lengths yet (those come with a file read or an
// analysis): a record made for one still starts with the member's length, as does one
// after a joint moved.
TEST_F(DesignRecordFile, ANewRecordTakesTheEntrysLengthFromItsJoints) {
    const TSectionLibrary sections;
    ASSERT_EQ(model.Members.At(2).Length, 0.0) << "nothing has stored the lengths";
    // Records are made by entry but found by member: the entry's number goes to EnsureRecord, and
    // its representative member leads to the slot.
    const int k = model.DesignEntries.MemberEntry.At(2);
    ASSERT_EQ(model.DesignData.EnsureRecord(sections, k), 1);
    const int slot = model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(k));
    const TDesignRecord& r = model.DesignData.Records.At(slot);
    // Joints 2 and 3 lie at 2 m and 6 m, which gives 4 m although the stored length is 0.
    for (float length : {r.Lcx, r.Lcy, r.Lbx, r.Lby}) EXPECT_FLOAT_EQ(length, 4.0f);
    // With no bit set, the lengths count as automatic.
    EXPECT_EQ(r.LengthFlags, 0);
}

TEST_F(DesignRecordFile, AModelSavesAndReadsBackItsDesignData) {
    // Member 2 gets no record, so the slots are 1, 0, 2 and member 3's record is the second.
    // Record and member numbers differ here, so mixing them up would show.
    ASSERT_TRUE(model.DesignData.StoreRecord(1, Filled(1)));
    ASSERT_TRUE(model.DesignData.StoreRecord(3, Filled(50)));
    TDesignRecord& second = model.DesignData.Records.At(model.DesignData.SlotOf(3));
    // This field and the check result below are not part of the record body. They get values other
    // than the defaults, so that the read can show they were not carried over.
    second.SeismicCategory = 3;
    second.SetCheckResult(2, false);
    model.DesignData.Settings = {8, 2};
    model.LoadCases.Case(1).AllowableStressFactor = 1.33;
    const std::string path = dir.File("design.bwd");
    ASSERT_EQ(WriteModelFile(model, path), 1);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    EXPECT_TRUE(platform.ShownTexts().empty());
    EXPECT_EQ(Values(back.DesignData.Slots), Values(model.DesignData.Slots));
    ASSERT_EQ(back.DesignData.Records.Count(), 2);
    // Comparing the written bytes covers the stored fields in one go, lists included.
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(RecordBytes(back.DesignData.Records.At(r)), RecordBytes(model.DesignData.Records.At(r))) << r;
    const TDesignRecord& read = back.DesignData.Records.At(back.DesignData.SlotOf(3));
    EXPECT_EQ(read.SeismicCategory, 1) << "not stored";
    EXPECT_EQ(read.CheckedConstraints, 0u) << "not stored";
    EXPECT_EQ(read.DeflectionLimits.At(2).Expression, "L/500");
    EXPECT_EQ(back.DesignData.Settings.Code, 8);
    EXPECT_EQ(back.DesignData.Settings.FrameType, 2);
    // 1.33 has no exact float, so the value read back is compared as a float; the 1.0 of case 2 is
    // exact.
    EXPECT_FLOAT_EQ(static_cast<float>(back.LoadCases.Case(1).AllowableStressFactor), 1.33f);
    EXPECT_EQ(back.LoadCases.Case(2).AllowableStressFactor, 1.0);
}

// The oldest record body: everything up to Lcy, 16 efficiencies and 2-byte bit sets.
Bytes OldRecordBody(int16_t efficiency15, uint16_t limitMask, float lcy) {
    // The offsets agree with the present layout up to the efficiencies: 40 floats and a word put
    // NetAreaFactor at 164, then SteelGrade at 168 and CheckFailed at 194. After that the shorter
    // arrays bring everything forward. The three arguments let a test tell one record from
    // another.
    Bytes b;
    for (int i = 0; i < 40; ++i) PutFloat(b, 0);
    PutLong(b, 0);
    PutFloat(b, 0.9f);
    PutShort(b, 101);
    for (float v : {2.5e8f, 4.1e8f, 1.0f, 1.0f, 3.0f, 3.0f}) PutFloat(b, v);
    b.push_back(1);
    b.push_back(0);
    for (int k = 0; k < 16; ++k) PutShort(b, k == 15 ? efficiency15 : 0);
    // The cast keeps the 16 bits as they are, so 0x0102 goes out as the bytes 01 02.
    PutShort(b, static_cast<int16_t>(limitMask));
    PutShort(b, 1);
    for (int i = 0; i < 4; ++i) PutFloat(b, 0.3f);
    PutLong(b, 0);
    PutFloat(b, 0);
    PutFloat(b, 0);
    PutShort(b, 0);
    b.push_back(2);
    b.push_back(1);
    for (int16_t v : {3, 0, 0, 0, 0}) PutShort(b, v);
    for (float v : {1.0f, 1.0f, 0.0f, 1.0f, 3.0f, lcy}) PutFloat(b, v);
    return b;
}

Bytes ChunkHead(int32_t version) {
    // The head takes 4 + 80 + 4 + 80 = 168 bytes. The first of the two shorts, 3, comes back as
    // Settings.Code.
    Bytes b;
    PutLong(b, version);
    for (int i = 0; i < 20; ++i) PutLong(b, 0);
    PutShort(b, 3);
    PutShort(b, 1);
    for (int i = 0; i < 20; ++i) PutLong(b, 0);
    return b;
}

TEST_F(DesignRecordFile, OlderVersionsGiveOneRecordPerMemberInItsOwnSlot) {
    for (int32_t version : {1, 2}) {
        Bytes b = ChunkHead(version);
        for (int m = 1; m <= 3; ++m) {
            // Member 2's record gets efficiency 42 and Lcy 1.5 * 2 = 3, the values looked for in
            // the second record below.
            const Bytes record = OldRecordBody(static_cast<int16_t>(40 + m), 0x0102, 1.5f * m);
            b.insert(b.end(), record.begin(), record.end());
        }
        // The allowable stress factors follow the last record, one for each load case of the
        // model.
        for (int c = 0; c < 2; ++c) PutFloat(b, 1.25f);
        ASSERT_EQ(ReadChunk(model, b), 1) << version;
        EXPECT_EQ(Values(model.DesignData.Slots), (std::vector<int32_t>{1, 2, 3})) << version;
        ASSERT_EQ(model.DesignData.Records.Count(), 3);
        const TDesignRecord& r = model.DesignData.Records.At(2);
        EXPECT_EQ(r.Efficiency[15], 42);
        EXPECT_EQ(r.Efficiency[16], 0);
        // The 2-byte set is widened with zeros; 0x0102 has bits 1 and 8 set, one in each byte, so
        // swapped bytes would show.
        EXPECT_EQ(r.LimitMask, 0x0102u) << "bits 8..15 from the first byte";
        EXPECT_TRUE(r.IsLimitSet(1));
        EXPECT_TRUE(r.IsLimitSet(8));
        EXPECT_EQ(r.Lcy, 3.0f);
        EXPECT_EQ(r.LoadPosition, 1) << "after Lcy the defaults stand";
        EXPECT_EQ(r.SpareValue, 10);
        EXPECT_EQ(model.DesignData.Settings.Code, 3);
        EXPECT_EQ(model.LoadCases.Case(2).AllowableStressFactor, 1.25);
    }
    // Version 3: the record format after the settings, full records, still no counts.
    Bytes b = ChunkHead(3);
    // This short sits at byte 168, between the head and the first record; without it the records
    // would be read two bytes off.
    PutShort(b, 31);
    for (int m = 1; m <= 3; ++m) {
        const Bytes record = RecordBytes(Filled(float(m)));
        b.insert(b.end(), record.begin(), record.end());
    }
    // The model still holds three records from the version 2 body, so this read also has to
    // replace what was there.
    ASSERT_EQ(ReadChunk(model, b), 1);
    EXPECT_EQ(Values(model.DesignData.Slots), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(model.DesignData.Records.At(3).SectionProps[0], 3.0f);
    EXPECT_EQ(model.DesignData.Records.At(3).DeflectionLimits.At(2).Expression, "L/500");
}

TEST_F(DesignRecordFile, EachRecordWithAnUnusableFactorTakesItsDefault) {
    // A Cb of 0, a Cmx of 0 or 0.0005 and a net area factor of 0.05 or 1.2 count as unusable and
    // are read as 1. The choice is made record by record: the zero Cb of the first must not touch
    // the 2.0 of the second.
    TDesignRecord zeroCb = Filled(1), ownCb = Filled(2);
    zeroCb.Cb = 0.0f;
    zeroCb.Cmx = 0.0f;
    zeroCb.NetAreaFactor = 0.05f;
    ownCb.Cb = 2.0f;
    ownCb.Cmx = 0.0005f;
    ownCb.NetAreaFactor = 1.2f;
    ASSERT_TRUE(model.DesignData.StoreRecord(1, zeroCb));
    ASSERT_TRUE(model.DesignData.StoreRecord(2, ownCb));
    TFrameModel& back = model;
    // The bytes are built before the read starts, so they hold the bad values although the same
    // model is written and then read over.
    ASSERT_EQ(ReadChunk(back, ChunkBytes(model)), 1);
    const TDesignRecord& first = back.DesignData.Records.At(1);
    const TDesignRecord& second = back.DesignData.Records.At(2);
    EXPECT_EQ(first.Cb, 1.0f);
    EXPECT_EQ(first.Cmx, 1.0f);
    // Filled gave Cmy a usable 0.9; the bad Cmx takes it back to 1 as well.
    EXPECT_EQ(first.Cmy, 1.0f);
    EXPECT_EQ(first.NetAreaFactor, 1.0f);
    EXPECT_EQ(second.Cb, 2.0f) << "a record's own value is kept";
    EXPECT_EQ(second.Cmx, 1.0f);
    EXPECT_EQ(second.NetAreaFactor, 1.0f);
}

TEST_F(DesignRecordFile, BodiesThatDoNotFitTheModelAreRefused) {
    ASSERT_TRUE(model.DesignData.StoreRecord(1, Filled(1)));
    ASSERT_TRUE(model.DesignData.StoreRecord(3, Filled(2)));
    const Bytes good = ChunkBytes(model);
    const std::size_t counts = 4 + 80 + 84 + 2;  // the slot count, then the record count
    // With counts at 170, the record count is at 174, the three slots start at 178 and the first
    // record at 190. The good slots are 1, 0, 2. So a 3 at 182 makes member 2 name a third record
    // where there are two, and a 1 at 186 makes member 3 share the record of member 1.
    auto with = [&](std::size_t at, int32_t v) {
        Bytes b = good;
        SetLong(b, at, v);
        return b;
    };
    struct Case {
        const char* what;
        Bytes body;
    } cases[] = {
        {"slot count not the member count", with(counts, 4)},
        {"a slot naming a missing record", with(counts + 8 + 4, 3)},
        {"two slots naming one record", with(counts + 8 + 8, 1)},
        {"a negative slot", with(counts + 8, -1)},
        {"a huge record count", with(counts + 4, 0x7FFFFFFF)},
        {"a record count above the members", with(counts + 4, 4)},
        {"an unknown version", with(0, 5)},
        {"a huge restraint point count", with(counts + 8 + 12 + 368, 0x10000000)},
        {"a cut body", Bytes(good.begin(), good.begin() + 600)},
    };
    // The last two rows go wrong inside the first record: its restraint point count is at 190 +
    // 368 = 558, and the cut is at 600. The counts and slots before it are sound, yet none of them
    // may remain in the target.
    for (const Case& c : cases) {
        // Each row has a platform of its own, so the texts shown are that row's alone.
        HeadlessPlatform fresh;
        TFrameModel target;
        ThreeMembers(target);
        EXPECT_EQ(ReadChunk(target, c.body), 0) << c.what;
        EXPECT_EQ(Values(target.DesignData.Slots), (std::vector<int32_t>{0, 0, 0})) << c.what;
        EXPECT_EQ(target.DesignData.Records.Count(), 0) << c.what;
        EXPECT_EQ(fresh.ShownTexts(),
                  std::vector<std::string>{"The design data in this file could not be read. The design data have "
                                           "been reset to their defaults."})
            << c.what;
    }
}

TEST_F(DesignRecordFile, ClearingARecordClosesTheGap) {
    for (int m = 1; m <= 3; ++m) ASSERT_TRUE(model.DesignData.StoreRecord(m, Filled(float(m))));
    // Records are kept without gaps: the third moves to position 2 and member 3's slot drops from
    // 3 to 2 with it. A slot left at 3 would name a record that is gone.
    ASSERT_EQ(model.DesignData.ClearMemberRecord(2), 1);
    EXPECT_EQ(Values(model.DesignData.Slots), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(model.DesignData.Records.At(2).SectionProps[0], 3.0f);
    // Clearing a member that has no record gives 0.
    EXPECT_EQ(model.DesignData.ClearMemberRecord(2), 0);
}

TEST_F(DesignRecordFile, TheGoverningCaseKeepsTheFirstLargestAndTravelsAsNPlusN) {
    TDesignRecord r;
    const int N = model.LoadCases.Count();
    // The governing case is kept as case + kind * N, which leaves 0 free to mean that there is
    // none.
    r.UpdateGoverning(3, 0, 0, 1, N);
    EXPECT_EQ(r.GoverningCase[3], 0) << "0 never replaces 0";
    r.UpdateGoverning(3, 80, 0, 1, N);
    r.UpdateGoverning(3, 80, 0, 2, N);
    EXPECT_EQ(r.GoverningCase[3], 1) << "an equal value keeps the earlier case";
    // 95 beats 80, so kind 1 and case 2 are stored as 2 + 2 = 4.
    r.UpdateGoverning(3, 95, 1, 2, N);
    EXPECT_EQ(r.GoverningCase[3], 2 + N);
    // The bit marks check 3 as recorded. Check 4 has neither a bit nor a case, so the query for it
    // gives false.
    r.RecordedChecks = SetBit32(r.RecordedChecks, 3, true);
    ASSERT_TRUE(model.DesignData.StoreRecord(1, r));
    ASSERT_EQ(ReadChunk(model, ChunkBytes(model)), 1);
    int subKind = -1, index = -1;
    // The stored 4 is taken apart with the same N: it lies above 2, so the kind is 1 and the case
    // 4 - 2 = 2. Another number of load cases would split it differently.
    ASSERT_TRUE(model.DesignData.Records.At(1).GetGoverningCase(3, N, subKind, index));
    EXPECT_EQ(subKind, 1);
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(model.DesignData.Records.At(1).GetGoverningCase(4, N, subKind, index));
}

TEST_F(DesignRecordFile, AccessorsBitsAndConstraints) {
    TDesignRecord r;
    r.SetMinDepth(0.25);
    // The field is a float behind accessors that use double; 0.4 is not exact in a float, so it is
    // compared as one.
    r.SetMaxWidth(0.4);
    EXPECT_FLOAT_EQ(static_cast<float>(r.GetMinDepth()), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(r.GetMaxWidth()), 0.4f);
    r.SetLimit(3, true);
    EXPECT_TRUE(r.IsLimitSet(3));
    EXPECT_FALSE(r.IsLimitSet(2));
    r.SetLimit(3, false);
    EXPECT_EQ(r.LimitMask, 0u);
    EXPECT_EQ(SetBit32(0, 31, true), 0x80000000u);
    // Shifting a 32-bit value by 32 is undefined in C++, so a bit number above 31 has to be
    // answered without the shift.
    EXPECT_FALSE(TestBit32(0xFFFFFFFFu, 32));
    r.SetCheckResult(1, true);
    r.SetCheckResult(2, false);
    r.SetCheckResult(4, false);
    // Constraints 2 and 4 failed and 1 passed; those without a result are not counted.
    EXPECT_EQ(r.CountFailedConstraints(), 2);
    // Size limits: only the zero ones without force.
    r.MaxDepth = 0.0f;
    // MaxDepth is zero and takes the 0.5. MaxWidth holds 0.4 from above and keeps it, as the last
    // argument does not force the change.
    r.SetSizeLimits(0.2, 0.5, false);
    EXPECT_EQ(r.MaxDepth, 0.5f);
    EXPECT_EQ(r.MaxWidth, 0.4f);
    r.LengthFlags = DesignLength::Lcy;
    // Index 1 is Lcy. Its bit is set, so it is automatic only when the second argument is true;
    // index 0 has no bit set and is automatic anyway.
    EXPECT_FALSE(r.IsLengthAutomatic(1, false));
    EXPECT_TRUE(r.IsLengthAutomatic(1, true));
    EXPECT_TRUE(r.IsLengthAutomatic(0, false));
    // 0.00009 is less than one part in ten thousand, while 0.000002 is more than one in a million.
    EXPECT_TRUE(NearlyEqual4(1.0, 1.00009));
    EXPECT_FALSE(NearlyEqual6(1.0, 1.000002));
}

TEST_F(DesignRecordFile, DeflectionLimitsAreExpressionsOfTheEntryLength) {
    InitUnits();
    // This has to be a copy and not a reference, or there would be nothing to put back at the end.
    const TUnitSet saved = UnitSets()[GetUnitSet()];
    // A factor of 1000 makes a value left in display units stand out: L/250 of 6 m has to give
    // 0.024, not 24.
    ASSERT_TRUE(UseDisplayUnit(kDeflectionUnits, 1e3));
    TDesignRecord r;
    // Entry 3 is the 6 m member.
    EXPECT_NEAR(r.DeflectionLimits.LimitValue(1, model, 3), 0.024, 1e-12);
    // Without an entry L is one metre in the display unit.
    EXPECT_NEAR(r.DeflectionLimits.LimitValue(1, model, 0), 0.004, 1e-12);
    const std::string refused = "Cannot evaluate that expression for the deflection limit";
    // The texts are an incomplete one, a zero, a negative value and a division by zero; a limit
    // has to come out as a positive number. Each refusal shows one box, four in all.
    for (const char* text : {"L/", "0*L", "-L/250", "L/0"}) {
        r.DeflectionLimits.SetExpression(1, text);
        EXPECT_EQ(r.DeflectionLimits.CheckExpression(1, model, 3), 0) << text;
    }
    EXPECT_EQ(platform.ShownTexts(), (std::vector<std::string>{refused, refused, refused, refused}));
    // Axis 2 is refused and the old 0 stays; axis 1 is accepted.
    EXPECT_EQ(r.DeflectionLimits.SetAxis(1, 2), 0);
    EXPECT_EQ(r.DeflectionLimits.At(1).Axis, 0);
    EXPECT_EQ(r.DeflectionLimits.SetAxis(1, 1), 1);
    EXPECT_EQ(FindVariable(ProgramVariables(), "L"), nullptr) << "the variable goes again";
    UnitSets()[GetUnitSet()] = saved;
    // An empty list writes the three leading words only.
    TDeflectionLimitList none;
    EXPECT_EQ(BodyBytes(dir.File("limits.bin"), [&](TBinaryDataFile& f) { none.Write(f); }).size(), 12u);
}

// The checks take the value as the limit gives it, and no number for a text that is not an
// expression as a whole: "L/250x" is no L/250.
TEST_F(DesignRecordFile, EvaluateDeflectionLimitGivesNoNumberForABadText) {
    InitUnits();
    const TUnitSet saved = UnitSets()[GetUnitSet()];
    ASSERT_TRUE(UseDisplayUnit(kDeflectionUnits, 1e3));
    TDeflectionLimit limit;
    // A new limit has the text L/250, so the 6 m member gives 6 / 250 = 0.024.
    EXPECT_NEAR(EvaluateDeflectionLimit(limit, model, 3), 0.024, 1e-12);
    for (const char* text : {"L/250x", "", "L/", "M/250"}) {
        limit.Expression = text;
        // M/250 is well formed but names an unknown variable, and L/ stops halfway. The answer is
        // NaN and not 0, because 0 can be a true result.
        EXPECT_TRUE(std::isnan(EvaluateDeflectionLimit(limit, model, 3))) << text;
    }
    limit.Expression = "0*L";
    // CheckExpression refuses this same text, but here its value is passed on, so a caller has to
    // be ready for 0 as well as for NaN.
    EXPECT_EQ(EvaluateDeflectionLimit(limit, model, 3), 0);
    EXPECT_EQ(FindVariable(ProgramVariables(), "L"), nullptr) << "the variable goes again";
    UnitSets()[GetUnitSet()] = saved;
}

// A model read into a scratch model and traded into the document keeps its settings.
TEST_F(DesignRecordFile, CopiesAndTradesCarryTheDesignSettings) {
    model.DesignData.Settings = {8, 2};
    TFrameModel copy;
    ASSERT_EQ(CopyModelContents(model, copy), 1);
    EXPECT_EQ(copy.DesignData.Settings.Code, 8);
    TFrameModel other;
    // The trade works both ways: other takes the 8 and 2, and copy is left with what other started
    // with, the defaults.
    SwapModelContents(other, copy);
    EXPECT_EQ(other.DesignData.Settings.Code, 8);
    EXPECT_EQ(other.DesignData.Settings.FrameType, 2);
    EXPECT_EQ(copy.DesignData.Settings.Code, TDesignSettings{}.Code);
}

TEST_F(DesignRecordFile, InitFromTheEntryBringsBackTheDefaultsAndKeepsTheLists) {
    TSectionLibrary sections;
    // Entry 3, the 6 m member, reaches 7 m between its offset ends.
    model.Members.At(3).SetEndOffset(2, {1, 0, 0});
    // Filled sets values other than the defaults, such as Kx 0.7 and lengths of 6, 3, 6 and 2 m,
    // so a field that InitFromEntry passes over shows below.
    TDesignRecord r = Filled(1);
    r.SeismicCategory = 3;
    ASSERT_EQ(r.InitFromEntry(model, sections, 3), 1);
    EXPECT_EQ(r.DesignSection.group, 0);
    EXPECT_EQ(r.BestSection.section, 0);
    for (float length : {r.Lcx, r.Lcy, r.Lbx, r.Lby}) EXPECT_FLOAT_EQ(length, 7.0f);
    for (float limit : {r.MaxDepth, r.MinDepth, r.MaxWidth, r.MinWidth}) EXPECT_EQ(limit, 0.0f);
    // Filled had set the Lcy bit. Left set, it would keep the new Lcy from counting as automatic.
    EXPECT_EQ(r.LengthFlags, 0);
    EXPECT_EQ(r.Kx, 1.0f);
    EXPECT_EQ(r.Cb, 1.0f);
    EXPECT_EQ(r.Cmx, 1.0f);
    EXPECT_EQ(r.NetAreaFactor, 1.0f);
    EXPECT_EQ(r.Fabrication, 2);
    EXPECT_EQ(r.CompressionOption, 3);
    EXPECT_EQ(r.SpareValue, 10);
    EXPECT_EQ(r.LoadPosition, 1);
    EXPECT_EQ(r.WebHoleCount, 0);
    EXPECT_EQ(r.Efficiency[0], 0);
    EXPECT_EQ(r.GoverningCase[31], 0);
    EXPECT_EQ(r.RecordedChecks, 0u);
    EXPECT_EQ(r.LimitMask, 0u);
    EXPECT_EQ(r.LimitsEditTime, 0);
    // What Init leaves.
    EXPECT_EQ(r.SeismicCategory, 3);
    EXPECT_EQ(r.SpareList.Count(), 1);
    EXPECT_EQ(r.DeflectionLimits.At(2).Expression, "L/500");
    // The inner point stays at 3 m, while the last one follows the end of the member from 6 m to 7
    // m.
    ASSERT_EQ(r.RestraintPoints.Count(), 3);
    EXPECT_EQ(r.RestraintPoints.At(2).Position, 3.0);
    EXPECT_FLOAT_EQ(static_cast<float>(r.RestraintPoints.At(3).Position), 7.0f);
    // The table rebuilds only the records that exist.
    ASSERT_TRUE(model.DesignData.StoreRecord(1, Filled(2)));
    // Member 1's record gets Kx back from 0.7 to 1 and the 2 m of its own member. Member 3 must
    // not gain a record, so its slot stays 0.
    ASSERT_EQ(model.DesignData.RefreshAll(sections), 1);
    EXPECT_EQ(model.DesignData.Records.Count(), 1);
    EXPECT_EQ(model.DesignData.Records.At(1).Kx, 1.0f);
    EXPECT_FLOAT_EQ(model.DesignData.Records.At(1).Lcx, 2.0f);
    EXPECT_EQ(model.DesignData.SlotOf(3), 0);
}

}  // namespace
}  // namespace bw
