// The Design Details sheet: its columns per design code, rows by design entry, the rules
// that tie one typed value to others, refused texts, and which edits clear check results.
#include "tests/support/CodeDefaultsObserver.h"
#include "tests/tables/design/DesignSheetFixture.h"

namespace bw::test {
namespace {

// Columns of the AS4100 layout.
constexpr int kLabel = 3, kStandard = 6, kGrade = 7, kFyWeb = 8, kFyFlange = 9, kFabrication = 11,
              kLoad = 12, kWebCount = 14, kWebDiameter = 15, kWebHeight = 16, kFlangeCount = 17, kKt = 20, kKx = 21,
              kLcx = 23, kMaxDepth = 25, kMinWidth = 28;
// Columns of the ASD layout.
constexpr int kAsdGrade = 6, kAsdFy = 7, kAsdFabrication = 9, kCb = 12, kCmy = 22;

// Typed text of a value given in SI.
std::string InUnits(double si, int unit) { return FormatUserValue(ToUserUnits(si, unit), 6, 1); }

using DesignDetailsSheet = DesignSheetTest;

// One grid and one table serve the whole loop, since BindDetails rebuilds the columns of the table
// it first attached. A layout must therefore replace the one before it completely: going from
// NZS3404 to AIJ shrinks 28 columns to 19, and code 9 must leave none behind.
TEST_F(DesignDetailsSheet, EachCodeHasItsLayoutAndAnyOtherNone) {
    struct Layout {
        int code, columns;
        const char* sixth;
        const char* last;
    };
    // Column 6 is where the layouts part: the first five columns are common, then AS4100 and
    // NZS3404 go on with the standard, ASD with the grade, and AIJ and the user code with a
    // length.
    const Layout layouts[] = {
        {DesignCode::AS4100, 28, "Standard", "Min Width"}, {DesignCode::NZS3404, 28, "Standard", "Min Width"},
        {DesignCode::AIJ, 19, "Lbx", "Min Width"},         {DesignCode::ASD, 26, "Grade", "Min Width"},
        {DesignCode::User, 19, "Lbx", "Min Width"},        {9, 0, "", ""},
        {1, 0, "", ""},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.code);
        BindDetails(layout.code);
        EXPECT_EQ(TDesignDetailsTable::ColumnCount(layout.code), layout.columns);
        ASSERT_EQ(grid.GetColumnInfoCount(), layout.columns);
        // Without columns there is no heading to read, and Heading(layout.columns) would ask for
        // column 0, so such a code is done after the two counts.
        if (layout.columns == 0) continue;
        EXPECT_EQ(Heading(1), "Design Member");
        EXPECT_EQ(Heading(5), "Length");
        EXPECT_EQ(UnitLine(5), LengthUnitText());
        EXPECT_EQ(Heading(6), layout.sixth);
        EXPECT_EQ(Heading(layout.columns), layout.last);
        EXPECT_EQ(UnitLine(layout.columns), DeflectionUnitText());
    }
    // The loop ends on a code without columns, so AS4100 has to be bound again before its headings
    // can be read.
    BindDetails(DesignCode::AS4100);
    EXPECT_EQ(Heading(kLoad), "Load");
    EXPECT_EQ(UnitLine(kLoad), "Height");
    EXPECT_EQ(UnitLine(kWebCount), "Holes");
    EXPECT_EQ(Heading(18), "Dia.Holes");
}

// The fixture groups members 1 and 2 into one design member and leaves member 3 alone, so three
// members give two rows. Row numbers are entry numbers, while SlotOf takes member numbers: row 2
// is member 3.
TEST_F(DesignDetailsSheet, ARowIsAnEntryAndEditsItsKeyMembersRecord) {
    BindDetails(DesignCode::AS4100);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Text(1, 1), "1");
    EXPECT_EQ(Text(1, 2), "1,2");
    EXPECT_EQ(Text(2, 2), "3");
    EXPECT_EQ(Text(1, 4), "310UB40.4");
    // Joints at x = 0, 3 and 6 m give members 1 and 2 a length of 3 m each, 6 m for the chain.
    // Member 3 rises from y = 0 to y = 4 m. The tolerance leaves room for the decimals lost in the
    // cell's text.
    EXPECT_NEAR(Value(1, 5, kLengthUnits), 6.0, 1e-3) << "the chain's length";
    EXPECT_NEAR(Value(2, 5, kLengthUnits), 4.0, 1e-3);
    // Both rows have been read by now, so this also holds that showing a cell makes no record.
    // Slot 0 means that the member has none.
    EXPECT_EQ(context.model.DesignData.SlotOf(1), 0) << "no record before the first edit";
    // The Section cell lists the sections of the entry's group and stays read-only.
    TChoiceList sections;
    details().GetChoiceList(1, 4, sections);
    // Positions in a choice list count from 1, so a result above 0 means the name was found.
    EXPECT_GT(sections.FindText("310UB40.4", false), 0);
    EXPECT_EQ(sections.Count(), context.sections.GetGroup(context.model.Members.At(1).Section.group).SectionCount());
    EXPECT_TRUE(Look(1, 4).ReadOnly);

    ASSERT_TRUE(Type(1, kKx, "0.7"));
    EXPECT_NE(context.model.DesignData.SlotOf(1), 0) << "the key member's record was made";
    // Member 3 still has no slot: an edit in one row makes a record for that row's key member and
    // for no other.
    EXPECT_EQ(context.model.DesignData.SlotOf(3), 0);
    EXPECT_FLOAT_EQ(Record(1).Kx, 0.7f);
    EXPECT_EQ(Text(1, kKx), FormatReal(0.7, context.numbers));
    EXPECT_EQ(Text(2, kKx), FormatReal(1.0, context.numbers)) << "a new row reads the default record";
    EXPECT_EQ(context.edits, 1);
    const std::vector<TTextId> steps{texts::DesignSheetSteps::DesignDetails};
    EXPECT_EQ(context.steps, steps) << "each cell stored is one named undo step";
}

// A limit is a bit in LimitMask and a value kept beside it. The cell shows the value only while
// the bit is set, so switching a limit off and on again need not lose the number.
TEST_F(DesignDetailsSheet, SizeLimitsSwitchOffWithAHyphen) {
    BindDetails(DesignCode::AS4100);
    // InUnits turns an SI value into text in the user's unit and Value turns the cell's text back,
    // so the expected numbers stay in metres whichever unit the sheet shows.
    ASSERT_TRUE(Type(1, kMaxDepth, InUnits(0.3, kDeflectionUnits)));
    EXPECT_TRUE(Record(1).IsLimitSet(1));
    EXPECT_FLOAT_EQ(Record(1).MaxDepth, 0.3f);
    EXPECT_NEAR(Value(1, kMaxDepth, kDeflectionUnits), 0.3, 1e-6);

    ASSERT_TRUE(Type(1, kMaxDepth, "-"));
    EXPECT_FALSE(Record(1).IsLimitSet(1));
    EXPECT_FALSE(TestBit32(Record(1).LimitMask, 1));
    EXPECT_FLOAT_EQ(Record(1).MaxDepth, 0.3f) << "the value stays for the next time";
    EXPECT_EQ(Text(1, kMaxDepth), "-");
    EXPECT_EQ(Text(1, kMinWidth), "-") << "a limit never set";
}

// Height, count and diameter describe the same holes in two ways, and the last one typed decides
// which way holds. The three steps go from worked-out height to typed height and back.
TEST_F(DesignDetailsSheet, WebHolesFollowCountAndDiameterUntilTheHeightIsTyped) {
    BindDetails(DesignCode::AS4100);
    ASSERT_TRUE(Type(1, kWebDiameter, InUnits(0.022, kDeflectionUnits)));
    ASSERT_TRUE(Type(1, kWebCount, "3"));
    EXPECT_NEAR(Value(1, kWebHeight, kDeflectionUnits), 0.066, 1e-7);
    // The minus sign in the record marks a height worked out from the holes, here 3 x 0.022 =
    // 0.066 m. The cell shows it without the sign, so code reading WebHoleHeight has to expect
    // negative values.
    EXPECT_FLOAT_EQ(Record(1).WebHoleHeight, -0.066f);

    ASSERT_TRUE(Type(1, kWebHeight, InUnits(0.050, kDeflectionUnits)));
    // Once a height is typed, count and diameter no longer explain it, so both cells show a hyphen
    // instead of numbers that would contradict the height.
    EXPECT_EQ(Text(1, kWebCount), "-");
    EXPECT_EQ(Text(1, kWebDiameter), "-");
    EXPECT_NEAR(Value(1, kWebHeight, kDeflectionUnits), 0.050, 1e-7);
    EXPECT_EQ(Text(1, kFlangeCount), "0") << "the flange holes keep their own rule";

    // Typing a diameter makes the height follow the holes again. The count of 3 was kept behind
    // its hyphen, so it comes back without being typed, and the height becomes 3 x 0.020 = 0.060
    // m.
    ASSERT_TRUE(Type(1, kWebDiameter, InUnits(0.020, kDeflectionUnits)));
    EXPECT_EQ(Text(1, kWebCount), "3");
    EXPECT_NEAR(Value(1, kWebHeight, kDeflectionUnits), 0.060, 1e-7);
}

// The cell rounds to a listed factor only when the stored one is close to it. 0.76 reads as 0.75,
// a distance of 0.01, while 0.8 lies 0.05 from both 0.75 and 0.85 and keeps its own value.
// Widening the reach to 0.05 would break the second case.
TEST_F(DesignDetailsSheet, NetAreaFactorsNearAListedValueReadAsIt) {
    // The expected texts are written with two decimals; with one decimal, neighbouring factors
    // such as 0.85 and 0.90 could not be told apart.
    context.numbers.decimals = 2;
    BindDetails(DesignCode::AS4100);
    const struct {
        float stored;
        const char* shown;
    } cases[] = {{0.8999f, "0.90"}, {0.8f, "0.80"}, {0.855f, "0.85"}, {0.995f, "1.00"}, {0.76f, "0.75"}};
    for (const auto& c : cases) {
        // The factor is put straight into the record, not typed, because the test is about how a
        // stored value is shown. Text asks for the cell afresh each time, so the sheet need not be
        // bound again.
        Record(1).NetAreaFactor = c.stored;
        EXPECT_EQ(Text(1, kKt), c.shown) << c.stored;
    }
    TChoiceList choices;
    details().GetChoiceList(1, kKt, choices);
    EXPECT_EQ(choices.Join(), "1.00\n0.90\n0.85\n0.75\n");
}

// Under AS4100 a grade number joins the standard and the grade's place in it: the first grade of
// standard 2 is 2 x 100 + 1 = 201. Choosing a standard therefore always has to choose a grade as
// well, and with it the strengths.
TEST_F(DesignDetailsSheet, ChoosingAStandardTakesItsFirstGradesStrengths) {
    BindDetails(DesignCode::AS4100);
    TChoiceList standards;
    details().GetChoiceList(1, kStandard, standards);
    // Item 2 must be a real standard and the last item is "Other", so the list needs at least
    // three entries for the rest of the test to mean anything.
    ASSERT_GE(standards.Count(), 3);
    EXPECT_EQ(standards.Item(standards.Count()), "Other");

    ASSERT_TRUE(Type(1, kStandard, standards.Item(2)));
    const TDesignRecord& r = Record(1);
    EXPECT_EQ(r.SteelGrade, 201);
    double fy = 0, fu = 0;
    ASSERT_TRUE(dispatch.GetSteelGrade(201, fy, fu));
    // The grade has one yield value, which goes to the design yield, the web and the flange alike.
    // The tensile strength is set from the same lookup, so no strength of an earlier grade stays
    // behind.
    EXPECT_FLOAT_EQ(r.Fy, static_cast<float>(fy));
    EXPECT_FLOAT_EQ(r.FyWeb, static_cast<float>(fy));
    EXPECT_FLOAT_EQ(r.FyFlange, static_cast<float>(fy));
    EXPECT_FLOAT_EQ(r.Fu, static_cast<float>(fu));
    EXPECT_EQ(Text(1, kStandard), standards.Item(2));
    TChoiceList grades;
    details().GetChoiceList(1, kGrade, grades);
    EXPECT_EQ(grades.Count(), dispatch.GetSteelGradeCount(2) + 1);
    EXPECT_EQ(Text(1, kGrade), grades.Item(1));

    // Strengths of no grade make both cells "Other"; the smaller yield is the design one.
    ASSERT_TRUE(Type(1, kFyWeb, InUnits(fy - 1e6, kStressUnits)));
    EXPECT_FLOAT_EQ(Record(1).Fy, static_cast<float>(fy - 1e6));
    EXPECT_EQ(Text(1, kStandard), "Other");
    EXPECT_EQ(Text(1, kGrade), "Other");
    // The web is now at fy - 1 MPa and the flange at fy + 1 MPa. The design yield stays at the
    // web's value; a rule that took the last value typed would give fy + 1 MPa here.
    ASSERT_TRUE(Type(1, kFyFlange, InUnits(fy + 1e6, kStressUnits)));
    EXPECT_FLOAT_EQ(Record(1).Fy, static_cast<float>(fy - 1e6));
    // Typing the grade's strengths back finds it again.
    ASSERT_TRUE(Type(1, kFyWeb, InUnits(fy, kStressUnits)));
    // After the web alone the flange is still 1 MPa too high for the grade, so the grade is looked
    // at only when both values are back.
    ASSERT_TRUE(Type(1, kFyFlange, InUnits(fy, kStressUnits)));
    EXPECT_EQ(Record(1).SteelGrade, 201);
}

// A fresh entry shows, and its record holds, the code's first grade with its strengths:
// AS3679 grade 250 (250 MPa nominal yield, 410 MPa tensile), ASD A36 (36 ksi = 248.2 MPa).
TEST_F(DesignDetailsSheet, AFreshEntryShowsTheCodesFirstGradeAndItsStrengths) {
    // The observer has to be in place before BindDetails, because binding sets the design code and
    // the observer is there to supply that code's defaults.
    TCodeDefaultsObserver defaults(dispatch);
    context.model.SetObserver(&defaults);
    BindDetails(DesignCode::AS4100);
    EXPECT_EQ(Text(2, kStandard), "AS3679");
    EXPECT_EQ(Text(2, kGrade), "250");
    EXPECT_NEAR(Value(2, kFyWeb, kStressUnits), 250e6, 1e5);
    EXPECT_NEAR(Value(2, kFyFlange, kStressUnits), 250e6, 1e5);
    const TDesignRecord& as4100 = Record(2);
    EXPECT_EQ(as4100.SteelGrade, 101);
    EXPECT_FLOAT_EQ(as4100.Fu, 410e6f);

    // Row 2 is member 3, hence the two different numbers. The record still holds the AS4100 grade
    // 101; clearing it makes the entry fresh again for ASD. The reference as4100 is not used after
    // this.
    context.model.DesignData.ClearMemberRecord(3);
    BindDetails(DesignCode::ASD);
    // One ksi is 6.894757 MPa, so the yield of 36 ksi is 248.2 MPa and the tensile strength of 58
    // ksi is 399.9 MPa. The cell's yield gets a wider tolerance than the stored tensile strength
    // because it has passed through text.
    const double ksi = 6.894757e6;
    EXPECT_EQ(Text(2, kAsdGrade), "A36");
    EXPECT_NEAR(Value(2, kAsdFy, kStressUnits), 36 * ksi, 1e5);
    // ASD grades have no standard in their number: the first is plain 1, where AS4100 has 101.
    EXPECT_EQ(Record(2).SteelGrade, 1);
    EXPECT_NEAR(Record(2).Fu, 58 * ksi, 1e3);
    // The model belongs to the fixture and outlives this local observer, so the pointer must be
    // taken back before the test body ends.
    context.model.SetObserver(nullptr);
}

// Names are stored as numbers and shown as names again. The accepted edits come first, so that the
// refused ones afterwards are tried on a record that already exists.
TEST_F(DesignDetailsSheet, NamesAndTextsThatNameNothingAreRefused) {
    BindDetails(DesignCode::AS4100);
    // This is a copy, not a reference: it must keep the values from before the edits for the
    // comparisons further down.
    const TDesignRecord before = Record(1);
    ASSERT_TRUE(Type(1, kFabrication, "Heavily Welded"));
    EXPECT_EQ(Record(1).Fabrication, 5);
    ASSERT_TRUE(Type(1, kLoad, "Top Flange"));
    EXPECT_EQ(Record(1).LoadPosition, 2);
    EXPECT_EQ(Text(1, kLoad), "Top Flange");

    // The two accepted names have left their own traces in the context. They are cleared so that
    // the beeps and changes checked below come from the refused texts alone.
    context.ClearRecord();
    Type(1, kKx, "abc");
    EXPECT_FALSE(refused.empty()) << "a text that is no number is refused with its reason";
    EXPECT_FLOAT_EQ(Record(1).Kx, before.Kx);
    Type(1, kStandard, "No such standard");
    EXPECT_EQ(Record(1).SteelGrade, before.SteelGrade);
    // The two refusals are reported differently. The bad number gives a reason in refused, the
    // unknown name only a beep, so two refused texts make one beep.
    EXPECT_EQ(context.beeps, 1);
    EXPECT_TRUE(context.changes.empty());
}

// Row 1 is a design member, whose name may have 31 characters, and row 2 a single member, whose
// label may have 15. Both limits are tried at exactly the limit and one character past it.
TEST_F(DesignDetailsSheet, LabelsLongerThanTheEntryAllowsAreRefused) {
    BindDetails(DesignCode::AS4100);
    const std::string designName(31, 'D'), memberLabel(15, 'M');
    ASSERT_TRUE(Type(1, kLabel, designName));
    ASSERT_TRUE(Type(2, kLabel, memberLabel));
    EXPECT_EQ(Text(1, kLabel), designName);
    EXPECT_EQ(Text(2, kLabel), memberLabel);
    EXPECT_TRUE(context.warnings.empty());

    Type(1, kLabel, designName + "x");
    Type(2, kLabel, memberLabel + "x");
    const RecordingEditContext::Message expected[] = {{0, texts::Labels::LabelTooLong, "31"},
                                                      {0, texts::Labels::LabelTooLong, "15"}};
    EXPECT_EQ(context.warnings, std::vector<RecordingEditContext::Message>(std::begin(expected), std::end(expected)));
    // A text that is too long is refused whole; it is not cut down to the limit and stored.
    EXPECT_EQ(Text(1, kLabel), designName);
    EXPECT_EQ(Text(2, kLabel), memberLabel);
}

TEST_F(DesignDetailsSheet, DesignDataEditsClearCheckResultsAndLimitsAndLabelsKeepThem) {
    // Makes the record look checked: bits 0 and 3 of RecordedChecks (1 + 8 = 9) and an efficiency
    // for each. It runs before every edit because an edit that clears has wiped the marks of the
    // round before.
    const auto checked = [this] {
        TDesignRecord& r = Record(1);
        r.RecordedChecks = SetBit32(SetBit32(0, 0, true), 3, true);
        r.Efficiency[0] = 87;
        r.Efficiency[3] = 87;
    };
    // Most codes are tried on both sides of the border between design data and size limits:
    // columns 24 and 25 of AS4100, 22 and 23 of ASD, 15 and 16 of AIJ. A column added before the
    // limits moves that border and these numbers with it.
    const struct {
        int code, column;
        const char* text;
        bool clears;
    } edits[] = {
        {DesignCode::AS4100, kKx, "0.8", true},        {DesignCode::AS4100, kLcx, "2.5", true},
        {DesignCode::AS4100, 24, "2.5", true},         {DesignCode::AS4100, kMaxDepth, "-", false},
        {DesignCode::AS4100, kLabel, "Beam", false},   {DesignCode::ASD, kCmy, "0.6", true},
        {DesignCode::ASD, 23, "-", false},             {DesignCode::AIJ, 15, "0.001", true},
        {DesignCode::AIJ, 16, "-", false},             {DesignCode::User, 6, "2", true},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::to_string(e.code) + " column " + std::to_string(e.column));
        BindDetails(e.code);
        // The marks are set after binding, so if they are gone at the end it was the typed edit
        // that cleared them and not the change of code.
        checked();
        ASSERT_TRUE(Type(1, e.column, e.text));
        EXPECT_EQ(Record(1).RecordedChecks == 0, e.clears);
        EXPECT_EQ(Record(1).Efficiency[3] == 0, e.clears);
    }
}

// A flag in LengthFlags marks a length as the user's own. It is set only when the typed value
// really differs from the stored one; otherwise passing through a cell would freeze a length
// nobody meant to change.
TEST_F(DesignDetailsSheet, TypedLengthsAreKeptFromAutomaticUpdates) {
    BindDetails(DesignCode::AIJ);
    const float lbx = Record(1).Lbx;
    // This is 0.05 mm away from the stored length, close enough to count as unchanged.
    ASSERT_TRUE(Type(1, 6, InUnits(lbx + 0.00005, kLengthUnits)));
    EXPECT_EQ(Record(1).LengthFlags & DesignLength::Lbx, 0) << "the same length again";
    ASSERT_TRUE(Type(1, 6, "2.5"));
    EXPECT_NE(Record(1).LengthFlags & DesignLength::Lbx, 0);
    // Each length has its own flag, so typing Lbx leaves Lcx open to updates.
    EXPECT_EQ(Record(1).LengthFlags & DesignLength::Lcx, 0);
    // "2.5" was typed in the user's length unit and not as an SI value, so the expected length has
    // to be converted first.
    EXPECT_NEAR(Value(1, 6, kLengthUnits), LengthFromUser(2.5), 1e-6);
}

// The sign of Cb tells who set it: negative is the user's, positive is automatic and shown in
// italics. The cell shows the size alone. This is the reverse of WebHoleHeight, where the negative
// value is the one worked out by the program.
TEST_F(DesignDetailsSheet, AsdMomentCoefficientsTellTheUsersFromAutomaticOnes) {
    BindDetails(DesignCode::ASD);
    EXPECT_EQ(Text(1, kCb), FormatReal(1.0, context.numbers));
    EXPECT_TRUE(Look(1, kCb).Italic) << "a new record's coefficient is automatic";
    ASSERT_TRUE(Type(1, kCb, "1.75"));
    EXPECT_FLOAT_EQ(Record(1).Cb, -1.75f);
    EXPECT_EQ(Text(1, kCb), FormatReal(1.75, context.numbers));
    EXPECT_FALSE(Look(1, kCb).Italic);
    // Zero is no coefficient but the way back: it drops the user's value and restores the
    // automatic 1.0.
    ASSERT_TRUE(Type(1, kCb, "0"));
    EXPECT_FLOAT_EQ(Record(1).Cb, 1.0f);
    EXPECT_TRUE(Look(1, kCb).Italic);
}

TEST_F(DesignDetailsSheet, AsdGradesAndFabricationsAreTypedByName) {
    BindDetails(DesignCode::ASD);
    const std::string name = dispatch.GetSteelGradeName(2);
    ASSERT_TRUE(Type(1, kAsdGrade, name));
    EXPECT_EQ(Record(1).SteelGrade, 2);
    double fy = 0, fu = 0;
    ASSERT_TRUE(dispatch.GetSteelGrade(2, fy, fu));
    EXPECT_FLOAT_EQ(Record(1).Fy, static_cast<float>(fy));
    EXPECT_FLOAT_EQ(Record(1).Fu, static_cast<float>(fu));
    ASSERT_TRUE(Type(1, kAsdFy, InUnits(fy + 7e6, kStressUnits)));
    EXPECT_EQ(Text(1, kAsdGrade), "Other");

    ASSERT_TRUE(Type(1, kAsdFabrication, "Welded"));
    EXPECT_EQ(Record(1).Fabrication, 4);
    EXPECT_EQ(Text(1, kAsdFabrication), "Welded");
    // Starts the beep count again, so that the single beep expected below belongs to the misspelt
    // name.
    context.ClearRecord();
    Type(1, kAsdFabrication, "welded");
    EXPECT_EQ(context.beeps, 1) << "names compare exactly";
    EXPECT_EQ(Record(1).Fabrication, 4);
}

// The AIJ sheet has no grade column, but its two strength cells still keep the record's grade in
// step. The user code leaves the grade alone whatever strength is typed.
TEST_F(DesignDetailsSheet, StrengthsOfAGradeNameItUnderAijButNotUnderTheUserCode) {
    BindDetails(DesignCode::AIJ);
    // A grade after the first whose two F values no earlier grade has.
    int grade = 0;
    double f1 = 0, f2 = 0;
    for (int g = 2; g <= dispatch.GetSteelGradeCount(0) && grade == 0; ++g) {
        ASSERT_TRUE(dispatch.GetSteelGrade(g, f1, f2));
        bool unique = true;
        for (int e = 1; e < g; ++e) {
            double e1 = 0, e2 = 0;
            dispatch.GetSteelGrade(e, e1, e2);
            // Both pairs come from the same lookup, unconverted, so comparing the doubles exactly
            // is sound. A pair shared with an earlier grade would leave open which of the two a
            // search by strength should find.
            unique = unique && !(e1 == f1 && e2 == f2);
        }
        if (unique) grade = g;
    }
    ASSERT_GT(grade, 1);
    // Starting from grade 1, with the search beginning at 2, makes sure that the grade found below
    // is a change and not what the record already held.
    Record(1).SteelGrade = 1;
    ASSERT_TRUE(Type(1, 10, InUnits(f1, kStressUnits)));
    ASSERT_TRUE(Type(1, 11, InUnits(f2, kStressUnits)));
    EXPECT_EQ(Record(1).SteelGrade, grade) << "no cell shows it, the record holds it";
    // No grade has this pair, and the record says so with grade 0 instead of keeping the last
    // match.
    ASSERT_TRUE(Type(1, 11, InUnits(f2 + 3e6, kStressUnits)));
    EXPECT_EQ(Record(1).SteelGrade, 0);

    BindDetails(DesignCode::User);
    // The 7 is only a marker: it has to survive the typed yield, which shows that no search by
    // strength ran.
    Record(2).SteelGrade = 7;
    ASSERT_TRUE(Type(2, 10, InUnits(300e6, kStressUnits)));
    EXPECT_FLOAT_EQ(Record(2).Fy, 300e6f);
    EXPECT_EQ(Record(2).SteelGrade, 7);
}

TEST_F(DesignDetailsSheet, HiddenEntriesHaveNoRowAndDimmedOnesAreGrey) {
    BindDetails(DesignCode::AS4100);
    // memberShow is indexed by member, not by row: 3 is the whole of entry 2, while 2 is the
    // second member of entry 1.
    context.memberShow[3] = TRecordShow::Hidden;
    context.memberShow[2] = TRecordShow::Dimmed;
    // The rows are worked out again here; the flags alone do not change the grid's row count.
    grid.RefreshRows(false);
    ASSERT_EQ(grid.GetRowCount(), 1) << "entry 2 (member 3) is hidden";
    EXPECT_TRUE(Look(1, kKx).Disabled) << "one member of the design member is dimmed";
}

}  // namespace
}  // namespace bw::test
