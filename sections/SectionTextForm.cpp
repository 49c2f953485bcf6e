// The library's text form: every group with its fields and every section's values, then
// the materials. Section numbers, own shapes, colours and outlines are not carried.
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"
#include "sections/SectionDataFile.h"
#include "sections/SectionTextFile.h"

namespace bw {

namespace {

constexpr int kMaxTextGroups = 500;
constexpr int kMaxTextFields = 500;
constexpr int kMaxTextSections = 800;
constexpr int kMaxTextMapEntries = 256;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

int ExportMaterialsText(TSectionTextFile& file, const TMaterialList& list) {
    file.WriteShort(list.GetSize(), true);
    for (int i = 1; i <= list.GetSize() && file.GetFirstError() == 0; ++i) {
        const TSectionMaterial& m = list.At(i);
        file.WriteLine(m.name);
        file.WriteShort(m.code, false);
        for (float v : {m.density, m.alpha, m.poisson, m.E, m.G, m.fy}) file.WriteReal(v, false);
        file.WriteReal(m.fu, true);
        for (int row = 0; row < 8; ++row) file.WriteShort(m.pattern[row], row == 7);
    }
    return file.GetFirstError();
}

int ImportMaterialsText(TSectionTextFile& file, TMaterialList& list) {
    if (file.AtEnd()) return 0;
    int16_t count = 0;
    if (!file.ReadShort(count)) return kErrorCorruptData;
    if (count <= 0) return 0;
    if (count > kMaxPlausibleMaterials) ShowMaterialDataWarning();
    file.SkipLine();
    if (!list.SetSize(count)) {
        list.ClearStatus();
        return kErrorOutOfMemory;
    }
    for (int i = 1; i <= count; ++i) {
        TSectionMaterial& m = list.At(i);
        file.ReadLine(m.name);
        file.ReadShort(m.code);
        for (float* v : {&m.density, &m.alpha, &m.poisson, &m.E, &m.G, &m.fy, &m.fu}) file.ReadFloat(*v);
        file.SkipLine();
        for (uint8_t& row : m.pattern) {
            int16_t byte = 0;
            file.ReadShort(byte);
            row = static_cast<uint8_t>(byte & 0xFF);
        }
        file.SkipLine();
        if (file.Malformed()) return kErrorCorruptData;
        if (!m.IsValid()) ShowMaterialDataWarning();
    }
    return 0;
}

bool TSectionLibrary::ExportText(TSectionTextFile& file) {
    if (!file.OpenForWriting()) {
        modified = 1;
        ShowSectionsError(kMsgCouldNotSaveSections);
        return false;
    }
    file.WriteShort(GroupCount(), true);
    for (int g = 1; g <= GroupCount() && file.GetFirstError() == 0; ++g) {
        const TSectionGroup& group = GetGroup(g);
        file.WriteShort(group.locked, true);
        file.WriteLine(group.name);
        file.WriteShort(group.number, true);
        file.WriteShort(group.shape, true);
        file.WriteShort(group.aux, true);
        file.WriteShort(group.SectionCount(), false);
        file.WriteShort(group.FieldCount(), false);
        file.WriteShort(group.MapCount(), true);
        for (int p = 0; p < group.MapCount(); ++p) file.WriteShort(group.propertyMap[p], false);
        file.NewLine();
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteLine(group.Field(f).name);
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteLine(group.Field(f).unit);
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteReal(group.Field(f).factor, true);
        for (int s = 1; s <= group.SectionCount(); ++s) {
            const TSection& section = group.Section(s);
            file.WriteLine(section.name);
            for (int f = 1; f <= group.FieldCount(); ++f) file.WriteReal(section.GetField(f), false);
            file.NewLine();
        }
    }
    if (file.GetFirstError() == 0) ExportMaterialsText(file, materials);
    // The file is replaced only now, and only when everything was written.
    if (const int code = file.Close()) {
        modified = 1;
        ShowSectionsFileError(code);
        return false;
    }
    return true;
}

namespace {

// One group of the text form; false on a format error.
bool ImportGroup(TSectionTextFile& file, TSectionGroup& group) {
    int16_t locked = 0, n = 0, f = 0, m = 0;
    if (!file.ReadShort(locked) || !InRange(locked, 0, 1)) return false;
    file.SkipLine();
    group.locked = locked;
    file.ReadLine(group.name);
    file.ReadShort(group.number);
    file.SkipLine();
    file.ReadShort(group.shape);
    file.SkipLine();
    file.ReadShort(group.aux);
    file.SkipLine();
    group.symbol = kUnknownShapeSymbol;
    file.ReadShort(n);
    file.ReadShort(f);
    file.ReadShort(m);
    file.SkipLine();
    if (file.Malformed() || !InRange(n, 0, kMaxTextSections) || !InRange(f, 0, kMaxTextFields) ||
        !InRange(m, 0, kMaxTextMapEntries))
        return false;
    group.sections.SetSize(0);
    if (!group.propertyMap.SetSize(m) || !group.fields.SetSize(f) || !group.sections.SetSize(n)) {
        group.propertyMap.ClearStatus();
        group.fields.ClearStatus();
        group.sections.ClearStatus();
        return false;
    }
    for (int p = 0; p < m; ++p) {
        file.ReadShort(group.propertyMap[p]);
        // A map entry must name a field of the group, or the property would be read
        // from beyond the section's values.
        if (!InRange(group.propertyMap[p], 0, f)) return false;
    }
    file.SkipLine();
    for (int i = 1; i <= f; ++i) file.ReadLine(group.Field(i).name);
    for (int i = 1; i <= f; ++i) file.ReadLine(group.Field(i).unit);
    for (int i = 1; i <= f; ++i) {
        file.ReadFloat(group.Field(i).factor);
        file.SkipLine();
    }
    for (int s = 1; s <= n && !file.Malformed(); ++s) {
        TSection& section = group.Section(s);
        file.ReadLine(section.name);
        section.number = static_cast<int16_t>(s);
        section.shape = 0;
        section.colour = TColour{};
        section.outline.reset();
        if (!section.SetFieldCount(f)) return false;
        for (int i = 0; i < f; ++i) file.ReadFloat((*section.values)[i]);
        file.SkipLine();
    }
    return !file.Malformed();
}

}  // namespace

bool TSectionLibrary::ImportText(TSectionTextFile& file) {
    // A file already opened on a text in memory is read as it stands.
    if (!file.IsReading() && !file.OpenForReading()) {
        ShowSectionsError(file.GetFirstError() == SectionFileError::NotFound ? kMsgSectionsFileNotFound
                                                                             : kMsgSectionsFileNotOpened);
        return false;
    }
    modified = 1;
    bool formatError = false;
    int16_t count = 0;
    if (!file.ReadShort(count) || !InRange(count, 1, kMaxTextGroups)) formatError = true;
    file.SkipLine();
    if (!formatError) {
        SetGroupCount(0);
        if (!SetGroupCount(count)) {
            error = kErrorOutOfMemory;
            formatError = true;
        }
    }
    for (int g = 1; !formatError && g <= count; ++g)
        if (!ImportGroup(file, GetGroup(g))) formatError = true;
    if (!formatError && ImportMaterialsText(file, materials) != 0) formatError = true;
    const int code = file.Close();
    if (formatError) {
        ShowSectionsError(kMsgTextFileFormat);
        Clear();
    }
    return !formatError && code == 0;
}

}  // namespace bw
