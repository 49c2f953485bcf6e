// Reading an archive: one pass over the records up to END, applied as they come, then
// the lines after END, which carry design data the program does not take.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/files/Windows1252.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "exchange/archive/ArchiveTranslator.h"
#include "model/loads/LoadCases.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionQueries.h"

namespace bw {

using namespace archive;

namespace {

namespace message = texts::ArchiveTexts;

constexpr std::size_t kMaxTitleLength = 55;
constexpr std::size_t kMaxSectionNameLength = 30;
constexpr double kPi = 3.14159265358979323846;
// How far a member load may reach beyond the member's ends, for the six digits of the
// file's numbers: a part of the member's length.
constexpr double kLoadPositionTolerance = 1e-5;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string Trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n) {
    std::size_t at = 0;
    // Each round steps over one lead byte and the continuation bytes (10xxxxxx) behind it, so the
    // cut never splits a character: with n = 3, "Größe" gives "Grö", which is four bytes.
    for (std::size_t count = 0; at < text.size() && count < n; ++count) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

// Expects a trimmed line. The blank after the word keeps a longer word that begins with END from
// stopping the reading.
bool IsEnd(const std::string& line) { return line == "END" || line.rfind("END ", 0) == 0; }

}  // namespace

// The fields of a record after its four-character keyword, numbered from 1. A field the
// record lacks reads as an empty word or as 0, and so does a number that does not parse.
class TArchiveTranslator::TFields {
public:
    // Scanning starts right behind the keyword: "NODE 3 0 0" gives the words 3, 0 and 0 at offsets
    // 5, 7 and 9. The offsets are kept for RestFrom, which needs the text with its inner blanks,
    // as in a case title.
    explicit TFields(const std::string& line) : line_(line) {
        for (std::size_t at = 4; at < line.size();) {
            while (at < line.size() && IsBlank(line[at])) ++at;
            if (at >= line.size()) break;
            const std::size_t start = at;
            while (at < line.size() && !IsBlank(line[at])) ++at;
            starts_.push_back(start);
            words_.push_back(line.substr(start, at - start));
        }
    }
    const std::string& Line() const { return line_; }
    int Count() const { return static_cast<int>(words_.size()); }
    std::string Word(int i) const { return i >= 1 && i <= Count() ? words_[i - 1] : std::string(); }
    double Number(int i) const {
        double value = 0.0;
        return ParseRealLocaleFree(Word(i), value) && std::isfinite(value) ? value : 0.0;
    }
    int32_t Integer(int i) const {
        const std::string word = Word(i);
        int32_t value = 0;
        // from_chars stops at the first character that does not fit and still succeeds, so "12.5"
        // reads as 12. A number beyond 32 bits reads as 0.
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        return result.ec == std::errc() ? value : 0;
    }
    // The line from field i on, as written.
    std::string RestFrom(int i) const { return i >= 1 && i <= Count() ? Trimmed(line_.substr(starts_[i - 1])) : ""; }

private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

// Returns false only when the file ends with no byte left to give; a blank line returns true with
// an empty text. Trimming drops any indent, so a keyword starts at position 0, and also a carriage
// return left at the end.
bool TArchiveTranslator::NextLine(std::string& line, bool& endedFile) {
    std::string bytes;
    bool endOfLine = false;
    int c = ReadChar(endOfLine);
    for (; !endOfLine; c = ReadChar(endOfLine)) bytes.push_back(static_cast<char>(c));
    endedFile = c == EOF;
    // A last line without its line end is read too.
    if (endedFile && bytes.empty()) return false;
    line = FromWindows1252(Trimmed(bytes));
    return true;
}

void TArchiveTranslator::InvalidRecord(TTextId message, const TFields& f) {
    Error(GetStrMenuText(message) + "\n" + f.Line());
}

// Returns 1 only when the import ran through without an abort. Records change the target as they
// are read and nothing here takes them back, so after a 0 the model may hold part of the archive.
int TArchiveTranslator::Import() {
    if (target_ == nullptr) return 0;
    if (!OpenForRead()) {
        file_.ReportFileError(GetError());
        return 0;
    }
    std::string line;
    bool ended = false;
    while (!abort_ && NextLine(line, ended)) {
        if (IsEnd(line)) break;
        // ReadRecord and TFields count on four characters of keyword, so shorter lines, blank ones
        // included, are passed over.
        if (line.size() >= 4) ReadRecord(line);
    }
    TFrameModel& model = *target_;
    // Has to wait for the last record, because ReadProperty finds its members by the placeholders
    // dropped here. This step and the two rebuilds run after an abort as well.
    DropPlaceholderSections();
    model.RebuildAdjacency();
    model.RebuildLinks();
    bool secondPass = !abort_;
    if (model.LoadCases.Count() == 0) {
        int n = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, n);
        Warning(GetStrMenuText(message::NoLoadCases));
        secondPass = false;
    }
    while (secondPass && !abort_ && NextLine(line, ended)) {
        if (IsEnd(line)) break;
        if (line.rfind("SMEM", 0) == 0) Caution(GetStrMenuText(message::DesignData));
    }
    Close();
    if (!abort_ && model.LoadCases.RebuildFactoredCases(true) != 0) abort_ = true;
    return abort_ ? 0 : 1;
}

// Picks the reader by the first four characters, which must match in case too. Three more keywords
// only raise a caution, and any other keyword is passed over without a message.
void TArchiveTranslator::ReadRecord(const std::string& line) {
    using TReader = void (TArchiveTranslator::*)(const TFields&);
    struct TRecord {
        const char* keyword;
        TReader reader;
    };
    static constexpr TRecord kRecords[] = {
        {"UNIT", &TArchiveTranslator::ReadUnit},        {"TYPE", &TArchiveTranslator::ReadType},
        {"VERT", &TArchiveTranslator::ReadVert},        {"NODE", &TArchiveTranslator::ReadNode},
        {"SPRN", &TArchiveTranslator::ReadSpring},      {"SLAV", &TArchiveTranslator::ReadSlave},
        {"MEMB", &TArchiveTranslator::ReadMember},      {"MTYP", &TArchiveTranslator::ReadMemberType},
        {"PROP", &TArchiveTranslator::ReadProperty},    {"NMAS", &TArchiveTranslator::ReadNodeMass},
        {"CASE", &TArchiveTranslator::ReadCase},        {"GRAV", &TArchiveTranslator::ReadGravity},
        {"NDLD", &TArchiveTranslator::ReadNodeLoad},    {"MBLD", &TArchiveTranslator::ReadMemberLoad},
        {"NDIS", &TArchiveTranslator::ReadNodeDisplacement}, {"COMB", &TArchiveTranslator::ReadCombination},
    };
    const std::string_view keyword = std::string_view(line).substr(0, 4);
    for (const TRecord& record : kRecords) {
        if (keyword != record.keyword) continue;
        (this->*record.reader)(TFields(line));
        return;
    }
    if (keyword == "MOFF") Caution(GetStrMenuText(message::MemberOffsets));
    if (keyword == "MSPR") Caution(GetStrMenuText(message::MemberSprings));
    if (keyword == "TEMP") Caution(GetStrMenuText(message::NodeTemperatures));
}

// Turns the archive's node number into the model's joint index. Joint indexes start at 1, so 0 can
// stand for an unknown number; it is reported here, and callers only have to stop.
int TArchiveTranslator::NodeOf(int32_t number, const TFields& f) {
    const auto found = nodeMap_.find(number);
    if (found != nodeMap_.end()) return found->second;
    InvalidRecord(message::InvalidNode, f);
    return 0;
}

int TArchiveTranslator::MemberOf(int32_t number, const TFields& f) {
    const auto found = memberMap_.find(number);
    if (found != memberMap_.end()) return found->second;
    InvalidRecord(message::InvalidElement, f);
    return 0;
}

// Each reader converts its values as it reads them, so UNIT has to stand before the records it
// governs. A number that UnitSetOf does not know leaves the units as they were.
void TArchiveTranslator::ReadUnit(const TFields& f) {
    const int n = f.Integer(1);
    if (n == kCustomUnitSet)
        Error(GetStrMenuText(message::CustomUnits));
    else
        UnitSetOf(n, units_);
}

// ReadNode applies these flags while it reads a restraint code, so TYPE has to precede the NODE
// records. A type outside 1 to 4 changes no flag.
void TArchiveTranslator::ReadType(const TFields& f) {
    const int type = f.Integer(1);
    InactiveDofsOfType(type, inactiveDof_);
    if (type == 2) Warning(GetStrMenuText(message::VerticalAxis));
}

void TArchiveTranslator::ReadVert(const TFields& f) {
    if (f.Integer(1) != 2) Warning(GetStrMenuText(message::VerticalAxis));
}

void TArchiveTranslator::ReadNode(const TFields& f) {
    const int32_t number = f.Integer(1);
    // The first record of a number wins; a second one would turn later members and loads to
    // another joint.
    if (nodeMap_.count(number) != 0) {
        Warning(FormatStrMenuText(message::NodeTwice, std::to_string(number)));
        return;
    }
    TFrameModel& model = *target_;
    const TPoint3D p{LengthFromCode(f.Number(2), units_.length), LengthFromCode(f.Number(3), units_.length),
                     LengthFromCode(f.Number(4), units_.length)};
    if (!model.AddJoint(p)) {
        Error(GetStrMenuText(message::NodeMemory));
        return;
    }
    // The new joint is taken to be the last, so the count is its index. Archive numbers may have
    // gaps: in an empty model, nodes 10 and 20 become joints 1 and 2, with "10" and "20" as
    // labels.
    const int j = model.Joints.Count();
    model.Joints.At(j).Label = std::to_string(number);
    nodeMap_[number] = j;
    TSixFlags flags{};
    const std::string code = f.Word(5);
    if (!RestraintFlags(code, inactiveDof_, flags)) {
        Warning(GetStrMenuText(message::InvalidRestraint) + code);
        return;
    }
    if (flags != TSixFlags{} && !model.SetJointDisplacement(j, 0.0, flags)) Error(GetStrMenuText(message::NodeMemory));
}

void TArchiveTranslator::ReadSpring(const TFields& f) {
    const int j = NodeOf(f.Integer(1), f);
    if (j == 0) return;
    // Fields 2 to 4 are translational springs and 5 to 7 rotational ones, each group with its own
    // unit. Zero or missing fields set nothing.
    for (int d = 1; d <= 6; ++d) {
        const double k = f.Number(d + 1);
        if (k == 0.0) continue;
        const double stiffness =
            d <= 3 ? SpringConstantFromUnit(k, units_.spring) : TorsionSpringFromUnit(k, units_.rotSpring);
        if (!target_->SetJointSpring(j, stiffness, d)) {
            Error(GetStrMenuText(message::NodeMemory));
            return;
        }
    }
}

// Fields 2 to 7 name the master node for each DOF, with 0 for none. All masters are looked up
// before any link is set, so an unknown node leaves no half-made link. Masters 5 5 5 0 0 0 give
// one entry for node 5 with DOFs 1 1 1 0 0 0.
void TArchiveTranslator::ReadSlave(const TFields& f) {
    const int slave = NodeOf(f.Integer(1), f);
    if (slave == 0) return;
    std::array<int32_t, 6> masters{};
    std::array<int, 6> masterJoints{};
    for (int d = 0; d < 6; ++d) {
        masters[d] = f.Integer(d + 2);
        if (masters[d] > 0 && (masterJoints[d] = NodeOf(masters[d], f)) == 0) return;
    }
    // One link group entry per master, with every DOF that master takes.
    std::array<bool, 6> handled{};
    for (int d = 0; d < 6; ++d) {
        if (masters[d] <= 0 || handled[d]) continue;
        std::array<int32_t, 6> dofs{};
        for (int e = d; e < 6; ++e) {
            if (masters[e] != masters[d]) continue;
            dofs[e] = 1;
            handled[e] = true;
        }
        target_->SetLinkGroupEntry(masterJoints[d], dofs, slave);
    }
}

void TArchiveTranslator::ReadMember(const TFields& f) {
    const int a = NodeOf(f.Integer(2), f);
    // The second node is looked up only when the first is known, so a record with two unknown
    // nodes is reported once.
    const int b = a == 0 ? 0 : NodeOf(f.Integer(3), f);
    if (b == 0) return;
    // "00", which every archive this program writes carries, asks for nothing.
    const std::string direction = f.Count() >= 9 ? f.Word(9) : "00";
    if (direction != "00") Warning(GetStrMenuText(message::DirectionCode));
    const int32_t number = f.Integer(1);
    if (memberMap_.count(number) != 0) {
        Warning(FormatStrMenuText(message::MemberTwice, std::to_string(number)));
        return;
    }
    TFrameModel& model = *target_;
    if (!model.AddMember(a, b)) {
        Error(GetStrMenuText(message::ElementMemory));
        return;
    }
    const int m = model.Members.Count();
    TMember& member = model.Members.At(m);
    member.Label = std::to_string(number);
    // Group 0 holds the property number until its PROP record names the section.
    model.SetMemberSection(sections_, m, SectionRef{0, f.Integer(5)}, false);
    if (direction == "11" || direction == "01") member.RollAngle = kPi;
    memberMap_[number] = m;
    TEndFixity fixity = TEndFixity::FullyFixed();
    for (int end = 1; end <= 2; ++end) {
        const std::string code = f.Word(6 + end);
        // Words 7 and 8 are the codes of ends 1 and 2. ApplyReleaseCode refuses a bad code before
        // it changes anything, so that end stays fully fixed while the other still takes its own
        // code.
        if (!ApplyReleaseCode(code, end, fixity)) Warning(GetStrMenuText(message::InvalidRestraint) + code);
    }
    member.EndFixity = fixity;
}

void TArchiveTranslator::ReadMemberType(const TFields& f) {
    const int m = MemberOf(f.Integer(1), f);
    if (m == 0) return;
    // Setting one of the two flags below clears the other, so of several TONLY and CONLY records
    // for a member the last one holds.
    uint16_t& flags = target_->Members.At(m).MemberFlags;
    const std::string type = f.Word(2);
    if (type == "TONLY")
        flags = static_cast<uint16_t>((flags | MemberFlag::TensionOnly) & ~MemberFlag::CompressionOnly);
    else if (type == "CONLY")
        flags = static_cast<uint16_t>((flags | MemberFlag::CompressionOnly) & ~MemberFlag::TensionOnly);
    else if (type == "CABLE")
        Warning(GetStrMenuText(message::Cable));
    else
        AskContinue(GetStrMenuText(message::InvalidMemberType) + type);
}

// Takes the first name the library knows, in the order LibrarySectionNamesOf gives them. On
// failure ref keeps its value.
bool TArchiveTranslator::FindArchiveSection(const std::string& archiveName, SectionRef& ref) const {
    for (const std::string& name : LibrarySectionNamesOf(archiveName)) {
        int s = 0, g = 0;
        if (!FindSectionByName(sections_, name, s, g)) continue;
        ref = SectionRef{g, s};
        return true;
    }
    return false;
}

// Gives the named library section to the members whose placeholder carries this property number.
// Only members already read are reached, so the MEMB records have to come before their PROP
// record.
void TArchiveTranslator::ReadProperty(const TFields& f) {
    const int32_t property = f.Integer(1);
    const std::string kind = f.Word(2);
    if (kind == "SHAP")
        Notice(GetStrMenuText(message::Shap));
    else if (kind == "PRIS")
        Notice(GetStrMenuText(message::Pris));
    else if (kind != "LIBR")
        AskContinue(GetStrMenuText(message::InvalidPropertyKind) + kind);
    // Every kind carries a second line of values, which nothing here uses.
    std::string values;
    bool ended = false;
    // The line has to be consumed here for every kind, or Import would take it for a record of its
    // own.
    if (!abort_ && !NextLine(values, ended)) Error(GetStrMenuText(message::PropertiesEnd));
    if (abort_ || kind != "LIBR") return;
    const std::string name = FirstCharacters(f.Word(4), kMaxSectionNameLength);
    SectionRef found;
    if (!FindArchiveSection(name, found)) {
        Warning(GetStrMenuText(message::NoSection) + name);
        return;
    }
    TFrameModel& model = *target_;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const SectionRef ref = model.Members.At(m).Section;
        // A missing or unreadable number also reads as 0, so property 0 matches no member.
        if (ref.group == 0 && ref.section == property && property != 0)
            model.SetMemberSection(sections_, m, found, false);
    }
}

void TArchiveTranslator::DropPlaceholderSections() {
    // A property that no PROP record named leaves the member without a section.
    TFrameModel& model = *target_;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (model.Members.At(m).Section.group == 0) model.SetMemberSection(sections_, m, SectionRef{}, false);
}

void TArchiveTranslator::ReadNodeMass(const TFields& f) {
    const int j = NodeOf(f.Integer(1), f);
    if (j == 0) return;
    const double m = MassFromCode(f.Number(2), units_.mass);
    // The one mass acts along all three axes and the rotations get none. A zero mass leaves the
    // joint untouched.
    if (m != 0.0 && !target_->SetJointMasses(j, {m, m, m, 0.0, 0.0, 0.0})) Error(GetStrMenuText(message::NodeMemory));
}

// Only remembers the number and title. The record that takes the title settles the kind of case:
// GRAV makes it self-weight, COMB a combination, and a load record an ordinary case. A CASE
// followed at once by another CASE makes none.
void TArchiveTranslator::ReadCase(const TFields& f) {
    archiveCase_ = f.Integer(1);
    // Trimmed a second time because the cut can leave a blank at the end.
    caseTitle_ = Trimmed(FirstCharacters(f.RestFrom(2), kMaxTitleLength));
    titlePending_ = true;
}

// Ties a model case to the last CASE record. archiveCase_ is emptied so that the same record is
// not mapped to a second case; an archive number used twice points to the later case.
void TArchiveTranslator::TakeTitle(int caseNumber) {
    target_->LoadCases.Case(caseNumber).Name = caseTitle_;
    titlePending_ = false;
    currentCase_ = caseNumber;
    if (archiveCase_) caseMap_[*archiveCase_] = caseNumber;
    archiveCase_.reset();
}

// Gives the case that loads go to, or 0 when there is none. The unused initial case is filled
// first; after that a pending title makes a new ordinary case, and without one the current case
// goes on. CASE 1, a load, CASE 2, a load: the first load goes to the initial case, the second to
// an added one.
int TArchiveTranslator::TargetCase() {
    TLoadCaseList& cases = target_->LoadCases;
    if (titlePending_ && !initialCaseUnused_) {
        int n = 0;
        if (cases.AddCase(CaseType::Ordinary, n) != 0 || n == 0) {
            Warning(GetStrMenuText(message::TooManyCases));
            return 0;
        }
        TakeTitle(n);
        return n;
    }
    // The initial case is the first; a combination read before any load may follow it.
    // Later loads stay with the case that took the last title.
    const int target = initialCaseUnused_ ? std::min(1, cases.Count()) : currentCase_;
    // An empty list makes the target 0 and ends here, before Case is asked for a number the list
    // lacks.
    if (target < 1 || target > cases.Count()) return 0;
    if (initialCaseUnused_) {
        TakeTitle(target);
        initialCaseUnused_ = false;
    }
    // A combination's loads come from its components: loads aimed at one have no case.
    if (cases.Case(target).IsFactored()) {
        Warning(FormatStrMenuText(message::LoadsInCombination, cases.Case(target).Name));
        return 0;
    }
    return target;
}

void TArchiveTranslator::ReadGravity(const TFields& f) {
    if (f.Number(1) != 0.0 || f.Number(3) != 0.0) Warning(GetStrMenuText(message::GravityDirection));
    Warning(GetStrMenuText(message::GravityValue));
    // Self-weight gets a case of its own, so GRAV needs a title that no load or combination has
    // taken yet.
    if (!titlePending_) {
        AskContinue(GetStrMenuText(message::NoGravityCase));
        return;
    }
    TLoadCaseList& cases = target_->LoadCases;
    int n = 0;
    if (cases.AddCase(CaseType::SelfWeight, n) != 0 || n == 0) {
        Warning(GetStrMenuText(message::TooManyCases));
        return;
    }
    // The self-weight case keeps an empty name.
    caseTitle_.clear();
    TakeTitle(n);
    if (initialCaseUnused_) {
        // The unused initial case gives its place to the self-weight case.
        initialCaseUnused_ = false;
        // TakeTitle has to come before this, so that the shift covers the new entry and
        // currentCase_ too: a self-weight case added as number 2 becomes 1, and both follow. No
        // entry points at case 1, since the unused case never took a title.
        cases.DeleteCase(1);
        for (auto& entry : caseMap_) --entry.second;
        --currentCase_;
    }
}

void TArchiveTranslator::ReadNodeLoad(const TFields& f) {
    const int j = NodeOf(f.Integer(1), f);
    if (j == 0) return;
    // Asked for only once the node is known, so a record with an unknown node does not use up the
    // pending title.
    const int c = TargetCase();
    if (c == 0) return;
    TLoadCase& lc = target_->LoadCases.Case(c);
    for (int k = 1; k <= 6; ++k) {
        const double v = f.Number(k + 1);
        if (v == 0.0) continue;
        const double value = k <= 3 ? ForceFromCode(v, units_.force) : MomentFromCode(v, units_.moment);
        if (lc.AddJointLoad(j, value, static_cast<int16_t>(k)) != 0) {
            Error(GetStrMenuText(message::NodeMemory));
            return;
        }
    }
}

void TArchiveTranslator::ReadMemberLoad(const TFields& f) {
    const std::string shapeWord = f.Word(2);
    const TLoadShape shape = LoadShapeOf(shapeWord);
    // Comes before the record is judged, so a case whose member loads are all refused still takes
    // its title and the archive number that combinations look up.
    const int c = TargetCase();
    if (shape == TLoadShape::Disp) {
        AskContinue(GetStrMenuText(message::DispLoad));
        return;
    }
    if (shape == TLoadShape::Invalid) {
        AskContinue(GetStrMenuText(message::InvalidLoadType) + shapeWord);
        return;
    }
    const int m = MemberOf(f.Integer(1), f);
    if (m == 0 || abort_ || c == 0) return;
    // Fields 5 on: a scale word first for the shapes with positions.
    const bool scaled = shape == TLoadShape::Conc || shape == TLoadShape::Tri2 || shape == TLoadShape::Trap;
    const int v = scaled ? 6 : 5;
    // The order is load, distance, second load, second distance. CONC and TRI2 use the first two
    // and TRAP all four; UNIF and TRI1 use the first alone.
    double w1 = f.Number(v), a = f.Number(v + 1), w2 = f.Number(v + 2), b = f.Number(v + 3);
    const int action = LoadActionOf(f.Word(3));
    const int axes = LoadAxesOf(f.Word(4));
    // A load the model cannot hold is left out rather than stored with no kind.
    if (action == 0) {
        AskContinue(GetStrMenuText(message::InvalidLoadType) + f.Word(3));
        return;
    }
    if (axes == 0) {
        AskContinue(GetStrMenuText(message::InvalidLoadAxis) + f.Word(4));
        return;
    }
    // With action and axes already checked, 0 is left for one case: a moment with a shape other
    // than CONC.
    const int kind = MemberLoadKind(shape, action, axes);
    if (kind == 0) {
        Warning(GetStrMenuText(message::DistributedMoment));
        return;
    }
    TFrameModel& model = *target_;
    const double L = Distance3(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2));
    if (scaled) {
        const std::string scale = f.Word(5);
        if (scale == "LE") {
            a = LengthFromCode(a, units_.length);
            b = LengthFromCode(b, units_.length);
        } else if (scale == "FR") {
            // A fraction needs no unit conversion, since L is already in model units: 0.25 on a
            // member of length 8 gives 2.
            a *= L;
            b *= L;
        } else {
            AskContinue(GetStrMenuText(message::InvalidLoadScale) + scale);
            if (abort_) return;
        }
    }
    if (shape == TLoadShape::Conc) {
        w1 = action <= 3 ? ForceFromCode(w1, units_.force) : MomentFromCode(w1, units_.moment);
    } else {
        // Distributed loads share the spring unit because both are force per length, kN/m in unit
        // set 1.
        w1 = DistForceFromUnit(w1, units_.spring);
        w2 = DistForceFromUnit(w2, units_.spring);
    }
    std::vector<TLoadPiece> pieces = LoadPieces(shape, L, w1, a, w2, b);
    // The 1 added to L keeps some margin on very short members. L = 5 allows 0.00006.
    const double tolerance = kLoadPositionTolerance * (1.0 + L);
    // All pieces are checked before any is stored, so a load that reaches outside is dropped
    // whole.
    for (TLoadPiece& piece : pieces) {
        if (piece.start < -tolerance || piece.endDistance < -tolerance ||
            piece.start + piece.endDistance > L + tolerance) {
            Warning(FormatStrMenuText(message::LoadOutside, model.Members.At(m).Label));
            return;
        }
        // Removes the small excess the tolerance let through. The start goes first because the
        // upper limit of the end distance, L - start, must not be negative for std::clamp.
        piece.start = std::clamp(piece.start, 0.0, L);
        piece.endDistance = std::clamp(piece.endDistance, 0.0, L - piece.start);
    }
    TLoadCase& lc = model.LoadCases.Case(c);
    for (const TLoadPiece& piece : pieces) {
        if (lc.AddMemberLoad(m, static_cast<int16_t>(kind), piece.start, piece.endDistance, piece.startValue,
                             piece.endValue, 0.0, false, L) != 0) {
            Error(GetStrMenuText(message::ElementMemory));
            return;
        }
    }
}

void TArchiveTranslator::ReadNodeDisplacement(const TFields& f) {
    if (NodeOf(f.Integer(1), f) == 0) return;
    // Called for its effect alone: the case still takes its title and archive number, though the
    // displacement is not stored.
    TargetCase();
    AskContinue(GetStrMenuText(message::NodeDisplacement));
}

// Each COMB record sets the factor of one component. The first after a CASE record creates the
// combination, and later ones find it through currentCase_. A COMB that follows loads in the same
// case meets an ordinary case and is refused.
void TArchiveTranslator::ReadCombination(const TFields& f) {
    TLoadCaseList& cases = target_->LoadCases;
    int target = currentCase_;
    if (titlePending_) {
        int n = 0;
        if (cases.AddCase(CaseType::Factored, n) != 0 || n == 0) {
            Warning(GetStrMenuText(message::TooManyCases));
            return;
        }
        TakeTitle(n);
        target = n;
    }
    if (target < 1 || target > cases.Count() || !cases.Case(target).IsFactored()) {
        AskContinue(GetStrMenuText(message::NotCombination));
        return;
    }
    // Components are the archive's case numbers, which the cases read carry.
    const auto component = caseMap_.find(f.Integer(1));
    // A component must be a case already read. The combination's own number is in the map as well,
    // since TakeTitle put it there, so it has to be ruled out separately.
    if (component == caseMap_.end() || component->second == target) {
        Warning(FormatStrMenuText(message::UnknownComponent, f.Word(1)));
        return;
    }
    cases.Case(target).SetFactor(component->second, f.Number(2));
}

}  // namespace bw
