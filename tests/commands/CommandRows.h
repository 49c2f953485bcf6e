#pragma once
// A commands object's table as a map, so that a test runs and updates its commands by id
// as the menus do: a disabled command does not run.
#include <gtest/gtest.h>

#include "document/CommandRouting.h"

namespace bw::test {

template <class Commands>
TCommandMap Rows(Commands& commands) {
    TCommandMap rows;
    EXPECT_TRUE(rows.Add(commands.Table())) << "an id with two rows";
    return rows;
}

// The row's update enables the command.
inline bool Enabled(const TCommandMap& rows, int command) {
    TCommandUI ui;
    EXPECT_TRUE(rows.Update(command, ui)) << "no row for " << command;
    return ui.enabled;
}

}  // namespace bw::test
