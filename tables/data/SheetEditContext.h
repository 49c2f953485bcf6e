#pragma once
// What the Data window's table models read and write through: the model and its
// section library, how the Frame window shows each joint and member, the current
// result key, and what an edit asks of the owner afterwards (discards, redraws,
// messages). The owner implements it over its document; tests over a plain model.
#include <string>

#include "core/numbers/NumberFormat.h"
#include "mechanics/results/ResultKey.h"
#include "resources/TextId.h"

namespace bw {

class TFrameModel;
class TLoadLibrary;
class TSectionLibrary;

// How the Frame window shows a record under its masking and clipping.
enum class TRecordShow { Hidden, Dimmed, Normal };

// What an edit changed in the model, for the owner's notification.
enum class TSheetChange { Geometry, Attributes, Loads };

class TSheetEditContext {
public:
    virtual ~TSheetEditContext() = default;

    virtual TFrameModel& Model() = 0;
    virtual const TFrameModel& Model() const = 0;
    virtual const TSectionLibrary& Sections() const = 0;
    virtual TRecordShow JointShow(int joint) const = 0;
    virtual TRecordShow MemberShow(int member) const = 0;
    // A pass of a sheet over its rows begins and ends: the Frame window's clipping may be
    // read once for it. Passes nest; by default nothing is kept.
    virtual void BeginRowScan() {}
    virtual void EndRowScan() {}
    // The key whose results the windows show; its index is the current load case.
    virtual const ResultKey& CurrentKey() const = 0;
    // While the model has construction steps, the steps own the fixities.
    virtual int ConstructionStepCount() const = 0;
    // The series the time-history loads refer to.
    virtual const TLoadLibrary& LoadLibrary() const = 0;
    // The number format the sheets write their values in: the document's.
    virtual const TNumericsFormat& Numbers() const = 0;

    // The display switches the sheets ask about.
    virtual bool JointLabelsShown() const = 0;
    virtual bool MemberLabelsShown() const = 0;
    virtual bool LoadsShown() const = 0;
    // Section shapes are displayed, or a model window draws its members rendered.
    virtual bool SectionSolidsShown() const = 0;
    // Sections are drawn in their own colours.
    virtual bool SectionColoursShown() const = 0;

    // One stored cell is one edit: the owner tells its listeners once, at the end. An edit
    // given the name of a step (list and item) is one step the user can undo.
    virtual void BeginEdit(int stepList, int stepItem) = 0;
    virtual void EndEdit() = 0;
    // kind: 0 static, 1 mode shapes, 2 time history, 4 all. Marks the model modified.
    virtual void DiscardResults(int kind, int force) = 0;
    // Marks the model modified.
    virtual void ModelChanged(TSheetChange change) = 0;
    virtual void RedrawModelViews() = 0;
    virtual void RedrawFrameWindow() = 0;
    virtual void RedrawLoadWindow() = 0;
    // Member lengths or sections changed: the sheets of section totals follow.
    virtual void UpdateSectionSheets() = 0;

    // The warning of a list item with its ^0.
    virtual void Warn(int list, int item, const std::string& arg0) = 0;
    void Warn(TTextId text, const std::string& arg0) { Warn(text.list, text.item, arg0); }
    // The error box of a list item with its ^0, ending " Error ID: <number>" unless 0.
    virtual void ShowError(long number, int list, int item, const std::string& arg0) = 0;
    void ShowError(long number, TTextId text, const std::string& arg0) {
        ShowError(number, text.list, text.item, arg0);
    }
    virtual void Beep() = 0;
};

// One edit for the length of a scope.
class TSheetEditScope {
public:
    explicit TSheetEditScope(TSheetEditContext& context, int stepList = 0, int stepItem = 0) : context_(context) {
        context_.BeginEdit(stepList, stepItem);
    }
    TSheetEditScope(TSheetEditContext& context, TTextId step) : TSheetEditScope(context, step.list, step.item) {}
    ~TSheetEditScope() { context_.EndEdit(); }
    TSheetEditScope(const TSheetEditScope&) = delete;
    TSheetEditScope& operator=(const TSheetEditScope&) = delete;

private:
    TSheetEditContext& context_;
};

}  // namespace bw
