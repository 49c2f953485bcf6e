#pragma once
// Starts each test from the load-time number state (record (1, 0, 3), display-number
// mode, a point as the user's separator) and leaves the globals as it found them.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"

namespace bw::test {

class NumberFormatFixture : public testing::Test {
protected:
    void SetUp() override {
        savedFormat_ = NumericsFormat;
        savedDisplay_ = IsDisplayNumberMode();
        savedComma_ = UserDecimalComma();
        NumericsFormat = TNumericsFormat{};
        SetUserDecimalComma(false);
        SetDisplayNumberMode(1);
    }
    void TearDown() override {
        NumericsFormat = savedFormat_;
        SetUserDecimalComma(savedComma_);
        SetDisplayNumberMode(savedDisplay_);
    }

private:
    TNumericsFormat savedFormat_;
    int savedDisplay_ = 1;
    bool savedComma_ = false;
};

}  // namespace bw::test
