#pragma once
// The section library: groups of sections, each group mapping the 29 standard
// properties to its own value fields, whose factors turn stored values into SI; and
// the materials that section outlines refer to. Groups, sections, fields and
// materials are counted from 1.
#include <cstdint>
#include <memory>
#include <string>

#include "core/containers/GrowableArray.h"
#include "core/files/BinaryDataFile.h"
#include "core/files/Colour.h"
#include "sections/OwnedArray.h"
#include "sections/SectionMaterial.h"
#include "sections/SectionOutline.h"
#include "sections/SectionUnits.h"

namespace bw {

class TTextDataFile;

constexpr int kStandardPropertyCount = 29;
constexpr int kMaxNewGroups = 500;
constexpr int kArrayGrowth = 15;

// The standard properties, by number.
enum : int {
    kPropMass = 1, kPropA, kPropIx, kPropIy, kPropJ, kPropE, kPropG, kPropD, kPropB, kPropTf,
    kPropTw, kPropFy, kPropFu, kPropZxt, kPropZxb, kPropZyl, kPropZyr, kPropRx, kPropRy,
    kPropSx, kPropSy, kPropIw, kPropRz, kPropAsx, kPropAsy, kPropD1, kPropD2, kPropB1, kPropB2,
};

// Shape kinds; anything else is an unknown section.
enum : int {
    kShapeISection = 1, kShapeChannel, kShapeEqualAngle, kShapeUnequalAngle, kShapeTee,
    kShapeRHS, kShapeSHS, kShapeTube, kShapeRoundBar, kShapeFlatBar, kShapeCSection,
    kShapeZSection,
};

constexpr int16_t kUnknownShapeSymbol = 11;
// The drawing symbol of a shape kind: k + 11 for the twelve kinds, else 11.
int16_t ShapeSymbol(int shape);

struct TFieldDef {
    std::string name;  // at most 15 characters survive the file
    std::string unit;  // display name of the field's unit; at most 15 characters on file
    float factor = 1.0f;  // SI value of one unit
};

class TSection {
public:
    TSection() = default;
    TSection(const TSection& other) { CopyFrom(other); }
    TSection& operator=(const TSection& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    // A deep copy; false (this section left without values or outline) when memory ran out.
    bool CopyFrom(const TSection& other);
    // Number 0, empty name, shape 0, black, no outline, no values.
    void Clear();

    bool HasValues() const { return values != nullptr; }
    int ValueCount() const { return values ? values->GetSize() : 0; }
    // Value i (1-based); 0 without values or outside the values.
    double GetField(int i) const;
    // Stores as a single; nothing without values or outside them.
    void SetField(int i, double value);
    // Creates the values when missing; new values are 0. False for n < 0 or out of memory.
    bool SetFieldCount(int n);
    void RemoveField(int i);
    bool CreateValues();
    void DeleteValues() { values.reset(); }

    // The section block of the library file with `fieldCount` values.
    int Read(TBinaryDataFile& file, int fieldCount);
    int Write(TBinaryDataFile& file, int fieldCount) const;

    std::string name;  // at most 31 characters on file
    int16_t number = 0;
    int16_t shape = 0;  // 0 or less: the group's shape
    TColour colour;
    std::unique_ptr<TSectionOutline> outline;
    std::unique_ptr<TGrowableArray<float>> values;
};

class TSectionGroup {
public:
    TSectionGroup();
    TSectionGroup(const TSectionGroup& other) : TSectionGroup() { CopyFrom(other); }
    TSectionGroup& operator=(const TSectionGroup& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    // A deep copy; when memory runs out the sections are emptied and false returned.
    bool CopyFrom(const TSectionGroup& other);
    // Number n, shape 0, aux 1, symbol 11, unlocked, named "Group" + k, the map p -> p
    // for the 29 properties, no fields and no sections.
    void InitDefault(int n, int k);

    int FieldCount() const { return fields.GetSize(); }
    int SectionCount() const { return sections.GetSize(); }
    int MapCount() const { return propertyMap.GetSize(); }
    // Locked groups (flag 1) take no new or edited sections.
    bool IsLocked() const { return locked == 1; }
    // The field holding standard property p; 0 when absent.
    int MapEntry(int p) const { return p >= 1 && p <= MapCount() ? propertyMap[p - 1] : 0; }

    TFieldDef& Field(int f) { return fields.At(f); }
    const TFieldDef& Field(int f) const { return fields.At(f); }
    TSection& Section(int s) { return sections.At(s); }
    const TSection& Section(int s) const { return sections.At(s); }

    // Appends a field (empty name: "Field" and its number) with every section's value 0;
    // on failure every section keeps its values and the field is not added.
    bool AddField(const std::string& fieldName);
    // Removes field f and value f of every section; map entries naming f become 0 and
    // later ones move down, so no entry is left beyond the fields.
    void RemoveField(int f);
    // Field k gets the name of standard property k, the unit text and the factor.
    void SetField(int k, const std::string& unitText, double factor);
    // Fields 1..29 in the display units of their kinds that `units` gives (none: SI).
    void SetStandardFields(TDisplayUnitSource units);

    // The group block of the library file. Reading returns 0, kErrorOutOfMemory, the
    // file's error code, or kErrorCorruptData for counts and map entries no writer makes.
    int Read(TBinaryDataFile& file);
    int Write(TBinaryDataFile& file) const;

    std::string name;  // at most 31 characters survive the file
    int16_t number = 0;
    int16_t locked = 0;
    int16_t shape = 0;
    int16_t aux = 0;
    int16_t symbol = kUnknownShapeSymbol;
    TGrowableArray<int16_t> propertyMap;
    TOwnedArray<TFieldDef> fields;
    TOwnedArray<TSection> sections;
};

// One library of sections: the model document holds the one in use, which is the user's
// library file and, while present, the model's own "Frame" group as its last group.
class TSectionLibrary {
public:
    TSectionLibrary() = default;
    TSectionLibrary(const TSectionLibrary&) = delete;
    TSectionLibrary& operator=(const TSectionLibrary&) = delete;

    int GroupCount() const { return groups.GetSize(); }
    // Group g (1-based), without a range check.
    TSectionGroup& GetGroup(int g) { return groups.At(g); }
    const TSectionGroup& GetGroup(int g) const { return groups.At(g); }
    bool IsValidGroup(int g) const { return g >= 1 && g <= GroupCount(); }
    bool IsValidSection(int g, int s) const {
        return IsValidGroup(g) && s >= 1 && s <= GetGroup(g).SectionCount();
    }

    // Deletes groups beyond n or appends default groups; negative n changes nothing.
    // Out of memory: the old groups stay, error 8, false.
    bool SetGroupCount(int n);
    bool DeleteGroups(int start, int count);
    void DeleteGroup(int g);
    bool AddGroupCopy(const TSectionGroup& group, int& n);
    // A group with the 29 standard fields in `displayUnits`; refused (with a message) at
    // 500 groups.
    bool NewGroup(int& n);
    void AddField(int g);
    // No groups, modified. Clear also empties the materials.
    void Init();
    void Clear();

    bool FindGroupNoCase(const std::string& groupName, int& g) const;
    bool FindGroupByNumber(int n, int& g) const;
    bool FindSectionByNumber(int g, int n, int& s) const;

    int MaterialCount() const { return materials.GetSize(); }
    void ClearMaterials();
    bool AddMaterial(int& m);
    bool AddMaterialCopy(const TSectionMaterial& material);
    void DeleteMaterial(int m);
    void RemoveMaterialFromOutlines(int m);
    void ResetOutlineMaterials();
    bool SetMaterials(const TMaterialList& list);

    // The library file. Read fills the library (on a bad file it ends empty and
    // modified); Write replaces the file safely and clears `modified` on success.
    bool Read(TBinaryDataFile& file, bool& memoryFailed);
    bool Write(TBinaryDataFile& file);
    // The text form. A format error empties the library.
    bool ImportText(TTextDataFile& file);
    bool ExportText(TTextDataFile& file);
    // The text form after its group count G, which the caller has read from `file`.
    bool ImportTextGroups(TTextDataFile& file, int16_t groupCount);

    // The last group is the model's own "Frame" group (sections/SectionLibraryStartup.h).
    bool HasFrameGroup() const { return frameGroupPresent; }
    void SetFrameGroupPresent(int v) { frameGroupPresent = v != 0; }

    int error = 0;  // 8 after adding groups ran out of memory; the caller resets it
    TOwnedArray<TSectionGroup> groups;
    TMaterialList materials;
    int modified = 0;
    bool frameGroupPresent = false;
    // The library file this library was read from and is written back to; an empty path
    // when the user declined to locate one.
    TBinaryDataFile file;
    // The display units in which new groups store their values; none: SI.
    TDisplayUnitSource displayUnits = nullptr;
};

// Empties the library; an emptied library holds no "Frame" group either.
void ClearSectionsLibrary(TSectionLibrary& library);

void DeleteGroupField(TSectionLibrary& library, int g, int f);
// Number n, named after the library's group count.
void InitGroup(const TSectionLibrary& library, int n, TSectionGroup& group);
void InitGroupFrom(const TSectionLibrary& library, const TSectionGroup& source, TSectionGroup& target);
void AssignGroup(const TSectionGroup& source, TSectionGroup& target);
// Appends a default group and reads one group block into it.
int ReadGroupAppended(TSectionLibrary& library, TBinaryDataFile& file);
// Writes group g as one group block and reports a file error.
int WriteGroupAt(const TSectionLibrary& library, TBinaryDataFile& file, int g);
// Appends "Section" + n with zero values; nothing when memory runs out.
void AddSectionToGroup(TSectionLibrary& library, int g);
void DeleteSection(TSectionLibrary& library, int g, int s);
// The first group that is not locked; 0 when every group is.
int FirstUnlockedGroup(const TSectionLibrary& library);
// The first section of group g named exactly `name` (letter case counts); 0 for none.
int FindSectionInGroup(const TSectionLibrary& library, const std::string& name, int g);
// Appends a field ("Field" + number); "There is not enough memory to do that" on failure.
void AppendGroupField(TSectionLibrary& library, int g);
void DeleteGroupAt(TSectionLibrary& library, int g);

int GetMaterialCount(const TSectionLibrary& library);
TSectionMaterial GetMaterial(const TSectionLibrary& library, int i);

}  // namespace bw
