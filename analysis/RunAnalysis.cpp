#include "analysis/RunAnalysis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

// Members closer than this between their ends have no length (metres).
constexpr double kZeroLength = 1e-6;

namespace Msg {
constexpr int NoJoints = 1;
constexpr int NoMembers = 2;
constexpr int NoSupports = 3;
constexpr int NoSection = 4;
constexpr int ZeroLength = 5;
constexpr int Unconnected = 6;
constexpr int NoCases = 7;
constexpr int Mechanism = 8;
constexpr int MechanismUnderCase = 9;
constexpr int NonFiniteCase = 10;
constexpr int OutOfMemory = 11;
constexpr int Cancelled = 12;
constexpr int NonFinite = 13;
constexpr int Caption = 14;
constexpr int FirstDirection = 15;
constexpr int Continue = 21;
constexpr int BadJoints = 22;
}  // namespace Msg

std::string Text(int item, const std::string& a0 = {}, const std::string& a1 = {}, const std::string& a2 = {}) {
    return FormatStrMenuText(kAnalysisMessages, item, a0, a1, a2);
}

// Marks the solution as running for ResultsUsable while the run lasts.
class TRunningScope {
public:
    TRunningScope() { SetSolutionRunning(true); }
    ~TRunningScope() { SetSolutionRunning(false); }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;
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

class TRunner {
public:
    TRunner(TFrameModel& model, TResultsStore& store, TAnalysisRun& run) : model_(model), store_(store), run_(run) {}

    int Run() {
        run_.failure = {};
        run_.message.clear();
        model_.RebuildJointLinks();  // the joints' link cache the numbering reads
        if (int code = Checks(); code != AnalysisCode::Ok) return code;
        ComputeMemberLengths(model_);
        // Factored cases are solved from their components' current loads.
        if (model_.LoadCases.RebuildFactoredCases(false) != 0) {
            return Stop(AnalysisCode::OutOfMemory, Text(Msg::OutOfMemory));
        }
        if (Cancelled()) return Stop(AnalysisCode::Cancelled, Text(Msg::Cancelled));

        TActiveDof dof;
        if (SetUpActiveDOF(model_, dof, run_.planeFrame) != 0) return Stop(AnalysisCode::OutOfMemory, Text(Msg::OutOfMemory));
        store_.FreeFamily(ResultFamily::Static);
        const auto pump = [this] { Cancelled(); };
        if (store_.AllocateFamily(ResultFamily::Static, model_.LoadCases.Count(), model_.Joints.Count(),
                                  model_.Members.Count(), pump) != 0) {
            return Stop(AnalysisCode::OutOfMemory, Text(Msg::OutOfMemory));
        }
        if (cancelled_) return Stop(AnalysisCode::Cancelled, Text(Msg::Cancelled));
        const int code = SolveLinearStatic(model_, store_, dof, [this] { return Cancelled(); }, run_.failure);
        if (code != AnalysisCode::Ok) return Stop(code, AnalysisFailureText(run_.failure));
        Findmaxdisps(store_, ResultFamily::Static);
        store_.SetFamilyPresent(ResultFamily::Static, 1);
        store_.longestMember = LongestMember();
        return AnalysisCode::Ok;
    }

private:
    bool Cancelled() {
        if (!cancelled_ && run_.abort && run_.abort()) cancelled_ = true;
        return cancelled_;
    }

    // Discards what the run allocated and tells the user why it stopped.
    int Stop(int code, const std::string& text) {
        store_.FreeFamily(ResultFamily::Static);
        run_.failure.code = code;
        Tell(text);
        return code;
    }

    void Tell(const std::string& text) {
        run_.message = text;
        if (!run_.showMessages) return;
        plat::MessageRequest request;
        request.text = text;
        request.caption = Text(Msg::Caption);
        request.icon = plat::Icon::Exclamation;
        plat::ShowMessage(request);
    }

    int Refuse(const std::string& text) {
        run_.failure.code = AnalysisCode::ModelCheck;
        Tell(text);
        return AnalysisCode::ModelCheck;
    }

    int Checks() {
        if (model_.Joints.Count() == 0) return Refuse(Text(Msg::NoJoints));
        if (model_.Members.Count() == 0 && model_.SpringMembers.Count() == 0) return Refuse(Text(Msg::NoMembers));
        if (!HasSupport(model_)) return Refuse(Text(Msg::NoSupports));
        const TSectionLibrary& library = SectionLibrary();
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            const TMember& r = model_.Members.At(m);
            if (!IsActiveMember(r)) continue;
            const int joints = model_.Joints.Count();
            if (r.EndJoint(1) < 1 || r.EndJoint(1) > joints || r.EndJoint(2) < 1 || r.EndJoint(2) > joints) {
                return Refuse(Text(Msg::BadJoints, std::to_string(m)));
            }
            if (!library.IsValidSection(r.Section.group, r.Section.section)) {
                return Refuse(Text(Msg::NoSection, std::to_string(m)));
            }
            const TMemberGeometry g = MemberGeometry(model_, m);
            if (r.EndJoint(1) == r.EndJoint(2) || Length3(g.Vector()) < kZeroLength) {
                return Refuse(Text(Msg::ZeroLength, std::to_string(m)));
            }
        }
        if (model_.LoadCases.Count() == 0) return Refuse(Text(Msg::NoCases));
        if (const int j = FirstUnconnectedJoint(); j > 0) {
            const std::string question = Text(Msg::Continue, Text(Msg::Unconnected, std::to_string(j)));
            run_.message = question;
            if (run_.showMessages) {
                plat::MessageRequest request;
                request.text = question;
                request.caption = Text(Msg::Caption);
                request.buttons = plat::Buttons::YesNo;
                request.icon = plat::Icon::Question;
                if (plat::ShowMessage(request) != plat::Answer::Yes) {
                    run_.failure.code = AnalysisCode::Cancelled;
                    return AnalysisCode::Cancelled;
                }
            }
        }
        return AnalysisCode::Ok;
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
    TResultsStore& store_;
    TAnalysisRun& run_;
    bool cancelled_ = false;
};

}  // namespace

std::string AnalysisFailureText(const TAnalysisFailure& failure) {
    switch (failure.code) {
        case AnalysisCode::Mechanism: {
            const std::string direction =
                failure.direction >= 1 && failure.direction <= 6 ? Text(Msg::FirstDirection + failure.direction - 1) : "";
            if (failure.loadCase > 0) {
                return Text(Msg::MechanismUnderCase, std::to_string(failure.joint), direction,
                            std::to_string(failure.loadCase));
            }
            return Text(Msg::Mechanism, std::to_string(failure.joint), direction);
        }
        case AnalysisCode::NonFinite:
            return failure.loadCase > 0 ? Text(Msg::NonFiniteCase, std::to_string(failure.loadCase))
                                        : Text(Msg::NonFinite);
        case AnalysisCode::Cancelled: return Text(Msg::Cancelled);
        case AnalysisCode::OutOfMemory: return Text(Msg::OutOfMemory);
        default: return {};
    }
}

int RunAnalysis(TFrameModel& model, TResultsStore& store, TAnalysisRun& run) {
    TRunningScope running;
    return TRunner(model, store, run).Run();
}

}  // namespace bw
