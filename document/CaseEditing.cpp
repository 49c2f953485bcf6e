/*
 * Adds, names and deletes a model's load cases, whose numbers run from 1 to the list's count.
 * Deleting a case renumbers those after it, so both delete functions move the current result key
 * before they change the list. AppendSelfWeightCase adds its case through AddStaticCase and may
 * then drop case 1 through DeleteStaticCase. AddStaticCase and the functions given only the model
 * mark no change and leave that to the caller.
 */
#include "document/CaseEditing.h"

#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "core/strings/StringLists.h"
#include "model/file/FileMessages.h"
#include "model/loads/SelfWeightLoads.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// Only the three load lists count, so a renamed case without loads is still empty.
bool IsEmptyCase(const TLoadCase& c) {
    return c.JointLoads.Count() == 0 && c.MemberLoads.Count() == 0 && c.ThermalLoads.Count() == 0;
}
}  // namespace

bool AddStaticCase(TModelDocument& document, int32_t type) {
    TLoadCaseList& cases = document.Model().LoadCases;
    if (cases.Count() >= kMaxStaticCases) {
        WarnById(texts::CaseTexts::CasesFull);
        return false;
    }
    // Inserting at the count plus one appends: with 3 cases the new one is number 4. Zero means
    // success.
    if (cases.InsertCase(cases.Count() + 1, type) != 0) {
        ShowLowMemoryWarning(type == CaseType::SelfWeight ? texts::LowMemoryReasons::NoMemoryForSelfWeight
                                                          : texts::LowMemoryReasons::NoMemoryForCase);
        return false;
    }
    return true;
}

void SetDefaultCaseName(TFrameModel& model, int n) {
    if (n < 1 || n > model.LoadCases.Count()) return;
    model.LoadCases.Case(n).Name = GetStrMenuText(texts::CaseTexts::LoadCase) + " " + std::to_string(n);
}

bool AddFirstCase(TFrameModel& model) {
    if (model.LoadCases.Count() > 0) return true;
    int number = 0;
    if (model.LoadCases.AddCase(CaseType::Ordinary, number) != 0) return false;
    SetDefaultCaseName(model, 1);
    return true;
}

void DeleteStaticCase(TModelDocument& document, const ResultKey& key, bool refresh) {
    TFrameModel& model = document.Model();
    const int d = key.index;
    if (key.kind != 0 || d < 1 || d > model.LoadCases.Count()) return;
    TModelDocument::TEditStep step(document);
    // When case 2 is deleted, a shown case 3 becomes 2 and keeps its sub-kind, while a shown case
    // 1 stays.
    const ResultKey current = document.ShownKey();
    // Either view of the case, linear or nonlinear, goes with it.
    if (current.kind == 0 && current.index == d)
        document.SetCurrentResultKey({0, 0, 1}, refresh);
    else if (current.kind == 0 && current.index > d)
        document.SetCurrentResultKey({0, current.subKind, current.index - 1}, refresh);
    // Deleting case 3 of 3 leaves 2, which is below d, so static results stay. Deleting case 2 of
    // 3 also leaves 2, but the old case 3 now has that number and the results go.
    model.LoadCases.DeleteCase(d);
    // The cases below d keep their numbers and so their results.
    if (model.LoadCases.Count() >= d) document.DiscardResults(ResultFamily::Static, 0);
    // A factored case left alone gives way to an ordinary one; its name is copied out before the
    // delete removes the record.
    if (model.LoadCases.Count() == 1 && model.LoadCases.Case(1).CaseType == CaseType::Factored) {
        const std::string name = model.LoadCases.Case(1).Name;
        model.LoadCases.DeleteCase(1);
        model.LoadCases.InsertCase(1, CaseType::Ordinary);
        model.LoadCases.Case(1).Name = name;
    }
    document.MarkChanged(Change::Loads);
}

void DeleteTimeHistoryCase(TModelDocument& document, int n) {
    TFrameModel& model = document.Model();
    if (n < 1 || n > model.TimeHistoryCases.Count()) return;
    TModelDocument::TEditStep step(document);
    // Unlike the static delete, this drops the time-history results even when the last case goes.
    document.DiscardResults(ResultFamily::TimeHistory, 0);
    const ResultKey current = document.ShownKey();
    if (current.kind == 2 && current.index == n)
        document.SetCurrentResultKey({0, 0, 1}, false);
    else if (current.kind == 2 && current.index > n)
        document.SetCurrentResultKey({2, 0, current.index - 1}, false);
    model.TimeHistoryCases.DeleteCase(n);
    document.MarkChanged(Change::Loads);
}

bool AppendSelfWeightCase(TModelDocument& document) {
    TFrameModel& model = document.Model();
    // Members are tested first, so a model without any gets no new case and no warning.
    if (model.Members.Count() == 0 || !AddStaticCase(document, CaseType::SelfWeight)) return false;
    TModelDocument::TEditStep step(document);
    model.LoadCases.Case(model.LoadCases.Count()).Name = GetStrMenuText(texts::General::SelfWeight);
    // An empty only case gives way to the self-weight case.
    if (model.LoadCases.Count() == 2 && IsEmptyCase(model.LoadCases.Case(1))) DeleteStaticCase(document, {0, 0, 1}, false);
    const TBusyScope busy(0);
    UpdateSelfWeightCase(model, document.Sections(), [] { PumpProgress(); });
    document.MarkChanged(Change::Loads);
    return true;
}

}  // namespace bw
