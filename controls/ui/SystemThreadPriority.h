#pragma once
// The working thread's priority as the system's scheduler keeps it: for a progress begun
// with Control held, the thread makes way for the rest of the system until it ends.
#include "controls/Progress.h"

namespace bw::ui {

class TSystemThreadPriority : public TThreadPriority {
public:
    // Lowers the calling thread to the lowest priority of an ordinary thread; false, with
    // nothing changed, when it is there already or could not be raised back afterwards.
    bool Lower(int& saved) override;
    // Gives the thread that Lower lowered the priority it had.
    void Restore(int saved) override;

private:
    int thread_ = 0;
};

}  // namespace bw::ui
