#pragma once
// What the frame model asks of the three model windows (Frame, Load, Plot):
// their projections, the Frame window's clipping, and the selection marks.
// The windows install their implementation; until then the model runs as a
// model without windows: nothing is projected or drawn, clipping is off.
#include "core/geometry/Vector3D.h"
#include "model/records/ModelRecords.h"
#include "platform/Service.h"

namespace bw {

class TModelViews {
public:
    virtual ~TModelViews() = default;

    // The window of kind k (1 Frame, 3 Load, 5 Plot) exists and can project.
    virtual bool HasView(int /*kind*/) const { return false; }
    // The current projection type (1..7) of that window's view state.
    virtual int ProjectionType(int /*kind*/) const { return 1; }
    // p projected through that window's view state at projection type t; the
    // view state keeps its own projection and the current view state is restored.
    virtual TScreenPoint ProjectToScreen(int /*kind*/, int /*projection*/, const TPoint3D& /*p*/) const {
        return {};
    }
    // p lies strictly inside the Frame window's clip box.
    virtual bool PointInClipBox(const TPoint3D& /*p*/) const { return true; }
    // The clipping mode of the Frame window's view state: 1 off, 2 dimmed, 3 hidden.
    virtual int ClipMode() const { return 1; }

    // Selection marks in the window of kind k.
    virtual void DrawJointMark(int /*kind*/, int /*joint*/) {}
    virtual void EraseJointMark(int /*kind*/, int /*joint*/) {}
    virtual void DrawMemberMark(int /*kind*/, int /*member*/) {}
    virtual void EraseMemberMark(int /*kind*/, int /*member*/) {}
    virtual void DrawSpringMemberMark(int /*kind*/, int /*springMember*/) {}
    virtual void EraseSpringMemberMark(int /*kind*/, int /*springMember*/) {}
};

}  // namespace bw

template <>
bw::TModelViews& plat::ServiceSlot<bw::TModelViews>::Fallback();

namespace bw {
inline TModelViews& ModelViews() { return plat::ServiceSlot<TModelViews>::Get(); }
}  // namespace bw
