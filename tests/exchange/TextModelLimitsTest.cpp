// Every number of a text model that the model keeps, fed values beyond what the model file
// holds: the import refuses the file naming the line, the item and the field, and leaves
// the model as it was; a value the import takes is one the saved file opens with again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "ExchangeFixture.h"
#include "exchange/textmodel/TextModelReader.h"
#include "model/loads/AnalysisRequest.h"
#include "model/steps/StepManager.h"
#include "results/ProgramCompanions.h"
#include "results/ResultsFile.h"
#include "tests/model/ModelFileSupport.h"

namespace bw {
namespace {

// One of each record with every stored number a token of its own; a token not chosen
// is 0 unless it gives another value.
const char* const kTemplate =
    "limits\nMETRIC\nJOINTS\n2\n1 0 0 0\n2 @JX @JY @JZ\nMEMBERS\n1\n1 1 2 1 1 @ROLL\nSECTIONS\n0\n"
    "RESTRAINTS\n1\n1 1 1 1 1 1 1 1 @D1 @D2 @D3 @D4 @D5 @D6\n"
    "SPRINGS\n2\n1 2 1 0 0 0 0 0 @KX 0 0 0 0 0\n2 2 0 0 0 0 0 1 0 0 0 0 0 @KRZ\n"
    "LOADS\n1\nLOAD CASE\nDead\nJOINT LOAD\n1\n1 2 0 1 0 0 0 0 0 @P 0 0 0 0\n"
    "MEMBER LOAD\n1\n1 1 14 @A @B @W1 @W2\nTHERMAL LOAD\n1\n1 1 2 @T1 @T2 @ALPHA @DEPTH\n"
    "RESULTS\nLOAD CASE\nDead\nDISPLACEMENTS AND REACTIONS\n1 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "2 @U1 0 0 0 0 0 0 0 0 0 0 @R6\nMEMBER ACTIONS\n1 @F1 0 0 0 0 0 0 0 0 0 0 @F12\nEND\n";

struct TToken {
    const char* token;
    const char* named;  // the field and item the refusal names
    const char* otherwise = "0";
};

const TToken kTokens[] = {
    {"@JX", "x coordinate of joint 2"},
    {"@JY", "y coordinate of joint 2"},
    {"@JZ", "z coordinate of joint 2"},
    {"@ROLL", "roll angle of member 1"},
    {"@D1", "support displacement along X of joint 1"},
    {"@D2", "support displacement along Y of joint 1"},
    {"@D3", "support displacement along Z of joint 1"},
    {"@D4", "support rotation about X of joint 1"},
    {"@D5", "support rotation about Y of joint 1"},
    {"@D6", "support rotation about Z of joint 1"},
    {"@KX", "spring stiffness along X of joint 2"},
    {"@KRZ", "spring stiffness about Z of joint 2"},
    {"@P", "magnitude of joint load 1 of load case 1"},
    {"@A", "first distance of member load 1 of load case 1"},
    {"@B", "second distance of member load 1 of load case 1"},
    {"@W1", "first magnitude of member load 1 of load case 1"},
    {"@W2", "second magnitude of member load 1 of load case 1"},
    {"@T1", "top temperature change of thermal load 1 of load case 1"},
    {"@T2", "bottom temperature change of thermal load 1 of load case 1"},
    {"@ALPHA", "coefficient of thermal expansion of thermal load 1 of load case 1"},
    {"@DEPTH", "depth of thermal load 1 of load case 1", "0.3"},
    {"@U1", "displacement along X of joint 2 in the results of load case 1"},
    {"@R6", "reaction moment about Z of joint 2 in the results of load case 1"},
    {"@F1", "end action 1 of member 1 in the results of load case 1"},
    {"@F12", "end action 12 of member 1 in the results of load case 1"},
};

// The template with `token` replaced by `value` and every other token by 0.
std::string FileWith(const std::string& token, const std::string& value, int& line) {
    std::string text = kTemplate;
    line = 0;
    for (const TToken& t : kTokens) {
        const std::size_t at = text.find(t.token);
        const bool chosen = token == t.token;
        if (chosen) line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + long(at), '\n'));
        text.replace(at, std::string(t.token).size(), chosen ? value : t.otherwise);
    }
    return text;
}

class TextModelLimits : public test::ExchangeTest {
protected:
    int Import(const std::string& text) {
        WriteAll(path, text);
        platform.boxes.Clear();
        TBinaryDataFile file(path);
        return ReadTextModel(file, target, sections, results);
    }
    void SetUp() override {
        ExchangeTest::SetUp();
        target.Initialise();
        target.AddJoint({9, 9, 9});
    }

    // The model and its results written (TModelFileWriter) or read (TModelFileReader) as
    // the program saves and opens them; 1 when done.
    template <class Access>
    int ThroughModelFile(TFrameModel& model, TResultsStore& store, const std::string& path) {
        RegisterModelFileChunks();
        TStepManager steps;
        TResultsFile resultsFile;
        TProgramCompanions companions(steps, store, resultsFile);
        TAnalysisRequest request;
        TModelFileSession session(model, request, companions, sections);
        TBinaryDataFile file(path);
        if constexpr (std::is_same_v<Access, TModelFileWriter>)
            return Access(session).Write(file);
        else
            return Access(session).Read(file, false);
    }

    std::string path = dir.File("limits.txt");
    TFrameModel target;
    TResultsStore results;
};

TEST_F(TextModelLimits, ValuesNoModelFileCanHoldAreRefusedNamingLineItemAndField) {
    for (const TToken& t : kTokens) {
        for (const char* value : {"1e300", "-1e300", "inf", "nan", "1e999"}) {
            SCOPED_TRACE(::testing::Message() << t.token << " = " << value);
            int line = 0;
            EXPECT_EQ(Import(FileWith(t.token, value, line)), TextModelRead::FormatError);
            ASSERT_EQ(platform.boxes.Shown().size(), 1u);
            const std::string message = platform.boxes.Shown()[0].text;
            EXPECT_NE(message.find("Line " + std::to_string(line) + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("The ") + t.named + " must be a number from "), std::string::npos)
                << message;
            // The model, its results and the unit set are as they were.
            ASSERT_EQ(target.Joints.Count(), 1);
            EXPECT_EQ(target.Joints.At(1).Position.x, 9.0);
            EXPECT_EQ(GetUnitSet(), kMetricSet);
        }
    }
}

TEST_F(TextModelLimits, ANegativeSpringIsRefusedWhereItIsRead) {
    for (const char* token : {"@KX", "@KRZ"}) {
        int line = 0;
        EXPECT_EQ(Import(FileWith(token, "-5", line)), TextModelRead::FormatError);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_NE(platform.boxes.Shown()[0].text.find("must be a number from 0 to 3.40282e+038"), std::string::npos);
    }
}

// Different temperatures over no depth would lose the bending: refused at the load's line.
TEST_F(TextModelLimits, DifferentTemperaturesOverNoDepthAreRefusedNamingTheLoad) {
    for (const char* depth : {"0", "-0.3"}) {
        int line = 0;
        std::string text = FileWith("@DEPTH", depth, line);
        text.replace(text.find("1 1 2 0 0 "), 10, "1 1 2 25 -5 ");
        EXPECT_EQ(Import(text), TextModelRead::FormatError);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        const std::string message = platform.boxes.Shown()[0].text;
        EXPECT_NE(message.find("Line " + std::to_string(line) + ": The depth of thermal load 1 of load case 1 must be "
                               "more than 0: its top and bottom temperatures differ."),
                  std::string::npos)
            << message;
        EXPECT_EQ(target.Joints.Count(), 1);
    }
}

// Whatever the units make of a large value, a model the import takes saves and opens again.
TEST_F(TextModelLimits, EveryModelTheImportTakesSavesAndOpensAgain) {
    const std::string saved = dir.File("saved.bwd");
    for (const TToken& t : kTokens) {
        for (const char* value : {"1e38", "-1e38", "1e39", "3e35", "3e41"}) {
            SCOPED_TRACE(::testing::Message() << t.token << " = " << value);
            int line = 0;
            const int status = Import(FileWith(t.token, value, line));
            if (status != TextModelRead::Ok) {
                ASSERT_EQ(status, TextModelRead::FormatError);
                ASSERT_EQ(platform.boxes.Shown().size(), 1u);
                // The value itself, or what the results make of it.
                const std::string message = platform.boxes.Shown()[0].text;
                EXPECT_TRUE(message.find(t.named) != std::string::npos ||
                            message.starts_with("The results can not be opened: "))
                    << message;
                continue;
            }
            platform.boxes.Clear();
            ASSERT_EQ(ThroughModelFile<TModelFileWriter>(target, results, saved), 1)
                << ::testing::PrintToString(platform.ShownTexts());
            TFrameModel back;
            TResultsStore backResults;
            EXPECT_EQ(ThroughModelFile<TModelFileReader>(back, backResults, saved), 1)
                << ::testing::PrintToString(platform.ShownTexts());
            EXPECT_EQ(backResults.IsFamilyPresent(ResultFamily::Static), 1);
        }
    }
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// Values each within range whose reaction totals or maxima are not: refused naming what
// the results make of them, the model and its results left as they were.
TEST_F(TextModelLimits, ResultsWhoseTotalsOrMaximaNoModelFileCanHoldAreRefused) {
    struct TCase {
        const char* what;
        std::string text;
        const char* named;
    };
    // Two reactions of 3e38 N (the file is in kN) along X: each fits, their sum does not.
    int line = 0;
    std::string totals = FileWith("@R6", "0", line);
    const std::size_t block = totals.find("DISPLACEMENTS AND REACTIONS\n");
    for (const char* joint : {"1", "2"}) {
        const std::string zeros = std::string(joint) + " 0 0 0 0 0 0 0 0 0 0 0 0\n";
        totals.replace(totals.find(zeros, block), zeros.size(), std::string(joint) + " 0 0 0 0 0 0 3e35 0 0 0 0 0\n");
    }
    // Joint 2 moved 2.5e38 m (the file is in mm) along each axis: each fits, the length of
    // the move, 4.33e38 m, does not.
    std::string moved = FileWith("@R6", "0", line);
    const std::string still = "2 0 0 0 0 0 0 0 0 0 0 0 0\n";
    moved.replace(moved.find(still, block), still.size(), "2 2.5e41 2.5e41 2.5e41 0 0 0 0 0 0 0 0 0\n");
    const TCase cases[] = {
        {"reaction totals", totals,
         "the total reaction along X of the results of load case 1 is 6.00000e+038, beyond the largest magnitude a "
         "model file holds (3.40282e+038)"},
        {"largest deflection", moved, "the largest deflection of the static results is 4.33013e+038"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        results.FreeFamily(ResultFamily::All);
        ASSERT_EQ(results.AllocateFamily(ResultFamily::Static, 1, 1, 0), 0);
        results.SetFamilyPresent(ResultFamily::Static, 1);
        EXPECT_EQ(Import(c.text), TextModelRead::FormatError);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        const std::string message = platform.boxes.Shown()[0].text;
        EXPECT_TRUE(message.starts_with("The results can not be opened: ")) << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find("The model was not changed."), std::string::npos) << message;
        ASSERT_EQ(target.Joints.Count(), 1);
        EXPECT_EQ(target.Joints.At(1).Position.x, 9.0);
        EXPECT_EQ(results.IsFamilyPresent(ResultFamily::Static), 1);
        EXPECT_EQ(results.JointCount(), 1);
    }
}

}  // namespace
}  // namespace bw
