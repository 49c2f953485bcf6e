#pragma once
// The load dialogs behind the Load window's load commands, over the model document:
// each runs on the current case, the Load window's projection and its selection. The
// commands' undo steps and discards are the Load window's (TLoadCommands); the loads
// editors of one member or joint discard the static results themselves.
#include <functional>
#include <memory>

namespace bw {

class TModelDocument;
class TSheetEditDocument;
struct TDisplayFlags;
struct TRenderSettingsSet;
class TSymbolList;
class TViewState;
struct TLoadTarget;

class TLoadEditDialogs {
public:
    // The load tables show what the model windows show (their display switches and
    // render settings).
    TLoadEditDialogs(TModelDocument& document, const TDisplayFlags& flags, const TRenderSettingsSet& render);
    ~TLoadEditDialogs();

    // The command's dialog; true when it ended with OK.
    bool RunLoadDialog(int command);
    bool EditMemberLoadsOf(int member);
    bool EditJointLoadsOf(int joint);

    // The symbols and the Load window's view state (none while it is closed) that the
    // direction buttons draw with; without them the buttons show texts.
    void SetButtonPictures(const TSymbolList* symbols, std::function<const TViewState*()> loadView) {
        symbols_ = symbols;
        loadView_ = std::move(loadView);
    }

private:
    TLoadTarget Target() const;

    TModelDocument& document_;
    std::unique_ptr<TSheetEditDocument> sheets_;
    const TSymbolList* symbols_ = nullptr;
    std::function<const TViewState*()> loadView_;
};

// The projection the Load window shows (1 front when it is not open).
int LoadWindowProjection();

}  // namespace bw
