// Pictures in the Report window as a user meets them: a picture copied in another program
// is pasted with Edit > Paste, saved with File > Save As and is there again, the same
// pixels, when the report is opened; a word processor's file with metafile pictures shows
// both its enhanced and its Windows metafile drawn, and saves both back byte for byte.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <fstream>

#include "report/rtf/RtfReader.h"
#include "report/ui/RichTextDocument.h"
#include "tests/journeys/ReportSteps.h"
#include "tests/report/rtf/TestMetafiles.h"

namespace bw::journey {
namespace {

class ReportPicturesJourney : public ReportJourney {
protected:
    // The pictures the report shows, as the images drawn and the sizes they are drawn at.
    std::vector<std::pair<QImage, QSizeF>> Pictures() const {
        std::vector<std::pair<QImage, QSizeF>> pictures;
        const QTextDocument& document = *Text().document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                const QTextImageFormat image = format.toImageFormat();
                pictures.emplace_back(document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>(),
                                      QSizeF(image.width(), image.height()));
            }
        return pictures;
    }
    // The report as File > Save As wrote it, read back.
    TRichText SavedAs(const std::string& path) {
        const std::string bytes = SaveReportAs(path);
        TRichText saved;
        EXPECT_EQ(ReadRtf(bytes, saved), rtfread::kOk) << bytes.substr(0, 200);
        return saved;
    }
    void Open(const std::string& path) {
        WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
        Menu({"File", "Open..."});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
        Settle();
    }
};

TEST_F(ReportPicturesJourney, APastedPictureIsSavedAndOpensAgain) {
    Start();
    ShowReport();
    Type("Base plate: ");
    // As another program copies a picture: an image, no text.
    QImage sketch(12, 8, QImage::Format_RGB32);
    sketch.fill(QColor(0, 128, 0));
    sketch.setPixelColor(11, 7, QColor(255, 255, 0));
    QApplication::clipboard()->setImage(sketch);
    Settle();
    Menu({"Edit", "Paste"});
    Settle();
    auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u) << "the picture is pasted";
    EXPECT_EQ(pictures[0].first, sketch);
    EXPECT_EQ(pictures[0].second, QSizeF(12, 8)) << "at its pixels' size";
    Type(" (sketch)");
    EXPECT_EQ(Text().toPlainText(), QStringLiteral("Base plate: \uFFFC (sketch)"));

    const std::string path = File("plate.rpt");
    const TRichText saved = SavedAs(path);
    ASSERT_EQ(saved.paragraphs.size(), 1u);
    ASSERT_EQ(saved.paragraphs[0].runs.size(), 3u);
    ASSERT_TRUE(saved.paragraphs[0].runs[1].picture);
    EXPECT_EQ(saved.paragraphs[0].runs[1].picture->kind, TRichPictureKind::Png);

    Menu({"File", "Close"});
    Settle();
    ASSERT_TRUE(Pictures().empty());
    Open(path);
    EXPECT_EQ(Text().toPlainText(), QStringLiteral("Base plate: \uFFFC (sketch)"));
    pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u) << "the picture is in the opened report";
    EXPECT_EQ(pictures[0].first.convertToFormat(QImage::Format_RGB32), sketch);
    EXPECT_EQ(pictures[0].second, QSizeF(12, 8));
    Keep(Picture(Report()), "report-pasted-picture");
    Quit();
}

TEST_F(ReportPicturesJourney, AWordProcessorsMetafilesAreShownAndSavedBack) {
    const std::string emf = RedEnhancedMetafile(), wmf = RedWindowsMetafile();
    const std::string path = File("drawing.rtf");
    std::ofstream(path, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Detail {\\*\\shppict{\\pict\\emfblip\\picw2540\\pich1270 "
        << HexOf(emf) << "}}{\\nonshppict{\\pict\\wmetafile8\\picw2540\\pich1270 " << HexOf(wmf)
        << "}} and {\\pict\\wmetafile8\\picw1270\\pich1270 " << HexOf(wmf) << "}\\par}";
    Start();
    ShowReport();
    Open(path);
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    // One inch by half an inch, and half an inch square, in the window's pixels.
    const double perInch = 1440 / TwipsPerPixel();
    EXPECT_NEAR(pictures[0].second.width(), perInch, 0.5);
    EXPECT_NEAR(pictures[0].second.height(), perInch / 2, 0.5);
    EXPECT_NEAR(pictures[1].second.width(), perInch / 2, 0.5);
    const QImage& enhanced = pictures[0].first;
    EXPECT_EQ(enhanced.pixelColor(enhanced.width() * 3 / 4, enhanced.height() / 2), QColor(Qt::red))
        << "the enhanced metafile drawn: its right half red";
    EXPECT_EQ(enhanced.pixelColor(enhanced.width() / 4, enhanced.height() / 2), QColor(Qt::white));
    const QImage& drawn = pictures[1].first;
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::red)) << "the Windows metafile drawn";
    Keep(Picture(Report()), "report-metafiles");

    const TRichText saved = SavedAs(File("drawing.rpt"));
    ASSERT_EQ(saved.paragraphs.size(), 1u);
    std::vector<TRichPicture> kept;
    for (const TRichRun& run : saved.paragraphs[0].runs)
        if (run.picture) kept.push_back(*run.picture);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (TRichPicture{emf, 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}));
    EXPECT_EQ(kept[1], (TRichPicture{wmf, 720, 720, TRichPictureKind::Wmf, 1270, 1270, 8}));
    Quit();
}

}  // namespace
}  // namespace bw::journey
