#pragma once
// The generator commands of the Frame window (the Generate chooser and its four
// generators), Size and Rescale, over the model document. Each generator and Rescale is
// one undo step; a cancelled or refused run leaves model and history as they were. Size
// changes only how the model windows are zoomed.
#include <functional>

#include "dialogs/geometry/GenerateDialogs.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

class TGenerateCommands {
public:
    explicit TGenerateCommands(TModelDocument& document);

    // The four generators, Generate, Size and Rescale.
    TCommandTable Table();

    // The projection type (1..6) of the Frame window's view, whose plane an arc takes;
    // without it the front view's.
    void SetProjection(std::function<int()> projection) { projection_ = std::move(projection); }

    // The chooser, then the chosen generator; true when something was generated.
    bool ChooseAndGenerate();
    // The generator's dialog and the generation in its own step.
    bool Generate(TGenerator generator);
    // The Size dialog on the extents; true on OK.
    bool EditModelExtents();
    // The Rescale dialog, then the selected joints rescaled in one step; true when done.
    bool RescaleSelection();

private:
    enum class TRun { Generated, Cancelled, Refused, Failed };
    TRun RunFrame();
    TRun RunPortal();
    TRun RunBeam();
    TRun RunArc();

    TModelDocument& document_;
    std::function<int()> projection_;
};

}  // namespace bw
