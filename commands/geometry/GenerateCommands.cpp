/*
 * Turns a generator picked from a button or the chooser into new members of the document's model,
 * and also carries out Size and Rescale. Generate opens an undo step, lets one of the Run methods
 * show its dialog and build, and closes the step according to the TRun that comes back. The Run
 * methods touch no history themselves. The command rows capture `this`, so the object has to
 * outlive the table it hands out.
 */
#include "commands/geometry/GenerateCommands.h"

#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "commands/geometry/GeometryCommands.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "graphics/ViewState.h"
#include "model/file/FileMessages.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"
#include "tools/generate/Rescale.h"

namespace bw {

namespace {
// Messages.
constexpr int kBusyGenerating = 1;

TTextId StepOf(TGenerator generator) {
    switch (generator) {
        case TGenerator::Beam: return texts::General::GenerateBeam;
        case TGenerator::Arc: return texts::General::GenerateArc;
        case TGenerator::Portal: return texts::General::GeneratePortal;
        case TGenerator::Frame: break;
    }
    return texts::General::GenerateFrame;
}

// The Generate bar's buttons, a generator each.
constexpr struct {
    int command;
    TGenerator generator;
} kGeneratorCommands[] = {
    {cmd::GenerateBeam, TGenerator::Beam},
    {cmd::GenerateArc, TGenerator::Arc},
    {cmd::GeneratePortal, TGenerator::Portal},
    {cmd::GenerateFrame, TGenerator::Frame},
};

// Sets are numbered from 1 but SetCounts is indexed from 0, hence the subtraction.
bool SelectionInFrame(const TFrameModel& model) {
    return model.Joints.SetCounts[std::size_t(kFrameSet - 1)] > 0 || model.Members.SetCounts[std::size_t(kFrameSet - 1)] > 0;
}
}  // namespace

// Until SetProjection replaces it, the function gives the front view. RunArc calls it without a
// test, so what replaces it must not be empty.
TGenerateCommands::TGenerateCommands(TModelDocument& document)
    : document_(document), projection_([] { return int(kFrontView); }) {}

TCommandTable TGenerateCommands::Table() {
    TCommandTable table;
    for (const auto& entry : kGeneratorCommands)
        table.push_back({entry.command, [this, generator = entry.generator] { Generate(generator); }, {}});
    table.push_back({cmd::Generate, [this] { ChooseAndGenerate(); }, {}});
    table.push_back({cmd::ViewSize, [this] { EditModelExtents(); }, {}});
    table.push_back({cmd::RescaleSelection, [this] { RescaleSelection(); },
                     [this](TCommandUI& ui) { ui.Enable(SelectionInFrame(document_.Model())); }});
    return table;
}

bool TGenerateCommands::ChooseAndGenerate() {
    TGenerator generator = TGenerator::Beam;
    // The chooser comes before any undo step is open, so dismissing it leaves nothing to cancel.
    if (!ChooseGenerator(generator)) return false;
    return Generate(generator);
}

// Opens the step before the dialog appears, so even a dismissed dialog has a step to cancel.
// Generated alone ends the step; Cancelled and Refused cancel it without a restore, Failed with
// one.
bool TGenerateCommands::Generate(TGenerator generator) {
    // Asked before the run, since afterwards the new members would hide that the model had none.
    const bool hadMembers = document_.Model().Members.Count() > 0;
    document_.BeginUndoStep(StepOf(generator));
    TRun run = TRun::Cancelled;
    switch (generator) {
        case TGenerator::Beam: run = RunBeam(); break;
        case TGenerator::Arc: run = RunArc(); break;
        case TGenerator::Portal: run = RunPortal(); break;
        case TGenerator::Frame: run = RunFrame(); break;
    }
    if (run != TRun::Generated) {
        // A refused frame has taken its joints back itself; a failure half way has not.
        document_.CancelUndoStep(run == TRun::Failed);
        return false;
    }
    document_.RecentSections().Rebuild(document_.Model());
    RefreshAfterGeometryEdit(document_, 0);
    // A model that had no members is shown whole.
    if (!hadMembers) document_.ShowWholeGeneratedModel();
    document_.EndUndoStep();
    return true;
}

// Turns the outcome of GenerateFrame into a TRun. Refused, not Failed, tells Generate that the
// joints are already gone from the model and need no restore.
TGenerateCommands::TRun TGenerateCommands::RunFrame() {
    TGenerateFrameDialog dialog(document_.Numbers());
    if (!dialog.RunModal()) return TRun::Cancelled;
    TGenerateOutcome outcome = TGenerateOutcome::Nothing;
    {
        // The inner block ends the busy scope before a warning can come up.
        TBusyScope busy(kBusyGenerating);
        outcome = GenerateFrame(document_.Model(), dialog.Grid());
    }
    switch (outcome) {
        case TGenerateOutcome::Generated: return TRun::Generated;
        // A frame of no bays, storeys or frames generates nothing: as if cancelled.
        case TGenerateOutcome::Nothing: return TRun::Cancelled;
        case TGenerateOutcome::NoMemory: ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateFrame); break;
        case TGenerateOutcome::OnTopOfJoints: WarnById(texts::Generators::OnTopOfJoints); break;
    }
    // The joints taken back: the construction steps fit the model again.
    document_.Steps().SizeStepsToModel(document_.Model());
    return TRun::Refused;
}

TGenerateCommands::TRun TGenerateCommands::RunPortal() {
    TGeneratePortalDialog dialog(document_.Numbers());
    if (!dialog.RunModal()) return TRun::Cancelled;
    if (GeneratePortal(document_.Model(), dialog.Width(), dialog.ColumnHeight(), dialog.Slope())) return TRun::Generated;
    ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateFrame);
    // Failed rather than Refused: the portal may be half built, and Generate then cancels the step
    // with a restore.
    return TRun::Failed;
}

TGenerateCommands::TRun TGenerateCommands::RunBeam() {
    TGenerateBeamDialog dialog(document_.Numbers());
    if (!dialog.RunModal()) return TRun::Cancelled;
    if (GenerateBeam(document_.Model(), dialog.Spans())) return TRun::Generated;
    ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateBeam);
    return TRun::Failed;
}

TGenerateCommands::TRun TGenerateCommands::RunArc() {
    TGenerateArcDialog dialog(projection_(), document_.Numbers());
    if (!dialog.RunModal()) return TRun::Cancelled;
    TFrameModel& model = document_.Model();
    // Counted before the build, so that SelectMembersAfter can tell the arc's members from the
    // older ones: with 12 members before, the selection starts after the 12th.
    const int membersBefore = model.Members.Count();
    if (!GenerateArc(model, dialog.Arc(), dialog.Plane())) {
        ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateFrame);
        return TRun::Failed;
    }
    // The arc is the Frame window's selection.
    SelectMembersAfter(model, membersBefore);
    document_.MarkChanged(Change::Selection);
    return TRun::Generated;
}

// Opens no undo step, since no joint or member changes. The extents are set before the zoom, which
// works from them.
bool TGenerateCommands::EditModelExtents() {
    TSizeDialog dialog(document_.Extents(), document_.Numbers());
    if (!dialog.RunModal()) return false;
    document_.SetExtents(dialog.Box());
    document_.ZoomViewsToExtents();
    return true;
}

// The dialog runs before the step opens, unlike in Generate, so dismissing it needs no cancel. A
// refusal cancels without a restore, and the warning follows once the step is closed.
bool TGenerateCommands::RescaleSelection() {
    TRescaleDialog dialog(document_.Numbers());
    if (!dialog.RunModal()) return false;
    document_.BeginUndoStep(texts::Generators::Rescale);
    if (!RescaleSelectedJoints(document_.Model(), dialog.Factors(), kFrameSet)) {
        document_.CancelUndoStep(false);
        WarnById(texts::GeometryEditing::ZeroLength);
        return false;
    }
    RefreshAfterGeometryEdit(document_, 0);
    document_.EndUndoStep();
    return true;
}

}  // namespace bw
