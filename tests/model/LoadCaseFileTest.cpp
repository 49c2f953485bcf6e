// The static load cases in the model file (chunk 8), against bytes built by hand.
#include <gtest/gtest.h>

#include "core/containers/Allocation.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "tests/model/LoadTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Builds static load cases in a TFrameModel, writes them as the body of a file chunk and compares
// the bytes, or feeds handmade bytes to the reader and inspects the resulting cases. AddCase fills
// the model, WriteBody goes from model to bytes and ReadBody from bytes to model, both through the
// same temporary file. The expected bytes are put together field by field, so a change of field
// order or width shows up even when reader and writer still agree. Other tests cover damaged
// input, failing allocation and loads that name joints or members outside the model.
class LoadCaseFile : public ::testing::Test {
protected:
    // Case numbers start at 1 and come back through the output argument. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    TLoadCase& AddCase(TFrameModel& m, int32_t type, const std::string& name) {
        int number = 0;
        EXPECT_EQ(m.LoadCases.AddCase(type, number), 0);
        m.LoadCases.Case(number).Name = name;
        return m.LoadCases.Case(number);
    }
    Bytes WriteBody(const TFrameModel& m) {
        return Written(path, [&](TBinaryDataFile& f) {
            int error = 0;
            m.LoadCases.WriteCases(f, error);
            EXPECT_EQ(error, 0);
        });
    }
    // Returns the reader's error instead of checking it, so that tests of damaged bodies can use
    // it too. The file object ends with the call, before a later WriteBody uses the same path.
    int ReadBody(TFrameModel& m, const Bytes& body) {
        TBinaryDataFile file;
        OpenWith(file, path, body);
        int error = 0;
        m.LoadCases.ReadCases(file, error);
        return error;
    }
    HeadlessPlatform platform;
    TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    std::string path = dir.File("cases.bin");
    TFrameModel model;
};

TEST_F(LoadCaseFile, OrdinaryCasesAreByteExact) {
    TLoadCase& a = AddCase(model, CaseType::Ordinary, "Dead");
    a.AddJointLoad(3, -1500.0, 2);
    a.AddJointLoad(4, 250.0, -6);
    AddCase(model, CaseType::Ordinary, "Empty");
    AddCase(model, CaseType::Ordinary, "Wind").AddJointLoad(1, 0.5, 1);

    Bytes expected;
    PutLong(expected, 1);
    PutLong(expected, 3);
    PutLong(expected, CaseType::Ordinary);
    PutText(expected, "Dead", 32);
    expected.push_back(0);
    // The three counts are joint, member and thermal loads, in that order. They stand ahead of all
    // the records of the case.
    for (int32_t count : {2, 0, 0}) PutLong(expected, count);
    PutLong(expected, 3), PutFloat(expected, -1500.0f), PutShort(expected, 2);
    PutLong(expected, 4), PutFloat(expected, 250.0f), PutShort(expected, -6);
    PutLong(expected, CaseType::Ordinary);
    PutText(expected, "Empty", 32);
    expected.push_back(0);
    // An empty case still writes its three counts: 3 * 4 = 12 zero bytes, followed by no records.
    PutZeros(expected, 12);
    PutLong(expected, CaseType::Ordinary);
    PutText(expected, "Wind", 32);
    expected.push_back(0);
    for (int32_t count : {1, 0, 0}) PutLong(expected, count);
    PutLong(expected, 1), PutFloat(expected, 0.5f), PutShort(expected, 1);

    const Bytes body = WriteBody(model);
    // 8 bytes of header, three cases of 4 + 32 + 1 + 12 = 49 bytes, and three joint loads of 4 + 4
    // + 2 = 10 bytes: 8 + 147 + 30 = 185.
    EXPECT_EQ(body.size(), 185u);
    EXPECT_EQ(body, expected);
}

TEST_F(LoadCaseFile, MemberAndThermalRecordsInTheirFieldOrder) {
    Bytes body;
    PutLong(body, 1);
    PutLong(body, 1);
    PutLong(body, CaseType::SelfWeight);
    PutText(body, "Self weight", 32);
    body.push_back(7);
    for (int32_t count : {0, 1, 1}) PutLong(body, count);
    // A member record is 4 + 2 + 5 * 4 = 26 bytes. The kind is stored with its self-weight mark,
    // 2014 and not 14.
    PutLong(body, 12), PutShort(body, 2014);
    for (float v : {0.5f, 0.25f, 3.0f, -100.0f, -200.0f}) PutFloat(body, v);  // left, right, aux, magnitudes
    // A thermal record is 4 + 2 + 4 * 4 = 22 bytes: member, axis, top and bottom temperature,
    // coefficient, depth.
    PutLong(body, 5), PutShort(body, 3);
    for (float v : {40.0f, 10.0f, 1.2e-5f, 0.3f}) PutFloat(body, v);
    ASSERT_EQ(body.size(), 8u + 49 + 26 + 22);

    ASSERT_EQ(ReadBody(model, body), 0);
    ASSERT_EQ(model.LoadCases.Count(), 1);
    const TLoadCase& lc = model.LoadCases.Case(1);
    EXPECT_EQ(lc.CaseType, CaseType::SelfWeight);
    EXPECT_EQ(lc.Name, "Self weight");
    EXPECT_EQ(lc.CaseFlag, 7);
    EXPECT_EQ(lc.Number, 1);
    ASSERT_EQ(lc.MemberLoads.Count(), 1);
    const TMemberLoad& w = lc.MemberLoads.At(1);
    EXPECT_EQ(w.Member, 12);
    EXPECT_EQ(w.Kind, 2014);
    EXPECT_DOUBLE_EQ(w.LeftDistance, 0.5);
    EXPECT_DOUBLE_EQ(w.RightDistance, 0.25);
    EXPECT_DOUBLE_EQ(w.AuxValue, 3.0);
    EXPECT_DOUBLE_EQ(w.LeftMagnitude, -100.0);
    EXPECT_DOUBLE_EQ(w.RightMagnitude, -200.0);
    // The record has no field for this; a load that was read starts out active.
    EXPECT_EQ(w.Active, 1);
    ASSERT_EQ(lc.ThermalLoads.Count(), 1);
    const TThermalLoad& t = lc.ThermalLoads.At(1);
    EXPECT_EQ(t.Member, 5);
    EXPECT_EQ(t.Axis, 3);
    EXPECT_DOUBLE_EQ(t.TopTemp, 40.0);
    EXPECT_DOUBLE_EQ(t.BottomTemp, 10.0);
    // The file holds singles and the model doubles. 1.2e-5 has no exact single, so the expected
    // value is the widened single; 40 and 10 are exact and need no cast.
    EXPECT_DOUBLE_EQ(t.ThermalCoeff, static_cast<double>(1.2e-5f));
    EXPECT_DOUBLE_EQ(t.Depth, static_cast<double>(0.3f));
    EXPECT_EQ(WriteBody(model), body);
}

TEST_F(LoadCaseFile, FactoredCasesCarryFiftyFactorsAndAreRebuiltAfterReading) {
    AddCase(model, CaseType::Ordinary, "G").AddJointLoad(1, 0.1, 2);
    TLoadCase& combined = AddCase(model, CaseType::Factored, "1.2G");
    combined.SetFactor(1, 1.2);
    // Names case 3, which comes after this one. The factor is stored all the same, although the
    // rebuild makes no use of it.
    combined.SetFactor(3, 1.5);
    AddCase(model, CaseType::Ordinary, "Q").AddJointLoad(2, 7.0, 2);
    ASSERT_EQ(model.LoadCases.RebuildFactoredCases(true), 0);

    const Bytes body = WriteBody(model);
    // A factored case is 4 + 32 + 1 bytes followed by 50 singles and 50 flag bytes, 37 + 250 =
    // 287. It writes neither load counts nor loads.
    ASSERT_EQ(body.size(), 8u + (49 + 10) + 287 + (49 + 10));
    // Skips the header, the whole first case (49 + 10) and then type, name and flag of the second.
    // The inclusion flags start 50 * 4 = 200 bytes further on.
    const std::size_t factors = 8 + 59 + 4 + 33;
    Bytes expected;
    PutFloat(expected, 1.2f);
    PutFloat(expected, 0.0f);
    PutFloat(expected, 1.5f);
    EXPECT_EQ(Bytes(body.begin() + factors, body.begin() + factors + 12), expected);
    EXPECT_EQ(body[factors + 200], 1);
    EXPECT_EQ(body[factors + 201], 0);
    EXPECT_EQ(body[factors + 202], 1);

    TFrameModel back;
    ASSERT_EQ(ReadBody(back, body), 0);
    TLoadCase& read = back.LoadCases.Case(2);
    EXPECT_TRUE(read.IsFactored());
    EXPECT_EQ(read.JointLoads.Count(), 0) << "not stored: empty until rebuilt";
    EXPECT_DOUBLE_EQ(read.GetFactor(1), static_cast<double>(1.2f));
    EXPECT_DOUBLE_EQ(read.GetFactor(3), 1.5);
    EXPECT_EQ(read.IsFactorIncluded(3), 1);
    // A stored 0.1 is the single nearest to it.
    EXPECT_EQ(back.LoadCases.Case(1).JointLoads.At(1).Magnitude, static_cast<double>(0.1f));
    ASSERT_EQ(back.LoadCases.RebuildFactoredCases(false), 0);
    ASSERT_EQ(read.JointLoads.Count(), 1) << "only earlier cases combine";
    // Both operands went through the file as singles, so the product is that of the widened
    // singles and not 1.2 * 0.1.
    EXPECT_DOUBLE_EQ(read.JointLoads.At(1).Magnitude, static_cast<double>(1.2f) * static_cast<double>(0.1f));
}

TEST_F(LoadCaseFile, AModelSavedWithoutCasesReadsBackWithout) {
    Bytes body;
    PutLong(body, 1);
    PutLong(body, 0);
    TFrameModel m;
    int number = 0;
    // The model starts with a case, so the count of 0 below shows that reading replaces the list
    // and does not add to it.
    m.LoadCases.AddCase(CaseType::Ordinary, number);
    EXPECT_EQ(ReadBody(m, body), 0);
    EXPECT_EQ(m.LoadCases.Count(), 0);
}

TEST_F(LoadCaseFile, ABodyWithABadCaseCountGivesOneEmptyCase) {
    // One above the limit of 50, and one below zero. Both give error 1 and leave a fresh ordinary
    // case, unlike the damaged bodies below, which leave the list empty.
    for (int32_t n : {51, -3}) {
        Bytes body;
        PutLong(body, 1);
        PutLong(body, n);
        TFrameModel m;
        EXPECT_EQ(ReadBody(m, body), 1) << n;
        ASSERT_EQ(m.LoadCases.Count(), 1) << n;
        EXPECT_EQ(m.LoadCases.Case(1).CaseType, CaseType::Ordinary);
        EXPECT_EQ(m.LoadCases.Case(1).Name, "");
    }
}

TEST_F(LoadCaseFile, DamagedBodiesAreRefused) {
    // A body of one case that ends right after its three load counts; J is the number of joint
    // loads it claims to have.
    const auto header = [](int32_t type, int32_t J) {
        Bytes b;
        PutLong(b, 1);
        PutLong(b, 1);
        PutLong(b, type);
        PutText(b, "X", 32);
        b.push_back(0);
        PutLong(b, J);
        PutLong(b, 0);
        PutLong(b, 0);
        return b;
    };
    Bytes huge = header(CaseType::Ordinary, 0x7FFFFFFF);  // more loads than the file holds
    Bytes negative = header(CaseType::Ordinary, -1);
    Bytes truncated = header(CaseType::Ordinary, 2);
    // One full record where the header promises two.
    PutLong(truncated, 1), PutFloat(truncated, 1.0f), PutShort(truncated, 1);
    Bytes badType = header(9, 0);
    // For a factored case the 12 bytes of counts are taken as the start of the 250 bytes of
    // factors, so the file ends too early.
    Bytes shortFactors = header(CaseType::Factored, 0);
    const struct {
        const Bytes* body;
        int error;
    } rows[] = {{&huge, FileError::EndOfFile},
                {&negative, FileError::EndOfFile},
                {&truncated, FileError::EndOfFile},
                {&badType, 1},
                {&shortFactors, FileError::EndOfFile}};
    for (const auto& r : rows) {
        TFrameModel m;
        EXPECT_EQ(ReadBody(m, *r.body), r.error);
        EXPECT_EQ(m.LoadCases.Count(), 0);
    }
}

TEST_F(LoadCaseFile, RunningOutOfMemoryEmptiesTheList) {
    TLoadCase& lc = AddCase(model, CaseType::Ordinary, "Many");
    for (int i = 1; i <= 100; ++i) lc.AddJointLoad(i, 1.0, 2);
    const Bytes body = WriteBody(model);
    TFrameModel back;
    TBinaryDataFile file;
    OpenWith(file, path, body);
    int error = 0;
    {
        // The failure is limited to this block, so the checks below run with allocation working
        // again.
        ScopedAllocationFailure failure(2);  // the case is made, its loads are not
        back.LoadCases.ReadCases(file, error);
    }
    EXPECT_EQ(error, kErrorOutOfMemory);
    EXPECT_EQ(back.LoadCases.Count(), 0);
}

TEST_F(LoadCaseFile, LoadsNamingJointsOrMembersOutsideTheModelAreFound) {
    TLoadCase& lc = AddCase(model, CaseType::Ordinary, "A");
    lc.AddJointLoad(2, 1.0, -6);
    lc.AddMemberLoad(3, 4, 0, 0, 1, 1, 0, false, 1.0);
    lc.AddThermalLoad(3, 2, 1, 1, 1, 1);
    int c = 0, family = 0, load = 0;
    // The first two arguments are the numbers of joints and members. With 2 and 3 every load fits,
    // and direction -6 is valid.
    EXPECT_FALSE(model.LoadCases.FindInvalidLoad(2, 3, c, family, load));
    EXPECT_TRUE(model.LoadCases.FindInvalidLoad(1, 3, c, family, load));
    EXPECT_EQ(family, LoadFamily::Joint);
    // Member 3 is now outside. The thermal load names it as well, but the member load is the one
    // reported.
    EXPECT_TRUE(model.LoadCases.FindInvalidLoad(2, 2, c, family, load));
    EXPECT_EQ(family, LoadFamily::Member);
    // Joint 2 exists, but directions end at 6 in size, so the direction alone makes the load
    // invalid.
    lc.SetJointLoadDirection(1, 7);
    EXPECT_TRUE(model.LoadCases.FindInvalidLoad(2, 3, c, family, load));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(load, 1);
}

}  // namespace
}  // namespace bw
