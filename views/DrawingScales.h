#pragma once
// The named drawing scales ("1:50") that pictures exported to CAD and picture files are
// drawn at: one list for the application, kept in the settings, and the Customize
// Scales dialog that edits it. The dialog and every query work on a working copy; OK
// commits it, Cancel goes back to the committed list.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/Dialog.h"

namespace bw {

class TListBox;

// A ratio is model length to drawing length: 0.02 for "1:50".
struct TScale {
    std::string name;
    float ratio = 1.0f;
};

// The scales in list order. Running out of memory while it grows leaves the entries it
// has and error code 8 in its status.
class TScaleArray {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    TScale& operator[](int i) { return entries_[static_cast<size_t>(i)]; }
    const TScale& operator[](int i) const { return entries_[static_cast<size_t>(i)]; }
    bool Add(const TScale& scale);
    void RemoveAt(int i);
    // Becomes a copy of `other`, as far as memory allows.
    void CopyFrom(const TScaleArray& other);
    uint8_t Status() const { return status_; }

private:
    std::vector<TScale> entries_;
    uint8_t status_ = 0;
};

// More entries than this in the settings are taken for a damaged count.
inline constexpr int kMaxStoredScales = 1000;

class TScaleList {
public:
    TScaleList();

    int16_t Count() const { return static_cast<int16_t>(working_.Count()); }
    // The index of the first entry named exactly so; -1 when none.
    int16_t Find(const std::string& name) const;
    // An index outside the list (-1: the custom scale) gives "None" and the current ratio.
    std::string GetName(int index) const;
    float GetRatio(int index) const;
    // 1 when no entry has the name.
    float RatioOfName(const std::string& name) const;
    bool SetRatioOfName(const std::string& name, float ratio);
    // Sets the ratio of the named entry, or appends a new one; either becomes current.
    void AddOrSet(const std::string& name, float ratio);
    // False when no entry has the name. The list never becomes empty ("1:1" takes the last
    // one's place), and the current scale stays the same entry when another one goes.
    bool Remove(const std::string& name);
    int16_t GetCurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int16_t index) { currentIndex_ = index; }
    float GetCurrentRatio() const { return currentRatio_; }
    // A scale that is not in the list: no current entry.
    void SetCustomRatio(float ratio);
    void Commit();
    void Revert();
    void FillList(TListBox& list) const;

    const TScaleArray& Saved() const { return saved_; }
    const TScaleArray& Working() const { return working_; }
    int16_t LoadedCount() const { return loadedCount_; }
    const std::string& Section() const { return section_; }

private:
    friend void LoadScales(TScaleList& list);
    friend void SaveScales(const TScaleList& list);

    TScaleArray saved_;
    TScaleArray working_;
    int16_t loadedCount_ = 0;
    int16_t currentIndex_ = 0;
    float currentRatio_ = 1.0f;
    std::string section_;
};

// Start-up: the list from the "Scales" settings, the ten defaults ("1:1" to "1:100", the
// last one current) when they hold none. Exit: the committed list back, the entries of
// a longer list read at start-up blanked.
void LoadScales(TScaleList& list);
void SaveScales(const TScaleList& list);

// Names the scales, changes their ratios and chooses the current one.
class TCustomizeScalesDialog : public TDialog {
public:
    TCustomizeScalesDialog(TScaleList& scales, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    void OnKillFocus(int id) override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(TDataExchange& dx) override;

private:
    void ShowSelection();
    void RefillList();
    void Add();
    void Delete();

    TScaleList& scales_;
    std::string denominator_;
    std::string name_;
};

// The dialog of the CAD export's "&Scales..." button; true on OK.
bool RunCustomizeScalesDialog(TScaleList& scales, const TNumericsFormat& numbers);

}  // namespace bw
