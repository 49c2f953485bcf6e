#pragma once
// The report editor's dialogs: Paragraph (indents and alignment of the selected
// paragraphs), Tabs (their tab stops), Date and Time (a text to insert) and Find and
// Replace (a text to look for in the report). The first two
// edit a copy of the selection's paragraph format, which OK leaves with the mask of what
// the view is to change; the lengths are in the editor's units. The program has no help
// file, so these dialogs offer no help button.
#include <functional>
#include <string>

#include "controls/Dialog.h"
#include "report/ParagraphFormat.h"
#include "report/TabStops.h"

namespace bw {

class TReportEditor;

// Indents and tab positions a paragraph may have: 22 inches either side.
constexpr int kLongestIndent = 31680;

class TParagraphDialog : public TDialog {
public:
    TParagraphDialog(const TParaFormat& format, const TReportEditor& editor);
    // The view's wrap mode: without wrapping the alignment cannot be chosen.
    void SetWrapMode(int wrap) { wrap_ = wrap; }

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange& dx) override;
    void OnOK() override;
    const TParaFormat& Format() const { return format_; }

private:
    TParaFormat format_;
    const TReportEditor& editor_;
    int wrap_ = 1;
    int alignment_ = -1;  // index in the Alignment box; -1 not shared
    int firstLine_;
    int left_;
    int right_;
};

class TTabsDialog : public TDialog {
public:
    TTabsDialog(const TParaFormat& format, const TReportEditor& editor);

    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
    void OnSelChange(int id) override;
    void OnOK() override;
    // On OK: the tab stops alone.
    const TParaFormat& Format() const { return format_; }
    const TTabStops& Stops() const { return stops_; }

private:
    // False when the typed position was refused.
    bool Set();
    void Clear();
    // The typed position; false after its message.
    bool ReadPosition(int& twips);
    void ShowStops();
    // Set and Clear while a position is typed, with Set the default button then.
    void UpdateButtons(bool entryChosen);
    void BackToPosition();

    TParaFormat format_;
    const TReportEditor& editor_;
    TTabStops stops_;
};

class TDateTimeDialog : public TDialog {
public:
    TDateTimeDialog();

    bool OnInitDialog() override;
    void OnDoubleClick(int id) override;
    void OnOK() override;
    // On OK: the chosen entry's text.
    const std::string& Chosen() const { return chosen_; }

private:
    std::string chosen_;
};

// What to look for in the text, and what to put in its place.
struct TFindRequest {
    std::string what;
    std::string with;
    bool wholeWord = false;
    bool matchCase = false;
};

// Find, or Replace: its buttons act on the text while the dialog stays open, each with
// the fields as they are then; Cancel closes it.
class TFindReplaceDialog : public TDialog {
public:
    enum class TAction { FindNext, Replace, ReplaceAll };
    using TActionHandler = std::function<void(TAction, const TFindRequest&)>;

    TFindReplaceDialog(bool replacing, TFindRequest start, TActionHandler act);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    // The fields as the last button left them.
    const TFindRequest& Request() const { return request_; }

private:
    void Act(TAction action);

    bool replacing_;
    TFindRequest request_;
    TActionHandler act_;
};

}  // namespace bw
