#pragma once
// Commands travel along a route of targets; the first that handles one ends it.
// Before a menu shows (and on idle for tool bars) each command's update runs the same
// way; a command that no target handles is disabled, so no item leads to nothing.
#include <functional>
#include <string>
#include <vector>

namespace bw {

struct TCommandUI {
    bool enabled = true;
    bool checked = false;
    bool hasText = false;  // set by SetText: the item's text changes
    bool handled = false;  // some target on the route answered for the command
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

// The route is taken afresh for every command, since the active window changes.
class TCommandRouter {
public:
    using RouteSource = std::function<std::vector<TCommandTarget*>()>;
    explicit TCommandRouter(RouteSource route) : route_(std::move(route)) {}

    bool Execute(int command) const;
    // The command's state; disabled when no target handles it.
    TCommandUI Update(int command) const;

private:
    RouteSource route_;
};

}  // namespace bw
