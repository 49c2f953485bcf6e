/*
 * Turns the codes kept in a model's design settings into display texts and fabrication names back
 * into numbers, and judges whether a design entry stands upright. The texts come from string
 * lists, so the numbering here has to stay in step with the order of the items there. The design
 * code decides whether fabrication is read from the full class list or the short welded and rolled
 * one.
 */
#include "design/DesignCode.h"

#include <cmath>
#include <cstdlib>

#include "core/strings/StringLists.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kLightlyWelded = 4, kHeavilyWelded = 5;
constexpr int kNamesTried = 10;
constexpr double kVerticalTolerance = 0.01;

bool NamesEveryClass(int code) { return code == DesignCode::AS4100 || code == DesignCode::NZS3404; }

bool IsChordVertical(const TPoint3D& end1, const TPoint3D& end2) {
    const TPoint3D d = SubtractVectors(end2, end1);
    // Height runs along y, so only x and z count, each by itself: 0.006 m in x with 0.008 m in z
    // passes.
    return std::fabs(d.x) < kVerticalTolerance && std::fabs(d.z) < kVerticalTolerance;
}

}  // namespace

bool IsAs4100Group(int code) { return code == DesignCode::AS4100 || code == DesignCode::NZS3404; }

int DefaultDesignCode() { return std::atoi(GetStrMenuText(texts::DesignCodeNames::DefaultCode).c_str()); }

int GetDesignCode(const TFrameModel& model) { return model.DesignData.Settings.Code; }

void SetDesignCode(TFrameModel& model, int code) { model.DesignData.Settings.Code = static_cast<int16_t>(code); }

// Items count from 1 while codes start at 0, so code 2 reads item 3.
std::string GetDesignCodeName(int code) { return GetStrMenuText(lists::DesignCodeNames, code + 1); }

std::string FabricationName(int code, int fabrication) {
    if (NamesEveryClass(code)) return GetStrMenuText(lists::FabricationNames, fabrication);
    return GetStrMenuText(IsWeldedFabrication(fabrication) ? texts::FabricationKinds::Welded
                                                           : texts::FabricationKinds::Rolled);
}

bool IsWeldedFabrication(int fabrication) { return fabrication == kLightlyWelded || fabrication == kHeavilyWelded; }

bool FabricationFromName(int code, const std::string& text, int& fabrication) {
    const int list = NamesEveryClass(code) ? lists::FabricationNames : lists::FabricationKinds;
    for (int item = 1; item <= kNamesTried; ++item) {
        // An empty text never matches, even where a listed item reads as empty.
        if (GetStrMenuText(list, item) == text && !text.empty()) {
            fabrication = item;
            return true;
        }
    }
    return false;
}

std::string LoadHeightName(int position) {
    // Position 2 reads the id after ShearCentre, so the two texts have to stay adjacent.
    return position == 1 || position == 2 ? GetStrMenuText(texts::FabricationNames::ShearCentre + (position - 1))
                                          : std::string();
}

std::string GetCodeListText(int list, int code) { return GetStrMenuTextOrFirst(list, code - 1); }

bool IsEntryVerticalForDesign(const TFrameModel& model, int k) {
    if (k < 1 || k > model.DesignEntries.Count()) return false;
    const TDesignEntries entries(model);
    return IsChordVertical(entries.EndPoint(k, 1), entries.EndPoint(k, 2));
}

bool IsEntryVerticalForDesign(const TDesignEntry& entry) {
    return entry.Id != 0 && IsChordVertical(entry.EndPoint(1), entry.EndPoint(2));
}

}  // namespace bw
