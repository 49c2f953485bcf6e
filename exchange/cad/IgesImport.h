#pragma once
// Reading an IGES file after the Import Options dialog: its rational B-spline surfaces,
// mapped into the model's axes and metres by the current import configuration, go into
// the surface store; every other entity is skipped. The progress window counts the
// directory entries and names each entity as it is read.
#include "core/files/BinaryDataFile.h"

namespace bw {

// `file` has its path set; the two flags go to the Import Options dialog. The store is
// emptied first, so a cancelled dialog or a file that cannot be read leaves it empty.
void ReadIGESFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis);

}  // namespace bw
