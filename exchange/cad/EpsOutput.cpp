// Encapsulated PostScript: the picture frame as the bounding box, then the drawing in
// the writer's quarter points, y downwards as in the other picture formats: a path per
// polyline, a closed outline per face and each text in Helvetica at its size. Lines end
// in a line feed whatever the line-end choice, which is the CAD formats'.
#include <string>

#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

constexpr int kQuarters = 4;  // picture units per point

class TEpsOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        const TIntRect& f = out_.PictureFrame();
        const std::initializer_list<std::string> lines = {
            "%!PS-Adobe-3.0 EPSF-3.0",
            "%%BoundingBox: " + Numbers({f.left, -f.bottom, f.right, -f.top}),
            "%%LanguageLevel: 1",
            "%%EndComments",
            "%%BeginProlog",
            "/M {moveto} bind def",
            "/L {lineto} bind def",
            "/S {stroke} bind def",
            "/C {closepath stroke} bind def",
            // text size x y T: the text upright again under the flipped axes
            "/T {gsave translate 1 -1 scale /Helvetica findfont exch scalefont setfont 0 0 moveto show grestore} "
            "bind def",
            "%%EndProlog",
            "gsave",
            "0.25 -0.25 scale",
            std::to_string(kQuarters) + " setlinewidth",
            "1 setlinecap 1 setlinejoin",
        };
        for (const std::string& line : lines) out_.WriteLineFeedLine(line);
    }

    void PathStart(const TPoint3D& mapped) override {
        EndPath();
        MoveTo(Point(mapped));
    }

    void Segment(const TPoint3D& mappedFrom, const TPoint3D& mappedTo) override {
        const TIntPoint from = Point(mappedFrom);
        if (!pathOpen_ || !(from == pen_)) MoveTo(from);
        pen_ = Point(mappedTo);
        out_.WriteLineFeedLine(Numbers({pen_.x, pen_.y}) + " L");
    }

    void Face(const std::array<TPoint3D, 4>& corners) override {
        EndPath();
        for (int k = 0; k < 4; ++k) {
            const TIntPoint p = Point(out_.MapPoint(corners[k]));
            out_.WriteLineFeedLine(Numbers({p.x, p.y}) + (k == 0 ? " M" : " L"));
        }
        out_.WriteLineFeedLine("C");
    }

    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        EndPath();
        const TIntPoint p = Point(mapped);
        out_.WriteLineFeedLine(StringLiteral(text) + " " + Numbers({size * kQuarters, p.x, p.y}) + " T");
    }

    void Trailer() override {
        EndPath();
        for (const char* line : {"grestore", "showpage", "%%EOF"}) out_.WriteLineFeedLine(line);
    }

private:
    TIntPoint Point(const TPoint3D& mapped) const { return out_.ToPicturePoint(mapped.x, mapped.y); }

    void MoveTo(const TIntPoint& p) {
        out_.WriteLineFeedLine(Numbers({p.x, p.y}) + " M");
        pen_ = p;
        pathOpen_ = true;
    }
    void EndPath() {
        if (pathOpen_) out_.WriteLineFeedLine("S");
        pathOpen_ = false;
    }

    static std::string Numbers(std::initializer_list<int32_t> values) {
        std::string text;
        for (int32_t v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
        return text;
    }
    // A PostScript string of the text.
    static std::string StringLiteral(const std::string& text) {
        std::string literal = "(";
        for (char c : PrintableAsciiText(text)) {
            if (c == '(' || c == ')' || c == '\\') literal += '\\';
            literal += c;
        }
        return literal + ")";
    }

    TIntPoint pen_;
    bool pathOpen_ = false;
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeEpsOutput(TGeometryExport& out) { return std::make_unique<TEpsOutput>(out); }

}  // namespace bw
