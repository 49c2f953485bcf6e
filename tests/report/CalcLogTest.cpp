// The calculation log against a recording sink: detail levels, styles, the markup, result
// rows with their verdicts and failed flags, the report heading, and the value texts; and
// the plain-text sinks, in a file and in memory.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "graphics/Picture.h"
#include "report/CalcLog.h"
#include "report/PlainTextSink.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

// A sink call cut down to the three values the tests compare, so that the expected calls of the
// markup table can be written as short initialisers.
struct TCall {
    TSinkOp op;
    std::string text;
    int endLine;
};

// The fixture joins a log to a recording sink through a report view, at detail level 1, and
// collects the members reported as failed. A test can therefore check what was written and which
// members were marked independently of each other.
class CalcLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetCurrentReportView(&view);
        log.SetLogLevel(1);
        // The members arrive in the order in which the log reports them, and the tests compare the
        // whole vector, so a member marked twice or out of order fails them.
        log.Hooks().markMemberFailed = [this](int m) { failed.push_back(m); };
    }

    // The writing calls only (the colour and layout calls left out).
    std::vector<TCall> Writes() const {
        std::vector<TCall> out;
        for (const TSinkCall& c : sink.Calls()) {
            // The filter rests on the order of the TSinkOp enumerators: the writing operations
            // must stand from WriteText on. The colour check in CalcLogTest relies on the same
            // order.
            if (c.op >= TSinkOp::WriteText) out.push_back({c.op, c.text, c.endLine});
        }
        return out;
    }
    int Count(TSinkOp op) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const TSinkCall& c : sink.Calls()) n += c.op == op;
        return n;
    }

    // The sink is declared before the view because the view is built on it, and members are
    // initialised in the order of their declaration.
    TRecordingSink sink;
    TCalcReportView view{sink};
    TCalcLog log;
    std::vector<int> failed;
};

TEST_F(CalcLogTest, LineLevelsShowByTheDetailLevel) {
    struct Case {
        int detail;
        int level;
        bool shows;
    };
    // A positive level shows when the detail is at least as high, so level 2 shows at detail 2 and
    // 3. A negative level shows at exactly its own detail: -2 shows at 2 but not at 1 or 3. Level
    // 0 shows at none of the details tried here, and detail 0 hides the lines tried with it.
    const Case cases[] = {{1, 1, true},  {1, -1, true},  {1, 2, false}, {1, -2, false}, {1, 0, false},
                          {2, 1, true},  {2, 2, true},   {2, -2, true}, {2, -1, false}, {2, 0, false},
                          {0, 1, false}, {0, -1, false}, {0, 0, false}, {3, 2, true},   {3, -2, false}};
    for (const Case& c : cases) {
        sink.Clear();
        log.SetLogLevel(c.detail);
        // Style 2 adds no spacing lines, so a shown line is exactly the text and its line end.
        log.LogLine(c.level, 2, "line");
        EXPECT_EQ(sink.Text() == "line\n", c.shows) << "detail " << c.detail << " level " << c.level;
    }
}

// Styles 0, 3 and 7 lead to a title, a bold text and a heading, while 8 and -1 write nothing.
TEST_F(CalcLogTest, StylesChooseTheSinkOperationAndSpacing) {
    log.LogLine(1, 0, "t");
    log.LogLine(1, 3, "b");
    log.LogLine(1, 7, "h");
    log.LogLine(1, 8, "never");
    log.LogLine(1, -1, "never either");  // style -1
    const std::vector<TCall> w = Writes();
    // Three visible lines give seven writes: the title at 1, the bold text at 3, the heading at 5,
    // and four more around them for the spacing. The count is asserted first because the lines
    // below index into the vector.
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(w[0].op, TSinkOp::WriteText);
    EXPECT_EQ(w[0].text, "");
    EXPECT_EQ(w[1].op, TSinkOp::WriteTitle);
    EXPECT_EQ(w[2].op, TSinkOp::WriteText);
    EXPECT_EQ(w[3].op, TSinkOp::WriteBold);
    EXPECT_EQ(w[5].op, TSinkOp::WriteHeading);
    for (const TCall& c : w) EXPECT_EQ(c.endLine, 1);
}

// One markup text becomes a series of sink calls, and only the last of them ends the line. The
// order of the calls matters as much as their texts, since a sink joins them into one printed
// line.
TEST_F(CalcLogTest, MarkupSequences) {
    using O = TSinkOp;
    struct Case {
        const char* markup;
        std::vector<TCall> calls;
    };
    // The plain run before a sequence is written even when it is empty, and a text that ends with
    // a sequence is closed by a single blank carrying the line end. So f%_t gives "f", a subscript
    // "t", then " " with endLine 1. A script takes one character, a counted number as in %2_bx, or
    // a braced group; an unclosed brace takes the rest. A control character with nothing after it
    // stays as typed, as in 100%.
    const Case cases[] = {
        {"f%_t", {{O::WriteText, "f", 0}, {O::WriteSubscript, "t", 0}, {O::WriteText, " ", 1}}},
        {"L%2_bx", {{O::WriteText, "L", 0}, {O::WriteSubscript, "bx", 0}, {O::WriteText, " ", 1}}},
        {"%3_abc", {{O::WriteText, "", 0}, {O::WriteSubscript, "abc", 0}, {O::WriteText, " ", 1}}},
        {"%_{xy}z", {{O::WriteText, "", 0}, {O::WriteSubscript, "xy", 0}, {O::WriteText, "z", 1}}},
        {"%&^a", {{O::WriteText, "", 0}, {O::WriteSymbolSuperscript, "a", 0}, {O::WriteText, " ", 1}}},
        {"&p%^2", {{O::WriteText, "", 0}, {O::WriteSymbol, "p", 0}, {O::WriteText, "", 0},
                   {O::WriteSuperscript, "2", 0}, {O::WriteText, " ", 1}}},
        {"a%l b", {{O::WriteText, "a", 0}, {O::WriteSymbol, "\xA3", 0}, {O::WriteText, " b", 1}}},
        {"%s(F)", {{O::WriteText, "", 0}, {O::WriteSymbol, "\xD6", 0}, {O::WriteText, "(F)", 1}}},
        {"%*", {{O::WriteText, "", 0}, {O::WriteSymbol, "*", 0}, {O::WriteText, " ", 1}}},
        {"x^2y", {{O::WriteText, "x", 0}, {O::WriteSuperscript, "2", 0}, {O::WriteText, "y", 1}}},
        {"100%", {{O::WriteText, "100%", 1}}},
        {"a&", {{O::WriteText, "a&", 1}}},
        {"a^", {{O::WriteText, "a^", 1}}},
        {"%_", {{O::WriteText, "", 0}, {O::WriteSymbol, "_", 0}, {O::WriteText, " ", 1}}},
        {"%_{ab", {{O::WriteText, "", 0}, {O::WriteSubscript, "ab", 0}, {O::WriteText, " ", 1}}},
        {"", {{O::WriteText, " ", 1}}},
    };
    for (const Case& c : cases) {
        // The recorded calls would otherwise pile up from one case to the next and spoil the
        // count.
        sink.Clear();
        log.LogMarkupText(c.markup);
        const std::vector<TCall> w = Writes();
        ASSERT_EQ(w.size(), c.calls.size()) << c.markup;
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].op, c.calls[i].op) << c.markup << " call " << i;
            EXPECT_EQ(w[i].text, c.calls[i].text) << c.markup << " call " << i;
            EXPECT_EQ(w[i].endLine, c.calls[i].endLine) << c.markup << " call " << i;
        }
    }
    sink.Clear();
    // At level 0 the markup must reach the sink with no call at all, which is why the whole call
    // list is checked here and not just the writes.
    log.SetLogLevel(0);
    log.LogMarkupText("f%_t");
    EXPECT_TRUE(sink.Calls().empty());
}

// The reader's view of a row: Symbol-font percent signs come out as percent signs.
std::string RowText(const TRecordingSink& sink) { return sink.Text(); }

// The last three arguments of a row are the member, its percentage and the verdict. Verdict -1
// prints FAILED with the excess over 100, 1 prints OK with what is left below 100, and 0 prints
// neither word nor percentage.
TEST_F(CalcLogTest, CapacityRowsCarryTheirVerdicts) {
    TLogArgs args{"100 kNm", "200 kNm"};
    log.LogCapacityRow(1, as4100row::MajorSectionBending, 2, args, 7, 112, -1);
    const std::string failedRow = RowText(sink);
    EXPECT_NE(failedRow.find(", 100 kNm "), std::string::npos) << failedRow;
    // A percentage of 112 is printed as 12 over, the part above 100.
    EXPECT_NE(failedRow.find(" 200 kNm FAILED 12"), std::string::npos) << failedRow;
    EXPECT_TRUE(failedRow.ends_with("%"
                                    " over\n"))
        << failedRow;
    EXPECT_EQ(failed, std::vector<int>{7});
    // Red while the row is written, black after it.
    ASSERT_GE(Count(TSinkOp::SetTextColour), 2);
    // The colour has to be set before the first piece of the row; otherwise the start of a failed
    // row would come out black.
    EXPECT_EQ(sink.Calls().front().op, TSinkOp::SetTextColour);
    for (const TSinkCall& c : sink.Calls()) {
        if (c.op >= TSinkOp::WriteText) {
            EXPECT_EQ(c.colour, kReportRed);
        }
    }
    EXPECT_EQ(sink.CurrentColour(), kReportBlack);

    sink.Clear();
    // For 87 the row shows 100 - 87 = 13 under. No colour call is expected, so a passing row
    // depends on the failed row before it having put black back.
    log.LogCapacityRow(1, as4100row::MajorSectionBending, 2, args, 8, 87, 1);
    EXPECT_TRUE(RowText(sink).ends_with(" 200 kNm OK 13% under\n")) << RowText(sink);
    EXPECT_EQ(Count(TSinkOp::SetTextColour), 0);

    sink.Clear();
    log.LogCapacityRow(1, as4100row::MajorSectionBending, 2, args, 8, 100, 0);
    EXPECT_TRUE(RowText(sink).ends_with(" 200 kNm\n")) << RowText(sink);
    // Member 8 had a passing row and one without a verdict, and neither may add it to the failed
    // members.
    EXPECT_EQ(failed, std::vector<int>{7});
}

TEST_F(CalcLogTest, HiddenFailedRowStillMarksTheMemberAndLeavesBlack) {
    // The row has level 2 and the log stands at 1, so the row is hidden. Marking the member must
    // not depend on the row being shown, or the detail level would change which members count as
    // failed.
    log.LogCapacityRow(2, as4100row::MajorSectionBending, 2, TLogArgs{"1", "2"}, 4, 150, -1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(failed, std::vector<int>{4});
    EXPECT_EQ(sink.CurrentColour(), kReportBlack);

    // The AIJ and ASD row: marked before anything, written only when the log is on.
    sink.Clear();
    log.SetLogLevel(0);
    log.LogCheckRow(as4100row::MajorSectionBending, 2, TLogArgs{"1", "2"}, 5, 150, -1);
    // With the log off this row may not even make colour calls, a stricter demand than the empty
    // Writes() asked of the hidden capacity row above.
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_EQ(failed, (std::vector<int>{4, 5}));
    log.SetLogLevel(1);
    log.LogCheckRow(as4100row::MajorSectionBending, 2, TLogArgs{"1", "2"}, 6, 150, -1);
    EXPECT_TRUE(RowText(sink).ends_with("2 FAILED 50% over\n")) << RowText(sink);
    EXPECT_EQ(sink.CurrentColour(), kReportBlack);
}

// Names the user typed (sections, load cases, design members) print as typed, wherever the
// markup characters stand in them.
TEST_F(CalcLogTest, NamesPrintLiterallyInTheMarkup) {
    // The list sets each markup character at the start, in the middle and at the end of names,
    // along with whole sequences. The name made of \0 and \1 would pull in the row's own arguments
    // if placeholders were filled a second time.
    const char* names[] = {"50% DL", "100%", "%%", "A&B", "&&", "a&", "x^2", "^1", "a^", "SHS_1",
                           "%_x", "%2_ab", "%&^a", "%l", "%\\a", "\\0 & \\1", "%{x}", ""};
    for (const char* name : names) {
        sink.Clear();
        log.LogMarkupText(MarkupLiteral(name));
        const std::vector<TCall> w = Writes();
        // A literal name has to come out as one plain write; a second call would mean that some
        // character in it was still read as markup.
        ASSERT_EQ(w.size(), 1u) << name;
        EXPECT_EQ(w[0].op, TSinkOp::WriteText) << name;
        // An empty name gives the single blank that an empty markup text writes.
        EXPECT_EQ(w[0].text, *name ? name : " ") << name;

        // In a row's arguments, beside a value whose unit the markup raises.
        sink.Clear();
        // The value beside the name is passed without MarkupLiteral, so its carets keep their
        // meaning and raise the two 3s. Exactly two superscripts then show that the name added
        // none of its own.
        log.LogCapacityRow(1, as4100row::MajorSectionBending, 2, TLogArgs{MarkupLiteral(name), "2x10^3mm^3"}, 1, 100,
                           0);
        EXPECT_NE(RowText(sink).find(std::string(", ") + name + " "), std::string::npos) << RowText(sink);
        EXPECT_EQ(Count(TSinkOp::WriteSuperscript), 2) << name;  // the unit's two powers only
    }
}

TEST_F(CalcLogTest, PlaceholdersAreFilledOnceAndMissingOnesStay) {
    // With a count of 1 just \0 has an argument, so \1 is left in the text as it stands.
    EXPECT_EQ(FillLogArgs("a \\0 b \\1", 1, TLogArgs{"x"}), "a x b \\1");
    // An argument holding a placeholder is not filled again.
    EXPECT_EQ(FillLogArgs("\\0|\\1", 2, TLogArgs{"p\\1q", "r"}), "p\\1q|r");
    EXPECT_EQ(FillLogArgs("\\6\\0", 7, TLogArgs{"0", "1", "2", "3", "4", "5", "6"}), "60");
}

TEST_F(CalcLogTest, FailedAndPassedRowsOfTheUserCode) {
    // The arguments are the member, the percentage and the text. The row goes out as a single
    // WriteError call, with the verdict and the 12 over already joined to the text.
    log.LogFailedRow(3, 112, "Sway");
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].op, TSinkOp::WriteError);
    EXPECT_EQ(Writes()[0].text, "Sway FAILED 12% over");
    EXPECT_EQ(sink.Calls()[0].op, TSinkOp::SetTextColour);
    EXPECT_EQ(sink.CurrentColour(), kReportBlack);
    log.LogPassedRow(3, 87, "Sway");
    // The sink was not cleared, so the passed row is the second write, after the failed one.
    EXPECT_EQ(Writes()[1].op, TSinkOp::WriteText);
    EXPECT_EQ(Writes()[1].text, "Sway OK 13% under");
    EXPECT_EQ(failed, std::vector<int>{3});

    sink.Clear();
    log.SetLogLevel(0);
    log.LogFailedRow(9, 200, "Sway");
    log.LogPassedRow(9, 20, "Sway");
    EXPECT_TRUE(sink.Calls().empty());
    // Member 9 is marked although the log is off and the sink was not touched; its passed row adds
    // nothing to the list.
    EXPECT_EQ(failed, (std::vector<int>{3, 9}));
}

TEST_F(CalcLogTest, WithoutAViewNothingIsWrittenButFailuresCount) {
    // The calls below must all cope with a null view. Ending the output then returns 0 instead of
    // the 1 that a completed batch gives, while the failure hook goes on working.
    log.SetCurrentReportView(nullptr);
    log.LogBeginOutput();
    log.LogLine(1, 2, "x");
    log.LogMarkupText("y");
    log.LogSetMode(8);
    log.LogCapacityRow(1, as4100row::MajorSectionBending, 0, {}, 2, 120, -1);
    log.LogFailedRow(3, 120, "z");
    EXPECT_EQ(log.LogEndOutput(), 0);
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_EQ(failed, (std::vector<int>{2, 3}));
}

TEST_F(CalcLogTest, BatchAndIndentAlsoWhenTheLogIsOff) {
    log.SetLogLevel(0);
    log.LogBeginOutput();
    log.LogSetMode(8);
    log.LogTextLine("hidden");
    log.LogError("hidden");
    log.LogBeginSection(0);
    log.LogSetMode(-8);
    EXPECT_EQ(log.LogEndOutput(), 1);
    // The batch's begin and end and the two indent changes get through at level 0, while the text,
    // the error and the section heading are dropped. An indent and its return therefore stay
    // balanced.
    ASSERT_EQ(sink.Calls().size(), 4u);
    EXPECT_EQ(sink.Calls()[0].op, TSinkOp::BeginOutput);
    EXPECT_EQ(sink.Calls()[1].value, 8);
    EXPECT_EQ(sink.Calls()[2].value, -8);
    EXPECT_EQ(sink.Calls()[3].op, TSinkOp::EndOutput);
}

TEST_F(CalcLogTest, ReportHeadingAndClosingLine) {
    // The file name holds a caret on purpose: it must appear unchanged in the heading and in the
    // closing line, not as a superscript. The hooks also give a fixed date text, so the result
    // does not depend on the clock.
    log.Hooks().documentFileName = [] { return "Shed^1.bwd"; };
    log.Hooks().designCodeName = [] { return "AS4100"; };
    log.Hooks().dateTimeText = [] { return "31/12/26 9:05 AM"; };
    // Section 0 is worded as checking and section 1 as designing.
    log.LogBeginSection(0);
    log.LogEndSection(0);
    log.LogBeginSection(1);
    const std::vector<TSinkCall>& c = sink.Calls();
    ASSERT_GE(c.size(), 13u);
    EXPECT_EQ(c[0].op, TSinkOp::SetAlignment);
    // The heading sets alignment 1 for its title, code and date lines and returns to 0 at call 4,
    // so that the report body does not inherit it.
    EXPECT_EQ(c[0].value, 1);
    EXPECT_EQ(c[1].op, TSinkOp::WriteTitle);
    EXPECT_EQ(c[1].text, "Steel Design Report");
    EXPECT_EQ(c[2].op, TSinkOp::WriteBold);
    EXPECT_EQ(c[2].text, "Checking Shed^1.bwd to AS4100 code");
    EXPECT_EQ(c[3].text, "31/12/26 9:05 AM");
    EXPECT_EQ(c[4].value, 0);
    EXPECT_EQ(c[5].op, TSinkOp::WriteText);
    EXPECT_EQ(c[7].op, TSinkOp::WriteHeading);
    EXPECT_EQ(c[7].text, "End of check of Shed^1.bwd to AS4100 code");
    EXPECT_EQ(c[9].op, TSinkOp::WriteText);
    // This is the second heading's counterpart of call 2, ten calls later.
    EXPECT_EQ(c[12].text, "Designing Shed^1.bwd to AS4100 code");
}

TEST(CalcLogValues, PowerOfTenUnitsAreWrittenAgainstTheValue) {
    HeadlessPlatform platform;
    InitUnits();
    // Selects a unit by its name in the current unit set and returns the factor from stored to
    // shown values. The units of a kind are numbered from 1, hence the loop bounds.
    const auto choose = [](int kind, const std::string& name) {
        const TUnitKind& k = UnitKinds()[kind];
        for (int i = 1; i <= k.Count(); ++i) {
            if (k.UnitName(i) == name) UnitSets()[GetUnitSet()].SetUnitOf(kind, static_cast<int16_t>(i));
        }
        return CurrentUnitFactor(kind);
    };
    double f = choose(kSectionModulusUnits, "10^3mm^3");
    // Dividing by the factor gives the stored value that shows as 1.5. A unit that begins with a
    // power of ten is joined to the number by an x, and one such as in^3 follows after a blank.
    EXPECT_EQ(SectionModulusWithUnit(1.5 / f, TNumericsFormat{}), "1.5x10^3mm^3");
    EXPECT_EQ(SectionModulusText(1.5 / f, TNumericsFormat{}), "1.5");
    f = choose(kSectionModulusUnits, "in^3");
    EXPECT_EQ(SectionModulusWithUnit(1.5 / f, TNumericsFormat{}), "1.5 in^3");
    f = choose(kInertiaUnits, "10^6mm^4");
    EXPECT_EQ(InertiaWithUnit(2.0 / f, TNumericsFormat{}), "2x10^6mm^4");
    EXPECT_EQ(NumberText(2.5, TNumericsFormat{}), "2.5");
    EXPECT_EQ(NumberText(40.0, TNumericsFormat{}), "40");
    // The chosen units live in shared state, so they are reset for the tests that run later in
    // this process.
    InitUnits();
}

// Runs the log, the view and the text buffer together, so that markup, indent and markers are seen
// in the final text.
TEST(ReportSinks, PlainTextTakesMarkersIndentsAndSymbols) {
    TTextBufferSink sink;
    TCalcReportView view(sink);
    TCalcLog log;
    log.SetCurrentReportView(&view);
    log.SetLogLevel(1);
    log.LogBeginOutput();
    log.LogLine(1, 2, "Start");
    log.LogSetMode(8);
    log.LogMarkupText("&s%_x %l f%_y");
    log.LogCaution("look");
    log.LogSetMode(-8);
    log.LogError("bad");
    EXPECT_EQ(log.LogEndOutput(), 1);
    // An indent of 8 becomes four blanks. The blank after fy is the one that closes a markup text
    // ending in a sequence, and the error starts at the margin because the indent was taken back
    // first.
    EXPECT_EQ(sink.Text(), "Start\n    σx ≤ fy \n    --CAUTION--look\n--ERROR--bad\n");
}

// The plain text that each kind of call renders.
TEST(ReportSinks, PlainTextOfEachCall) {
    struct Case {
        const char* what;
        std::function<void(TReportSink&)> calls;
        std::string text;
    };
    const Case cases[] = {
        {"indents are blanks, one per two points, never below none",
         [](TReportSink& s) {
             // The indents run 8, 4 and then below zero, giving four, two and no blanks. The
             // italic text shares the line of the bold one and so gets no indent of its own.
             s.Indent(8);
             s.WriteText("a", 1);
             s.Indent(-4);
             s.WriteBold("b", 0);
             s.WriteItalic("c", 1);
             s.Indent(-20);
             s.WriteTitle("d", 1);
         },
         "    a\n  bc\nd\n"},
        {"an empty text leaves the line start to the next text",
         [](TReportSink& s) {
             // An empty text that does not end the line must not use up the line start, or the
             // indent of 4 set after it would come too late for the heading.
             s.WriteText("", 0);
             s.Indent(4);
             s.WriteHeading("h", 1);
             s.Indent(-4);
             s.WriteSubheading("", 1);
             s.WriteStrongLine("s", 1);
         },
         "  h\n\ns\n"},
        {"the markers come before their texts",
         [](TReportSink& s) {
             s.WriteCaution("look", 1);
             // The error leaves its line open, and the text after it continues there without a
             // second marker.
             s.WriteError("bad", 0);
             s.WriteText(" here", 1);
         },
         "--CAUTION--look\n--ERROR--bad here\n"},
        {"superscripts are marked, subscripts are not",
         [](TReportSink& s) {
             s.WriteText("x", 0);
             s.WriteSuperscript("2", 0);
             s.WriteText(" f", 0);
             s.WriteSubscript("y", 1);
         },
         "x^2 fy\n"},
        {"Symbol codes become their characters",
         [](TReportSink& s) {
             s.WriteSymbol("s\xA3", 0);
             s.WriteSymbolSuperscript("p", 0);
             s.WriteSymbolSubscript("a", 1);
         },
         "σ≤^πα\n"},
        {"formats and layout write nothing",
         [](TReportSink& s) {
             // Each of the six calls reports success with 1 although the plain text has no place
             // for it, so the sum is 6.
             EXPECT_EQ(s.SetAlignment(1) + s.SetFont({}) + s.SetTextColour(kReportRed) + s.PageBreak() +
                           s.ResetDocument() + s.SetPageLayout({}),
                       6);
             s.WriteText("plain", 1);
         },
         "plain\n"},
    };
    for (const Case& c : cases) {
        // A buffer for each case keeps an indent or an open line from reaching the next one.
        TTextBufferSink buffer;
        EXPECT_EQ(buffer.BeginOutput(), 1);
        c.calls(buffer);
        EXPECT_EQ(buffer.EndOutput(), 1);
        EXPECT_EQ(buffer.Text(), c.text) << c.what;
    }
}

// The window's buffer keeps every batch of a run; Clear starts a new report.
TEST(ReportSinks, TextBufferKeepsTheBatchesUntilCleared) {
    TTextBufferSink sink;
    TCalcReportView view(sink);
    TCalcLog log;
    log.SetCurrentReportView(&view);
    log.SetLogLevel(1);
    log.LogBeginOutput();
    log.LogLine(1, 2, "one");
    EXPECT_EQ(log.LogEndOutput(), 1);
    log.LogBeginOutput();
    log.LogSetMode(8);
    // Written straight to the sink without a line end, so that Clear is tried while a line is
    // still open.
    sink.WriteText("two", 0);
    log.LogEndOutput();
    EXPECT_EQ(sink.Text(), "one\n    two");
    sink.Clear();
    EXPECT_EQ(sink.Text(), "");
    sink.WriteText("new", 1);
    // Clear drops the text and the open line but keeps the indent of 8. Had the line counted as
    // still open, the four blanks would be missing.
    EXPECT_EQ(sink.Text(), "    new\n") << "a new line, at the indent in force";
    log.LogSetMode(-8);
}

// A return of 0 tells the caller that the operation is not supported, while layout calls that a
// plain sink can ignore still return 1.
TEST(ReportSinks, PlainSinksRefusePicturesAndTheReservedOperation) {
    TRecordingSink sink;
    const TgmPicture picture;
    EXPECT_EQ(sink.InsertPicture(picture), 0);
    EXPECT_EQ(sink.ReservedOperation(3), 0);
    EXPECT_EQ(sink.PageBreak(), 1);
    EXPECT_EQ(sink.SetPageLayout({}), 1);
    TTextBufferSink buffer;
    EXPECT_EQ(buffer.InsertPicture(picture), 0);
    EXPECT_EQ(buffer.ReservedOperation(3), 0);
}

}  // namespace
}  // namespace bw::test
