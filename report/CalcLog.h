#pragma once
// The calculation log: the running record that the steel checks, auto design and the
// nonlinear static solution write while they work, at once (nothing is buffered here),
// through the report view's output sink.
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "report/ReportSink.h"
#include "resources/StringIds.h"

namespace bw {

// Up to seven argument texts of a result row; argument k fills the placeholder "\k".
// Arguments are markup like the row's text (value texts raise their powers of ten); a
// name the user typed goes in through MarkupLiteral.
using TLogArgs = std::array<std::string, 7>;

// The first texts of a row's arguments (at most seven), for a row builder: a checker hands
// the log a callable that makes them, called only when the log keeps the row.
struct TLogRowTexts {
    TLogRowTexts() = default;
    // The texts are moved in, not copied.
    template <class... Texts>
        requires(std::is_constructible_v<std::string, Texts> && ...)
    TLogRowTexts(Texts&&... texts) : args{std::string(std::forward<Texts>(texts))...}, count(sizeof...(Texts)) {
        static_assert(sizeof...(Texts) <= std::tuple_size_v<TLogArgs>, "a row has at most seven arguments");
    }
    TLogArgs args;
    int count = 0;
};

// The markup of a text that prints as it is: "%", "&" and "^" each written as "%\c".
std::string MarkupLiteral(const std::string& text);
// A text of the log's string lists with "^0" to "^3" filled in one pass, so that an
// argument holding "^1" (a file or load case name) stays as it is.
std::string FormatLogText(int list, int item, const std::string& a0 = {}, const std::string& a1 = {},
                          const std::string& a2 = {}, const std::string& a3 = {});
inline std::string FormatLogText(TTextId text, const std::string& a0 = {}, const std::string& a1 = {},
                                 const std::string& a2 = {}, const std::string& a3 = {}) {
    return FormatLogText(text.list, text.item, a0, a1, a2, a3);
}

// The view-side half of the log: the report view's sink and its symbol table, and the
// operations that turn log calls into sink calls. The report window derives from it (and
// opens a real character-format scope for the AIJ and ASD rows); a batch run or a test
// wraps any sink in it.
class TCalcLog;

class TCalcReportView {
public:
    explicit TCalcReportView(TReportSink& sink);
    virtual ~TCalcReportView() = default;

    TReportSink& Sink() { return sink_; }

    // The rows read the log's detail level and mark failed members through its hooks.
    void WriteLine(const TCalcLog& log, int level, int style, const std::string& text);
    void WriteCapacityRow(const TCalcLog& log, int level, int message, int count, const TLogArgs& args, int member,
                          int percent, int outcome);
    void WriteCheckRow(const TCalcLog& log, int message, int count, const TLogArgs& args, int member, int percent,
                       int outcome);
    // One line of markup, ended: "&c" a Symbol-font character, "^c" a superscript, and the
    // "%" escapes ("%n_xyz", "%_{...}", "%&^c", "%l" through the symbol table, "%\c" the
    // character c as plain text).
    void WriteMarkup(std::string_view text);
    void WriteSectionStart(const TCalcLog& log, int design);
    void WriteSectionEnd(const TCalcLog& log, int design);
    void WriteFailedRow(const TCalcLog& log, int member, int percent, const std::string& text);
    void WritePassedRow(const TCalcLog& log, int member, int percent, const std::string& text);

    // The Symbol-font code of a markup character; -1 when it has no entry.
    int SymbolCode(char c) const;
    // A text of the string lists, fetched once per view.
    const std::string& ListText(TTextId text);

protected:
    // A recording plays the scopes it kept into the real view.
    friend class TLogRecording;
    // A bold character format around the failed rows of the AIJ and ASD checks; the
    // previous format comes back when the scope closes. A plain sink has no such scope.
    virtual void OpenBoldScope() {}
    virtual void CloseBoldScope() {}

private:
    // The row's message filled in from its arguments, into row_.
    void FillRow(int message, int count, const TLogArgs& args);
    // The verdict appended to row_, and row_ written as markup.
    void WriteVerdictRow(int percent, int outcome);

    TReportSink& sink_;
    std::map<char, int> symbols_;
    // The texts of the rows' messages by message number, fetched once per view (an empty
    // slot not yet fetched); and the texts the rows are made in, kept for their capacity.
    std::vector<std::string> messages_;
    std::vector<bool> messageFetched_;
    std::unordered_map<uint64_t, std::string> listTexts_;
    std::string row_, run_, piece_;
};

// What the log needs from the layers above it: the design record's failed flag, the
// heading's file and code names and the time of the report. The application fills them.
struct TCalcLogHooks {
    std::function<void(int member)> markMemberFailed;
    std::function<std::string()> documentFileName;
    std::function<std::string()> designCodeName;
    // The date ("%#x" form of the date texts), a blank and the time ("%#I:%M %p").
    std::function<std::string()> dateTimeText;
};

// One model's calculation log: its detail level, the report view it writes through and
// the hooks above it. The document owns it and hands it to the runs that write it.
//
// Detail level: 0 the log is off, 1 normal, 2 detailed; larger values show more. A line of
// level L > 0 shows when the detail level is at least L, a line of level -L only when it is
// exactly L, a line of level 0 never.
class TCalcLog {
public:
    TCalcLogHooks& Hooks() { return hooks_; }
    const TCalcLogHooks& Hooks() const { return hooks_; }

    // The calculation report view; nullptr while none exists (every log function then
    // writes nothing, and a failed row still marks its member).
    TCalcReportView* GetCurrentReportView() const { return view_; }
    // The shell installs the Report window's view; a batch run or a test its own. Returns
    // the previous one.
    TCalcReportView* SetCurrentReportView(TCalcReportView* view);

    // The format the log's numbers are written in: its owner's (UseNumbers keeps a
    // reference to it), else the default one.
    const TNumericsFormat& Numbers() const { return *numbers_; }
    void UseNumbers(const TNumericsFormat& numbers) { numbers_ = &numbers; }

    int GetLogLevel() const { return detailLevel_; }
    void SetLogLevel(int level) { detailLevel_ = level; }
    bool IsLogOn() const { return detailLevel_ != 0; }
    bool IsLogDetailed() const { return detailLevel_ == 2; }
    // Whether a line of that level shows at the current detail level.
    bool LogLevelShows(int level) const;
    // Whether a row or line of that level reaches a report view: when not, its texts need
    // not be made (a failed row still marks its member).
    bool KeepsRow(int level) const { return view_ != nullptr && LogLevelShows(level); }
    // The same for what has no level (the plain lines, the cautions, the rows of the AIJ and
    // ASD checks): shown whenever the log is on.
    bool KeepsCheckRow() const { return view_ != nullptr && IsLogOn(); }
    void MarkFailed(int member) const;

    // The batch: sink BeginOutput and EndOutput, also when the log is off. LogEndOutput
    // returns the sink's answer, 0 without a view.
    void LogBeginOutput();
    int LogEndOutput();
    // The report heading and closing line of a check (0) or design (1) run, when the log is on.
    void LogBeginSection(int design);
    void LogEndSection(int design);
    // Sink Indent by that many points, also when the log is off; pair +8 with -8.
    void LogSetMode(int points);
    // style 0 to 7: 0 and 6 titles, 1 a strong line, 2 and 5 text, 3 bold, 4 italic, 7 a
    // heading; 0, 1, 6 and 7 with a blank line before and after. Other styles write nothing.
    void LogLine(int level, int style, const std::string& text);
    // A line of the string lists, fetched only when the log keeps it.
    void LogLine(int level, int style, TTextId text);
    void LogTextLine(const std::string& text);
    // A line of the string lists, fetched only when the log is on.
    void LogTextLine(TTextId text);
    void LogText(const TgmPicture& picture);
    void LogStrongLine(const std::string& text);
    void LogBoldText(const std::string& text);
    void LogItalicText(const std::string& text);
    void LogError(const std::string& text);
    void LogCaution(const std::string& text);
    void LogCaution(TTextId text);
    // The result row of the AS4100 and NZS3404 checks: string-table text 10127 + message
    // with its placeholders filled from the first `count` arguments, and for outcome -1
    // "FAILED n% over" in red (the member marked failed whatever the level), for 1 "OK n%
    // under". A failed row whose percent is kMaxUtilisationPercent (no finite ratio) shows
    // "FAILED" without a margin.
    void LogCapacityRow(int level, int message, int count, const TLogArgs& args, int member, int percent,
                        int outcome);
    // The same row of the AIJ and ASD checks, without a level.
    void LogCheckRow(int message, int count, const TLogArgs& args, int member, int percent, int outcome);
    void LogMarkupText(const std::string& text);
    void LogFailedRow(int member, int percent, const std::string& text);
    void LogPassedRow(int member, int percent, const std::string& text);

private:
    // The sink of the view when the log is on, else nullptr.
    TReportSink* OnSink() const;

    static constexpr TNumericsFormat kDefaultNumbers{};
    const TNumericsFormat* numbers_ = &kDefaultNumbers;
    int detailLevel_ = 0;
    TCalcReportView* view_ = nullptr;
    TCalcLogHooks hooks_;
};

// String-table text of a result-row message.
constexpr int kLogMessageBase = texts::kLogRowBase;
// "\k" placeholders 0..count-1 filled in one pass: an argument's own text is never
// filled again. Placeholders without an argument stay as written.
std::string FillLogArgs(std::string_view text, int count, const TLogArgs& args);
// The same, appended to `out`.
void AppendFilledLogArgs(std::string& out, std::string_view text, int count, const TLogArgs& args);

// Value texts in the display unit of their kind, trailing zeros removed; the WithUnit
// forms add a blank and the unit's name. A section modulus in "10^3mm^3" or a second
// moment of area in "10^6mm^4" (a warping constant in "10^9mm^6") is written value, "x",
// unit, so that the markup raises it.
std::string StressText(double value, const TNumericsFormat& numbers);
std::string StressWithUnit(double value, const TNumericsFormat& numbers);
std::string ForceText(double value, const TNumericsFormat& numbers);
std::string ForceWithUnit(double value, const TNumericsFormat& numbers);
std::string MomentText(double value, const TNumericsFormat& numbers);
std::string MomentWithUnit(double value, const TNumericsFormat& numbers);
std::string DeflectionText(double value, const TNumericsFormat& numbers);
std::string DeflectionWithUnit(double value, const TNumericsFormat& numbers);
std::string LengthText(double value, const TNumericsFormat& numbers);
std::string LengthWithUnit(double value, const TNumericsFormat& numbers);
std::string AreaText(double value, const TNumericsFormat& numbers);
std::string AreaWithUnit(double value, const TNumericsFormat& numbers);
std::string SectionModulusText(double value, const TNumericsFormat& numbers);
std::string SectionModulusWithUnit(double value, const TNumericsFormat& numbers);
std::string InertiaText(double value, const TNumericsFormat& numbers);
std::string InertiaWithUnit(double value, const TNumericsFormat& numbers);
std::string WarpingConstantText(double value, const TNumericsFormat& numbers);
std::string WarpingConstantWithUnit(double value, const TNumericsFormat& numbers);
// A plain number, trailing zeros removed.
std::string NumberText(double value, const TNumericsFormat& numbers);
// A number formatted in fixed notation without its trailing zeros (and a bare point).
std::string TrimmedNumberText(std::string text, const TNumericsFormat& numbers);

}  // namespace bw
