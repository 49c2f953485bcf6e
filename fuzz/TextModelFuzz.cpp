// Every input is read as a text model file into a scratch model, with the shipped
// section library; a model that reads is written back as a text model and the written
// file must read again.
#include <cstdint>
#include <cstdlib>

#include "core/numbers/NumberFormat.h"
#include "results/ResultsStore.h"
#include "exchange/textmodel/TextModelReader.h"
#include "exchange/textmodel/TextModelWriter.h"
#include "fuzz/FuzzSupport.h"

using namespace bw;

namespace {

int Read(const std::string& path, TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store) {
    model.Initialise();
    TBinaryDataFile file(path);
    return ReadTextModel(file, model, sections, store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.txt");
    static const std::string output = fuzz::ScratchPath("out.txt");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    const TSectionLibrary& sections = fuzz::ShippedSections();

    TFrameModel model;
    TResultsStore store;
    if (Read(input, model, sections, store) != TextModelRead::Ok) return 0;
    {
        TBinaryDataFile file(output);
        if (!WriteTextModel(file, model, sections, store, 0, TNumericsFormat{})) return 0;
    }
    TFrameModel again;
    TResultsStore againStore;
    if (Read(output, again, sections, againStore) != TextModelRead::Ok) std::abort();
    return 0;
}
