#pragma once
// The geometry export writer: one open export at a time turns the moves, segments,
// four-cornered faces and texts of a drawing (model coordinates in metres) into the
// text of an exchange format. Each point is mapped into the exported view's axes; the
// format scales it and writes its own text (exchange/cad/*Output.h).
//
// The output goes to a temporary file that replaces the target only when everything was
// written: a failed export leaves no partial file and keeps an older one. The first
// failure is reported once and every later operation of that export does nothing.
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "core/geometry/Vector3D.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "core/numbers/NumberFormat.h"
#include "graphics/Picture.h"

namespace bw {

class TViewTransform;

namespace ExportFormat {
constexpr int Clipboard = 1;
constexpr int Pict = 2;
constexpr int Iges2D = 3;
constexpr int Iges3D = 4;
constexpr int Dxf2D = 5;
constexpr int Dxf3D = 6;
constexpr int PostScript = 7;
constexpr int RenderMan = 8;
constexpr int Metafile3D = 9;
constexpr int Vrml = 10;
}  // namespace ExportFormat

// The projection type of the exported view.
namespace ExportView {
constexpr int Front = 1, Top = 2, Right = 3, Left = 4, Rear = 5, Bottom = 6, ThreeD = 7;
}

namespace ExportLineEnd {
constexpr int Cr = 1, CrLf = 2, Lf = 3;
}

// Geometry types a format may take.
namespace ExportGeometry {
constexpr int Polylines = 1, NurbsCurves = 2, Faces3D = 3, Meshes3D = 4, NurbsSurfaces = 5;
}

// The fields of the exchange texts: a text padded with blanks on the left to `width` (a
// longer one whole), and a real with `decimals` decimals, fixed (notation 1) or scientific
// (0), always with a point, and a zero never signed.
std::string RightAlignedField(const std::string& text, int width);
// The text of a picture format's font, which has no agreed encoding beyond printable
// ASCII: each other character of the UTF-8 text becomes one '?'.
std::string PrintableAsciiText(const std::string& text);
std::string ExportRealText(double value, int decimals, int notation);

// Length units of the output: 0 metre, 1 centimetre, 2 millimetre, 3 foot, 4 inch.
// Output units per metre; 1 for an index outside the table.
double ExportUnitFactor(int unitIndex);

// The geometry types each format of the Data Export dialog accepts (dialog codes 5 to 14:
// clipboard, PICT, 2D IGES, 3D IGES, 2D DXF, 3D DXF, RenderMan, PostScript, 3DMF, VRML).
class TExportGeometryTable {
public:
    static constexpr int kFirstCode = 5;
    static constexpr int kRows = 10;
    static constexpr int kTypes = 5;
    TExportGeometryTable();
    // False for a code or type outside the table.
    bool Accepts(int dialogCode, int geometryType) const;

private:
    std::array<std::array<bool, kTypes>, kRows> flags_{};
};

// The choices that keep their last values while the program runs (not saved).
struct TExportOptions {
    int format = ExportFormat::Dxf2D;
    double scale = 1.0;  // drawing scale as a ratio: 1 : N is 1/N
    int is3D = 0;
    int unitIndex = 0;
    double unitFactor = 1.0;
    int lineEnd = ExportLineEnd::CrLf;
    int realDecimals = 6;
    // The notation of the reals written with the user's choice: 1 fixed, 0 scientific, as
    // the document's number format has it.
    int realNotation = 1;
    // Remembered per format (slots clipboard, PICT, 2D IGES, 3D IGES, 2D DXF, 3D DXF,
    // RenderMan, PostScript, 3DMF, VRML); read and written by the Data Export dialog only.
    std::array<int, 10> geometryType{1, 1, 1, 1, 1, 1, 5, 1, 4, 4};
    std::string path;
    // 3D DXF segments as the old "3DLINE" entity instead of LINE with z groups, for
    // receivers that expect the files of the earlier program; current readers drop it.
    bool dxfThreeDLine = false;

    void SetUnit(int index) {
        unitIndex = index;
        unitFactor = ExportUnitFactor(index);
    }
};

// The projection of a 3D view exported in 2D: the view's transform and the axis
// convention the transform was built for (0: the point goes in as (z, -y, x) and the
// result's y is negated; 1: as it is).
struct TExportProjection {
    const TViewTransform* transform = nullptr;
    int axisFlag = 0;
};

// A control point of a B-spline surface or curve and its weight.
struct TNurbsPoint {
    double x = 0.0, y = 0.0, z = 0.0, w = 1.0;
};
// One parameter direction of a B-spline: its last control point index and its order
// (already reduced to at most last + 1).
struct TNurbsDirection {
    int last = 0;
    int order = 1;
};

class TExportFormatWriter;

class TGeometryExport {
public:
    TGeometryExport();
    ~TGeometryExport();
    TGeometryExport(const TGeometryExport&) = delete;
    TGeometryExport& operator=(const TGeometryExport&) = delete;

    // Options. SetExportFile has no effect while an export is open.
    void InitExportState();
    TExportOptions& Options() { return options_; }
    const TExportOptions& Options() const { return options_; }
    void SetExportFormat(int format, int is3D, double scale);
    void GetExportFormat(int& format, int& is3D, double& scale) const;
    void SetExportFile(const std::string& path);
    void SetProjection(const TExportProjection& projection) { projection_ = projection; }
    const TExportProjection& Projection() const { return projection_; }
    // The clock of the files' dates (the current time unless set).
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
    // Width in points of a text in a font of `size` points; without one, every character
    // is half the size wide.
    void SetTextMeasure(std::function<double(const std::string&, int)> measure) { measure_ = std::move(measure); }
    double TextWidthPoints(const std::string& text, int size) const;
    // The bitmap that goes to the clipboard with the clipboard picture's drawing (none
    // without it); the window system's drawing layer makes it.
    void SetPicturePng(TPicturePng png) { picturePng_ = std::move(png); }
    const TPicturePng& PicturePng() const { return picturePng_; }

    // Only while an export is open: spaces, full stops and commas removed, upper case,
    // "0" when nothing is left.
    void SetExportLayer(const std::string& text);
    const std::string& GetExportLayer() const { return layer_; }
    void SetExportColour(int16_t colour) { colour_ = colour; }
    int16_t GetExportColour() const { return colour_; }
    int GetExportGeometryType() const;

    // 1 while an export is open in a format that takes lines and faces (not 1, 2 or 7).
    int IsVectorExportOpen() const;

    // Starts an export with the drawing bounds in the exported view's axes (top the
    // largest y, left the smallest x). False when it was refused or the file could not be
    // created (reported); the export's later operations then do nothing.
    bool ExportGeometry(double top, double left, double bottom, double right, int viewKind);
    void ExportMoveTo(const TPoint3D& p);
    void ExportPolyline(const TPoint3D& p);
    void ExportFace(const std::array<TPoint3D, 4>& corners);
    void ExportText(const TPoint3D& p, const std::string& text, int16_t size);
    void ExportViewRotation(double a, double b, double c);
    void BeginExportGroup();
    void EndExportGroup();
    void BeginExportMesh(int columns, int rows);
    void ExportMeshVertex(const TPoint3D& p);
    void EndExportMesh();
    // B-spline surfaces and curves: IGES rational surfaces (128) and curves (126), curves
    // on a surface (142) and trimmed surfaces (144); a RenderMan NuPatch. For a trimmed
    // surface with n trimming curves call, in this order: BeginTrimmedSurfaceGroup(1, n),
    // BeginNurbsSurface, its points (first index fastest), EndNurbsSurface, then for each
    // curve i WriteIgesCurveOnSurface(i), the curve in the surface's parameters
    // (EndNurbsCurve(true)) and the same curve in space (EndNurbsCurve(false));
    // EndTrimmedSurfaceGroup. Without an open export, after an error or out of this order
    // each call does nothing.
    void BeginTrimmedSurfaceGroup(int trimmed, int curveCount);
    void EndTrimmedSurfaceGroup();
    // (lastU + 1) by (lastV + 1) points; an order above its point count is reduced.
    void BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV, const std::string& name);
    // Mapped into the exported view's axes like a segment's end unless `untransformed`;
    // points beyond the declared count are ignored.
    void AddNurbsControlPoint(double x, double y, double z, double w, bool untransformed);
    void EndNurbsSurface();
    void WriteIgesCurveOnSurface(int curve);
    // n + 1 points; IGES only.
    void BeginNurbsCurve(int n, int order);
    // Coordinates as given in the surface's parameter space, else scaled to the file.
    void EndNurbsCurve(bool parameterSpace);
    bool TrimmedGroupOpen() const { return trimmedGroup_; }
    int TrimmingCurveCount() const { return trimmingCurves_; }
    // Surfaces begun since the export started.
    int SurfaceCount() const { return surfaceCount_; }

    // Writes the trailer and puts the file in place: 1 when the file was written (or the
    // clipboard took the picture), 0 after a failure that has been reported (or a refused
    // start). Always closes the export.
    int EndExportGeometry();

    // For the format writers. Every writer does nothing once an error is recorded.
    void WriteExportInteger(int32_t value, int width);
    void WriteExportText(const std::string& text, int width);
    // CR stands for the line end of the options; any other character is written as it is.
    void WriteExportChar(char c);
    void EndLine() { WriteExportChar('\r'); }
    void WriteLine(const std::string& text) {
        WriteExportText(text, 0);
        EndLine();
    }
    // A line ended by a line feed, for the formats whose line end is not the user's choice.
    void WriteLineFeedLine(const std::string& text) {
        WriteExportText(text + "\n", 0);
        linePosition_ = 1;
        CheckExportError();
    }
    // `decimals` in the options' real notation, padded on the left to `width`;
    // nothing for a width of 0 or less.
    void WriteExportReal(double value, int width, int decimals);
    // Its text: `decimals` decimals, fixed (notation 1), scientific (0) or in the options'
    // real notation (-1); always with a point, and a zero never signed.
    std::string ExportRealText(double value, int decimals, int notation = -1) const;
    // Scientific with RealDecimals decimals and a three-digit exponent (1.500000e+000).
    std::string FormatExportReal(double value) const;
    // The text of a line end of the options; empty for a code outside 1 to 3.
    std::string LineEndText() const;
    // Reports the first error once and drops the partly written file; after each line.
    void CheckExportError();
    // The first write error of the export (0 while all went well).
    int ErrorCode() const { return error_; }
    int LinePosition() const { return linePosition_; }

    // A model point in the exported view's axes, in metres (z 0 in 2D output).
    TPoint3D MapPoint(const TPoint3D& p) const;
    void MapExportSegment(const TPoint3D& point, TPoint3D& from, TPoint3D& to) const;
    // Scale times unit factor: the multiplier of DXF, IGES and RenderMan coordinates.
    double LengthFactor() const { return options_.scale * options_.unitFactor; }
    // A length in points in output units, scaled like the coordinates so that texts keep
    // their size against the drawing; a text's height is 0.7 of its font size.
    double PointsToOutput(double points) const { return points / 2834.6456693 * LengthFactor(); }
    double TextHeight(int16_t size) const { return PointsToOutput(size * 0.7); }
    int ViewKind() const { return viewKind_; }
    int Is3D() const { return options_.is3D; }
    int Format() const { return options_.format; }
    const std::array<double, 4>& Bounds() const { return bounds_; }  // top, left, bottom, right
    std::time_t StartTime() const { return startTime_; }
    const TPoint3D& CurrentPoint() const { return current_; }
    bool GroupOpen() const { return groupOpen_; }
    bool MeshOpen() const { return meshOpen_; }
    int MeshColumns() const { return meshColumns_; }
    int MeshRows() const { return meshRows_; }

    // Picture coordinates in points of a point in metres (times 4 for PostScript).
    TIntPoint ToPicturePoint(double x, double y) const;
    // 1 when a picture of those bounds fits 16-bit coordinates (for PICT, the frame's width
    // and height too); else 0 after the message.
    int CheckPictureSize(double top, double left, double bottom, double right);
    const TIntRect& PictureFrame() const { return pictureFrame_; }

private:
    void StartExportPath(const TPoint3D& p);
    void Put(const std::string& text);
    void Finish();
    bool NurbsAllowed() const { return open_ && error_ == 0; }
    void ResetNurbs();

    TExportOptions options_;
    TExportProjection projection_;
    std::function<std::time_t()> clock_;
    std::function<double(const std::string&, int)> measure_;
    TPicturePng picturePng_;
    std::unique_ptr<TExportFormatWriter> format_;
    TBinaryDataFile file_;
    std::optional<ScopedPlainNumbers> plainNumbers_;
    bool busy_ = false;

    bool open_ = false;
    bool fileOpen_ = false;
    bool reported_ = false;
    int error_ = 0;
    int linePosition_ = 1;
    int viewKind_ = ExportView::Front;
    std::array<double, 4> bounds_{};
    TIntRect pictureFrame_;
    std::time_t startTime_ = 0;
    std::string layer_ = "0";
    int16_t colour_ = 0;
    TPoint3D current_;
    TPoint3D pending_;
    bool pendingStarted_ = false;
    bool groupOpen_ = false;
    bool meshOpen_ = false;
    int meshColumns_ = 0;
    int meshRows_ = 0;
    bool inSurface_ = false;
    bool inCurve_ = false;
    bool trimmedGroup_ = false;
    int trimmingCurves_ = 0;
    int surfaceCount_ = 0;
    std::size_t pointLimit_ = 0;
    std::vector<TNurbsPoint> nurbsPoints_;
};

// What each format writes; the writer calls these only while an export is open and no
// error is recorded. Points reach them in model coordinates unless named `mapped`.
class TExportFormatWriter {
public:
    explicit TExportFormatWriter(TGeometryExport& out) : out_(out) {}
    virtual ~TExportFormatWriter() = default;
    // The clipboard picture has no file; whether the clipboard took it.
    virtual bool WritesFile() const { return true; }
    virtual bool Delivered() const { return true; }
    virtual void Header() {}
    virtual void PathStart(const TPoint3D& mapped) { (void)mapped; }
    virtual void Segment(const TPoint3D& mappedFrom, const TPoint3D& mappedTo) {
        (void)mappedFrom;
        (void)mappedTo;
    }
    virtual void Face(const std::array<TPoint3D, 4>& corners) { (void)corners; }
    virtual void Text(const TPoint3D& mapped, const std::string& text, int16_t size) {
        (void)mapped;
        (void)text;
        (void)size;
    }
    virtual void ViewRotation(double a, double b, double c) {
        (void)a;
        (void)b;
        (void)c;
    }
    virtual void GroupBegin() {}
    virtual void GroupEnd() {}
    virtual void MeshBegin(int columns, int rows) {
        (void)columns;
        (void)rows;
    }
    virtual void MeshVertex(const TPoint3D& p) { (void)p; }
    virtual void MeshEnd() {}
    // B-splines; `points` as given to the writer, mapped unless they were untransformed.
    virtual void NurbsSurfaceBegin(const TNurbsDirection& u, const TNurbsDirection& v, const std::string& name) {
        (void)u;
        (void)v;
        (void)name;
    }
    virtual void NurbsControlPoint(const TNurbsPoint& p) { (void)p; }
    virtual void NurbsSurfaceEnd(const std::vector<TNurbsPoint>& points) { (void)points; }
    // Formats that write B-spline curves (and curves on surfaces).
    virtual bool TakesNurbsCurves() const { return false; }
    virtual void CurveOnSurface(int curve) { (void)curve; }
    virtual void NurbsCurveBegin(const TNurbsDirection& u) { (void)u; }
    virtual void NurbsCurveEnd(const std::vector<TNurbsPoint>& points, bool parameterSpace) {
        (void)points;
        (void)parameterSpace;
    }
    virtual void TrimmedGroupBegin() {}
    virtual void TrimmedGroupEnd() {}
    virtual void Trailer() {}

protected:
    TGeometryExport& out_;
};

}  // namespace bw
