// DXF: group-code lines and value lines, one ENTITIES section and nothing else, which
// every reader since R12 takes.
#include <string>

#include "exchange/cad/DxfReader.h"
#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

constexpr int kCoordinateWidth = 12;
constexpr int kFlagWidth = 6;
constexpr int kCodeWidth = 3;

// Text, numbers, layer, colour, the 2D/3D choice and the open group all belong to out_. The only
// state kept here is the count of polyline vertices, which ties PathStart, Segment and GroupEnd
// together.
class TDxfOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        // Says to the program's own reader that the points are the model's, in metres.
        Code(999);
        // IsOwnDrawing compares the file's very first pair with this text, so nothing may be
        // written before it and both sides must take it from OwnDrawingComment.
        out_.WriteLine(OwnDrawingComment());
        Code(0);
        out_.WriteLine("SECTION");
        Code(2);
        out_.WriteLine("ENTITIES");
    }

    void Trailer() override {
        Code(0);
        out_.WriteLine("ENDSEC");
        Code(0);
        out_.WriteLine("EOF");
    }

    // Inside a group, `from` is ignored because PathStart or the previous Segment has already
    // written it. A path A, B, C arrives as PathStart(A), Segment(A, B), Segment(B, C) and gives
    // three vertices.
    void Segment(const TPoint3D& from, const TPoint3D& to) override {
        if (out_.GroupOpen()) {
            Vertex(to, true, kPolylineVertex);
            ++vertices_;
            return;
        }
        const bool is3D = out_.Is3D() == 1;
        // ReadEntities takes both names the same way, so the option makes no difference when the
        // program reads its own file.
        EntityStart(is3D && out_.Options().dxfThreeDLine ? "3DLINE" : "LINE");
        Point(10, from, is3D);
        Point(11, to, is3D);
    }

    void PathStart(const TPoint3D& mapped) override {
        if (!out_.GroupOpen()) return;
        // A POLYLINE holds a single chain, so a second path in the same group closes the first
        // polyline and starts another.
        if (vertices_ > 0) out_.EndExportGroup();
        out_.BeginExportGroup();
        const bool is3D = out_.Is3D() == 1;
        Code(0);
        out_.WriteLine("POLYLINE");
        LayerAndColour();
        Code(66);
        Flag(1);
        // Only a placeholder: the positions are in the vertices.
        Point(10, {}, is3D);
        if (is3D) {
            Code(70);
            // Without this flag TDxfParser takes the polyline as flat and replaces the height of
            // each vertex by the header's.
            Flag(8);
        }
        Vertex(mapped, true, kPolylineVertex);
        vertices_ = 1;
    }

    // Nothing is written yet; the POLYLINE header waits for PathStart, so a group without a path
    // leaves no empty entity behind.
    void GroupBegin() override { vertices_ = 0; }
    void GroupEnd() override {
        if (vertices_ > 0) {
            Code(0);
            out_.WriteLine("SEQEND");
        }
        // Keeps a repeated call from writing a second SEQEND.
        vertices_ = 0;
    }

    // The corners come unmapped, unlike the points of Segment and Text. Corner k uses groups 10 +
    // k, 20 + k and 30 + k, so the third has 12, 22 and 32; z is written even for 2D output.
    void Face(const std::array<TPoint3D, 4>& corners) override {
        EntityStart("3DFACE");
        for (int k = 0; k < 4; ++k) {
            TPoint3D ignored, mapped;
            out_.MapExportSegment(corners[k], ignored, mapped);
            Point(10 + k, mapped, true);
        }
    }

    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        const bool is3D = out_.Is3D() == 1;
        EntityStart("TEXT");
        Point(10, mapped, is3D);
        Code(40);
        Real(out_.TextHeight(size));
        Code(1);
        out_.WriteLine(text);
    }

    // The counts are fixed in the header before any vertex, so exactly columns * rows calls of
    // MeshVertex must follow, then MeshEnd: 12 for 3 by 4.
    void MeshBegin(int columns, int rows) override {
        Code(0);
        out_.WriteLine("POLYLINE");
        LayerAndColour();
        Code(66);
        Flag(1);
        Code(70);
        Flag(16);
        Code(71);
        Flag(columns);
        Code(72);
        Flag(rows);
        Code(75);
        Flag(0);
    }

    void MeshVertex(const TPoint3D& p) override {
        TPoint3D ignored, mapped;
        out_.MapExportSegment(p, ignored, mapped);
        out_.WriteLine("0");
        out_.WriteLine("VERTEX");
        Code(8);
        out_.WriteLine(out_.GetExportLayer());
        Vertex(mapped, false, kMeshVertex);
    }

    // Mesh vertices leave vertices_ alone, so GroupEnd would not write this end.
    void MeshEnd() override {
        Code(0);
        out_.WriteLine("SEQEND");
    }

private:
    static constexpr int kPolylineVertex = 32;
    static constexpr int kMeshVertex = 64;

    void Code(int code) {
        out_.WriteExportInteger(code, kCodeWidth);
        out_.EndLine();
    }
    void Flag(int value) {
        out_.WriteExportInteger(value, kFlagWidth);
        out_.EndLine();
    }
    void Real(double value) {
        out_.WriteExportReal(value, kCoordinateWidth, out_.Options().realDecimals);
        out_.EndLine();
    }
    void LayerAndColour() {
        Code(8);
        out_.WriteLine(out_.GetExportLayer());
        // With no group 62 the entity takes the colour of its layer.
        if (out_.GetExportColour() > 0) {
            Code(62);
            Flag(out_.GetExportColour());
        }
    }
    // Entities begin with a bare "0", unlike the section markers.
    void EntityStart(const char* name) {
        out_.WriteLine("0");
        out_.WriteLine(name);
        LayerAndColour();
    }
    // Groups code, code + 10 and (in 3D) code + 20 of a mapped point, in output units.
    void Point(int code, const TPoint3D& p, bool withZ) {
        // With a factor of 1000, an x of 2.5 is written as 2500.
        const double f = out_.LengthFactor();
        Code(code);
        Real(p.x * f);
        Code(code + 10);
        Real(p.y * f);
        if (withZ) {
            Code(code + 20);
            Real(p.z * f);
        }
    }
    // A polyline vertex: its layer and colour, x and y, and in 3D z and the vertex flag;
    // a mesh vertex always carries z and has no colour group.
    void Vertex(const TPoint3D& mapped, bool polyline, int flag) {
        const bool is3D = out_.Is3D() == 1;
        if (polyline) {
            out_.WriteLine("0");
            out_.WriteLine("VERTEX");
            LayerAndColour();
        }
        Point(10, mapped, is3D || !polyline);
        if (is3D || !polyline) {
            Code(70);
            Flag(flag);
        }
    }

    // Above zero, a POLYLINE header is written and its SEQEND still due.
    int vertices_ = 0;
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeDxfOutput(TGeometryExport& out) { return std::make_unique<TDxfOutput>(out); }

}  // namespace bw
