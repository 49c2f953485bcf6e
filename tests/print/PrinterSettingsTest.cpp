// The printer settings' defaults: half-inch margins on A4 or US letter paper.
#include <gtest/gtest.h>

#include "print/PrinterSettings.h"

namespace bw {
namespace {

TEST(PrinterSettings, TheDefaultsFollowTheMeasurementSystem) {
    const TPrinterSettings metric = DefaultPrinterSettings(true);
    // 210 x 297 mm at 1440 twips to the inch, as the printer settings keep them.
    EXPECT_EQ(metric.PaperWidth(), 11904);
    EXPECT_EQ(metric.PaperHeight(), 16836);
    const TPrinterSettings letter = DefaultPrinterSettings(false);
    EXPECT_EQ(letter.PaperWidth(), 8.5 * 1440);
    EXPECT_EQ(letter.PaperHeight(), 11 * 1440);
    for (const TPrinterSettings& s : {metric, letter}) {
        EXPECT_EQ(s.margins, (TIntRect{720, 720, 720, 720}));
        EXPECT_EQ(s.orientation, TPrinterSettings::kPortrait);
    }
}

}  // namespace
}  // namespace bw
