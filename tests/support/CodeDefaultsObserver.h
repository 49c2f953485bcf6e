#pragma once
// What the model document tells a frame model's new design records: the current code's
// defaults, for the tests that make records without a document.
#include "design/codes/CodeDispatch.h"
#include "model/records/ModelObserver.h"

namespace bw::test {

class TCodeDefaultsObserver final : public TModelObserver {
public:
    explicit TCodeDefaultsObserver(TCodeDispatch& dispatch) : dispatch_(dispatch) {}
    void ApplyDesignCodeDefaults(TDesignRecord& record) override { dispatch_.Checker().ApplyRecordDefaults(record); }

private:
    TCodeDispatch& dispatch_;
};

}  // namespace bw::test
