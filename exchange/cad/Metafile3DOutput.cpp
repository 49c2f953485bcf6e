// 3DMF in its text form: the metafile header, each polyline as a Line (two points) or a
// PolyLine, each face as a Polygon and each mesh as a TriMesh of two triangles per cell,
// every object in a Container of its own. Texts have no 3DMF object and are left out.
// Lines end in a line feed whatever the line-end choice, which is the CAD formats'.
#include <algorithm>
#include <string>
#include <vector>

#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

class TMetafile3DOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override { out_.WriteLineFeedLine("3DMetafile ( 1 6 Normal toc> )"); }

    void PathStart(const TPoint3D& mapped) override {
        EndPath();
        path_.push_back(mapped);
    }

    void Segment(const TPoint3D& mappedFrom, const TPoint3D& mappedTo) override {
        if (path_.empty() || !(path_.back() == mappedFrom)) {
            EndPath();
            path_.push_back(mappedFrom);
        }
        path_.push_back(mappedTo);
    }

    void Face(const std::array<TPoint3D, 4>& corners) override {
        EndPath();
        std::vector<TPoint3D> mapped;
        for (const TPoint3D& corner : corners) mapped.push_back(out_.MapPoint(corner));
        Object("Polygon", std::to_string(mapped.size()), mapped);
    }

    void Text(const TPoint3D&, const std::string&, int16_t) override { EndPath(); }

    void MeshBegin(int, int) override {
        EndPath();
        mesh_.clear();
    }
    void MeshVertex(const TPoint3D& p) override { mesh_.push_back(out_.MapPoint(p)); }

    // Vertices row by row; a cell (i, j) is the triangles (k, k+1, k+1+c) and (k, k+1+c, k+c).
    void MeshEnd() override {
        const int64_t columns = out_.MeshColumns();
        const int64_t rows = out_.MeshRows();
        if (columns < 2 || rows < 2 || static_cast<int64_t>(mesh_.size()) < columns * rows) return;
        mesh_.resize(static_cast<std::size_t>(columns * rows));
        const int64_t triangles = 2 * (columns - 1) * (rows - 1);
        Open("TriMesh");
        Line(std::to_string(triangles) + " 0 0 0 " + std::to_string(mesh_.size()) + " 0");
        for (int64_t i = 0; i + 1 < rows; ++i)
            for (int64_t j = 0; j + 1 < columns; ++j) {
                const int64_t k = i * columns + j;
                Line(Indices({k, k + 1, k + 1 + columns}));
                Line(Indices({k, k + 1 + columns, k + columns}));
            }
        for (const TPoint3D& p : mesh_) Line(Coordinates(p));
        TPoint3D low = mesh_.front(), high = mesh_.front();
        for (const TPoint3D& p : mesh_) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        Line(Coordinates(low) + " " + Coordinates(high) + " False");  // the bounding box, not empty
        Close();
        mesh_.clear();
    }

    void Trailer() override { EndPath(); }

private:
    void EndPath() {
        if (path_.size() == 2) Object("Line", "", path_);
        if (path_.size() > 2) Object("PolyLine", std::to_string(path_.size()), path_);
        path_.clear();
    }

    void Object(const char* name, const std::string& count, const std::vector<TPoint3D>& points) {
        Open(name);
        if (!count.empty()) Line(count);
        for (const TPoint3D& p : points) Line(Coordinates(p));
        Close();
    }
    void Open(const char* name) {
        out_.WriteLineFeedLine("Container (");
        out_.WriteLineFeedLine(std::string("  ") + name + " (");
    }
    void Close() {
        out_.WriteLineFeedLine("  )");
        out_.WriteLineFeedLine(")");
    }
    void Line(const std::string& text) { out_.WriteLineFeedLine("    " + text); }

    std::string Coordinates(const TPoint3D& p) const {
        const double f = out_.LengthFactor();
        const int decimals = out_.Options().realDecimals;
        return out_.ExportRealText(p.x * f, decimals, 1) + " " + out_.ExportRealText(p.y * f, decimals, 1) + " " +
               out_.ExportRealText(p.z * f, decimals, 1);
    }
    static std::string Indices(std::initializer_list<int64_t> indices) {
        std::string text;
        for (int64_t i : indices) text += (text.empty() ? "" : " ") + std::to_string(i);
        return text;
    }

    std::vector<TPoint3D> path_;
    std::vector<TPoint3D> mesh_;
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeMetafile3DOutput(TGeometryExport& out) {
    return std::make_unique<TMetafile3DOutput>(out);
}

}  // namespace bw
