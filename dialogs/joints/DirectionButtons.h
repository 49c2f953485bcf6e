#pragma once
// Picture radio buttons that show, in the current projection and turned to a joint's
// axes, the symbol the Frame window draws for a code: a restraint, a spring direction,
// a prescribed displacement, a joint type or a load direction. A set numbers its
// buttons from 1 in the order they are added and keeps one code for each.
#include <array>

#include "controls/PictureButton.h"
#include "core/geometry/Vector3D.h"
#include "model/records/ModelRecords.h"
#include "views/SupportSymbols.h"
#include "views/SymbolDirections.h"
#include "views/ViewStateProjection.h"

namespace bw {

class TDrawTarget;
class TFrameModel;
class TSymbolList;
class TViewState;

// What the buttons of one dialog draw with: the symbols, the view the dialog was opened
// from and that view's symbol tables.
class TButtonPictures {
public:
    TButtonPictures(const TSymbolList& symbols, const TViewState& current)
        : symbols_(symbols), state_(current), view_(current) {}
    TButtonPictures(const TButtonPictures&) = delete;
    TButtonPictures& operator=(const TButtonPictures&) = delete;

    // The tables at the view's symbol sizes for the model.
    void SetUpSymbolSizes(const TFrameModel& model) { tables_.SetUp(view_, model, false); }

    const TSymbolList& Symbols() const { return symbols_; }
    const TViewState& State() const { return state_; }
    int Projection() const { return view_.ProjectionType(); }
    const TSymbolTables& Tables() const { return tables_; }
    TSymbolViews Views() const { return TSymbolViews(view_, tables_, state_); }

    // The "Moment Arcs" preference, for the moment buttons.
    bool momentArcs = false;

private:
    const TSymbolList& symbols_;
    const TViewState& state_;
    TViewStateSymbolView view_;
    TSymbolTables tables_;
};

// A picture button that draws its own picture in a square face.
class TFacePictureButton : public TPictureButton {
public:
    // The side of the square the picture is drawn in.
    static constexpr int kFaceSize = 32;

    // The face square centred in r and grown by `grow`.
    TIntRect GetPictureRect(const TIntRect& r, int grow) const override;
    // The face, clipped to it, then the checked frame.
    void PaintControl() override;

protected:
    virtual bool HasPicture() const { return true; }
    virtual void PaintPicture(TDrawTarget& dc, const TIntRect& face) = 0;
};

class TDirectionButton : public TFacePictureButton {
public:

    int Position() const { return position_; }
    int Code() const { return code_; }
    const TPoint3D& Angles() const { return angles_; }
    // Turned to the angles unless they are all 0.
    bool IsGlobal() const { return IsZeroVector(angles_); }
    const TButtonPictures* Pictures() const { return pictures_; }

protected:
    bool HasPicture() const override { return pictures_ != nullptr; }

private:
    friend class TDirectionButtonSet;
    int position_ = 0;
    int code_ = 0;
    TPoint3D angles_;
    const TButtonPictures* pictures_ = nullptr;
};

// A button whose picture is one of the Frame window's symbols.
class TSymbolButton : public TDirectionButton {
protected:
    void PaintPicture(TDrawTarget& dc, const TIntRect& face) override;
    // The symbol for the button's code; none draws nothing.
    virtual TSymbolChoice Symbol(const TSymbolViews& views) const = 0;
};

// A restraint code (x 32 .. θz 1).
class TRestraintButton : public TSymbolButton {
protected:
    TSymbolChoice Symbol(const TSymbolViews& views) const override;
};

// A spring direction 0..6 (0 no spring).
class TSpringButton : public TSymbolButton {
protected:
    TSymbolChoice Symbol(const TSymbolViews& views) const override;
};

// A prescribed displacement: DisplacementCode of the direction and sense, 0 none.
class TDisplacementButton : public TSymbolButton {
protected:
    TSymbolChoice Symbol(const TSymbolViews& views) const override;
};

// A joint type: 0 rigid, 1 pinned (the Frame window's circle at the joint).
class TJointTypeButton : public TDirectionButton {
protected:
    void PaintPicture(TDrawTarget& dc, const TIntRect& face) override;
};

// A displacement button's code: the direction 1..6, negative for the negative sense.
constexpr int DisplacementCode(int direction, bool positive) { return positive ? direction : -direction; }
// The six flags of a displacement code: its direction alone.
TSixFlags DisplacementFlags(int code);

class TDirectionButtonSet {
public:
    static constexpr int kCapacity = 20;
    // Added with this code, a button is hidden.
    static constexpr int kHiddenCode = -20;

    explicit TDirectionButtonSet(const TButtonPictures* pictures = nullptr) : pictures_(pictures) {}

    // Forgets every button and code.
    void Clear();
    // The next position takes the button with its code and angles; the button shows,
    // or hides for kHiddenCode. 0 when the set is full, else the position.
    int Add(TDirectionButton& button, int code, const TPoint3D& angles = {});
    int Count() const { return count_; }
    // The code of position n (1-based); 0 outside the set.
    int CodeAt(int n) const;
    TDirectionButton* ButtonAt(int n) const;
    // The first position holding the code, 0 for none.
    int FindCode(int code) const;
    // The position of the button that took control id, 0 for none.
    int PositionOfControl(int id) const;

private:
    const TButtonPictures* pictures_;
    std::array<TDirectionButton*, kCapacity> buttons_{};
    std::array<int, kCapacity> codes_{};
    int count_ = 0;
};

}  // namespace bw
