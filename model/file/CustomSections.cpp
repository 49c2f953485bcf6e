#include "model/file/CustomSections.h"

#include <cmath>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/BitSet.h"
#include "model/file/FileMessages.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int32_t kBodyVersion = 1;
constexpr int kReservedWords = 50;
// Properties "Mass" to "rx" must sit in the same fields; "G" is not compared.
constexpr int kFixedPlaceProperties = 18;
constexpr int kUncomparedProperty = 7;
constexpr double kPropertyTolerance = 0.01;

// A scratch group: the library group's definitions, its number, no sections.
bool CopyGroupToScratch(const TSectionGroup& group, int number, TSectionLibrary& scratch, int& g) {
    if (!scratch.groups.Grow()) return false;
    g = scratch.GroupCount();
    TSectionGroup& copy = scratch.GetGroup(g);
    copy.name = group.name;
    copy.locked = group.locked;
    copy.shape = group.shape;
    copy.aux = group.aux;
    copy.symbol = group.symbol;
    copy.number = static_cast<int16_t>(number);
    copy.propertyMap = group.propertyMap;
    const bool fieldsCopied = copy.fields.CopyFrom(group.fields, [](TFieldDef& to, const TFieldDef& from) {
        to = from;
        return true;
    });
    if (!fieldsCopied || copy.MapCount() != group.MapCount()) {
        scratch.groups.RemoveAt(g - 1);
        return false;
    }
    return true;
}

bool CopySectionToScratch(const TSection& section, int number, TSectionGroup& group) {
    if (!group.sections.Grow()) return false;
    TSection& copy = group.Section(group.SectionCount());
    if (!copy.CopyFrom(section)) {
        group.sections.RemoveAt(group.SectionCount() - 1);
        return false;
    }
    copy.number = static_cast<int16_t>(number);
    return true;
}

// Field f of a group when it lies within the group's fields; else 0.
int FieldWithin(const TSectionGroup& group, int p) {
    const int f = group.MapEntry(p);
    return f >= 1 && f <= group.FieldCount() ? f : 0;
}

bool HoldsEverySection(const TSectionGroup& library, const TSectionGroup& scratch) {
    if (library.SectionCount() == 0 || scratch.SectionCount() == 0) return false;
    for (int s = 1; s <= scratch.SectionCount(); ++s) {
        const TSection& section = scratch.Section(s);
        if (FindSectionInGroup(library, section.name) == 0 && FindMatchingSection(library, scratch, section) == 0)
            return false;
    }
    return true;
}

}  // namespace

int FindGroupByName(const TSectionLibrary& library, const std::string& name) {
    for (int g = 1; g <= library.GroupCount(); ++g)
        if (library.GetGroup(g).name == name) return g;
    return 0;
}

int FindSectionInGroup(const TSectionGroup& group, const std::string& name) {
    for (int s = 1; s <= group.SectionCount(); ++s)
        if (group.Section(s).name == name) return s;
    return 0;
}

bool GroupDefinitionsMatch(const TSectionGroup& library, const TSectionGroup& scratch) {
    if (library.MapCount() < scratch.MapCount()) return false;
    int largest = 0;
    for (int p = 1; p <= std::min(kFixedPlaceProperties, scratch.MapCount()); ++p) {
        const int f = scratch.MapEntry(p);
        if (f != 0 && f != library.MapEntry(p)) return false;
        largest = std::max(largest, f);
    }
    if (library.FieldCount() < largest) return false;
    for (int p = 1; p <= scratch.MapCount(); ++p) {
        const int fs = FieldWithin(scratch, p), fl = FieldWithin(library, p);
        if (fs == 0 || fl == 0) continue;
        // Factors are singles in memory and on file alike, so they compare exactly.
        if (scratch.Field(fs).name != library.Field(fl).name || scratch.Field(fs).factor != library.Field(fl).factor)
            return false;
    }
    return true;
}

bool SectionPropertiesMatch(const TSectionGroup& libraryGroup, const TSection& librarySection,
                            const TSectionGroup& scratchGroup, const TSection& scratchSection) {
    for (int p = 1; p <= scratchGroup.MapCount(); ++p) {
        if (p == kUncomparedProperty) continue;
        const int fs = FieldWithin(scratchGroup, p), fl = FieldWithin(libraryGroup, p);
        if (fs == 0 || fl == 0) continue;
        const double lib = librarySection.GetField(fl), own = scratchSection.GetField(fs);
        // Relative to the size of the library value, so that negative values can match too.
        if (lib != own && std::fabs(lib - own) > kPropertyTolerance * std::fabs(lib)) return false;
    }
    return true;
}

int FindMatchingSection(const TSectionGroup& group, const TSectionGroup& scratchGroup,
                        const TSection& scratchSection) {
    for (int s = 1; s <= group.SectionCount(); ++s)
        if (SectionPropertiesMatch(group, group.Section(s), scratchGroup, scratchSection)) return s;
    return 0;
}

int FindMatchingGroup(const TSectionLibrary& library, const TSectionGroup& scratch) {
    for (int g = 1; g <= library.GroupCount(); ++g) {
        const TSectionGroup& group = library.GetGroup(g);
        if (GroupDefinitionsMatch(group, scratch) && HoldsEverySection(group, scratch)) return g;
    }
    return 0;
}

int AddSectionsToLibrary(const TFrameModel& model, const TSectionLibrary& library, TSectionLibrary& scratch) {
    for (int m = 1; m <= model.Members.Count(); ++m) {
        int group = 0, section = 0;
        if (!GetMemberSection(model, m, group, section) || !library.IsValidSection(group, section)) continue;
        int g = 0;
        if (!scratch.FindGroupByNumber(group, g) && !CopyGroupToScratch(library.GetGroup(group), group, scratch, g))
            continue;
        int s = 0;
        if (!scratch.FindSectionByNumber(g, section, s))
            CopySectionToScratch(library.GetGroup(group).Section(section), section, scratch.GetGroup(g));
    }
    return 1;
}

int RemapMemberSections(TFrameModel& model, int g0, int s0, int g, int s, TBitSet& done) {
    int changed = 0;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (done.IsSet(m)) continue;
        TMember& member = model.Members.At(m);
        if (member.Section.group != g0 || (s0 != 0 && member.Section.section != s0)) continue;
        if (member.Section.group != g || member.Section.section != s) changed = 1;
        member.Section = SectionRef{g, s};
        done.Set(m);
    }
    return changed;
}

int CheckLibrarySections(TFrameModel& model, const TSectionLibrary& library, const TSectionLibrary& scratch,
                         bool* membersRemapped) {
    TBitSet done;
    done.SetSize(model.Members.Count());
    bool groupMissing = false, groupChanged = false, propertiesDiffer = false, sectionMissing = false,
         renamed = false;
    int memberChanged = 0;
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (int k = 1; k <= scratch.GroupCount(); ++k) {
        busy.Pump();
        const TSectionGroup& own = scratch.GetGroup(k);
        const int g0 = own.number;
        int g = FindGroupByName(library, own.name);
        if (g == 0) g = FindMatchingGroup(library, own);
        if (g == 0) {
            groupMissing = true;
            memberChanged |= RemapMemberSections(model, g0, 0, 0, 0, done);
            continue;
        }
        const TSectionGroup& group = library.GetGroup(g);
        if (!GroupDefinitionsMatch(group, own)) {
            groupChanged = true;
            memberChanged |= RemapMemberSections(model, g0, 0, 0, 0, done);
            continue;
        }
        for (int i = 1; i <= own.SectionCount(); ++i) {
            const TSection& section = own.Section(i);
            const int s0 = section.number;
            if (int s = FindSectionInGroup(group, section.name)) {
                if (!SectionPropertiesMatch(group, group.Section(s), own, section)) propertiesDiffer = true;
                memberChanged |= RemapMemberSections(model, g0, s0, g, s, done);
            } else if ((s = FindMatchingSection(group, own, section)) != 0) {
                if (g != g0 || s != s0) renamed = true;
                memberChanged |= RemapMemberSections(model, g0, s0, g, s, done);
            } else {
                sectionMissing = true;
                memberChanged |= RemapMemberSections(model, g0, s0, 0, 0, done);
            }
        }
    }
    if (groupChanged) WarnModelText(texts::General::GroupChanged);
    if (propertiesDiffer) WarnModelText(texts::General::PropertiesDiffer);
    if (groupMissing || sectionMissing) WarnModelText(texts::General::SectionsMissing);
    if (renamed) WarnModelText(texts::General::SectionsRenamed);
    if (memberChanged && membersRemapped != nullptr) *membersRemapped = true;
    return groupChanged || propertiesDiffer || groupMissing || sectionMissing ? 0 : 1;
}

int WriteCustomSections(const TFrameModel& model, const TSectionLibrary& library, TBinaryDataFile& file,
                        int& error) {
    if (error != 0) return 0;
    file.WriteLong(kBodyVersion);
    file.WriteZeroLongs(kReservedWords);
    if (library.HasFrameGroup() && library.GroupCount() > 0) {
        library.GetGroup(library.GroupCount()).Write(file);
    } else {
        TSectionGroup none;
        none.InitDefault(0, 0);
        none.Write(file);
    }
    TSectionLibrary scratch;
    AddSectionsToLibrary(model, library, scratch);
    file.WriteLong(static_cast<int32_t>(scratch.GroupCount()));
    for (int g = 1; g <= scratch.GroupCount() && error == 0; ++g) error = scratch.GetGroup(g).Write(file);
    if (error == 0) error = file.GetFirstError();
    return error == 0 ? 1 : 0;
}

int ReadCustomSections(TFrameModel& model, TSectionLibrary& library, TSectionGroup& ownSections,
                       TBinaryDataFile& file, int& error, bool& sectionsChanged, bool* membersRemapped) {
    if (error != 0) return 0;
    int32_t version = 0;
    file.ReadLong(version);  // not checked
    file.SkipLongs(kReservedWords);
    if ((error = file.GetFirstError()) != 0) return 0;
    if ((error = ownSections.Read(file)) != 0) return 0;
    int32_t n = 0;
    file.ReadLong(n);
    if ((error = file.GetFirstError()) != 0) return 0;
    // Each group block is far larger than one byte: a count the body cannot hold is damage.
    if (n < 0 || !file.CanRead(uint64_t(n))) {
        file.SetError(FileError::EndOfFile);
        error = FileError::EndOfFile;
        return 0;
    }
    TSectionLibrary scratch;
    if (!scratch.groups.SetSize(n)) {
        error = kErrorOutOfMemory;
        return 0;
    }
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (int g = 1; g <= n && error == 0; ++g) {
        busy.Pump();
        error = scratch.GetGroup(g).Read(file);
    }
    if (error != 0) return 0;
    if (!CheckLibrarySections(model, library, scratch, membersRemapped)) sectionsChanged = true;
    return 1;
}

}  // namespace bw
