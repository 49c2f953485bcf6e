#pragma once
// The report document: the one document of the report editor, for the life of the
// program. It holds the text of the Report window, recognises a file's kind before it
// opens it, opens and saves report files through the File commands of the Report
// window, asks before discarding changes and reports file errors in its own words.
// New and Close empty it; it is never destroyed before the program ends.
#include <functional>
#include <string>

#include "document/Document.h"
#include "report/rtf/RichText.h"

namespace bw {

class OVReportView;
class TDocTemplate;
class TReportEditor;

class TReportDoc : public TDocument {
public:
    // `templ` is the template that made the document and opens files into it.
    TReportDoc(TReportEditor& editor, TDocTemplate& templ);

    // The Report window's view, which shows the document's text; none before it exists.
    void AttachView(OVReportView* view);
    OVReportView* GetReportView() const { return view_; }

    // How the main window's bars are laid out, and laying them out again: each type of
    // document keeps its own layout (in the editor's options) while the program runs.
    void SetBarExchange(std::function<std::string()> save, std::function<bool(const std::string&)> restore) {
        saveBars_ = std::move(save);
        restoreBars_ = std::move(restore);
    }

    // The type of the text now in the window, and of the one being opened or made.
    int CurrentType() const { return currentType_; }
    int IncomingType() const { return incomingType_; }

    // The text's own modified flag is the document's.
    bool GetModifiedFlag() const override;
    void SetModified(bool modified) override;

    // The document opened with the file, or made new and empty with none (after the
    // save-changes question); true when a document resulted.
    bool OpenReportFile(const std::string* path);
    // The last of the shell's open chain: every file except plain text and files that
    // cannot be opened is taken (an open that fails has said why).
    TOpenAnswer OpenIfNative(const std::string& path) override;

    int SaveDocument(bool saveAs, bool& cancelled) override;
    void NewDocument() override;
    int OpenDocument() override;
    void CloseDocument() override;
    bool AskSaveChanges(int verb, bool& cancelled) override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnNewDocument() override;

    // File Send: the text saved to a temporary file named after the title and handed to
    // the desktop's mail program as an attachment; false, having said why, when the file
    // cannot be written or no mail program starts.
    bool SendByMail();


private:
    // A file's bytes into the window as the incoming type reads; false with the message
    // shown when they do not read.
    bool ReadInto(const std::string& path, const std::string& bytes);
    // The window's text replaced by the file's in steps, with a progress window past the
    // first whose Cancel and Escape stop it; a text taller than the window can show is
    // refused. One that does not open puts back what the window showed, and says so.
    bool FillInSteps(const std::string& path, TRichText text);
    // The text written to `path` through a file beside it that replaces it only once
    // complete: a failed save leaves a file that was there as it was.
    bool WriteTo(const std::string& path);
    // The type's bar layout and wrap mode in place of the old type's, which are kept.
    void SetDocType(int type);
    void ApplyWrap();
    void ShowFileError(int errnoValue, bool saving, const std::string& path) const;

    TReportEditor& editor_;
    TDocTemplate* templ_;
    OVReportView* view_ = nullptr;
    std::function<std::string()> saveBars_;
    std::function<bool(const std::string&)> restoreBars_;
    int currentType_ = 0;
    int incomingType_ = 0;
};

}  // namespace bw
