#include "exchange/cad/DxfReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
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
#include "platform/MessageBox.h"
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

// Pieces of about the segment length for an arc of that length: at least one, at most
// kMostArcSegments.
double ArcPieces(double metres, double segment) {
    if (!(segment > 0) || !std::isfinite(metres / segment)) return 1;
    return std::fmin(std::fmax(1.0, std::round(metres / segment)), kMostArcSegments);
}

// A value as a message shows it: the file's text, cut short when long.
std::string Shown(const std::string& value) {
    constexpr size_t kShownLength = 40;
    return value.size() <= kShownLength ? value : value.substr(0, kShownLength) + "...";
}

// The name an entity kind is counted under: the file's when a drawing could hold it, else
// one name for all the others, so that a damaged file cannot list thousands.
std::string KindName(const std::string& value, size_t kindsSoFar) {
    constexpr size_t kLongestName = 32, kMostKinds = 100;
    const bool plain = !value.empty() && value.size() <= kLongestName && kindsSoFar < kMostKinds &&
                       value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-$") ==
                           std::string::npos;
    return plain ? value : GetStrMenuText(texts::ImportTexts::Unnamed);
}

class TDxfParser {
public:
    // With a count, the parser counts the members the drawing would make and stores nothing
    // but the kinds it leaves out.
    TDxfParser(std::string_view text, TImportOptions& options, TDXFGeometry& geometry, double arcSegment = 0,
               TDxfMemberCount* count = nullptr)
        : text_(text), options_(options), geometry_(geometry), arcSegment_(arcSegment), count_(count) {}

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

    // Section after section to the end-of-file marker; every ENTITIES section is read.
    TDxfParse Run() {
        if (!BeginsLikeDxf()) return {DxfRead::NotDxf, 0, {}};
        unitFactor_ = options_.UnitFactor();
        while (end_ == 0) {
            if (code_ == 0 && value_ == "EOF") return {DxfRead::Ok, 0, {}};
            if (code_ == 0 && value_ == "SECTION") {
                ReadPair();
                if (end_ == 0 && code_ == 2 && value_ == "ENTITIES") ReadEntities();
                else SkipSection();
            } else {
                ReadPair();
            }
        }
        return refused_ ? refusal_ : TDxfParse{DxfRead::Truncated, 0, {}};
    }

private:
    void ReadEntities() {
        ReadPair();
        while (end_ == 0) {
            if (code_ != 0) {
                ReadPair();
                continue;
            }
            if (value_ == "ENDSEC") {
                ReadPair();
                return;
            }
            // A file without the section's end still ends with its marker.
            if (value_ == "EOF") return;
            entityLine_ = codeLine_;
            entityKind_ = value_;
            if (value_ == "LINE" || value_ == "3DLINE") {
                ReadLine();
            } else if (value_ == "CIRCLE") {
                ReadCircle();
            } else if (value_ == "POLYLINE") {
                ReadPolyline();
            } else if (value_ == "LWPOLYLINE") {
                ReadLightPolyline();
            } else if (value_ == "3DFACE") {
                ReadFace();
            } else if (value_ == "ARC") {
                ReadArc();
            } else {
                LeaveOut();
                ReadPair();
            }
        }
    }

    void SkipSection() {
        while (end_ == 0 && !(code_ == 0 && value_ == "ENDSEC")) ReadPair();
        if (end_ == 0) ReadPair();
    }

    void LeaveOut() { ++geometry_.leftOut[KindName(entityKind_, geometry_.leftOut.size())]; }

    // The drawing cannot be read: the first refusal stands and the reading ends.
    void Refuse(int line, std::string reason) {
        if (refused_) return;
        refused_ = true;
        refusal_ = {DxfRead::Refused, line, std::move(reason)};
        end_ = 1;
    }

    // One line of text: LF, CR LF or a lone CR ends it; a NUL byte, the end of the text or
    // a line over the limit ends the reading.
    void ReadTextLine(std::string& line) {
        line.clear();
        end_ = 0;
        ++lineNumber_;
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
        if (refused_) return;
        do {
            PumpProgress();
            codeLine_ = lineNumber_ + 1;
            ReadTextLine(codeText_);
            code_ = GroupCode(codeText_);
            ReadTextLine(value_);
            // The file's numbers always carry a point, whatever the user's separator; a
            // number is the whole value, blanks aside.
            size_t used = 0;
            isNumber_ = ParseRealLocaleFree(value_, number_, &used) && std::isfinite(number_) &&
                        value_.find_first_not_of(' ', used) == std::string::npos;
            if (!isNumber_) number_ = 0;
        } while (code_ == 999 && end_ == 0);
    }

    // Reads the pairs of the current entity up to the next group 0, handing each to take,
    // which says whether the entity uses it: a value used that is no number refuses the
    // drawing.
    template <class Take>
    void ReadEntity(Take take) {
        ReadPair();
        while (code_ != 0 && end_ == 0) {
            if (take(code_, number_) && !isNumber_)
                Refuse(codeLine_ + 1, FormatStrMenuText(texts::TextModelReasons::NotANumber, Shown(value_)));
            ReadPair();
        }
    }

    // A length of the file that no stored coordinate can hold refuses the drawing.
    bool Length(double value) {
        if (std::fabs(value) * unitFactor_ > std::numeric_limits<float>::max())
            Refuse(codeLine_ + 1, FormatStrMenuText(texts::ImportTexts::BeyondRange, Shown(value_), std::to_string(code_)));
        return true;
    }

    // Sets the coordinate of point `at` (0, 1, ...) that code names, for codes base+10*k+at.
    bool SetCoordinate(int code, int base, double value, std::vector<TPoint3D>& points) {
        const int at = code - base;
        const int axis = at / 10;
        const int which = at % 10;
        if (at < 0 || axis > 2 || which >= static_cast<int>(points.size())) return false;
        double& c = axis == 0 ? points[size_t(which)].x : axis == 1 ? points[size_t(which)].y : points[size_t(which)].z;
        c = value;
        return Length(value);
    }

    void AddPoint(const TPoint3D& p) {
        if (end_ != 0) return;
        const TDXFPoint mapped{static_cast<float>(options_.MapX(p.x, p.y, p.z)),
                               static_cast<float>(options_.MapY(p.x, p.y, p.z)),
                               static_cast<float>(options_.MapZ(p.x, p.y, p.z))};
        // A point made of coordinates that fit (an arc's) may still lie beyond them.
        if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y) || !std::isfinite(mapped.z)) {
            Refuse(entityLine_, FormatStrMenuText(texts::ImportTexts::PointBeyondRange, entityKind_));
            return;
        }
        buffer_.push_back(mapped);
    }

    // The buffered points for an entity of at least two; false (buffer emptied) otherwise.
    bool TakeBuffer() {
        const bool usable = end_ == 0 && buffer_.size() >= 2;
        if (!usable) buffer_.clear();
        return usable;
    }

    void EndLine() {
        if (TakeBuffer()) {
            if (count_) ++count_->straight;
            else geometry_.lines.push_back({buffer_[0], buffer_[1]});
        }
        buffer_.clear();
    }

    void EndCircle() {
        if (TakeBuffer() && !count_) geometry_.circles.push_back({buffer_[0], buffer_[1]});
        buffer_.clear();
    }

    // A polyline of fewer than two points is left out.
    void EndPolyline(int32_t closed) {
        if (TakeBuffer()) {
            if (count_) count_->straight += static_cast<int64_t>(buffer_.size()) - (closed ? 0 : 1);
            else geometry_.polylines.push_back({closed, buffer_});
        } else if (end_ == 0) {
            LeaveOut();
        }
        buffer_.clear();
    }

    void ReadLine() {
        std::vector<TPoint3D> ends(2);
        ReadEntity([&](int code, double v) { return SetCoordinate(code, 10, v, ends); });
        AddPoint(ends[0]);
        AddPoint(ends[1]);
        EndLine();
    }

    void ReadCircle() {
        std::vector<TPoint3D> centre(1);
        TPoint3D radius;
        ReadEntity([&](int code, double v) {
            if (code != 40) return SetCoordinate(code, 10, v, centre);
            radius = {v, v, v};
            return Length(v);
        });
        AddPoint(centre[0]);
        AddPoint(radius);
        EndCircle();
    }

    void ReadFace() {
        std::vector<TPoint3D> corners(4);
        ReadEntity([&](int code, double v) { return SetCoordinate(code, 10, v, corners); });
        for (const auto& c : corners) AddPoint(c);
        EndPolyline(1);
    }

    void ReadPolyline() {
        std::vector<TPoint3D> base(1);
        int64_t flags = 0;
        ReadEntity([&](int code, double v) {
            if (code != 70) return SetCoordinate(code, 10, v, base);
            flags = Flags(v);
            return true;
        });
        const int32_t closed = (flags & 1) != 0 ? 1 : 0;
        // A flat polyline (neither a 3D polyline nor a mesh) lies at the header's elevation,
        // whatever its vertices say.
        constexpr int64_t k3DPolyline = 8, k3DMesh = 16, kPolyfaceMesh = 64;
        const bool flat = (flags & (k3DPolyline | k3DMesh | kPolyfaceMesh)) == 0;
        // A header without vertices is no polyline; what follows is read as itself.
        if (end_ != 0) return;
        if (value_ != "VERTEX") {
            LeaveOut();
            return;
        }
        while (end_ == 0 && value_ == "VERTEX") {
            // The header's point holds the elevation a vertex may leave out.
            std::vector<TPoint3D> vertex = base;
            bool seen = false;
            ReadEntity([&](int code, double v) {
                if (code == 10) seen = true;
                return SetCoordinate(code, 10, v, vertex);
            });
            if (flat) vertex[0].z = base[0].z;
            if (seen) AddPoint(vertex[0]);
        }
        EndPolyline(closed);
        // The sequence's end belongs to the polyline.
        if (end_ == 0 && value_ == "SEQEND") ReadPair();
    }

    // The polyline of newer files: its vertices in one entity, each 10 beginning one, in
    // the entity's own axes at its elevation.
    void ReadLightPolyline() {
        std::vector<TPoint3D> vertices;
        TPoint3D normal{0, 0, 1};
        double elevation = 0, named = 0;
        bool countNamed = false;
        int64_t flags = 0;
        ReadEntity([&](int code, double v) {
            switch (code) {
                case 10: vertices.push_back({v, 0, 0}); return Length(v);
                case 20:
                    if (!vertices.empty()) vertices.back().y = v;
                    return Length(v);
                case 38: elevation = v; return Length(v);
                case 70: flags = Flags(v); return true;
                case 90:
                    named = v;
                    countNamed = true;
                    return true;
                case 210: normal.x = v; return true;
                case 220: normal.y = v; return true;
                case 230: normal.z = v; return true;
                default: return false;
            }
        });
        if (end_ != 0) return;
        if (countNamed && named != static_cast<double>(vertices.size())) {
            Refuse(entityLine_, FormatStrMenuText(texts::ImportTexts::VertexCount, Shown(std::to_string(Flags(named))),
                                                  std::to_string(vertices.size())));
            return;
        }
        const TEntityAxes axes(normal);
        for (const TPoint3D& v : vertices) AddPoint(axes.ToWorld({v.x, v.y, elevation}));
        EndPolyline((flags & 1) != 0 ? 1 : 0);
    }

    void ReadArc() {
        std::vector<TPoint3D> centre(1);
        TPoint3D normal{0, 0, 1};
        double r = 0, a0 = 0, a1 = 360;
        ReadEntity([&](int code, double v) {
            switch (code) {
                case 40: r = v; return Length(v);
                case 50: a0 = v; return true;
                case 51: a1 = v; return true;
                case 210: normal.x = v; return true;
                case 220: normal.y = v; return true;
                case 230: normal.z = v; return true;
                default: return SetCoordinate(code, 10, v, centre);
            }
        });
        if (end_ != 0) return;
        if (a0 > a1) a1 += 360;
        a0 *= kDegrees;
        a1 *= kDegrees;
        const double length = std::fabs(a1 - a0) * r * unitFactor_;
        if (count_) {
            count_->arcMetres.push_back(length);
            return;
        }
        const int count = static_cast<int>(ArcPieces(length, arcSegment_));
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
    double arcSegment_ = 0;
    TDxfMemberCount* count_ = nullptr;
    double unitFactor_ = 1;
    std::vector<TDXFPoint> buffer_;
    std::string codeText_;
    std::string value_;
    int32_t code_ = 0;
    double number_ = 0;
    bool isNumber_ = false;
    int end_ = 0;
    int lineNumber_ = 0;
    int codeLine_ = 0;
    int entityLine_ = 0;
    std::string entityKind_;
    bool refused_ = false;
    TDxfParse refusal_;
};

}  // namespace

TDxfParse ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry, double arcSegment) {
    geometry = {};
    try {
        TDxfParse result = TDxfParser(text, options, geometry, arcSegment).Run();
        if (result.status == DxfRead::Refused) geometry = {};
        return result;
    } catch (const std::bad_alloc&) {
        geometry = {};
        return {DxfRead::OutOfMemory, 0, {}};
    }
}

TDxfParse ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry) {
    return ParseDXF(text, options, geometry, options.ArcSegmentLength());
}

int64_t TDxfMemberCount::Members(double arcSegment) const {
    int64_t members = straight;
    for (const double metres : arcMetres) members += static_cast<int64_t>(ArcPieces(metres, arcSegment));
    return members;
}

TDxfParse CountDXFMembers(std::string_view text, TImportOptions& options, TDxfMemberCount& count) {
    count = {};
    TDXFGeometry leftOut;
    try {
        return TDxfParser(text, options, leftOut, 0, &count).Run();
    } catch (const std::bad_alloc&) {
        count = {};
        return {DxfRead::OutOfMemory, 0, {}};
    }
}

namespace {

// Lengths of 1, 2 and 5 times a power of ten, numbered upwards: rung k.
double RungLength(int k) {
    const int decade = k >= 0 ? k / 3 : -((2 - k) / 3);
    const int step = k - 3 * decade;
    return (step == 0 ? 1 : step == 1 ? 2 : 5) * std::pow(10.0, decade);
}

// The first rung longer than length (> 0).
int RungAbove(double length) {
    int k = 3 * static_cast<int>(std::floor(std::log10(length))) - 3;
    while (RungLength(k) <= length) ++k;
    return k;
}

std::string Metres(double length) {
    std::ostringstream text;
    text << length;
    return text.str();
}

bool AskOkCancel(const std::string& text) {
    plat::MessageRequest request;
    request.text = text;
    request.buttons = plat::Buttons::OkCancel;
    request.icon = plat::Icon::Question;
    return plat::ShowMessage(request) == plat::Answer::Ok;
}

}  // namespace

std::optional<double> ChooseArcSegment(const TDxfMemberCount& count, double arcSegment) {
    const int64_t members = count.Members(arcSegment);
    if (members <= kMostDxfMembers) return arcSegment;
    const std::string many = std::to_string(members), most = std::to_string(kMostDxfMembers);
    // At one piece an arc, no segment length makes fewer.
    const int64_t fewest = count.straight + static_cast<int64_t>(count.arcMetres.size());
    if (fewest > kMostDxfMembers || !(arcSegment > 0)) {
        if (AskOkCancel(FormatStrMenuText(texts::ImportTexts::TooManyMembers, many, most))) return arcSegment;
        return std::nullopt;
    }
    // An arc of length L makes at most 1 + L / s pieces, so s = (all arcs' length) / (room
    // left beyond one piece an arc) is coarse enough; the finest rung that is lies between.
    double metres = 0;
    for (const double m : count.arcMetres) metres += m;
    const double room = static_cast<double>(kMostDxfMembers - fewest);
    constexpr double kLongest = 1e300;
    const double enough = room > 0 && std::isfinite(metres / room) ? std::fmin(metres / room, kLongest) : kLongest;
    int fine = RungAbove(arcSegment), coarse = std::max(fine, RungAbove(enough));
    while (count.Members(RungLength(coarse)) > kMostDxfMembers && RungLength(coarse) < kLongest) ++coarse;
    while (fine < coarse) {
        const int middle = fine + (coarse - fine) / 2;
        if (count.Members(RungLength(middle)) <= kMostDxfMembers) coarse = middle;
        else fine = middle + 1;
    }
    const double coarser = RungLength(coarse);
    if (!AskOkCancel(FormatStrMenuText(texts::ImportTexts::CoarserArcs, many, Metres(arcSegment), most, Metres(coarser))))
        return std::nullopt;
    return coarser;
}

bool LooksLikeDXF(std::string_view text) {
    TImportOptions unused;
    TDXFGeometry none;
    return TDxfParser(text, unused, none).BeginsLikeDxf();
}

bool IsBinaryDXF(std::string_view text) {
    // The sentinel that opens such a file, after the writer's name.
    constexpr std::string_view kSentinel("Binary DXF\r\n\x1a\0", 14);
    constexpr size_t kLongestName = 16;
    const size_t at = text.substr(0, kLongestName + kSentinel.size()).find(kSentinel);
    return at != std::string_view::npos;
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

void ReportDXFRead(const TDxfParse& result) {
    if (result.status == DxfRead::NotDxf) ShowErrorMessage(0, texts::DxfReader::NotDxf);
    else if (result.status == DxfRead::Binary) ShowErrorMessage(0, texts::ImportTexts::Binary);
    else if (result.status == DxfRead::OutOfMemory) ShowErrorMessage(0, texts::DxfReader::OutOfMemory);
    else if (result.status == DxfRead::Truncated) ShowErrorMessage(0, texts::ImportTexts::Truncated);
    else if (result.status == DxfRead::Refused)
        ShowErrorText(0, GetStrMenuText(texts::ImportTexts::Refused) + "\n" +
                             FormatStrMenuText(texts::TextModelReasons::LineReason, std::to_string(result.line), result.reason));
}

int ReadDXFFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis) {
    ClearDXFGeometry();
    std::string text;
    TDxfParse result;
    switch (ReadExchangeFileText(file, text)) {
        case FileTextRead::FileError: return DxfRead::FileError;
        case FileTextRead::OutOfMemory: result.status = DxfRead::OutOfMemory; break;
        default: {
            // The user is asked how to map the drawing only when there is one to map.
            if (!LooksLikeDXF(text)) {
                result.status = IsBinaryDXF(text) ? DxfRead::Binary : DxfRead::NotDxf;
                break;
            }
            SetImportFormat("DXF", ImportFormatKind::Dxf);
            TOwnDrawingChoice choice(ImportOptions(), IsOwnDrawing(text));
            if (!RunImportOptions(" " + GetStrMenuText(texts::DxfReader::DxfFile), relabelAxes, hideThirdAxis))
                return DxfRead::Cancelled;
            // The members are counted before any is built, and too many asked about.
            TDxfMemberCount count;
            result = CountDXFMembers(text, ImportOptions(), count);
            if (result.status != DxfRead::Ok && result.status != DxfRead::Truncated) break;
            const std::optional<double> arcSegment = ChooseArcSegment(count, ImportOptions().ArcSegmentLength());
            if (!arcSegment) return DxfRead::Cancelled;
            result = ParseDXF(text, ImportOptions(), DXFGeometry(), *arcSegment);
        }
    }
    ReportDXFRead(result);
    return result.status;
}

}  // namespace bw
