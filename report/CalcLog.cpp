/*
 * Turns the log calls of a calculation into writes on a report sink. TCalcLog tests for a view
 * and, for most calls, whether the log is on or the level shows; the view then fills a message
 * with its arguments, appends the verdict and parses the markup into sink calls. These steps share
 * the view's text buffers, so a row must be filled before its verdict is written. Failures are
 * marked through the hooks even when no row is written. The value texts at the end supply
 * arguments for such rows.
 */
#include "report/CalcLog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "core/numbers/NumberFormat.h"
#include "core/numbers/UtilisationPercent.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Calling an empty std::function throws, so a hook that was not set gives an empty text instead.
std::string HookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// Trimming comes after the conversion, so the zeros removed are those of the value in the user's
// unit.
std::string KindText(double value, int kind, const TNumericsFormat& numbers) {
    return TrimmedNumberText(FormatInUserUnits(value, kind, numbers), numbers);
}
std::string WithUnit(std::string value, const std::string& unit) {
    value += ' ';
    value += unit;
    return value;
}
// The powers-of-ten units are written against the value so that the markup raises them.
std::string WithPowerUnit(std::string value, const std::string& unit, const char* power) {
    // Only an exact match of the unit's name takes the "x" form; any other unit falls back to a
    // blank and its name, as in "12 in^4".
    if (unit != power) return WithUnit(std::move(value), unit);
    value += 'x';
    value += unit;
    return value;
}

}  // namespace

TCalcReportView* TCalcLog::SetCurrentReportView(TCalcReportView* view) {
    TCalcReportView* previous = view_;
    view_ = view;
    return previous;
}

// At detail level 2, lines of level 1, 2 and -2 show, while 3 and -1 do not. At detail level 0
// neither half can be true, so callers need no separate test for a log that is off.
bool TCalcLog::LogLevelShows(int level) const {
    return (level > 0 && detailLevel_ >= level) || (level < 0 && detailLevel_ == -level);
}

void TCalcLog::MarkFailed(int member) const {
    if (hooks_.markMemberFailed) hooks_.markMemberFailed(member);
}

std::string FormatLogText(int list, int item, const std::string& a0, const std::string& a1, const std::string& a2,
                          const std::string& a3) {
    const std::string text = GetStrMenuText(list, item);
    const std::string* args[] = {&a0, &a1, &a2, &a3};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "^0" to "^3" are placeholders, which keeps the index inside args. Any other "^" is
        // copied: "^0 of ^4" with a0 "A" gives "A of ^4".
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3') {
            out += *args[text[i + 1] - '0'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string MarkupLiteral(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // "50%" becomes "50%\%", which WriteMarkup turns back into "50%". The character after the
        // backslash is never a digit here, so the escape cannot be taken for a "\k" placeholder.
        if (c == '%' || c == '&' || c == '^') out += "%\\";
        out += c;
    }
    return out;
}

// Copies the stretches between placeholders in blocks; `done` is the end of what has already been
// copied. With count 1 and argument 0 "12", "N=\0, \3" becomes "N=12, \3".
void AppendFilledLogArgs(std::string& out, std::string_view text, int count, const TLogArgs& args) {
    std::size_t done = 0;
    for (std::size_t i = text.find('\\'); i != std::string_view::npos && i + 1 < text.size();
         i = text.find('\\', i)) {
        const char digit = text[i + 1];
        // The limit of '6' matches the seven entries of TLogArgs, so even a count above 7 cannot
        // index past the array.
        if (digit >= '0' && digit <= '6' && digit - '0' < count) {
            out.append(text, done, i - done);
            out += args[static_cast<std::size_t>(digit - '0')];
            i += 2;
            done = i;
        } else {
            // Steps over the backslash alone, because the next character may be a backslash that
            // opens a placeholder itself. Markup such as "%\&" passes through unchanged.
            ++i;
        }
    }
    // Copies the tail, or the whole text when nothing was filled. `done` is at most text.size(),
    // which append accepts as a start position.
    out.append(text, done, std::string_view::npos);
}

std::string FillLogArgs(std::string_view text, int count, const TLogArgs& args) {
    std::string out;
    out.reserve(text.size());
    AppendFilledLogArgs(out, text, count, args);
    return out;
}

// ---------------------------------------------------------------- view-side operations

TCalcReportView::TCalcReportView(TReportSink& sink) : sink_(sink) {
    symbols_ = {{'s', 0xD6}, {'l', 0xA3}, {'g', 0xB3}, {'t', 0x5C}, {'T', 0xAE}, {'x', 0x2A}, {'&', 0x26}};
}

int TCalcReportView::SymbolCode(char c) const {
    const auto it = symbols_.find(c);
    return it == symbols_.end() ? -1 : it->second;
}

void TCalcReportView::WriteLine(const TCalcLog& log, int level, int style, const std::string& text) {
    // Tested before the spacing is written, so a hidden line or an unknown style leaves no stray
    // blank lines.
    if (!log.LogLevelShows(level) || style < 0 || style > 7) return;
    const bool spaced = style == 0 || style == 1 || style == 6 || style == 7;
    if (spaced) sink_.WriteText({}, 1);
    switch (style) {
        case 0:
        case 6: sink_.WriteTitle(text, 1); break;
        case 1: sink_.WriteStrongLine(text, 1); break;
        case 3: sink_.WriteBold(text, 1); break;
        case 4: sink_.WriteItalic(text, 1); break;
        case 7: sink_.WriteHeading(text, 1); break;
        default: sink_.WriteText(text, 1); break;
    }
    if (spaced) sink_.WriteText({}, 1);
}

namespace {

void AppendInteger(std::string& out, int value) {
    // A 32-bit int needs at most 11 characters, sign included, so to_chars cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The next character from `from` that may open markup: "%", "&" or "^" with another after it.
std::size_t NextMarkup(std::string_view text, std::size_t from) {
    // The last character never counts as markup, so "100%" keeps its sign and WriteMarkup may read
    // the character after a hit without a test.
    for (std::size_t i = from; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' || c == '&' || c == '^') return i;
    }
    return text.size();
}

}  // namespace

// The reference returned stays valid while later texts are added, since an unordered_map does not
// move its elements when it grows.
const std::string& TCalcReportView::ListText(TTextId text) {
    // The list number fills the upper 32 bits and the item the lower: list 2, item 5 gives
    // 0x200000005. Casting the item through uint32_t stops a negative one from spreading its sign
    // into the list half.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(text.list)) << 32) | static_cast<uint32_t>(text.item);
    const auto [at, added] = listTexts_.try_emplace(key);
    if (added) at->second = GetStrMenuText(text);
    return at->second;
}

void TCalcReportView::FillRow(int message, int count, const TLogArgs& args) {
    const std::size_t slot = message >= 0 ? static_cast<std::size_t>(message) : 0;
    row_.clear();
    // A negative number has no slot in the vectors, so its text is loaded anew for each row.
    if (message < 0) {
        AppendFilledLogArgs(row_, LoadResourceString(kLogMessageBase + message), count, args);
        return;
    }
    // Both vectors grow together, so one slot number is valid in both. The separate flag lets a
    // text that is really empty count as fetched.
    if (slot >= messages_.size()) {
        messages_.resize(slot + 1);
        messageFetched_.resize(slot + 1);
    }
    if (!messageFetched_[slot]) {
        messages_[slot] = LoadResourceString(kLogMessageBase + message);
        messageFetched_[slot] = true;
    }
    // The cache keeps the message with its placeholders; only row_ receives the arguments, so the
    // next row can fill the same message again.
    AppendFilledLogArgs(row_, messages_[slot], count, args);
}

// Expects row_ as FillRow left it. Margins are measured from 100: a failed row at 112 reads 12
// over, a passed row at 85 reads 15 under. An outcome other than -1 or 1 adds no verdict.
void TCalcReportView::WriteVerdictRow(int percent, int outcome) {
    if (outcome == -1) {
        row_ += ' ';
        row_ += ListText(texts::ReportTexts::Failed);
        // A ratio that is no finite number has no margin to tell: its row says why.
        if (!IsUnworkedPercent(percent)) {
            row_ += ' ';
            AppendInteger(row_, percent - 100);
            row_ += ListText(texts::ReportTexts::MarkupOver);
        }
    } else if (outcome == 1) {
        row_ += ' ';
        row_ += ListText(texts::ReportTexts::Ok);
        row_ += ' ';
        AppendInteger(row_, 100 - percent);
        row_ += ListText(texts::ReportTexts::MarkupUnder);
    }
    WriteMarkup(row_);
}

void TCalcReportView::WriteCapacityRow(const TCalcLog& log, int level, int message, int count, const TLogArgs& args,
                                       int member, int percent, int outcome) {
    if (log.LogLevelShows(level)) {
        FillRow(message, count, args);
        if (outcome == -1) sink_.SetTextColour(kReportRed);
        WriteVerdictRow(percent, outcome);
    }
    // Stands outside the level test so that a failure hidden by the detail level still marks its
    // member. Black is restored only after the row, or the lines that follow would stay red.
    if (outcome == -1) {
        log.MarkFailed(member);
        sink_.SetTextColour(kReportBlack);
    }
}

void TCalcReportView::WriteCheckRow(const TCalcLog& log, int message, int count, const TLogArgs& args, int member,
                                    int percent, int outcome) {
    // Marking comes before the early return, so a failure counts even with the log off.
    if (outcome == -1) log.MarkFailed(member);
    if (!log.IsLogOn()) return;
    FillRow(message, count, args);
    if (outcome == -1) {
        // The colour changes lie inside the bold scope: red is set after it opens and black is
        // back before it closes.
        OpenBoldScope();
        sink_.SetTextColour(kReportRed);
        WriteVerdictRow(percent, outcome);
        sink_.SetTextColour(kReportBlack);
        CloseBoldScope();
    } else {
        WriteVerdictRow(percent, outcome == 1 ? 1 : 0);
    }
}

// Gathers plain text in run_ and sends it whenever markup interrupts it; only the last write ends
// the line. "M%_{sx} = 5" gives the text "M", the subscript "sx" and the closing text " = 5".
// `text` may view row_ but not run_ or piece_, which are overwritten during the parse.
void TCalcReportView::WriteMarkup(std::string_view text) {
    const std::size_t n = text.size();
    run_.clear();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t markup = NextMarkup(text, i);
        run_.append(text, i, markup - i);
        i = markup;
        // No markup is left: the rest of the text is in run_ and goes out with the line end below.
        if (i >= n) break;
        const char c = text[i];
        // A literal joins the current run without a sink call of its own, so "50%\% used" arrives
        // as the single text "50% used".
        if (c == '%' && text[i + 1] == '\\' && i + 2 < n) {  // a literal character
            run_ += text[i + 2];
            i += 3;
            continue;
        }
        // The text gathered so far must go out before the marked piece to keep the order on the
        // line. It is sent even when empty, as when a line opens with markup.
        sink_.WriteText(run_, 0);
        run_.clear();
        if (c == '&' || c == '^') {
            piece_.assign(1, text[i + 1]);
            c == '&' ? sink_.WriteSymbol(piece_, 0) : sink_.WriteSuperscript(piece_, 0);
            i += 2;
            continue;
        }
        ++i;  // the "%" escape
        std::size_t count = 0;
        bool digits = false;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Capping at the text length loses nothing, since no piece can be longer, and keeps a
            // long string of digits from overflowing the count.
            count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(text[i] - '0'), n);
            digits = true;
            ++i;
        }
        // Without digits one character is taken: "%_xyz" lowers "x", "%2_xyz" lowers "xy". A
        // written zero is kept, so "%0_x" gives an empty subscript and "x" follows as plain text.
        if (!digits) count = 1;
        bool symbol = false;
        if (i + 1 < n && text[i] == '&') {
            symbol = true;
            ++i;
        }
        // A text ending in its count, such as "%12", has nothing to apply it to; the digits are
        // dropped and the line is still ended below.
        if (i >= n) break;
        const char k = text[i];
        if ((k == '^' || k == '_') && i + 1 < n) {
            ++i;
            if (text[i] == '{') {
                // A braced group ignores the count. Without a closing brace it takes the rest of
                // the text.
                const std::size_t close = text.find('}', i + 1);
                piece_.assign(text.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
                i = close == std::string_view::npos ? n : close + 1;
            } else {
                piece_.assign(text.substr(i, count));
                // Advances by what was really taken, since substr stops at the end of the text and
                // count may reach beyond it.
                i += piece_.size();
            }
            if (k == '^') {
                symbol ? sink_.WriteSymbolSuperscript(piece_, 0) : sink_.WriteSuperscript(piece_, 0);
            } else {
                symbol ? sink_.WriteSymbolSubscript(piece_, 0) : sink_.WriteSubscript(piece_, 0);
            }
        } else {
            // A character with no table entry is sent as itself: "%l" sends code 0xA3, "%a" sends
            // "a". The count and the "&" flag have no effect in this branch.
            const int code = SymbolCode(k);
            piece_.assign(1, code >= 0 ? static_cast<char>(code) : k);
            sink_.WriteSymbol(piece_, 0);
            ++i;
        }
    }
    // When the text is empty or ends in markup, a single blank carries the line end, so each call
    // ends exactly one line.
    if (run_.empty()) run_ = " ";
    sink_.WriteText(run_, 1);
}

// The file name fills "^0" and the code name "^1". Both reach the sink as plain text rather than
// through WriteMarkup, so they need no MarkupLiteral. The alignment is set back last, or the rows
// of the run would inherit the heading's.
void TCalcReportView::WriteSectionStart(const TCalcLog& log, int design) {
    const TCalcLogHooks& hooks = log.Hooks();
    const std::string file = HookText(hooks.documentFileName), code = HookText(hooks.designCodeName);
    sink_.SetAlignment(1);
    sink_.WriteTitle(GetStrMenuText(texts::DesignReport::Title), 1);
    const TTextId heading = design ? texts::DesignReport::Designing : texts::DesignReport::Checking;
    sink_.WriteBold(FormatLogText(heading, file, code), 1);
    sink_.WriteBold(HookText(hooks.dateTimeText), 1);
    sink_.SetAlignment(0);
}

void TCalcReportView::WriteSectionEnd(const TCalcLog& log, int design) {
    const TCalcLogHooks& hooks = log.Hooks();
    const std::string file = HookText(hooks.documentFileName), code = HookText(hooks.designCodeName);
    sink_.WriteText({}, 1);
    sink_.SetAlignment(1);
    const TTextId closing = design ? texts::DesignReport::EndOfDesign : texts::DesignReport::EndOfCheck;
    sink_.WriteHeading(FormatLogText(closing, file, code), 1);
    sink_.SetAlignment(0);
    // Written after the alignment is reset, so this blank line no longer has the closing line's
    // alignment.
    sink_.WriteText({}, 1);
}

// The text is plain, not markup, hence the Plain form of the margin: 130 percent reads 30 over.
// The member is marked outside the log test, so it is marked with the log off too.
void TCalcReportView::WriteFailedRow(const TCalcLog& log, int member, int percent, const std::string& text) {
    if (log.IsLogOn()) {
        sink_.SetTextColour(kReportRed);
        std::string verdict = text + " " + GetStrMenuText(texts::ReportTexts::Failed);
        if (!IsUnworkedPercent(percent))
            verdict += " " + FormatInteger(percent - 100) + GetStrMenuText(texts::ReportTexts::PlainOver);
        sink_.WriteError(verdict, 1);
        sink_.SetTextColour(kReportBlack);
    }
    log.MarkFailed(member);
}

// The member number is ignored because passing marks nothing. At 85 percent the margin reads 15
// under.
void TCalcReportView::WritePassedRow(const TCalcLog& log, int, int percent, const std::string& text) {
    if (!log.IsLogOn()) return;
    sink_.WriteText(text + " " + GetStrMenuText(texts::ReportTexts::Ok) + " " + FormatInteger(100 - percent) +
                        GetStrMenuText(texts::ReportTexts::PlainUnder),
                    1);
}

// ---------------------------------------------------------------- the log functions

void TCalcLog::LogBeginOutput() {
    if (view_) view_->Sink().BeginOutput();
}

int TCalcLog::LogEndOutput() { return view_ ? view_->Sink().EndOutput() : 0; }

void TCalcLog::LogBeginSection(int design) {
    // WriteSectionStart writes without any test of its own, so the log must be checked here.
    if (view_ && IsLogOn()) view_->WriteSectionStart(*this, design);
}

void TCalcLog::LogEndSection(int design) {
    if (view_ && IsLogOn()) view_->WriteSectionEnd(*this, design);
}

void TCalcLog::LogSetMode(int points) {
    // If this were skipped while the log is off, switching the log between the +8 and the -8 would
    // leave the indent unbalanced.
    if (view_) view_->Sink().Indent(points);
}

void TCalcLog::LogLine(int level, int style, const std::string& text) {
    if (view_) view_->WriteLine(*this, level, style, text);
}

void TCalcLog::LogLine(int level, int style, TTextId text) {
    // KeepsRow also proves that view_ is set. Asking it first avoids fetching a text that
    // WriteLine would then discard.
    if (KeepsRow(level)) view_->WriteLine(*this, level, style, view_->ListText(text));
}

// A sink returned here implies a view, which is why the callers that take a TTextId use view_
// without testing it again.
TReportSink* TCalcLog::OnSink() const { return view_ && IsLogOn() ? &view_->Sink() : nullptr; }

void TCalcLog::LogTextLine(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteText(text, 1);
}

void TCalcLog::LogTextLine(TTextId text) {
    if (TReportSink* s = OnSink()) s->WriteText(view_->ListText(text), 1);
}

void TCalcLog::LogText(const TgmPicture& picture) {
    if (TReportSink* s = OnSink()) s->InsertPicture(picture);
}

void TCalcLog::LogStrongLine(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteStrongLine(text, 1);
}

void TCalcLog::LogBoldText(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteBold(text, 1);
}

void TCalcLog::LogItalicText(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteItalic(text, 1);
}

void TCalcLog::LogError(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteError(text, 1);
}

void TCalcLog::LogCaution(const std::string& text) {
    if (TReportSink* s = OnSink()) s->WriteCaution(text, 1);
}

void TCalcLog::LogCaution(TTextId text) {
    if (TReportSink* s = OnSink()) s->WriteCaution(view_->ListText(text), 1);
}

// With a view, WriteCapacityRow marks the failed member; without one it is done here. Each failed
// row thus marks its member once on either path.
void TCalcLog::LogCapacityRow(int level, int message, int count, const TLogArgs& args, int member, int percent,
                              int outcome) {
    if (view_) {
        view_->WriteCapacityRow(*this, level, message, count, args, member, percent, outcome);
    } else if (outcome == -1) {
        MarkFailed(member);
    }
}

void TCalcLog::LogCheckRow(int message, int count, const TLogArgs& args, int member, int percent, int outcome) {
    if (view_) {
        view_->WriteCheckRow(*this, message, count, args, member, percent, outcome);
    } else if (outcome == -1) {
        // Needed because the marking in WriteCheckRow is out of reach without a view.
        MarkFailed(member);
    }
}

void TCalcLog::LogMarkupText(const std::string& text) {
    // WriteMarkup does not look at the log's state, so a call that skipped this test would print
    // with the log off.
    if (view_ && IsLogOn()) view_->WriteMarkup(text);
}

// There is no outcome argument: the call itself means failure, so the member is marked on both
// paths.
void TCalcLog::LogFailedRow(int member, int percent, const std::string& text) {
    if (view_) {
        view_->WriteFailedRow(*this, member, percent, text);
    } else {
        MarkFailed(member);
    }
}

void TCalcLog::LogPassedRow(int member, int percent, const std::string& text) {
    if (view_) view_->WritePassedRow(*this, member, percent, text);
}

// ---------------------------------------------------------------- value texts

std::string StressText(double value, const TNumericsFormat& numbers) {
    // Stress has a formatter of its own instead of a unit kind, so it bypasses KindText but is
    // trimmed in the same way.
    return TrimmedNumberText(FormatStress(value, numbers), numbers);
}
std::string StressWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(StressText(value, numbers), StressUnitText());
}
std::string ForceText(double value, const TNumericsFormat& numbers) { return KindText(value, kForceUnits, numbers); }
std::string ForceWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(ForceText(value, numbers), ForceUnitText());
}
std::string MomentText(double value, const TNumericsFormat& numbers) { return KindText(value, kMomentUnits, numbers); }
std::string MomentWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(MomentText(value, numbers), MomentUnitText());
}
std::string DeflectionText(double value, const TNumericsFormat& numbers) {
    return KindText(value, kDeflectionUnits, numbers);
}
std::string DeflectionWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(DeflectionText(value, numbers), DeflectionUnitText());
}
std::string LengthText(double value, const TNumericsFormat& numbers) { return KindText(value, kLengthUnits, numbers); }
std::string LengthWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(LengthText(value, numbers), LengthUnitText());
}
std::string AreaText(double value, const TNumericsFormat& numbers) { return KindText(value, kAreaUnits, numbers); }
std::string AreaWithUnit(double value, const TNumericsFormat& numbers) {
    return WithUnit(AreaText(value, numbers), AreaUnitText());
}
std::string SectionModulusText(double value, const TNumericsFormat& numbers) {
    return KindText(value, kSectionModulusUnits, numbers);
}
std::string SectionModulusWithUnit(double value, const TNumericsFormat& numbers) {
    // "250" in this unit becomes "250x10^3mm^3", and WriteMarkup raises the digit after each "^".
    // In a plain text line the "^" would show as written.
    return WithPowerUnit(SectionModulusText(value, numbers), SectionModulusUnitText(), "10^3mm^3");
}
std::string InertiaText(double value, const TNumericsFormat& numbers) {
    return KindText(value, kInertiaUnits, numbers);
}
std::string InertiaWithUnit(double value, const TNumericsFormat& numbers) {
    return WithPowerUnit(InertiaText(value, numbers), InertiaUnitText(), "10^6mm^4");
}
std::string WarpingConstantText(double value, const TNumericsFormat& numbers) {
    return KindText(value, kWarpingConstantUnits, numbers);
}
std::string WarpingConstantWithUnit(double value, const TNumericsFormat& numbers) {
    return WithPowerUnit(WarpingConstantText(value, numbers), WarpingConstantUnitText(), "10^9mm^6");
}
// Works only on fixed notation with decimals: "12.500" becomes "12.5" and "3.000" becomes "3".
// Other formats come back unchanged.
std::string TrimmedNumberText(std::string text, const TNumericsFormat& numbers) {
    if (numbers.fixed != 1 || numbers.decimals <= 0) return text;
    std::size_t point = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Trailing zeros here belong to the exponent: trimming "1.5e10" would leave "1.5e1", a
        // different number.
        if (c == 'e' || c == 'E') return text;
        if ((c == '.' || c == ',') && point == std::string::npos) point = i;
    }
    // Without a decimal sign the zeros are significant, as in "100". The sign also stops the loop
    // below, so the text can never be emptied.
    if (point == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // Drops the sign only when no decimals are left after it, so "3." becomes "3" while "12.5"
    // stays.
    if (text.size() == point + 1) text.pop_back();
    return text;
}

// Formats the value as given, with no unit conversion, unlike the texts made through KindText.
std::string NumberText(double value, const TNumericsFormat& numbers) {
    return TrimmedNumberText(FormatReal(value, numbers), numbers);
}

}  // namespace bw
