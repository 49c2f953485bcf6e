/*
 * Writes a frame model as a text file of fixed-width fields, and can write its static result
 * tables on their own. WriteTextModel opens the file, puts the title and unit word first, then has
 * a TTextModelWriter add joints, members, sections, restraints, springs, loads and, when present,
 * results, closing with the end keyword. Stored values pass through the ToUser conversions on
 * their way out, so the numbers are in the current unit set, which the unit word names. Each line
 * ends in EndLine, which throws TWriteStopped once the output has failed; the two public functions
 * catch it, so it never reaches their callers.
 */
#include "exchange/textmodel/TextModelWriter.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "model/queries/MemberSections.h"
#include "results/ResultsStore.h"
#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "exchange/FixedFields.h"
#include "exchange/textmodel/TextModelFormat.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

using namespace textmodel;

namespace {

// Stops the writer at the first failed line.
struct TWriteStopped {};

// Holds references to the output and the model, so both must outlive it. Its methods append at the
// current position and keep no state between calls, which means the caller alone fixes the order
// of the blocks.
class TTextModelWriter {
public:
    TTextModelWriter(TFixedFieldWriter& out, const TFrameModel& model) : out_(out), model_(model) {}

    // Puts a heading on a line of its own. The width defaults to that of a keyword; the longer
    // results heading passes its own.
    void Keyword(const char* keyword, int width = kKeywordWidth) {
        out_.WriteExportFormatted(width, keyword);
        EndLine();
    }
    void Count(int n) {
        Int(n);
        EndLine();
    }
    void Int(int32_t value) { out_.WriteIntegerField(kIntWidth, value); }
    void Real(double value) { out_.WriteRealField(kRealWidth, kDecimals, value); }
    void EndLine() {
        out_.WriteExportLineEnd();
        // Fields are written without a test, and the failure is picked up here at the end of the
        // line. A failed write therefore costs at most the rest of one line, and the block methods
        // need no error returns.
        if (out_.Failed()) throw TWriteStopped{};
    }

    // Joints are numbered from 1 by their position in the model, and the members, restraints,
    // springs and joint loads refer to them by that number.
    void Joints() {
        Keyword(kJoints);
        Count(model_.Joints.Count());
        for (int j = 1; j <= model_.Joints.Count(); ++j) {
            const TPoint3D& p = model_.Joints.At(j).Position;
            Int(j);
            Real(LengthToUser(p.x));
            Real(LengthToUser(p.y));
            Real(LengthToUser(p.z));
            EndLine();
        }
    }

    // Writes one line per member, with or without a known section. The group and section numbers
    // come from the member's own record, while the names and the shape are looked up through
    // GetMemberSection and the library.
    void Members(const TSectionLibrary& library) {
        Keyword(kMembers);
        Count(model_.Members.Count());
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            const TMember& r = model_.Members.At(m);
            Int(m);
            Int(r.EndJoint(1));
            Int(r.EndJoint(2));
            Int(r.Section.group);
            Int(r.Section.section);
            Real(AngleToUser(r.RollAngle));
            int g = 0, s = 0;
            // Both tests must hold before g and s are used for a lookup. When either fails, the
            // names are written empty and the shape as 0, so the line still has the same sequence
            // of fields.
            const bool named = GetMemberSection(model_, m, g, s) && library.IsValidSection(g, s);
            // The name follows the angle without a blank; one that could continue the
            // number gets a blank before it.
            const std::string group = named ? GroupName(library, g) : std::string();
            // For example, a group name starting with 2 right behind an angle ending in .50 would
            // read as .502. The letters e and E count too, since they can start an exponent. The
            // empty test comes first because group[0] is then no character of a name.
            if (!group.empty() && std::string_view("0123456789.+-eE").find(group[0]) != std::string_view::npos)
                out_.WriteBlanks(1);
            out_.WriteExportFormatted(kGroupNameWidth, group);
            out_.WriteExportFormatted(kSectionNameWidth, named ? SectionName(library, {g, s}) : std::string());
            Int(named ? GetSectionShape(library, {g, s}) : 0);
            EndLine();
        }
    }

    // The sections the members use, each once: groups in the order of first use, and
    // within a group its sections in the order of first use.
    std::vector<SectionRef> UsedSections(const TSectionLibrary& library) const {
        // The two vectors run in parallel: sections[i] lists the section numbers met for
        // groups[i]. Members using (2,5), (1,3), (2,7) and (2,5) again give (2,5), (2,7), (1,3):
        // group 2 was met first, and the repeat is dropped.
        std::vector<int> groups;
        std::vector<std::vector<int>> sections;
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            int g = 0, s = 0;
            // A member without a valid section is passed over, by the same test that leaves its
            // names empty in Members.
            if (!GetMemberSection(model_, m, g, s) || !library.IsValidSection(g, s)) continue;
            std::size_t i = 0;
            while (i < groups.size() && groups[i] != g) ++i;
            if (i == groups.size()) {
                // Both vectors grow together, so i is a valid index into sections just below.
                groups.push_back(g);
                sections.emplace_back();
            }
            std::vector<int>& list = sections[i];
            bool known = false;
            for (int k : list) known = known || k == s;
            if (!known) list.push_back(s);
        }
        std::vector<SectionRef> used;
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (int s : sections[i]) used.push_back({groups[i], s});
        return used;
    }

    // The list is gathered first because its count stands ahead of the entries. Each section takes
    // two lines: name, numbers, shape and four dimensions, then mass, area, inertias and the
    // elastic constants.
    void Sections(const TSectionLibrary& library) {
        Keyword(kSections);
        const std::vector<SectionRef> used = UsedSections(library);
        Count(static_cast<int>(used.size()));
        for (const SectionRef& ref : used) {
            out_.WriteExportFormatted(kSectionNameWidth, SectionName(library, ref));
            Int(ref.group);
            Int(ref.section);
            Int(GetSectionShape(library, ref));
            // The four dimensions use the deflection unit and a field width of their own, unlike
            // joint coordinates, which use the length unit.
            for (int p : {kPropD, kPropB, kPropTw, kPropTf})
                out_.WriteRealField(kSectionRealWidth, kDecimals, DeflectionToUser(SectionProperty(library, ref, p)));
            EndLine();
            Real(MassToUser(SectionProperty(library, ref, kPropMass)));
            Real(AreaToUser(SectionProperty(library, ref, kPropA)));
            Real(InertiaToUser(SectionProperty(library, ref, kPropIx)));
            Real(InertiaToUser(SectionProperty(library, ref, kPropIy)));
            Real(InertiaToUser(SectionProperty(library, ref, kPropJ)));
            Real(StressToUser(SectionProperty(library, ref, kPropE)));
            Real(StressToUser(SectionProperty(library, ref, kPropG)));
            EndLine();
        }
    }

    // Six flags (1 in the direction given, 0 elsewhere) or the stored ones, then the
    // six values, forces or translations in the first three.
    void SixFlags(const std::array<int, 6>& flags) {
        for (int f : flags) Int(f);
    }
    static std::array<int, 6> DirectionFlags(int direction) {
        std::array<int, 6> flags{};
        // Direction 4 gives 0 0 0 1 0 0. A number outside 1 to 6 leaves six zeros instead of
        // indexing past the array.
        if (direction >= 1 && direction <= 6) flags[direction - 1] = 1;
        return flags;
    }

    // Flags and values are both written for the six directions, including the value of a direction
    // whose flag is 0. Index k runs from 0, so 0 to 2 are translations and 3 to 5 rotations.
    void Restraints() {
        Keyword(kRestraints);
        Count(model_.Supports.Count());
        for (int i = 1; i <= model_.Supports.Count(); ++i) {
            const TJointSupport& r = model_.Supports.At(i);
            Int(i);
            Int(r.Joint);
            std::array<int, 6> flags{};
            for (int k = 0; k < 6; ++k) flags[k] = r.Directions[k];
            SixFlags(flags);
            for (int k = 0; k < 6; ++k)
                Real(k < 3 ? DeflectionToUser(r.Displacements[k]) : RotationToUser(r.Displacements[k]));
            EndLine();
        }
    }

    void Springs() {
        Keyword(kSprings);
        Count(model_.Springs.Count());
        for (int i = 1; i <= model_.Springs.Count(); ++i) {
            const TJointSpring& r = model_.Springs.At(i);
            const int d = r.AbsDirection();
            Int(i);
            Int(r.Joint);
            SixFlags(DirectionFlags(d));
            for (int k = 1; k <= 6; ++k) {
                // The stiffness goes into the column of its own direction and the other five get
                // 0. With d = 5 the fifth value is the stiffness in torsion units; with d = 2 the
                // second is in translational spring units. Here k runs from 1, hence the limit of
                // 3.
                const double v = k != d ? 0.0
                                 : k <= 3 ? SpringConstantToUser(r.Stiffness)
                                          : TorsionSpringToUser(r.Stiffness);
                Real(v);
            }
            EndLine();
        }
    }

    // Each case writes its name and then the three load headings with their counts, even when a
    // count is 0. Load numbers start again at 1 in each list of each case.
    void Loads() {
        Keyword(kLoads);
        Count(model_.LoadCases.Count());
        for (int c = 1; c <= model_.LoadCases.Count(); ++c) {
            const TLoadCase& lc = model_.LoadCases.Case(c);
            Keyword(kLoadCase);
            out_.WriteExportFormatted(kKeywordWidth, lc.Name);
            EndLine();
            Keyword(kJointLoad);
            Count(lc.JointLoads.Count());
            for (int i = 1; i <= lc.JointLoads.Count(); ++i) {
                const TJointLoad& l = lc.JointLoads.At(i);
                // The absolute value picks the column for the flag and the magnitude, which is
                // written with the sign it is stored with.
                const int d = std::abs(l.Direction);
                Int(i);
                Int(l.Joint);
                SixFlags(DirectionFlags(d));
                for (int k = 1; k <= 6; ++k)
                    Real(k != d ? 0.0 : k <= 3 ? ForceToUser(l.Magnitude) : MomentToUser(l.Magnitude));
                EndLine();
            }
            Keyword(kMemberLoad);
            Count(lc.MemberLoads.Count());
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                const TMemberLoad& l = lc.MemberLoads.At(i);
                Int(i);
                Int(l.Member);
                Int(l.EffectiveKind());
                Real(LengthToUser(l.LeftDistance));
                Real(LengthToUser(l.RightDistance));
                // The kind of load decides the unit of both magnitudes: force for a point load,
                // force per length for a distributed one, moment for a moment load. For another
                // kind the pointer stays null and the line ends after the two distances.
                double (*toUser)(double) = lc.IsPointLoad(i)         ? ForceToUser
                                           : lc.IsDistributedLoad(i) ? DistForceToUser
                                           : lc.IsMomentLoad(i)      ? MomentToUser
                                                                     : nullptr;
                if (toUser != nullptr) {
                    Real(toUser(l.LeftMagnitude));
                    Real(toUser(l.RightMagnitude));
                }
                EndLine();
            }
            Keyword(kThermalLoad);
            Count(lc.ThermalLoads.Count());
            for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
                const TThermalLoad& l = lc.ThermalLoads.At(i);
                Int(i);
                Int(l.Member);
                Int(l.Axis);
                Real(TemperatureChangeToUser(l.TopTemp));
                Real(TemperatureChangeToUser(l.BottomTemp));
                Real(ThermalCoeffToUser(l.ThermalCoeff));
                Real(DeflectionToUser(l.Depth));
                EndLine();
            }
        }
    }

    // Writes both tables for each load case, with a row for each joint and member whether or not
    // values are stored. The presence of the static family is tested here as well, because
    // WriteTextResults calls this without testing it.
    void Results(const TResultsStore& store) {
        for (int c = 1; c <= model_.LoadCases.Count(); ++c) {
            const ResultKey key{0, 0, c};
            const TResultSlot* slot = store.Family(ResultFamily::Static).present ? store.SlotFor(key) : nullptr;
            Keyword(kLoadCase);
            out_.WriteExportFormatted(kKeywordWidth, model_.LoadCases.Case(c).Name);
            EndLine();
            Keyword(kDisplacementsAndReactions, kHeadingWidth);
            // Gives 0 when there is no slot or the array is too short, so results that do not
            // cover the whole model are never read out of bounds.
            const auto value = [](const std::vector<float>* values, std::size_t i) {
                return values != nullptr && i < values->size() ? static_cast<double>((*values)[i]) : 0.0;
            };
            for (int j = 1; j <= model_.Joints.Count(); ++j) {
                Int(j);
                // Six values per joint, counted from 0: joint 3 starts at 12 and uses 12 to 17, in
                // displacements and reactions alike.
                const std::size_t at = 6 * static_cast<std::size_t>(j - 1);
                for (int k = 0; k < 6; ++k) {
                    const double d = value(slot ? &slot->displacements : nullptr, at + k);
                    Real(k < 3 ? DeflectionToUser(d) : RotationToUser(d));
                }
                for (int k = 0; k < 6; ++k) {
                    const double r = value(slot ? &slot->reactions : nullptr, at + k);
                    Real(k < 3 ? ForceToUser(r) : MomentToUser(r));
                }
                EndLine();
            }
            Keyword(kMemberActions);
            for (int m = 1; m <= model_.Members.Count(); ++m) {
                Int(m);
                // Twelve values per member, six for each end: member 2 starts at 12. Taking k
                // modulo 6 makes 0 to 2 and 6 to 8 forces, and the others moments.
                const std::size_t at = 12 * static_cast<std::size_t>(m - 1);
                for (int k = 0; k < 12; ++k) {
                    const double a = value(slot ? &slot->memberActions : nullptr, at + k);
                    Real(k % 6 < 3 ? ForceToUser(a) : MomentToUser(a));
                }
                EndLine();
            }
        }
    }

private:
    TFixedFieldWriter& out_;
    const TFrameModel& model_;
};

// Indexed by tm_wday, which counts from Sunday as 0. Fixed tables keep the title in English
// whatever the locale.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// Uses local time and only the file name of the path. A one-digit day gets a leading zero, so 5
// becomes 05, and tm_year counts from 1900.
std::string TextModelTitle(std::time_t now, const std::string& path) {
    std::tm t{};
    localtime_r(&now, &t);
    const std::string day = std::to_string(t.tm_mday);
    std::string text = std::string(kDayNames[t.tm_wday % 7]) + ", " + kMonthNames[t.tm_mon % 12] + " " +
                       (day.size() < 2 ? "0" + day : day) + ", " + std::to_string(t.tm_year + 1900);
    return text + " " + std::filesystem::path(path).filename().string();
}

// A failed write ends the tables early without a return value or a message; the caller has to ask
// the writer it passed in.
void WriteTextResults(TFixedFieldWriter& out, const TFrameModel& model, const TResultsStore& store) {
    TTextModelWriter writer(out, model);
    try {
        writer.Results(store);
    } catch (const TWriteStopped&) {
    }
}

// Returns 1 once the file is complete and closed, and 0 after any failure.
int WriteTextModel(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                   const TResultsStore& store, std::time_t now, const TNumericsFormat& numbers) {
    ScopedPlainNumbers plain;
    file.ClearErrors();
    if (!file.Open(TFileOpenRequest::ForReplacing())) return 0;  // the data file has reported it
    TFixedFieldWriter out(file, numbers.fixed != 0);
    TTextModelWriter writer(out, model);
    try {
        out.WriteExportFormatted(kTitleWidth, TextModelTitle(now, file.GetPath()));
        writer.EndLine();
        // The unit word must be the second line, since the reader recognises a text model by it.
        writer.Keyword(GetUnitSystem() == kMetricSystem ? kMetric : kImperial);
        writer.Joints();
        writer.Members(sections);
        writer.Sections(sections);
        writer.Restraints();
        writer.Springs();
        writer.Loads();
        // Without static results the heading is left out altogether, instead of being followed by
        // tables of zeros.
        if (store.IsFamilyPresent(ResultFamily::Static)) {
            writer.Keyword(kResults);
            writer.Results(store);
        }
        writer.Keyword(kEnd);
    } catch (const TWriteStopped&) {
        file.Close(0);  // the partly written file is removed, an older one kept
        file.ReportFileError(out.FirstError());
        return 0;
    }
    // Closing can fail too, so success is reported only after its result has been checked.
    const int error = file.Close(1);
    if (error != 0) {
        file.ReportFileError(error);
        return 0;
    }
    return 1;
}

}  // namespace bw
