/*
 * Walks an IGES file as lines of fixed length whose section letter stands in column 73. Prepare
 * opens the file and passes the start, global and directory sections; ReadNextEntity then gathers
 * one parameter record per call, and ReadTerminateSection ends the walk. A section reader finds
 * its end by reading past it and seeking back, so the next one starts on its own first line and
 * the calls must keep this order. A record's numbers go one by one to a reused entity object,
 * which sorts them by position. Add copies complete surfaces into a store shared by the program.
 */
#include "exchange/cad/IgesReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kSurfaceType = 128;
constexpr int kCopiousType = 106;
constexpr int kSectionColumn = 72;     // column 73, counted from 0
constexpr int kParameterColumns = 64;  // columns 65-72 point back at the directory
constexpr std::size_t kLongestString = 1u << 20;

// The name of a type: the type's own item of the names list, or a name standing for a range
// of types.
TTextId NameOf(int type) {
    // The text id is built from the type number itself, so a type let through here needs its own
    // list item. Odd numbers such as 127 fall through to Unknown.
    if ((type >= 100 && type <= 148 && type % 2 == 0) || type == 125)
        return type == 144 ? texts::IgesEntityNames::OffsetSurface : TTextId{lists::IgesEntityNames, type};
    for (int csg : {150, 152, 154, 156, 158, 160, 162, 164, 168, 180, 184, 430})
        if (type == csg) return texts::IgesEntityNames::Csg;
    if (type >= 202 && type <= 230) return texts::IgesEntityNames::Annotation;
    if (type >= 302 && type <= 422) return texts::IgesEntityNames::Structure;
    return texts::IgesEntityNames::Unknown;
}

// The file's number text as "%lf" reads it, a Fortran exponent letter D included; 0
// when it is not a number.
double ParseValue(std::string text) {
    std::replace(text.begin(), text.end(), 'D', 'E');
    std::replace(text.begin(), text.end(), 'd', 'e');
    double value = 0.0;
    return ParseRealLocaleFree(text, value) && std::isfinite(value) ? value : 0.0;
}

// A whole number in 0..limit, or -1.
int Count(double value, int limit) {
    if (!std::isfinite(value) || value < 0.0 || value > limit || value != std::floor(value)) return -1;
    return static_cast<int>(value);
}

int IntegerPart(double value) {
    constexpr double kLimit = 1e9;
    return std::isfinite(value) && std::fabs(value) < kLimit ? static_cast<int>(value) : 0;
}

// The count of a Hollerith string when `text` (blanks around it aside) is only digits.
bool HollerithCount(const std::string& text, std::size_t& count) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::size_t last = text.find_last_not_of(' ');
    std::size_t n = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = std::min(n * 10 + static_cast<std::size_t>(text[i] - '0'), kLongestString);
    }
    // Written only on success: ReadGlobalSection ignores the result and relies on its count
    // staying 0 when the text before an H is no number.
    count = n;
    return true;
}

}  // namespace

std::string IgesEntityTypeName(int type) { return GetStrMenuText(NameOf(type)); }

void TIgesEntity::SetType(int type) {
    type_ = type;
    name_ = IgesEntityTypeName(type);
}

// --- B-spline surface

void TIgesBSplineSurface::Reset() {
    *this = TIgesBSplineSurface();
}

// The last position SetParameter fills, so both must follow one layout. With K1 = K2 = M1 = M2 =
// 1, a and b are 3 and c is 4: first knots at 10 to 13, second knots at 14 to 17, weights at 18 to
// 21, coordinates at 22 to 33, range at 34 to 37, and 15 + 3 + 3 + 16 is 37.
int TIgesBSplineSurface::LastIndex() const {
    const int a = k1_ + m1_ + 1, b = k2_ + m2_ + 1, c = (k1_ + 1) * (k2_ + 1);
    return 15 + a + b + 4 * c;
}

bool TIgesBSplineSurface::SetCounts() {
    const int k1 = Count(read_[0], kMaxUpperIndex), k2 = Count(read_[1], kMaxUpperIndex);
    // M1 and M2 may not exceed K1 and K2: a B-spline of degree M needs at least M + 1 control
    // points.
    const int m1 = Count(read_[2], std::max(k1, 0)), m2 = Count(read_[3], std::max(k2, 0));
    if (k1 < 0 || k2 < 0 || m1 < 0 || m2 < 0) return false;
    // Every parameter takes at least its delimiter, so the record must fit what is left.
    const std::size_t points = static_cast<std::size_t>(k1 + 1) * static_cast<std::size_t>(k2 + 1);
    // The left side is LastIndex for the new counts. The test comes before the arrays are sized,
    // because four short numbers could otherwise ask for 10000 by 10000 points.
    if (15 + static_cast<std::size_t>(k1 + m1 + k2 + m2 + 2) + 4 * points > parameterLimit_) return false;
    k1_ = k1, k2_ = k2, m1_ = m1, m2_ = m2;
    firstKnots_.assign(static_cast<std::size_t>(k1 + m1 + 2), 0.0);
    secondKnots_.assign(static_cast<std::size_t>(k2 + m2 + 2), 0.0);
    net_.assign(static_cast<std::size_t>(k1 + 1), std::vector<TIgesControlPoint>(static_cast<std::size_t>(k2 + 1)));
    counted_ = true;
    return true;
}

// Sorts a value by its position alone. Parameters must come in rising order, because the places of
// those from 10 on depend on the counts checked at 4. Once malformed, the record takes nothing
// more.
int TIgesBSplineSurface::SetParameter(int n, double value) {
    if (malformed_ || n < 1) return 0;
    lastSet_ = std::max(lastSet_, n);
    if (n <= 4) {
        read_[n - 1] = value;
        if (n == 4 && !SetCounts()) malformed_ = true;
        return malformed_ ? 0 : 1;
    }
    if (!counted_ || n <= 9) return 1;  // the five property flags
    const int a = k1_ + m1_ + 1, b = k2_ + m2_ + 1, c = (k1_ + 1) * (k2_ + 1);
    const int weights = 12 + a + b, coordinates = weights + c, range = coordinates + 3 * c;
    // Points come with the first index running fastest. With K1 = 1, offset 3 gives j = 3 / 2 = 1
    // and i = 3 - 1 * 2 = 1.
    auto point = [this](int d) -> TIgesControlPoint& {
        const int j = d / (k1_ + 1);
        return net_[static_cast<std::size_t>(d - j * (k1_ + 1))][static_cast<std::size_t>(j)];
    };
    if (n <= 10 + a) {
        firstKnots_[static_cast<std::size_t>(n - 10)] = value;
    } else if (n <= 11 + a + b) {
        secondKnots_[static_cast<std::size_t>(n - 11 - a)] = value;
    } else if (n < coordinates) {
        point(n - weights).w = value;
    } else if (n < range) {
        const int e = n - coordinates;
        TIgesControlPoint& p = point(e / 3);
        (e % 3 == 0 ? p.x : e % 3 == 1 ? p.y : p.z) = value;
    } else if (n <= range + 3) {
        range_[static_cast<std::size_t>(n - range)] = value;
    }
    return 1;
}

// Runs at the record delimiter. A record that stopped early has lastSet_ below LastIndex and
// becomes malformed; extra parameters at the end are allowed.
void TIgesBSplineSurface::Finish() {
    complete_ = counted_ && !malformed_ && lastSet_ >= LastIndex();
    malformed_ = !complete_;
}

TIgesControlPoint TIgesBSplineSurface::Point(int i, int j) const {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= net_.size() || static_cast<std::size_t>(j) >= net_[i].size())
        return {};
    return net_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void TIgesBSplineSurface::SetPoint(int i, int j, const TIgesControlPoint& p) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= net_.size() || static_cast<std::size_t>(j) >= net_[i].size())
        return;
    net_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = p;
}

double TIgesBSplineSurface::FirstKnot(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < firstKnots_.size() ? firstKnots_[static_cast<std::size_t>(k)] : 0.0;
}

double TIgesBSplineSurface::SecondKnot(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < secondKnots_.size() ? secondKnots_[static_cast<std::size_t>(k)] : 0.0;
}

// --- Copious data

void TIgesCopiousData::Reset() {
    ip_ = n_ = 0;
    zt_ = 0.0;
    points_ = {};
}

void TIgesCopiousData::Set(int point, int axis, double value) {
    // Points from the 81st on are dropped here, while Count() keeps the file's own number and may
    // exceed 80.
    if (point >= 0 && point < kMaxPoints) points_[static_cast<std::size_t>(point)][static_cast<std::size_t>(axis)] = value;
}

int TIgesCopiousData::SetParameter(int n, double value) {
    if (n == 1) {
        ip_ = IntegerPart(value);
    } else if (n == 2) {
        n_ = IntegerPart(value);
    } else if (ip_ == 1) {
        // With ip_ 1 the points share the z of parameter 3, then x and y alternate. Parameters 6
        // and 7 are x and y of point 1, whose z is filled in along with y.
        if (n == 3) {
            zt_ = value;
        } else if (n % 2 == 0) {
            Set((n - 4) / 2, 0, value);
        } else {
            Set((n - 5) / 2, 1, value);
            Set((n - 5) / 2, 2, zt_);
        }
    } else if (ip_ == 2 && n >= 3) {
        // With ip_ 2 triples start at parameter 3, so n % 3 is the axis: parameter 7 gives point
        // (7 - 3 - 1) / 3 = 1, axis 1.
        Set((n - 3 - n % 3) / 3, n % 3, value);
    }
    return 1;
}

// --- Global section

const std::string& TIgesGlobalSection::Slot(int k) const {
    static const std::string kNone;
    return k >= 1 && k <= kSlots ? slots_[static_cast<std::size_t>(k)] : kNone;
}

// Expects the slot as ReadGlobalSection leaves it, without its count prefix. 991231.235959 becomes
// 23:59.59 on 31-12-1999. A second call changes nothing, since the first point then stands at
// index 5.
void TIgesGlobalSection::DateText() {
    std::string& date = slots_[18];
    const std::size_t point = date.find('.');
    if ((point != 6 && point != 8) || date.size() < point + 7) return;
    for (std::size_t i = 0; i < point + 7; ++i)
        if (i != point && (date[i] < '0' || date[i] > '9')) return;
    std::string year = point == 8 ? date.substr(0, 4) : (date[0] < '7' ? "20" : "19") + date.substr(0, 2);
    const std::size_t d = point - 4;  // month and day
    const std::size_t t = point + 1;
    date = date.substr(t, 2) + ":" + date.substr(t + 2, 2) + "." + date.substr(t + 4, 2) + " on " +
           date.substr(d + 2, 2) + "-" + date.substr(d, 2) + "-" + year + ".";
}

// --- Reader

TIgesReader::TIgesReader(TBinaryDataFile& file) : file_(file) {}

TIgesReader::~TIgesReader() {
    if (opened_ && file_.IsOpen()) file_.Close(0);
    file_.ClearErrors();
}

int TIgesReader::Prepare() {
    return Open() == 1 && ReadStartSection() == 1 && ReadGlobalSection() == 1 && CountDirectoryEntries() == 1 ? 1 : 0;
}

int TIgesReader::Open() {
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    if (!file_.Open(request)) return 0;
    opened_ = true;
    return 1;
}

// Reads exactly one line with its end characters. A shorter rest of the file is a failure, so
// after success column 73 can be indexed without a length test.
bool TIgesReader::ReadLine(std::string& line) {
    line.assign(static_cast<std::size_t>(lineLength_), ' ');
    uint32_t n = static_cast<uint32_t>(lineLength_);
    return file_.IsOpen() && file_.Read(n, line.data()) == 0 && n == static_cast<uint32_t>(lineLength_);
}

bool TIgesReader::StepBack(int lines) { return file_.Seek(3, -lines * lineLength_) == 0; }

int TIgesReader::ReadStartSection() {
    std::string line;
    // The first read tries 82 bytes: 80 columns, CR and LF. If the last byte is no line feed,
    // lines are 81 bytes long and that byte belongs to the second line, so it is given back.
    lineLength_ = 82;
    if (!ReadLine(line)) return 0;
    crLf_ = line[81] == '\n';
    if (!crLf_) {
        if (file_.Seek(3, -1) != 0) return 0;
        lineLength_ = 81;
    }
    while (line[kSectionColumn] == 'S' || line[kSectionColumn] == 'B' || line[kSectionColumn] == 'C')
        if (!ReadLine(line)) return 0;
    return StepBack(1) ? 1 : 0;
}

int TIgesReader::ReadGlobalSection() {
    std::string line, text;
    // Starts at 2 because the cases below stop on the delimiter that ends the second parameter.
    // For a line opening with 1H,,1H;, scanning begins at index 7, the comma after the semicolon,
    // which stores an empty slot 2 and moves on to 3.
    int parameter = 2;
    bool ended = false;
    std::size_t literal = 0;  // characters of a string still to come
    auto store = [&] {
        if (parameter >= 1 && parameter <= kSlots) slots_[static_cast<std::size_t>(parameter)] = text;
        text.clear();
        ++parameter;
    };
    for (bool first = true;; first = false) {
        if (!ReadLine(line)) return 0;
        if (line[kSectionColumn] != 'G') break;
        std::size_t at = 0;
        if (first) {
            if (line[0] == ',' && line[1] == ',') {
                parameterDelimiter_ = ',', recordDelimiter_ = ';', at = 1;
            } else if (line[0] == ',') {
                parameterDelimiter_ = ',', recordDelimiter_ = line[3], at = 4;
            } else if (line[1] == 'H' && line[5] == 'H') {
                parameterDelimiter_ = line[2], recordDelimiter_ = line[6], at = 7;
            } else if (line[1] == 'H') {
                parameterDelimiter_ = line[2], recordDelimiter_ = ';', at = 4;
            }
        }
        for (; at < kSectionColumn && !ended; ++at) {
            const char c = line[at];
            if (literal > 0) {
                text += c;
                --literal;
            } else if (c == parameterDelimiter_) {
                store();
                // A blank after a delimiter means the rest of the line is padding.
                if (line[at + 1] == ' ') break;
            } else if (c == recordDelimiter_) {
                store();
                ended = true;
            } else {
                // A string may hold the delimiters: its characters are taken as they are.
                if (c == 'H') HollerithCount(text, literal);
                text += c;
            }
        }
    }
    if (!StepBack(1)) return 0;
    // These slots hold strings whose count was kept in the text: 2HMM becomes MM. An H beyond the
    // fifth character is taken as part of the text.
    for (int k : {3, 4, 5, 6, 12, 15, 18, 21, 22}) {
        std::string& slot = slots_[static_cast<std::size_t>(k)];
        const std::size_t h = slot.find('H');
        if (h != std::string::npos && h < 5) slot.erase(0, h + 1);
    }
    // Cut only after the prefix is gone, so that it uses up none of the 31 characters.
    for (std::string& slot : slots_)
        if (slot.size() > kSlotLength) slot.resize(kSlotLength);
    return 1;
}

int TIgesReader::CountDirectoryEntries() {
    std::string first, second;
    directoryCount_ = 0;
    for (;;) {
        // An entry takes two lines, so both are read before the test and both are given back
        // afterwards.
        if (!ReadLine(first) || !ReadLine(second)) return 0;
        if (first[kSectionColumn] != 'D' || second[kSectionColumn] != 'D') break;
        ++directoryCount_;
    }
    return StepBack(2) ? 1 : 0;
}

// Returns one of the reader's own three objects, which a later call overwrites, so a caller must
// copy what it keeps. Whatever follows the record delimiter on its line is passed over.
TIgesEntity* TIgesReader::ReadNextEntity() {
    current_ = nullptr;
    std::string line, text;
    int parameter = 0;  // 0: the type number
    std::size_t literal = 0;
    auto take = [&] {
        const double value = ParseValue(text);
        text.clear();
        if (parameter == 0) {
            const int type = IntegerPart(value);
            current_ = type == kCopiousType ? static_cast<TIgesEntity*>(&copious_)
                       : type == kSurfaceType ? static_cast<TIgesEntity*>(&surface_)
                                              : &other_;
            // Reset comes first because for a surface it also wipes the type, name and limit set
            // below.
            current_->Reset();
            current_->SetType(type);
            // The bytes after this line plus this line's own parameter columns bound the number of
            // delimiters still to come.
            current_->SetParameterLimit(static_cast<std::size_t>(file_.BytesLeft()) + kParameterColumns);
        } else {
            current_->SetParameter(parameter, value);
        }
        if (parameter < INT32_MAX) ++parameter;
    };
    for (;;) {
        if (!ReadLine(line)) return nullptr;
        if (line[kSectionColumn] != 'P') {
            StepBack(1);  // left for the terminate section
            return nullptr;
        }
        for (std::size_t at = 0; at < kParameterColumns; ++at) {
            const char c = line[at];
            if (literal > 0) {
                --literal;  // a string's characters: no parameter of the kept entities
            } else if (c == parameterDelimiter_) {
                take();
                if (line.compare(at + 1, 3, "   ") == 0) break;
            } else if (c == recordDelimiter_) {
                // Delivers the last parameter and, in a record with nothing but a type number,
                // sets current_ before it is used.
                take();
                current_->Finish();
                return current_;
            } else if (c == 'H' && HollerithCount(text, literal)) {
                // Only the count is dropped: the string still uses up one parameter number, so
                // later ones keep their places.
                text.clear();
            } else {
                text += c;
            }
        }
    }
}

int TIgesReader::ReadTerminateSection() {
    std::string line;
    int found = 0;
    while (ReadLine(line)) {
        if (line[kSectionColumn] == 'T') {
            found = 1;
            break;
        }
    }
    // Fewer bytes than a line means the end of the file was met; a failure with more left is a
    // read error and gives 0. BytesLeft has to be asked before the file is closed.
    if (found == 0 && file_.IsOpen() && file_.BytesLeft() < static_cast<uint32_t>(lineLength_)) found = 1;
    if (opened_ && file_.IsOpen()) file_.Close(0);
    opened_ = false;
    return found;
}

void TIgesReader::ParseDirectoryEntry(const std::string& line1, const std::string& line2) {
    const std::string* lines[2] = {&line1, &line2};
    for (std::size_t l = 0; l < 2; ++l) {
        for (std::size_t f = 0; f < 10; ++f) {
            std::string field = lines[l]->size() > f * 8 ? lines[l]->substr(f * 8, 8) : std::string();
            // Blanks out the section letter that opens the last field, leaving its sequence number
            // to parse.
            if (!field.empty() && std::isalpha(static_cast<unsigned char>(field[0]))) field[0] = ' ';
            fields_[l * 10 + f] = ParseInteger(field);
        }
    }
}

// --- Store

int TIgesSurfaceStore::Add(const TIgesEntity& entity) {
    // A copy is stored because the reader reuses its surface object. Incomplete surfaces are
    // passed over too, and the returned count then stays the same.
    const auto* surface = dynamic_cast<const TIgesBSplineSurface*>(&entity);
    if (surface != nullptr && entity.Type() == kSurfaceType && surface->Complete() && Count() < kCapacity)
        surfaces_.push_back(std::make_unique<TIgesBSplineSurface>(*surface));
    return Count();
}

int TIgesSurfaceStore::CountOfType(int type) const {
    return static_cast<int>(std::count_if(surfaces_.begin(), surfaces_.end(),
                                          [type](const auto& s) { return s->Type() == type; }));
}

TIgesSurfaceStore& IgesSurfaceStore() {
    static TIgesSurfaceStore store;
    return store;
}

int CountIGESSurfaces() { return IgesSurfaceStore().CountOfType(kSurfaceType); }

bool GetIGESSurface(int n, TIgesBSplineSurface& surface) {
    const TIgesSurfaceStore& store = IgesSurfaceStore();
    for (int k = 1, found = 0; k <= store.Count(); ++k) {
        if (store.Entry(k)->Type() == kSurfaceType && ++found == n) {
            surface = *store.Entry(k);
            return true;
        }
    }
    return false;
}

// Entries are held by pointer, so an address given out here stays valid while the store grows,
// until Clear.
const TIgesBSplineSurface* TIgesSurfaceStore::Entry(int n) const {
    return n >= 1 && n <= Count() ? surfaces_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

}  // namespace bw
