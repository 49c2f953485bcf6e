/*
 * Turns a text model file into a frame model and its static results in two stages. The parser
 * first splits the text into lines and reads the sections in their fixed order into plain data in
 * internal units, stopping at the first fault with its line and reason. That data is then built
 * into a scratch model and a separate results store, which replace the caller's only at the end,
 * so a refused file leaves both as they were. The current unit set is shared state: the parser
 * selects the file's system before converting any number, and the previous set returns if parsing
 * fails.
 */
#include "exchange/textmodel/TextModelReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "results/ResultMaxima.h"
#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "exchange/ExchangeFileText.h"
#include "exchange/textmodel/TextModelFormat.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/loads/LoadKinds.h"
#include "model/records/StoredValues.h"
#include "model/state/ModelSwap.h"
#include "resources/StringIds.h"
#include "sections/SectionQueries.h"

namespace bw {

using namespace textmodel;

namespace {

namespace reason = texts::TextModelReasons;

// Carries nothing: Fail puts the details in the parser's error before throwing, and ParseTextModel
// reads them from there.
struct TParseStopped {};

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// An empty line counts as blank, and so does one holding only form feeds or vertical tabs,
// although fields are separated by spaces and tabs alone.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\f\v") == std::string_view::npos; }

// The unit set current when the read began comes back unless the read succeeds.
class TUnitSetScope {
public:
    // Saves the set at construction, so the object must exist before the parser selects the file's
    // units.
    TUnitSetScope() : saved_(GetUnitSet()) {}
    // Runs on each way out of ParseTextModel, including the returns from its catch blocks, so no
    // failure path has to restore the units itself.
    ~TUnitSetScope() {
        if (!keep_) SetUnitSet(saved_);
    }
    void Keep() { keep_ = true; }

private:
    int saved_;
    bool keep_ = false;
};

// Reads the file by a cursor over its lines. Keyword and Count open a section, Record splits a
// line into fields, and the number readers take fields by index until the next Record replaces
// them. Lines and fields are views into the text given to the constructor, so that string must
// outlive the parser.
class TTextModelParser {
public:
    explicit TTextModelParser(const std::string& text) {
        // CR, LF and CR LF each end a line; a last line without an end still counts.
        std::size_t start = 0;
        // For "A\r\nB" the CR at 1 closes "A", the LF is stepped over and the next line starts at
        // 3. Without that step each CR LF would add an empty line and upset both the line numbers
        // and the case names, which may be blank.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') continue;
            lines_.emplace_back(text.data() + start, i - start);
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < text.size()) lines_.emplace_back(text.data() + start, text.size() - start);
    }

    // Filled by Fail and read after the throw, so it has to live in the parser and not in the
    // exception.
    TTextModelError error;

    // Reports the line last taken, so a check has to run before the next line is read. Code that
    // fails without having taken a line sets line_ itself.
    [[noreturn]] void Fail(const std::string& reason, int status = TextModelRead::FormatError) {
        error.status = status;
        error.line = line_;
        error.reason = reason;
        throw TParseStopped{};
    }

    std::size_t LinesLeft() const { return lines_.size() - next_; }
    bool AtEnd() const { return next_ >= lines_.size(); }

    // The next line as it stands.
    std::string_view TakeLine() {
        if (AtEnd()) {
            line_ = static_cast<int>(lines_.size()) + 1;
            Fail(FormatStrMenuText(reason::EarlyEnd));
        }
        // next_ is both the number of lines taken and the zero-based index of the next one, so
        // after the increment it is the one-based number of the line returned.
        line_ = static_cast<int>(++next_);
        return lines_[next_ - 1];
    }
    // The next line that holds anything.
    // A section's first line: its name in the first columns, then its group and section
    // numbers. A line of another shape names nothing.
    static void KeepSectionName(std::string_view line, TTextModelData& data) {
        // A line shorter than the name field is all name; it then has no numbers, and nothing is
        // kept.
        const std::size_t width = std::min<std::size_t>(line.size(), kSectionNameWidth);
        const std::string name = TrimBlanks(line.substr(0, width));
        int32_t numbers[2] = {};
        std::size_t i = width;
        for (int32_t& n : numbers) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            const auto [end, error] = std::from_chars(line.data() + i, line.data() + line.size(), n);
            // A missing, unreadable or non-positive number is no fault here, because the name only
            // helps to find the section in the library. For example, "HE 200 A" filled up to 25
            // columns and followed by 2 and 7 is kept under {2, 7}.
            if (error != std::errc{} || n <= 0) return;
            i = static_cast<std::size_t>(end - line.data());
        }
        // If the file repeats a pair of numbers, the later name wins.
        if (!name.empty()) data.sectionNames[{numbers[0], numbers[1]}] = name;
    }

    // At the end of the file the inner TakeLine fails, so callers get a line with something on it
    // or don't return at all.
    std::string_view TakeContentLine() {
        std::string_view line = TakeLine();
        while (IsBlankLine(line)) line = TakeLine();
        return line;
    }
    // Moves the cursor without taking a line, so line_ keeps its value and the end of the file is
    // no error. It is for places where the file may end or a section may be absent.
    bool SkipBlankLines() {
        while (!AtEnd() && IsBlankLine(lines_[next_])) ++next_;
        return !AtEnd();
    }

    // Keywords compare with every blank removed, case kept.
    static bool IsKeyword(std::string_view line, const char* keyword) {
        // "LOADCASE" and "LOAD  CASE" both match LOAD CASE, while "Load Case" does not.
        return WithoutBlanks(line) == WithoutBlanks(keyword);
    }
    void Keyword(const char* keyword) {
        if (!IsKeyword(TakeContentLine(), keyword)) Fail(FormatStrMenuText(reason::KeywordExpected, keyword));
    }

    // The first n fields of the next line with anything on it; the rest of the line is
    // not read (names and shape kinds follow the numbers on some lines).
    void Record(std::size_t n) {
        const std::string_view line = TakeContentLine();
        fields_.clear();
        std::size_t i = 0;
        // On return there are exactly n fields, none of them empty. The number readers rely on
        // both: they index without a check and look at the first character at once.
        while (fields_.size() < n) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) Fail(FormatStrMenuText(reason::MissingNumber));
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            fields_.push_back(line.substr(start, i - start));
        }
    }

    int64_t Integer(std::size_t f, int64_t low, int64_t high) {
        const std::string_view t = fields_[f];
        std::size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
        // A sign with no digits after it is refused here, since the loop below would pass it as 0.
        if (i == t.size()) Fail(FormatStrMenuText(reason::NotANumber, std::string(t)));
        int64_t magnitude = 0;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') Fail(FormatStrMenuText(reason::NotANumber, std::string(t)));
            // The cap keeps a long row of digits from overflowing: ten times 2^40 plus 9 still
            // fits in 64 bits. A capped value lies far outside the 32-bit and 16-bit ranges asked
            // for, so the range check refuses it.
            magnitude = std::min<int64_t>(magnitude * 10 + (t[i] - '0'), int64_t{1} << 40);
        }
        const int64_t value = t[0] == '-' ? -magnitude : magnitude;
        if (value < low || value > high) Fail(FormatStrMenuText(reason::NotANumber, std::string(t)));
        return value;
    }
    int32_t Int32(std::size_t f) {
        return static_cast<int32_t>(
            Integer(f, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    // `textFollows`: the field may run into a name written right after it.
    double Real(std::size_t f, bool textFollows = false) {
        // For numbers that are checked but not stored. StoredReal is for those that go into the
        // model, as its messages name the item and the field.
        const std::string_view t = fields_[f];
        double value = 0.0;
        std::size_t used = 0;
        if (!ParseRealLocaleFree(t, value, &used) || (used != t.size() && !textFollows) || !std::isfinite(value))
            Fail(FormatStrMenuText(reason::NotANumber, std::string(t)));
        return value;
    }

    // Field f as the model will store it, in internal units: a text that is no number, or a
    // value the model file cannot hold, is refused naming the item and the field.
    double StoredReal(std::size_t f, double (*fromUser)(double), const TStoredValueFault& target,
                      bool textFollows = false) {
        const std::string_view t = fields_[f];
        double value = 0.0;
        std::size_t used = 0;
        // Normally the number must use up the whole field. With textFollows a field such as
        // "0.0000ABC" gives 0, and the letters are left unread.
        if (!ParseRealLocaleFree(t, value, &used) || (used != t.size() && !textFollows))
            Fail(FormatStrMenuText(reason::NotANumberFor, std::string(t), StoredValueFaultText(target)));
        // The conversion comes before the check because the limits apply to the stored value in
        // internal units, not to the number as written.
        value = fromUser(value);
        if (!StoredValueFits(target.field, value)) Fail(StoredValueFaultText(target));
        return value;
    }
    static TStoredValueFault Target(TStoredField field, int component, TStoredItem item, int n, int c = 0) {
        return {StoredItemName(item, n, c), field, component};
    }
    // The reader of load n's fields of case c, each by the field it fills.
    auto LoadReals(TStoredItem item, int n, int c) {
        // The item, load and case numbers are copied into the reader, but it also holds this
        // parser, so it must not outlive it.
        return [this, item, n, c](std::size_t f, double (*units)(double), TStoredField field) {
            return StoredReal(f, units, Target(field, 1, item, n, c));
        };
    }

    // A count line: its number must leave room for that many records of `linesEach` lines.
    int Count(std::size_t linesEach, int64_t maximum = std::numeric_limits<int32_t>::max()) {
        Record(1);
        const int64_t n = Int32(0);
        if (n > maximum) Fail(FormatStrMenuText(reason::TooManyCases));
        // Checked before the caller resizes anything, so a false count can't ask for a huge
        // allocation. A count of 500 at two lines each needs 1000 lines and is refused when 600
        // are left. The sign is tested first because the product is unsigned, and 64 bits hold it
        // for any 32-bit count.
        if (n < 0 || static_cast<uint64_t>(n) * linesEach > LinesLeft())
            Fail(FormatStrMenuText(reason::BadCount, std::string(fields_[0])));
        return static_cast<int>(n);
    }

    // Joint numbers are one-based places in the file's list. The check uses the joints already
    // read, so the JOINTS section has to be parsed before anything that refers to a joint.
    int32_t JointNumber(std::size_t f, const TTextModelData& data) {
        const int32_t j = Int32(f);
        if (j < 1 || j > static_cast<int32_t>(data.joints.size()))
            Fail(FormatStrMenuText(reason::NoJoint, FormatInteger(j)));
        return j;
    }
    // Needs the MEMBERS section read first, which is why the loads can come only after it.
    int32_t MemberNumber(std::size_t f, const TTextModelData& data) {
        const int32_t m = Int32(f);
        if (m < 1 || m > static_cast<int32_t>(data.members.size()))
            Fail(FormatStrMenuText(reason::NoMember, FormatInteger(m)));
        return m;
    }
    // Six 0/1 flags with exactly one 1 from field f on: its direction 1..6.
    int OneDirection(std::size_t f) {
        // The flags 0 0 1 0 0 0 give direction 3. All zeros or a second 1 is refused, so the
        // result can index the six value columns directly.
        int direction = 0;
        for (int k = 1; k <= 6; ++k) {
            const int64_t flag = Int32(f + k - 1);
            if (flag != 0 && flag != 1)
                Fail(FormatStrMenuText(reason::BadFlag, FormatInteger(static_cast<int32_t>(flag))));
            if (flag == 1) {
                if (direction != 0) Fail(FormatStrMenuText(reason::OneDirection));
                direction = k;
            }
        }
        if (direction == 0) Fail(FormatStrMenuText(reason::OneDirection));
        return direction;
    }

    // Reads the file strictly in order. The order matters beyond the format: units before any
    // value, joints before members, and both before the records that refer to them.
    void Parse(TTextModelData& data) {
        TakeLine();  // the title
        // A file of a single line gets an empty unit word, so it ends as no text model and not as
        // a file that stops too soon.
        const std::string unitWord = AtEnd() ? std::string() : WithoutBlanks(TakeLine());
        if (unitWord == kMetric) {
            data.unitSystem = kMetricSystem;
        } else if (unitWord == kImperial) {
            data.unitSystem = kImperialSystem;
        } else {
            // Set by hand because a file of one line never took a second. The status differs from
            // a format error, so that ReadTextModel can return it without showing a message.
            line_ = 2;
            Fail(FormatStrMenuText(reason::NoUnit), TextModelRead::NotTextModel);
        }
        // Must come before the first StoredReal, whose conversions work from the current unit set.
        SelectUnitSetBySystem(data.unitSystem);

        Keyword(kJoints);
        data.joints.resize(Count(1));
        for (int j = 1; j <= static_cast<int>(data.joints.size()); ++j) {
            // The first field is split off but never looked at: a joint's number is its place in
            // the list. The coordinates are fields 1 to 3.
            Record(4);
            double xyz[3];
            for (int k = 0; k < 3; ++k)
                xyz[k] = StoredReal(1 + k, LengthFromUser, Target(TStoredField::Coordinate, k + 1, TStoredItem::Joint, j));
            data.joints[j - 1] = {xyz[0], xyz[1], xyz[2]};
        }

        Keyword(kMembers);
        data.members.resize(Count(1));
        for (int n = 1; n <= static_cast<int>(data.members.size()); ++n) {
            TTextModelData::Member& m = data.members[n - 1];
            Record(6);
            m.end1 = JointNumber(1, data);
            m.end2 = JointNumber(2, data);
            const int32_t group = Int32(3), section = Int32(4);
            // Only negative numbers are refused; 0 passes for both group and section. Whether the
            // library has the section is not checked here.
            if (group < 0) Fail(FormatStrMenuText(reason::BadSection, FormatInteger(group)));
            if (section < 0) Fail(FormatStrMenuText(reason::BadSection, FormatInteger(section)));
            m.section = {group, section};
            // The group name follows without a blank.
            m.rollAngle = StoredReal(5, AngleFromUser, Target(TStoredField::RollAngle, 1, TStoredItem::Member, n), true);
        }

        // The section values are not used: members take their sections from the library in
        // use. The values must still be numbers. The names are kept, so that a library
        // that numbers its sections otherwise still gives each member its own section.
        Keyword(kSections);
        // Two lines for each section: one with the name and numbers, one with seven values.
        const int sections = Count(2);
        for (int s = 0; s < sections; ++s) {
            KeepSectionName(TakeContentLine(), data);
            Record(7);
            for (std::size_t f = 0; f < 7; ++f) Real(f);
        }

        Keyword(kRestraints);
        data.supports.resize(Count(1));
        for (TJointSupport& r : data.supports) {
            Record(14);
            r.Joint = JointNumber(1, data);
            // Flag keeps to 0 to 255, so the value always fits the byte. Unlike OneDirection it
            // accepts more than 0 and 1, and any number of directions may be set.
            for (int k = 0; k < 6; ++k) r.Directions[k] = static_cast<uint8_t>(Flag(2 + k));
            for (int k = 0; k < 6; ++k) {
                // Fields 8 to 13 follow the six flags: three displacements, then three rotations,
                // each with its own unit conversion. The value is narrowed to float only after
                // StoredReal has accepted it.
                r.Displacements[k] = static_cast<float>(
                    StoredReal(8 + k, k < 3 ? DeflectionFromUser : RotationFromUser,
                               Target(TStoredField::SupportDisplacement, k + 1, TStoredItem::Joint, r.Joint)));
            }
        }

        Keyword(kSprings);
        data.springs.resize(Count(1));
        for (TJointSpring& r : data.springs) {
            Record(14);
            r.Joint = JointNumber(1, data);
            r.Direction = static_cast<int16_t>(OneDirection(2));
            // The five columns of the other directions aren't stored but must still be numbers.
            // For direction 3 this loop leaves out field 10, which StoredReal reads below.
            for (std::size_t f = 8; f < 14; ++f)
                if (f != 7 + std::size_t(r.Direction)) Real(f);
            r.Stiffness = static_cast<float>(
                StoredReal(7 + r.Direction, r.Direction <= 3 ? SpringConstantFromUser : TorsionSpringFromUser,
                           Target(TStoredField::SpringStiffness, r.Direction, TStoredItem::Joint, r.Joint)));
        }

        Keyword(kLoads);
        // The eight lines are the case keyword and its name, then a keyword and a count for each
        // of joint, member and thermal loads: 2 + 3 * 2.
        const int cases = Count(8, kMaxStaticCases);  // a case takes eight lines at least
        data.cases.resize(cases);
        for (int c = 1; c <= cases; ++c) ParseCase(c, data);

        // Something must follow the loads, either RESULTS or END. No line has been taken here, so
        // the number for the message is set by hand.
        if (!SkipBlankLines()) {
            line_ = static_cast<int>(lines_.size()) + 1;
            Fail(FormatStrMenuText(reason::EarlyEnd));
        }
        // Looks at the line without taking it, so that if it is not RESULTS the END check below
        // still gets it.
        if (IsKeyword(lines_[next_], kResults)) {
            TakeLine();
            data.hasResults = true;
            ParseResults(data);
            // With results the END line may be absent, but anything else that follows them is
            // refused. Lines after END are not read.
            if (!SkipBlankLines()) return;  // the results may end the file
        }
        Keyword(kEnd);
    }

    int Flag(std::size_t f) {
        const int64_t flag = Int32(f);
        if (flag < 0 || flag > 255) Fail(FormatStrMenuText(reason::BadFlag, FormatInteger(static_cast<int32_t>(flag))));
        return static_cast<int>(flag);
    }

    // Cases are numbered from 1, and the number is used in messages. The three load lists must all
    // be present in this order, with a count of 0 where a case has none.
    void ParseCase(int number, TTextModelData& data) {
        TTextModelData::Case& c = data.cases[number - 1];
        Keyword(kLoadCase);
        // The whole line is the name, also when it is longer than its field.
        const std::string_view name = TakeLine();
        // Trims both ends. The line was taken as it stands because a blank one is a valid empty
        // name; skipping it would make the JOINT LOAD keyword the name.
        const std::size_t first = name.find_first_not_of(" \t");
        const std::size_t last = name.find_last_not_of(" \t");
        c.name = first == std::string_view::npos ? std::string() : std::string(name.substr(first, last - first + 1));
        const std::string refusal =
            StoredTextRefusal(TStoredField::Name, StoredItemName(TStoredItem::LoadCase, number), c.name);
        if (!refusal.empty()) Fail(refusal);

        Keyword(kJointLoad);
        c.jointLoads.resize(Count(1));
        for (int i = 1; i <= static_cast<int>(c.jointLoads.size()); ++i) {
            TJointLoad& l = c.jointLoads[i - 1];
            Record(14);
            l.Joint = JointNumber(1, data);
            l.Direction = static_cast<int16_t>(OneDirection(2));
            for (std::size_t f = 8; f < 14; ++f)
                if (f != 7 + std::size_t(l.Direction)) Real(f);
            // A record holds one load, so only its direction's column is kept: directions 1 to 3
            // are read as forces from fields 8 to 10, and 4 to 6 as moments from fields 11 to 13.
            l.Magnitude = StoredReal(7 + l.Direction, l.Direction <= 3 ? ForceFromUser : MomentFromUser,
                                     Target(TStoredField::JointLoad, 1, TStoredItem::JointLoad, i, number));
        }

        Keyword(kMemberLoad);
        c.memberLoads.resize(Count(1));
        for (int i = 1; i <= static_cast<int>(c.memberLoads.size()); ++i) {
            TMemberLoad& l = c.memberLoads[i - 1];
            // The kind is read on its own first, so that an unknown kind is reported as such even
            // when the line has too few values.
            Record(3);
            l.Member = MemberNumber(1, data);
            const int32_t kind = Int32(2);
            const TLoadKindCode code = DecodeLoadKind(kind);
            if (kind < INT16_MIN || kind > INT16_MAX || !code.Valid())
                Fail(FormatStrMenuText(reason::NoLoadKind, FormatInteger(kind)));
            // Record has just taken this line, so one step back is exactly the same line, and the
            // line number for messages comes out unchanged.
            --next_;  // the same line again, now with its values
            Record(7);
            l.Kind = static_cast<int16_t>(kind);
            // The kind decides what the two magnitudes measure: a force for point loads, a
            // distributed force for distributed ones and a moment for the rest.
            double (*fromUser)(double) = code.IsPoint() ? ForceFromUser : code.IsDistributed() ? DistForceFromUser : MomentFromUser;
            const auto stored = LoadReals(TStoredItem::MemberLoad, i, number);
            l.LeftDistance = stored(3, LengthFromUser, TStoredField::LoadFirstDistance);
            l.RightDistance = stored(4, LengthFromUser, TStoredField::LoadSecondDistance);
            l.LeftMagnitude = stored(5, fromUser, TStoredField::LoadFirstMagnitude);
            l.RightMagnitude = stored(6, fromUser, TStoredField::LoadSecondMagnitude);
        }

        Keyword(kThermalLoad);
        c.thermalLoads.resize(Count(1));
        for (int i = 1; i <= static_cast<int>(c.thermalLoads.size()); ++i) {
            TThermalLoad& l = c.thermalLoads[i - 1];
            Record(7);
            l.Member = MemberNumber(1, data);
            l.Axis = static_cast<int16_t>(Integer(2, INT16_MIN, INT16_MAX));
            const auto stored = LoadReals(TStoredItem::ThermalLoad, i, number);
            l.TopTemp = stored(3, TemperatureChangeFromUser, TStoredField::TopTemperature);
            l.BottomTemp = stored(4, TemperatureChangeFromUser, TStoredField::BottomTemperature);
            l.ThermalCoeff = stored(5, ThermalCoeffFromUser, TStoredField::ThermalCoefficient);
            l.Depth = stored(6, DeflectionFromUser, TStoredField::ThermalDepth);
            // Comes last because it judges the whole load, so every field must be filled in. An
            // empty text means the load is accepted.
            const std::string refusal = ThermalDepthRefusal(l, StoredItemName(TStoredItem::ThermalLoad, i, number));
            if (!refusal.empty()) Fail(refusal);
        }
    }

    // There is no count here: the file must hold one block for each case of the LOADS section,
    // with one record for every joint and every member, in the same order.
    void ParseResults(TTextModelData& data) {
        const std::size_t joints = data.joints.size(), members = data.members.size();
        data.results.resize(data.cases.size());
        for (int c = 1; c <= static_cast<int>(data.results.size()); ++c) {
            TResultSlot& slot = data.results[c - 1];
            Keyword(kLoadCase);
            // Taken as it stands, since the name may be blank, and not compared with the name in
            // the LOADS section.
            TakeLine();  // the case's name
            Keyword(kDisplacementsAndReactions);
            slot.displacements.resize(6 * joints);
            slot.reactions.resize(6 * joints);
            for (std::size_t j = 0; j < joints; ++j) {
                Record(13);
                Int32(0);  // the number is not used: records follow in order
                const int joint = static_cast<int>(j) + 1;
                for (int k = 0; k < 6; ++k) {
                    // Six values per joint, one joint after another: the second value of the third
                    // joint (j = 2, k = 1) goes to element 13.
                    slot.displacements[6 * j + k] = static_cast<float>(
                        StoredReal(1 + k, k < 3 ? DeflectionFromUser : RotationFromUser,
                                   Target(TStoredField::ResultDisplacement, k + 1, TStoredItem::JointResult, joint, c)));
                }
                for (int k = 0; k < 6; ++k) {
                    slot.reactions[6 * j + k] = static_cast<float>(
                        StoredReal(7 + k, k < 3 ? ForceFromUser : MomentFromUser,
                                   Target(TStoredField::Reaction, k + 1, TStoredItem::JointResult, joint, c)));
                }
            }
            Keyword(kMemberActions);
            slot.memberActions.resize(12 * members);
            for (std::size_t m = 0; m < members; ++m) {
                Record(13);
                Int32(0);  // the number is not used: records follow in order
                for (int k = 0; k < 12; ++k) {
                    // Twelve values per member, six for each end. k % 6 makes elements 0 to 2 and
                    // 6 to 8 forces, and 3 to 5 and 9 to 11 moments.
                    slot.memberActions[12 * m + k] = static_cast<float>(
                        StoredReal(1 + k, k % 6 < 3 ? ForceFromUser : MomentFromUser,
                                   Target(TStoredField::EndAction, k + 1, TStoredItem::MemberResult,
                                          static_cast<int>(m) + 1, c)));
                }
            }
        }
    }

private:
    std::vector<std::string_view> lines_;
    // The fields of the last Record only. A view kept from here stays readable, but its index
    // means something else after the next Record.
    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
    int line_ = 0;
};

// The member's section in the library in use: the one under the file's numbers, unless
// the file names that section and the library has the name under other numbers.
SectionRef LibrarySectionOf(const TTextModelData& data, const TSectionLibrary& sections, SectionRef read) {
    // If the file calls {2, 7} "HE 200 A" and the library has that name at {3, 1}, the member gets
    // {3, 1}. With no name in the file, or none like it in the library, the file's numbers stand.
    const auto named = data.sectionNames.find({read.group, read.section});
    if (named == data.sectionNames.end() || SectionName(sections, read) == named->second) return read;
    int s = 0, g = 0;
    return FindSectionByName(sections, named->second, s, g) ? SectionRef{g, s} : read;
}

// Copies the parsed results into the store and works out what the file doesn't hold: reaction
// totals, member shapes and maxima. The model must already have its member geometry, since the
// lengths are read here. False means that the family could not be allocated.
bool ApplyResults(const TTextModelData& data, TFrameModel& model, const TSectionLibrary& sections,
                  TResultsStore& store) {
    const int cases = static_cast<int>(data.cases.size());
    const int joints = model.Joints.Count(), members = model.Members.Count();
    if (store.AllocateFamily(ResultFamily::Static, cases, joints, members) != 0) return false;
    TResultFamily& family = store.Family(ResultFamily::Static);
    for (int c = 1; c <= cases; ++c) {
        const TResultSlot& read = data.results[c - 1];
        TResultSlot& slot = family.slots[c - 1];
        slot.displacements = read.displacements;
        slot.reactions = read.reactions;
        slot.memberActions = read.memberActions;
        // Summed in double and narrowed once at the end, so that rounding doesn't build up over
        // many joints.
        std::array<double, 6> totals{};
        for (int j = 0; j < joints; ++j)
            for (int k = 0; k < 6; ++k) totals[k] += slot.reactions[6 * j + k];
        for (int k = 0; k < 6; ++k) slot.reactionTotals[k] = static_cast<float>(totals[k]);
        // The shapes along the members follow from the joint displacements read.
        const ResultKey key{0, 0, c};
        for (int m = 1; m <= members; ++m) {
            const TMember& r = model.Members.At(m);
            // A member of no length has no shape along it (its fit would divide by 0).
            if (!(r.Length > 0.0)) continue;
            // The displacements of end 1, then those of end 2. If end 2 is joint 5, its first
            // value goes from element 24 of the slot to d[6].
            TVector12 d{};
            for (int end = 1; end <= 2; ++end)
                for (int k = 0; k < 6; ++k) d[6 * (end - 1) + k] = slot.displacements[6 * (r.EndJoint(end) - 1) + k];
            TMemberShape shape{};
            // A member whose shape can't be recovered is passed over; the rest of the case still
            // counts.
            if (!RecoverMemberShape(model, sections, key, m, d, false, shape)) continue;
            for (int k = 0; k < 16; ++k) slot.memberShapes[16 * (m - 1) + k] = static_cast<float>(shape[k]);
        }
    }
    store.SetFamilyPresent(ResultFamily::Static, 1);
    // Out of memory here the pass frees the family and says so itself.
    Findmaxdisps(model, sections, store, ResultFamily::Static);
    // True even when the pass above has run out of memory, because that has been reported already
    // and the caller's message would be a second one.
    return true;
}

// Replaces all load cases of the model. False means out of memory and leaves the model partly
// filled, which is acceptable only because the caller passes a scratch model and drops it.
bool ApplyLoads(const TTextModelData& data, TFrameModel& model) {
    model.LoadCases.RemoveAllCases();
    for (const TTextModelData::Case& read : data.cases) {
        int number = 0;
        if (model.LoadCases.AddCase(CaseType::Ordinary, number) != 0) return false;
        TLoadCase& lc = model.LoadCases.Case(number);
        lc.Name = read.name;
        // The lists get their sizes first, as the copies below assign to elements that must
        // already exist.
        if (lc.SetJointLoadCount(static_cast<int>(read.jointLoads.size())) != 0 ||
            lc.SetMemberLoadCount(static_cast<int>(read.memberLoads.size())) != 0 ||
            lc.SetThermalLoadCount(static_cast<int>(read.thermalLoads.size())) != 0)
            return false;
        for (int i = 1; i <= lc.JointLoads.Count(); ++i) lc.JointLoads.At(i) = read.jointLoads[i - 1];
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i) lc.MemberLoads.At(i) = read.memberLoads[i - 1];
        for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) lc.ThermalLoads.At(i) = read.thermalLoads[i - 1];
    }
    return true;
}

}  // namespace

// On success the data is replaced and the file's unit set stays current. On failure the caller's
// data is untouched and the earlier unit set returns.
TTextModelError ParseTextModel(const std::string& text, TTextModelData& data) {
    TUnitSetScope units;
    TTextModelParser parser(text);
    // Filled in place of the caller's data, so a parse that stops halfway leaves nothing behind.
    TTextModelData parsed;
    try {
        parser.Parse(parsed);
    } catch (const TParseStopped&) {
        return parser.error;
    } catch (const std::bad_alloc&) {
        // Only the status is set; there is no useful line or reason for running out of memory, and
        // ReadTextModel shows a fixed message for it.
        parser.error.status = TextModelRead::OutOfMemory;
        return parser.error;
    }
    data = std::move(parsed);
    units.Keep();
    return {};
}

int ApplyTextModel(const TTextModelData& data, TFrameModel& model, const TSectionLibrary& sections,
                   TResultsStore& store) {
    // Built in a scratch model that replaces the target's contents only when complete.
    TFrameModel scratch;
    scratch.Initialise();
    const int joints = static_cast<int>(data.joints.size()), members = static_cast<int>(data.members.size());
    // All sizes are set up front, so that the loops below only fill elements that exist.
    if (!scratch.ReserveJoints(joints, -1) || !scratch.ReserveMembers(members, -1) ||
        !scratch.Supports.SetSize(static_cast<int>(data.supports.size()), kDefaultGrowthStep) ||
        !scratch.Springs.SetSize(static_cast<int>(data.springs.size()), kDefaultGrowthStep)) {
        ShowErrorMessage(0, texts::FrameTexts::ReadOutOfMemory);
        return TextModelRead::OutOfMemory;
    }
    for (int j = 1; j <= joints; ++j) scratch.SetJointPosition(j, data.joints[j - 1]);
    for (int m = 1; m <= members; ++m) {
        const TTextModelData::Member& read = data.members[m - 1];
        TMember& r = scratch.Members.At(m);
        r.EndJoints = {read.end1, read.end2};
        r.RollAngle = read.rollAngle;
        scratch.SetMemberSection(sections, m, LibrarySectionOf(data, sections, read.section), false);
    }
    // Done once all members have their end joints, since the links between joints and members
    // follow from them.
    scratch.RebuildAdjacency();
    scratch.RebuildDesignMemberLinks();
    for (int i = 1; i <= scratch.Supports.Count(); ++i) scratch.Supports.At(i) = data.supports[i - 1];
    for (int i = 1; i <= scratch.Springs.Count(); ++i) scratch.Springs.At(i) = data.springs[i - 1];
    if (!ApplyLoads(data, scratch)) {
        ShowErrorMessage(0, texts::General::LoadsMemory);
        return TextModelRead::OutOfMemory;
    }
    // Members take the program's direction rule, their loads turned with them.
    scratch.RelinkDesignMembers();
    // Comes after the relinking, which may turn members round, and before the results, which need
    // the member lengths.
    scratch.ComputeMemberGeometry(false);
    // The file's results, if any, with their totals and maxima: a file whose results the
    // model file could not hold is refused before anything changes, or it would open and
    // then never save.
    TResultsStore read;
    // Worked out against the scratch model, because the caller's still holds the old joints and
    // members.
    bool resultsRead = data.hasResults && ApplyResults(data, scratch, sections, read);
    // Too little memory for the results does not refuse the file: after the message the model is
    // still taken, with no results, and the call returns Ok.
    if (data.hasResults && !resultsRead) {
        read.FreeFamily(ResultFamily::All);
        ShowErrorMessage(0, texts::General::ResultsMemory);
    }
    // Results that were not read are not checked; the empty text then counts as no refusal.
    if (const std::string refusal = resultsRead ? UnstorableResultRefusal(read) : std::string(); !refusal.empty()) {
        ShowErrorText(0, refusal);
        return TextModelRead::FormatError;
    }
    // Nothing from here on can refuse the file, so the model and its results change together. Any
    // new check belongs above this line.
    SwapModelContents(model, scratch);
    // The results of the replaced model go; the file's take their place.
    store = std::move(read);
    store.MarkChanged();
    return TextModelRead::Ok;
}

std::string TextModelErrorText(const TTextModelError& error) {
    return GetStrMenuText(texts::General::FormatError) + "\n" +
           FormatStrMenuText(reason::LineReason, FormatInteger(error.line), error.reason);
}

// Reads, parses and applies a file. Format and memory faults are shown here or in ApplyTextModel,
// while a file error and a file that is no text model come back as a status without a message from
// this function.
int ReadTextModel(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                  TTextModelError* detail) {
    std::string text;
    const int read = ReadExchangeFileText(file, text);
    if (read == FileTextRead::FileError) return TextModelRead::FileError;
    if (read == FileTextRead::OutOfMemory) {
        ShowErrorMessage(0, texts::FrameTexts::ReadOutOfMemory);
        return TextModelRead::OutOfMemory;
    }
    TTextModelData data;
    const TTextModelError error = ParseTextModel(text, data);
    // Filled in on success too, but not when reading the file failed. Faults found later by
    // ApplyTextModel show in the returned status, not here.
    if (detail != nullptr) *detail = error;
    // Returned without a message, which leaves it to the caller to decide what a file of another
    // kind means.
    if (error.status == TextModelRead::NotTextModel) return error.status;
    if (error.status == TextModelRead::OutOfMemory) {
        ShowErrorMessage(0, texts::FrameTexts::ReadOutOfMemory);
        return error.status;
    }
    if (error.status != TextModelRead::Ok) {
        ShowErrorText(error.line, TextModelErrorText(error));
        return error.status;
    }
    return ApplyTextModel(data, model, sections, store);
}

}  // namespace bw
