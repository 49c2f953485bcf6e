#pragma once
// The General Selection dialog (a caption and a list; the caller gets the 1-based
// item chosen), the Dual Option dialog, and the item-source selection dialog.
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/ListControls.h"
#include "controls/MenuItemStyle.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

class TGeneralSelectionDialog : public TDialog {
public:
    // mode 1: a selection of items to delete (OK reads "Delete").
    TGeneralSelectionDialog(int* result, const std::string& caption, int mode);
    bool OnInitDialog() override;
    void OnOK() override;
    int GetMainControlId() override { return GetListId(); }

    virtual void FillList() = 0;
    virtual TListBox GetList() { return TListBox(*this, GetListId()); }
    virtual int GetListId() = 0;

protected:
    std::string caption_;
    int* result_;
    int mode_;
};

class TDualOptionDialog : public TDialog {
public:
    TDualOptionDialog(const std::string& caption, int* result);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string caption_;
    int* result_;
};

// What an item source hands out: a text or a separator, as a menu lists them.
struct TItemEntry {
    int separator = 0;
    std::string text;
    TMenuItemStyle style;
};

class TItemSource {
public:
    virtual ~TItemSource() = default;
    virtual int GetCount() = 0;
    virtual int GetEntry(int i, TItemEntry& entry) = 0;
    virtual void Choose(int i) = 0;
};

// Operations on the dialog's list, as a menu builder would call them.
class TListSink {
public:
    virtual ~TListSink() = default;
    virtual void Delete(int n) = 0;
    virtual void Insert(int n, const std::string& text) = 0;
    virtual void InsertSeparator(int n) = 0;
    virtual int Begin() = 0;
    virtual void AddItem(const std::string& text) = 0;
    virtual void AddSeparator() = 0;
    virtual int End() = 0;
    virtual int Select(int n, int flag) = 0;
};

class TItemSourceDialog : public TListSink, public TGeneralSelectionDialog {
public:
    TItemSourceDialog(TItemSource* source, int* result, const std::string& caption);
    void FillList() override;
    int GetListId() override { return dlg::GeneralSelection::Single; }
    void OnOK() override;

    void Delete(int n) override { GetList().Delete(n); }
    void Insert(int n, const std::string& text) override { GetList().Insert(n, text); }
    void InsertSeparator(int n) override { GetList().Insert(n, kSeparator); }
    int Begin() override { return 1; }
    void AddItem(const std::string& text) override { GetList().Add(text); }
    void AddSeparator() override { GetList().Add(kSeparator); }
    int End() override { return 1; }
    int Select(int n, int flag) override {
        GetList().Select(n, flag != 0);
        return 1;
    }

    static constexpr const char* kSeparator = "-";

private:
    TItemSource* source_;
    std::vector<int> entryOf_;  // source entry of each list item
};

}  // namespace bw
