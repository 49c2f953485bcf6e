#pragma once
// The design code a model is designed to, its name, and the texts of the record's codes
// that depend on it: fabrication classes and load heights.
#include <string>

namespace bw {

class TFrameModel;
struct TDesignEntry;

namespace DesignCode {
constexpr int AS4100 = 2;
constexpr int NZS3404 = 3;
constexpr int AIJ = 7;
constexpr int ASD = 8;
constexpr int User = 10;
}  // namespace DesignCode

// AS4100 and NZS3404: the codes whose members take lateral restraint points, hole
// sizes, serviceability limits and capacity factors.
bool IsAs4100Group(int code);

// The code a new model starts with; 0 (no code) when the setting is no number.
int DefaultDesignCode();
// The model carries its code with its design data.
int GetDesignCode(const TFrameModel& model);
void SetDesignCode(TFrameModel& model, int code);
// "AS4100" for code 2; the default's own text for code 0.
std::string GetDesignCodeName(int code);

// AS4100 and NZS3404 name the five classes; the other codes only tell welded (4 and 5)
// from rolled.
std::string FabricationName(int code, int fabrication);
// The classes the codes other than AS4100 and NZS3404 call welded: 4 and 5.
bool IsWeldedFabrication(int fabrication);
// The class whose name is the text, among the first ten names; false when none.
bool FabricationFromName(int code, const std::string& text, int& fabrication);
// 1 "Shear Centre", 2 "Top Flange"; empty for any other position.
std::string LoadHeightName(int position);
// Item `code` of the list, or its first item when the list has none for the code.
std::string GetCodeListText(int list, int code);

// The entry's chord (with rigid offsets) is plumb within 0.01 m across.
bool IsEntryVerticalForDesign(const TFrameModel& model, int k);
bool IsEntryVerticalForDesign(const TDesignEntry& entry);

}  // namespace bw
