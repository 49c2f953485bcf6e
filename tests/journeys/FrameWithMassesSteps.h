#pragma once
// Steps that analyse the example frame with masses through the program's menus and
// dialogs, shared by the journeys that go on from its modes or its ground motion.
#include "tests/journeys/Journey.h"

namespace bw::journey {

class FrameWithMassesJourney : public Journey {
protected:
    // The model opened from the examples, F2's dialog with Dynamic ticked, OK; the Result
    // Layout and Load > 6 Mode Shape 1.
    void ShowModeShapeOne();
    // A copy of the model opened, its ground motion loaded from its library (Load > Load
    // Library) and analysed with the modes and the time history; the Plot window shows
    // step 5 of the ground motion (Load > 4 Ground 0.1 g along X, then 5 Step 5).
    void AnalyseTheGroundMotion();
};

}  // namespace bw::journey
