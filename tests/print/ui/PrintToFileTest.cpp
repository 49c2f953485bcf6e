// Print to a PDF file: the job goes to a temporary beside the file and replaces it only
// when complete, so a full disk, the file-size limit or a folder that cannot be written
// keep the older file and say so with its name and the reason.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/PrintWindow.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Pages of text, each a few kilobytes of PDF.
class TextPages : public TPrintTarget {
public:
    TextPages(const TPrinterSettings* settings, int pages) : TPrintTarget(settings) { SetPageCount(pages); }
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override {
        QPainter& painter = plat::qt::AsQtDevice(device)->Painter();
        for (int line = 0; line < 60; ++line)
            painter.drawText(100, 100 + 40 * line, QStringLiteral("Page %1, line %2 of the listing").arg(info.currentPage).arg(line));
    }
};

class PrintToFile : public ::testing::Test, public test::AppFirst {
protected:
    // The pages printed into `path`, with the file-size limit `limit` (0: none) in force.
    int Print(const std::string& path, rlim_t limit = 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageSize(QPageSize(QPageSize::A4));
        TextPages pages(&settings, 40);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        if (limit != 0) {
            rlimit small = saved;
            small.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const int printed = plat::qt::RunPrintJob(pages, printer, nullptr, false, PrintPagesKeepingTheFile);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        return printed;
    }
    long Entries() const { return std::distance(std::filesystem::directory_iterator(dir.path()), {}); }

    test::HeadlessPlatform platform;
    test::TempDir dir;
    TPrinterSettings settings = DefaultPrinterSettings(true);
};

TEST_F(PrintToFile, AFailedJobKeepsTheOlderFileAndSaysWhy) {
    const std::string path = dir.File("listing.pdf");
    std::ofstream(path) << "older";
    EXPECT_EQ(Print(path, 20000), 0);
    EXPECT_EQ(test::FileText(path), "older");
    EXPECT_EQ(Entries(), 1) << "no part of the job left";
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_EQ(platform.ShownTexts()[0], "The file '" + path + "' is too large to be written");

    const std::string missing = dir.File("no such folder/listing.pdf");
    EXPECT_EQ(Print(missing), 0);
    ASSERT_EQ(platform.ShownTexts().size(), 2u);
    EXPECT_NE(platform.ShownTexts()[1].find(missing), std::string::npos) << platform.ShownTexts()[1];

    EXPECT_EQ(Print(path), 40);
    EXPECT_EQ(test::FileText(path).rfind("%PDF", 0), 0u);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(platform.ShownTexts().size(), 2u);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(PrintToFile, APrinterThatWouldNotStartTheJobSaysSo) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QStringLiteral("NoSuchPrinter"));
    TextPages pages(&settings, 2);
    QPainter probe;
    if (probe.begin(&printer)) {
        probe.end();
        GTEST_SKIP() << "this machine has a printer of that name";
    }
    EXPECT_EQ(plat::qt::RunPrintJob(pages, printer, nullptr, false, PrintPagesKeepingTheFile), 0);
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_NE(platform.ShownTexts()[0].find("could not print the job"), std::string::npos) << platform.ShownTexts()[0];
}

}  // namespace
}  // namespace bw
