// The generator, Size and Rescale dialogs by control id: their defaults, the values they
// give in model units, and each refusal with its message, the dialog staying open.
#include <gtest/gtest.h>

#include <cmath>

#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "dialogs/geometry/GenerateDialogs.h"
#include "graphics/ViewState.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Turns degrees into radians, the unit in which the dialogs give their angles.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Opens each dialog with scripted input, typing by control id and closing with OK, then reads the
// result from the dialog object. The unit tables are shared by the whole program and UseUnit
// changes them, so they are set up afresh before and after every test. Confirm covers input that
// should be taken, and ExpectRefused covers input that should not.
class GenerateDialogsTest : public test::DialogsTest {
protected:
    GenerateDialogsTest() { InitUnits(); }
    ~GenerateDialogsTest() override { InitUnits(); }
    static void UseUnit(int kind, const std::string& name) {
        // Units are numbered from 1 within their kind, hence the loop bounds. The unit is set in
        // the unit set currently in use.
        for (int u = 1; u <= UnitKinds()[kind].Count(); ++u)
            if (UnitKinds()[kind].UnitName(u) == name) UnitSets()[GetUnitSet()].SetUnitOf(kind, static_cast<int16_t>(u));
        // Catches a name that matches no unit, which would otherwise leave the earlier unit in
        // place unnoticed.
        ASSERT_EQ(UnitText(kind), name);
    }
    // Opens the dialog, types the fields and presses OK; true when it closed with OK.
    bool Confirm(TDialog& dialog, std::vector<std::pair<int, std::string>> fields) {
        return Run(dialog, [&](TDialog& d) {
                   // The fields are typed in the order given, each as a user edit, so a dialog
                   // that reacts while typing reacts here too.
                   for (const auto& [id, text] : fields) d.UserSetText(id, text);
                   d.UserOk();
               }) == kIdOk;
    }
    // A refusal: the dialog stays open with exactly this message.
    void ExpectRefused(TDialog& dialog, std::vector<std::pair<int, std::string>> fields, const std::string& message) {
        // Counting from the messages already there lets one test check several refusals in a row
        // while still demanding exactly one new message for each.
        const std::size_t before = Messages().size();
        EXPECT_FALSE(Confirm(dialog, std::move(fields)));
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back(), message);
    }
};

TEST_F(GenerateDialogsTest, TheChooserStartsOnTheBeamAndTakesTheButtonClicked) {
    struct Case {
        int button;
        TGenerator generator;
    };
    // Button 0 stands for no click at all, which leaves the choice on the beam.
    const Case cases[] = {{0, TGenerator::Beam},
                          {dlg::Generate::Arc, TGenerator::Arc},
                          {dlg::Generate::Portal, TGenerator::Portal},
                          {dlg::Generate::Frame, TGenerator::Frame}};
    for (const Case& c : cases) {
        // A new dialog for each case, so that every one starts from the beam and not from the
        // previous choice.
        TGenerateDialog dialog;
        ASSERT_EQ(Run(dialog,
                      [&](TDialog& d) {
                          EXPECT_EQ(d.Item(dlg::Generate::Beam).GetCheck(), 1);
                          if (c.button) d.UserClick(c.button);
                          d.UserOk();
                      }),
                  kIdOk);
        EXPECT_EQ(dialog.Choice(), c.generator);
    }
}

TEST_F(GenerateDialogsTest, FrameDefaultsAreFiveOfTheDisplayUnit) {
    // The default spacing is the number 5 in whatever unit is shown, so in millimetres it comes
    // out as 0.005 m, not 5 m.
    UseUnit(kLengthUnits, "mm");
    TGenerateFrameDialog dialog(kNumbers);
    using namespace dlg::GenerateFrame;
    ASSERT_EQ(Run(dialog,
                  [](TDialog& d) {
                      EXPECT_EQ(d.Item(Bays).GetText(), "4");
                      EXPECT_EQ(d.Item(BayUnit).GetText(), "mm");
                      EXPECT_EQ(d.FocusedId(), Bays);
                      d.UserOk();
                  }),
              kIdOk);
    const TFrameGrid& g = dialog.Grid();
    EXPECT_EQ(g.bays, 4);
    EXPECT_EQ(g.frames, 4);
    EXPECT_DOUBLE_EQ(g.baySpacing, 0.005);
    EXPECT_DOUBLE_EQ(g.frameSpacing, 0.005);
}

TEST_F(GenerateDialogsTest, FrameFieldsAreExpressions) {
    TGenerateFrameDialog dialog(kNumbers);
    using namespace dlg::GenerateFrame;
    // Whole-number fields and lengths both take arithmetic: 2+1 gives 3 bays and 3*1.5 gives a
    // storey of 4.5.
    ASSERT_TRUE(Confirm(dialog, {{Bays, "2+1"}, {StoreyHeight, "3*1.5"}}));
    EXPECT_EQ(dialog.Grid().bays, 3);
    EXPECT_DOUBLE_EQ(dialog.Grid().storeyHeight, 4.5);
    // A count that does not read is refused with a different message from a length that does not
    // read, so both kinds of field are tried.
    TGenerateFrameDialog counts(kNumbers);
    ExpectRefused(counts, {{Frames, "four"}}, "The number must be a whole number");
    TGenerateFrameDialog spacing(kNumbers);
    ExpectRefused(spacing, {{FrameSpacing, "five"}}, "The number entered does not make sense");
}

TEST_F(GenerateDialogsTest, PortalReadsEvaluatedValuesAndRefusesAVerticalRafter) {
    using namespace dlg::GeneratePortal;
    TGeneratePortalDialog dialog(kNumbers);
    // The value of the expression, not its leading number.
    ASSERT_TRUE(Confirm(dialog, {{WidthField, "2*6"}, {SlopeField, "30/2"}}));
    EXPECT_DOUBLE_EQ(dialog.Width(), 12.0);
    // The column height was not typed, so this is its default of 5 in the display unit.
    EXPECT_DOUBLE_EQ(dialog.ColumnHeight(), 5.0);
    // The slope is typed in degrees, 30/2 = 15, and given in radians.
    EXPECT_NEAR(dialog.Slope(), 15 * kDeg, 1e-12);
    // 90 and -270 are both vertical, and 89.5 is not, but all three lie outside the accepted range
    // of -89 to 89.
    for (const char* slope : {"90", "-270", "89.5"}) {
        TGeneratePortalDialog steep(kNumbers);
        ExpectRefused(steep, {{SlopeField, slope}}, "Please enter a number between -89.000 and 89.000.");
    }
    TGeneratePortalDialog text(kNumbers);
    ExpectRefused(text, {{HeightField, "high"}}, "The number entered does not make sense");
}

TEST_F(GenerateDialogsTest, BeamSpanCountGrowsAndCutsTheTable) {
    TGenerateBeamDialog dialog(kNumbers);
    using namespace dlg::GenerateBeam;
    int refreshed = 0;
    // Set before the dialog runs, so that changes made by the script are counted.
    dialog.spansChanged = [&] { ++refreshed; };
    ASSERT_EQ(Run(dialog,
                  [&](TDialog& d) {
                      TSpanTable& table = dialog.Table();
                      EXPECT_EQ(d.Item(SpanCount).GetText(), "4");
                      EXPECT_EQ(table.RowCount(), 4);
                      // Changes the second span in its length column, to see that the value lasts
                      // while the table grows and is cut.
                      EXPECT_TRUE(table.SetCellText(2, 2, "2.5"));
                      d.UserSetText(SpanCount, "6");
                      EXPECT_EQ(table.RowCount(), 6);
                      // The field passes through an empty text when a user replaces the number.
                      // That must bring no message, as the check on Messages at the end confirms.
                      d.UserSetText(SpanCount, "");
                      d.UserSetText(SpanCount, "3");
                      EXPECT_EQ(table.RowCount(), 3);
                      d.UserOk();
                  }),
              kIdOk);
    // Rows are cut from the end: of six spans the first three stay, with the typed 2.5 among them
    // and the default 1.0 on either side.
    EXPECT_EQ(dialog.Spans(), (std::vector<double>{1.0, 2.5, 1.0}));
    EXPECT_EQ(refreshed, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GenerateDialogsTest, BeamRefusesCountsOutOfRange) {
    using namespace dlg::GenerateBeam;
    struct Case {
        const char* text;
        const char* message;
    };
    // The first two texts lie just outside the limits of 1 and 32000; the third is no number and
    // has its own message.
    const Case cases[] = {{"0", "Please enter an integer between 1 and 32000."},
                          {"32001", "Please enter an integer between 1 and 32000."},
                          {"many", "The number must be a whole number"}};
    for (const Case& c : cases) {
        // The check below compares the whole list of messages, so those of the previous case must
        // go first.
        platform.boxes.Clear();
        TGenerateBeamDialog dialog(kNumbers);
        // Told as it is typed, and again at OK.
        EXPECT_FALSE(Confirm(dialog, {{SpanCount, c.text}}));
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message, c.message}));
        // A refused count leaves the table as it was, with its four default spans.
        EXPECT_EQ(dialog.Spans().size(), 4u) << c.text;
    }
}

TEST_F(GenerateDialogsTest, SpanTableShowsDisplayUnitsAndRefusesSpansOfNoLength) {
    UseUnit(kLengthUnits, "mm");
    std::vector<double> spans{1.0, 2.0};
    // The table edits the caller's vector directly, which is why the results below are read from
    // spans.
    TSpanTable table(spans, kNumbers);
    EXPECT_EQ(table.Heading(1), "Span");
    EXPECT_EQ(table.Heading(2), "Length\nmm");
    EXPECT_EQ(table.CellText(2, 1), "2");
    // The text is worked out first and then converted: 1500*2 = 3000 mm, stored as 3.0 m.
    EXPECT_TRUE(table.SetCellText(1, 2, "1500*2"));
    EXPECT_DOUBLE_EQ(spans[0], 3.0);
    EXPECT_FALSE(table.SetCellText(1, 1, "7"));  // the span number is no field
    // Zero and a negative length read as numbers but are no span, while the last text does not
    // read at all. The two faults have different messages.
    for (const char* refused : {"0", "-4", "long"}) EXPECT_FALSE(table.SetCellText(2, 2, refused)) << refused;
    // Every refused edit leaves the stored length alone, so the second span is still 2.0.
    EXPECT_EQ(spans, (std::vector<double>{3.0, 2.0}));
    // Three messages for four refusals: the attempt on the span number is turned down silently.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The numbers entered do not make sense",
                                                    "The numbers entered do not make sense",
                                                    "The number entered does not make sense"}));
}

TEST_F(GenerateDialogsTest, ArcLabelsFollowThePlaneAndTheAngleUnit) {
    UseUnit(kAngleUnits, "rad");
    // The view decides the plane of the arc, and in the top view its axes are x and z.
    TGenerateArcDialog dialog(kTopView, kNumbers);
    using namespace dlg::GenerateArc;
    ASSERT_EQ(Run(dialog,
                  [](TDialog& d) {
                      EXPECT_EQ(d.Item(FirstAxis).GetText(), "&x");
                      EXPECT_EQ(d.Item(SecondAxis).GetText(), "&z");
                      // The angles are read in radians, so that is what the labels say.
                      EXPECT_EQ(d.Item(StartUnit).GetText(), "rad");
                      EXPECT_EQ(d.Item(Connect).GetCheck(), 1);
                      d.UserSetText(EndAngle, "1.5");
                      d.UserOk();
                  }),
              kIdOk);
    const TArc& arc = dialog.Arc();
    EXPECT_DOUBLE_EQ(arc.radius, 10.0);
    // The typed 1.5 is already in radians and must come through without conversion.
    EXPECT_DOUBLE_EQ(arc.endAngle, 1.5);
    EXPECT_EQ(arc.members, 6);
    EXPECT_TRUE(arc.connect);
    // Axes are numbered from 0, so 2 is z.
    EXPECT_EQ(dialog.Plane().second, 2);
}

TEST_F(GenerateDialogsTest, ArcRefusesWhatWouldMakeNoMembers) {
    using namespace dlg::GenerateArc;
    // Each case changes one field and leaves the others at their defaults, so the refusal comes
    // from that field alone. A radius of 0.0000005 is not zero, yet too small to give separate
    // joints.
    const std::vector<std::pair<int, std::string>> cases[] = {
        {{Radius, "0"}}, {{Radius, "0.0000005"}}, {{Members, "0"}}, {{Members, "-3"}},
        // Points closer than the joint tolerance.
        {{Radius, "0.001"}}, {{EndAngle, "0"}},
    };
    for (const auto& fields : cases) {
        TGenerateArcDialog dialog(kFrontView, kNumbers);
        ExpectRefused(dialog, fields, "The numbers entered do not make sense");
    }
    // Text that does not read gives the singular message, unlike values that read but describe no
    // arc.
    TGenerateArcDialog text(kFrontView, kNumbers);
    ExpectRefused(text, {{CentreU, "left"}}, "The number entered does not make sense");
}

TEST_F(GenerateDialogsTest, SizeShowsTheBoxAndTakesATypedOne) {
    UseUnit(kLengthUnits, "ft");
    // The order is the three lower limits and then the three upper ones, each as x, y, z.
    const TModelBox box{0.0, -1.0, 0.5, 10.0, 4.0, 2.0};
    TSizeDialog dialog(box, kNumbers);
    using namespace dlg::Size;
    ASSERT_EQ(Run(dialog,
                  [](TDialog& d) {
                      EXPECT_EQ(d.Item(MinX).GetText(), FormatLength(0.0, kNumbers));
                      EXPECT_EQ(d.Item(MaxX).GetText(), FormatLength(10.0, kNumbers));
                      EXPECT_EQ(d.Item(MaxXUnit).GetText(), "ft");
                      d.UserSetText(MaxX, "40");
                      d.UserOk();
                  }),
              kIdOk);
    const TModelBox& typed = dialog.Box();
    // Index 3 is the upper x limit: 40 ft * 0.3048 = 12.192 m.
    EXPECT_NEAR(typed[3], 12.192, 1e-5);
    // Fields left alone keep the exact values.
    for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(typed[std::size_t(i)], box[std::size_t(i)]) << i;

    TSizeDialog inverted(box, kNumbers);
    // 100 ft is 30.48 m, above the upper limit of 10 m. The dialog still closes with OK, but the
    // inverted box is not taken and the original one stays.
    ASSERT_TRUE(Confirm(inverted, {{MinX, "100"}}));
    EXPECT_EQ(inverted.Box(), box);
    TSizeDialog text(box, kNumbers);
    ExpectRefused(text, {{MinZ, "low"}}, "The number entered does not make sense");
}

TEST_F(GenerateDialogsTest, RescaleReadsThreeFactors) {
    using namespace dlg::Rescale;
    TRescaleDialog dialog(kNumbers);
    // The factors take expressions and may be negative. The y factor is not typed and keeps its
    // default of 1.
    ASSERT_TRUE(Confirm(dialog, {{XFactor, "4/2"}, {ZFactor, "-1"}}));
    EXPECT_EQ(dialog.Factors(), (TPoint3D{2, 1, -1}));
    TRescaleDialog text(kNumbers);
    ExpectRefused(text, {{YFactor, "twice"}}, "The number entered does not make sense");
}

}  // namespace
}  // namespace bw
