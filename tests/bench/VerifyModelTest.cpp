// The verification tool, run as a developer runs it: a cantilever written as a text
// model comes back with its closed-form tip deflection and fixed-end reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "exchange/textmodel/TextModelWriter.h"
#include "sections/SectionQueries.h"
#include "tests/exchange/ExchangeFixture.h"

namespace bw {
namespace {

class VerifyModel : public test::ExchangeTest {
protected:
    // The tool's standard output; its status in `status`.
    static std::string RunTool(const std::string& arguments, int& status) {
        return test::RunCommand(std::string(BW_VERIFY_MODEL) + " --library " + BW_SHIPPED_LIBRARY + " " + arguments,
                                status);
    }
    // The six values after "<label> <n>" in the printout.
    static std::array<double, 6> Row(const std::string& out, const std::string& label, int n) {
        const std::vector<double> row = test::PrintedRow(out, label, n);
        std::array<double, 6> v{};
        if (row.size() < v.size()) {
            ADD_FAILURE() << "no row " << label << " " << n << " in\n" << out;
            return v;
        }
        std::copy_n(row.begin(), v.size(), v.begin());
        return v;
    }
    // The fixture's library replaced by the one the tool reads; the named section in it.
    SectionRef ShippedSection(const char* name) {
        ClearSectionsLibrary(sections);
        TBinaryDataFile library(BW_SHIPPED_LIBRARY);
        bool memoryFailed = false;
        EXPECT_TRUE(sections.Read(library, memoryFailed));
        int g = 0, s = 0;
        EXPECT_TRUE(FindSectionByName(sections, name, s, g)) << name;
        return {g, s};
    }
};

// A text model names its sections by their numbers in the library, so the model is made
// with the library the tool reads: a 3 m cantilever of 310UB40.4 with 10 kN at its tip.
class VerifyCantilever : public VerifyModel {
protected:
    static constexpr double L = 3.0, P = 10e3;

    void SetUp() override {
        VerifyModel::SetUp();
        const SectionRef section = ShippedSection("310UB40.4");
        Joint(0, 0, 0);
        Joint(L, 0, 0);
        Member(1, 2, section);  // Ix 86.4e6 mm4, Zx 569e3 mm3 and E 200 GPa in the published table
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        ASSERT_EQ(model.LoadCases.Case(AddCase("Tip")).AddJointLoad(2, -P, 2), 0);
        path = dir.File("cantilever.txt");
        TBinaryDataFile file(path);
        ASSERT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 1);
    }

    std::string path;
};

TEST_F(VerifyCantilever, MatchesItsClosedForm) {
    int status = -1;
    const std::string out = RunTool("--static " + path, status);
    ASSERT_EQ(status, 0) << out;
    const double EI = 200e9 * 86.4e-6;
    const std::array<double, 6> tip = Row(out, "disp", 2);
    EXPECT_NEAR(tip[1], -P * L * L * L / (3 * EI), 1e-5 * P * L * L * L / (3 * EI));
    EXPECT_NEAR(tip[5], -P * L * L / (2 * EI), 1e-5 * P * L * L / (2 * EI));
    const std::array<double, 6> root = Row(out, "reaction", 1);
    EXPECT_NEAR(root[1], P, 1e-3);
    EXPECT_NEAR(root[5], P * L, 1e-2);
}

// Under the user code the root's bending stress P L / Zx = 52.72 MPa meets "0.6*Fy" of
// the code's 250 MPa grade.
TEST_F(VerifyCantilever, ChecksEachEntryToTheCodeAsked) {
    int status = -1;
    const std::string out = RunTool("--design 10 " + path, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("DESIGN CHECK code 10 User entries 1"), std::string::npos) << out;
    const std::vector<double> bending = test::PrintedRow(out, "kind1", 1);
    ASSERT_GE(bending.size(), 4u) << out;
    EXPECT_EQ(bending[0], 1) << "load case";
    EXPECT_NEAR(bending[1], 150e6, 1);
    EXPECT_NEAR(bending[2], P * L / 569e-6, 1e-3 * P * L / 569e-6);
    EXPECT_NEAR(bending[3], P * L / 569e-6 / 150e6, 1e-3);
}

// NZS3404 has its own checker, which prints the AS4100 rows: the root moment P L of kind 1.
// A pull on the tip keeps the member in tension, which needs no moment amplification.
TEST_F(VerifyCantilever, ChecksToNZS3404WithItsOwnChecker) {
    ASSERT_EQ(model.LoadCases.Case(1).AddJointLoad(2, 5e3, 1), 0);
    const std::string pulled = dir.File("pulled.txt");
    TBinaryDataFile file(pulled);
    ASSERT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 1);
    int status = -1;
    const std::string out = RunTool("--design 3 " + pulled, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("DESIGN CHECK code 3 NZS3404 entries 1"), std::string::npos) << out;
    EXPECT_NE(out.find("       1 checker NZS3404\n"), std::string::npos) << out;
    const std::vector<double> bending = test::PrintedRow(out, "kind1", 1);
    ASSERT_GE(bending.size(), 3u) << out;
    EXPECT_NEAR(bending[2], P * L, 1e-3 * P * L);
}

// To AS4100 the tip's deflection P L^3 / 3EI = 5.21 mm meets L/250 = 12 mm.
TEST_F(VerifyCantilever, ChecksTheDeflectionKindsToAS4100) {
    int status = -1;
    const std::string out = RunTool("--design 2 " + path, status);
    ASSERT_EQ(status, 0) << out;
    const double EI = 200e9 * 86.4e-6, tip = P * L * L * L / (3 * EI);
    for (const char* kind : {"kind17", "kind18"}) {
        const std::vector<double> deflection = test::PrintedRow(out, kind, 1);
        ASSERT_GE(deflection.size(), 4u) << out;
        EXPECT_NEAR(deflection[1], L / 250, 1e-9) << kind;
        EXPECT_NEAR(deflection[2], tip, 1e-3 * tip) << kind;
    }
}

// Every row of the printout under "<label> <n>", in order.
std::vector<std::vector<double>> PrintedRows(const std::string& out, const std::string& label, int n) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(out);
    std::string line, word;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int number = 0;
        if (!(fields >> word >> number) || word != label || number != n) continue;
        rows.emplace_back();
        for (double x = 0; fields >> x;) rows.back().push_back(x);
    }
    return rows;
}

// A 4 m cantilever column of 310UB40.4 bent about its weak axis by 0.5 kN across its
// top under 0.9 of its buckling load, as a text model; the nonlinear settings as flags.
class VerifyColumn : public VerifyModel {
protected:
    static constexpr double L = 4.0, H = 0.5e3;

    void SetUp() override {
        VerifyModel::SetUp();
        const SectionRef section = ShippedSection("310UB40.4");
        ei = SectionProperty(sections, section, kPropE) * SectionProperty(sections, section, kPropIy);
        pcr = std::numbers::pi * std::numbers::pi * ei / (4 * L * L);
        p = 0.9 * pcr;
        Joint(0, 0, 0);
        Joint(0, L, 0);
        Member(1, 2, section);
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        TLoadCase& c = model.LoadCases.Case(AddCase("Near buckling"));
        ASSERT_EQ(c.AddJointLoad(2, -p, 2), 0);
        ASSERT_EQ(c.AddJointLoad(2, H, 3), 0);
        path = dir.File("column.txt");
        TBinaryDataFile file(path);
        ASSERT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 1);
    }

    std::string path;
    double ei = 0.0, pcr = 0.0, p = 0.0;
};

// The top deflection and base moment of the closed forms, H (tan kL - kL) / (k^3 EI) and
// H tan(kL) / k, in a handful of iterations; along the member at five stations its end
// actions at either end; with both P-delta effects off, the first-order H L^3 / 3EI.
TEST_F(VerifyColumn, TakesTheNonlinearSettingsAndPrintsValuesAlong) {
    int status = -1;
    const std::string out = RunTool("--nonlinear 1 --member-pdelta on --frame-pdelta on --increments 1 "
                                    "--iterations 1-20 --tolerance 1e-6 --stations 5 " + path, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("NONLINEAR SETTINGS member P-d on frame P-D on increments 1 iterations 1-20 tolerance 1e-06"),
              std::string::npos)
        << out;
    const double k = std::sqrt(p / ei), u = k * L;
    const std::array<double, 6> top = Row(out, "disp", 2);
    EXPECT_NEAR(top[2], H * (std::tan(u) - u) / (k * k * k * ei), 5e-3 * H * (std::tan(u) - u) / (k * k * k * ei));
    const std::array<double, 6> base = Row(out, "reaction", 1);
    EXPECT_NEAR(std::fabs(base[3]), H * std::tan(u) / k, 5e-3 * H * std::tan(u) / k);
    const std::vector<double> outcome = test::PrintedRow(out, "outcome", 1);
    ASSERT_EQ(outcome.size(), 4u) << out;
    EXPECT_EQ(outcome[0], 0) << "converged";
    EXPECT_LE(outcome[3], 6) << "iterations";

    // Stations 1 to 5: x, then Px Vy Vz Tx My Mz dx dy dz; the end actions: Px Vy Vz Tx My Mz at each end.
    const std::vector<std::vector<double>> along = PrintedRows(out, "along", 1);
    ASSERT_EQ(along.size(), 5u) << out;
    const std::vector<double> actions = test::PrintedRow(out, "actions", 1);
    ASSERT_EQ(actions.size(), 12u) << out;
    const std::vector<double>&first = along.front(), &last = along.back();
    EXPECT_EQ(first[0], 1);
    EXPECT_NEAR(first[1], 0.0, 1e-12);
    EXPECT_NEAR(last[1], L, 1e-12);
    const double moment = std::fabs(actions[4]);
    EXPECT_NEAR(first[2 + 4], actions[4], 1e-4 * moment) << "My' at end 1";
    EXPECT_NEAR(last[2 + 4], -actions[10], 1e-4 * moment) << "My' at end 2";
    EXPECT_NEAR(first[2 + 0], actions[0], 1e-4 * p) << "Px'";
    EXPECT_NEAR(last[2 + 8], top[2], 1e-4 * std::fabs(top[2])) << "dz' at the top";

    const std::string linear = RunTool("--nonlinear 1 --member-pdelta off --frame-pdelta off " + path, status);
    ASSERT_EQ(status, 0) << linear;
    EXPECT_NEAR(Row(linear, "disp", 2)[2], H * L * L * L / (3 * ei), 1e-5 * H * L * L * L / (3 * ei));
}

// A flag out of its range or a setting without --nonlinear stops the tool with its reason.
TEST_F(VerifyColumn, RefusesSettingsItCannotTake) {
    const struct {
        const char* flags;
        const char* reason;
    } cases[] = {{"--nonlinear 1 --member-pdelta yes", "--member-pdelta takes on or off"},
                 {"--nonlinear 1 --iterations 5-2", "--iterations takes MAX or MIN-MAX"},
                 {"--nonlinear 1 --tolerance -1", "--tolerance takes a positive number"},
                 {"--nonlinear 1 --increments 0", "--increments takes a number"},
                 {"--stations 1", "--stations takes a number of stations"},
                 {"--increments 4", "the nonlinear settings need --nonlinear"}};
    for (const auto& c : cases) {
        int status = 0;
        const std::string out = RunTool(std::string(c.flags) + " " + path, status);
        EXPECT_NE(status, 0) << c.flags;
        EXPECT_NE(out.find(c.reason), std::string::npos) << c.flags << "\n" << out;
    }
}

TEST_F(VerifyModel, AFileThatIsNotAModelFailsWithItsReason) {
    const std::string path = dir.File("nothing.txt");
    WriteAll(path, "not a model\n");
    int status = 0;
    const std::string out = RunTool(path, status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("verify_model: cannot read"), std::string::npos) << out;
}

}  // namespace
}  // namespace bw
