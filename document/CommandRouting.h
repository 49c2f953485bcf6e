#pragma once
// Commands reach the active window first, along its route of targets (its view, the main
// frame, the bars), the first that handles one ending it; then the command tables of the
// menus, one map built once from the table each commands file exports. Before a menu
// shows (and on idle for tool bars) each command's update runs the same way; a command
// that nothing handles is disabled, so no item leads to nothing.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace bw {

struct TCommandUI {
    bool enabled = true;
    bool checked = false;
    bool hasText = false;  // set by SetText: the item's text changes
    bool handled = false;  // some target on the route or a table answered for the command
    std::string text;
    void Enable(bool on) { enabled = on; }
    void SetCheck(bool on) { checked = on; }
    void SetText(const std::string& t) {
        text = t;
        hasText = true;
    }
};

class TCommandTarget {
public:
    virtual ~TCommandTarget() = default;
    // True when the command is this target's (and was carried out).
    virtual bool OnCommand(int /*command*/) { return false; }
    // True when the command is this target's; ui then says how its item looks.
    virtual bool OnUpdateCommand(int /*command*/, TCommandUI& /*ui*/) { return false; }
};

// One verb of a menu or bar: what it does, and how its item looks. A row without an
// update is always enabled and unchecked.
struct TCommandRow {
    int id = 0;
    std::function<void()> run;
    std::function<void(TCommandUI&)> update;
};
using TCommandTable = std::vector<TCommandRow>;

// The rows of several tables by command id; each id has one row.
class TCommandMap {
public:
    // Adds every row of the table. A row for an id that the map holds already, or twice in
    // the table, is a defect: the table is refused whole and `clash` names the first such id.
    bool Add(TCommandTable table, int* clash = nullptr);
    // Puts each row in place of the one its id has: a derived window's own answer to a
    // command of its base. An id without a row is a defect: the table is refused whole and
    // `missing` names the first such id.
    bool Replace(TCommandTable table, int* missing = nullptr);
    const TCommandRow* Find(int command) const;
    bool Has(int command) const { return Find(command) != nullptr; }
    // Every id that has a row, ascending.
    std::vector<int> Ids() const;
    // Runs the row's command when its update enables it; false when there is no row or it
    // is disabled.
    bool Execute(int command) const;
    // The row's update, handled; false, with ui untouched, when there is no row.
    bool Update(int command, TCommandUI& ui) const;

private:
    std::unordered_map<int, TCommandRow> rows_;
};

// The route is taken afresh for every command, since the active window changes.
class TCommandRouter {
public:
    using RouteSource = std::function<std::vector<TCommandTarget*>()>;
    explicit TCommandRouter(RouteSource route) : route_(std::move(route)) {}

    // A commands file's table joins the map; false, with nothing added, on a clash.
    bool AddTable(TCommandTable table, int* clash = nullptr) { return tables_.Add(std::move(table), clash); }
    const TCommandMap& Tables() const { return tables_; }

    bool Execute(int command) const;
    // The command's state; disabled when nothing handles it.
    TCommandUI Update(int command) const;

private:
    RouteSource route_;
    TCommandMap tables_;
};

}  // namespace bw
