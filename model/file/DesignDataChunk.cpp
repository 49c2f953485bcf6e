#include "model/file/DesignDataChunk.h"

#include "core/files/BinaryDataFile.h"
#include "model/file/FileMessages.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int kReservedWords = 20;

void ResetAllowableStressFactors(TFrameModel& model) {
    for (int c = 1; c <= model.LoadCases.Count(); ++c) model.LoadCases.Case(c).AllowableStressFactor = 1.0;
}

// Default design data in place of what could not be read; the user is told.
int Refuse(TFrameModel& model, TBinaryDataFile& file, int& error) {
    model.DesignData.Reset(model.Members.Count());
    model.DesignData.Settings = TDesignSettings{};
    ResetAllowableStressFactors(model);
    if (file.GetFirstError() == 0) file.SetError(kErrorCorruptData);
    error = file.GetFirstError();
    WarnModelText(texts::DesignDataFileTexts::DataReset);
    return 0;
}

}  // namespace

int WriteDesignData(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    file.WriteLong(kDesignDataChunkVersion);
    file.WriteZeroLongs(kReservedWords);
    model.DesignData.Settings.Write(file);
    file.WriteShort(static_cast<int16_t>(TDesignRecord::kRecordFormat));
    model.DesignData.Write(file);
    for (int c = 1; c <= model.LoadCases.Count(); ++c)
        file.WriteFloat(model.LoadCases.Case(c).AllowableStressFactor);
    error = file.GetFirstError();
    return error == 0 ? 1 : 0;
}

int ReadDesignData(TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    int32_t version = 0;
    file.ReadLong(version);
    if (file.GetFirstError() != 0 || version < 1 || version > kDesignDataChunkVersion)
        return Refuse(model, file, error);
    file.SkipLongs(kReservedWords);
    TDesignSettings settings;
    settings.Read(file);
    ResetAllowableStressFactors(model);
    int16_t format = TDesignRecord::kOldRecordFormat;
    if (version >= 3) file.ReadShort(format);
    if (file.GetFirstError() != 0 || !model.DesignData.Read(file, version, format)) return Refuse(model, file, error);
    model.DesignData.Settings = settings;
    // Files written before the factors were stored end after the table.
    const int cases = model.LoadCases.Count();
    if (file.CanRead(uint64_t(cases) * 4)) {
        for (int c = 1; c <= cases; ++c) file.ReadFloat(model.LoadCases.Case(c).AllowableStressFactor);
    }
    if (file.GetFirstError() != 0) return Refuse(model, file, error);
    error = 0;
    return 1;
}

}  // namespace bw
