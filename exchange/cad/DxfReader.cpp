#include "exchange/cad/DxfReader.h"

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "controls/BusyState.h"
#include "core/files/BinaryDataFile.h"
#include "core/geometry/Vector3D.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "exchange/ExchangeFileText.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/ImportConfigurations.h"
#include "exchange/cad/ImportDialogs.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr size_t kLongestLine = 4000;
// A tiny segment length or a huge arc would otherwise ask for millions of lines.
constexpr double kMostArcSegments = 10000;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// A flags value (rounded, halves away from zero); one no flags can hold has none set.
int64_t Flags(double v) {
    const double r = std::round(v);
    return std::fabs(r) < 1e15 ? static_cast<int64_t>(r) : 0;
}

// The world point of a point given in an entity's own coordinate system, whose Z axis is
// the extrusion direction (the drawing format's arbitrary-axis rule).
class TEntityAxes {
public:
    explicit TEntityAxes(TPoint3D normal) {
        const double length = Length3(normal);
        if (!(length > 0) || !std::isfinite(length)) return;
        n_ = ScaledVector(normal, 1.0 / length);
        constexpr double kNearAxis = 1.0 / 64.0;
        const TPoint3D worldY{0, 1, 0}, worldZ{0, 0, 1};
        ax_ = Cross3(std::fabs(n_.x) < kNearAxis && std::fabs(n_.y) < kNearAxis ? worldY : worldZ, n_);
        ax_ = ScaledVector(ax_, 1.0 / Length3(ax_));
        ay_ = Cross3(n_, ax_);
        ay_ = ScaledVector(ay_, 1.0 / Length3(ay_));
    }
    TPoint3D ToWorld(const TPoint3D& p) const {
        return AddVectors(AddVectors(ScaledVector(ax_, p.x), ScaledVector(ay_, p.y)), ScaledVector(n_, p.z));
    }

private:
    TPoint3D ax_{1, 0, 0}, ay_{0, 1, 0}, n_{0, 0, 1};
};

// A group code line: an integer, right-aligned or not; anything else is no code (-1).
int32_t GroupCode(const std::string& line) {
    size_t first = line.find_first_not_of(' ');
    size_t last = line.find_last_not_of(' ');
    if (first == std::string::npos) return -1;
    std::string_view digits(line.data() + first, last - first + 1);
    if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    return ParseInteger(line);
}

class TDxfParser {
public:
    TDxfParser(std::string_view text, TImportOptions& options, TDXFGeometry& geometry)
        : text_(text), options_(options), geometry_(geometry) {}

    // The first pair, comments included.
    bool BeginsWithComment(std::string_view comment) {
        ReadTextLine(codeText_);
        code_ = GroupCode(codeText_);
        ReadTextLine(value_);
        return end_ == 0 && code_ == 999 && value_ == comment;
    }

    bool BeginsLikeDxf() {
        ReadPair();
        return code_ == 0 && value_ == "SECTION";
    }

    int Run() {
        if (!BeginsLikeDxf()) return DxfRead::NotDxf;
        while (end_ == 0 && !(code_ == 2 && value_ == "ENTITIES")) ReadPair();
        // A drawing without entities is an empty drawing.
        if (end_ != 0) return DxfRead::Ok;
        ReadPair();
        while (end_ == 0) {
            if (code_ != 0) {
                ReadPair();
            } else if (value_ == "LINE" || value_ == "3DLINE") {
                ReadLine();
            } else if (value_ == "CIRCLE") {
                ReadCircle();
            } else if (value_ == "POLYLINE") {
                ReadPolyline();
            } else if (value_ == "3DFACE") {
                ReadFace();
            } else if (value_ == "ARC") {
                ReadArc();
            } else if (value_ == "ENDSEC") {
                return DxfRead::Ok;
            } else {
                ReadPair();
            }
        }
        return DxfRead::Truncated;
    }

private:
    // One line of text: LF, CR LF or a lone CR ends it; a NUL byte, the end of the text or
    // a line over the limit ends the reading.
    void ReadTextLine(std::string& line) {
        line.clear();
        end_ = 0;
        for (;;) {
            const int byte = pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : 0;
            if (byte == 0) {
                end_ = -1;
                return;
            }
            if (byte == '\n') return;
            if (byte == '\r') {
                if (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\0')) ++pos_;
                return;
            }
            line.push_back(static_cast<char>(byte));
            if (line.size() > kLongestLine) {
                end_ = -1;
                return;
            }
        }
    }

    void ReadPair() {
        do {
            PumpProgress();
            ReadTextLine(codeText_);
            code_ = GroupCode(codeText_);
            ReadTextLine(value_);
            // The file's numbers always carry a point, whatever the user's separator.
            number_ = 0;
            if (!ParseRealLocaleFree(value_, number_) || !std::isfinite(number_)) number_ = 0;
        } while (code_ == 999 && end_ == 0);
    }

    // Reads the pairs of the current entity up to the next group 0, handing each to take.
    template <class Take>
    void ReadEntity(Take take) {
        ReadPair();
        while (code_ != 0 && end_ == 0) {
            take(code_, number_);
            ReadPair();
        }
    }

    // Sets the coordinate of point `at` (0, 1, ...) that code names, for codes base+10*k+at.
    static bool SetCoordinate(int code, int base, double value, std::vector<TPoint3D>& points) {
        const int at = code - base;
        const int axis = at / 10;
        const int which = at % 10;
        if (at < 0 || axis > 2 || which >= static_cast<int>(points.size())) return false;
        double& c = axis == 0 ? points[size_t(which)].x : axis == 1 ? points[size_t(which)].y : points[size_t(which)].z;
        c = value;
        return true;
    }

    void AddPoint(const TPoint3D& p) {
        if (end_ != 0) return;
        const TDXFPoint mapped{static_cast<float>(options_.MapX(p.x, p.y, p.z)),
                               static_cast<float>(options_.MapY(p.x, p.y, p.z)),
                               static_cast<float>(options_.MapZ(p.x, p.y, p.z))};
        // Beyond what a stored coordinate holds: the entity is damaged and adds nothing.
        if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y) || !std::isfinite(mapped.z)) outOfRange_ = true;
        buffer_.push_back(mapped);
    }

    // The buffered points for an entity of at least two; false (buffer emptied) otherwise.
    bool TakeBuffer() {
        const bool usable = end_ == 0 && !outOfRange_ && buffer_.size() >= 2;
        outOfRange_ = false;
        if (!usable) buffer_.clear();
        return usable;
    }

    void EndLine() {
        if (TakeBuffer()) geometry_.lines.push_back({buffer_[0], buffer_[1]});
        buffer_.clear();
    }

    void EndCircle() {
        if (TakeBuffer()) geometry_.circles.push_back({buffer_[0], buffer_[1]});
        buffer_.clear();
    }

    void EndPolyline(int32_t closed) {
        if (TakeBuffer()) geometry_.polylines.push_back({closed, buffer_});
        buffer_.clear();
    }

    void ReadLine() {
        std::vector<TPoint3D> ends(2);
        ReadEntity([&](int code, double v) { SetCoordinate(code, 10, v, ends); });
        AddPoint(ends[0]);
        AddPoint(ends[1]);
        EndLine();
    }

    void ReadCircle() {
        std::vector<TPoint3D> centre(1);
        TPoint3D radius;
        ReadEntity([&](int code, double v) {
            if (code == 40) radius = {v, v, v};
            else SetCoordinate(code, 10, v, centre);
        });
        AddPoint(centre[0]);
        AddPoint(radius);
        EndCircle();
    }

    void ReadFace() {
        std::vector<TPoint3D> corners(4);
        ReadEntity([&](int code, double v) { SetCoordinate(code, 10, v, corners); });
        for (const auto& c : corners) AddPoint(c);
        EndPolyline(1);
    }

    void ReadPolyline() {
        std::vector<TPoint3D> base(1);
        int64_t flags = 0;
        ReadEntity([&](int code, double v) {
            if (code == 70) flags = Flags(v);
            else SetCoordinate(code, 10, v, base);
        });
        const int32_t closed = (flags & 1) != 0 ? 1 : 0;
        // A flat polyline (neither a 3D polyline nor a mesh) lies at the header's elevation,
        // whatever its vertices say.
        constexpr int64_t k3DPolyline = 8, k3DMesh = 16, kPolyfaceMesh = 64;
        const bool flat = (flags & (k3DPolyline | k3DMesh | kPolyfaceMesh)) == 0;
        // A header without vertices is no polyline; what follows is read as itself.
        if (end_ != 0 || value_ != "VERTEX") return;
        while (end_ == 0 && value_ == "VERTEX") {
            // The header's point holds the elevation a vertex may leave out.
            std::vector<TPoint3D> vertex = base;
            bool seen = false;
            ReadEntity([&](int code, double v) {
                if (code == 10) seen = true;
                SetCoordinate(code, 10, v, vertex);
            });
            if (flat) vertex[0].z = base[0].z;
            if (seen) AddPoint(vertex[0]);
        }
        EndPolyline(closed);
    }

    void ReadArc() {
        std::vector<TPoint3D> centre(1);
        TPoint3D normal{0, 0, 1};
        double r = 0, a0 = 0, a1 = 360;
        ReadEntity([&](int code, double v) {
            if (code == 40) r = v;
            else if (code == 50) a0 = v;
            else if (code == 51) a1 = v;
            else if (code == 210) normal.x = v;
            else if (code == 220) normal.y = v;
            else if (code == 230) normal.z = v;
            else SetCoordinate(code, 10, v, centre);
        });
        if (end_ != 0) return;
        if (a0 > a1) a1 += 360;
        a0 *= kDegrees;
        a1 *= kDegrees;
        const double length = std::fabs(a1 - a0) * r * options_.UnitFactor();
        const double segment = options_.ArcSegmentLength();
        double n = 1;
        if (segment > 0 && std::isfinite(length / segment)) n = std::fmin(std::fmax(1.0, std::round(length / segment)), kMostArcSegments);
        const int count = static_cast<int>(n);
        const TEntityAxes axes(normal);
        const double rf = static_cast<float>(r);
        const TPoint3D& c = centre[0];
        auto at = [&](double angle) { return axes.ToWorld({std::cos(angle) * rf + c.x, std::sin(angle) * rf + c.y, c.z}); };
        TPoint3D p = at(a0);
        for (int i = 1; i <= count; ++i) {
            const TPoint3D q = at(a0 + (static_cast<double>(i) / count) * (a1 - a0));
            AddPoint(p);
            AddPoint(q);
            EndLine();
            p = q;
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    TImportOptions& options_;
    TDXFGeometry& geometry_;
    std::vector<TDXFPoint> buffer_;
    bool outOfRange_ = false;
    std::string codeText_;
    std::string value_;
    int32_t code_ = 0;
    double number_ = 0;
    int end_ = 0;
};

}  // namespace

int ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry) {
    geometry = {};
    try {
        return TDxfParser(text, options, geometry).Run();
    } catch (const std::bad_alloc&) {
        geometry = {};
        return DxfRead::OutOfMemory;
    }
}

bool LooksLikeDXF(std::string_view text) {
    TImportOptions unused;
    TDXFGeometry none;
    return TDxfParser(text, unused, none).BeginsLikeDxf();
}

std::string OwnDrawingComment() { return ProgramName(); }

bool IsOwnDrawing(std::string_view text) {
    TImportOptions unused;
    TDXFGeometry none;
    return TDxfParser(text, unused, none).BeginsWithComment(OwnDrawingComment());
}

namespace {

// For the program's own drawing the dialog opens on the configuration that keeps its
// points; unless the user chose another there, the format keeps its choice for other files.
class TOwnDrawingChoice {
public:
    TOwnDrawingChoice(TImportOptions& options, bool own) : options_(options) {
        options_.BindCurrentFormat();
        before_ = options_.CurrentNumber();
        offered_ = own ? options_.FirstKeepingFilePoints() : 0;
        if (offered_ != 0) options_.SelectConfiguration(offered_);
    }
    ~TOwnDrawingChoice() {
        if (offered_ != 0 && options_.CurrentNumber() == offered_ && before_ <= options_.GetConfigurationCount())
            options_.SelectConfiguration(before_);
    }
    TOwnDrawingChoice(const TOwnDrawingChoice&) = delete;
    TOwnDrawingChoice& operator=(const TOwnDrawingChoice&) = delete;

private:
    TImportOptions& options_;
    int before_ = 1;
    int offered_ = 0;
};

}  // namespace

void ReportDXFRead(int result) {
    if (result == DxfRead::NotDxf) ShowErrorMessage(0, texts::DxfReader::NotDxf);
    else if (result == DxfRead::OutOfMemory) ShowErrorMessage(0, texts::DxfReader::OutOfMemory);
    else if (result == DxfRead::Truncated) ShowErrorMessage(0, texts::ImportTexts::Truncated);
}

int ReadDXFFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis) {
    ClearDXFGeometry();
    std::string text;
    int result = DxfRead::Ok;
    switch (ReadExchangeFileText(file, text)) {
        case FileTextRead::FileError: return DxfRead::FileError;
        case FileTextRead::OutOfMemory: result = DxfRead::OutOfMemory; break;
        default:
            // The user is asked how to map the drawing only when there is one to map.
            if (!LooksLikeDXF(text)) {
                result = DxfRead::NotDxf;
                break;
            }
            SetImportFormat("DXF", ImportFormatKind::Dxf);
            TOwnDrawingChoice choice(ImportOptions(), IsOwnDrawing(text));
            if (!RunImportOptions(" " + GetStrMenuText(texts::DxfReader::DxfFile), relabelAxes, hideThirdAxis))
                return DxfRead::Cancelled;
            result = ParseDXF(text, ImportOptions(), DXFGeometry());
    }
    ReportDXFRead(result);
    return result;
}

}  // namespace bw
