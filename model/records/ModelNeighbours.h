#pragma once
// What the frame model asks of the subsystems above it: construction steps,
// the design checkers' result stores and defaults, the model windows and the
// busy state. Those subsystems install their implementation; until then
// the model runs as a model without steps, without a checker that keeps
// per-member results, and without windows.
#include "platform/Service.h"

namespace bw {

class TFrameModel;
struct TDesignRecord;

class TModelNeighbours {
public:
    virtual ~TModelNeighbours() = default;

    // Construction steps follow the model's joint and member counts.
    virtual void SizeStepsToModel(TFrameModel& /*model*/) {}
    // A joint or member was removed: data kept per joint or member beside the
    // model (construction steps) drop its entry, so later entries stay aligned.
    virtual void JointDeleted(TFrameModel& /*model*/, int /*joint*/) {}
    virtual void MemberDeleted(TFrameModel& /*model*/, int /*member*/) {}
    // The current design code's per-member result store; 1, or 0 when memory ran out.
    virtual int ResizeDesignResults(int /*memberCount*/) { return 1; }
    virtual int RemoveDesignResult(int /*member*/) { return 1; }
    // Gives a design record the defaults of the current design code.
    virtual void ApplyDesignCodeDefaults(TDesignRecord& /*record*/) {}
    virtual void RedrawModelViews() {}
    // The wait cursor on the current drawing window while a joint is deleted.
    virtual void ShowWaitCursor() {}
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
    virtual void PumpProgress() {}
};

}  // namespace bw

template <>
bw::TModelNeighbours& plat::ServiceSlot<bw::TModelNeighbours>::Fallback();

namespace bw {
inline TModelNeighbours& ModelNeighbours() { return plat::ServiceSlot<TModelNeighbours>::Get(); }
}  // namespace bw
