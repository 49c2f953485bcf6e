#include "commands/file/ExchangeCommands.h"

#include "resources/CommandIds.h"
#include "dialogs/AddSubstructureDialog.h"
#include "document/BWDocument.h"
#include "commands/file/ModelDrawingExport.h"

namespace bw {

bool TExchangeCommands::OnCommand(int command) {
    switch (command) {
        case cmd::ImportTextModel: return document_.ImportFile(ExchangeFormat::TextModel) != 0;
        case cmd::ImportSpaceGassText: return document_.ImportFile(ExchangeFormat::SpaceGassText) != 0;
        case cmd::ImportStructure: return ImportStructure() != 0;
        case cmd::ImportArchive: return document_.ImportFile(ExchangeFormat::Archive) != 0;
        case cmd::ExportArchive: return document_.ExportModel(ExchangeFormat::Archive) != 0;
        case cmd::ExportTextModel: return document_.ExportModel(ExchangeFormat::TextModel) != 0;
        case cmd::ExportSpreadsheetText: return document_.ExportModel(ExchangeFormat::SpreadsheetText) != 0;
        case cmd::ExportDesignText: return document_.ExportModel(ExchangeFormat::DesignText) != 0;
        case cmd::ExportDxf2D: return ExportDrawing(ExchangeFormat::Dxf2D) != 0;
        case cmd::ExportDxf3D: return ExportDrawing(ExchangeFormat::Dxf3D) != 0;
        case cmd::ExportIges: return ExportDrawing(ExchangeFormat::Iges) != 0;
        case cmd::ExportVrml: return ExportDrawing(ExchangeFormat::Vrml) != 0;
        case cmd::ExportRenderMan: return ExportDrawing(ExchangeFormat::RenderMan) != 0;
        default: return false;
    }
}

bool TExchangeCommands::OnUpdateCommand(int command, TCommandUI& /*ui*/) {
    switch (command) {
        case cmd::ImportTextModel:
        case cmd::ImportSpaceGassText:
        case cmd::ImportStructure:
        case cmd::ImportArchive:
        case cmd::ExportArchive:
        case cmd::ExportTextModel:
        case cmd::ExportSpreadsheetText:
        case cmd::ExportDesignText:
        case cmd::ExportDxf2D:
        case cmd::ExportDxf3D:
        case cmd::ExportIges:
        case cmd::ExportVrml:
        case cmd::ExportRenderMan: return true;
        default: return false;
    }
}

int TExchangeCommands::ImportStructure() {
    return document_.ImportStructure([this](TPoint3D& offset, bool& connect) {
        TAddSubstructureDialog dialog(document_.Data().Numbers());
        if (!dialog.RunModal()) return false;
        offset = dialog.Offset();
        connect = dialog.Connect();
        return true;
    });
}

int TExchangeCommands::ExportDrawing(int format) {
    return document_.ExportModel(format, [this](const std::string& path, int code) {
        return WriteModelDrawing(path, code, document_.Data(), windows_);
    });
}

}  // namespace bw
