/*
 * Turns a table of File menu commands into command rows that read or write the model in an
 * exchange format. A chosen row passes its table entry to Exchange, which hands the format to the
 * document and, for a drawing, adds a writer that also needs the window state. Merging in a
 * structure file has a row of its own, because it first asks for a placement in a dialog.
 */
#include "commands/file/ExchangeCommands.h"

#include "resources/CommandIds.h"
#include "dialogs/AddSubstructureDialog.h"
#include "document/BWDocument.h"
#include "commands/file/ModelDrawingExport.h"

namespace bw {

namespace {

// What a command does with its format: reads it in place of the model, writes the model in
// it, or writes the drawing of the model as the windows show it.
enum class TExchange { Import, Export, Drawing };

// The direction is kept beside the format because one format can serve two: ImportDxf reads Dxf3D
// and ExportDxf3D draws it.
struct TExchangeCommand {
    int command;
    TExchange exchange;
    int format;
};

constexpr TExchangeCommand kCommands[] = {
    {cmd::ImportDxf, TExchange::Import, ExchangeFormat::Dxf3D},
    {cmd::ImportTextModel, TExchange::Import, ExchangeFormat::TextModel},
    {cmd::ImportSpaceGassText, TExchange::Import, ExchangeFormat::SpaceGassText},
    {cmd::ExportSpaceGassText, TExchange::Export, ExchangeFormat::SpaceGassText},
    {cmd::ImportArchive, TExchange::Import, ExchangeFormat::Archive},
    {cmd::ExportArchive, TExchange::Export, ExchangeFormat::Archive},
    {cmd::ExportTextModel, TExchange::Export, ExchangeFormat::TextModel},
    {cmd::ExportSpreadsheetText, TExchange::Export, ExchangeFormat::SpreadsheetText},
    {cmd::ExportDesignText, TExchange::Export, ExchangeFormat::DesignText},
    {cmd::ExportDxf2D, TExchange::Drawing, ExchangeFormat::Dxf2D},
    {cmd::ExportDxf3D, TExchange::Drawing, ExchangeFormat::Dxf3D},
    {cmd::ExportIges, TExchange::Drawing, ExchangeFormat::Iges},
    {cmd::ExportVrml, TExchange::Drawing, ExchangeFormat::Vrml},
    {cmd::ExportRenderMan, TExchange::Drawing, ExchangeFormat::RenderMan},
};

void Exchange(TBWDocument& document, const TWindowState& windows, TExchange exchange, int format) {
    switch (exchange) {
        case TExchange::Import: document.ImportFile(format); break;
        case TExchange::Export: document.ExportModel(format); break;
        case TExchange::Drawing:
            // The document supplies the path and code to this writer, which reads the model data
            // and window state when it is called.
            document.ExportModel(format, [&](const std::string& path, int code) {
                return WriteModelDrawing(path, code, document.Data(), windows);
            });
            break;
    }
}

// The model file placed where the Add Substructure dialog says.
void ImportStructure(TBWDocument& document) {
    // A cancelled dialog returns false and leaves offset and connect as they were.
    document.ImportStructure([&document](TPoint3D& offset, bool& connect) {
        TAddSubstructureDialog dialog(document.Data().Numbers());
        if (!dialog.RunModal()) return false;
        offset = dialog.Offset();
        connect = dialog.Connect();
        return true;
    });
}

}  // namespace

TCommandTable TExchangeCommands::Table() {
    TCommandTable rows{{cmd::ImportStructure, [this] { ImportStructure(document_); }, {}}};
    // Each handler copies its table entry but holds only a pointer to this object, which must
    // therefore outlive the rows.
    for (const TExchangeCommand& c : kCommands)
        rows.push_back({c.command, [this, c] { Exchange(document_, windows_, c.exchange, c.format); }, {}});
    return rows;
}

}  // namespace bw
