#pragma once
// When the Frame window's design commands are offered: the steel design data pages, the
// check and the automatic design. Some pages belong to some design codes only.
namespace bw {

// The design codes, in the numbering the model file keeps.
namespace DesignCodeNumber {
constexpr int AS1250 = 1;
constexpr int AS4100 = 2;
constexpr int NZS3404 = 3;
constexpr int BS5950 = 4;
constexpr int CISC = 5;
constexpr int Eurocode = 6;
constexpr int AIJ = 7;
constexpr int ASD = 8;
constexpr int LRFD = 9;
constexpr int User = 10;
}  // namespace DesignCodeNumber

struct TDesignCommandState {
    int code = 0;
    bool stepsExist = false;
    int selectedMembers = 0;  // none, one, or more (a count may stop at 2)
};

bool IsDesignCommand(int command);
// False for a command that is not a design command.
bool DesignCommandEnabled(int command, const TDesignCommandState& state);

}  // namespace bw
