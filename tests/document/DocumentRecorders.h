#pragma once
// The notifications a model document sends, as a test reads them: how many, and the last.
#include "document/ModelDocument.h"

namespace bw::test {

class ChangeSpy : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override {
        ++heard;
        last = change;
    }
    int heard = 0;
    TDocumentChange last;
};

}  // namespace bw::test
