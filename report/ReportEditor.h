#pragma once
// The report editor's state for the life of the program: the options of each kind of
// document (how its window's bars are laid out, how its text wraps), the editor options
// and the measurement units in which lengths are typed and shown. The settings are read
// at start-up and never written.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace bw {

// How the report window wraps its text.
namespace wrapmode {
constexpr int kNone = 0;
constexpr int kWindow = 1;
constexpr int kPage = 2;
}  // namespace wrapmode

struct TDocOptions {
    // The window's bar layouts as the interface saved them; empty: the bars' own
    // defaults. The secondary one belongs to editing inside another program.
    std::string primaryLayout;
    std::string secondaryLayout;
    int wrap = wrapmode::kNone;
    int defaultWrap = wrapmode::kNone;
};

// Reads the bar layouts ("Layout2", "LayoutAux2") and the wrap mode ("Wrap") of the
// settings section into the options. A missing value keeps the layout and takes the
// default wrap mode; a stored layout that is not a byte string, or a wrap mode out of
// range, is discarded the same way.
void LoadBarLayouts(TDocOptions& options, const std::string& section);

// Gives a stored layout to `restore`; a layout it refuses is discarded, so that the bars
// keep their defaults and the bad bytes are not tried again. True when a layout was
// restored.
bool RestoreBarLayout(std::string& layout, const std::function<bool(const std::string&)>& restore);

namespace units {
constexpr int kInches = 0;
constexpr int kCentimetres = 1;
constexpr int kPoints = 2;
constexpr int kPicas = 3;
constexpr int kCount = 7;  // with three more spellings of inches, for typing
constexpr int kUnset = -1;
}  // namespace units

struct TReportUnit {
    int twipsPerUnit;
    std::array<int, 4> rulerSteps;  // small ticks, medium ticks, numbers, snap grid
    bool blankBeforeAbbreviation;
};

const std::array<TReportUnit, units::kCount>& ReportUnits();
// The unit's abbreviation: the inch sign, "cm", "pt", "pi", "in", "inch", "inches".
std::string UnitAbbreviation(int unit);

class TReportEditor {
public:
    TReportEditor();

    // The options of a document type. The report type shares the rich-text options: a
    // report is rich text, and those are the options the settings hold.
    TDocOptions& GetDocOptions(int type);
    std::string& GetBarState(int type, bool primary);

    // Word selection and units from section "Options", the rich-text options from "RTF".
    // Without a stored unit the user's measurement system chooses centimetres or inches.
    void LoadEditorOptions();

    bool WordSelection() const { return wordSelection_; }
    // One of units::kInches to kPicas once the options are loaded; kUnset before.
    int Units() const { return units_; }
    int OpenFilterIndex() const { return openFilterIndex_; }
    void SetOpenFilterIndex(int index) { openFilterIndex_ = index; }
    int NewDocumentType() const { return 0; }

    // A length as typed: a number and, optionally, one of the units' abbreviations (in
    // any case); without one the current units. False for an empty text, one without a
    // number, an unknown unit or a length beyond the range of twips.
    bool ParseMeasurement(std::string_view text, int& twips) const;
    // A length in the current units with at most `decimals` decimals, trailing zeros
    // dropped: 1440 twips in inches is 1 and the inch sign, 720 in points "36 pt".
    // Empty before the units are loaded.
    std::string FormatMeasurement(int twips, int decimals) const;

private:
    TDocOptions textOptions_;
    TDocOptions richTextOptions_;
    TDocOptions word6Options_;
    TDocOptions writeOptions_;
    TDocOptions inPlaceOptions_;
    TDocOptions otherOptions_;
    bool wordSelection_ = true;
    int openFilterIndex_ = 1;
    int units_ = units::kUnset;
};

}  // namespace bw
