#include "exchange/ModelExchange.h"

#include <ctime>

#include "core/files/BinaryDataFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "exchange/archive/ArchiveTranslator.h"
#include "exchange/DxfFrameImport.h"
#include "exchange/ExchangeFileText.h"
#include "exchange/cad/DxfReader.h"
#include "exchange/table/MemberActionsTable.h"
#include "exchange/textmodel/TextModelReader.h"
#include "exchange/textmodel/TextModelWriter.h"
#include "model/records/StoredValues.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr TTypeCode kTextType = MakeTypeCode("TEXT");
constexpr TTypeCode kSpaceGassType = MakeTypeCode("SGTX");
constexpr TTypeCode kArchiveType = MakeTypeCode("ARCH");

// An import whose model holds a value the model file cannot store is refused: saved, it
// would not open again.
int Storable(int imported, const TFrameModel& model) {
    if (!imported) return 0;
    if (const auto fault = FirstUnstorableValue(model)) {
        ShowErrorText(0, StoredValueFaultText(*fault));
        return 0;
    }
    return 1;
}
}  // namespace

bool IsExchangeImportType(TTypeCode code) {
    return code == kTextType || code == kSpaceGassType || code == kArchiveType;
}

int ImportExchangeFile(TBinaryDataFile& file, TTypeCode code, TFrameModel& model, const TSectionLibrary& sections,
                       TResultsStore& store) {
    // Nothing reads this format: a success here would put an empty model in the user's.
    if (code == kSpaceGassType) {
        ShowErrorText(0, FormatStrMenuText(texts::TextModelReasons::NoReader, file.GetPath()));
        return 0;
    }
    if (code == kArchiveType) return Storable(ImportArchive(file, model, sections), model);
    if (code != kTextType) return 0;
    TTextModelError error;
    const int status = ReadTextModel(file, model, sections, store, &error);
    if (status != TextModelRead::NotTextModel) return status == TextModelRead::Ok ? 1 : 0;
    // A text file that is no text model is read as a drawing when it begins like one (the
    // drawing import refuses a binary one itself); otherwise the text reader says what it
    // expected.
    std::string text;
    if (ReadExchangeFileText(file, text) != FileTextRead::Ok) return 0;
    if (!LooksLikeDXF(text) && !IsBinaryDXF(text)) {
        ShowErrorText(error.line, TextModelErrorText(error));
        return 0;
    }
    return Storable(ImportDXFFrame(file, model), model);
}

int ExportModel(int code, TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                const TResultsStore& store, const TNumericsFormat& numbers) {
    switch (code) {
        case ExportCode::TextModel:
            return WriteTextModel(file, model, sections, store, std::time(nullptr), numbers);
        case ExportCode::SpreadsheetText:
            return WriteMemberActionsTable(file, model, sections, store, true);
        case ExportCode::DesignText:
            return WriteMemberActionsTable(file, model, sections, store, false);
        case ExportCode::Archive:
            return ExportArchive(file, model, sections);
        default: return 0;
    }
}

}  // namespace bw
