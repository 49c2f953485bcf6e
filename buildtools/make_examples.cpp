// make_examples: builds the sample models of examples/ with the model editing calls and
// saves them with the model file writer, as the program would save them. The time-history
// example's series go into a load library beside it.
//
//   make_examples [--library FILE.slb] FOLDER
//
// The section library is the one named, else $BW_SECTIONS_LIBRARY, else the shipped one
// (share/braceworks/SectionsLibrary.slb in the tool's folder or one above it). Members
// take their sections from it by name. The output depends only on the library and this
// file: run it again after changing either and commit what it writes.
//
// Global Y is up. Lengths m, forces N, masses kg.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "buildtools/ToolSupport.h"
#include "core/files/BinaryDataFile.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "platform/Service.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionQueries.h"

namespace {

using namespace bw;

// The self-weight loads use this acceleration, as the program's self-weight case does.
constexpr double kGravity = 9.806658848;
// Series and library identities come from the library clock: a fixed clock keeps the
// files the same from one run to the next.
constexpr int32_t kFixedClock = 1735689600;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "make_examples: %s\n", what.c_str());
    std::exit(1);
}

constexpr TSixFlags kFixed{1, 1, 1, 1, 1, 1};
constexpr TSixFlags kPinned{1, 1, 1, 0, 0, 0};

// One model under construction; every call goes through the model's editing operations.
// Its members' sections are those of `sections`.
class TBuilder {
public:
    explicit TBuilder(TSectionLibrary& sections) : sections(sections) { model.Initialise(); }

    int Joint(double x, double y, double z) {
        if (!model.AddJoint({x, y, z})) Fail("cannot add a joint");
        return model.Joints.Count();
    }
    int Member(int a, int b, const char* section) {
        int g = 0, s = 0;
        if (!FindSectionByName(sections, section, s, g)) Fail(std::string("the library has no section ") + section);
        if (!model.AddMember(a, b)) Fail("cannot add a member");
        const int m = model.Members.Count();
        model.Members.At(m).Section = {g, s};
        return m;
    }
    // A member that carries axial force only: both ends released in bending.
    int PinnedMember(int a, int b, const char* section) {
        const int m = Member(a, b, section);
        for (int end = 1; end <= 2; ++end)
            for (int k = 5; k <= 6; ++k) model.Members.At(m).EndFixity.SetFixed(end, k, false);
        return m;
    }
    int Case(const char* name, int32_t type) {
        int number = 0;
        if (model.LoadCases.AddCase(type, number) != 0) Fail("cannot add a load case");
        const int c = model.LoadCases.Count();
        model.LoadCases.Case(c).Name = name;
        return c;
    }
    void JointLoad(int c, int j, int direction, double value) {
        if (model.LoadCases.Case(c).AddJointLoad(j, value, static_cast<int16_t>(direction)) != 0)
            Fail("cannot add a joint load");
    }
    // A uniform load over the whole member; kind as the load codes number it.
    void UniformLoad(int c, int m, int kind, double w, bool selfWeight = false) {
        const double length = Length3(MemberGeometry(model, m).Vector());
        if (model.LoadCases.Case(c).AddMemberLoad(m, static_cast<int16_t>(kind), 0, 0, w, w, 0, selfWeight, length) !=
            0)
            Fail("cannot add a member load");
    }
    // Each member's weight g * mass per length * length, downwards: along the member for a
    // vertical one, else spread over its length projected on the horizontal plane.
    void SelfWeight(int c) {
        for (int m = 1; m <= model.Members.Count(); ++m) {
            double mass = 0.0;
            LookUpMemberSection(model, sections, m, kPropMass, mass);
            const TPoint3D d = MemberGeometry(model, m).Vector();
            const double length = Length3(d);
            const double weight = kGravity * mass * length;
            const double horizontal = std::hypot(d.x, d.z);
            if (horizontal < 1e-5)
                UniformLoad(c, m, -4, -weight / length, true);
            else
                UniformLoad(c, m, 14, -weight / horizontal, true);
        }
    }
    void Factor(int c, int component, double factor) { model.LoadCases.Case(c).SetFactor(component, factor); }

    void Save(const std::string& path) {
        ComputeMemberLengths(model);
        if (model.LoadCases.RebuildFactoredCases(true) != 0) Fail("cannot build the factored cases");
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(model, request, companions, sections);
        session.LoadLibrary = &loadLibrary;
        TModelFileWriter writer(session);
        TBinaryDataFile file(path);
        if (!writer.Write(file)) Fail("cannot write " + path);
    }

    TSectionLibrary& sections;
    TFrameModel model;
    // The library the model's time histories name; an empty one unless the example fills it.
    TLoadLibrary loadLibrary;
};

constexpr int kX = 1, kY = 2;

// A single-bay portal of 12 m span and 5 m height with fixed bases: a uniform load on the
// beam and a horizontal load at the top of the left column.
void Portal(const std::string& folder, TSectionLibrary& sections) {
    TBuilder b(sections);
    const double span = 12.0, height = 5.0;
    const int base1 = b.Joint(0, 0, 0), knee1 = b.Joint(0, height, 0);
    const int knee2 = b.Joint(span, height, 0), base2 = b.Joint(span, 0, 0);
    b.Member(base1, knee1, "310UC96.8");
    const int beam = b.Member(knee1, knee2, "460UB67.1");
    b.Member(base2, knee2, "310UC96.8");
    b.model.SetJointRestraint(base1, kFixed);
    b.model.SetJointRestraint(base2, kFixed);
    b.model.Joints.At(knee1).Label = "Left knee";
    b.model.Joints.At(knee2).Label = "Right knee";

    const int dead = b.Case("Roof load 4 kN/m", CaseType::Ordinary);
    b.UniformLoad(dead, beam, 14, -4e3);
    const int side = b.Case("Side load 10 kN", CaseType::Ordinary);
    b.JointLoad(side, knee1, kX, 10e3);
    b.Save(folder + "/portal.bwd");
}

// Two storeys of 3.6 m, two bays of 6 m along X and one of 5 m along Z, pinned bases; one
// braced bay in each wall and storey. Self weight, a floor load, wind along X and the
// strength combination 1.2 G + 0.4 Q + Wu.
void Building(const std::string& folder, TSectionLibrary& sections) {
    TBuilder b(sections);
    constexpr int baysX = 2, baysZ = 1, storeys = 2;
    const double bayX = 6.0, bayZ = 5.0, storey = 3.6;
    int joint[baysX + 1][baysZ + 1][storeys + 1] = {};
    for (int level = 0; level <= storeys; ++level)
        for (int iz = 0; iz <= baysZ; ++iz)
            for (int ix = 0; ix <= baysX; ++ix) joint[ix][iz][level] = b.Joint(ix * bayX, level * storey, iz * bayZ);

    std::vector<int> windward, leeward, floorBeams, roofBeams;
    for (int level = 1; level <= storeys; ++level) {
        for (int iz = 0; iz <= baysZ; ++iz) {
            for (int ix = 0; ix <= baysX; ++ix) {
                const int column = b.Member(joint[ix][iz][level - 1], joint[ix][iz][level], "250UC72.9");
                if (ix == 0) windward.push_back(column);
                if (ix == baysX) leeward.push_back(column);
            }
        }
        for (int iz = 0; iz <= baysZ; ++iz) {
            for (int ix = 1; ix <= baysX; ++ix) {
                const int beam = b.Member(joint[ix - 1][iz][level], joint[ix][iz][level], "360UB50.7");
                (level == storeys ? roofBeams : floorBeams).push_back(beam);
            }
        }
        for (int ix = 0; ix <= baysX; ++ix) b.Member(joint[ix][0][level], joint[ix][1][level], "310UB40.4");
        // Braces: the first bay of both long walls, and both end walls.
        for (int iz = 0; iz <= baysZ; ++iz)
            b.PinnedMember(joint[0][iz][level - 1], joint[1][iz][level], "76.1x3.6CHS");
        for (int ix : {0, baysX}) b.PinnedMember(joint[ix][0][level - 1], joint[ix][1][level], "76.1x3.6CHS");
    }
    for (int iz = 0; iz <= baysZ; ++iz)
        for (int ix = 0; ix <= baysX; ++ix) b.model.SetJointRestraint(joint[ix][iz][0], kPinned);

    const int weight = b.Case("Self weight", CaseType::SelfWeight);
    b.SelfWeight(weight);
    // 3 kPa on the floor and 0.5 kPa on the roof, over the 2.5 m each beam carries.
    const int live = b.Case("Floor load", CaseType::Ordinary);
    for (int m : floorBeams) b.UniformLoad(live, m, 14, -7.5e3);
    for (int m : roofBeams) b.UniformLoad(live, m, 14, -1.25e3);
    // 0.9 kPa on the windward wall, 0.5 kPa suction on the leeward one, 2.5 m per column.
    const int wind = b.Case("Wind +X", CaseType::Ordinary);
    for (int m : windward) b.UniformLoad(wind, m, 4, 2.25e3);
    for (int m : leeward) b.UniformLoad(wind, m, 4, 1.25e3);
    const int combined = b.Case("1.2G + 0.4Q + Wu", CaseType::Factored);
    b.Factor(combined, weight, 1.2);
    b.Factor(combined, live, 0.4);
    b.Factor(combined, wind, 1.0);
    b.Save(folder + "/building.bwd");
}

// A plane truss of four 3 m panels, 2 m deep, on a pin and a roller, every member
// pin-ended. Each panel has crossed diagonals that carry tension only: under the roof
// loads one diagonal of each panel goes slack in the nonlinear analysis.
void Truss(const std::string& folder, TSectionLibrary& sections) {
    TBuilder b(sections);
    constexpr int panels = 4;
    const double panel = 3.0, depth = 2.0;
    std::array<int, panels + 1> bottom{}, top{};
    for (int i = 0; i <= panels; ++i) bottom[i] = b.Joint(i * panel, 0, 0);
    for (int i = 0; i <= panels; ++i) top[i] = b.Joint(i * panel, depth, 0);
    for (int i = 1; i <= panels; ++i) b.PinnedMember(bottom[i - 1], bottom[i], "89x89x5.0SHS");
    for (int i = 1; i <= panels; ++i) b.PinnedMember(top[i - 1], top[i], "89x89x5.0SHS");
    for (int i = 0; i <= panels; ++i) b.PinnedMember(bottom[i], top[i], "75x75x4.0SHS");
    for (int i = 1; i <= panels; ++i) {
        for (const auto& [a, c] : {std::pair{top[i - 1], bottom[i]}, std::pair{bottom[i - 1], top[i]}}) {
            const int m = b.PinnedMember(a, c, "75x75x6EA");
            b.model.Members.At(m).MemberFlags |= MemberFlag::TensionOnly;
        }
    }
    b.model.SetJointRestraint(bottom[0], {1, 1, 1, 0, 0, 0});
    b.model.SetJointRestraint(bottom[panels], {0, 1, 1, 0, 0, 0});

    const int roof = b.Case("Roof load", CaseType::Ordinary);
    for (int i = 0; i <= panels; ++i) b.JointLoad(roof, top[i], kY, i == 0 || i == panels ? -10e3 : -20e3);
    TAnalysisSettings settings;
    settings.SetMemberPDelta(0);
    settings.SetFramePDelta(0);
    settings.SetTensionOnly(1);
    settings.SetCompressionOnly(1);
    b.model.LoadCases.Case(roof).SetSettings(settings);
    b.Save(folder + "/truss.bwd");
}

// A series of the library's first table with the points given (time s, value).
TSeriesRef AddSeries(TLoadLibrary& library, const char* name, int32_t type,
                     const std::vector<TSeriesPoint>& points) {
    TTimeSeriesTable& table = library.FirstTable();
    int number = 0;
    if (table.AddSeries(number, static_cast<int>(points.size()), name, type) != 0) Fail("cannot add a series");
    TTimeSeries& series = table.Series(number);
    for (std::size_t i = 0; i < points.size(); ++i) series.Point(static_cast<int>(i + 1)) = points[i];
    TSeriesRef ref;
    TTimeHistoryCaseList::UseSeries(ref, series, number);
    return ref;
}

// A two-storey plane frame, one 7 m bay, storeys of 3.5 m, fixed bases, with the floor
// masses at the beam-column joints (translations only). A static side load; a gust that
// rises over 1 s and holds; a ground acceleration along X that rises to 0.1 g over 0.5 s
// and holds. Both time histories run 10 s with 5 % damping at the first two natural
// frequencies (from the modal analysis run with them).
void MassedFrame(const std::string& folder, TSectionLibrary& sections) {
    TBuilder b(sections);
    const double bay = 7.0, storey = 3.5;
    std::array<std::array<int, 3>, 2> joint{};
    for (int level = 0; level <= 2; ++level)
        for (int side = 0; side <= 1; ++side) joint[side][level] = b.Joint(side * bay, level * storey, 0);
    for (int level = 1; level <= 2; ++level) {
        for (int side = 0; side <= 1; ++side)
            b.Member(joint[side][level - 1], joint[side][level], "310UC96.8");
        b.Member(joint[0][level], joint[1][level], "460UB67.1");
    }
    for (int side = 0; side <= 1; ++side) b.model.SetJointRestraint(joint[side][0], kFixed);
    for (int side = 0; side <= 1; ++side) {
        const double floor = 10500.0, roof = 6000.0;
        if (b.model.SetJointMasses(joint[side][1], {floor, floor, floor, 0, 0, 0}) != 1 ||
            b.model.SetJointMasses(joint[side][2], {roof, roof, roof, 0, 0, 0}) != 1)
            Fail("cannot add a joint mass");
    }

    const int side = b.Case("Side load", CaseType::Ordinary);
    b.JointLoad(side, joint[0][1], kX, 10e3);
    b.JointLoad(side, joint[0][2], kX, 10e3);

    TLoadLibrary& library = b.loadLibrary;
    library.ClearGroups();
    int group = 0;
    if (!library.AddGroup(group, "Examples", 1)) Fail("cannot add a series group");
    library.Loaded = 1;
    const double duration = 10.0, ground = 0.1 * 9.81;
    const TSeriesRef gust =
        AddSeries(library, "Gust", SeriesType::Force, {{0.0f, 0.0f}, {1.0f, 1.0f}, {float(duration), 1.0f}});
    const TSeriesRef shake = AddSeries(library, "Ground 0.1 g", SeriesType::Acceleration,
                                       {{0.0f, 0.0f}, {0.5f, float(ground)}, {float(duration), float(ground)}});

    int number = 0;
    auto timeCase = [&](int kind, const char* name) -> TTimeHistoryCase& {
        if (b.model.TimeHistoryCases.AddCase(kind, number) != 0) Fail("cannot add a time-history case");
        TTimeHistoryCase& c = b.model.TimeHistoryCases.Case(number);
        c.Name = name;
        c.TimeStep = 0.01;
        c.StepCount = static_cast<int32_t>(std::lround(duration / c.TimeStep));
        c.DampingEntry = DampingInput::Ratio;
        c.DampingRatio = 0.05;
        return c;
    };
    TTimeHistoryCase& gustCase = timeCase(TimeHistoryKind::Dynamic, "Gust");
    int index = 0;
    for (int level = 1; level <= 2; ++level)
        if (gustCase.AddJointLoad(index, joint[0][level], kX, 10e3, gust) != 0) Fail("cannot add a time-history load");
    TTimeHistoryCase& shakeCase = timeCase(TimeHistoryKind::Seismic, "Ground 0.1 g along X");
    shakeCase.Excitations[0].InUse = 1;
    shakeCase.Excitations[0].Direction = {1.0, 0.0, 0.0};
    shakeCase.Excitations[0].SetSeries(shake);

    library.SetPath(folder + "/frame-with-masses.llb");
    if (library.WriteFile() != 0) Fail("cannot write the load library");
    // The model names the library it was saved with; beside it, whichever folder that is.
    library.SetPath("frame-with-masses.llb");
    b.Save(folder + "/frame-with-masses.bwd");
}

}  // namespace

int main(int argc, char** argv) {
    std::string named, folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--library" && i + 1 < argc)
            named = argv[++i];
        else if (folder.empty() && !a.empty() && a[0] != '-')
            folder = a;
        else
            Fail("usage: make_examples [--library FILE.slb] FOLDER");
    }
    if (folder.empty()) Fail("usage: make_examples [--library FILE.slb] FOLDER");

    tools::TStderrBoxes boxes("make_examples");
    plat::ScopedService<plat::MessageBoxes> boxesScope(boxes);
    SetLibraryClock([] { return kFixedClock; });

    const std::string library = tools::FindSectionsLibrary(named, argv[0]);
    if (library.empty()) Fail("no section library found");
    TBinaryDataFile file(library);
    bool memoryFailed = false;
    TSectionLibrary sections;
    if (!sections.Read(file, memoryFailed)) Fail("cannot read the section library " + library);
    // A model's own sections live in the "Frame" group, as in the program.
    if (!AddFrameGroup(sections)) Fail("cannot add the model's own section group");

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Portal(folder, sections);
    Building(folder, sections);
    Truss(folder, sections);
    MassedFrame(folder, sections);
    return boxes.Shown() == 0 ? 0 : 1;
}
