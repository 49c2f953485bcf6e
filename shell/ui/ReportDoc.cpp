/*
 * Keeps a report's text in step with its file: it detects a file's type, reads it as plain text or
 * RTF into the view's text document, writes it back and mails a copy of it. Requests to open go
 * through the template, while OnOpenDocument does the work in stages: detection, reading the
 * bytes, then ReadInto, which switches the document type only once the text is in. The text itself
 * lives in the attached view, so loading, saving and mailing give up early without one. Wrap mode
 * and bar layout belong to the document type and are kept in the shared editor's options, which
 * SetDocType swaps. Saving and mailing share WriteTo.
 */
#include "shell/ui/ReportDoc.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "controls/Progress.h"
#include "core/files/PathName.h"
#include "core/files/PlatformFile.h"
#include "core/strings/StringLists.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "report/ReportDocTypes.h"
#include "report/ReportEditor.h"
#include "report/rtf/RtfReader.h"
#include "report/ui/DocumentRtf.h"
#include "report/ui/RichTextDocument.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/DocTemplate.h"
#include "shell/ui/CalcReportView.h"

namespace bw {

namespace {

// The busy state of a report being opened.
constexpr int kBusyReportOpen = 1;

// The whole file, or the errno value of the read that failed.
// The freedesktop mail command, and how long it may take to hand the mail over before it
// is left to run (some mail programs keep it until they close).
constexpr const char* kMailProgram = "xdg-email";
constexpr int kMailStartMs = 5000;

// A new folder of its own under the temporary folder; "" when none can be made.
std::string MakeSendFolder() {
    std::error_code error;
    // mkdtemp replaces the six X characters in place, so pattern itself holds the final folder
    // name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "bw-send-XXXXXX").string();
    if (error) return {};
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// Returns 0 on success and otherwise the errno value. A failed open leaves bytes as it was, while
// a read failing part way leaves the part read so far, so callers use bytes only after a 0. A
// 150000-byte file read in full chunks arrives as 65536, 65536 and 18928 bytes, then a read of 0
// ends the loop.
int ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came; that is no error, so the same
            // read is tried again.
            if (errno == EINTR) continue;
            // Kept before the close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

}  // namespace

// A null view detaches: the methods that need the text then return early. view_ must be set before
// ApplyWrap, which does nothing without it. The callbacks given to the text view capture this
// document, so they must not be called after it is gone.
void TReportDoc::AttachView(OVReportView* view) {
    view_ = view;
    if (!view_) return;
    view_->SetReportEditor(&editor_);
    ApplyWrap();
    view_->TextView()->SetDocumentUpdate([this] {
        // The window's title follows the text's modified flag once the edits settle.
        SetModified(GetModifiedFlag());
    });
    view_->TextView()->SetFileDrop([this](const std::string& path) { OpenReportFile(&path); });
}

// With a view the text document's own flag is the one that counts, since edits change it directly;
// the base flag serves only while no view is attached.
bool TReportDoc::GetModifiedFlag() const {
    return view_ ? view_->TextView()->document()->isModified() : TDocument::GetModifiedFlag();
}

// Sets both flags, so that the base class and the text agree. When called from the view's update
// callback it hands the text its own value back and only the base flag can change.
void TReportDoc::SetModified(bool modified) {
    TDocument::SetModified(modified);
    if (view_) view_->TextView()->document()->setModified(modified);
}

// A null path asks the template for a new document, as NewDocument does.
bool TReportDoc::OpenReportFile(const std::string* path) {
    return templ_ && templ_->OpenDocumentFile(path, true) != nullptr;
}

// Plain text is reported as not a report here, although ReadInto can load it. NotMine comes
// without a message; Failed means that the file was recognised but the template did not open it.
TOpenAnswer TReportDoc::OpenIfNative(const std::string& path) {
    if (path.empty()) return TOpenAnswer::NotMine;
    int error = 0;
    const int type = DetectDocType(path, error);
    if (type == doctype::kUnopenable || type == doctype::kText) return TOpenAnswer::NotMine;
    return OpenReportFile(&path) ? TOpenAnswer::Opened : TOpenAnswer::Failed;
}

void TReportDoc::ShowFileError(int errnoValue, bool saving, const std::string& path) const {
    plat::ShowWarning(FileErrorMessage(FileErrorOf(errnoValue), saving, path));
}

bool TReportDoc::OnOpenDocument(const std::string& path) {
    if (!view_) return false;
    int error = 0;
    // Only the incoming type changes here. currentType_ keeps describing the shown text until
    // ReadInto succeeds, so a refused file leaves it right.
    incomingType_ = DetectDocType(path, error);
    if (incomingType_ == doctype::kUnopenable) {
        ShowFileError(error, false, path);
        return false;
    }
    if (!IsReadableDocType(incomingType_)) {
        plat::MessageRequest request;
        request.text = CannotLoadText(incomingType_);
        request.icon = plat::Icon::Information;
        plat::ShowMessage(request);
        return false;
    }
    std::string bytes;
    if (const int readError = ReadWholeFile(path, bytes)) {
        ShowFileError(readError, false, path);
        return false;
    }
    return ReadInto(path, bytes);
}

bool TReportDoc::ReadInto(const std::string& path, const std::string& bytes) {
    TStatusMessage status(FormatStrMenuText(texts::ReportFileTexts::Formatting, "100"));
    TReportView& view = *view_->TextView();
    if (bytes.empty()) {
        // An empty file is an empty report of its kind.
        view.ResetFormats(incomingType_ == doctype::kText);
    } else if (incomingType_ == doctype::kText) {
        view.ResetFormats(true);
        SetPlainText(*view.document(), bytes, view.DefaultCharFormat());
    } else {
        TRichText text;
        // The RTF is parsed into a separate text first, so an unreadable file leaves the shown
        // document untouched.
        if (const int code = ReadRtf(bytes, text)) {
            plat::ShowWarning(FormatStrMenuText(texts::ReportFileTexts::NotReadable, path, RtfReadErrorText(code)));
            return false;
        }
        if (!FillInSteps(path, std::move(text))) return false;
    }
    SetDocType(incomingType_);
    view.moveCursor(QTextCursor::Start);
    // Without this, Undo could step back through the loading itself. The modified flag is cleared
    // after it, because filling the document counts as a change.
    view.document()->clearUndoRedoStacks();
    SetModified(false);
    return true;
}

// Fills the document piece by piece so that a long report can show progress and be stopped. Height
// is checked twice: TooTallToShow refuses before anything is changed, and the laid-out height is
// measured after each step, the last included. Returns false when refused or stopped, with the
// earlier content put back.
bool TReportDoc::FillInSteps(const std::string& path, TRichText text) {
    QTextDocument& document = *view_->TextView()->document();
    // Counted now, because the text is moved into the fill below and the message may need the
    // number afterwards.
    const std::string paragraphs = std::to_string(text.paragraphs.size());
    if (TooTallToShow(text)) {
        plat::ShowWarning(FormatStrMenuText(texts::ReportFileTexts::TooTall, path, paragraphs));
        return false;
    }
    // What the window shows now comes back when the open stops part way.
    TRichText before;
    if (!document.isEmpty()) before = RichTextOfDocument(document);
    bool stopped = false, tooTall = false;
    {
        TRichTextFill fill(document, std::move(text));
        // A report of one step opens without a progress window flashing up.
        std::optional<TProgressWindowScope> progress;
        while (fill.Step()) {
            tooTall = fill.LaidOutHeight() > kMaxShownHeight;
            if (tooTall) break;
            // The last step needs no progress update, and the next Step call ends the loop. If the
            // first step does everything, the progress window is therefore never created.
            if (fill.Done() == fill.Total()) continue;
            if (!progress)
                progress.emplace(kBusyReportOpen, GetStrMenuText(texts::ReportFileTexts::OpenTitle),
                                 FormatStrMenuText(texts::ReportFileTexts::Opening, TPathName(path).GetFileName()),
                                 static_cast<int>(std::min<std::size_t>(fill.Total(), INT32_MAX)));
            // Progress positions are int, so larger counts are capped: 3000000000 becomes
            // 2147483647.
            SetProgressPos(static_cast<int>(std::min<std::size_t>(fill.Done(), INT32_MAX)));
            stopped = TProgressWindowScope::Poll();
            if (stopped) break;
        }
    }
    if (!stopped && !tooTall) return true;
    // No paragraphs were kept when the document was empty before, so it is reset to its formats by
    // currentType_, which is still the old type.
    if (before.paragraphs.empty())
        view_->TextView()->ResetFormats(currentType_ == doctype::kText);
    else
        SetRichText(document, std::move(before));
    document.setModified(false);
    plat::MessageRequest request;
    request.text = tooTall ? FormatStrMenuText(texts::ReportFileTexts::TooTall, path, paragraphs)
                           : FormatStrMenuText(texts::ReportFileTexts::OpenStopped, path);
    request.icon = tooTall ? plat::Icon::Exclamation : plat::Icon::Information;
    plat::ShowMessage(request);
    return false;
}

// The old type's bar layout and wrap mode are stored before currentType_ changes, because both
// lookups go through it; the new type's are applied after. The same type again changes nothing.
// The bar callbacks are optional.
void TReportDoc::SetDocType(int type) {
    if (type == currentType_) return;
    TDocOptions& old = editor_.GetDocOptions(MapDocType(currentType_));
    if (saveBars_) old.primaryLayout = saveBars_();
    if (view_) old.wrap = view_->TextView()->lineWrapMode() == QTextEdit::NoWrap ? wrapmode::kNone : wrapmode::kWindow;
    currentType_ = type;
    TDocOptions& options = editor_.GetDocOptions(MapDocType(type));
    if (restoreBars_) RestoreBarLayout(options.primaryLayout, restoreBars_);
    ApplyWrap();
}

void TReportDoc::ApplyWrap() {
    // Wrapping to the page wraps to the window: the window shows no page.
    if (view_)
        view_->TextView()->setLineWrapMode(editor_.GetDocOptions(MapDocType(currentType_)).wrap == wrapmode::kNone
                                               ? QTextEdit::NoWrap
                                               : QTextEdit::WidgetWidth);
}

bool TReportDoc::OnNewDocument() {
    if (!view_) return false;
    view_->TextView()->ResetFormats(false);
    SetDocType(editor_.NewDocumentType());
    if (templ_) SetTitle(FormatStrMenuText(texts::ReportFileTexts::NewTitle, std::to_string(templ_->DocumentsMade())));
    SetModified(false);
    return true;
}

bool TReportDoc::WriteTo(const std::string& path) {
    TStatusMessage status(GetStrMenuText(texts::ReportFileTexts::Saving));
    const QTextDocument& document = *view_->TextView()->document();
    const std::string bytes = currentType_ == doctype::kText ? PlainTextBytes(document) : RtfOfDocument(document);
    // No bytes from a document that has text means the conversion failed. Stopping here keeps an
    // existing file from being replaced by an empty one.
    if (bytes.empty() && !document.isEmpty()) {
        ShowFileError(EIO, true, path);
        return false;
    }
    if (const int error = ReplaceFileContent(path, bytes)) {
        ShowFileError(error, true, path);
        return false;
    }
    return true;
}

// Returns 1 only when the file was written. A dismissed dialog and a failed write both set
// cancelled; a missing view returns 0 without it. The dialog appears for Save As or when the
// document has no path yet.
int TReportDoc::SaveDocument(bool saveAs, bool& cancelled) {
    cancelled = false;
    if (!view_) return 0;
    std::string path = GetPathName();
    if (saveAs || path.empty()) {
        plat::FileDialogRequest request;
        request.open = false;
        request.title = GetStrMenuText(texts::ReportFileTexts::SaveTitle);
        request.defaultExtension = DocTypeExtension(NthDocType(0, false), false);
        request.initialName = ProposeSaveName(GetPathName(), GetTitle()).substr(0, kMaxDialogNameChars);
        if (!plat::CurrentFileDialogs().Run(request, path)) {
            cancelled = true;
            return 0;
        }
    }
    if (!WriteTo(path)) {
        cancelled = true;
        return 0;
    }
    // A saved report is a report document, whatever it was read from; but a plain text
    // document was written as plain text, and its next save writes what the file holds.
    if (currentType_ != doctype::kText) currentType_ = doctype::kReport;
    // Path, title, modified flag and recent list change only after the write succeeded, so a
    // failed save leaves the document as it was.
    SetPathName(path);
    SetTitle(TPathName(path).GetFileName());
    SetModified(false);
    plat::CurrentRecentFiles().Add(path);
    return 1;
}

// Writes a copy into a fresh folder and hands it to the mail command, waiting up to five seconds
// for it to end. The copy is removed when writing or handing over fails, but stays after success,
// as the mail program may still read it. The process belongs to the application, so it can outlive
// this document.
bool TReportDoc::SendByMail() {
    if (!view_) return false;
    const std::string folder = MakeSendFolder();
    const std::string path =
        (std::filesystem::path(folder) / MailAttachmentName(GetTitle(), MapDocType(currentType_))).string();
    if (folder.empty()) {
        ShowFileError(errno, true, path);
        return false;
    }
    // A copy no mail program took is of no use.
    const auto dropCopy = [&folder] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    };
    if (!WriteTo(path)) {
        dropCopy();
        return false;
    }
    // The title is outside input: it goes to the program as one argument, through no shell.
    auto* mail = new QProcess(QCoreApplication::instance());
    mail->setProgram(QString::fromLatin1(kMailProgram));
    mail->setArguments({QStringLiteral("--attach"), QString::fromStdString(path)});
    mail->setStandardOutputFile(QProcess::nullDevice());
    mail->start();
    std::string failure;
    if (!mail->waitForStarted()) {
        failure = mail->errorString().toStdString();
    } else if (mail->waitForFinished(kMailStartMs)) {
        if (mail->exitStatus() != QProcess::NormalExit || mail->exitCode() != 0)
            // Its last word on the error output says why; the lines before are its search.
            failure = QString::fromLocal8Bit(mail->readAllStandardError())
                          .trimmed()
                          .split(u'\n')
                          .constLast()
                          .trimmed()
                          .toStdString();
        // With nothing on the error output the exit code stands in as the reason, so a silent exit
        // with 3 shows "3".
        if (failure.empty() && mail->exitCode() != 0) failure = std::to_string(mail->exitCode());
    } else {
        // Still handing the mail over: it goes on by itself.
        QObject::connect(mail, &QProcess::finished, mail, &QObject::deleteLater);
        return true;
    }
    delete mail;
    if (failure.empty()) return true;
    dropCopy();
    plat::ShowWarning(FormatStrMenuText(texts::ReportDocMessages::NoMailProgram, failure));
    return false;
}

void TReportDoc::NewDocument() {
    incomingType_ = doctype::kReport;
    OpenReportFile(nullptr);
}

void TReportDoc::CloseDocument() { NewDocument(); }

// Returns 0 both for a dismissed dialog and for a failed open.
int TReportDoc::OpenDocument() {
    plat::FileDialogRequest request;
    request.open = true;
    request.title = GetStrMenuText(texts::ReportFileTexts::OpenTitle);
    request.defaultExtension = DocTypeExtension(NthDocType(0, true), false);
    request.filter = BuildDialogFilter();
    std::string path;
    if (!plat::CurrentFileDialogs().Run(request, path)) return 0;
    return OpenReportFile(&path) ? 1 : 0;
}

// Yes returns true; No and Cancel both return false, and only cancelled tells them apart.
bool TReportDoc::AskSaveChanges(int /*verb*/, bool& cancelled) {
    cancelled = false;
    plat::MessageRequest request;
    request.text = SaveModifiedQuestion(GetTitle());
    request.buttons = plat::Buttons::YesNoCancel;
    request.icon = plat::Icon::Question;
    const plat::Answer answer = plat::ShowMessage(request);
    cancelled = answer == plat::Answer::Cancel;
    return answer == plat::Answer::Yes;
}

// Closing is bound to the same action as New, so a closed report gives way to a new one.
TReportDoc::TReportDoc(TReportEditor& editor, TDocTemplate& templ) : editor_(editor), templ_(&templ) {
    // The template asks the save-changes question itself.
    ReplaceCommands({{cmd::FileNew, [this] { NewDocument(); }, {}},
                     {cmd::FileClose, [this] { NewDocument(); }, {}},
                     {cmd::FileOpen, [this] { OpenDocument(); }, {}}});
    AddCommands({{cmd::FileSend, [this] { SendByMail(); }, {}}});
}

}  // namespace bw
