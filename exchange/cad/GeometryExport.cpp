/*
 * Runs one export at a time from opening to closing. ExportGeometry checks the format, has its
 * writer made, opens the file if that writer needs one and lets it write its header. The drawing,
 * mesh and NURBS calls then filter and map what they are given and hand it to the writer, which
 * sends its text back here to reach the file. EndExportGeometry adds the trailer, closes the file
 * and resets the state. The drawing calls share error_: once it is nonzero they return without
 * doing anything until Finish clears it.
 */
#include "exchange/cad/GeometryExport.h"

#include <cmath>
#include <new>

#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "exchange/cad/BSpline.h"
#include "exchange/cad/ExportOutputs.h"
#include "graphics/ViewTransform.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr double kPicturePointsPerMetre = 2834.6457;  // the picture formats' own rounding of it
constexpr int kPictureLimit = 32767;
constexpr int kNoMemoryError = 2;

bool IsPictureFormat(int format) {
    return format == ExportFormat::Clipboard || format == ExportFormat::Pict || format == ExportFormat::PostScript;
}

// The writer of a format; none for a code outside the table.
std::unique_ptr<TExportFormatWriter> MakeFormatWriter(int format, TGeometryExport& out) {
    switch (format) {
        case ExportFormat::Clipboard: return MakeClipboardPictureOutput(out);
        case ExportFormat::Iges2D:
        case ExportFormat::Iges3D: return MakeIgesOutput(out);
        case ExportFormat::Dxf2D:
        case ExportFormat::Dxf3D: return MakeDxfOutput(out);
        case ExportFormat::RenderMan: return MakeRibOutput(out);
        case ExportFormat::Vrml: return MakeVrmlOutput(out);
        case ExportFormat::Pict: return MakePictOutput(out);
        case ExportFormat::PostScript: return MakeEpsOutput(out);
        case ExportFormat::Metafile3D: return MakeMetafile3DOutput(out);
        default: return nullptr;
    }
}

void Pump() { plat::CurrentBusyPump().Pump(); }

// Halves away from zero; far outside the int range it stops at the limit.
int32_t RoundPoints(double v) {
    // The clamp comes before the cast because converting a double beyond the int range is
    // undefined. 2147483647 is exact in a double, and the negative limit is one short of the
    // smallest int.
    const double limit = 2147483647.0;
    const double r = std::round(v);
    return static_cast<int32_t>(r > limit ? limit : (r < -limit ? -limit : r));
}

}  // namespace

double ExportUnitFactor(int unitIndex) {
    switch (unitIndex) {
        case 1: return 100.0;
        case 2: return 1000.0;
        case 3: return 1.0 / 0.3048;
        case 4: return 1.0 / (0.3048 / 12.0);
        default: return 1.0;
    }
}

TExportGeometryTable::TExportGeometryTable() {
    using namespace ExportGeometry;
    // Rows are dialog codes less kFirstCode and columns are geometry types less 1. There is no
    // range check here, so a new code or type must fit kRows and kTypes.
    auto set = [this](int code, std::initializer_list<int> types) {
        for (int type : types) flags_[code - kFirstCode][type - 1] = true;
    };
    for (int code : {5, 6, 7, 9, 12}) set(code, {Polylines});  // clipboard, PICT, 2D IGES, 2D DXF, PostScript
    set(8, {Polylines, NurbsSurfaces});                        // 3D IGES
    set(10, {Polylines, Faces3D, Meshes3D});                   // 3D DXF
    set(11, {NurbsSurfaces});                                  // RenderMan
    set(13, {Meshes3D});                                       // 3DMF
    set(14, {Faces3D, Meshes3D});                              // VRML
}

// Both numbers are checked before indexing, so a code or type outside the table is simply not
// accepted.
bool TExportGeometryTable::Accepts(int dialogCode, int geometryType) const {
    const int row = dialogCode - kFirstCode;
    if (row < 0 || row >= kRows || geometryType < 1 || geometryType > kTypes) return false;
    return flags_[row][geometryType - 1];
}

TGeometryExport::TGeometryExport() { InitExportState(); }

// Covers an export abandoned without EndExportGeometry: the file is closed and the BeginBusy of
// ExportGeometry gets its matching EndBusy.
TGeometryExport::~TGeometryExport() {
    if (file_.IsOpen()) file_.Close(0);
    if (busy_) plat::CurrentBusyPump().EndBusy();
}

void TGeometryExport::InitExportState() {
    // While an export runs its writer still reads these values, so a reset then does nothing.
    if (open_) return;
    options_ = TExportOptions{};
    layer_ = "0";
    colour_ = 0;
    viewKind_ = ExportView::Front;
    linePosition_ = 1;
    current_ = pending_ = {};
    pendingStarted_ = false;
}

void TGeometryExport::SetExportFormat(int format, int is3D, double scale) {
    options_.format = format;
    options_.is3D = is3D;
    options_.scale = scale;
}

void TGeometryExport::GetExportFormat(int& format, int& is3D, double& scale) const {
    format = options_.format;
    is3D = options_.is3D;
    scale = options_.scale;
}

void TGeometryExport::SetExportFile(const std::string& path) {
    // The path is fixed once the file is open; a later one is ignored rather than kept for the
    // next export.
    if (!file_.IsOpen()) options_.path = path;
}

// Without a measuring function each character counts as half the text size: 10 characters at size
// 12 give 60 points.
double TGeometryExport::TextWidthPoints(const std::string& text, int size) const {
    if (measure_) return measure_(text, size);
    return CharCount(text) * size / 2.0;
}

// Takes effect only during an export, since ExportGeometry starts each one on layer "0". Spaces,
// dots and commas are dropped, so "A 1.2" becomes "A12"; a name with nothing left becomes "0".
void TGeometryExport::SetExportLayer(const std::string& text) {
    if (!open_) return;
    std::string name;
    for (char c : text)
        if (c != ' ' && c != '.' && c != ',') name += c;
    ChangeCase(name, true);
    layer_ = name.empty() ? "0" : name;
}

int TGeometryExport::GetExportGeometryType() const {
    // Formats count from 1 and the array from 0. A format outside the array gives 0, which Accepts
    // takes for no type.
    const int slot = options_.format - 1;
    return slot >= 0 && slot < static_cast<int>(options_.geometryType.size()) ? options_.geometryType[slot] : 0;
}

int TGeometryExport::IsVectorExportOpen() const { return open_ && !IsPictureFormat(options_.format) ? 1 : 0; }

// True means the header was written. If the header fails, the result is false but open_ stays set,
// so EndExportGeometry must still be called before another export can start.
bool TGeometryExport::ExportGeometry(double top, double left, double bottom, double right, int viewKind) {
    if (open_) return false;  // one export at a time
    error_ = 0;
    reported_ = false;
    fileOpen_ = false;
    ResetNurbs();
    const int format = options_.format;
    // Comes before the writer is made and the file opened, so a picture that is too large touches
    // no file. It also sets the picture frame, which a header may need, as the PostScript one does
    // for its bounding box.
    if (IsPictureFormat(format) && CheckPictureSize(top, left, bottom, right) == 0) return false;
    format_ = MakeFormatWriter(format, *this);
    if (!format_) {
        error_ = FileError::InvalidParameter;
        return false;
    }
    // These formats are forced to 3D whatever was set, so that MapPoint keeps z and the mesh
    // calls, which require is3D to be 1, are let through.
    if (format == ExportFormat::RenderMan || format == ExportFormat::Vrml || format == ExportFormat::Metafile3D)
        options_.is3D = 1;
    if (IsPictureFormat(format)) options_.is3D = 0;  // a picture is the view's projection
    if (format_->WritesFile()) {
        // The data file reports a failed open itself; nothing is deleted then.
        file_ = TBinaryDataFile(options_.path);
        file_.ClearErrors();
        if (!file_.Open(TFileOpenRequest::ForReplacing())) {
            // A failed open that left no error code still gets a nonzero one.
            error_ = file_.GetLastError() != 0 ? file_.GetLastError() : FileError::GeneralFailure;
            reported_ = true;
            format_.reset();
            return false;
        }
        fileOpen_ = true;
    }
    open_ = true;
    layer_ = "0";
    colour_ = 0;
    bounds_ = {top, left, bottom, right};
    startTime_ = clock_ ? clock_() : std::time(nullptr);
    plat::CurrentBusyPump().BeginBusy();
    busy_ = true;
    plainNumbers_.emplace();
    linePosition_ = 1;
    viewKind_ = viewKind;
    // The writer reads the view, the layer and the position back from this object, so the header
    // comes after all of them are set.
    format_->Header();
    CheckExportError();
    return error_ == 0;
}

// Only remembers the point. The path is started by the first ExportPolyline that follows, so a
// move without a line writes nothing and of several moves in a row the last one counts.
void TGeometryExport::ExportMoveTo(const TPoint3D& p) {
    if (!open_ || error_ != 0) return;
    Pump();
    if (meshOpen_) {
        ExportMeshVertex(p);
        return;
    }
    pending_ = p;
    pendingStarted_ = false;
}

// A move to A followed by calls with B and C gives the writer PathStart(A), Segment(A, B) and
// Segment(B, C). While a mesh is open the point becomes a mesh vertex instead.
void TGeometryExport::ExportPolyline(const TPoint3D& p) {
    if (!open_ || error_ != 0) return;
    Pump();
    if (meshOpen_) {
        ExportMeshVertex(p);
        return;
    }
    if (!pendingStarted_) {
        // Must run before MapExportSegment, which takes the segment's start from the current_ set
        // here.
        StartExportPath(pending_);
        pendingStarted_ = true;
    }
    TPoint3D from, to;
    MapExportSegment(p, from, to);
    if (error_ == 0) format_->Segment(from, to);
    current_ = p;
}

void TGeometryExport::StartExportPath(const TPoint3D& p) {
    if (error_ != 0) return;
    Pump();
    format_->PathStart(MapPoint(p));
    // current_ holds the model point, not the mapped one; MapExportSegment maps it again, and a
    // mapped point here would be turned twice.
    current_ = p;
}

void TGeometryExport::ExportFace(const std::array<TPoint3D, 4>& corners) {
    if (!open_ || error_ != 0) return;
    Pump();
    // Corners go to the writer unmapped, unlike path and text points; the PostScript writer, for
    // one, calls MapPoint on them itself. Mesh vertices are passed on unmapped too.
    format_->Face(corners);
}

void TGeometryExport::ExportText(const TPoint3D& p, const std::string& text, int16_t size) {
    if (!open_ || error_ != 0) return;
    Pump();
    format_->Text(MapPoint(p), text, size);
    current_ = p;
}

void TGeometryExport::ExportViewRotation(double a, double b, double c) {
    if (!open_ || error_ != 0) return;
    format_->ViewRotation(a, b, c);
}

// Groups do not nest: a second begin is ignored, and one end closes the group however many begins
// came before it.
void TGeometryExport::BeginExportGroup() {
    if (!open_ || groupOpen_ || error_ != 0) return;
    groupOpen_ = true;
    format_->GroupBegin();
}

void TGeometryExport::EndExportGroup() {
    if (!open_ || !groupOpen_ || error_ != 0) return;
    groupOpen_ = false;
    format_->GroupEnd();
}

// Until EndExportMesh, ExportMoveTo and ExportPolyline feed their points in as vertices. In a 2D
// export the mesh never opens, so those calls go on drawing paths.
void TGeometryExport::BeginExportMesh(int columns, int rows) {
    if (!open_ || error_ != 0 || options_.is3D != 1 || meshOpen_) return;
    meshOpen_ = true;
    meshColumns_ = columns;
    meshRows_ = rows;
    format_->MeshBegin(columns, rows);
}

void TGeometryExport::ExportMeshVertex(const TPoint3D& p) {
    if (!open_ || error_ != 0 || options_.is3D != 1 || !meshOpen_) return;
    Pump();
    format_->MeshVertex(p);
}

void TGeometryExport::EndExportMesh() {
    if (!open_ || error_ != 0 || options_.is3D != 1 || !meshOpen_) return;
    format_->MeshEnd();
    meshOpen_ = false;
}

// Returns 1 only if the file closed without error or, for a writer without a file, if it reports
// its result delivered. After an earlier error no trailer is written and the result is 0.
int TGeometryExport::EndExportGeometry() {
    const bool wasOpen = open_;
    if (wasOpen && error_ == 0) {
        // A group left open is closed before the trailer.
        EndExportGroup();
        format_->Trailer();
        Pump();
        CheckExportError();
    }
    open_ = false;
    int written = 0;
    if (wasOpen && error_ == 0 && fileOpen_) {
        // Nothing to cut: a replacing write starts from an empty file, a device has no length.
        const int error = file_.Close(0);
        if (error != 0) {
            error_ = error;
            file_.ReportFileError(error);
            reported_ = true;
        } else {
            written = 1;
        }
    } else if (wasOpen && error_ == 0 && !format_->WritesFile()) {
        written = format_->Delivered() ? 1 : 0;
    }
    // Comes last because it destroys the writer, which Delivered was still asked of, and clears
    // the error the result depends on.
    Finish();
    return written;
}

// Each step checks or merely clears its state, so this also works when no export was open or the
// file is already closed.
void TGeometryExport::Finish() {
    if (file_.IsOpen()) file_.Close(0);
    fileOpen_ = false;
    format_.reset();
    groupOpen_ = meshOpen_ = false;
    ResetNurbs();
    error_ = 0;
    if (busy_) plat::CurrentBusyPump().EndBusy();
    busy_ = false;
    plainNumbers_.reset();
}

void TGeometryExport::ResetNurbs() {
    inSurface_ = inCurve_ = trimmedGroup_ = false;
    trimmingCurves_ = surfaceCount_ = 0;
    pointLimit_ = 0;
    nurbsPoints_.clear();
}

void TGeometryExport::BeginTrimmedSurfaceGroup(int trimmed, int curveCount) {
    if (!NurbsAllowed() || inSurface_ || inCurve_ || curveCount < 0) return;
    format_->TrimmedGroupBegin();
    trimmedGroup_ = trimmed != 0;
    // The number of curves WriteIgesCurveOnSurface will accept; an untrimmed group accepts none.
    trimmingCurves_ = trimmedGroup_ ? curveCount : 0;
}

void TGeometryExport::EndTrimmedSurfaceGroup() {
    if (!NurbsAllowed()) return;
    format_->TrimmedGroupEnd();
    trimmedGroup_ = false;
    trimmingCurves_ = 0;
    CheckExportError();
}

void TGeometryExport::BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV, const std::string& name) {
    if (!NurbsAllowed() || inSurface_ || inCurve_ || lastU < 0 || lastV < 0 || orderU < 1 || orderV < 1) return;
    inSurface_ = true;
    ++surfaceCount_;
    nurbsPoints_.clear();
    // lastU and lastV are last indices, so 3 and 2 allow 4 * 3 = 12 points; AddNurbsControlPoint
    // drops those beyond. The casts come before the additions so that a last index at the int
    // limit does not overflow.
    pointLimit_ = (static_cast<std::size_t>(lastU) + 1) * (static_cast<std::size_t>(lastV) + 1);
    format_->NurbsSurfaceBegin({lastU, BSplineOrder(lastU, orderU)}, {lastV, BSplineOrder(lastV, orderV)}, name);
    CheckExportError();
}

// Serves surfaces and curves alike. Each point goes to the writer at once and is also kept, as the
// end call hands over the whole list. An untransformed point bypasses MapPoint; the weight is
// never changed.
void TGeometryExport::AddNurbsControlPoint(double x, double y, double z, double w, bool untransformed) {
    if (!NurbsAllowed() || (!inSurface_ && !inCurve_) || nurbsPoints_.size() >= pointLimit_) return;
    const TPoint3D p = untransformed ? TPoint3D{x, y, z} : MapPoint({x, y, z});
    const TNurbsPoint point{p.x, p.y, p.z, w};
    try {
        nurbsPoints_.push_back(point);
    } catch (const std::bad_alloc&) {
        // Its own message instead of a file error; the partly written file goes.
        ResetNurbs();
        error_ = kNoMemoryError;
        // Keeps CheckExportError from adding a file error message to the one shown here.
        reported_ = true;
        ShowErrorMessage(0, texts::ExportMessages::NoSurfaceMemory);
        file_.SetError(kNoMemoryError);
        if (file_.IsOpen()) file_.Close(0);
        return;
    }
    format_->NurbsControlPoint(point);
}

void TGeometryExport::EndNurbsSurface() {
    if (!NurbsAllowed() || !inSurface_) return;
    format_->NurbsSurfaceEnd(nurbsPoints_);
    nurbsPoints_.clear();
    inSurface_ = false;
    CheckExportError();
}

// Curves are numbered from 1: a trimmed group begun with a count of 3 takes 1 to 3. The call must
// fall inside the group but outside any surface or curve.
void TGeometryExport::WriteIgesCurveOnSurface(int curve) {
    if (!NurbsAllowed() || !format_->TakesNurbsCurves() || !trimmedGroup_ || inSurface_ || inCurve_ || curve < 1 ||
        curve > trimmingCurves_)
        return;
    format_->CurveOnSurface(curve);
    CheckExportError();
}

void TGeometryExport::BeginNurbsCurve(int n, int order) {
    if (!NurbsAllowed() || !format_->TakesNurbsCurves() || inSurface_ || inCurve_ || n < 0 || order < 1) return;
    inCurve_ = true;
    nurbsPoints_.clear();
    // n is the last index, so n = 3 allows 4 points.
    pointLimit_ = static_cast<std::size_t>(n) + 1;
    format_->NurbsCurveBegin({n, BSplineOrder(n, order)});
    CheckExportError();
}

void TGeometryExport::EndNurbsCurve(bool parameterSpace) {
    if (!NurbsAllowed() || !inCurve_) return;
    format_->NurbsCurveEnd(nurbsPoints_, parameterSpace);
    nurbsPoints_.clear();
    inCurve_ = false;
    CheckExportError();
}

// Tells an error once per export: reported_ is also set where a message was already shown, and
// later calls then do nothing.
void TGeometryExport::CheckExportError() {
    if (error_ == 0 || reported_) return;
    reported_ = true;
    file_.ReportFileError(error_);
    // The partly written temporary goes; an older file of that name stays as it was.
    if (file_.IsOpen()) file_.Close(0);
}

void TGeometryExport::Put(const std::string& text) {
    // Without an open file, as with a writer that makes none, the text is dropped without an
    // error.
    if (error_ != 0 || !fileOpen_) return;
    int result = file_.Write(static_cast<uint32_t>(text.size()), text.data());
    // A write that returns 0 still counts as failed if the file holds an earlier error.
    if (result == 0) result = file_.GetFirstError();
    error_ = result;
    // Told at once: a write that fails within a line reaches no line end that would tell it.
    CheckExportError();
}

// Pads but never cuts: "12" in width 5 gets three spaces in front, while "123456" in width 4 stays
// whole and makes the line longer.
std::string RightAlignedField(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return width > length ? std::string(width - length, ' ') + text : text;
}

// Each UTF-8 character beyond ASCII becomes a single question mark: its first byte is replaced and
// its other bytes are skipped. Control characters, tabs and line ends included, become question
// marks too.
std::string PrintableAsciiText(const std::string& text) {
    std::string plain;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // the rest of a character already replaced
        plain += c < 0x20 || c >= 0x7F ? '?' : static_cast<char>(c);
    }
    return plain;
}

std::string ExportRealText(double value, int decimals, int notation) {
    if (value == 0.0) value = 0.0;  // a negated zero is written without its sign
    ScopedPlainNumbers plain;
    return FormatReal(value, decimals, notation);
}

// linePosition_ is the column of the next character, counted from 1. Line ends must go through
// WriteExportChar, because one inside this text would be counted as a column and not reset the
// position.
void TGeometryExport::WriteExportText(const std::string& text, int width) {
    if (error_ != 0) return;
    const std::string padded = RightAlignedField(text, width);
    Put(padded);
    linePosition_ += static_cast<int>(padded.size());
}

void TGeometryExport::WriteExportInteger(int32_t value, int width) { WriteExportText(FormatInteger(value), width); }

std::string TGeometryExport::LineEndText() const {
    switch (options_.lineEnd) {
        case ExportLineEnd::Cr: return "\r";
        case ExportLineEnd::CrLf: return "\r\n";
        case ExportLineEnd::Lf: return "\n";
        default: return {};
    }
}

// A carriage return stands for the line end chosen in the options and puts the position back to 1.
// Any other character, a line feed included, is written as it is and counted as one column.
void TGeometryExport::WriteExportChar(char c) {
    if (error_ != 0) return;
    if (c == '\r') {
        Put(LineEndText());
        linePosition_ = 1;
        CheckExportError();
        return;
    }
    Put(std::string(1, c));
    ++linePosition_;
}

void TGeometryExport::WriteExportReal(double value, int width, int decimals) {
    // A width of 0 writes nothing here, whereas WriteExportText takes it as no padding.
    if (width <= 0 || error_ != 0) return;
    WriteExportText(ExportRealText(value, decimals), width);
}

// A negative notation means the one set in the options.
std::string TGeometryExport::ExportRealText(double value, int decimals, int notation) const {
    return bw::ExportRealText(value, decimals, notation < 0 ? options_.realNotation : notation);
}

std::string TGeometryExport::FormatExportReal(double value) const {
    return ExportRealText(value, options_.realDecimals, 0);
}

// Turns a model point so that the view's picture lies in x and y, with z as depth. The fixed views
// are pure rotations without mirroring: from the top, (1, 2, 3) becomes (1, -3, 2). The front view
// and unknown kinds keep the point, and a 2D export sets z to 0.
TPoint3D TGeometryExport::MapPoint(const TPoint3D& p) const {
    TPoint3D m = p;
    switch (viewKind_) {
        case ExportView::Top: m = {p.x, -p.z, p.y}; break;
        case ExportView::Right: m = {-p.z, p.y, p.x}; break;
        case ExportView::Left: m = {p.z, p.y, -p.x}; break;
        case ExportView::Rear: m = {-p.x, p.y, -p.z}; break;
        case ExportView::Bottom: m = {p.x, p.z, -p.y}; break;
        case ExportView::ThreeD:
            // Perspective applies only to a 2D export with a transform set; otherwise the 3D view
            // keeps the model's own axes.
            if (options_.is3D == 0 && projection_.transform != nullptr) {
                // With axisFlag 0 the transform gets the axes swapped and y negated, and the
                // resulting v is negated in turn.
                if (projection_.axisFlag == 0) {
                    const TWindowPoint r = projection_.transform->PerspectiveProject({p.z, -p.y, p.x});
                    m.x = r.u;
                    m.y = -r.v;
                } else {
                    const TWindowPoint r = projection_.transform->PerspectiveProject(p);
                    m.x = r.u;
                    m.y = r.v;
                }
            }
            break;
        default: break;
    }
    if (options_.is3D == 0) m.z = 0.0;
    return m;
}

void TGeometryExport::MapExportSegment(const TPoint3D& point, TPoint3D& from, TPoint3D& to) const {
    from = MapPoint(current_);
    to = MapPoint(point);
}

// y is negated because pictures count downwards. At scale 0.01 the point (1, 1) becomes (28, -28),
// or (113, -113) in the quarter points of PostScript, whose header scales by 0.25 and -0.25 to
// undo both.
TIntPoint TGeometryExport::ToPicturePoint(double x, double y) const {
    const double k = kPicturePointsPerMetre * options_.scale * (options_.format == ExportFormat::PostScript ? 4.0 : 1.0);
    return {RoundPoints(x * k), RoundPoints(-y * k)};
}

// Edges are in model metres with y upwards. At scale 1 an edge may lie about 11.56 m from the
// origin, at 0.01 about 1156 m. On success the frame is left in pictureFrame_.
int TGeometryExport::CheckPictureSize(double top, double left, double bottom, double right) {
    const double f = options_.scale * kPicturePointsPerMetre;
    if (left * f < -kPictureLimit || right * f > kPictureLimit || bottom * f < -kPictureLimit || top * f > kPictureLimit) {
        ShowErrorMessage(0, texts::ExportMessages::TooLarge);
        error_ = 1;
        return 0;
    }
    // The frame in points, grown by 2 on every side; PostScript works in quarter points.
    const TIntPoint topLeft = ToPicturePoint(left, top);
    const TIntPoint bottomRight = ToPicturePoint(right, bottom);
    const int divisor = options_.format == ExportFormat::PostScript ? 4 : 1;
    // At scale 0.01 a PICT drawing 10 m wide and 5 m high from the origin gives left -2, top -144,
    // right 285 and bottom 2. For PostScript the division cuts towards zero, and the added 2
    // points more than cover the lost fraction.
    pictureFrame_ = {topLeft.x / divisor - 2, topLeft.y / divisor - 2, bottomRight.x / divisor + 2,
                     bottomRight.y / divisor + 2};
    // A PICT file keeps its frame from the origin, so the frame's size must fit as well.
    if (options_.format == ExportFormat::Pict && (pictureFrame_.right - pictureFrame_.left > kPictureLimit ||
                                                  pictureFrame_.bottom - pictureFrame_.top > kPictureLimit)) {
        // Edges at -20000 and 20000 points pass the first check, yet their frame is 40004 wide and
        // is refused here.
        ShowErrorMessage(0, texts::ExportMessages::TooLarge);
        error_ = 1;
        return 0;
    }
    return 1;
}

}  // namespace bw
