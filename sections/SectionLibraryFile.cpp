// The binary library file: version, group count, the group blocks, the materials block.
#include "sections/FileChecks.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr int16_t kLibraryVersion = 101;
// Read compares with <=, so 100 itself is refused and 101 is the lowest version accepted.
constexpr int16_t kOldestRefusedVersion = 100;
constexpr int kIconBytes = 24;
constexpr int kReservedGroupLongs = 4;

// The fixed bytes of a group block and of a section block, without their arrays.
constexpr uint64_t kGroupBlockBytes = 2 + 2 + 32 + 2 + 2 + 2 + 2 + kIconBytes + 2 + 2 + 2 + 16;
// 50 bytes: number, name, shape, three colour parts, one spare long and the outline flag. The
// values and the outline come on top.
constexpr uint64_t kSectionBlockBytes = 2 + 32 + 2 + 2 + 2 + 2 + 4 + 4;
constexpr uint64_t kFieldBytes = 16 + 16 + 4;

}  // namespace

// The block doesn't record how many values it holds, so the caller passes the group's field count;
// a wrong count would shift the reading of whatever follows. Old outline and values are dropped
// first, so a failed read can't leave them mixed with new data.
int TSection::Read(TBinaryDataFile& file, int fieldCount) {
    outline.reset();
    values.reset();
    file.ReadShort(number);
    file.ReadText32(name);
    file.ReadShort(shape);
    colour = TColour{};
    file.ReadShort(colour.red);
    file.ReadShort(colour.green);
    file.ReadShort(colour.blue);
    file.SkipLongs(1);
    int32_t outlineFlag = 0;
    file.ReadLong(outlineFlag);
    // The reads above are not tested singly; this one test covers them before the flag and the
    // count are acted on.
    if (file.GetFirstError() != 0) return file.GetFirstError();
    // Tests that the file can still supply fieldCount floats of 4 bytes before memory is claimed
    // for them.
    if (int error = CheckFileCount(file, fieldCount, 4)) return error;
    if (!SetFieldCount(fieldCount)) {
        values.reset();
        return kErrorOutOfMemory;
    }
    for (int f = 0; f < fieldCount; ++f) file.ReadFloat((*values)[f]);
    if (file.GetFirstError() != 0) return file.GetFirstError();
    // The flag stands in the fixed part, but the outline itself follows the values, so it can be
    // read only now.
    if (outlineFlag != 0) {
        outline = NewSectionOutline();
        if (!outline) return kErrorOutOfMemory;
        if (int error = ReadSectionOutline(file, *outline)) {
            // A half-read outline is dropped, so a non-null outline is one that was read to its
            // end.
            outline.reset();
            return error;
        }
    }
    return 0;
}

// Mirrors Read item by item. The 0 returned says nothing about success: write errors stay with the
// file, where the group's Write picks them up at its end.
int TSection::Write(TBinaryDataFile& file, int fieldCount) const {
    file.WriteShort(number);
    file.WriteText32(name);
    file.WriteShort(shape);
    file.WriteShort(colour.red);
    file.WriteShort(colour.green);
    file.WriteShort(colour.blue);
    file.WriteLong(int32_t{0});
    file.WriteLong(int32_t{outline ? 1 : 0});
    // GetField gives 0 where a value is missing, so even a section without values fills fieldCount
    // floats and the block keeps the length Read expects.
    for (int f = 1; f <= fieldCount; ++f) file.WriteFloat(GetField(f));
    if (outline) WriteSectionOutline(file, *outline);
    return 0;
}

// Reads the fixed part with its three counts, then the map, the fields and the sections, in that
// order: map entries are checked against f, and sections need f to know their length. An error
// returns at once and leaves the group partly filled, for the caller to discard.
int TSectionGroup::Read(TBinaryDataFile& file) {
    int16_t n = 0, f = 0, m = 0;
    file.ReadShort(number);
    file.ReadShort(locked);
    file.ReadText32(name);
    file.ReadShort(n);
    file.ReadShort(f);
    file.ReadShort(shape);
    file.ReadShort(aux);
    // (24 + 2 + 2) / 4 = 7 longs, 28 bytes. The drawing symbol isn't taken from the file but
    // derived from the shape just read.
    file.SkipLongs((kIconBytes + 2 + 2) / 4);  // the icon is not kept
    symbol = ShapeSymbol(shape);
    file.ReadShort(m);
    file.SkipLongs(kReservedGroupLongs);
    if (file.GetFirstError() != 0) return file.GetFirstError();
    // The counts are signed on file; a negative one would become a huge number in the unsigned sum
    // below.
    if (n < 0 || f < 0 || m < 0) return RefuseFileData(file, kErrorCorruptData);
    // A lower bound, since outlines are not counted. With m = 29, f = 29 and n = 10 it is 58 +
    // 1044 + (50 + 116) * 10 = 2762 bytes. Testing it before the arrays are sized keeps damaged
    // counts from claiming large amounts of memory.
    if (!file.CanRead(2ull * m + kFieldBytes * f + (kSectionBlockBytes + 4ull * f) * n))
        return RefuseFileData(file, FileError::EndOfFile);

    if (!propertyMap.SetSize(m)) {
        propertyMap.ClearStatus();
        return kErrorOutOfMemory;
    }
    for (int p = 0; p < m; ++p) {
        file.ReadShort(propertyMap[p]);
        // An entry naming no field of the group (left by an older program after a field
        // was deleted) reads as an absent property.
        if (propertyMap[p] < 0 || propertyMap[p] > f) propertyMap[p] = 0;
    }
    if (!fields.SetSize(f)) {
        fields.ClearStatus();
        return kErrorOutOfMemory;
    }
    // Fields are stored by column: all names, then all units, then all factors. One loop over
    // whole fields would misread them.
    for (int i = 1; i <= f; ++i) file.ReadText16(Field(i).name);
    for (int i = 1; i <= f; ++i) file.ReadText16(Field(i).unit);
    for (int i = 1; i <= f; ++i) file.ReadFloat(Field(i).factor);
    if (file.GetFirstError() != 0) return file.GetFirstError();

    if (!sections.SetSize(n)) {
        sections.ClearStatus();
        return kErrorOutOfMemory;
    }
    for (int s = 1; s <= n; ++s)
        if (int error = Section(s).Read(file, f)) return error;
    return file.GetFirstError();
}

// Must keep the order and widths of Read. Counts are taken from the arrays themselves, so they
// agree with what follows.
int TSectionGroup::Write(TBinaryDataFile& file) const {
    file.WriteShort(number);
    file.WriteShort(locked);
    file.WriteText32(name);
    file.WriteShort(static_cast<int16_t>(SectionCount()));
    file.WriteShort(static_cast<int16_t>(FieldCount()));
    file.WriteShort(shape);
    file.WriteShort(aux);
    file.WriteZeroLongs((kIconBytes + 2 + 2) / 4);  // a blank icon
    file.WriteShort(static_cast<int16_t>(MapCount()));
    file.WriteZeroLongs(kReservedGroupLongs);
    if (file.GetFirstError() != 0) return file.GetFirstError();
    for (int p = 0; p < MapCount(); ++p) file.WriteShort(propertyMap[p]);
    for (int i = 1; i <= FieldCount(); ++i) file.WriteText16(Field(i).name);
    for (int i = 1; i <= FieldCount(); ++i) file.WriteText16(Field(i).unit);
    for (int i = 1; i <= FieldCount(); ++i) file.WriteFloat(Field(i).factor);
    for (int s = 1; s <= SectionCount(); ++s) Section(s).Write(file, FieldCount());
    return file.GetFirstError();
}

// Opens the file, checks the version, then sizes the groups and reads each in place, with the
// materials last. Failures only set result, so that control still reaches the Close below.
bool TSectionLibrary::Read(TBinaryDataFile& file, bool& memoryFailed) {
    memoryFailed = false;
    file.ClearErrors();
    if (!file.Open(TFileOpenRequest::ForReading())) {
        ShowSectionsError(file.GetLastError() == FileError::NotFound ? texts::SectionMessages::FileNotFound
                                                                      : texts::SectionMessages::FileNotOpened);
        return false;
    }
    bool result = true;
    int16_t version = 0;
    if (file.ReadShort(version) != 0 || version <= kOldestRefusedVersion) {
        ShowSectionsError(texts::SectionMessages::OldLibrary);
        result = false;
    } else {
        int16_t count = 0;
        file.ReadShort(count);
        // A negative count or one the file cannot hold is a bad file, not an empty library.
        if (file.GetFirstError() != 0 || CheckFileCount(file, count, kGroupBlockBytes) != 0) {
            result = false;
        } else if (!SetGroupCount(count)) {
            // The shortage is reported through memoryFailed instead, so the library's own error is
            // reset here.
            error = 0;
            memoryFailed = true;
            result = false;
        }
        // Group blocks carry no length, so once one fails the start of the next is unknown and
        // reading stops.
        for (int g = 1; result && g <= count; ++g)
            if (GetGroup(g).Read(file) != 0) result = false;
        if (result && ReadMaterials(file, materials) != 0) result = false;
    }
    const int code = file.GetFirstError();
    file.Close(0);
    if (code != 0) {
        file.ReportFileError(code);
        Clear();
        result = false;
    }
    return result;
}

bool TSectionLibrary::Write(TBinaryDataFile& file) {
    // The bytes go to a file beside the library, which replaces it only when complete,
    // so that a failed save leaves the old library as it was.
    file.ClearErrors();
    if (!file.Open(TFileOpenRequest::ForReplacing())) {
        ShowSectionsError(texts::SectionMessages::CouldNotSave);
        return false;
    }
    file.WriteShort(kLibraryVersion);
    file.WriteShort(static_cast<int16_t>(GroupCount()));
    bool written = true;
    for (int g = 1; written && g <= GroupCount(); ++g) written = GetGroup(g).Write(file) == 0;
    if (written) WriteMaterials(file, materials);
    // modified is cleared only after Close has returned 0, so a failed save still counts as
    // unsaved changes.
    if (const int code = file.Close(1)) {
        file.ReportFileError(code);
        return false;
    }
    modified = 0;
    return true;
}

}  // namespace bw
