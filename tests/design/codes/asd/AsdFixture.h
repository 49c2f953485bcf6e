/*
 * Gives the allowable-stress tests a log they can read back and inputs whose results can be worked
 * by hand. AsdLogTest chains log, view and text sink, so whatever a check writes through asdLog
 * can be searched with Logged and CountOf. InchSection and A36Record build the section and record
 * in SI from inch and ksi figures, and TFakeCase answers the case queries from plain fields that a
 * test sets before it runs a check.
 */
#pragma once
// The calculation log of the allowable-stress tests kept as plain text, the units in
// their defaults, and a design record and section in inches and ksi.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/units/Units.h"
#include "design/DesignHelpers.h"
#include "design/codes/asd/AsdCaseData.h"
#include "design/codes/asd/AsdMember.h"
#include "model/design/DesignData.h"
#include "report/CalcLog.h"
#include "report/PlainTextSink.h"
#include "sections/SectionLibrary.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

constexpr double kInch = 0.0254;
constexpr double kKsi = kKsiInPa;
inline double Ksi(double v) { return KsiToPa(v); }
inline double InPa(double pascals) { return pascals / kKsiInPa; }

class AsdLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The units are reset both here and in TearDown, so a test that changes them can't affect
        // the next one.
        InitUnits();
        log.SetCurrentReportView(&view);
        log.SetLogLevel(2);
    }
    void TearDown() override { InitUnits(); }

    const std::string& Text() const { return sink.Text(); }
    bool Logged(const std::string& part) const { return Text().find(part) != std::string::npos; }
    int CountOf(const std::string& part) const {
        int n = 0;
        // The search resumes one character after each match, so overlapping matches count: "aa"
        // occurs twice in "aaa".
        for (std::size_t at = Text().find(part); at != std::string::npos; at = Text().find(part, at + 1)) ++n;
        return n;
    }

    HeadlessPlatform platform;
    TTextBufferSink sink;
    TCalcReportView view{sink};
    TCalcLog log;
    TAsdLog asdLog{log, 1};
};

// A rolled I section of inch dimensions: 8 in flanges 0.5 in thick (B / 2 tf = 8), 16 in deep.
inline TAsdSection InchSection(int shape, double b = 8, double d = 16, double tf = 0.5, double tw = 0.3) {
    TAsdSection s;
    s.Shape = shape;
    s.E = Ksi(29000);
    s.B = b * kInch;
    s.D = d * kInch;
    s.Tf = tf * kInch;
    s.Tw = tw * kInch;
    // Two flanges plus the web between them, without fillets: 2 * 8 * 0.5 + 15 * 0.3 = 12.5 sq in
    // for the defaults.
    s.A = (2 * b * tf + (d - 2 * tf) * tw) * kInch * kInch;
    // The radii are set, not derived from the plates: at 1 in, a length in inches equals its own
    // L/r.
    s.Rx = s.Ry = s.Rz = 1.0 * kInch;
    return s;
}

// Grade 1 (A36), rolled, lengths of 1 in.
inline TDesignRecord A36Record() {
    TDesignRecord r;
    r.SteelGrade = 1;
    r.Fy = static_cast<float>(Ksi(36));
    r.Fu = static_cast<float>(Ksi(58));
    r.Fabrication = 2;
    r.Lcx = r.Lcy = r.Lbx = r.Lby = static_cast<float>(kInch);
    r.Cb = 1.0f;
    r.Cmx = r.Cmy = 1.0f;
    return r;
}

// Case values of the test's own.
class TFakeCase : public TAsdCaseData {
public:
    TResultExtremes Extremes(int kind) override {
        const auto it = extremes.find(kind);
        return it == extremes.end() ? TResultExtremes{} : it->second;
    }
    // Indices run from 0 to 12 and are not checked.
    double EndAction(int k) const override { return endActions[k]; }
    double MemberLength() const override { return length; }
    TPoint3D EndPosition(int end) const override { return end == 1 ? end1 : end2; }
    TPoint3D EndTranslation(int end) const override { return end == 1 ? move1 : move2; }
    double BaseLevel() const override { return base; }
    bool HasTransverseLoad(bool major) const override { return major ? transverseX : transverseY; }
    bool BothEndsReleased(int dof) const override { return dof == 6 ? pinnedX : pinnedY; }
    int FrameType() const override { return frameType; }
    double StressFactor() const override { return factor; }

    // The map entry is made on first use, so SetMax and SetMin on one kind add up to a single
    // pair.
    void SetMax(int kind, double v) { extremes[kind].max = static_cast<float>(v); }
    void SetMin(int kind, double v) { extremes[kind].min = static_cast<float>(v); }

    std::map<int, TResultExtremes> extremes;
    double endActions[13] = {};
    double length = 6.0;
    TPoint3D end1{0, 0, 0}, end2{0, 3, 0}, move1{0, 0, 0}, move2{0, 0, 0};
    double base = 0.0;
    bool transverseX = false, transverseY = false, pinnedX = false, pinnedY = false;
    int frameType = 2;
    double factor = 1.0;
};

}  // namespace bw::test
