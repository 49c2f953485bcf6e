// The report document's file kinds: recognising a file before it is opened, the open
// dialog's filters, the Save As proposal and the messages the user reads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "report/ReportDocTypes.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace doctype;

// Binary mode keeps the bytes as given, zeros included. The temporary stream closes at the end of
// the statement, so the file is complete before a test looks at it.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ReportDocTypes, AFileIsKnownByItsFirstBytesOrWhenEmptyByItsExtension) {
    // Recognised content comes first, so a.doc with rich text in it is rich text. The extension
    // counts for an empty file alone, whatever its case, and content that is not recognised is
    // text even under .doc or .rpt. Beginnings cut short, such as a lone M or {\rt, must not pass
    // for the full signature. The strings with zero bytes carry their length, as they would
    // otherwise end at the first zero.
    const struct {
        const char* name;
        std::string content;
        int type;
    } cases[] = {
        {"empty.doc", "", kWord6},
        {"empty.wri", "", kText},  // Write has no extension rule
        {"EMPTY.RPT", "", kReport},
        {"empty.Rtf", "", kRichText},
        {"empty.txt", "", kText},
        {"noextension", "", kText},
        {"a.doc", "{\\rtf1\\ansi hello}", kRichText},  // content wins over the name
        {"tool.rpt", std::string("MZ\x90\0\3\0", 6), kExecutable},
        {"old.wri", std::string("\x31\xBE\0\0\0\xAB\0\0", 8), kText},
        {"old.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), kText},
        {"short.rtf", "{\\rt", kText},
        {"M", "M", kText},
        {"notes.rpt", "Members checked: 12\n", kText},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name);
        WriteFile(path, c.content);
        // Starting from -1 shows that a successful detection sets the error to 0 itself.
        int error = -1;
        EXPECT_EQ(DetectDocType(path, error), c.type) << c.name;
        EXPECT_EQ(error, 0) << c.name;
    }
}

TEST(ReportDocTypes, WhatCannotBeOpenedAsAFileIsUnopenableWithTheReason) {
    test::TempDir dir;
    const std::string pipe = dir.File("pipe.rtf");
    // Without the pipe its case would report a missing file, so the test stops here if it cannot
    // be made.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Each failure keeps its own error number. A directory must be told apart from a missing file,
    // because opening one for reading can succeed on POSIX systems.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {dir.File("missing.rpt"), ENOENT},
        {dir.path().string(), EISDIR},
        {dir.File("missing/inside.rpt"), ENOENT},
        {pipe, EINVAL},  // a named pipe without a writer would block a reader for ever
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        int error = 0;
        EXPECT_EQ(DetectDocType(c.path, error), kUnopenable) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
}

TEST(ReportDocTypes, OnlyReportsAreWrittenAndTheOpenDialogListsTheReadableTypes) {
    EXPECT_EQ(BuildFilter(), (std::vector<std::string>{"Report Documents (*.rpt)", "Rich Text Format (*.rtf)",
                                                        "Text Documents (*.txt)", "All Documents (*.*)"}));
    // Each entry is a description and a pattern, both closed by a bar, so the text also ends with
    // one.
    EXPECT_EQ(BuildDialogFilter(),
              "Report Documents (*.rpt)|*.rpt|Rich Text Format (*.rtf)|*.rtf|Text Documents (*.txt)|*.txt|"
              "All Documents (*.*)|*.*|");
    // The loop takes one value below and one above the valid types, and neither may count as
    // writable or readable.
    for (int type = -1; type <= kCount; ++type) {
        EXPECT_EQ(IsWritableDocType(type), type == kReport) << type;
        const bool readable = type == kReport || type == kRichText || type == kText || type == kAll;
        EXPECT_EQ(IsReadableDocType(type), readable) << type;
    }

    // The number counts from 0 among the readable or the writable types. Reports are the only
    // writable type, so number 1 is already past the end there; that, like a negative number,
    // gives -1.
    const struct {
        int n;
        bool readable;
        int type;
    } nth[] = {{0, true, kReport}, {1, true, kRichText}, {2, true, kText},  {3, true, kAll},
               {4, true, -1},      {0, false, kReport},  {1, false, -1},    {-1, true, -1}};
    for (const auto& c : nth) EXPECT_EQ(NthDocType(c.n, c.readable), c.type) << c.n << " " << c.readable;
}

TEST(ReportDocTypes, TextsAndExtensionsOfTheTypes) {
    EXPECT_EQ(DocTypeText(kRichText, TDocTypePart::DisplayName), "Rich Text Format (RTF)");
    EXPECT_EQ(DocTypeText(kRichText, TDocTypePart::FilterDescription), "Rich Text Format (*.rtf)");
    EXPECT_EQ(DocTypeText(kRichText, TDocTypePart::FilterPattern), "*.rtf");
    EXPECT_EQ(DocTypeText(kRichText, TDocTypePart::DocumentName), "Rich Text Document");
    // A type without a text for the wanted part gives an empty string, and so does kCount, which
    // lies just past the last type.
    EXPECT_EQ(DocTypeText(kExecutable, TDocTypePart::DocumentName), "");
    EXPECT_EQ(DocTypeText(kEmbedded, TDocTypePart::DisplayName), "");
    EXPECT_EQ(DocTypeText(kCount, TDocTypePart::DisplayName), "");

    // The dot is left off on request. The extension for all documents is a star, and a type
    // without an extension gives an empty text even when the dot is asked for.
    const struct {
        int type;
        bool withDot;
        const char* extension;
    } cases[] = {{kReport, true, ".rpt"}, {kReport, false, "rpt"}, {kText, true, ".txt"},
                 {kAll, true, ".*"},      {kEmbedded, true, ""},   {-1, false, ""}};
    for (const auto& c : cases) EXPECT_EQ(DocTypeExtension(c.type, c.withDot), c.extension) << c.type;

    // Embedded documents are treated as rich text, and the other values, -1 included, come back
    // unchanged.
    for (int type = -1; type < kCount; ++type) EXPECT_EQ(MapDocType(type), type == kEmbedded ? kRichText : type);
}

TEST(ReportDocTypes, SaveAsProposesTheTitleCutAtItsFirstBlankOrSpecialCharacter) {
    // With no path yet, the title up to its first blank or special character gets .rpt, so "Report
    // 1" becomes Report.rpt. A document that already has a path keeps it whole, its own extension
    // included.
    const struct {
        const char* path;
        const char* title;
        const char* proposal;
    } cases[] = {
        {"", "Report 1", "Report.rpt"},      {"", "Frame#2", "Frame.rpt"},
        {"", "Load;case", "Load.rpt"},       {"", "a/b", "a.rpt"},
        {"", "a\\b", "a.rpt"},               {"", "50%", "50.rpt"},
        {"", "Portal", "Portal.rpt"},        {"/work/old.rtf", "old.rtf", "/work/old.rtf"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposeSaveName(c.path, c.title), c.proposal) << c.title;
}

// A mailed report's file: the title whole, the type's extension only when it has no '.'.
TEST(ReportDocTypes, AMailedReportIsNamedAfterItsTitle) {
    // Slashes become underscores, so a title cannot lead into another folder: a/../b turns into
    // a_.._b, which already has dots and so gets no extension. An empty title or one of dots
    // alone, such as .., falls back to Report. Quotes, dollar signs and backquotes stay, so
    // whoever uses the name in a command has to quote it.
    const struct {
        const char* title;
        int type;
        const char* name;
    } cases[] = {
        {"Report 1", kReport, "Report 1.rpt"},  {"notes.rtf", kReport, "notes.rtf"},
        {"log", kText, "log.txt"},              {"it's $(a) `b`", kReport, "it's $(a) `b`.rpt"},
        {"a/../b", kReport, "a_.._b"},          {"..", kReport, "Report.rpt"},
        {"", kReport, "Report.rpt"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailAttachmentName(c.title, c.type), c.name) << c.title;
}

TEST(ReportDocTypes, QuestionAndRefusalNameTheDocumentAndTheType) {
    EXPECT_EQ(SaveModifiedQuestion("Report 1"), "Save Changes to Report 'Report 1' ?");
    EXPECT_EQ(CannotLoadText(kExecutable), "Can not load Executable files.");
    EXPECT_EQ(CannotLoadText(kWord6), "Can not load Word for Windows 6.0 files.");
}

TEST(ReportDocTypes, FileErrorsAreToldByTheirCause) {
    const std::string path = "/data/frame.rpt";
    // The message depends on the cause and, for most causes, on whether the file was being read or
    // written. ENOENT and ENOTDIR share one text, as do ENOSPC and EDQUOT. EACCES mentions a
    // read-only file just when saving. An error number of 0 means that no cause is known and gives
    // the general text.
    const struct {
        int errnoValue;
        bool saving;
        std::string message;
    } cases[] = {
        {ENOENT, false,
         path + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {ENOTDIR, true,
         path + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {EMFILE, false, "Unable to open " + path + ".  There are too many files already open."},
        {EROFS, true,
         "Unable to write to " + path +
             ".\nThe disk is write-protected.\nA file cannot be saved on a write-protected disk."},
        {EACCES, false, "Unable to read from " + path + ", it is opened by someone else."},
        {EACCES, true, "Unable to write to " + path + ", it is read-only or opened by someone else."},
        {EMLINK, true,
         "Unable to create " + path +
             ". This folder is full. Use another folder or delete some files from this folder."},
        {EBUSY, false, "The document " + path + " is in use by another application and cannot be accessed."},
        {ENOSPC, true, "Destination disk drive is full."},
        {EDQUOT, true, "Destination disk drive is full."},
        {EIO, false, "An unexpected error occurred while reading " + path + "."},
        {EINVAL, true, "An unexpected error occurred while writing " + path + "."},
        {0, false, "Failed to open document."},
        {0, true, "Failed to save document."},
    };
    // Two steps are tried as one: the error number is turned into a cause, then the cause into the
    // text with the path in it.
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorMessage(FileErrorOf(c.errnoValue), c.saving, path), c.message)
            << c.errnoValue << " " << c.saving;
    // A cause that has no text for opening a file ends in the same general message as an unknown
    // one.
    EXPECT_EQ(FileErrorMessage({TFileErrorCause::RemoveCurrentDir}, false, path), "Failed to open document.");
}

}  // namespace
}  // namespace bw
