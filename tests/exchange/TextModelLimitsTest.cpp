// Every number of a text model that the model keeps, fed values beyond what the model file
// holds: the import refuses the file naming the line, the item and the field, and leaves
// the model as it was; a value the import takes is one the saved file opens with again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "exchange/textmodel/TextModelReader.h"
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
                EXPECT_NE(platform.boxes.Shown()[0].text.find(t.named), std::string::npos);
                continue;
            }
            platform.boxes.Clear();
            ASSERT_EQ(test::WriteModelFile(target, sections, saved), 1) << ::testing::PrintToString(platform.ShownTexts());
            TFrameModel back;
            EXPECT_EQ(test::ReadModelFile(back, sections, saved), 1) << ::testing::PrintToString(platform.ShownTexts());
        }
    }
}

}  // namespace
}  // namespace bw
