#pragma once
// The section picture of the calculation log: the outline of the section a member is
// checked with, in a picture of at most 32 units on its longer side with the group's and
// the section's names beside it.
#include "sections/OutlineProperties.h"
#include "sections/SectionRef.h"

namespace bw {

class TDrawTarget;
class TgmPicture;
class TSectionLibrary;

// Draws section `section` of the library into the picture (a drawing target, begun for
// the call): the section's own outline, or else the outline of its shape kind built
// from the dimensions the design record keeps (B, D, tw, tf and d1, d2, b1, b2 by their
// slots), fitted the right way up into the picture's w x h units, and the labels
// "Group: name" and "Section: name" to its right. 1 when drawn; 0, with nothing drawn,
// for a section the library does not hold or an outline without extent.
int DrawMemberSection(const TSectionLibrary& library, SectionRef section, const TOutlineProperties& dimensions,
                      TDrawTarget& picture);

// The same drawing recorded into `picture` on the rectangle (0, 0, w, h) of the outline,
// texts measured on `reference` (the current drawing context without one). 0, the
// picture left empty, when DrawMemberSection draws nothing or no recording can begin.
int DrawSectionShape(const TSectionLibrary& library, SectionRef section, TgmPicture& picture,
                     const TOutlineProperties& dimensions, TDrawTarget* reference = nullptr);

}  // namespace bw
