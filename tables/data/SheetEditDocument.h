#pragma once
// The Data window's sheets edit the document through this: one stored cell is one
// document step (the one notification the windows hear), and the sheets' redraw
// requests become the change kinds the windows listen to. The rows follow the Frame
// window's masking and clipping, which that window hands in, and the labels and sections
// the model windows show.
#include <cstdint>
#include <functional>

#include "tables/data/SheetEditContext.h"
#include "views/DisplayFlags.h"
#include "views/RenderSettings.h"
#include "views/ViewPoints.h"

namespace bw {

class TModelDocument;

class TSheetEditDocument : public TSheetEditContext {
public:
    // The display switches and render settings of the model windows.
    TSheetEditDocument(TModelDocument& document, const TDisplayFlags& flags, const TRenderSettingsSet& render)
        : document_(document), flags_(flags), render_(render) {}

    // The Frame window's clipping; none given: nothing is clipped.
    void SetFrameClipping(std::function<TClipping()> clipping) { frameClipping_ = TClippingSource(std::move(clipping)); }

    TFrameModel& Model() override;
    const TFrameModel& Model() const override;
    const TSectionLibrary& Sections() const override;
    TRecordShow JointShow(int joint) const override;
    TRecordShow MemberShow(int member) const override;
    void BeginRowScan() override { frameClipping_.Hold(); }
    void EndRowScan() override { frameClipping_.Release(); }
    const ResultKey& CurrentKey() const override;
    int ConstructionStepCount() const override;
    const TLoadLibrary& LoadLibrary() const override;
    const TNumericsFormat& Numbers() const override;

    bool JointLabelsShown() const override;
    bool MemberLabelsShown() const override;
    bool LoadsShown() const override;
    bool SectionSolidsShown() const override;
    bool SectionColoursShown() const override;

    // The document's step of one edit. A step of its own that changed nothing is
    // dropped, so that a refused value leaves nothing behind; inside another step (a
    // fill) it joins that step.
    void BeginEdit(int stepList, int stepItem) override;
    void EndEdit() override;
    // How many edits changed the model so far: a step around several edits (a fill)
    // knows from it whether it holds any change.
    int ChangedEdits() const { return changedEdits_; }
    void DiscardResults(int kind, int force) override;
    void ModelChanged(TSheetChange change) override;
    // Every notification repaints the model windows: a redraw asks for the change kind
    // of what the window shows.
    void RedrawModelViews() override;
    void RedrawFrameWindow() override;
    void RedrawLoadWindow() override;
    void UpdateSectionSheets() override;

    void Warn(int list, int item, const std::string& arg0) override;
    void ShowError(long number, int list, int item, const std::string& arg0) override;
    void Beep() override;

private:
    TClipping FrameClipping() const { return frameClipping_.Current(); }

    void Mark(uint32_t kinds);

    TModelDocument& document_;
    const TDisplayFlags& flags_;
    const TRenderSettingsSet& render_;
    TClippingSource frameClipping_;
    bool ownStep_ = false;
    bool changed_ = false;
    int changedEdits_ = 0;
};

}  // namespace bw
