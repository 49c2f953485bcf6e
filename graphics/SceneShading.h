#pragma once
// The rules of the shaded-solid scene that need no device: how many ramp entries a scene
// has, which entry a face or outline value takes in each colour mode, how bright a face
// is from its slope to the viewer, and the far-to-near order the faces are filled in.
#include <array>
#include <vector>

#include "core/files/Colour.h"
#include "core/geometry/Vector3D.h"

namespace bw {

// Colour modes of a scene.
enum ESceneColourMode {
    kSceneHiddenLines = 0,
    kSceneShaded = 1,
    kSceneTwoColours = 2,
    kSceneHues = 3,
    kSceneHuesPositive = 4,
    kSceneHuesNegative = 5,
    kSceneOwnColours = 6,
    kSceneRedToBlue = 7,
};

// 16 on a 4-bit display (also assumed without one: bitsPerPixel 0), else 128; always 128
// while an export is open.
int SceneColourCount(bool exportOpen, int bitsPerPixel);
// The n colours of a scene's ramp, entry i at [i - 1], made from the first and second
// colours where the mode uses them; own colours (mode 6) leave every entry black.
std::vector<TColour> SceneColourRamp(int mode, const TColour& first, const TColour& second, int n);
// The 1-based ramp entry of a value in [-1, 1] among n entries, clamped to 1..n. In the
// hue modes values from 0 up take the first half and negative values the second.
int SceneColourIndex(int mode, double v, int n);
// The value whose entry outlines a face of value v.
double SceneOutlineValue(int mode, double v);
// |cos| of the angle between the face's normal (from its first three distinct corners,
// in view coordinates) and the viewing axis; 1 for a face without a normal.
double FaceShade(const std::array<TPoint3D, 4>& corners);
// Face numbers 1..n from the farthest (largest depth) to the nearest.
std::vector<int> FarToNearOrder(const std::vector<double>& depths);

}  // namespace bw
