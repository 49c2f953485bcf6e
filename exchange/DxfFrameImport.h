#pragma once
// The frame built from the lines of a DXF file: every line becomes a member and every
// polyline a chain of members, with joints at the ends, shared where ends lie within the
// joint tolerance of each other. The drawing is read by the DXF reader after its Import
// Options dialog (exchange/cad/DxfReader.h).
namespace bw {

class TBinaryDataFile;
class TFrameModel;

// Builds the drawing's frame into model, which the caller hands over empty. 1 when a
// frame was built (it may be empty: a drawing without lines); 0 when the dialog was
// cancelled, the file could not be read or the model could not grow, after the message;
// the caller then drops the model.
// Duplicate members are read once, with one message; segments shorter than the joint
// tolerance are left out, with one message; the entities that make no members are named
// by kind with their counts, and an empty frame says why it is empty.
int ImportDXFFrame(TBinaryDataFile& file, TFrameModel& model);

// The same from the drawing store as the reader left it (tests and the fuzz target).
int BuildFrameFromDXFGeometry(TFrameModel& model);

}  // namespace bw
