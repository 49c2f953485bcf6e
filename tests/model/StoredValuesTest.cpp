// Every real a model stores, at the limits of what the model file holds and beyond them:
// at a limit it comes back from the file equal; beyond, the model is not saved, the old
// file stays and the message names the item and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "model/records/StoredValues.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// A model with one record of every kind: two joints, a member, a spring member, a support,
// a spring, a mass, an ordinary case with a joint and a member load and two thermal loads
// (the second of equal temperatures, so that its depth is not used), and a factored case.
void BuildEveryRecord(TFrameModel& model) {
    // Initialising first lets the tests call this again on a model they have spoilt: it starts
    // over instead of adding a second set of records.
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    TJointSupport support;
    support.Joint = 1;
    support.Directions = Flags({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(model.Supports.Add(support));
    TJointSpring spring;
    spring.Joint = 2;
    spring.Direction = 1;
    spring.Stiffness = 1000.0f;
    ASSERT_TRUE(model.Springs.Add(spring));
    TJointMass mass;
    mass.Joint = 2;
    ASSERT_TRUE(model.Masses.Add(mass));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(c);
    ASSERT_EQ(lc.AddJointLoad(2, -10.0, 2), 0);
    ASSERT_EQ(lc.AddMemberLoad(1, 14, 0, 0, -1, -1, 0, false, 4.0), 0);
    // Top 10 and bottom -10 differ, so this load needs its depth of 0.3. With a depth above 0 the
    // tests can push its temperatures to their limits without meeting the depth rule.
    ASSERT_EQ(lc.AddThermalLoad(1, 2, 10, -10, 1.2e-5, 0.3), 0);
    ASSERT_EQ(lc.AddThermalLoad(1, 3, 20, 20, 1.2e-5, 1.0), 0);
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Factored, c), 0);
    // Case 2 takes case 1 with a factor of 1.5, the pair that the field table calls the factor of
    // load case 2 for load case 1.
    model.LoadCases.Case(c).SetFactor(1, 1.5);
}

// One stored real, with a way to set it and to read it back as a double. Records keep some values
// as float and some as double, so the two functions hide that difference and the tests can run one
// loop over the table.
struct TField {
    const char* name;  // as the message names the field and its item
    TStoredField field;
    int component;
    std::function<void(TFrameModel&, double)> set;
    std::function<double(const TFrameModel&)> get;
};

TLoadCase& Case1(TFrameModel& m) { return m.LoadCases.Case(1); }
const TLoadCase& Case1(const TFrameModel& m) { return const_cast<TFrameModel&>(m).LoadCases.Case(1); }

// Builds the table that drives both limit tests. Entries with a name have the start of their
// message checked as well; an empty name leaves that check out. The record numbers in the
// functions fit the model of BuildEveryRecord.
std::vector<TField> EveryStoredField() {
    std::vector<TField> fields = {
        {"x coordinate of joint 2", TStoredField::Coordinate, 1,
         [](TFrameModel& m, double v) { m.Joints.At(2).Position.x = v; },
         [](const TFrameModel& m) { return m.Joints.At(2).Position.x; }},
        {"z coordinate of joint 2", TStoredField::Coordinate, 3,
         [](TFrameModel& m, double v) { m.Joints.At(2).Position.z = v; },
         [](const TFrameModel& m) { return m.Joints.At(2).Position.z; }},
        {"y component of the orientation of joint 1", TStoredField::Orientation, 2,
         [](TFrameModel& m, double v) { m.Joints.At(1).Orientation.y = v; },
         [](const TFrameModel& m) { return m.Joints.At(1).Orientation.y; }},
        {"roll angle of member 1", TStoredField::RollAngle, 1,
         [](TFrameModel& m, double v) { m.Members.At(1).RollAngle = v; },
         [](const TFrameModel& m) { return m.Members.At(1).RollAngle; }},
        {"z offset at end 2 of member 1", TStoredField::EndOffset, 6,
         [](TFrameModel& m, double v) { m.Members.At(1).SetEndOffset(2, {0, 0, v}); },
         [](const TFrameModel& m) { return m.Members.At(1).EndOffsets[1].z; }},
        {"roll angle of spring member 1", TStoredField::RollAngle, 1,
         [](TFrameModel& m, double v) { m.SpringMembers.At(1).RollAngle = v; },
         [](const TFrameModel& m) { return m.SpringMembers.At(1).RollAngle; }},
        {"x offset at end 1 of spring member 1", TStoredField::EndOffset, 1,
         [](TFrameModel& m, double v) { m.SpringMembers.At(1).SetEndOffset(1, {v, 0, 0}); },
         [](const TFrameModel& m) { return m.SpringMembers.At(1).EndOffsets[0].x; }},
        {"magnitude of joint load 1 of load case 1", TStoredField::JointLoad, 1,
         [](TFrameModel& m, double v) { Case1(m).JointLoads.At(1).Magnitude = v; },
         [](const TFrameModel& m) { return Case1(m).JointLoads.At(1).Magnitude; }},
        {"factor of load case 2 for load case 1", TStoredField::CaseFactor, 1,
         [](TFrameModel& m, double v) { m.LoadCases.Case(2).SetFactor(1, v); },
         [](const TFrameModel& m) { return const_cast<TFrameModel&>(m).LoadCases.Case(2).GetFactor(1); }},
    };
    // Six components per record, numbered from 1 while the arrays start at 0. The lambdas capture
    // k by value because they are called after the loop has ended.
    for (int k = 1; k <= 6; ++k) {
        fields.push_back({"", TStoredField::SpringMemberStiffness, k,
                          [k](TFrameModel& m, double v) { m.SpringMembers.At(1).Stiffnesses[k - 1] = v; },
                          [k](const TFrameModel& m) { return m.SpringMembers.At(1).Stiffnesses[k - 1]; }});
        fields.push_back({"", TStoredField::SupportDisplacement, k,
                          [k](TFrameModel& m, double v) { m.Supports.At(1).Displacements[k - 1] = float(v); },
                          [k](const TFrameModel& m) { return double(m.Supports.At(1).Displacements[k - 1]); }});
        fields.push_back({"", TStoredField::SpringStiffness, k,
                          [k](TFrameModel& m, double v) {
                              // A spring holds a single stiffness with its direction, so the
                              // direction is set to k too; otherwise the six entries would test
                              // the same one.
                              m.Springs.At(1).Direction = int16_t(k);
                              m.Springs.At(1).Stiffness = float(v);
                          },
                          [](const TFrameModel& m) { return double(m.Springs.At(1).Stiffness); }});
        fields.push_back({"", TStoredField::Mass, k,
                          [k](TFrameModel& m, double v) { m.Masses.At(1).Masses[k - 1] = float(v); },
                          [k](const TFrameModel& m) { return double(m.Masses.At(1).Masses[k - 1]); }});
    }
    // A pointer to member picks the field, so one helper makes the setter and getter for each of
    // the five values of member load 1.
    const auto memberLoad = [](TStoredField f, double TMemberLoad::*value) {
        return TField{"", f, 1, [value](TFrameModel& m, double v) { Case1(m).MemberLoads.At(1).*value = v; },
                      [value](const TFrameModel& m) { return Case1(m).MemberLoads.At(1).*value; }};
    };
    fields.push_back(memberLoad(TStoredField::LoadFirstDistance, &TMemberLoad::LeftDistance));
    fields.push_back(memberLoad(TStoredField::LoadSecondDistance, &TMemberLoad::RightDistance));
    fields.push_back(memberLoad(TStoredField::LoadFirstMagnitude, &TMemberLoad::LeftMagnitude));
    fields.push_back(memberLoad(TStoredField::LoadSecondMagnitude, &TMemberLoad::RightMagnitude));
    fields.push_back(memberLoad(TStoredField::LoadAuxValue, &TMemberLoad::AuxValue));
    // Does the same for thermal loads but takes the load number too, since the depth is tested on
    // load 2 and the other values on load 1.
    const auto thermalLoad = [](TStoredField f, double TThermalLoad::*value, int load) {
        return TField{"", f, 1, [value, load](TFrameModel& m, double v) { Case1(m).ThermalLoads.At(load).*value = v; },
                      [value, load](const TFrameModel& m) { return Case1(m).ThermalLoads.At(load).*value; }};
    };
    fields.push_back(thermalLoad(TStoredField::TopTemperature, &TThermalLoad::TopTemp, 1));
    fields.push_back(thermalLoad(TStoredField::BottomTemperature, &TThermalLoad::BottomTemp, 1));
    fields.push_back(thermalLoad(TStoredField::ThermalCoefficient, &TThermalLoad::ThermalCoeff, 1));
    // Any depth the file holds, where the temperatures are equal and leave it unused.
    fields.push_back(thermalLoad(TStoredField::ThermalDepth, &TThermalLoad::Depth, 2));
    return fields;
}

class StoredValues : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    TempDir dir;
    // Initialised from dir, which therefore has to be declared before it.
    std::string path = dir.File("limits.bwd");
};

TEST_F(StoredValues, EveryFieldAtItsLimitsComesBackFromTheFileEqual) {
    for (const TField& f : EveryStoredField()) {
        // The lower limit depends on the field: 0 for those that may not be negative, otherwise
        // the negative of the largest single.
        for (double limit : {LowestStoredValue(f.field), LargestStoredValue()}) {
            SCOPED_TRACE(::testing::Message() << int(f.field) << "." << f.component << " = " << limit);
            // A fresh model for each value keeps a limit set for one field from affecting the
            // next.
            TFrameModel model;
            BuildEveryRecord(model);
            f.set(model, limit);
            platform.boxes.Clear();
            ASSERT_EQ(WriteModelFile(model, path), 1);
            TFrameModel back;
            ASSERT_EQ(ReadModelFile(back, path), 1);
            EXPECT_TRUE(platform.ShownTexts().empty());
            // Exact equality is right here: both limits are values a single holds exactly, so the
            // trip from double to single and back loses nothing.
            EXPECT_EQ(f.get(back), limit);
        }
    }
}

TEST_F(StoredValues, AFieldBeyondItsLimitsIsNotSavedNamingItAndTheOldFileStays) {
    TFrameModel model;
    BuildEveryRecord(model);
    ASSERT_EQ(WriteModelFile(model, path), 1);
    // The bytes of a good save are the reference: after each refused save the file must still
    // match them exactly.
    const Bytes before = FileBytes(path);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TField& f : EveryStoredField()) {
        const double lowest = LowestStoredValue(f.field);
        // 1e39 lies above the largest single of about 3.4e38, though it is an ordinary double. The
        // last value suits the field: -0.001 where negatives are refused, and -1e39 where they are
        // allowed, since a small negative would be stored there.
        for (double beyond : {1e39, -1e300, nan, -std::numeric_limits<double>::infinity(),
                              lowest == 0.0 ? -1e-3 : -1e39}) {
            SCOPED_TRACE(::testing::Message() << int(f.field) << "." << f.component << " = " << beyond);
            // Rebuilding removes the bad value of the round before, which would otherwise be
            // reported in place of the present one.
            BuildEveryRecord(model);
            f.set(model, beyond);
            platform.boxes.Clear();
            EXPECT_EQ(WriteModelFile(model, path), 0);
            ASSERT_EQ(platform.ShownTexts().size(), 1u);
            const std::string text = platform.ShownTexts()[0];
            if (*f.name != 0) {
                // Searching backwards from position 0 can match at the start alone, so this checks
                // that the text begins with the field's name.
                EXPECT_EQ(text.rfind(std::string("The ") + f.name + " must be a number from ", 0), 0u) << text;
            }
            // The range in the message must show the field's own lower limit, with numbers printed
            // with a three-digit exponent.
            EXPECT_NE(text.find(lowest == 0.0 ? "from 0 to 3.40282e+038" : "from -3.40282e+038 to 3.40282e+038"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("The model was not saved."), std::string::npos) << text;
            EXPECT_EQ(FileBytes(path), before);
        }
    }
}

TEST_F(StoredValues, SpringsAndMassesNameTheirJointAndDirection) {
    TFrameModel model;
    BuildEveryRecord(model);
    // Direction 5 must come out as "about Y", a rotation, and the joint named is the spring's
    // joint 2. The negative stiffness is refused though it is well within the range of a single.
    model.Springs.At(1).Direction = 5;
    model.Springs.At(1).Stiffness = -2.0f;
    EXPECT_EQ(StoredValueFaultText(*FirstUnstorableValue(model)),
              "The spring stiffness about Y of joint 2 must be a number from 0 to 3.40282e+038 (in SI units).");
    BuildEveryRecord(model);
    // Index 2 is the third direction, so the text says "along Z". The spring was put right by the
    // rebuild, which leaves this as the fault to be found.
    model.Supports.At(1).Displacements[2] = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StoredValueFaultText(*FirstUnstorableValue(model)),
              "The support displacement along Z of joint 1 must be a number from -3.40282e+038 to 3.40282e+038 "
              "(in SI units).");
    BuildEveryRecord(model);
    // The untouched model has no fault, so the two above came from the values set here.
    EXPECT_FALSE(FirstUnstorableValue(model).has_value());
}

// A text is refused at its first character without a Windows-1252 form; "?", the
// code page's own characters above 0x7F and the first label before the case name count.
TEST_F(StoredValues, TextsAreRefusedAtTheirFirstCharacterTheFileCannotHold) {
    struct Case {
        const char* what;
        std::function<void(TFrameModel&)> set;
        const char* refusal;  // empty: stored
    };
    // The labels mix characters on purpose: "ä" has a form in the code page and is passed over,
    // "α" is the first without one and is quoted, and the character behind it is not mentioned. In
    // the row that spoils two texts, the joint label is reported although the case name was set
    // first.
    const Case cases[] = {
        {"a question mark and the euro sign", [](TFrameModel& m) { m.Members.At(1).Label = "Tr\u00e4ger? \u20ac"; }, ""},
        {"a member label", [](TFrameModel& m) { m.Members.At(1).Label = "Tr\u00e4ger \u03b1\u6881"; },
         "The label of member 1 holds \"\u03b1\", a character the model file cannot store."},
        {"a joint label", [](TFrameModel& m) { m.Joints.At(2).Label = "\u6881"; },
         "The label of joint 2 holds \"\u6881\", a character the model file cannot store."},
        {"a spring member label", [](TFrameModel& m) { m.SpringMembers.At(1).Label = "k\u2082"; },
         "The label of spring member 1 holds \"\u2082\", a character the model file cannot store."},
        {"a case name after a label", [](TFrameModel& m) {
             m.LoadCases.Case(2).Name = "\u0394";
             m.Joints.At(1).Label = "\u03c6";
         },
         "The label of joint 1 holds \"\u03c6\", a character the model file cannot store."},
        {"a case name", [](TFrameModel& m) { m.LoadCases.Case(2).Name = "Wind \u2191"; },
         "The name of load case 2 holds \"\u2191\", a character the model file cannot store."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFrameModel model;
        BuildEveryRecord(model);
        c.set(model);
        const auto fault = FirstUnstorableValue(model);
        // An empty refusal marks a row whose text can be stored; there is no fault to put into
        // words, so the row ends here.
        if (*c.refusal == 0) {
            EXPECT_FALSE(fault.has_value());
            continue;
        }
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(StoredValueFaultText(*fault), c.refusal);
    }
}

// A thermal load whose temperatures differ bends its member over its depth: without one
// the bending would be lost, so the model is neither saved nor opened, naming the load.
TEST_F(StoredValues, AThermalGradientWithoutADepthIsNeitherSavedNorOpened) {
    const std::string refusal =
        "The depth of thermal load 1 of load case 1 must be more than 0: its top and bottom temperatures differ.";
    // The rows close in on both limits. Temperatures 1e-6 apart need a depth, those 0.9e-6 apart
    // do not, and any depth above 0 will do, even 1e-9. With equal temperatures even a depth of -1
    // is accepted, as it is not used.
    struct Case {
        double top, bottom, depth;
        bool refused;
    } cases[] = {
        {10, -10, 0.0, true},
        {10, -10, -0.3, true},
        {0, 1e-6, 0.0, true},
        {10, -10, 1e-9, false},
        {20, 20 + 0.9e-6, 0.0, false},  // too close to bend the member: the depth is not used
        {-5, -5, -1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << " / " << c.bottom << " over " << c.depth);
        TFrameModel model;
        BuildEveryRecord(model);
        TThermalLoad& load = Case1(model).ThermalLoads.At(1);
        load.TopTemp = c.top;
        load.BottomTemp = c.bottom;
        load.Depth = c.depth;
        const auto fault = FirstUnstorableValue(model);
        // The check of the whole model and the check of the single load must agree, wording
        // included. An empty string stands for no fault.
        EXPECT_EQ(fault ? StoredValueFaultText(*fault) : "", c.refused ? refusal : "");
        EXPECT_EQ(ThermalDepthRefusal(load, "thermal load 1 of load case 1"), c.refused ? refusal : "");
        platform.boxes.Clear();
        // The save follows the same verdict: 0 for a refused row, 1 for one that is stored.
        EXPECT_EQ(WriteModelFile(model, path), c.refused ? 0 : 1);
    }

    // A file that holds one (written by another program) does not open.
    TFrameModel model;
    BuildEveryRecord(model);
    // 0.4375 is 7/16, so the conversion to a single is exact and gives the bits 0x3EE00000, which
    // lie in the file as 3E E0 00 00.
    const double depth = 0.4375;  // exact in a single, and no other value of the model
    Case1(model).ThermalLoads.At(1).Depth = depth;
    ASSERT_EQ(WriteModelFile(model, path), 1);
    Bytes bytes = FileBytes(path);
    // The file holds a single as a big-endian long.
    const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(depth));
    const uint8_t pattern[] = {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    ASSERT_NE(at, bytes.end());
    // The pattern may occur just once: with a second match the bytes changed below might belong to
    // some other value.
    ASSERT_EQ(std::search(at + 1, bytes.end(), std::begin(pattern), std::end(pattern)), bytes.end());
    // Four zero bytes are a single of 0.0. The length of the file stays the same and the
    // temperatures stay 10 and -10, so the missing depth is the one thing wrong with the load.
    std::fill(at, at + sizeof pattern, uint8_t{0});
    WriteBytes(path, bytes);
    platform.boxes.Clear();
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 0);
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    // The refusal is looked for inside the message, which leaves room for other words around it
    // when a file is opened.
    EXPECT_NE(platform.ShownTexts()[0].find(refusal), std::string::npos) << platform.ShownTexts()[0];
}

// A value of a chunk the record checks do not cover still keeps the old file.
TEST_F(StoredValues, AnyOtherValueThatComesOutInfiniteKeepsTheOldFileNamingItsChunk) {
    TFrameModel model;
    BuildEveryRecord(model);
    int number = 0;
    ASSERT_EQ(model.TimeHistoryCases.AddCase(1, number), 0);
    ASSERT_EQ(WriteModelFile(model, path), 1);
    const Bytes before = FileBytes(path);
    // 1e300 is finite as a double but becomes infinite as a single. The record checks do not look
    // at time history cases, so it shows up during writing and the message can name the chunk but
    // not the field.
    model.TimeHistoryCases.Case(number).TimeStep = 1e300;
    platform.boxes.Clear();
    EXPECT_EQ(WriteModelFile(model, path), 0);
    EXPECT_EQ(platform.ShownTexts(),
              std::vector<std::string>{"The Time History Load Cases of the model hold a value that a model file can "
                                       "not hold; the model was not saved."});
    // The fault is met while a file is being written, yet the earlier file must be unchanged byte
    // for byte.
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
}  // namespace bw
