#pragma once
// Command numbers of the application shell's own commands.

namespace bw::cmd {

constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int RecentFileFirst = 57616;  // the ten entries of the recent-file list
constexpr int RecentFileLast = 57625;
constexpr int AppExit = 57665;
constexpr int ViewToolBar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int ViewNumbers = 32785;
constexpr int ViewUnits = 32786;
constexpr int Analyse = 32836;
constexpr int EditLoadLibrary = 32837;
constexpr int OpenLoadLibrary = 33675;

// Window menu: layout n (1 Editing, 2 Result, 3 Calc, 4 Report) is LayoutFirst + n - 1;
// showing the window of kind k (1..7) is ShowWindowFirst + k - 1.
constexpr int LayoutFirst = 33800;
constexpr int LayoutLast = 33803;
constexpr int ShowWindowFirst = 33810;
constexpr int ShowWindowLast = 33816;

// The popup of a right click on a window caption toggles the k-th control bar.
constexpr int MainBarToggleFirst = 1220;
constexpr int MainBarToggleLast = 1250;
constexpr int ViewBarToggleFirst = 1251;
constexpr int ViewBarToggleLast = 1271;

}  // namespace bw::cmd
