#pragma once
// The plot window's caption: the shown case, then what is shown (the components with
// their units, a mode's frequency and period, or the picked joint), or the note that the
// case has not been analysed.
#include <string>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TResultsFile;
class TResultsStore;
class TSectionLibrary;
struct TNumericsFormat;
struct TPlotState;

// "Static", "Dynamic" or "Time History", " Case: ", the case's name, for a time-history
// case with results "- " and the step or envelope it shows (as `file` holds it); with an
// entry (a design member, or minus a member) the member it is for and, with the section
// library, the name of the entry's section when it has one.
std::string CaseCaptionText(const TFrameModel& model, const TResultsFile* file, const ResultKey& key, int entry,
                            const TSectionLibrary* sections = nullptr);
// The shown components' names (a run of dx', dy', dz' as one "Defl."), then their units,
// one per kind in the order moment, force, stress, deflection, in brackets.
std::string ComponentLegendText(TPlotState& plot, bool memberView);
// The whole caption for the view mode (structure, joint, member) of the plot state.
std::string PlotCaptionText(const TFrameModel& model, const TResultsStore& store, const TResultsFile* file,
                            const ResultKey& key, TPlotState& plot, int viewMode, const TNumericsFormat& numbers,
                            const TSectionLibrary* sections = nullptr);

}  // namespace bw
