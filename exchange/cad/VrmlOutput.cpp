// VRML 2.0: a headlight and one directional light, then one red, two-sided indexed face
// set per face. Corners are scaled by the drawing scale alone: VRML worlds are in metres.
#include <cstdint>
#include <string>

#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

// Field width of each coordinate. Coordinates also puts a blank between fields, so that a number
// too long for its field doesn't run into its neighbour.
constexpr int kNumberWidth = 12;

class TVrmlOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        Lines({"#VRML V2.0 utf8", "NavigationInfo{", "headlight TRUE", "}", "DirectionalLight {", "direction 0 0 -1}"});
    }

    // The corners are mapped into the view's axes and must come in order round the face, since the
    // fixed index list 0, 1, 2, 3 joins them as they were written; -1 ends the polygon.
    void Face(const std::array<TPoint3D, 4>& corners) override {
        Lines({"Shape {", "appearance Appearance {", "material Material { diffuseColor 1 0 0}", "}",
               "geometry IndexedFaceSet {", "solid FALSE", "coord Coordinate {", "point ["});
        for (int k = 0; k < 4; ++k) {
            TPoint3D ignored, mapped;
            out_.MapExportSegment(corners[k], ignored, mapped);
            Coordinates(mapped);
            if (k < 3) out_.WriteExportChar(',');
        }
        out_.EndLine();
        Lines({"]", "}", "coordIndex [ 0, 1, 2, 3, -1]", "}", "}"});
    }

    // Leaves the point list open. The vertices must follow, then MeshEnd, which closes the
    // brackets opened here. The two counts are ignored; MeshEnd asks the exporter for them.
    void MeshBegin(int, int) override {
        Lines({"Shape{", "appearance Appearance {", "material Material { diffuseColor 1 0 0}", "}",
               "geometry IndexedFaceSet {", "solid FALSE", "convex TRUE", "coord Coordinate {", "point ["});
    }

    // Mesh vertices are written as given, not mapped into the view's axes.
    void MeshVertex(const TPoint3D& p) override {
        Coordinates(p);
        // The last vertex gets a comma as well, which VRML reads as white space.
        out_.WriteExportChar(',');
        out_.EndLine();
    }

    void MeshEnd() override {
        Lines({"]", "}", "color Color {", "color [ 1 0 0]", "}"});
        out_.WriteExportText("coordIndex [ ", 0);
        const int64_t columns = out_.MeshColumns();
        for (int64_t i = 1; i < out_.MeshRows(); ++i) {
            for (int64_t j = 1; j < columns; ++j) {
                // Zero-based index of the cell's first corner, which holds only if the vertices
                // came row by row. With 4 columns, i = 2 and j = 1 give k = 4 and the quad
                // 4,5,9,8,-1. A mesh of one row or one column yields no quads.
                const int64_t k = (i - 1) * columns + (j - 1);
                out_.WriteExportText(std::to_string(k) + "," + std::to_string(k + 1) + "," +
                                         std::to_string(k + 1 + columns) + "," + std::to_string(k + columns) + ",-1,",
                                     0);
                out_.EndLine();
            }
        }
        out_.EndLine();
        Lines({" ]", "}", "}"});
    }

private:
    void Lines(std::initializer_list<const char*> lines) {
        for (const char* line : lines) out_.WriteLine(line);
    }
    void Coordinates(const TPoint3D& p) {
        const double s = out_.Options().scale;
        const int decimals = out_.Options().realDecimals;
        out_.WriteExportReal(p.x * s, kNumberWidth, decimals);
        out_.WriteExportChar(' ');
        out_.WriteExportReal(p.y * s, kNumberWidth, decimals);
        out_.WriteExportChar(' ');
        out_.WriteExportReal(p.z * s, kNumberWidth, decimals);
    }
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeVrmlOutput(TGeometryExport& out) { return std::make_unique<TVrmlOutput>(out); }

}  // namespace bw
