#pragma once
// A part of a window on the command route (a view, the main frame, a bar list, the format
// bar): it answers from a map of its own rows, which it fills as it is made. A derived
// part adds its rows over its base's and replaces a base's row, explicitly, where it
// answers that command itself. A table the part could not take is a defect (two handlers
// of one id, or a replacement of nothing): its first such id is kept for the tests.
#include "document/CommandRouting.h"

namespace bw {

class TCommandPart : public TCommandTarget {
public:
    bool OnCommand(int command) override { return commands_.Execute(command); }
    bool OnUpdateCommand(int command, TCommandUI& ui) override { return commands_.Update(command, ui); }

    const TCommandMap& Commands() const { return commands_; }
    // The first id of a table the part refused; 0 when it took them all.
    int CommandClash() const { return clash_; }

protected:
    void AddCommands(TCommandTable table) { NoteRefusal(commands_.Add(std::move(table), &refused_)); }
    void ReplaceCommands(TCommandTable table) { NoteRefusal(commands_.Replace(std::move(table), &refused_)); }

private:
    void NoteRefusal(bool taken) {
        if (!taken && clash_ == 0) clash_ = refused_;
    }

    TCommandMap commands_;
    int refused_ = 0;
    int clash_ = 0;
};

}  // namespace bw
