/*
 * Calls a document template's OpenDocumentFile with a scripted document in place of a real one,
 * and checks what comes back, how the document is named and flagged, and which files enter the
 * recent list. Switches in the fixture decide whether a main window exists and whether the factory
 * makes anything, while flags on the document decide how its hooks answer. The template keeps one
 * document, so flags set on it carry over to later calls in the same test.
 */
#include <gtest/gtest.h>

#include "platform/HeadlessFileDialogs.h"
#include "document/DocTemplate.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using plat::Answer;

// A document whose hooks answer from the test and say what ran.
class ScriptedDocument : public TDocument {
public:
    int SaveDocument(bool, bool& cancelled) override {
        cancelled = false;
        ++saves;
        return 1;
    }
    void NewDocument() override {}
    int OpenDocument() override { return 0; }
    // The result is false for both No and Cancel; only the cancelled argument tells them apart.
    bool AskSaveChanges(int, bool& cancelled) override {
        ++questions;
        cancelled = cancelAsk;
        return false;
    }
    bool OnOpenDocument(const std::string& path) override {
        opened.push_back(path);
        // Setting the flag during a failing open imitates a reader that had already changed the
        // document when it stopped.
        if (touchOnFailure && !openSucceeds) SetModified(true);
        return openSucceeds;
    }
    bool OnNewDocument() override {
        ++news;
        return newSucceeds;
    }

    bool openSucceeds = true, newSucceeds = true, touchOnFailure = false, cancelAsk = false;
    int saves = 0, questions = 0, news = 0;
    std::vector<std::string> opened;
};

class DocTemplateTest : public ::testing::Test {
protected:
    // Both lambdas read the fixture's switches when they are called, so a test can change them
    // after the template is built.
    DocTemplateTest()
        : tmpl(128, [this] { return made ? std::make_unique<ScriptedDocument>() : nullptr; },
               [this] { return mainWindow; }),
          recentScope_(recent) {}
    // Call this only after the template has made a document. The cast holds because the factory
    // makes no other type.
    ScriptedDocument& Doc() { return *static_cast<ScriptedDocument*>(tmpl.GetDocument()); }

    test::HeadlessPlatform platform;
    plat::HeadlessRecentFiles recent;
    bool made = true, mainWindow = true;
    TDocTemplate tmpl;

private:
    plat::ScopedService<plat::RecentFiles> recentScope_;
};

TEST_F(DocTemplateTest, NewDocumentIsMadeOnceAndReused) {
    ASSERT_NE(tmpl.OpenDocumentFile(nullptr, false), nullptr);
    EXPECT_EQ(tmpl.DocumentsMade(), 1);
    EXPECT_EQ(Doc().GetTitle(), "Untitled");
    EXPECT_TRUE(Doc().embedded) << "made without being shown";
    EXPECT_TRUE(Doc().autoDelete);
    EXPECT_EQ(Doc().news, 1);

    const std::string path = "/models/report.rtf";
    EXPECT_EQ(tmpl.OpenDocumentFile(&path, true), tmpl.GetDocument());
    EXPECT_EQ(tmpl.DocumentsMade(), 1) << "the single document is reused";
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Doc().GetTitle(), "report.rtf");
    EXPECT_FALSE(Doc().GetModifiedFlag());
    EXPECT_EQ(recent.Entries(), std::vector<std::string>{path});
}

TEST_F(DocTemplateTest, RefusalsGiveNone) {
    mainWindow = false;
    EXPECT_EQ(tmpl.OpenDocumentFile(nullptr, true), nullptr) << "no main window";
    mainWindow = true;
    made = false;
    EXPECT_EQ(tmpl.OpenDocumentFile(nullptr, true), nullptr) << "the factory made nothing";
    made = true;

    ASSERT_NE(tmpl.OpenDocumentFile(nullptr, true), nullptr);
    // The document must be modified, or there would be no save-changes question to cancel.
    Doc().SetModified(true);
    Doc().cancelAsk = true;
    const std::string path = "/models/other.rtf";
    EXPECT_EQ(tmpl.OpenDocumentFile(&path, true), nullptr) << "Cancel at the save-changes question";
    EXPECT_EQ(Doc().questions, 1);
    EXPECT_TRUE(Doc().opened.empty());

    Doc().cancelAsk = false;
    // With the flag cleared no question stands in the way, so the refusal below comes from the
    // new-document hook.
    Doc().SetModified(false);
    Doc().newSucceeds = false;
    EXPECT_EQ(tmpl.OpenDocumentFile(nullptr, true), nullptr) << "the new-document step failed";
}

TEST_F(DocTemplateTest, AFailedOpenKeepsOrResetsTheDocument) {
    const std::string good = "/models/a.rtf", bad = "/models/b.rtf";
    ASSERT_NE(tmpl.OpenDocumentFile(&good, true), nullptr);
    // The document is modified before both failed opens, so the earlier flag cannot tell them
    // apart. The only difference is whether the hook sets it during the call.
    Doc().SetModified(true);
    Doc().openSucceeds = false;
    Doc().cancelAsk = false;  // answered No: nothing saved, the open goes on

    // The reader failed before touching the document: it stays as it was, modified.
    EXPECT_EQ(tmpl.OpenDocumentFile(&bad, true), nullptr);
    EXPECT_TRUE(Doc().GetModifiedFlag());
    EXPECT_EQ(Doc().GetPathName(), good);
    EXPECT_EQ(Doc().news, 0);

    // The reader failed half way: the document is made new and untitled.
    Doc().touchOnFailure = true;
    EXPECT_EQ(tmpl.OpenDocumentFile(&bad, true), nullptr);
    EXPECT_EQ(Doc().GetTitle(), "Untitled");
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Doc().news, 1);
    EXPECT_EQ(recent.Entries(), std::vector<std::string>{good}) << "a failed file is not remembered";
}

}  // namespace
}  // namespace bw
