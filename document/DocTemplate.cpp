/*
 * Keeps one document and opens files into it or makes it new again. OpenDocumentFile settles
 * unsaved changes first, then runs the document's own hook, and sets the path, title and
 * recent-file entry only after a successful read.
 */
#include "document/DocTemplate.h"

#include "core/files/PathName.h"
#include "core/strings/StringLists.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "resources/StringIds.h"

namespace bw {

std::string DefaultDocumentTitle() { return GetStrMenuText(texts::FileMessages::Untitled); }

TDocTemplate::TDocTemplate(int resource, Factory factory, std::function<bool()> hasMainWindow)
    : resource_(resource), factory_(std::move(factory)), hasMainWindow_(std::move(hasMainWindow)) {}

TDocument* TDocTemplate::CreateNewDocument() {
    std::unique_ptr<TDocument> made = factory_ ? factory_() : nullptr;
    if (!made) return nullptr;
    ++made_;
    // The template owns the document, so a second call destroys the previous one and pointers to
    // it end here.
    document_ = std::move(made);
    return document_.get();
}

TDocument* TDocTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
    if (hasMainWindow_ && !hasMainWindow_()) return nullptr;
    TDocument* document = document_.get();
    if (document) {
        if (!document->CanProceed(path ? kVerbOpen : kVerbNew)) return nullptr;
    } else if (!(document = CreateNewDocument())) {
        return nullptr;
    }
    document->autoDelete = true;

    if (!path) {
        document->SetTitle(DefaultDocumentTitle());
        if (!makeVisible) document->embedded = true;
        return document->OnNewDocument() ? document : nullptr;
    }

    plat::WaitCursorScope wait;
    // The flag is cleared so that, after a failed read, a set flag can only mean the reader
    // changed the document. If it is still clear, the old value returns: a document whose changes
    // the user chose not to save stays modified.
    const bool wasModified = document->GetModifiedFlag();
    document->SetModified(false);
    if (!document->OnOpenDocument(*path)) {
        if (document->GetModifiedFlag()) {
            // The failed reader changed the document: what is left is not the old one.
            document->SetTitle(DefaultDocumentTitle());
            document->SetPathName({});
            document->OnNewDocument();
        } else {
            document->SetModified(wasModified);
        }
        return nullptr;
    }
    document->SetPathName(*path);
    document->SetTitle(TPathName(*path).GetFileName());
    plat::CurrentRecentFiles().Add(*path);
    return document;
}

}  // namespace bw
