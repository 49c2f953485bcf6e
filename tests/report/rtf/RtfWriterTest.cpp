// The RTF report writer: the words each report operation writes, its caches, its page
// layout and pictures, and a report read back by a word processor where one is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "report/SectionPicture.h"
#include "report/rtf/RtfWriter.h"
#include "sections/SectionLibrary.h"
#include "tests/report/rtf/TestPng.h"
#include "tests/support/OfficeConverter.h"

namespace bw {
namespace {

// The ten effects switched off, as every format selection begins.
const std::string kOff = "\\ul0\\b0\\i0\\v0\\sshlink0\\strike0\\protect0\\uldb0\\dn0\\up0";

// Saving also closes the document, so a caller must open the writer again before its next
// operation. The array ends in a zero byte that is not RTF: the result leaves it off, and an array
// that is empty or lacks it gives an empty string.
std::string Saved(TRtfWriter& writer) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(writer.SaveToArray(bytes), 1);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(bytes.empty());
    if (bytes.empty() || bytes.back() != 0) return {};
    return std::string(bytes.begin(), bytes.end() - 1);
}

// What the operations wrote after a writer opened in the empty format: the section
// began, then the ten effects off.
std::string Written(const std::function<void(TRtfWriter&)>& operations, TRtfWriter writer = TRtfWriter()) {
    // The writer comes in by value, so a test can move a used one in and see what a second
    // document inherits.
    EXPECT_EQ(writer.Open({}), 1);
    operations(writer);
    const std::string text = Saved(writer);
    const std::string prologue = "\\sectd" + kOff;
    // The search is for the prologue unbroken by line ends, so it must run on the text as saved.
    const std::size_t at = text.find(prologue);
    EXPECT_NE(at, std::string::npos) << text;
    if (at == std::string::npos) return {};
    // The last character left off is the brace that closes the document, so the cases list just
    // the operations' own words.
    return text.substr(at + prologue.size(), text.size() - at - prologue.size() - 1);
}

// Each pass searches again from the start, so a pair that an erasure brings together is removed
// too. A lone carriage return or line feed stays.
std::string WithoutLineEnds(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);
    return text;
}

TEST(RtfWriter, ATitleSwitchesItsFormatForItsOneText) {
    // The empty format has size 0 and no face, which is why going back to it writes \sb0\sa0 and
    // the effects but no \fs or \f. Line ends are kept in this comparison, so their places around
    // the title are checked as well.
    EXPECT_EQ(Written([](TRtfWriter& w) { EXPECT_EQ(w.WriteTitle("Title", 1), 1); }),
              "\\sb36\\sa36" + kOff + "\\fs36\\ul\\b \r\nTitle\\par\r\n\\sb0\\sa0" + kOff);

    // The last argument asks for \par, which comes before the words that restore the format. Bold,
    // italic and symbol text set no size and so write no spacing. The symbol's byte B6 goes out as
    // \'b6, while the two UTF-8 bytes C3 A9 become the one character \'e9.
    struct Case {
        std::function<int(TRtfWriter&)> write;
        std::string words;
    } cases[] = {
        {[](TRtfWriter& w) { return w.WriteHeading("h", 0); }, "\\sb24\\sa24" + kOff + "\\fs24\\ul\\b h\\sb0\\sa0" + kOff},
        {[](TRtfWriter& w) { return w.WriteSubheading("h", 0); }, "\\sb22\\sa22" + kOff + "\\fs22\\b h\\sb0\\sa0" + kOff},
        {[](TRtfWriter& w) { return w.WriteStrongLine("h", 0); }, "\\sb18\\sa18" + kOff + "\\fs18\\b h\\sb0\\sa0" + kOff},
        // A strong line ends its paragraph when asked, as every other text does.
        {[](TRtfWriter& w) { return w.WriteStrongLine("h", 1); }, "\\sb18\\sa18" + kOff + "\\fs18\\b h\\par\\sb0\\sa0" + kOff},
        {[](TRtfWriter& w) { return w.WriteBold("h", 0); }, kOff + "\\b h" + kOff},
        {[](TRtfWriter& w) { return w.WriteItalic("h", 0); }, kOff + "\\i h" + kOff},
        {[](TRtfWriter& w) { return w.WriteSymbol("\xB6", 0); }, kOff + "\\f0 \\'b6" + kOff},
        {[](TRtfWriter& w) { return w.WriteText("plain \xC3\xA9t\xC3\xA9", 1); }, " plain \\'e9t\\'e9\\par"},
    };
    // Here line ends are taken out, so these cases fix the words and their order but not where the
    // lines are broken.
    for (const Case& c : cases)
        EXPECT_EQ(WithoutLineEnds(Written([&](TRtfWriter& w) { EXPECT_EQ(c.write(w), 1); })), c.words);
}

TEST(RtfWriter, TextInTheFormatInForceWritesNoFormatWords) {
    TRtfWriter writer;
    ASSERT_EQ(writer.Open({"", 0, rtf::kBold}), 1);
    // A document with nothing written is the yardstick: whatever the second one has beyond it came
    // from the two texts.
    const std::string before = WithoutLineEnds(Saved(writer));
    ASSERT_EQ(writer.Open({"", 0, rtf::kBold}), 1);
    writer.WriteBold("x", 0);
    writer.WriteText("y", 0);
    const std::string after = WithoutLineEnds(Saved(writer));
    // Both documents must agree up to the closing brace, so the brace is cut from one and put back
    // for the comparison.
    EXPECT_EQ(after.substr(0, before.size() - 1) + "}", before);
    // The one space ends the last control word and is not part of the text. The second text
    // follows a letter, not a word, so it gets none.
    EXPECT_EQ(after.substr(before.size() - 1), " xy}");
}

TEST(RtfWriter, AScriptIsThreeQuartersOfTheCurrentSize) {
    TRtfWriter writer;
    writer.Open({"Arial", 10, 0});
    // The first argument chooses raised (1) or lowered (0), and an empty face keeps the current
    // one. Sizes are written in half points: 10 points are \fs20, and three quarters, 7.5, come
    // out as 8 points, \fs16.
    writer.WriteScript(1, "2", 0, "");
    writer.WriteScript(0, "\xE1", 0, "Symbol");
    const std::string text = WithoutLineEnds(Saved(writer));
    // The words after the 2 put back spacing, effects, face and size, so the next script again
    // starts from 10 points and not from 8.
    EXPECT_NE(text.find("\\sb16\\sa16" + kOff + "\\f0\\fs16\\up 2\\sb20\\sa20" + kOff + "\\f0\\fs20"), std::string::npos)
        << text;
    // Symbol codes go as they are.
    EXPECT_NE(text.find(kOff + "\\f1\\fs16\\dn \\'e1"), std::string::npos) << text;
    // The scripts' own sizes and faces must not remain as the current format.
    EXPECT_EQ(writer.GetCurrentFormat(), (TRtfCharFormat{"Arial", 10, 0}));
}

TEST(RtfWriter, AWarningIsBoldInItsColourWhichIsThenRestored) {
    TRtfWriter writer;
    writer.Open({});
    ASSERT_EQ(writer.WriteWarning(0, "bad", 1), 1);
    ASSERT_EQ(writer.WriteWarning(1, "odd", 0), 1);
    const std::string text = WithoutLineEnds(Saved(writer));
    // The table has no empty first entry, so the warning colour is index 0 and the black that is
    // restored is index 1. The second warning finds both there and adds nothing.
    EXPECT_EQ(text.substr(0, text.find("\\ansi")), "{\\rtf1 {\\colortbl\\red255\\green0\\blue255;\\red0\\green0\\blue0;}");
    EXPECT_NE(text.find("\\cf0" + kOff + "\\b Error: bad\\par" + kOff + "\\cf1"), std::string::npos) << text;
    EXPECT_NE(text.find("\\cf0" + kOff + "\\b Caution: odd" + kOff + "\\cf1"), std::string::npos) << text;
    // The program's colours give their channels' high bytes.
    EXPECT_EQ(ColourRefOf({0xFFFF, 0, 0xFFFF, 0}), rtf::kWarningColour);
    // Each channel keeps its upper eight bits, 0x1234 giving 0x12, and the fourth member has no
    // effect on the result.
    EXPECT_EQ(ColourRefOf({0x1234, 0x5678, 0x9ABC, 2}), RgbColour(0x12, 0x56, 0x9A));
}

TEST(RtfWriter, ParagraphWordsAreWrittenOnlyWhenTheyChange) {
    // Indent adds to the indent in force, 20 twips a step: 2 and 2 give 40, then 80, and a step of
    // 0 writes nothing. Points and twips share one cache, so 1 point followed by 20 twips is no
    // change. A new first-line indent writes both indent words again. An alignment out of range,
    // 5, falls back to left. \pard clears the remembered spacing, so the same values are written
    // again after it.
    struct Case {
        std::function<void(TRtfWriter&)> operations;
        std::string words;
    } cases[] = {
        {[](TRtfWriter& w) { w.Indent(2); w.Indent(2); }, "\\li40\\li80"},
        {[](TRtfWriter& w) { w.Indent(-3); w.Indent(0); }, "\\li-60"},
        {[](TRtfWriter& w) { w.SetAlignment(5); }, "\\ql"},
        {[](TRtfWriter& w) { w.SetAlignment(1); w.SetAlignment(1); w.SetAlignment(-1); }, "\\qc\\qr"},
        {[](TRtfWriter& w) { w.SetIndentPoints(1, -1); w.SetIndent(20, -20); w.SetIndent(20, 0); }, "\\li20\\fi-20\\li20\\fi0"},
        {[](TRtfWriter& w) { w.SetSpacingPoints(1, 2); w.SetSpacing(20, 40); w.ResetParagraphFormat(); w.SetSpacing(20, 40); },
         "\\sb20\\sa40\\pard\\sb20\\sa40"},
        {[](TRtfWriter& w) { w.SetTextColour(RgbColour(1, 2, 3), 1); w.SetTextColour(RgbColour(1, 2, 3), 0); }, "\\cf0"},
        {[](TRtfWriter& w) { w.PageBreak(); }, "\\page"},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.operations), c.words);
}

TEST(RtfWriter, ANewDocumentStartsWithNothingInForce) {
    TRtfWriter writer;
    writer.Open({});
    writer.SetAlignment(1);
    writer.Indent(2);
    writer.SetTextColour(RgbColour(1, 2, 3), 1);
    // The text is not needed; saving closes the first document while its alignment, indent and
    // colour are in force.
    Saved(writer);
    // The words the first document got are written again into the second.
    EXPECT_EQ(Written([](TRtfWriter& w) {
                  // A remembered alignment would drop \qc, and a remembered indent would give
                  // \li80 in place of \li40.
                  w.SetAlignment(1);
                  w.Indent(2);
                  w.SetTextColour(RgbColour(1, 2, 3), 1);
              }, std::move(writer)),
              "\\qc\\li40\\cf0");
}

TEST(RtfWriter, PendingPageSettingsBecomeTheDocumentsOwnBeforeItsSection) {
    TRtfWriter writer;
    TPrinterSettings settings;
    settings.page = {0, 0, 12240, 15840};
    // The order is left, top, right, bottom, as the margin words below show.
    settings.margins = {1000, 700, 1100, 800};
    // With no document open the settings are kept for the next one, and 0 says that nothing was
    // written yet.
    EXPECT_EQ(writer.SetPageLayout(settings), 0);
    writer.Open({});
    EXPECT_EQ(WithoutLineEnds(Saved(writer)).substr(0, 90),
              "{\\rtf1 \\ansi\\ftnbj\\margl1000\\margr1100\\margt700\\margb800\\paperw12240\\paperh15840\\sectd\\ul0");

    settings.orientation = TPrinterSettings::kLandscape;
    writer.SetPageLayout(settings);
    writer.Open({});
    // Landscape adds its word but does not swap the paper's sides: the width stays 12240.
    EXPECT_NE(Saved(writer).find("\\margb800\\landscape\\paperw12240"), std::string::npos);

    // Once written, the settings are no longer pending; with applyNow they go in at once.
    writer.Open({});
    EXPECT_EQ(Saved(writer).find("\\margl"), std::string::npos);
    writer.Open({});
    // Inside the section text the generator refuses document-level settings.
    EXPECT_EQ(writer.SetPageLayout(settings, 1), 0);
    EXPECT_EQ(Saved(writer).find("\\margl"), std::string::npos);
}

TEST(RtfWriter, AClosedWriterDoesNothing) {
    TRtfWriter writer;
    TgmPicture picture;
    TFontSpec font;
    std::vector<uint8_t> bytes;
    // The operations share one writer and run in turn, so none of them may open it for those that
    // follow.
    const std::function<int()> operations[] = {
        [&] { return writer.Close() - 1; },  // closing needs no document
        [&] { return writer.PageBreak(); },
        [&] { return writer.Indent(2); },
        [&] { return writer.SetAlignment(1); },
        [&] { return writer.InsertPicture(picture); },
        [&] { return writer.ReservedOperation(3); },
        [&] { return writer.SetFont(font); },
        [&] { return writer.SetTextColour(1, 1); },
        [&] { return writer.WriteText("x", 1); },
        [&] { return writer.WriteTitle("x", 1); },
        [&] { return writer.WriteWarning(1, "x", 1); },
        [&] { return writer.WriteScript(1, "x", 1, ""); },
        [&] { return writer.WriteSymbol("x", 1); },
        [&] { return writer.Reset(); },
        [&] { return writer.SaveToArray(bytes); },
        [&] { return writer.StreamInto(nullptr); },
    };
    for (const auto& operation : operations) EXPECT_EQ(operation(), 0);
    EXPECT_FALSE(writer.IsOpen());
    // A refused save leaves the caller's array as it was.
    EXPECT_TRUE(bytes.empty());
}

TEST(RtfWriter, AFontSpecificationSelectsItsFaceSizeAndEffects) {
    TFontSpec font;
    font.logFont.SetFaceName("Courier New");
    font.logFont.weight = 700;
    font.logFont.italic = 1;
    font.pointSize = 10;
    // Nothing follows the selection: unlike a title's format, the font stays in force.
    EXPECT_EQ(WithoutLineEnds(Written([&](TRtfWriter& w) { EXPECT_EQ(w.SetFont(font), 1); })),
              "\\plain" + kOff + "\\sb20\\sa20" + kOff + "\\f0\\fs20\\b\\i");
}

// Stands in for the window that takes a batch. It keeps the text even when told to refuse it.
class TTarget final : public TRtfStreamTarget {
public:
    bool AppendRtf(const std::string& rtf) override {
        received += rtf;
        return accept;
    }
    std::string received;
    bool accept = true;
};

TEST(RtfWriter, ABatchIsStreamedIntoTheWindowAndTheDocumentClosed) {
    // The same batch goes to two writers, so the streamed text can be compared with a saved one.
    auto write = [](TRtfWriter& w) {
        w.Open({"Arial", 9, 0});
        w.WriteHeading("Check", 1);
        w.WriteText("text", 1);
    };
    TRtfWriter saved, streamed;
    write(saved);
    write(streamed);
    TTarget target;
    EXPECT_EQ(streamed.StreamInto(nullptr), 0);  // no window: the batch stays open
    EXPECT_TRUE(streamed.IsOpen());
    EXPECT_EQ(streamed.StreamInto(&target), 1);
    EXPECT_FALSE(streamed.IsOpen());
    // The window gets the whole document as saved, without the zero byte at the end.
    EXPECT_EQ(target.received, Saved(saved));

    target.accept = false;
    write(streamed);
    // A refusal is reported as 0, yet the document is closed all the same, so the batch must be
    // written anew.
    EXPECT_EQ(streamed.StreamInto(&target), 0);
    EXPECT_FALSE(streamed.IsOpen());

    // A reset drops what was written and keeps the format.
    write(streamed);
    EXPECT_EQ(streamed.Reset(), 1);
    EXPECT_EQ(streamed.GetCurrentFormat(), (TRtfCharFormat{"Arial", 9, 0}));
    // Saving succeeds here because a reset leaves a document open.
    EXPECT_EQ(Saved(streamed).find("Check"), std::string::npos);
}

TEST(RtfWriter, ASectionSketchIsEmbeddedAsAPngPicture) {
    TSectionLibrary library;
    library.SetGroupCount(1);
    TSectionGroup& group = library.GetGroup(1);
    group.name = "UC";
    group.shape = static_cast<int16_t>(kShapeISection);
    group.sections.SetSize(1);
    group.Section(1).name = "150UC30";
    TOutlineProperties dims;
    dims.slot[kSlotB] = 0.15f;
    dims.slot[kSlotD] = 0.3f;
    dims.slot[kSlotTw] = 0.006f;
    dims.slot[kSlotTf] = 0.01f;

    TRecordingContext window{{0, 0, 640, 480}};
    window.SetResolution(96, 96);
    TDrawScope scope{&window};
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 120, 34}, true, &window));
    ASSERT_EQ(DrawMemberSection(library, {1, 1}, dims, *CurrentDrawContext()), 1);
    // The renderer below gives an image for a closed picture alone, so the recording has to end
    // before the picture is inserted.
    picture.Close();

    int rendered = 0;
    TRtfWriter writer([&](const TgmPicture& p) {
        ++rendered;
        return p.State() == TgmPicture::kClosed ? PngOfSize(p.Bounds().right, p.Bounds().bottom) : std::string();
    });
    writer.Open({});
    ASSERT_EQ(writer.InsertPicture(picture), 1);
    const std::string text = Saved(writer);
    EXPECT_EQ(rendered, 1);
    // 120 x 34 pixels at 96 per inch: 1800 x 510 twips.
    EXPECT_NE(text.find("{\\*\\shppict{\\pict\\pngblip\\picw120\\pich34\\picwgoal1800\\pichgoal510\\picscalex100"
                        "\\picscaley100 \r\n89504e470d0a1a0a"),
              std::string::npos)
        << text;

    // Without a renderer, or with nothing rendered, there is no picture.
    TRtfWriter bare;
    bare.Open({});
    EXPECT_EQ(bare.InsertPicture(picture), 0);
    TRtfWriter blank([](const TgmPicture&) { return std::string(); });
    blank.Open({});
    EXPECT_EQ(blank.InsertPicture(picture), 0);
}

// A report written by the writer, read back by LibreOffice: its texts come back as text
// and its picture as an image.
TEST(RtfWriter, AWordProcessorReadsTheReportBack) {
    if (!test::OfficeIsInstalled())
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the report is not read back";
    // The process number keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("bw-rtf-soffice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);

    // The renderer ignores the picture it is given, so the empty one inserted below still yields
    // an image.
    TRtfWriter writer([](const TgmPicture&) { return RedPng(); });
    TPrinterSettings settings;
    writer.SetPageLayout(settings);
    writer.Open({"Arial", 9, 0});
    writer.WriteTitle("Steel Design Report", 1);
    writer.WriteHeading("Member 12", 1);
    writer.Indent(4);
    writer.WriteText("Section capacity ", 0);
    // Braces delimit groups in RTF, so they come back as text only if the writer escapes them.
    writer.WriteBold("{checked}", 0);
    writer.WriteScript(0, "sx", 1, "");
    writer.WriteWarning(1, "sway frame", 1);
    writer.SetAlignment(1);
    writer.WriteText("Caf\xC3\xA9 50% over", 1);
    TgmPicture picture;
    ASSERT_EQ(writer.InsertPicture(picture), 1);
    writer.PageBreak();
    writer.WriteText("End", 1);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(writer.SaveToArray(bytes), 1);
    const auto file = dir / "report.rtf";
    // The closing zero byte is left out of the file. The stream is a temporary, so the file is
    // flushed and closed by the end of this statement, before the converter opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 1));

    // A failed conversion becomes an empty text, which fails the searches below with a message.
    const std::string text = test::ConvertWithOffice(file, "txt:Text").value_or("");
    // The third text joins three operations written without a paragraph end between them, so a
    // stray break or space would show.
    for (const char* expected : {"Steel Design Report", "Member 12", "Section capacity {checked}sx",
                                 "Caution: sway frame", "Caf\xC3\xA9 50% over", "End"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    const std::string html = test::ConvertWithOffice(file, "html").value_or("");
    // The image is 8 x 4 pixels, the size of the PNG that the renderer returned.
    EXPECT_NE(html.find("width=\"8\" height=\"4\""), std::string::npos) << html;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bw
