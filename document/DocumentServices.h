#pragma once
// Saving the model under another name takes its results files along, so that two models
// never share (and so never delete) one file: while the model is written it names the
// results file beside the new name; Keep (the model was written) copies the files there.
// Without Keep the model names its old file again.
#include <string>

namespace bw {

class TModelDocument;

class TResultFilesCopy {
public:
    TResultFilesCopy(TModelDocument& document, const std::string& documentPath, const std::string& targetPath);
    ~TResultFilesCopy();
    TResultFilesCopy(const TResultFilesCopy&) = delete;
    TResultFilesCopy& operator=(const TResultFilesCopy&) = delete;
    void Keep();

private:
    TModelDocument& document_;
    std::string resultsPath_;  // the results file's own path before the save
    std::string resultsCopy_, stepsCopy_;
    bool kept_ = false;
};

}  // namespace bw
