/*
 * Joins a grid widget to a calculation sheet that works on the widget's own core, so that keys,
 * menu commands and printing act on the same cells. Key presses pass through the event filter
 * before the grid gets them, and menu choices arrive through the command map. Methods that change
 * rows or step the history first store the cell being edited, then change the sheet, then refresh
 * layout, scrolling and paint. Columns without a stored width follow the viewport, outside the
 * undo history.
 */
#include "tables/ui/CalcSheetView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "graphics/ui/FontAndColourDialogs.h"
#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "tables/grid/TextBlock.h"
#include "tables/sheets/SheetSettings.h"
#include "tables/ui/GridFontSpec.h"
#include "tables/ui/GridPrinter.h"
#include "tools/undo/UndoItemText.h"

namespace bw {

namespace {

// The pattern comes from the text resources and its mark is replaced by hand: "Width %d" gives
// "Width 2" for column 2. A pattern without the mark is returned unchanged.
std::string ColumnWidthName(int column) {
    std::string name = GetStrMenuText(texts::CalcSheetTexts::ColumnWidthName);
    const size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, FormatInteger(column));
    return name;
}

// The grid's commands the sheet takes; its own paste stands in for the grid's.
constexpr int kGridCommands[] = {cmd::ViewFont, cmd::FilePrint, cmd::FilePrintWindow, cmd::EditClear, cmd::EditCopy};

}  // namespace

// The sheet and the commands are built on the grid's core, so grid_ has to be declared, and thus
// initialised, before them. The printer lambda only keeps this and runs later.
TCalcSheetView::TCalcSheetView(QWidget* parent)
    : QWidget(parent),
      grid_(new TBrowserGridWidget(this)),
      sheet_(grid_->Core()),
      sheetCommands_(grid_->Core(), this),
      fontChooser_([](TFontSpec& font, QWidget* owner) { return ui::ChooseFont(font, owner) == 1; }),
      printTarget_([this] { return MakeGridPrinter(); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setFocusProxy(grid_);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    commands_.Add(Table());
    grid_->SetCommandHandler([this](int command) { return commands_.Execute(command); });
    grid_->SyncLayout();
}

void TCalcSheetView::StorePendingEdit() {
    if (grid_->IsEditing()) grid_->CommitEdit();
}

TCalcEvaluation TCalcSheetView::EvaluateSheet(const TNumericsFormat& numbers) {
    StorePendingEdit();
    const TCalcEvaluation evaluation = sheet_.EvaluateSheet(numbers);
    AfterRowChange();
    return evaluation;
}

bool TCalcSheetView::Paste() {
    std::string text;
    if (!plat::CurrentClipboard().GetText(text)) return false;
    const TTextBlock block = ReadTextBlock(text);
    // A single value is inserted at the cursor of a line editor, and the cell is not stored yet.
    // For another kind of editor the cast gives null, and the text goes the sheet's way like a
    // larger block.
    if (grid_->IsEditing() && block.size() == 1 && TextBlockWidth(block) == 1) {
        if (auto* line = qobject_cast<QLineEdit*>(grid_->Editor())) {
            line->insert(QString::fromStdString(block[0][0]));
            return true;
        }
    }
    StorePendingEdit();
    const bool pasted = sheet_.PasteText(text);
    AfterRowChange();
    return pasted;
}

// Layout comes first, because scrolling to the current cell needs the scroll ranges as they are
// after the change.
void TCalcSheetView::AfterRowChange() {
    grid_->SyncLayout();
    grid_->EnsureVisible(grid_->Core().Selection().CurrentRow(), grid_->Core().Selection().CurrentColumn());
    grid_->viewport()->update();
}

// Answers whether the key is used up. Delete without Ctrl is left to the grid; Enter on the number
// pad counts as Enter.
bool TCalcSheetView::SheetKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        StorePendingEdit();
        sheet_.InsertRowAtCurrent(control);
    } else if (key == Qt::Key_Delete && control) {
        StorePendingEdit();
        sheet_.DeleteSelectedRows();
    } else if ((key == Qt::Key_V && control) || (key == Qt::Key_Insert && (modifiers & Qt::ShiftModifier))) {
        // Paste stores the edit and refreshes by itself, and the key is used up even when the
        // clipboard holds no text.
        Paste();
        return true;
    } else {
        return false;
    }
    AfterRowChange();
    return true;
}

bool TCalcSheetView::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched == grid_->viewport())
        ApplyDefaultWidths();
    if (event->type() == QEvent::KeyPress && (watched == grid_ || watched == grid_->viewport())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the grid; the resize and show events above still go on
        // after the widths are set.
        if (SheetKey(key->key(), key->modifiers())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TCalcSheetView::SetSheetFont(const TFontSpec& font) { SetGridFontSpec(*grid_, font); }

TFontSpec TCalcSheetView::SheetFont() const { return GridFontSpec(*grid_); }

void TCalcSheetView::LoadSettings(const std::string& section) {
    TFontSpec font;
    if (ReadSheetFont(section, font)) SetSheetFont(font);
    constexpr int16_t kMissing = -1;
    TColumnWidths widths;
    columnsWithoutWidth_.clear();
    // Zero means that no default has been handed out yet, so the widths now in the grid are not
    // mistaken for ones the user has set.
    defaultWidth_ = 0;
    for (int column = kEquationColumn; column <= kCalcColumnCount; ++column) {
        const int width = GetProfileInteger(section, ColumnWidthName(column), kMissing);
        // Zero and negative widths count as missing too.
        if (width > 0) widths.emplace_back(column, width);
        else columnsWithoutWidth_.push_back(column);
    }
    SetWidthsUnrecorded(widths);
    ApplyDefaultWidths();
}

// Setting the widths is no edit to undo.
void TCalcSheetView::SetWidthsUnrecorded(const TColumnWidths& widths) {
    TGridCore& core = grid_->Core();
    // The former state is put back instead of plain true, so a caller that had recording off keeps
    // it off.
    const bool recording = core.Cells().UndoRecording();
    core.Cells().SetUndoRecording(false);
    core.Columns().SetColumnWidths(widths);
    core.Cells().SetUndoRecording(recording);
}

// The columns follow the window's width until the user sizes one of them.
void TCalcSheetView::ApplyDefaultWidths() {
    const int third = grid_->viewport()->width() / 3;
    // Nothing is set while the viewport is hidden or too narrow; its next show or resize event
    // tries again.
    if (columnsWithoutWidth_.empty() || !grid_->viewport()->isVisible() || third <= TGridColumns::kMinColumnWidth) return;
    TColumnWidths widths;
    for (int column : columnsWithoutWidth_) {
        // A width other than the one last handed out is taken as the user's. With 200 handed out
        // and 150 found, the list is emptied, and its columns keep their present widths from then
        // on.
        if (defaultWidth_ > 0 && grid_->Core().Columns().GetColumnWidth(column, false) != defaultWidth_) {
            columnsWithoutWidth_.clear();
            return;
        }
        widths.emplace_back(column, third);
    }
    // Kept before the layout runs: should that resize the viewport, the event filter calls this
    // method again, and the comparison must see the new value.
    defaultWidth_ = third;
    SetWidthsUnrecorded(widths);
    grid_->SyncLayout();
}

void TCalcSheetView::SaveSettings(const std::string& section) const {
    WriteSheetFont(section, SheetFont());
    for (int column = kEquationColumn; column <= kCalcColumnCount; ++column)
        WriteProfileInteger(section, ColumnWidthName(column),
                            static_cast<int16_t>(grid_->Core().Columns().GetColumnWidth(column, false)));
}

TCommandTable TCalcSheetView::Table() {
    const auto layout = [this] { grid_->SyncLayout(); };
    TCommandTable rows;
    for (TCommandRow& row : sheetCommands_.Table(layout))
        if (std::find(std::begin(kGridCommands), std::end(kGridCommands), row.id) != std::end(kGridCommands))
            rows.push_back(std::move(row));
    // The sheet's paste may cover the Result column, so its protection does not count.
    rows.push_back({cmd::EditPaste,
                    [this, layout] {
                        Paste();
                        layout();
                    },
                    [this](TCommandUI& ui) {
                        TGridRange range;
                        std::string text;
                        ui.Enable(grid_->Core().Selection().GetSelection(range) &&
                                  plat::CurrentClipboard().GetText(text));
                    }});
    // The sheet is not in the model: its own history, never the model's.
    for (const bool undo : {true, false})
        rows.push_back({undo ? cmd::EditUndo : cmd::EditRedo, [this, undo] { StepHistory(undo); },
                        [this, undo](TCommandUI& ui) {
                            const TGridHistory& history = grid_->Core().History();
                            ui.Enable(undo ? history.CanUndo() : history.CanRedo());
                            ui.SetText(undo ? UndoItemText(history.UndoName()) : RedoItemText(history.RedoName()));
                        }});
    return rows;
}

void TCalcSheetView::StepHistory(bool undo) {
    // A half-typed cell is the last edit, the first to be taken back.
    StorePendingEdit();
    TGridHistory& history = grid_->Core().History();
    // Only a step that was really taken refreshes the view.
    if (undo ? history.Undo() : history.Redo()) AfterRowChange();
}

void TCalcSheetView::ChooseFont() {
    TFontSpec font = SheetFont();
    if (fontChooser_ && fontChooser_(font, this)) SetSheetFont(font);
}

std::unique_ptr<TGridPrinter> TCalcSheetView::MakeGridPrinter() {
    // The open edit is stored so that the pages show it, and the zoomed font makes them follow the
    // screen's zoom.
    StorePendingEdit();
    auto printer = std::make_unique<TGridPrinter>(grid_->Core(), grid_->ZoomedFont());
    if (titles_) printer->SetTitleDrawer(titles_);
    return printer;
}

int TCalcSheetView::Print(QPagedPaintDevice& device) { return MakeGridPrinter()->Print(device); }

void TCalcSheetView::PrintWindow() {
    PrintWindowCommand(&printTarget_, this, [this] { commands_.Execute(cmd::FilePrint); });
}

void TCalcSheetView::PrintSheet() {
    StorePendingEdit();
    PrintTargetPages(printTarget_, this);
}

}  // namespace bw
