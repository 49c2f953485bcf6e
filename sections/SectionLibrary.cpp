#include "sections/SectionLibrary.h"

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"
#include "sections/SectionUnits.h"

namespace bw {

int16_t ShapeSymbol(int shape) {
    return shape >= kShapeISection && shape <= kShapeZSection ? static_cast<int16_t>(shape + 11)
                                                              : kUnknownShapeSymbol;
}

// ---- TSection -------------------------------------------------------------------

bool TSection::CopyFrom(const TSection& other) {
    if (this == &other) return true;
    Clear();
    number = other.number;
    name = other.name;
    shape = other.shape;
    colour = other.colour;
    if (other.values) {
        if (!CreateValues() || !values->Copy(*other.values)) {
            values.reset();
            return false;
        }
    }
    if (other.outline) {
        outline = NewSectionOutline();
        if (!outline || !CopySectionOutline(*other.outline, *outline)) {
            outline.reset();
            values.reset();
            return false;
        }
    }
    return true;
}

void TSection::Clear() {
    number = 0;
    name.clear();
    shape = 0;
    colour = TColour{};
    outline.reset();
    values.reset();
}

double TSection::GetField(int i) const {
    if (!values || i < 1 || i > values->GetSize()) return 0.0;
    return (*values)[i - 1];
}

void TSection::SetField(int i, double value) {
    if (!values || i < 1 || i > values->GetSize()) return;
    (*values)[i - 1] = static_cast<float>(value);
}

bool TSection::CreateValues() {
    if (!AllocationPermitted(sizeof(TGrowableArray<float>))) return false;
    values = std::make_unique<TGrowableArray<float>>();
    values->SetSize(0, kArrayGrowth);
    return true;
}

bool TSection::SetFieldCount(int n) {
    if (!values && !CreateValues()) return false;
    if (n < 0) return false;
    if (!values->SetSize(n)) {
        values->ClearStatus();
        return false;
    }
    return true;
}

void TSection::RemoveField(int i) {
    if (values) values->RemoveAt(i - 1);
}

// ---- TSectionGroup --------------------------------------------------------------

TSectionGroup::TSectionGroup() { propertyMap.SetSize(0, kArrayGrowth); }

bool TSectionGroup::CopyFrom(const TSectionGroup& other) {
    if (this == &other) return true;
    number = other.number;
    shape = other.shape;
    aux = other.aux;
    symbol = other.symbol;
    locked = other.locked;
    name = other.name;
    const bool copied =
        sections.CopyFrom(other.sections,
                          [](TSection& to, const TSection& from) { return to.CopyFrom(from); }) &&
        fields.CopyFrom(other.fields,
                        [](TFieldDef& to, const TFieldDef& from) {
                            to = from;
                            return true;
                        }) &&
        propertyMap.Copy(other.propertyMap);
    if (!copied) {
        sections.SetSize(0);
        sections.ClearStatus();
        fields.ClearStatus();
        propertyMap.ClearStatus();
    }
    return copied;
}

void TSectionGroup::InitDefault(int n, int k) {
    number = static_cast<int16_t>(n);
    shape = 0;
    aux = 1;
    symbol = kUnknownShapeSymbol;
    locked = 0;
    name = GetStrMenuText(texts::SectionWords::Group) + FormatInteger(k);
    if (propertyMap.SetSize(kStandardPropertyCount)) {
        for (int p = 1; p <= kStandardPropertyCount; ++p) propertyMap[p - 1] = static_cast<int16_t>(p);
    } else {
        propertyMap.ClearStatus();
    }
    fields.SetSize(0);
    sections.SetSize(0);
}

bool TSectionGroup::AddField(const std::string& fieldName) {
    const int c = FieldCount();
    if (!fields.SetSize(c + 1)) {
        fields.ClearStatus();
        return false;
    }
    TFieldDef& field = Field(c + 1);
    field.name = fieldName.empty()
                     ? GetStrMenuText(texts::SectionWords::Field) + " " + FormatInteger(c + 1)
                     : fieldName;
    field.unit.clear();
    field.factor = 1.0f;
    bool failed = false;
    for (int s = 1; s <= SectionCount() && !failed; ++s) {
        if (Section(s).SetFieldCount(c + 1))
            Section(s).SetField(c + 1, 0.0);
        else
            failed = true;
    }
    if (failed) {
        for (int s = 1; s <= SectionCount(); ++s)
            if (Section(s).HasValues() && Section(s).ValueCount() > c) Section(s).SetFieldCount(c);
        fields.SetSize(c);
        return false;
    }
    return true;
}

void TSectionGroup::RemoveField(int f) {
    if (f < 1 || f > FieldCount()) return;
    fields.RemoveAt(f - 1);
    for (int s = 1; s <= SectionCount(); ++s) Section(s).RemoveField(f);
    for (int p = 0; p < MapCount(); ++p) {
        int16_t& entry = propertyMap[p];
        if (entry == f)
            entry = 0;
        else if (entry > f)
            --entry;
    }
}

void TSectionGroup::SetField(int k, const std::string& unitText, double factor) {
    if (k < 1 || k > FieldCount()) return;
    TFieldDef& field = Field(k);
    field.name = GetStrMenuText(lists::PropertyNames, k);
    field.unit = unitText;
    field.factor = static_cast<float>(factor);
}

void TSectionGroup::SetStandardFields(TDisplayUnitSource units) {
    for (int p = 1; p <= kStandardPropertyCount; ++p) {
        const TDisplayUnit unit = CurrentDisplayUnit(units, StandardPropertyUnitKind(p));
        SetField(p, unit.name, unit.factor);
    }
}

// ---- TSectionLibrary ------------------------------------------------------------

bool TSectionLibrary::SetGroupCount(int n) {
    if (n < 0 || n == GroupCount()) return true;
    if (!groups.SetSize(n)) {
        groups.ClearStatus();
        error = kErrorOutOfMemory;
        return false;
    }
    return true;
}

bool TSectionLibrary::DeleteGroups(int start, int count) {
    if (start < 1 || count < 1 || start + count - 1 > GroupCount()) return true;
    for (int i = 0; i < count; ++i) groups.RemoveAt(start - 1);
    return true;
}

void TSectionLibrary::DeleteGroup(int g) {
    if (IsValidGroup(g)) groups.RemoveAt(g - 1);
    modified = 1;
}

bool TSectionLibrary::AddGroupCopy(const TSectionGroup& group, int& n) {
    modified = 1;
    const int old = GroupCount();
    if (!groups.Grow() || !GetGroup(old + 1).CopyFrom(group)) {
        groups.SetSize(old);
        groups.ClearStatus();
        error = kErrorOutOfMemory;
        n = 0;
        return false;
    }
    n = GroupCount();
    return true;
}

bool TSectionLibrary::NewGroup(int& n) {
    if (GroupCount() >= kMaxNewGroups) {
        ShowSectionsError(texts::SectionMessages::TooManyGroups);
        return false;
    }
    if (!SetGroupCount(GroupCount() + 1)) {
        error = 0;
        return false;
    }
    const int count = GroupCount();
    TSectionGroup& group = GetGroup(count);
    group.InitDefault(count, count);
    for (int p = 1; p <= kStandardPropertyCount; ++p) group.AddField("");
    group.SetStandardFields(displayUnits);
    modified = 1;
    n = count;
    return true;
}

void TSectionLibrary::AddField(int g) {
    modified = 1;
    if (IsValidGroup(g)) GetGroup(g).AddField("");
}

void TSectionLibrary::Init() {
    SetGroupCount(0);
    modified = 1;
}

void TSectionLibrary::Clear() {
    Init();
    ClearMaterials();
}

bool TSectionLibrary::FindGroupNoCase(const std::string& groupName, int& g) const {
    for (int i = 1; i <= GroupCount(); ++i) {
        if (EqualNoCase(GetGroup(i).name, groupName)) {
            g = i;
            return true;
        }
    }
    g = 0;
    return false;
}

bool TSectionLibrary::FindGroupByNumber(int n, int& g) const {
    for (int i = 1; i <= GroupCount(); ++i) {
        if (GetGroup(i).number == n) {
            g = i;
            return true;
        }
    }
    return false;
}

bool TSectionLibrary::FindSectionByNumber(int g, int n, int& s) const {
    if (!IsValidGroup(g)) return false;
    const TSectionGroup& group = GetGroup(g);
    for (int i = 1; i <= group.SectionCount(); ++i) {
        if (group.Section(i).number == n) {
            s = i;
            return true;
        }
    }
    return false;
}

namespace {

template <class Fn>
void ForEachOutline(TSectionLibrary& library, Fn fn) {
    for (int g = 1; g <= library.GroupCount(); ++g) {
        TSectionGroup& group = library.GetGroup(g);
        for (int s = 1; s <= group.SectionCount(); ++s)
            if (group.Section(s).outline) fn(*group.Section(s).outline);
    }
}

}  // namespace

void TSectionLibrary::ClearMaterials() {
    modified = 1;
    materials.SetSize(0);
    ResetOutlineMaterials();
}

bool TSectionLibrary::AddMaterial(int& m) {
    modified = 1;
    if (!materials.Grow()) {
        materials.ClearStatus();
        return false;
    }
    m = MaterialCount();
    return true;
}

bool TSectionLibrary::AddMaterialCopy(const TSectionMaterial& material) {
    int m = 0;
    if (!AddMaterial(m)) return false;
    materials.At(m) = material;
    return true;
}

void TSectionLibrary::DeleteMaterial(int m) {
    modified = 1;
    if (m < 1 || m > MaterialCount()) return;
    materials.RemoveAt(m - 1);
    RemoveMaterialFromOutlines(m);
}

void TSectionLibrary::RemoveMaterialFromOutlines(int m) {
    ForEachOutline(*this, [m](TSectionOutline& outline) { RemoveOutlineMaterial(outline, m); });
}

void TSectionLibrary::ResetOutlineMaterials() {
    ForEachOutline(*this, [](TSectionOutline& outline) { ClearOutlineMaterials(outline); });
}

bool TSectionLibrary::SetMaterials(const TMaterialList& list) {
    ClearMaterials();
    if (!CopyMaterialList(materials, list)) {
        materials.ClearStatus();
        return false;
    }
    return true;
}

// ---- Operations on a library's groups and sections ------------------------------

void ClearSectionsLibrary(TSectionLibrary& library) {
    library.Clear();
    library.SetFrameGroupPresent(0);
}

void DeleteGroupField(TSectionLibrary& library, int g, int f) {
    if (library.IsValidGroup(g)) library.GetGroup(g).RemoveField(f);
    library.modified = 1;
}

void InitGroup(const TSectionLibrary& library, int n, TSectionGroup& group) {
    group.InitDefault(n, library.GroupCount());
}

void InitGroupFrom(const TSectionLibrary& library, const TSectionGroup& source, TSectionGroup& target) {
    InitGroup(library, source.number, target);
    target = source;
}

void AssignGroup(const TSectionGroup& source, TSectionGroup& target) { target = source; }

int ReadGroupAppended(TSectionLibrary& library, TBinaryDataFile& file) {
    if (!library.SetGroupCount(library.GroupCount() + 1)) return kErrorOutOfMemory;
    return library.GetGroup(library.GroupCount()).Read(file);
}

int WriteGroupAt(const TSectionLibrary& library, TBinaryDataFile& file, int g) {
    if (!library.IsValidGroup(g)) return 0;
    const int result = library.GetGroup(g).Write(file);
    ShowSectionsFileError(result);
    return result;
}

void AddSectionToGroup(TSectionLibrary& library, int g) {
    if (!library.IsValidGroup(g)) return;
    TSectionGroup& group = library.GetGroup(g);
    const int n = group.SectionCount() + 1;
    if (!group.sections.SetSize(n)) {
        group.sections.ClearStatus();
        return;
    }
    TSection& section = group.Section(n);
    section.number = static_cast<int16_t>(n);
    section.name = GetStrMenuText(texts::SectionWords::Section) + FormatInteger(n);
    if (!section.SetFieldCount(group.FieldCount())) {
        group.sections.SetSize(n - 1);
        return;
    }
    library.modified = 1;
}

void DeleteSection(TSectionLibrary& library, int g, int s) {
    if (!library.IsValidSection(g, s)) return;
    TSectionGroup& group = library.GetGroup(g);
    group.sections.RemoveAt(s - 1);
    for (int i = s; i <= group.SectionCount(); ++i) --group.Section(i).number;
    library.modified = 1;
}

int FirstUnlockedGroup(const TSectionLibrary& library) {
    for (int g = 1; g <= library.GroupCount(); ++g)
        if (!library.GetGroup(g).IsLocked()) return g;
    return 0;
}

int FindSectionInGroup(const TSectionLibrary& library, const std::string& name, int g) {
    if (!library.IsValidGroup(g)) return 0;
    const TSectionGroup& group = library.GetGroup(g);
    for (int s = 1; s <= group.SectionCount(); ++s)
        if (group.Section(s).name == name) return s;
    return 0;
}

void AppendGroupField(TSectionLibrary& library, int g) {
    if (library.IsValidGroup(g) && !library.GetGroup(g).AddField(""))
        ShowSectionsError(texts::SectionMessages::NotEnoughMemory);
    library.modified = 1;
}

void DeleteGroupAt(TSectionLibrary& library, int g) { library.DeleteGroup(g); }

int GetMaterialCount(const TSectionLibrary& library) { return library.MaterialCount(); }

TSectionMaterial GetMaterial(const TSectionLibrary& library, int i) { return library.materials.At(i); }

}  // namespace bw
