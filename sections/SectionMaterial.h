#pragma once
// The materials of the section library, which outline elements name by 1-based number.
#include <cstdint>
#include <string>

#include "sections/OwnedArray.h"

namespace bw {

class TBinaryDataFile;
class TTextDataFile;

struct TSectionMaterial {
    std::string name;
    int16_t code = 1;      // 0 to 5, carried only
    float density = 0.0f;  // kg/m3
    float alpha = 0.0f;    // thermal expansion, per degree
    float poisson = 0.0f;
    float E = 0.0f;  // Pa
    float G = 0.0f;  // Pa
    float fy = 0.0f;
    float fu = 0.0f;
    uint8_t pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // hatch rows

    // Code 0..5, Poisson's ratio in [0, 0.5], the other values >= 0 (E not tested);
    // a NaN fails.
    bool IsValid() const;
};

constexpr int16_t kMaterialsVersion = 1001;
constexpr int kMaxPlausibleMaterials = 100;

using TMaterialList = TOwnedArray<TSectionMaterial>;

// The materials block of the library file: 0, the file's error code, or kErrorOutOfMemory.
// A count outside 0..100 and each implausible record show the materials message and
// reading goes on; a negative count fails.
int ReadMaterials(TBinaryDataFile& file, TMaterialList& list);
int WriteMaterials(TBinaryDataFile& file, const TMaterialList& list);

// The same for the library's text form. Reading a count of 0 or less (or none at the end
// of the file) leaves the list as it was and returns 0; a number of a record that does
// not parse is kErrorCorruptData.
int ImportMaterialsText(TTextDataFile& file, TMaterialList& list);
int ExportMaterialsText(TTextDataFile& file, const TMaterialList& list);

bool CopyMaterialList(TMaterialList& target, const TMaterialList& source);

}  // namespace bw
