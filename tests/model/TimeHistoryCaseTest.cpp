// The time-history case list: its rules, its links to the load library and chunk 10.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/merge/ModelMerge.h"
#include "model/records/FrameModel.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

// Big-endian pieces of a hand-built body.
struct Bytes {
    std::vector<uint8_t> b;
    void Long(int32_t v) {
        // The most significant byte goes first, at shifts 24, 16, 8 and 0. Going through uint32_t
        // keeps the shift of a negative value well defined: -1 gives FF FF FF FF and 123456 gives
        // 00 01 E2 40.
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(uint32_t(v) >> s));
    }
    void Short(int16_t v) {
        b.push_back(uint8_t(uint16_t(v) >> 8));
        b.push_back(uint8_t(v));
    }
    void Float(float f) {
        int32_t v;
        // Copies the bit pattern instead of converting the value, so the float gets the same byte
        // order as a whole number: 0.5f becomes 3F 00 00 00.
        std::memcpy(&v, &f, 4);
        Long(v);
    }
    // A fixed 32-byte field: a length byte, the characters, then zeros. "Wind" gives 4, its four
    // letters and 27 zeros. The text must have at most 31 characters, because 31 - size is
    // unsigned and would wrap to a huge padding count.
    void Text32(const std::string& t) {
        b.push_back(uint8_t(t.size()));
        b.insert(b.end(), t.begin(), t.end());
        b.insert(b.end(), 31 - t.size(), 0);
    }
    void Zeros(int longs) {
        for (int i = 0; i < longs; ++i) Long(0);
    }
};

// One dynamic case "Wind" (0.5 s x 20 steps, alpha 0.25, beta 0.125) with one load on
// joint 3 along y, factor -2.5, of series "Gust" (library number 4, Id 123456).
Bytes WindBody(int32_t count = 1, int16_t direction = 2, int32_t item = 1) {
    Bytes x;
    x.Long(1);
    // The count is written as given while one case follows, so a caller can make the head disagree
    // with the data.
    x.Long(count);
    x.Zeros(10);
    x.Text32("Wind");
    x.Long(1);  // dynamic
    x.Long(0);
    x.Float(0.5f);
    x.Long(20);
    x.Long(0);  // coefficients
    x.Float(0.25f);
    x.Float(0.125f);
    x.Float(0.05f);
    x.Float(0.0f);
    x.Float(0.0f);
    for (int e = 0; e < 3; ++e) x.Zeros(5);
    x.Long(1);
    x.Zeros(4);
    x.Long(3);
    x.Short(direction);
    x.Float(-2.5f);
    // The load refers to its series by a 1-based place in the table that follows, not by name.
    // That table has one entry here, so item 2 points past its end.
    x.Long(item);
    x.Long(1);
    x.Text32("Gust");
    x.Long(4);
    x.Long(123456);
    x.Zeros(2);
    return x;
}

class TimeHistoryCaseTest : public ::testing::Test {
protected:
    TSeriesRef Gust() { return {"Gust", 4, 123456}; }
    // Fills the list with the same case that WindBody spells out in bytes, so the two must change
    // together. A failed ASSERT returns from this helper, not from the calling test.
    void Wind(TTimeHistoryCaseList& list) {
        int n = 0;
        ASSERT_EQ(list.AddCase(TimeHistoryKind::Dynamic, n), 0);
        TTimeHistoryCase& c = list.Case(n);
        c.Name = "Wind";
        c.TimeStep = 0.5;
        c.StepCount = 20;
        c.DampingEntry = DampingInput::Coefficients;
        c.RayleighAlpha = 0.25;
        c.RayleighBeta = 0.125;
        c.DampingRatio = 0.05f;
        int index = 0;
        ASSERT_EQ(c.AddJointLoad(index, 3, 2, -2.5, Gust()), 0);
        EXPECT_EQ(index, 1);
    }
    std::vector<uint8_t> WriteBody(const TTimeHistoryCaseList& list) {
        const std::string path = dir.File("body.bin");
        {
            TBinaryDataFile out(path);
            EXPECT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
            int error = 0;
            list.Write(out, error);
            EXPECT_EQ(error, 0);
            EXPECT_EQ(out.Close(1), 0);
        }
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Returns the read error instead of asserting on it, so one helper serves bodies that must
    // load and bodies that must be refused. The inner block flushes and closes the stream before
    // the file is opened for reading.
    int ReadBody(const Bytes& body, TTimeHistoryCaseList& list) {
        const std::string path = dir.File("fixture.bin");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(body.b.data()), std::streamsize(body.b.size()));
        }
        TBinaryDataFile in(path);
        EXPECT_TRUE(in.Open(TFileOpenRequest::ForReading()));
        int error = 0;
        list.Read(in, error);
        return error;
    }

    HeadlessPlatform platform;
    TempDir dir;
};

TEST_F(TimeHistoryCaseTest, ChunkBodyMatchesTheHandBuiltBytesBothWays) {
    TTimeHistoryCaseList list;
    Wind(list);
    EXPECT_EQ(WriteBody(list), WindBody().b);

    TTimeHistoryCaseList read;
    // Reads the hand-built bytes, not the output of Write, so a layout mistake made alike in Write
    // and Read can't cancel out.
    ASSERT_EQ(ReadBody(WindBody(), read), 0);
    ASSERT_EQ(read.Count(), 1);
    const TTimeHistoryCase& c = read.Case(1);
    EXPECT_EQ(c.Name, "Wind");
    EXPECT_EQ(c.Kind, TimeHistoryKind::Dynamic);
    EXPECT_EQ(c.TimeStep, 0.5);
    EXPECT_EQ(c.StepCount, 20);
    EXPECT_EQ(c.DampingEntry, DampingInput::Coefficients);
    EXPECT_EQ(c.RayleighAlpha, 0.25);
    EXPECT_EQ(c.RayleighBeta, 0.125);
    ASSERT_EQ(c.Loads.Count(), 1);
    const TTimeHistoryLoad& l = c.Loads.At(1);
    EXPECT_EQ(l.Joint, 3);
    EXPECT_EQ(l.Direction, 2);
    EXPECT_EQ(l.Factor, -2.5);
    EXPECT_EQ(l.SeriesName, "Gust");
    EXPECT_EQ(l.SeriesNumber, 4);
    EXPECT_EQ(l.SeriesId, 123456);
}

TEST_F(TimeHistoryCaseTest, RoundTripOfASeismicCaseSharesSeriesItems) {
    TTimeHistoryCaseList list;
    Wind(list);
    int n = 0;
    ASSERT_EQ(list.AddCase(TimeHistoryKind::Seismic, n), 0);
    TTimeHistoryCase& quake = list.Case(n);
    quake.Name = "Quake";
    quake.Activity = 3;
    quake.Frequency1 = 1.5;
    quake.Frequency2 = 6;
    quake.Excitations[0].SetSeries({"El Centro NS", 2, 99});
    quake.Excitations[1] = {1, {0, 0.5, 0}, "El Centro NS", 2, 99};
    quake.Excitations[2] = {1, {0, 0, 0.25}, "Gust", 4, 123456};
    // Four references, one load and three excitations, name two series. The expected size is a
    // 48-byte head, 152 bytes for each of two cases, 14 for the one load, 4 for the item count and
    // 48 for each series: 466 bytes. One entry per reference would make it 562.
    const std::vector<uint8_t> bytes = WriteBody(list);
    // Two distinct series, each stored once.
    EXPECT_EQ(bytes.size(), 48u + 2 * 152 + 14 + 4 + 2 * 48);
    Bytes body;
    body.b = bytes;
    TTimeHistoryCaseList read;
    ASSERT_EQ(ReadBody(body, read), 0);
    ASSERT_EQ(read.Count(), 2);
    const TTimeHistoryCase& q = read.Case(2);
    EXPECT_EQ(q.Name, "Quake");
    EXPECT_EQ(q.Kind, TimeHistoryKind::Seismic);
    EXPECT_EQ(q.Activity, 3);
    EXPECT_EQ(q.DampingEntry, DampingInput::Ratio);
    EXPECT_EQ(q.Frequency2, 6.0);
    EXPECT_EQ(q.Excitations[0].InUse, 1);
    EXPECT_EQ(q.Excitations[0].Direction, (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ(q.Excitations[1].SeriesId, 99);
    EXPECT_EQ(q.Excitations[2].SeriesName, "Gust");
    EXPECT_EQ(q.Excitations[2].Direction[2], 0.25);
}

TEST_F(TimeHistoryCaseTest, DamagedBodiesLeaveTheListAsItWas) {
    TTimeHistoryCaseList list;
    Wind(list);
    // The damaged bodies carry the name "Wind", so a different name here shows whether a failed
    // read has replaced the case.
    list.Case(1).Name = "Kept";
    Bytes cut = WindBody();
    // Removes 20 of the last series entry's 48 bytes. The data then ends inside that entry's name,
    // with the case and its load complete, so even a failure this late must leave the list
    // unchanged.
    cut.b.resize(cut.b.size() - 20);
    struct {
        Bytes body;
        const char* what;
    } cases[] = {{WindBody(21), "21 cases"},
                 {WindBody(-1), "negative count"},
                 {WindBody(1, 7), "direction 7"},
                 {WindBody(1, 2, 2), "series item beyond the items"},
                 {cut, "cut short"}};
    for (const auto& c : cases) {
        EXPECT_NE(ReadBody(c.body, list), 0) << c.what;
        ASSERT_EQ(list.Count(), 1) << c.what;
        EXPECT_EQ(list.Case(1).Name, "Kept") << c.what;
    }
}

TEST_F(TimeHistoryCaseTest, AtMostTwentyCasesAndDeletingMovesTheLaterOnesDown) {
    TTimeHistoryCaseList list;
    for (int i = 1; i <= kMaxTimeHistoryCases; ++i) {
        int n = 0;
        ASSERT_EQ(list.AddCase(i % 2 ? TimeHistoryKind::Dynamic : TimeHistoryKind::Seismic, n), 0);
        EXPECT_EQ(n, i);
        list.Case(n).Name = "C" + std::to_string(i);
    }
    EXPECT_FALSE(list.CanAddCase());
    int n = -1;
    // A refused case returns 1 and sets the number to 0; starting n at -1 proves that it was
    // written.
    EXPECT_EQ(list.AddCase(TimeHistoryKind::Dynamic, n), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(list.Count(), 20);
    // A new seismic case shakes along x; a dynamic one has no excitation.
    EXPECT_EQ(list.Case(2).Excitations[0].InUse, 1);
    EXPECT_EQ(list.Case(1).Excitations[0].InUse, 0);
    list.DeleteCase(3);
    EXPECT_EQ(list.Count(), 19);
    EXPECT_EQ(list.Case(3).Name, "C4");
    // Numbers outside the list are ignored. 20 was valid until the deletion above left 19 cases.
    list.DeleteCase(0);
    list.DeleteCase(20);
    EXPECT_EQ(list.Count(), 19);
    EXPECT_TRUE(list.CanAddCase());
}

// A load keeps the number, name and Id of its series. LinkSeries searches by Id and then refreshes
// the number and name, since both may have changed in the library.
TEST_F(TimeHistoryCaseTest, LinkSeriesByIdentity) {
    TLoadLibrary library;
    TTimeHistoryCaseList list;
    Wind(list);
    TTimeHistoryCase& c = list.Case(1);
    int index = 0;
    ASSERT_EQ(c.AddJointLoad(index, 4, 1, 1.0, {"Old name", 9, 555}), 0);
    ASSERT_EQ(c.AddJointLoad(index, 5, 1, 1.0, {"Lost", 1, 777}), 0);
    // No library: nothing linked.
    EXPECT_FALSE(list.LinkSeries(library, true));
    EXPECT_EQ(c.Loads.Count(), 3);
    // Removal was asked for, yet no load is dropped, so an absent library does not cost the model
    // its loads. Their series numbers are cleared to 0.
    for (const TTimeHistoryLoad& l : c.Loads) EXPECT_EQ(l.SeriesNumber, 0);

    library.Loaded = 1;
    int g = 0, s = 0;
    ASSERT_TRUE(library.AddGroup(g, "G", 1));
    for (auto [name, id] : {std::pair<const char*, int>{"First", 100}, {"Renamed", 555}, {"Gust", 123456}}) {
        ASSERT_EQ(library.FirstTable().AddSeries(s, 2, name, 2), 0);
        library.FirstTable().Series(s).Id = id;
    }
    // Returns false because "Lost" has no match. "Gust" moves from number 4 to 3, and "Old name"
    // from 9 to 2, taking the name "Renamed". "Lost" drops to 0 although slot 1, its old number,
    // is occupied: the number plays no part in the search.
    EXPECT_FALSE(list.LinkSeries(library, false));
    ASSERT_EQ(c.Loads.Count(), 3);
    EXPECT_EQ(c.Loads.At(1).SeriesNumber, 3);
    EXPECT_EQ(c.Loads.At(2).SeriesNumber, 2);
    EXPECT_EQ(c.Loads.At(2).SeriesName, "Renamed");
    EXPECT_EQ(c.Loads.At(3).SeriesNumber, 0);
    EXPECT_EQ(c.Loads.At(3).SeriesName, "Lost");
    // With removal the load whose series is gone goes too.
    EXPECT_FALSE(list.LinkSeries(library, true));
    EXPECT_EQ(c.Loads.Count(), 2);
    EXPECT_TRUE(list.LinkSeries(library, true));
}

TEST_F(TimeHistoryCaseTest, JointRemovalLayoutCopyAndAssign) {
    TTimeHistoryCaseList list;
    Wind(list);
    TTimeHistoryCase& c = list.Case(1);
    int index = 0;
    // With the load from Wind the joints are now 3, 5, 3 and 7, so removing joint 3 must take two
    // loads, one on each side of joint 5. Each new factor equals its joint number.
    for (int j : {5, 3, 7}) ASSERT_EQ(c.AddJointLoad(index, j, 1, j, Gust()), 0);
    EXPECT_TRUE(c.RemoveJointLoads(3));
    ASSERT_EQ(c.Loads.Count(), 2);
    EXPECT_EQ(c.Loads.At(1).Joint, 5);
    EXPECT_FALSE(c.RemoveJointLoads(3));
    ASSERT_EQ(c.AddJointLoadCopy(9, c.Loads.At(2)), 0);
    EXPECT_EQ(c.Loads.At(3).Joint, 9);
    EXPECT_EQ(c.Loads.At(3).Factor, 7.0);

    int n = 0;
    ASSERT_EQ(list.AddCase(TimeHistoryKind::Seismic, n), 0);
    list.Modified = 1;
    TTimeHistoryCaseList other;
    other.Assign(list);
    EXPECT_EQ(other.ErrorCode, 0);
    EXPECT_EQ(other.Modified, 1);
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(other.Case(1).Loads.Count(), 3);
    EXPECT_EQ(other.Case(1).Name, "Wind");
    // SameLayout looks at the number of cases and their kinds: a changed kind makes it false, and
    // so does a missing case.
    EXPECT_TRUE(other.SameLayout(list));
    other.Case(2).Kind = TimeHistoryKind::Dynamic;
    EXPECT_FALSE(other.SameLayout(list));
    other.DeleteCase(2);
    EXPECT_FALSE(other.SameLayout(list));

    // Copying into a model through a joint map: joints mapped to 0 are left behind.
    TFrameModel target;
    target.Initialise();
    TMergeOptions options;
    TIntList map;
    ASSERT_TRUE(map.SetSize(9));
    // Indexed by the source joint: 7 becomes 17, 9 becomes 19 and 5 has no target. Size 9 reaches
    // the highest loaded joint.
    for (int j = 1; j <= 9; ++j) map.At(j) = j == 5 ? 0 : j + 10;
    ASSERT_EQ(list.CopySelected(target, options, map), 1);
    ASSERT_EQ(target.TimeHistoryCases.Count(), 2);
    const TTimeHistoryCase& copied = target.TimeHistoryCases.Case(1);
    EXPECT_EQ(copied.Name, "Wind");
    EXPECT_EQ(copied.StepCount, 20);
    ASSERT_EQ(copied.Loads.Count(), 2);
    EXPECT_EQ(copied.Loads.At(1).Joint, 17);
    EXPECT_EQ(copied.Loads.At(2).Joint, 19);
    EXPECT_EQ(copied.Loads.At(2).SeriesId, 123456);
    // An empty map copies every load unchanged; without the joint-loads flag none.
    ASSERT_EQ(list.CopySelected(target, options, TIntList{}), 1);
    EXPECT_EQ(target.TimeHistoryCases.Case(1).Loads.Count(), 3);
    // Each copy replaces the target's cases, so the load count falls from 3 to 0 while both cases
    // still arrive.
    options.JointLoads = 0;
    ASSERT_EQ(list.CopySelected(target, options, TIntList{}), 1);
    EXPECT_EQ(target.TimeHistoryCases.Case(1).Loads.Count(), 0);
    EXPECT_EQ(target.TimeHistoryCases.Case(2).Kind, TimeHistoryKind::Seismic);
}

}  // namespace
}  // namespace bw::test
