#include "analysis/RunAnalysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/queries/MemberSections.h"
#include "results/ResultFamilies.h"
#include "results/ResultMaxima.h"
#include "results/ResultsStore.h"
#include "analysis/solver/SolverThreads.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/steps/StepAnalysis.h"
#include "results/ResultsFile.h"
#include "analysis/timehistory/TimeHistorySeries.h"
#include "analysis/timehistory/TimeHistorySolution.h"
#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "model/records/StoredValues.h"
#include "model/steps/StepManager.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

namespace message = texts::AnalysisMessages;

// Members closer than this between their ends have no length (metres).
constexpr double kZeroLength = 1e-6;
// How far a load may lie off its member's ends, as a part of the member length: the
// distances are stored as singles.
constexpr double kLoadPlaceTolerance = 1e-6;

// Marks the solution as running for ResultsUsable while the run lasts.
class TRunningScope {
public:
    explicit TRunningScope(TResultsStore& store) : store_(store) { store_.SetSolutionRunning(true); }
    ~TRunningScope() { store_.SetSolutionRunning(false); }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    TResultsStore& store_;
};

bool HasSupport(const TFrameModel& model) {
    for (const TJointSupport& s : model.Supports) {
        for (int k = 1; k <= 6; ++k) {
            if (s.Restrains(k) && (s.ActiveDirections & ActiveDirectionBit(k))) return true;
        }
    }
    return false;
}

bool IsActiveMember(const TMember& r) { return !(r.MemberFlags & MemberFlag::Inactive); }

// A section value of a member that its stiffness or mass cannot be formed from.
struct TSectionFault {
    int property = 0;  // 0: every value can be used
    bool positive = false;  // the value must be positive, not only not negative
};

// Area, second moments and modulus must be positive; the torsion constant, shear modulus
// and mass must not be negative (a zero there only leaves that stiffness or mass out).
TSectionFault UnusableSectionValue(const TFrameModel& model, const TSectionLibrary& sections, int m) {
    const auto value = [&](int p) {
        double v = 0.0;
        LookUpMemberSection(model, sections, m, p, v);
        return v;
    };
    for (int p : {kPropA, kPropIx, kPropIy, kPropE})
        if (const double v = value(p); !(std::isfinite(v) && v > 0.0)) return {p, true};
    for (int p : {kPropJ, kPropG, kPropMass})
        if (const double v = value(p); !(std::isfinite(v) && v >= 0.0)) return {p, false};
    return {};
}

// A load's distances put it on a member of length L: a point load or moment between the
// ends, a distributed load starting and ending there in order.
bool LiesOnMember(const TMemberLoad& load, double L) {
    const double slack = kLoadPlaceTolerance * std::max(L, 1.0);
    const double a = load.LeftDistance, b = load.RightDistance;
    if (!(a >= -slack && a <= L + slack)) return false;
    return load.IsConcentrated() || (b >= -slack && a + b <= L + slack);
}

// A failure of the modal or time-history solution: their case numbers are not static
// load cases, so the texts name none.
std::string DynamicFailureText(TAnalysisFailure failure) {
    failure.loadCase = 0;
    return AnalysisFailureText(failure);
}

std::string TimeHistoryCaseName(const TAnalysisFailure& failure, const TFrameModel& model) {
    const int c = failure.loadCase;
    return c >= 1 && c <= model.TimeHistoryCases.Count() ? model.TimeHistoryCases.Case(c).Name : std::to_string(c);
}

std::string TimeHistoryFailureText(const TAnalysisFailure& failure, const TFrameModel& model) {
    switch (failure.code) {
        case kTimeHistoryFileError: return GetStrMenuText(texts::TimeHistoryTexts::ResultsFileError);
        case kTimeHistoryFileTooLarge: return GetStrMenuText(texts::TimeHistoryTexts::ResultsTooLarge);
        case kTimeHistoryBadDamping: return GetStrMenuText(texts::TimeHistoryTexts::BadDamping);
        case kTimeHistoryTimeSettings:
            return FormatStrMenuText(texts::TimeHistoryTexts::BadTimeSettings,
                                     TimeHistoryCaseName(failure, model));
        case AnalysisCode::TooLarge:
            return FormatStrMenuText(message::TooLargeTimeHistoryCase, TimeHistoryCaseName(failure, model));
        default: return DynamicFailureText(failure);
    }
}

class TRunner {
public:
    TRunner(TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, TAnalysisRun& run,
            const TAnalysisRequest& request)
        : model_(model), sections_(sections), store_(store), run_(run), request_(request),
          file_(run.resultsFile != nullptr ? *run.resultsFile : ownFile_),
          library_(run.loadLibrary != nullptr ? *run.loadLibrary : ownLibrary_), workers_(run.threads) {
        SetFactorisationThreads(workers_.Threads());
        linear_ = request.LinearStatic != 0;
        nonlinear_ = request.NonlinearStatic != 0;
        modal_ = request.Dynamic != 0;
        // The dialog offers the time history only for a model with its cases.
        timeHistory_ = request.TimeHistory != 0 && model.TimeHistoryCases.Count() > 0;
        steps_ = linear_ && run.steps != nullptr && run.steps->Count() > 0;
    }

    int Run() {
        run_.failure = {};
        run_.message.clear();
        run_.nonlinear = {};
        run_.modal = {};
        if (!linear_ && !nonlinear_ && !modal_ && !timeHistory_)
            return Refuse(FormatStrMenuText(message::NothingChosen));
        model_.RebuildJointLinks();  // the joints' link cache the numbering reads
        if (int code = Checks(); code != AnalysisCode::Ok) return code;
        if (int code = ResultMemory(); code != AnalysisCode::Ok) return code;
        model_.ComputeMemberGeometry(false);
        // Factored cases are solved from their components' current loads.
        if (model_.LoadCases.RebuildFactoredCases(false) != 0) {
            return Stop(AnalysisCode::OutOfMemory, FormatStrMenuText(message::OutOfMemory));
        }
        if (Cancelled()) return Stop(AnalysisCode::Cancelled, FormatStrMenuText(message::Cancelled));

        // One numbering for every solution on the whole structure; the steps number each
        // step's structure themselves.
        TActiveDof dof;
        if (SetUpActiveDOF(model_, dof, run_.planeFrame) != 0)
            return Stop(AnalysisCode::OutOfMemory, FormatStrMenuText(message::OutOfMemory));
        if (int code = Allocate(); code != AnalysisCode::Ok) return code;

        if (linear_) {
            if (int code = LinearStatic(dof); code != AnalysisCode::Ok) return code;
        }
        if (nonlinear_) {
            if (int code = NonlinearStatic(dof); code != AnalysisCode::Ok) return code;
        }
        if (modal_) {
            if (int code = Modal(dof); code != AnalysisCode::Ok) return code;
        }
        if (timeHistory_) {
            if (int code = TimeHistory(dof); code != AnalysisCode::Ok) return code;
        }
        if (steps_) {
            if (int code = ConstructionSteps(); code != AnalysisCode::Ok) return code;
        }
        store_.longestMember = LongestMember();
        return partial_ ? AnalysisCode::Partial : AnalysisCode::Ok;
    }

private:
    bool Cancelled() {
        if (!cancelled_ && run_.abort && run_.abort()) cancelled_ = true;
        return cancelled_;
    }
    TAbortPoll Poll() {
        return [this] { return Cancelled(); };
    }
    // A solution may finish its work although the user asked to stop during its last
    // poll: the request to stop still counts.
    int StageEnd() {
        return cancelled_ ? Stop(AnalysisCode::Cancelled, FormatStrMenuText(message::Cancelled)) : AnalysisCode::Ok;
    }
    void Stage(int stage) {
        if (run_.stage) run_.stage(stage);
    }

    // Before any work: a model whose results the machine cannot hold is refused, saying
    // how much they need. The families are sized for real once the numbering is made.
    int ResultMemory() {
        const uint64_t available = run_.availableMemory ? run_.availableMemory() : AvailableResultMemory();
        const bool statics = linear_ || nonlinear_;
        if (ResultMemoryFits(model_, request_.ModeCount, statics, timeHistory_, modal_, false, available))
            return AnalysisCode::Ok;
        constexpr uint64_t kMegabyte = 1 << 20;
        const uint64_t needed = ResultBytesNeeded(model_, request_.ModeCount, statics, timeHistory_, modal_);
        return Stop(AnalysisCode::OutOfMemory,
                    FormatStrMenuText(message::ResultsTooLarge, std::to_string((needed + kMegabyte - 1) / kMegabyte),
                                      std::to_string(available / kMegabyte)));
    }

    // Sizes the families the solutions fill in place; the modal solution sizes its own
    // for the modes it finds.
    int Allocate() {
        const auto pump = [this] { Cancelled(); };
        const int cases = model_.LoadCases.Count(), joints = model_.Joints.Count(), members = model_.Members.Count();
        // The static family first: sizing it frees the nonlinear family.
        if (linear_ && store_.AllocateFamily(ResultFamily::Static, cases, joints, members, pump) != 0) {
            return Stop(AnalysisCode::OutOfMemory, FormatStrMenuText(message::OutOfMemory));
        }
        if (nonlinear_ && store_.AllocateFamily(ResultFamily::Nonlinear, cases, joints, members, pump) != 0) {
            return Stop(AnalysisCode::OutOfMemory, FormatStrMenuText(message::OutOfMemory));
        }
        if (timeHistory_) {
            // The results of the run before are replaced whatever this one gives.
            file_.Discard();
            if (store_.AllocateFamily(ResultFamily::TimeHistory, model_.TimeHistoryCases.Count(), joints, members,
                                      pump) != 0) {
                return Stop(AnalysisCode::OutOfMemory, FormatStrMenuText(message::OutOfMemory));
            }
        }
        return StageEnd();
    }

    int LinearStatic(const TActiveDof& dof) {
        Stage(AnalysisStage::LinearStatic);
        const int code = SolveLinearStatic(model_, sections_, store_, dof, Poll(), run_.failure, workers_);
        if (code != AnalysisCode::Ok) return Stop(code, AnalysisFailureText(run_.failure));
        if (!Maxima(ResultFamily::Static)) return Stop(AnalysisCode::OutOfMemory, {});
        store_.SetFamilyPresent(ResultFamily::Static, 1);
        return StageEnd();
    }

    int NonlinearStatic(const TActiveDof& dof) {
        Stage(AnalysisStage::NonlinearStatic);
        TNonlinearRun nr;
        nr.abort = Poll();
        nr.planeFrame = run_.planeFrame;
        nr.log = run_.log;
        const int code = SolveNonlinearStatic(model_, sections_, request_, store_, dof, nr, run_.nonlinear);
        if (code == AnalysisCode::Cancelled) return Stop(code, FormatStrMenuText(message::Cancelled));
        if (code == AnalysisCode::OutOfMemory) return Stop(code, FormatStrMenuText(message::OutOfMemory));
        // Only the cases that converged have results; the others (and the cases not
        // chosen) are kept from the windows.
        TResultFamily& family = store_.Family(ResultFamily::Nonlinear);
        for (int c = 1; c <= family.slotCount; ++c) {
            const auto i = static_cast<std::size_t>(c - 1);
            family.slots[i].solved = i < run_.nonlinear.converged.size() && run_.nonlinear.converged[i] != 0;
        }
        if (!Maxima(ResultFamily::Nonlinear)) return Stop(AnalysisCode::OutOfMemory, {});
        store_.SetFamilyPresent(ResultFamily::Nonlinear, 1);
        if (code == NonlinearCode::CaseFailed) {
            std::string text;
            for (const TNonlinearCaseOutcome& o : run_.nonlinear.cases) {
                if (o.code == AnalysisCode::Ok || o.message.empty()) continue;
                text += (text.empty() ? "" : "\n") + o.message;
            }
            Report(text);
        }
        return StageEnd();
    }

    int Modal(const TActiveDof& dof) {
        Stage(AnalysisStage::Modal);
        TAnalysisFailure failure;
        const TModalSettings settings = ModalSettingsOf(request_);
        model_.DynamicCaseCount = std::clamp(settings.modes, 1, kMaxModes);
        const int code = SolveModal(model_, sections_, store_, dof, settings, Poll(), failure, run_.modal, workers_);
        // The model's dynamic cases are the mode shapes that have results.
        model_.DynamicCaseCount = run_.modal.modesStored;
        if (code == AnalysisCode::ModalNotConverged && run_.modal.modesStored > 0) {
            // The converged modes are kept and said to be fewer than sought.
            Report(ModalFailureText(failure, run_.modal));
        } else if (code != AnalysisCode::Ok) {
            run_.failure = failure;
            return Stop(code, ModalFailureText(failure, run_.modal));
        }
        if (!Maxima(ResultFamily::Modes)) return Stop(AnalysisCode::OutOfMemory, {});
        return StageEnd();
    }

    int TimeHistory(const TActiveDof& dof) {
        Stage(AnalysisStage::TimeHistory);
        TTimeHistoryOptions options;
        options.massType = request_.MassMatrixType;
        // The default damping is set at the first natural frequencies, when known.
        if (store_.IsFamilyPresent(ResultFamily::Modes)) options.modeFrequencies = store_.modeFrequencies;
        const std::string path = run_.timeHistoryPath.empty() ? TimeHistoryResultsPath({}) : run_.timeHistoryPath;
        TAnalysisFailure failure;
        int code = SolveTimeHistory(model_, sections_, dof, library_, options, path, file_, &store_, Poll(), failure);
        // Results written but not read back are no results.
        if (code == AnalysisCode::Ok && !store_.IsFamilyPresent(ResultFamily::TimeHistory)) {
            code = failure.code = kTimeHistoryFileError;
        }
        if (code != AnalysisCode::Ok) {
            run_.failure = failure;
            return Stop(code, TimeHistoryFailureText(failure, model_));
        }
        return StageEnd();
    }

    int ConstructionSteps() {
        Stage(AnalysisStage::ConstructionSteps);
        const std::string path = run_.stepsPath.empty() ? StepFilePath({}) : run_.stepsPath;
        TStepAnalysisResult result;
        const int code = SolveConstructionSteps(model_, sections_, *run_.steps, path, Poll(), result, run_.planeFrame);
        if (code != AnalysisCode::Ok) {
            run_.failure = result.failure;
            return Stop(code, StepFailureText(result, path));
        }
        return StageEnd();
    }

    // Discards every chosen family and tells the user why the run stopped.
    int Stop(int code, const std::string& text) {
        if (linear_) store_.FreeFamily(ResultFamily::Static);
        if (nonlinear_) store_.FreeFamily(ResultFamily::Nonlinear);
        if (modal_) {
            store_.FreeFamily(ResultFamily::Modes);
            model_.DynamicCaseCount = 0;
        }
        if (timeHistory_) {
            store_.FreeFamily(ResultFamily::TimeHistory);
            file_.Discard();
        }
        if (steps_) run_.steps->DiscardStepResults();
        partial_ = false;
        run_.failure.code = code;
        run_.message.clear();
        Tell(text);
        return code;
    }

    // The diagram maxima from the values along the members, so that span moments and
    // stresses count; the pass says itself when memory runs out.
    bool Maxima(int family) { return Findmaxdisps(model_, sections_, store_, family, workers_) == 0; }

    // A solution's results are incomplete: said, and the run goes on.
    void Report(const std::string& text) {
        partial_ = true;
        Tell(text);
    }

    void Tell(const std::string& text) {
        if (text.empty()) return;
        run_.message += (run_.message.empty() ? "" : "\n") + text;
        if (!run_.showMessages) return;
        plat::ShowWarning(text, FormatStrMenuText(message::Caption));
    }

    // A run the checks refuse has failed: the chosen families go as they do on any failure.
    int Refuse(const std::string& text) { return Stop(AnalysisCode::ModelCheck, text); }

    // What the checks found, by kind in the order found: the first few of each named, the
    // rest counted, so that one run names every problem.
    class TProblems {
    public:
        void Add(int kind, std::string text) {
            auto found = std::find_if(kinds_.begin(), kinds_.end(), [kind](const TKind& k) { return k.kind == kind; });
            if (found == kinds_.end()) found = kinds_.insert(kinds_.end(), TKind{kind, {}, 0});
            if (++found->count <= kNamedOfEachKind) found->texts.push_back(std::move(text));
        }
        bool Any() const { return !kinds_.empty(); }
        std::string Text() const {
            std::string text;
            for (const TKind& k : kinds_) {
                for (const std::string& t : k.texts) text += (text.empty() ? "" : "\n") + t;
                if (k.count > kNamedOfEachKind)
                    text += "\n" + FormatStrMenuText(message::MoreOfKind, std::to_string(k.count - kNamedOfEachKind));
            }
            return text;
        }

    private:
        static constexpr int kNamedOfEachKind = 3;
        struct TKind {
            int kind;
            std::vector<std::string> texts;
            int count;
        };
        std::vector<TKind> kinds_;
    };

    int Checks() {
        const bool statics = linear_ || nonlinear_;
        if (model_.Joints.Count() == 0) return Refuse(FormatStrMenuText(message::NoJoints));
        if (model_.Members.Count() == 0 && model_.SpringMembers.Count() == 0)
            return Refuse(FormatStrMenuText(message::NoMembers));
        // A value no model file holds (a joint far off, an infinite spring, a negative one)
        // is named here rather than met as a mechanism or a stiffness that is not a number.
        if (const auto fault = FirstUnstorableValue(model_)) return Refuse(StoredValueFaultText(*fault));
        TProblems problems;
        // Modes alone are found for a free structure too: its rigid-body modes are zero.
        if ((statics || timeHistory_) && !HasSupport(model_))
            problems.Add(message::NoSupports.item, FormatStrMenuText(message::NoSupports));
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            const TMember& r = model_.Members.At(m);
            if (!IsActiveMember(r)) continue;
            const int joints = model_.Joints.Count();
            if (r.EndJoint(1) < 1 || r.EndJoint(1) > joints || r.EndJoint(2) < 1 || r.EndJoint(2) > joints) {
                problems.Add(message::BadJoints.item, FormatStrMenuText(message::BadJoints, std::to_string(m)));
                continue;
            }
            if (!sections_.IsValidSection(r.Section.group, r.Section.section)) {
                problems.Add(message::NoSection.item, FormatStrMenuText(message::NoSection, std::to_string(m)));
            } else if (const TSectionFault fault = UnusableSectionValue(model_, sections_, m); fault.property != 0) {
                const TTextId text = fault.positive ? message::SectionValueNotPositive : message::SectionValueNegative;
                problems.Add(text.item, FormatStrMenuText(text, std::to_string(m), SectionName(sections_, r.Section),
                                                          GetStrMenuText(lists::PropertyNames, fault.property)));
            }
            const TMemberGeometry g = MemberGeometry(model_, m);
            if (r.EndJoint(1) == r.EndJoint(2) || Length3(g.Vector()) < kZeroLength)
                problems.Add(message::ZeroLength.item, FormatStrMenuText(message::ZeroLength, std::to_string(m)));
        }
        if (statics && model_.LoadCases.Count() == 0)
            problems.Add(message::NoCases.item, FormatStrMenuText(message::NoCases));
        if (statics) LoadsOffMembers(problems);
        if (nonlinear_ && request_.SelectedNonlinearCaseCount(RequestKind::NonlinearStatic, model_) == 0)
            problems.Add(message::NoNonlinearCases.item, FormatStrMenuText(message::NoNonlinearCases));
        if (problems.Any()) return Refuse(problems.Text());
        // Its own messages name the case and the series.
        if (timeHistory_ && !CheckTimeHistorySeries(model_, library_)) {
            run_.failure.code = AnalysisCode::ModelCheck;
            return AnalysisCode::ModelCheck;
        }
        if (const int j = FirstUnconnectedJoint(); j > 0) {
            const std::string question =
                FormatStrMenuText(message::Continue, FormatStrMenuText(message::Unconnected, std::to_string(j)));
            run_.message = question;
            if (run_.showMessages) {
                plat::MessageRequest request;
                request.text = question;
                request.caption = FormatStrMenuText(message::Caption);
                request.buttons = plat::Buttons::YesNo;
                request.icon = plat::Icon::Question;
                if (plat::ShowMessage(request) != plat::Answer::Yes) {
                    run_.failure.code = AnalysisCode::Cancelled;
                    return AnalysisCode::Cancelled;
                }
                run_.message.clear();
            }
        }
        return AnalysisCode::Ok;
    }

    // The member loads of the cases the analysis forms that lie off their active member;
    // factored cases are rebuilt from the loads of their components.
    void LoadsOffMembers(TProblems& problems) const {
        for (int c = 1; c <= model_.LoadCases.Count(); ++c) {
            const TLoadCase& lc = model_.LoadCases.Case(c);
            if (lc.IsFactored()) continue;
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                const TMemberLoad& load = lc.MemberLoads.At(i);
                const int m = load.Member;
                if (m < 1 || m > model_.Members.Count() || !IsActiveMember(model_.Members.At(m))) continue;
                if (!LiesOnMember(load, Length3(MemberGeometry(model_, m).Vector())))
                    problems.Add(message::LoadOffMember.item,
                                 FormatStrMenuText(message::LoadOffMember, std::to_string(i), std::to_string(c),
                                                   std::to_string(m)));
            }
        }
    }

    int FirstUnconnectedJoint() const {
        std::vector<char> reached(model_.Joints.Count() + 1, 0);
        const auto mark = [&](const TMemberCommon& r) {
            for (int end = 1; end <= 2; ++end) {
                const int j = r.EndJoint(end);
                if (j >= 1 && j <= model_.Joints.Count()) reached[j] = 1;
            }
        };
        for (const TMember& r : model_.Members) {
            if (IsActiveMember(r)) mark(r);
        }
        for (const TSpringMember& s : model_.SpringMembers) {
            if (!(s.MemberFlags & MemberFlag::Inactive)) mark(s);
        }
        for (int j = 1; j <= model_.Joints.Count(); ++j) {
            const TJoint& joint = model_.Joints.At(j);
            if (!reached[j] && !joint.IsLinked(0) && !(joint.JointFlags & JointFlag::Inactive)) return j;
        }
        return 0;
    }

    double LongestMember() const {
        double longest = 0.0;
        for (int m = 1; m <= model_.Members.Count(); ++m) longest = std::max(longest, Length3(MemberGeometry(model_, m).Vector()));
        return longest;
    }

    TFrameModel& model_;
    const TSectionLibrary& sections_;
    TResultsStore& store_;
    TAnalysisRun& run_;
    const TAnalysisRequest& request_;
    // Without a file or library of the caller's, the run keeps its own.
    TResultsFile ownFile_;
    TLoadLibrary ownLibrary_;
    TResultsFile& file_;
    TLoadLibrary& library_;
    bool linear_ = false, nonlinear_ = false, modal_ = false, timeHistory_ = false, steps_ = false;
    bool cancelled_ = false;
    bool partial_ = false;
    TWorkerPool workers_;
};

}  // namespace

std::string AnalysisFailureText(const TAnalysisFailure& failure) {
    switch (failure.code) {
        case AnalysisCode::Mechanism: {
            const std::string direction = failure.direction >= 1 && failure.direction <= 6
                                              ? GetStrMenuText(message::TranslationX + (failure.direction - 1))
                                              : "";
            if (failure.loadCase > 0) {
                return FormatStrMenuText(message::MechanismUnderCase, std::to_string(failure.joint), direction,
                                         std::to_string(failure.loadCase));
            }
            return FormatStrMenuText(message::Mechanism, std::to_string(failure.joint), direction);
        }
        case AnalysisCode::NonFinite:
            return failure.loadCase > 0 ? FormatStrMenuText(message::NonFiniteCase, std::to_string(failure.loadCase))
                                        : FormatStrMenuText(message::NonFinite);
        case AnalysisCode::TooLarge:
            return failure.loadCase > 0 ? FormatStrMenuText(message::TooLargeCase, std::to_string(failure.loadCase))
                                        : FormatStrMenuText(message::TooLarge);
        case AnalysisCode::Cancelled: return FormatStrMenuText(message::Cancelled);
        case AnalysisCode::OutOfMemory: return FormatStrMenuText(message::OutOfMemory);
        default: return {};
    }
}

int RunAnalysis(TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, TAnalysisRun& run,
                const TAnalysisRequest& request) {
    TRunningScope running(store);
    return TRunner(model, sections, store, run, request).Run();
}

std::string ModalFailureText(const TAnalysisFailure& failure, const TModalOutcome& outcome) {
    switch (failure.code) {
        case AnalysisCode::ModalNotConverged:
            return FormatStrMenuText(message::ModesNotConverged, std::to_string(outcome.modesStored),
                                     std::to_string(outcome.modesSought));
        case AnalysisCode::ModalMissedModes: return FormatStrMenuText(message::ModesMissed);
        case AnalysisCode::ModalNoMass: return FormatStrMenuText(message::NoMass);
        default: return DynamicFailureText(failure);
    }
}

}  // namespace bw
