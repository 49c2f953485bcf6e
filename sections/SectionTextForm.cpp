// The library's text form: every group with its fields and every section's values, then
// the materials. Section numbers, own shapes, colours and outlines are not carried.
// A number that does not parse is a format error, like a count beyond its limit: read on,
// it would shift the rest of the file into the wrong places.
#include "core/files/TextDataFile.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int kMaxTextGroups = 500;
constexpr int kMaxTextFields = 500;
constexpr int kMaxTextSections = 800;
constexpr int kMaxTextMapEntries = 256;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Reads a short, then drops the rest of its line.
bool ReadShortLine(TTextDataFile& file, int16_t& value) {
    const bool read = file.ReadShort(value);
    file.SkipLine();
    return read;
}

}  // namespace

int ExportMaterialsText(TTextDataFile& file, const TMaterialList& list) {
    file.WriteShort(static_cast<int16_t>(list.GetSize()), true);
    for (int i = 1; i <= list.GetSize(); ++i) {
        const TSectionMaterial& m = list.At(i);
        file.WriteLine(m.name);
        file.WriteShort(m.code, false);
        for (float v : {m.density, m.alpha, m.poisson, m.E, m.G, m.fy}) file.WriteReal(v, false);
        file.WriteReal(m.fu, true);
        for (int row = 0; row < 8; ++row) file.WriteShort(m.pattern[row], row == 7);
        if (file.CheckError()) return file.GetError();
    }
    return 0;
}

int ImportMaterialsText(TTextDataFile& file, TMaterialList& list) {
    int16_t count = 0;
    if (!file.ReadShort(count) || count <= 0) return 0;
    if (count > kMaxPlausibleMaterials) ShowMaterialDataWarning();
    file.SkipLine();
    if (!list.SetSize(count)) {
        list.ClearStatus();
        return kErrorOutOfMemory;
    }
    for (int i = 1; i <= count; ++i) {
        TSectionMaterial& m = list.At(i);
        file.ReadLine(m.name);
        bool read = file.ReadShort(m.code);
        for (float* v : {&m.density, &m.alpha, &m.poisson, &m.E, &m.G, &m.fy, &m.fu}) read = read && file.ReadReal(*v);
        file.SkipLine();
        for (uint8_t& row : m.pattern) {
            int16_t byte = 0;
            read = read && file.ReadShort(byte);
            row = static_cast<uint8_t>(byte & 0xFF);
        }
        file.SkipLine();
        if (!read) return kErrorCorruptData;
        if (!m.IsValid()) ShowMaterialDataWarning();
    }
    return 0;
}

bool TSectionLibrary::ExportText(TTextDataFile& file) {
    // The file is written beside the old one, which it replaces only when complete.
    if (file.OpenForWrite() == 0) {
        modified = 1;
        return false;
    }
    bool failed = false;
    file.WriteShort(static_cast<int16_t>(GroupCount()), true);
    for (int g = 1; g <= GroupCount() && !failed; ++g) {
        const TSectionGroup& group = GetGroup(g);
        file.WriteShort(group.locked, true);
        file.WriteLine(group.name);
        file.WriteShort(group.number, true);
        file.WriteShort(group.shape, true);
        file.WriteShort(group.aux, true);
        file.WriteShort(static_cast<int16_t>(group.SectionCount()), false);
        file.WriteShort(static_cast<int16_t>(group.FieldCount()), false);
        file.WriteShort(static_cast<int16_t>(group.MapCount()), true);
        for (int p = 0; p < group.MapCount(); ++p) file.WriteShort(group.propertyMap[p], false);
        file.WriteLine("");
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteLine(group.Field(f).name);
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteLine(group.Field(f).unit);
        for (int f = 1; f <= group.FieldCount(); ++f) file.WriteReal(group.Field(f).factor, true);
        failed = file.CheckError();
        for (int s = 1; s <= group.SectionCount() && !failed; ++s) {
            const TSection& section = group.Section(s);
            file.WriteLine(section.name);
            for (int f = 1; f <= group.FieldCount(); ++f)
                file.WriteReal(static_cast<float>(section.GetField(f)), false);
            file.WriteLine("");
        }
        if (!failed) failed = file.CheckError();
    }
    if (!failed) failed = ExportMaterialsText(file, materials) != 0;
    if (!failed) failed = file.Close() == 0;
    if (failed) modified = 1;
    return !failed;
}

namespace {

// One group of the text form; false on a format error.
bool ImportGroup(TTextDataFile& file, TSectionGroup& group) {
    int16_t locked = 0, n = 0, f = 0, m = 0;
    if (!ReadShortLine(file, locked) || !InRange(locked, 0, 1)) return false;
    group.locked = locked;
    file.ReadLine(group.name);
    if (!ReadShortLine(file, group.number) || !ReadShortLine(file, group.shape) || !ReadShortLine(file, group.aux))
        return false;
    group.symbol = kUnknownShapeSymbol;
    const bool counts = file.ReadShort(n) && file.ReadShort(f) && file.ReadShort(m);
    file.SkipLine();
    if (!counts || !InRange(n, 0, kMaxTextSections) || !InRange(f, 0, kMaxTextFields) ||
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
        // A map entry must name a field of the group, or the property would be read
        // from beyond the section's values.
        if (!file.ReadShort(group.propertyMap[p]) || !InRange(group.propertyMap[p], 0, f)) return false;
    }
    file.SkipLine();
    for (int i = 1; i <= f; ++i) file.ReadLine(group.Field(i).name);
    for (int i = 1; i <= f; ++i) file.ReadLine(group.Field(i).unit);
    for (int i = 1; i <= f; ++i) {
        if (!file.ReadReal(group.Field(i).factor)) return false;
        file.SkipLine();
    }
    for (int s = 1; s <= n; ++s) {
        TSection& section = group.Section(s);
        file.ReadLine(section.name);
        section.number = static_cast<int16_t>(s);
        section.shape = 0;
        section.colour = TColour{};
        section.outline.reset();
        if (!section.SetFieldCount(f)) return false;
        for (int i = 0; i < f; ++i)
            if (!file.ReadReal((*section.values)[i])) return false;
        file.SkipLine();
    }
    return true;
}

}  // namespace

bool TSectionLibrary::ImportText(TTextDataFile& file) {
    if (file.OpenForRead() == 0) {
        ShowSectionsError(texts::SectionMessages::FileNotOpened);
        return false;
    }
    int16_t count = 0;
    if (!ReadShortLine(file, count)) count = 0;  // refused below as out of range
    return ImportTextGroups(file, count);
}

bool TSectionLibrary::ImportTextGroups(TTextDataFile& file, int16_t count) {
    modified = 1;
    bool formatError = !InRange(count, 1, kMaxTextGroups);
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
    const bool closed = file.Close() != 0;
    if (formatError) {
        ShowSectionsError(texts::SectionMessages::TextFileFormat);
        Clear();
    }
    return !formatError && closed;
}

}  // namespace bw
