#pragma once
// Starts each test from the load-time number state (the default format (1, 0, 3) shown,
// display-number mode, a point as the user's separator) and leaves the globals as it
// found them. `numbers` is the format shown; a test may change it.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"

namespace bw::test {

class NumberFormatFixture : public testing::Test {
protected:
    void SetUp() override {
        savedDisplay_ = IsDisplayNumberMode();
        savedComma_ = UserDecimalComma();
        SetUserDecimalComma(false);
        SetDisplayNumberMode(1);
    }
    void TearDown() override {
        SetUserDecimalComma(savedComma_);
        SetDisplayNumberMode(savedDisplay_);
    }

    TNumericsFormat numbers;

private:
    int savedDisplay_ = 1;
    bool savedComma_ = false;
};

}  // namespace bw::test
