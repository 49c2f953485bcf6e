#pragma once
// The AS4100 tests' log, read back as plain text with its symbols in Unicode, in kN, kNm and mm; and the sections of the
// worked examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "sections/SectionLibrary.h"
#include "report/PlainTextSink.h"
#include "sections/SectionQueries.h"

namespace bw::test {

inline void ChooseUnit(int kind, const char* name) {
    const TUnitKind& k = UnitKinds()[kind];
    for (int i = 1; i <= k.Count(); ++i)
        if (k.UnitName(i) == name) UnitSets()[GetUnitSet()].SetUnitOf(kind, static_cast<int16_t>(i));
}

// The units the tests read the log in.
inline void ChooseLogUnits() {
    InitUnits();
    ChooseUnit(kForceUnits, "kN");
    ChooseUnit(kMomentUnits, "kN-m");
    ChooseUnit(kStressUnits, "MPa");
    ChooseUnit(kDeflectionUnits, "mm");
    ChooseUnit(kAreaUnits, "mm^2");
    ChooseUnit(kSectionModulusUnits, "10^3mm^3");
}

class AS4100LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChooseLogUnits();
        log.SetCurrentReportView(&view);
        log.SetLogLevel(3);
        log.Hooks().markMemberFailed = [this](int m) { failed.push_back(m); };
    }
    void TearDown() override { InitUnits(); }

    // The log so far as plain text; cleared.
    std::string TakeText() {
        std::string t = sink.Text();
        sink.Clear();
        return t;
    }
    bool Shows(const std::string& text, const std::string& part) const {
        return text.find(part) != std::string::npos;
    }

    TTextBufferSink sink;
    TCalcReportView view{sink};
    TCalcLog log;
    TAS4100Log out{log, 1};
    std::vector<int> failed;
};

// A section of the shape with only its plate dimensions (m).
inline TAS4100Section Plates(int shape, double B, double tf, double D, double tw) {
    TAS4100Section s;
    s.shape = shape;
    s.B = B;
    s.tf = tf;
    s.D = D;
    s.tw = tw;
    return s;
}

// The I section of the worked examples: B 200, tf 12, D 400, tw 8 mm, hot rolled, fy 300 MPa,
// no plastic modulus in the library.
inline TAS4100Section I400() {
    TAS4100Section s;
    s.shape = kShapeISection;
    s.shapeName = ShapeNameText(kShapeISection);
    s.category = 2;
    s.B = 0.200;
    s.tf = 0.012;
    s.D = 0.400;
    s.tw = 0.008;
    s.Ag = 7808e-6;
    s.Ix = 216.15e-6;
    s.Iy = 16.016e-6;
    s.Zx = {1.0807e-3, 1.0807e-3};
    s.Zy = {0.16016e-3, 0.16016e-3};
    s.rx = 0.16638;
    s.ry = 0.04529;
    s.fy = s.fyf = s.fyw = 300e6;
    s.fu = 440e6;
    return s;
}

}  // namespace bw::test
