// The lateral restraint points of a design record: the rules that keep the list one
// member's description, the type names and codes, and the stored form with the streams
// it refuses.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "model/design/RestraintPoints.h"
#include "sections/SectionMessages.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;
using namespace RestraintType;

std::vector<double> Positions(const TRestraintPointList& l) {
    std::vector<double> p;
    for (int i = 1; i <= l.GetCount(); ++i) p.push_back(l.GetPosition(i));
    return p;
}

// Points at the positions, inner ones partial at the top and lateral at the bottom.
TRestraintPointList Points(std::initializer_list<double> positions) {
    TRestraintPointList l;
    l.Reset(*(positions.end() - 1));
    int i = 2;
    for (double x : positions) {
        if (x > 0 && x < *(positions.end() - 1)) {
            EXPECT_TRUE(l.InsertPoint(i++, Partial, Lateral, x));
        }
    }
    return l;
}

TEST(RestraintPointsTest, ResetGivesTwoFullPoints) {
    TRestraintPointList l;
    l.Reset(6);
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 6}));
    for (int i : {1, 2})
        for (int f : {RestraintFlange::Top, RestraintFlange::Bottom}) EXPECT_EQ(l.GetType(i, f), Full);
    EXPECT_EQ(l.GetTypeName(1, RestraintFlange::Top), "Full");
}

TEST(RestraintPointsTest, SetLengthDropsThePointsBeyondIt) {
    TRestraintPointList l = Points({0, 3, 5, 6});
    l.SetLength(4);
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 3, 4}));
    TRestraintPointList same = Points({0, 3, 5, 6});
    same.SetLength(6.00005);
    EXPECT_EQ(Positions(same), (std::vector<double>{0, 3, 5, 6}));
}

TEST(RestraintPointsTest, EndsRefuseLateralAndContinuous) {
    TRestraintPointList l = Points({0, 2, 4, 6});
    EXPECT_FALSE(l.SetType(1, Lateral, RestraintFlange::Top));
    EXPECT_FALSE(l.SetType(4, Continuous, RestraintFlange::Bottom));
    EXPECT_EQ(l.GetType(1, RestraintFlange::Top), Full);
    EXPECT_TRUE(l.SetType(2, Lateral, RestraintFlange::Top));
    EXPECT_EQ(l.GetType(2, RestraintFlange::Top), Lateral);
    EXPECT_TRUE(l.SetType(1, FullRotational, RestraintFlange::Bottom));
    EXPECT_FALSE(l.SetType(2, 9, RestraintFlange::Top));
    EXPECT_TRUE(l.SetTypeByName(3, "PR", RestraintFlange::Bottom));
    EXPECT_EQ(l.GetType(3, RestraintFlange::Bottom), PartialRotational);
    EXPECT_FALSE(l.SetTypeByName(3, "full", RestraintFlange::Bottom));
    EXPECT_FALSE(l.SetTypeByName(1, "L", RestraintFlange::Top));
}

TEST(RestraintPointsTest, InsertAndDeleteKeepTheEnds) {
    TRestraintPointList l = Points({0, 6});
    EXPECT_FALSE(l.InsertPoint(1, Full, Full, 1));
    EXPECT_FALSE(l.InsertPoint(3, Full, Full, 1));
    EXPECT_TRUE(l.InsertPoint(2, Lateral, Unrestrained, 2));
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 2, 6}));
    // A point given outside its neighbours is kept between them.
    EXPECT_TRUE(l.InsertPoint(3, Full, Full, 9));
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 2, 6, 6}));
    EXPECT_FALSE(l.DeletePoint(1));
    EXPECT_FALSE(l.DeletePoint(4));
    EXPECT_TRUE(l.DeletePoint(3));
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 2, 6}));
}

TEST(RestraintPointsTest, SetPositionMovesInnerPointsBetweenNeighbours) {
    TRestraintPointList l = Points({0, 2, 4, 6});
    EXPECT_TRUE(l.SetPosition(2, 3));
    EXPECT_FALSE(l.SetPosition(2, 5));
    EXPECT_FALSE(l.SetPosition(1, 1));
    // The last point sets the length.
    EXPECT_FALSE(l.SetPosition(4, 3.5));
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 3, 3.5}));
}

TEST(RestraintPointsTest, SetCountKeepsTheLastPointLast) {
    TRestraintPointList l = Points({0, 6});
    EXPECT_FALSE(l.SetCount(1));
    ASSERT_TRUE(l.SetCount(4));
    EXPECT_EQ(Positions(l), (std::vector<double>{0, 0, 0, 6}));
    EXPECT_EQ(l.GetType(2, RestraintFlange::Top), None);
    EXPECT_EQ(l.GetType(3, RestraintFlange::Bottom), None);
    EXPECT_EQ(l.GetType(4, RestraintFlange::Top), Full);
    TRestraintPointList s = Points({0, 1, 2, 3, 6});
    ASSERT_TRUE(s.SetCount(3));
    EXPECT_EQ(Positions(s), (std::vector<double>{0, 1, 6}));
}

TEST(RestraintPointsTest, NamesCodesAndParsing) {
    const struct {
        int32_t type;
        const char* name;
        const char* code;
    } kTypes[] = {{FullRotational, "Full+Rot.", "FR"}, {PartialRotational, "Partial+Rot.", "PR"},
                  {None, "", "U"},        {Unrestrained, "Unrestrained", "U"},
                  {Lateral, "Lateral", "L"}, {Partial, "Partial", "P"},
                  {Full, "Full", "F"},       {Continuous, "Continuous", "C"},
                  {7, "", ""}};
    for (const auto& t : kTypes) {
        EXPECT_EQ(RestraintTypeName(t.type), t.name) << t.type;
        EXPECT_EQ(RestraintTypeCode(t.type), t.code) << t.type;
    }
    const struct {
        const char* text;
        int32_t type;
        bool known;
    } kTexts[] = {{"FR", FullRotational, true}, {"fr", FullRotational, true}, {"Partial+Rot.", PartialRotational, true},
                  {"u", Unrestrained, true},    {"Lateral", Lateral, true},   {"p", Partial, true},
                  {"f", Full, true},            {"C", Continuous, true},      {"full", None, false},
                  {"", None, false},            {"F ", None, false}};
    for (const auto& t : kTexts) {
        int32_t type = 99;
        EXPECT_EQ(ParseRestraintType(t.text, type), t.known) << t.text;
        EXPECT_EQ(type, t.type) << t.text;
    }
}

class RestraintPointFile : public ::testing::Test {
protected:
    Bytes Write(const TRestraintPointList& l) {
        return BodyBytes(dir.File("points.bin"), [&](TBinaryDataFile& f) { l.Write(f); });
    }
    // Reads the bytes into the list; the file's first error.
    int Read(TRestraintPointList& l, const Bytes& b) {
        TBinaryDataFile file;
        OpenBytes(file, dir.File("in.bin"), b);
        l.Read(file);
        return file.GetFirstError();
    }
    static void PutLong(Bytes& b, std::size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<uint8_t>(uint32_t(v) >> (24 - 8 * i));
    }
    static void PutFloat(Bytes& b, std::size_t at, float v) { PutLong(b, at, std::bit_cast<int32_t>(v)); }
    TempDir dir;
};

TEST_F(RestraintPointFile, RoundTripIsFourPlusTwentyBytesAPoint) {
    TRestraintPointList l = Points({0, 2.5, 6});
    ASSERT_TRUE(l.SetType(1, FullRotational, RestraintFlange::Bottom));
    const Bytes b = Write(l);
    ASSERT_EQ(b.size(), 4u + 20u * 3);
    EXPECT_EQ(GetLong(b, 0), 3);
    // Point 2: position, top, bottom, two zero words, high byte first.
    EXPECT_EQ(std::bit_cast<float>(GetLong(b, 24)), 2.5f);
    EXPECT_EQ(GetLong(b, 28), Partial);
    EXPECT_EQ(GetLong(b, 32), Lateral);
    EXPECT_EQ(GetLong(b, 36), 0);
    EXPECT_EQ(GetLong(b, 40), 0);
    EXPECT_EQ(GetLong(b, 12), FullRotational);
    TRestraintPointList back;
    ASSERT_EQ(Read(back, b), 0);
    EXPECT_EQ(Positions(back), Positions(l));
    for (int i = 1; i <= 3; ++i)
        for (int f : {0, 1}) EXPECT_EQ(back.GetType(i, f), l.GetType(i, f));
}

// Every damaged stream is refused with an error and leaves the list as it was.
TEST_F(RestraintPointFile, DamagedStreamsLeaveTheListAlone) {
    const Bytes good = Write(Points({0, 2, 6}));
    struct TDamage {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const TDamage kDamages[] = {
        {"count beyond the stream", [](Bytes& b) { PutLong(b, 0, 4); }},
        {"huge count", [](Bytes& b) { PutLong(b, 0, 0x7fffffff); }},
        {"negative count", [](Bytes& b) { PutLong(b, 0, -1); }},
        {"one point", [](Bytes& b) { PutLong(b, 0, 1); }},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"first point not at 0", [](Bytes& b) { PutFloat(b, 4, 0.5f); }},
        {"positions decrease", [](Bytes& b) { PutFloat(b, 24, 7.0f); }},
        {"position not a number", [](Bytes& b) { PutFloat(b, 24, std::bit_cast<float>(0x7fc00000)); }},
        {"lateral end", [](Bytes& b) { PutLong(b, 8, Lateral); }},
        {"continuous last point", [](Bytes& b) { PutLong(b, 52, Continuous); }},
        {"unknown type", [](Bytes& b) { PutLong(b, 28, 12); }},
    };
    for (const TDamage& d : kDamages) {
        Bytes b = good;
        d.damage(b);
        TRestraintPointList l = Points({0, 1, 3, 9});
        EXPECT_NE(Read(l, b), 0) << d.what;
        EXPECT_EQ(Positions(l), (std::vector<double>{0, 1, 3, 9})) << d.what;
        EXPECT_EQ(l.GetType(2, RestraintFlange::Top), Partial) << d.what;
    }
}

}  // namespace
}  // namespace bw
