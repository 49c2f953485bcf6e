#pragma once
// Reading a text model file. The whole file is parsed and checked first: every count
// against the lines left, every joint and member number against the model being read,
// every number for a clean parse and for what the model file can hold. Only a sound file replaces the target model (and the
// static results, when the file carries them); a bad one leaves model, results and unit
// set as they were and is refused with a message naming the line.
#include <map>
#include <string>
#include <vector>

#include "results/ResultsStore.h"
#include "core/units/Units.h"
#include "model/records/FrameModel.h"

namespace bw {

class TBinaryDataFile;
class TSectionLibrary;

namespace TextModelRead {
constexpr int Ok = 0;
constexpr int NotTextModel = 1;  // the second line is no unit word: a file for another reader
constexpr int FileError = 2;     // reported by the file layer
constexpr int FormatError = 3;
constexpr int OutOfMemory = 4;
}  // namespace TextModelRead

// A parsed file in internal units, before it touches any model.
struct TTextModelData {
    struct Member {
        int32_t end1 = 0, end2 = 0;
        SectionRef section;
        double rollAngle = 0.0;
    };
    struct Case {
        std::string name;
        std::vector<TJointLoad> jointLoads;
        std::vector<TMemberLoad> memberLoads;
        std::vector<TThermalLoad> thermalLoads;
    };
    int16_t unitSystem = kMetricSystem;
    std::vector<TPoint3D> joints;
    std::vector<Member> members;
    // The name the file gives each section it lists, by its (group, section) numbers.
    std::map<std::pair<int32_t, int32_t>, std::string> sectionNames;
    std::vector<TJointSupport> supports;
    std::vector<TJointSpring> springs;
    std::vector<Case> cases;
    bool hasResults = false;
    std::vector<TResultSlot> results;  // one per case: displacements, reactions, end actions
};

// Why a parse stopped: the line (1 = the title) and the reason's text.
struct TTextModelError {
    int status = TextModelRead::Ok;
    int line = 0;
    std::string reason;
};

// Parses the file's text. The unit set of the file's system is made current for the
// conversions; on failure the caller's set is restored.
TTextModelError ParseTextModel(const std::string& text, TTextModelData& data);

// Replaces the model's contents by the parsed data (and the store's results by the file's
// static results); Ok, or with the message shown and model and store as they were
// OutOfMemory, or FormatError when a reaction total or maximum of the results is beyond
// what a model file holds. Members are oriented by the program's direction rule, their
// loads with them. The file's sections are looked for in `sections`, the library in use.
int ApplyTextModel(const TTextModelData& data, TFrameModel& model, const TSectionLibrary& sections,
                   TResultsStore& store);

// The document's import: reads the file the data file names into model and store.
// A format error, or a file that cannot be read, is reported here; NotTextModel is
// left to the caller (the frame import of drawing files), with nothing changed.
// `detail`, when given, receives what stopped the parse.
int ReadTextModel(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                  TTextModelError* detail = nullptr);

// The message shown for a refused file.
std::string TextModelErrorText(const TTextModelError& error);

}  // namespace bw
