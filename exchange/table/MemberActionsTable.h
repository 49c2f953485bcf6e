#pragma once
// The member actions table: per static case, the extreme actions along every member,
// tab-separated with CR line ends, for spreadsheets ("Spreadsheet Text": tension and
// moments in one fixed sign convention) or for a design program ("Design Text": the
// program's own sign convention, named in the headings).
#include <string>

namespace bw {

class TSectionLibrary;

class TBinaryDataFile;
class TFrameModel;
class TResultsStore;
struct ResultKey;

struct TActionExtremes {
    double positive = 0.0;
    double negative = 0.0;
    double larger = 0.0;  // the signed one of larger magnitude; a tie gives the negative one
};

// The three columns of an action (1-6) from the largest and smallest value of its
// diagram as the program shows it.
TActionExtremes ActionExtremesOfDiagram(double max, double min, int action, bool spreadsheet);

// The same for member `member` and the key's results, along the member.
TActionExtremes MemberActionExtremes(const TFrameModel& model, const TSectionLibrary& sections,
                                     const TResultsStore& store, const ResultKey& key, int member, bool spreadsheet,
                                     int action);

// 1 when written; 0 after the failure was reported (no partial file is left). The
// members' section names come from `sections`.
int WriteMemberActionsTable(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                            const TResultsStore& store, bool spreadsheet);
// The document's export over the current model and results.

}  // namespace bw
