// Writes the seed corpus of the model-file fuzzer: a few small models saved by the
// program's own writer, each with other optional lists, into the folder given.
#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "model/records/NamedSet.h"

namespace {

void Portal(bw::TFrameModel& m) {
    m.AddJoint({0, 0, 0});
    m.AddJoint({0, 3, 0});
    m.AddJoint({6, 3, 0});
    m.AddJoint({6, 0, 0});
    m.AddMember(1, 2);
    m.AddMember(2, 3);
    m.AddMember(3, 4);
}

int Save(const std::string& folder, const char* name, const std::function<void(bw::TFrameModel&)>& build) {
    bw::TFrameModel model;
    model.Initialise();
    int number = 0;
    model.LoadCases.AddCase(bw::CaseType::Ordinary, number);
    build(model);
    bw::TAnalysisRequest request;
    bw::TModelFileCompanions companions;
    bw::TModelFileSession session(model, request, companions, bw::SectionLibrary());
    bw::TModelFileWriter writer(session);
    bw::TBinaryDataFile file(folder + "/" + name);
    if (writer.Write(file)) return 0;
    std::fprintf(stderr, "could not write %s\n", name);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    bw::fuzz::SilentBoxes boxes;
    plat::ScopedService<plat::MessageBoxes> scope(boxes);
    const std::string folder = argv[1];
    int failures = 0;
    failures += Save(folder, "empty.bwd", [](bw::TFrameModel&) {});
    failures += Save(folder, "portal.bwd", Portal);
    failures += Save(folder, "supported.bwd", [](bw::TFrameModel& m) {
        Portal(m);
        m.SetJointRestraint(1, bw::TSixFlags{1, 1, 1, 1, 1, 1});
        m.SetJointRestraint(4, bw::TSixFlags{1, 1, 1, 0, 0, 0});
        m.SetJointSpring(2, 1e6, 1);
        m.SetJointMasses(3, std::array<double, 6>{100, 100, 100, 0, 0, 0});
        m.DesignDataOn = 0;
    });
    failures += Save(folder, "linked.bwd", [](bw::TFrameModel& m) {
        Portal(m);
        bw::TLinkGroup group;
        group.Name = "Floor";
        group.JointNumbers.Add(2);
        group.JointNumbers.Add(3);
        group.MasterJoint = 2;
        group.Dof = {1, 0, 1, 0, 0, 0};
        m.LinkGroups.Add(group);
        m.AddSpringMember(1, 3);
        m.Joints.At(2).Label = "Knee";
    });
    failures += Save(folder, "timehistory.bwd", [](bw::TFrameModel& m) {
        Portal(m);
        int number = 0;
        m.TimeHistoryCases.AddCase(bw::TimeHistoryKind::Seismic, number);
        m.TimeHistoryCases.AddCase(bw::TimeHistoryKind::Dynamic, number);
        m.LoadCases.AddCase(bw::CaseType::SelfWeight, number);
    });
    return failures == 0 ? 0 : 1;
}
