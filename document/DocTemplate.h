#pragma once
// A template for documents that live beside the model document (the report editor's):
// it makes its one document through a factory and opens files into it, reusing it.
#include <functional>
#include <memory>

#include "document/Document.h"

namespace bw {

class TDocTemplate {
public:
    using Factory = std::function<std::unique_ptr<TDocument>()>;
    // resource: the number of the template's menus and texts; hasMainWindow tells
    // whether the application's main window exists.
    TDocTemplate(int resource, Factory factory, std::function<bool()> hasMainWindow);

    int Resource() const { return resource_; }
    // Makes a document through the factory; none when it makes none.
    TDocument* CreateNewDocument();
    int DocumentsMade() const { return made_; }
    TDocument* GetDocument() const { return document_.get(); }

    // Opens the file into the template's document, or, with no path, makes it a new
    // document. The document in use is reused after its save-changes question (Cancel
    // gives none). A file that fails to open leaves the document as it was when the
    // failed reader did not touch it, else makes it new. Answers the document, or
    // none when the open or the new step failed.
    TDocument* OpenDocumentFile(const std::string* path, bool makeVisible);

private:
    int resource_;
    Factory factory_;
    std::function<bool()> hasMainWindow_;
    std::unique_ptr<TDocument> document_;
    int made_ = 0;
};

// The title of a document never saved.
std::string DefaultDocumentTitle();

}  // namespace bw
