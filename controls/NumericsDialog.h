#pragma once
// The Numerics dialog: decimal or scientific form and the number of decimals of
// every real shown. It edits the format it is given while open; Cancel restores it.
#include <string>

#include "controls/Dialog.h"
#include "core/numbers/NumberFormat.h"

namespace bw {

constexpr int kMaxDecimals = 30;

class TNumericsDialog : public TDialog {
public:
    explicit TNumericsDialog(TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(TDataExchange& dx) override;

private:
    void ShowSample();
    TNumericsFormat& numbers_;
    TNumericsFormat saved_;
    std::string decimalsText_ = "3";
};

bool RunNumericsDialog(TNumericsFormat& numbers);

}  // namespace bw
