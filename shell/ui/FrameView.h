#pragma once
// The Frame window's view: the model view with the editing gestures. In its add-member
// mode a press draws a member (or, chained, one member after another until Escape), in
// its spring-member mode one spring member from joint to joint;
// otherwise a press on a joint or member drags the selection, and a double click on a
// joint opens the Joint dialog, on a member its property sheet, on a spring member its
// spring member sheet. Its own bars carry the generators, the joint presets and the
// member tools with the section choice.
#include "commands/frame/FrameBars.h"
#include "commands/frame/FrameCommands.h"
#include "commands/geometry/GenerateCommands.h"
#include "commands/geometry/GeometryCommands.h"
#include "commands/frame/MemberSheetCommands.h"
#include "shell/ui/ModelView.h"

namespace bw {

class TSectionComboBox;

class BWFrameView : public BWThreeDView {
    Q_OBJECT
public:
    BWFrameView(const std::string& section, TModelDocument& document, TWindowState& windows, TGeometryCommands& geometry,
                TGenerateCommands& generate, QWidget* parent = nullptr);
    ~BWFrameView() override;

    void CreateView() override;
    void LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    // The menu of what is selected (see FrameContextMenu); in the add-member tool, none.
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    // The Generate, Member and Joint bars; 1 when all three were made.
    int CreateToolBars() override;
    // Delete and Backspace clear the selection, F4 drops every result, Escape leaves the
    // add-member tool.
    void KeyDown(int key, bool shift) override;
    // The window's rows over the model view's, but for Properties while this window has
    // nothing to show.
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;
    void DocumentChanged(const TDocumentChange& change) override;
    // The member's name, then its section's.
    std::string MemberName(int member, int flag, int x, int y) const override;

    // The member property commands its double click and Properties run; none: joints only.
    void SetMemberSheets(TMemberSheetCommands* sheets) { memberSheets_ = sheets; }

    bool IsAdding() const { return adding_; }
    bool IsConnected() const { return connected_; }

protected:
    int ClickAt(int x, int y, int keyFlags, bool doubleClick) override;

private:
    class TPicks;
    // Add Member, Add Connected Members, Add Spring Member and Properties.
    TCommandTable OwnCommands();
    // Properties while this window's selection has nothing to show: left to the Load
    // window's row.
    bool DeclinesProperties(int command);
    // Add Member with Shift and Ctrl held asks by dialog; otherwise the tool is taken up.
    void AddMember(bool connected);
    void AddSpringMember();
    // One design entry or spring member selected, or one joint alone.
    bool OffersProperties();
    void EditProperties();
    // The Joint dialog of a joint, opening from it over this window.
    bool EditJoint(int joint);
    TIntPoint SpringMemberMiddle(int spring);
    // The opening effect of a dialog about what lies at p.
    void OpenFrom(const TIntPoint& p);
    void ReleaseViewCapture();
    void EnterAddMode(bool connected, bool spring);
    void EnterSelectMode();
    // The member-drawing gesture from the press; true when a member was added.
    bool AddMembersByDragging(const TIntPoint& press);
    // One spring member drawn from joint to joint; true when it was added.
    bool AddSpringMemberByDragging(const TIntPoint& press);
    // The rubber band from `from`: by press, drag and release when `first`, else (or when
    // that gave none) by two clicks; false for no line or Escape.
    bool TrackMemberLine(const TIntPoint& from, bool first, TIntPoint& to);
    // A press on a joint or member: the drag of the selection; false when it was a click.
    bool DragFrom(const TIntPoint& press, int joint, int member, int keyFlags);

    // Makes one of the window's bars; false when its resource failed.
    bool MakeBar(const TFrameBarLayout& layout);

    TGeometryCommands& geometry_;
    TGenerateCommands& generate_;
    TFrameCommands frameCommands_;
    TSectionComboBox* sectionCombo_ = nullptr;
    TMemberSheetCommands* memberSheets_ = nullptr;
    bool adding_ = false;
    bool connected_ = false;
    bool keepAdding_ = false;
    // The add tool draws a spring member rather than members.
    bool spring_ = false;
};

}  // namespace bw
