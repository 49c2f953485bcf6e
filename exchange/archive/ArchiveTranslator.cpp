/*
 * Builds the translator for one direction of the exchange and puts its messages on the screen.
 * Every message passes through Show; those that end an import set abort_, while Warning and
 * Caution share shown_ so that a repeated text appears once. ImportArchive and ExportArchive make
 * a fresh translator for each call, so neither member carries over to the next operation.
 */
#include "exchange/archive/ArchiveTranslator.h"

#include "core/strings/StringLists.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon) {
    plat::MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    return plat::ShowMessage(request);
}

}  // namespace

TArchiveTranslator::TArchiveTranslator(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections)
    : TTextDataFile(file), file_(file), target_(&model), model_(model), sections_(sections) {}

// target_ keeps its null default here, since a const model can only be read, through model_.
TArchiveTranslator::TArchiveTranslator(TBinaryDataFile& file, const TFrameModel& model,
                                       const TSectionLibrary& sections)
    : TTextDataFile(file), file_(file), model_(model), sections_(sections) {}

void TArchiveTranslator::Error(const std::string& text) {
    Notice(text);
    abort_ = true;
}

void TArchiveTranslator::Notice(const std::string& text) { Show(text, plat::Buttons::Ok, plat::Icon::Stop); }

void TArchiveTranslator::Warning(const std::string& text) {
    if (shown_.insert(text).second) Show(text, plat::Buttons::Ok, plat::Icon::Exclamation);
}

void TArchiveTranslator::AskContinue(const std::string& text) {
    if (Show(text, plat::Buttons::OkCancel, plat::Icon::Stop) == plat::Answer::Cancel) abort_ = true;
}

void TArchiveTranslator::Caution(const std::string& text) {
    if (shown_.count(text) != 0) return;
    // A text enters shown_ only after OK. Because Warning fills the same set, a text already shown
    // as a warning passes here without a question.
    if (Show(text, plat::Buttons::OkCancel, plat::Icon::Exclamation) == plat::Answer::Cancel)
        abort_ = true;
    else
        shown_.insert(text);
}

int ImportArchive(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections) {
    // The reader starts from an emptied model: one ordinary, unnamed load case.
    if (model.LoadCases.Count() == 0) {
        int n = 0;
        // A failure here answers 0 before any translator exists, so no message box of the
        // translator appears.
        if (model.LoadCases.AddCase(CaseType::Ordinary, n) != 0) return 0;
    }
    TArchiveTranslator translator(file, model, sections);
    return translator.Import();
}

int ExportArchive(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections) {
    TArchiveTranslator translator(file, model, sections);
    return translator.Export();
}

}  // namespace bw
