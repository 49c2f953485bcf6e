#include "exchange/cad/IgesImport.h"

#include "controls/BusyState.h"
#include "controls/Progress.h"
#include "core/strings/StringLists.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/IgesReader.h"
#include "exchange/cad/ImportConfigurations.h"
#include "exchange/cad/ImportDialogs.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kSurfaceType = 128;
constexpr char kFormatName[] = "IGES";  // the format's key among the import bindings

// Every control point in the model's axes and metres, each from the point as read.
void MapControlNet(TIgesBSplineSurface& surface) {
    TImportOptions& options = ImportOptions();
    for (int i = 0; i <= surface.K1(); ++i) {
        for (int j = 0; j <= surface.K2(); ++j) {
            TIgesControlPoint p = surface.Point(i, j);
            const double x = p.x, y = p.y, z = p.z;
            p.x = options.MapX(x, y, z);
            p.y = options.MapY(x, y, z);
            p.z = options.MapZ(x, y, z);
            surface.SetPoint(i, j, p);
        }
    }
}

}  // namespace

void ReadIGESFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis) {
    TIgesReader reader(file);
    ClearDXFGeometry();  // the surface store with it
    SetImportFormat(kFormatName, ImportFormatKind::Iges);
    // "Import parameters for IGES file.": the format's name before the file word.
    const std::string prompt =
        " " + GetStrMenuText(texts::DocumentTexts::IgesFormat) + GetStrMenuText(texts::DxfReader::FileWord);
    if (RunImportOptions(prompt, relabelAxes, hideThirdAxis) != 1) return;
    BeginBusy(0);
    if (reader.Prepare() != 1) {
        EndBusy();
        return;
    }
    const int total = reader.DirectoryCount();
    BeginProgress(GetStrMenuText(texts::IgesReaderTexts::Reading), GetStrMenuText(texts::ShortCaptions::PleaseWait),
                  total);
    std::string status;
    while (TIgesEntity* entity = reader.ReadNextEntity()) {
        StepProgress(1);
        PumpProgress();
        const int type = entity->Type();
        auto* surface = type == kSurfaceType ? dynamic_cast<TIgesBSplineSurface*>(entity) : nullptr;
        if (surface != nullptr && surface->Complete()) {
            status = GetStrMenuText(texts::IgesReaderTexts::Read);
            MapControlNet(*surface);
            IgesSurfaceStore().Add(*surface);
        } else if (type == 100 || type == 106 || type == 110) {
            status.clear();  // arcs, polylines and lines: their name alone
        } else {
            // A malformed surface is discarded like any entity that is not kept.
            status = GetStrMenuText(texts::IgesReaderTexts::Discarded);
        }
        status += entity->Name();
        if (status != GetProgressText()) SetProgressText(status);
    }
    EndProgress();
    EndBusy();
}

}  // namespace bw
