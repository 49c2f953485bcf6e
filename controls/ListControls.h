#pragma once
// List box, combo box and progress bar wrappers. Item numbers count from 1 and 0
// means none; a wrapper whose control is missing does nothing and returns 0,
// false or an empty text.
#include <string>
#include <vector>

namespace bw {

class TDialog;
struct TControlState;

using TStringArray = std::vector<std::string>;

class TComboBox {
public:
    TComboBox(TDialog& dialog, int id, int maxVisible = 0);
    int GetCount() const;
    int GetSel() const;
    void SetSel(int n);
    bool HasFreeText() const;
    std::string GetEditText() const;
    void SetEditText(const std::string& text);
    bool Add(const std::string& text);
    bool AddGetCount(const std::string& text, int& count);
    bool Insert(int n, const std::string& text);
    void Delete(int n);
    void Reset();
    std::string GetText(int n) const;
    bool Fill(const TStringArray& list);
    bool ReadAll(TStringArray& list) const;
    bool ReadChanged(TStringArray& list) const;
    bool Equals(const TStringArray& list) const;
    // Items the drop-down shows at once: the count, limited to maxVisible when positive,
    // at least one.
    void FitDropHeight();
    int DropItems() const;

private:
    TControlState* State() const;
    TDialog& dialog_;
    int id_;
    int maxVisible_;
};

class TListBox {
public:
    TListBox(TDialog& dialog, int id);
    bool IsMultiSelect() const;
    int GetCount() const;
    bool IsValidIndex(int n) const;
    std::string GetText(int n) const;
    void SetText(int n, const std::string& text);
    // The selection (single) or caret item (multiple selection); 0 none.
    int GetCurSel() const;
    void SetCurSel(int n);
    void Select(int n, bool on);
    bool IsSelected(int n) const;
    bool Add(const std::string& text);
    bool AddGetCount(const std::string& text, int& count);
    bool Insert(int n, const std::string& text);
    void Delete(int n);
    void Reset();
    bool FindPrefix(const std::string& text, int start, int& found, bool select);
    bool Fill(const TStringArray& list);
    bool ReadAll(TStringArray& list) const;
    bool ReadChanged(TStringArray& list) const;
    bool Equals(const TStringArray& list) const;

private:
    TControlState* State() const;
    TDialog& dialog_;
    int id_;
};

// A progress bar whose window range is 0..2000; positions in its own range are
// scaled, and the window is told only when the drawn bar would change.
class TProgressBar {
public:
    class Window {
    public:
        virtual ~Window() = default;
        virtual int ClientWidth() = 0;
        virtual void SetWindowPos(int pos) = 0;
    };
    static constexpr int kWindowRange = 2000;

    explicit TProgressBar(Window* window = nullptr);
    void SetRange(int low, int high);
    void GetRange(int& low, int& high) const {
        low = low_;
        high = high_;
    }
    bool SetPos(int p);
    int StepBy(int n);
    int SetStep(int n);
    int GetPos() const { return position_; }
    int GetStep() const { return step_; }
    // n * (v - low) / (high - low), 0 outside the range.
    static int Scaled(long long v, long long n, long long low, long long high);

private:
    Window* window_;
    int position_ = 0;
    int low_ = 0;
    int high_ = 100;
    int step_ = 1;
    int pixelWidth_ = 0;
};

// A progress control of a dialog as the bar's window.
class TDialogBarWindow : public TProgressBar::Window {
public:
    TDialogBarWindow(TDialog& dialog, int id) : dialog_(dialog), id_(id) {}
    int ClientWidth() override;
    void SetWindowPos(int pos) override;

private:
    TDialog& dialog_;
    int id_;
};

// Edit text helpers.
void AppendText(TDialog& dialog, int id, const std::string& text);
void AppendLine(TDialog& dialog, int id, const std::string& text);

}  // namespace bw
