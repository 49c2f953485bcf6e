#include "document/DocumentServices.h"

#include <filesystem>

#include "results/StepResultsFile.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// Copies `from` to `to`; false (nothing left at `to`) when it could not.
bool CopyResultsFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (std::filesystem::equivalent(from, to, ec)) return true;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    std::filesystem::remove(to, ec);
    return false;
}

}  // namespace

TResultFilesCopy::TResultFilesCopy(TModelDocument& document, const std::string& documentPath,
                                   const std::string& targetPath)
    : document_(document), resultsPath_(document.ResultsFile().Path()) {
    if (targetPath.empty() || targetPath == documentPath) return;
    // The model file names its results file: the copy's name, written before the copy is made.
    TResultsFile& results = document_.ResultsFile();
    if (results.InUse()) {
        resultsCopy_ = TimeHistoryResultsPath(targetPath);
        results.SetPath(resultsCopy_);
    }
    if (document_.Steps().ResultsPresent) stepsCopy_ = StepFilePath(targetPath);
}

TResultFilesCopy::~TResultFilesCopy() {
    if (!kept_) document_.ResultsFile().SetPath(resultsPath_);
}

void TResultFilesCopy::Keep() {
    if (kept_) return;
    kept_ = true;
    // Files of a model the save replaced go with it; the copy is the saved model's own.
    TResultsFile& results = document_.ResultsFile();
    if (!resultsCopy_.empty()) {
        if (CopyResultsFile(resultsPath_, resultsCopy_)) {
            results.MarkOwned();
        } else {
            results.SetPath(resultsPath_);
        }
    }
    if (!stepsCopy_.empty()) CopyResultsFile(document_.StepsPath(), stepsCopy_);
}

}  // namespace bw
