#pragma once
// The document base: modified flag, title, and the File commands New, Open, Close,
// Save and Save As carried out through the hooks that a document overrides.
#include <functional>
#include <string>

#include "document/CommandPart.h"
#include "document/CommandRouting.h"

namespace bw {

// What the save-changes question is asked before.
enum TDocumentVerb : int { kVerbNew = 0, kVerbOpen = 1, kVerbClose = 2, kVerbQuit = 3, kVerbChangeCode = 4 };

class TDocument;

// New, Open, Close, Save, Save As and Send of a window with a document of its own: rows
// that hand them to the document, off while the window has none (or it does not send).
TCommandTable WindowDocumentTable(std::function<TDocument*()> document);

// A document's answer to a file named outside its File dialog.
enum class TOpenAnswer { NotMine, Failed, Opened };

class TDocument : public TCommandPart {
public:
    TDocument();
    // The rows capture the document.
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    virtual void SetModified(bool modified) { modified_ = modified; }
    virtual bool GetModifiedFlag() const { return modified_; }
    // Opens a file named by the user outside the File dialog (command line, recent
    // files, dropped files). NotMine lets the next document of the chain try it;
    // Failed means this document took it but did not open it (it said why, or the
    // user cancelled).
    virtual TOpenAnswer OpenIfNative(const std::string& /*path*/) { return TOpenAnswer::NotMine; }
    // 1 when saved; cancelled is set when the user cancelled or the save failed.
    virtual int SaveDocument(bool saveAs, bool& cancelled) = 0;
    virtual void NewDocument() = 0;
    // Chooses a file and reads it; 1 when read.
    virtual int OpenDocument() = 0;
    virtual void CloseDocument() { NewDocument(); }
    // True when the user wants the changes saved; cancelled is set for Cancel.
    virtual bool AskSaveChanges(int verb, bool& cancelled) = 0;
    // Asks to save a modified document and saves it; false when the user cancels or
    // the save does not happen, so the pending action must not go on.
    bool CanProceed(int verb);
    // Whether Save and Save As may run now.
    virtual bool CanSave() const { return true; }

    virtual void SetTitle(const std::string& title) { title_ = title; }
    const std::string& GetTitle() const { return title_; }

    // The hooks a document template runs: reading the named file into the document
    // (it reports its own errors), and making it a new, empty document; true on success.
    virtual bool OnOpenDocument(const std::string& /*path*/) { return false; }
    virtual bool OnNewDocument() { return true; }
    // The file the document came from; a template puts it into the recent-file list.
    const std::string& GetPathName() const { return pathName_; }
    void SetPathName(const std::string& path) { pathName_ = path; }
    // Set by a template: the document goes with its last window; and a document made
    // without being shown.
    bool autoDelete = false;
    bool embedded = false;

    // New, Open and Close after the save-changes question, Save and Save As while the
    // document may be saved: a row each, on this document. The document answers them
    // itself too, for a window that hands its File commands to it.
    TCommandTable FileTable();

protected:
    // A kind of document that carries out some of them its own way.
    using TCommandPart::ReplaceCommands;

private:
    bool modified_ = false;
    std::string title_;
    std::string pathName_;
};

}  // namespace bw
