/*
 * Puts a listing together by walking the model and the key list and sending text, cells and rules
 * to one writer. Compose is the entry point: it reads the print options, then runs model data,
 * loads, results and dynamics in that order. Result tables take one of two loop orders, case by
 * case or with the cases gathered under each joint and member. The layout helpers switch the
 * writer's font and restore it before returning, so one call's style does not leak into the next.
 */
#include "print/ui/ListingReport.h"

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "results/ResultKeyNames.h"

namespace bw {

std::string FormatDisplacementComponent(int component, double value, const TNumericsFormat& numbers) {
    // Component 3 still goes through FormatDeflection, 4 is the first to go through
    // FormatRotation; the number is not range-checked.
    return component > 3 ? FormatRotation(value, numbers) : FormatDeflection(value, numbers);
}

// The factory receives this object while writer_ is still unset, so it may keep the reference but
// must not call Writer() or a layout method through it.
TListingReport::TListingReport(const TListingSource& source, const TFontSpec& font,
                               const TListingWriterFactory& makeWriter)
    : source_(source),
      writer_(makeWriter ? makeWriter(*this) : std::make_unique<TRecordedListingWriter>(*this, font)) {}

TListingReport::~TListingReport() = default;

void TListingReport::StartPage(const QRect& /*text*/, int /*page*/) {
    for (int i = 0; i < 3; ++i) writer_->NewLine();
}

// ---- the layout every listing shares

void TListingReport::WriteHeading(const std::string& text) {
    writer_->SetFontStyle(TListingWriter::kBold);
    writer_->WriteLine(text);
    writer_->RestoreFont();
}

void TListingReport::WriteColumnHeading(int list, int item, int column, int16_t alignment) {
    // Leaves before the font is touched, so SetFontStyle and RestoreFont stay paired.
    if (column < 1) return;
    writer_->SetFontStyle(TListingWriter::kItalic);
    writer_->DrawCell(GetStrMenuText(list, item), column, alignment);
    writer_->RestoreFont();
}

void TListingReport::WriteColumnText(const std::string& text, int column, int16_t alignment) {
    if (column >= 1) writer_->DrawCell(text, column, alignment);
}

void TListingReport::WriteColumnItem(int list, int item, int column, int16_t alignment) {
    WriteColumnText(GetStrMenuText(list, item), column, alignment);
}

void TListingReport::EndSection() {
    writer_->DrawRule();
    writer_->NewLine();
}

bool TListingReport::IsJointListed(int joint) const {
    // With selectedOnly off the selection is never consulted, and any number passes, even one the
    // model does not hold.
    return !source_.options.selectedOnly || TModelSelection(source_.model).IsJointInSet(joint, source_.selectionSet);
}

bool TListingReport::IsMemberListed(int member) const {
    return !source_.options.selectedOnly || TModelSelection(source_.model).IsMemberInSet(member, source_.selectionSet);
}

std::string TListingReport::KeyName(const ResultKey& key) const { return GetResultKeyName(source_.model, key, true); }

// ---- the whole report

void TListingReport::Compose(TListingWriter& /*writer*/) {
    const TPrintOptions& options = source_.options;
    if (options.structure) WriteModelData();
    if (options.loads) {
        const int cases = source_.model.LoadCases.Count();
        // Load case c takes its key from position c, so the list must begin with the load cases in
        // model order. The size test keeps the index inside a shorter list: with 3 cases and 2
        // keys the loop stops after 2. A case ticked in both of its slots is still written once.
        for (int c = 1; c <= cases && c <= static_cast<int>(source_.keys.size()); ++c)
            if (options.SlotSelected(c) || options.SlotSelected(c + kNonlinearSlotBase)) WriteLoads(source_.keys[c - 1]);
    }
    if (options.AnyResults()) {
        WriteAnalysisSettingsHeading();
        WriteAnalysisSettings();
        writer_->DrawRule();
        if (options.byMember)
            WriteResultsByMember();
        else
            WriteResultsByCase();
    }
    // Stands outside the AnyResults block, so it runs even when no result table was chosen.
    WriteDynamics();
}

void TListingReport::WriteResultsByCase() {
    const TPrintOptions& options = source_.options;
    const int joints = source_.model.Joints.Count();
    const int members = source_.model.Members.Count();
    for (size_t i = 0; i < source_.keys.size(); ++i) {
        const ResultKey& key = source_.keys[i];
        // An unselected key leaves no trace, while a selected key without results gets a message
        // below.
        if (!options.KeySelected(key)) continue;
        if (!source_.store.IsResultAvailable(key)) {
            writer_->WriteLine(GetStrMenuText(texts::General::NotAnalysed));
            EndSection();
            continue;
        }
        // Counts positions in the full key list, skipped keys included: if the first key is
        // skipped, the second still passes 2. Starting at 1 keeps 0 free for the by-member
        // headings.
        const int index = static_cast<int>(i) + 1;
        if (options.deflections) {
            WriteDisplacementsHeading(index, false);
            for (int j = 1; j <= joints; ++j) WriteDisplacementRow(key, j, false);
            writer_->DrawRule();
        }
        if (options.reactions) {
            WriteReactionsHeading(index, false);
            for (int j = 1; j <= joints; ++j) WriteReactionRow(key, j, false);
            writer_->DrawRule();
            WriteReactionSums(key);
        }
        if (options.memberActions) {
            WriteActionsHeading(index, false);
            for (int m = 1; m <= members; ++m) WriteActionRows(key, m, false);
            EndSection();
        }
    }
}

void TListingReport::WriteResultsByMember() {
    const TPrintOptions& options = source_.options;
    // Only the static family is tested; on this return Compose still goes on to the dynamics.
    if (!source_.store.IsFamilyPresent(ResultFamily::Static)) {
        writer_->WriteLine(GetStrMenuText(texts::General::NotAnalysed));
        return;
    }
    // Filtered once so that the row loops below run through the same keys in the same order.
    // Selected keys without results drop out silently here, unlike in the by-case listing.
    std::vector<ResultKey> printed;
    for (const ResultKey& key : source_.keys)
        if (options.KeySelected(key) && source_.store.IsResultAvailable(key)) printed.push_back(key);
    const int joints = source_.model.Joints.Count();
    const int members = source_.model.Members.Count();
    if (options.deflections) {
        WriteDisplacementsHeading(0, true);
        // Joint outside, key inside: joints 1 and 2 with keys A and B give rows 1A, 1B, 2A, 2B.
        for (int j = 1; j <= joints; ++j)
            for (const ResultKey& key : printed) WriteDisplacementRow(key, j, true);
        writer_->DrawRule();
    }
    if (options.reactions) {
        WriteReactionsHeading(0, true);
        for (int j = 1; j <= joints; ++j)
            for (const ResultKey& key : printed) WriteReactionRow(key, j, true);
        writer_->DrawRule();
        for (const ResultKey& key : source_.keys) WriteReactionSums(key);
    }
    if (options.memberActions) {
        WriteActionsHeading(0, true);
        for (int m = 1; m <= members; ++m)
            for (const ResultKey& key : printed) WriteActionRows(key, m, true);
        EndSection();
    }
}

}  // namespace bw
