// The capacity run through the check driver: the fixture's 6 m 310UB40.4 in grade 300 under
// tension (or, in a braced frame, compression) with shear and a uniform major moment.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/codes/CheckKindTexts.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "report/PlainTextSink.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"
#include "tests/support/CodeDefaultsObserver.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

constexpr uint32_t Kind(int k) { return 1u << k; }
constexpr uint32_t kAllKinds = ((1u << 19) - 1) & ~1u;

class AS4100RunDriverTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        ChooseLogUnits();
        Build(DesignCode::AS4100);
    }
    void TearDown() override { InitUnits(); }
    // The log is read as plain text, its symbols in Unicode.
    void Build(int code, int cases = 1) {
        BuildModel(code, cases);
        Record()->SteelGrade = 102;
        log.SetCurrentReportView(&textView);
        log.SetLogLevel(2);
        SetAxial(-200e3);
        results.endActions[1] = 20e3;
        results.endActions[7] = -20e3;
        SetMajorMoment(60e3);
    }
    // Px' is positive in compression.
    void SetAxial(double px) {
        results.endActions[0] = px;
        results.endActions[6] = -px;
        Changed();
    }
    TAS4100Checker& Checker(int code = DesignCode::AS4100) {
        return dynamic_cast<TAS4100Checker&>(checkers.For(code));
    }
    // The entry checked with the kinds; its record of capacities afterwards.
    TAS4100Capacities CheckWith(uint32_t kinds) {
        settings.Kinds = kinds;
        text.Clear();
        int failed = 0;
        EXPECT_EQ(Check(failed), 1);
        return *Checker(dispatch.Code()).Capacities(1);
    }
    std::string LogText() const { return text.Text(); }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    TTextBufferSink text;
    TCalcReportView textView{text};
};

// A record made under either code takes AS3679 grade 250, whose yield follows each plate's
// thickness: 260 MPa up to 11 mm, 250 MPa to 40 mm. The 310UB40.4's 10.2 mm flange and
// 6.1 mm web are both thin; the 310UC96.8's 15.4 mm flange is thicker than its 9.9 mm web.
TEST_F(AS4100RunDriverTest, ANewRecordIsGrade250WithEachPlatesYield) {
    struct Case {
        int code;
        const char* section;
        const char* yields;
    };
    const Case cases[] = {
        {DesignCode::AS4100, "310UB40.4", "Fy (Flange)=260 MPa, Fy (Web)=260 MPa"},
        {DesignCode::AS4100, "310UC96.8", "Fy (Flange)=250 MPa, Fy (Web)=260 MPa"},
        {DesignCode::NZS3404, "310UC96.8", "Fy (Flange)=250 MPa, Fy (Web)=260 MPa"},
    };
    TCodeDefaultsObserver defaults(dispatch);
    model.SetObserver(&defaults);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        BuildModel(c.code, 1, c.section);
        EXPECT_EQ(Record()->SteelGrade, 101);
        EXPECT_FLOAT_EQ(Record()->Fy, 250e6f);
        EXPECT_FLOAT_EQ(Record()->FyFlange, 250e6f);
        log.SetCurrentReportView(&textView);
        log.SetLogLevel(2);
        SetAxial(-200e3);
        CheckWith(Kind(6));
        EXPECT_NE(LogText().find(c.yields), std::string::npos) << LogText();
    }
    model.SetObserver(nullptr);
}

// One entry, every kind: the section properties block once before the load case, then for
// the case the capacity blocks in their order, the summary with a row for every capacity
// the kinds compare with, and each of the 18 kinds under its heading, checked and recorded.
TEST_F(AS4100RunDriverTest, EveryKindOfOneEntryEndToEnd) {
    settings.Serviceability[0] = 1;
    log.SetLogLevel(3);
    CheckWith(kAllKinds);
    const std::string text = LogText();
    const std::vector<std::string> order = {
        "Section Properties \n",
        "D=304 mm, B=165 mm, tf=10.2 mm, tw=6.1 mm, Ag=",
        "Ixx=", "Iyy=", "J=", "Zex=", "Zey=", "Fy (Flange)=320 MPa, Fy (Web)=320 MPa, kf=",
        "Moment Capacity\n",
        "Section Capacity about Major Principal Axis\n",
        "Member Capacity about Major Principal Axis\n",
        "Section Capacity about Minor Principal Axis\n",
        "Shear Capacity\n",
        "Major-Axis member capacity:\n",
        "Minor-Axis member capacity:\n",
        "Compressive Capacity\n",
        "Tensile Capacity\n",
        "Combined Actions\n",
        "Member Capacity Summary\n",
        "Nombx=", "Nomby=", "φMsx= 0.9∗", "φMsy= 0.9∗", "φMbx=0.9∗", "φVvx=0.9∗", "φVvy=0.9∗",
        "φNs=0.9∗", "φNcx=0.9∗", "φNcy=0.9∗", "φNt=0.9∗", "φMrx=0.9∗", "φMry=0.9∗", "φMox=0.9∗",
        "φMix=0.9∗", "φMiy=0.9∗",
    };
    std::size_t at = 0;
    for (const std::string& part : order) {
        const std::size_t next = text.find(part, at);
        ASSERT_NE(next, std::string::npos) << "no " << part << " after " << at << " in\n" << text;
        at = next + 1;
    }
    EXPECT_EQ(Count(text, "Section Properties \n"), 1u);
    for (int k = 1; k <= 18; ++k) {
        EXPECT_NE(text.find(CheckKindHeading(DesignCode::AS4100, k)), std::string::npos) << k;
        EXPECT_TRUE(TestBit32(Record()->RecordedChecks, k)) << k;
    }
    EXPECT_EQ(text.find("This check is not worked out yet"), std::string::npos) << text;
}

// The capacities depend on the case's design actions: each case gets its capacity blocks
// and summary; the section properties come once per entry.
TEST_F(AS4100RunDriverTest, CapacitiesPerLoadCaseSectionPropertiesOnce) {
    Build(DesignCode::AS4100, 2);
    CheckWith(Kind(1) | Kind(6));
    const std::string text = LogText();
    EXPECT_EQ(Count(text, "Section Properties \n"), 1u) << text;
    EXPECT_EQ(Count(text, " Member Capacity Summary\n"), 2u) << text;
    EXPECT_EQ(Count(text, " Moment Capacity\n"), 2u) << text;
    EXPECT_EQ(Count(text, " Shear Capacity\n"), 0u) << text;
}

// A kind requested alone gets the same values of what it compares with,
// and of what those are built on, as a run of all kinds; a fresh store holds zeros, so a
// value left out would show. In tension and in compression (a braced frame).
TEST_F(AS4100RunDriverTest, EachKindAloneGetsTheCapacitiesOfAllKinds) {
    using F = float TAS4100Capacities::*;
    using C = TAS4100Capacities;
    const std::vector<std::vector<F>> reads = {
        {},
        {&C::Msx},
        {&C::Msx, &C::Mbx, &C::alphaM},
        {&C::Vvx},
        {&C::Msy},
        {&C::Vvy},
        {&C::Nt},
        {&C::Ns},
        {&C::Ns, &C::Ncx},
        {&C::Ns, &C::Ncy},
        {&C::Nt, &C::Ns, &C::Msx, &C::Mrx},
        {&C::Nt, &C::Ns, &C::Msx, &C::Ncx, &C::Mrx, &C::Mix},
        {&C::Nt, &C::Ns, &C::Msx, &C::Mbx, &C::alphaM, &C::Ncy, &C::Mrx, &C::Mox},
        {&C::Nt, &C::Ns, &C::Msy, &C::Mry},
        {&C::Nt, &C::Ns, &C::Msy, &C::Ncy, &C::Mry, &C::Miy},
        {&C::Nt, &C::Ns, &C::Msx, &C::Msy, &C::Mrx, &C::Mry},
        {&C::Mrx, &C::Mry, &C::Mix, &C::Miy, &C::Mox},
    };
    model.DesignData.Settings.FrameType = 2;
    for (double px : {-200e3, 150e3}) {
        SetAxial(px);
        const C all = CheckWith(kAllKinds & ~(Kind(17) | Kind(18)));
        for (F f : {&C::Msx, &C::Mbx, &C::Ncy, &C::Nt, &C::Mrx, &C::Mry, &C::Mix, &C::Miy, &C::Mox})
            EXPECT_GT(all.*f, 0) << "Px " << px;
        for (int k = 1; k <= 16; ++k) {
            checkers.ResetAll();
            dispatch.ResizeDesignResults(model.Members.Count());
            const C alone = CheckWith(Kind(k));
            for (F f : reads[static_cast<std::size_t>(k)]) EXPECT_EQ(alone.*f, all.*f) << "kind " << k << " Px " << px;
        }
    }
}

// NZS3404 on the same entry writes the AS4100 rows; only the web's yield limit in bending
// (130 for 115) and the web's slenderness ratio over it differ, and so the class does not.
TEST_F(AS4100RunDriverTest, NZS3404RowsAreTheAS4100RowsButTheWebLimit) {
    log.SetLogLevel(3);
    CheckWith(kAllKinds & ~(Kind(17) | Kind(18)));
    const std::string as = LogText();
    Build(DesignCode::NZS3404);
    log.SetLogLevel(3);
    CheckWith(kAllKinds & ~(Kind(17) | Kind(18)));
    const std::string nzs = LogText();
    std::istringstream a(as), n(nzs);
    std::vector<std::pair<std::string, std::string>> differ;
    std::string la, ln;
    while (std::getline(a, la) && std::getline(n, ln))
        if (la != ln) differ.emplace_back(la, ln);
    EXPECT_FALSE(std::getline(a, la) || std::getline(n, ln)) << "one log is longer";
    // The web: (304 - 2 x 10.2) / 6.1 x sqrt(320 / 250) = 52.600, over 115 and over 130.
    ASSERT_EQ(differ.size(), 2u) << nzs;
    const std::string web = "            Table 5.2:  Flat plate, Compression/Tension, Hot Rolled, → λep=82, λey=";
    EXPECT_EQ(differ[0].first, web + "115");
    EXPECT_EQ(differ[0].second, web + "130");
    EXPECT_EQ(differ[1].first, "            λe/λey = 0.457");
    EXPECT_EQ(differ[1].second, "            λe/λey = 0.405");
}

}  // namespace
}  // namespace bw::test
