#pragma once
// The Check dialog before every check and auto design run: the load cases, the check
// kinds and the detail of the calculation log. The limit state codes have their own
// form with a second list of cases for the serviceability checks. The choices become the
// program's check settings only when OK closes the dialog; Cancel leaves them as they
// were. Also the list of cases a run offers and the check context a run works in.
#include <memory>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "design/CheckSettings.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TCalcLog;
class TCodeDispatch;
class TFrameModel;
class TModelDocument;
struct TCheckForm;

class TCheckDialog : public TDialog {
public:
    // `caseNames` are the offered cases in order; the log's level is the report level.
    TCheckDialog(bool designing, std::vector<std::string> caseNames, TCheckSettings& globals, TCalcLog& log);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

protected:
    TCheckDialog(const TCheckForm& form, bool designing, std::vector<std::string> caseNames,
                 TCheckSettings& globals, TCalcLog& log);

private:
    // The group's boxes follow its own check box; their marks stay.
    void FollowGroup(int group);

    const TCheckForm& form_;
    bool designing_;
    std::vector<std::string> caseNames_;
    TCheckSettings& globals_;
    TCalcLog& log_;
};

// The form of AS4100 and NZS3404.
class TLimitStateCheckDialog final : public TCheckDialog {
public:
    TLimitStateCheckDialog(bool designing, std::vector<std::string> caseNames, TCheckSettings& globals,
                           TCalcLog& log);
};

// The form for the model's code, or nullptr when there is none.
std::unique_ptr<TCheckDialog> MakeCheckDialog(const TFrameModel& model, bool designing,
                                              const std::vector<ResultKey>& keys, TCheckSettings& globals,
                                              TCalcLog& log);

// Whether the document has the static results a check or design run works on; when not,
// says "You can not check or design until the frame has been analyzed".
bool HasResultsToCheck(const TModelDocument& document);

// The cases a check or design run offers: every static load case, then the nonlinear
// key of each static case whose nonlinear results exist.
std::vector<ResultKey> DesignCaseKeys(const TModelDocument& document);

// Runs the form of the model's code over `keys` (titled "Design" when `designing`).
// On OK the globals, the settings store and the log level take the choices and `run`
// is what the run checks; false on Cancel, with everything as it was.
bool RunCheckDialog(bool designing, const std::vector<ResultKey>& keys, const TFrameModel& model,
                    TCheckSettings& globals, TCalcLog& log, TDesignCheckSettings& run);
// The same with the document's model, check settings and log.
bool RunCheckDialog(TModelDocument& document, bool designing, const std::vector<ResultKey>& keys,
                    TDesignCheckSettings& run);

// A check context over the document for one run: its model, sections, results and log,
// the member actions of its results and the dispatch to the model's code. The run hears
// Escape through the busy state and steps the progress window the command opened.
// `settings` is the caller's and outlives the context.
class TDocumentCheckContext {
public:
    TDocumentCheckContext(TModelDocument& document, const TDesignCheckSettings& settings);
    ~TDocumentCheckContext();
    TDocumentCheckContext(const TDocumentCheckContext&) = delete;
    TDocumentCheckContext& operator=(const TDocumentCheckContext&) = delete;

    TCheckContext& Context();
    TCodeDispatch& Dispatch();

private:
    struct TParts;
    std::unique_ptr<TParts> parts_;
};

}  // namespace bw
