#pragma once
// A tabbed sheet window: a strip of tabs at the bottom and one sheet view per tab, with
// the sheet window's rules. It starts with one sheet view under a default title, which
// the first sheet made takes over.
#include <QWidget>
#include <functional>
#include <string>

#include "tables/sheets/SheetSurface.h"
#include "tables/ui/SheetHost.h"
#include "tables/ui/TabGridLeaf.h"

class QStackedWidget;
class QTabBar;

namespace bw {

class TMultiSheetView : public QWidget, public TSheetSurface, public ISheetHost {
    Q_OBJECT
public:
    // Makes the sheet views of this window, of the window's own class.
    using TSheetViewMaker = std::function<TTabGridLeaf*()>;
    TMultiSheetView(int kind, TSheetViewMaker makeSheetView, QWidget* parent = nullptr);

    TTabGridLeaf* SheetView(int n) const;
    TTabGridLeaf* CurrentView() const { return SheetView(CurrentTab()); }
    // The tab shown, 1-based; 0 before there is one.
    int CurrentTab() const;
    void ShowSheet(int n);
    QTabBar& Tabs() const { return *tabs_; }

    // The frame's title, which the window's title starts with.
    void SetFrameTitle(std::function<std::string()> frameTitle) { frameTitle_ = std::move(frameTitle); }
    std::string WindowTitle() const;
    // The current sheet takes the command; false when there is none or it does not.
    bool RunSheetCommand(int command);
    // The current sheet's state of the command; false when there is none or it does not
    // take it.
    bool UpdateSheetCommand(int command, TCommandUI& ui) const;
    // The tab strip and the current sheet are drawn again.
    void RepaintSheets();
    // The edit under way in the current sheet's grid is stored.
    void StorePendingEdit();

    // TSheetSurface
    int SheetCount() const override;
    std::string SheetTitle(int n) const override;
    TGridCore* SheetGrid(int n) const override;
    int CurrentSheet() const override;
    TFontSpec SheetFont(int n) const override;
    void SetSheetFont(int n, const TFontSpec& font) override;

    // ISheetHost: the window's own kind and font; titles and menus come from the holder.
    void SetAllSheetsFont(const TFontSpec& font) override { TSheetSurface::SetAllSheetsFont(font); }
    int WindowKind() const override { return kind_; }
    std::string PrintTitle() const override { return WindowTitle(); }
    QRect DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int pageCount) override;
    QMenu* MakeGridMenu(const TGridContextMenu& choice, QWidget* parent) override;
    const TPrinterSettings* PrinterSettings() const override { return printerSettings_; }
    void SetPrinterSettings(const TPrinterSettings* settings) { printerSettings_ = settings; }
    using TMenuMaker = std::function<QMenu*(const TGridContextMenu&, QWidget*)>;
    void SetMenuMaker(TMenuMaker maker) { menuMaker_ = std::move(maker); }

Q_SIGNALS:
    // Another sheet is shown.
    void SheetShown(int n);

protected:
    int OpenSheetTab(const std::string& title, bool reuseFirst) override;
    void SetSheetNumber(int tab, int number) override;

private:
    int AddTab(TTabGridLeaf* view, const std::string& title);
    void TabChanged(int index);

    int kind_;
    TSheetViewMaker makeSheetView_;
    std::function<std::string()> frameTitle_;
    TMenuMaker menuMaker_;
    const TPrinterSettings* printerSettings_ = nullptr;
    QTabBar* tabs_;
    QStackedWidget* stack_;
};

}  // namespace bw
