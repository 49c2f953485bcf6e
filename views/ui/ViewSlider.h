#pragma once
// The rotation sliders' windows. TSliderCtrl is the slider control: a track with a
// position in a range, moved by dragging its thumb or paging with presses beside it, and
// a window text. TViewSlider paints it itself (a degree scale under a thumb button),
// answers presses on the scale as presses in the channel, hands its keys to the view and
// reports each move through its scroll hooks.
#include <QPushButton>
#include <QTimer>
#include <string>

#include "core/settings/IntRect.h"
#include "graphics/ui/DrawWidget.h"
#include "views/ViewSliderScale.h"

namespace bw::ui {

class TSliderCtrl : public TDrawWidget {
    Q_OBJECT
public:
    explicit TSliderCtrl(QWidget* parent = nullptr);

    std::string GetText() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

    int GetPos() const { return track_.Position(); }
    // Redraws when the position changed.
    void SetPos(int position);
    int GetRangeMin() const { return track_.RangeMin(); }
    int GetRangeMax() const { return track_.RangeMax(); }
    void SetRangeMin(int minimum);
    void SetRangeMax(int maximum);
    void SetRange(int minimum, int maximum);
    void SetLineSize(int size) { track_.SetLineSize(size); }
    void SetPageSize(int size) { track_.SetPageSize(size); }
    void SetThumbLength(int length);
    int GetLineSize() const { return track_.LineSize(); }
    int GetPageSize() const { return track_.PageSize(); }
    int GetThumbLength() const { return track_.ThumbLength(); }
    // In the window's device pixels.
    TIntRect GetThumbRect() const { return track_.ThumbRect(); }
    TIntRect GetChannelRect() const { return track_.ChannelRect(); }
    bool IsVertical() const { return track_.Vertical(); }

protected:
    // The control's own answer to the mouse (device pixels): a press on the thumb drags
    // it, a press in the channel's band pages towards the point, and again while it is
    // held until the thumb reaches the mouse; each move is reported.
    void TrackPress(const TIntPoint& p);
    void TrackMove(const TIntPoint& p);
    void TrackRelease();
    // The control reports a move (or the end of one) to its view.
    virtual void Report(int /*code*/) {}
    // The position or the size changed.
    virtual void TrackChanged();
    void SetVertical(bool vertical);
    void resizeEvent(QResizeEvent* event) override;

    TSliderTrack track_;

    // A press held in the channel pages again after this long, then at this interval.
    static constexpr int kRepeatDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 50;

private:
    void RepeatPage();

    std::string text_;
    bool pressed_ = false;
    bool dragging_ = false;
    // Where along the thumb it was taken.
    int grab_ = 0;
    // The page a held press repeats (none: -1) and the mouse along the channel.
    int pagingCode_ = -1;
    int pagingAlong_ = 0;
    QTimer repeat_;
};

class TViewSlider;

// The button that stands over the slider's thumb; what the mouse does to it goes to the
// slider.
class TSliderThumb : public QPushButton {
    Q_OBJECT
public:
    explicit TSliderThumb(TViewSlider& slider);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TViewSlider& slider_;
};

class TViewSlider : public TSliderCtrl {
    Q_OBJECT
public:
    explicit TViewSlider(QWidget* parent = nullptr);

    // Makes the slider a child of `parent` at the rectangle (parent device pixels) the
    // first time; every time sets the range, the position, a line of 1 and a page of 15
    // degrees, the caption, and makes it active. A non-zero orientation is vertical.
    void Create(int style, int orientation, const TIntRect& rect, int minimum, int maximum, int position,
                QWidget* parent, int id, const std::string& caption);
    bool IsCreated() const { return created_; }
    int Id() const { return id_; }
    int Style() const { return style_; }
    int StepCount() const { return stepCount_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Keeps the top-left corner; keeps the size.
    void Resize(int width, int height);
    void MoveTo(int x, int y);
    void Show() { show(); }
    void Hide() { hide(); }
    // While inactive the slider is only its background, and presses and moves do nothing.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    TSliderThumb& Thumb() { return thumb_; }

    // A report of the slider (code 0-8, ESliderScroll) with the position by orientation:
    // handed to its scroll hook; other codes do nothing.
    void OnScroll(int code, int horizontal, int vertical);

    // What the mouse did to the thumb, in the thumb's logical coordinates.
    void ThumbMouse(QMouseEvent* event, QWidget& thumb);

    // The left button went down on the active slider, and came up again.
    virtual void BeginDrag() {}
    virtual void EndDrag() {}
    virtual void PositionChanged(int /*code*/, int /*position*/) {}
    virtual void OnLineUp(int position) { PositionChanged(kScrollLineUp, position); }
    virtual void OnLineDown(int position) { PositionChanged(kScrollLineDown, position); }
    virtual void OnPageUp(int position) { PositionChanged(kScrollPageUp, position); }
    virtual void OnPageDown(int position) { PositionChanged(kScrollPageDown, position); }
    virtual void OnThumbPosition(int position) { PositionChanged(kScrollThumbPosition, position); }
    virtual void OnThumbTrack(int position) { PositionChanged(kScrollThumbTrack, position); }
    virtual void OnTop(int position) { PositionChanged(kScrollTop, position); }
    virtual void OnBottom(int position) { PositionChanged(kScrollBottom, position); }
    virtual void OnEndScroll(int position) { PositionChanged(kScrollEnd, position); }
    // Moves and sizes the window (parent device pixels) and paints it again.
    virtual void MoveWindowRepaint(int left, int top, int right, int bottom);
    // In the button face colour.
    virtual void FillBackground(const TIntRect& rect);

protected:
    void DrawSurface() override;
    // Drawn over the slider's own painting, active or not, through the current context.
    virtual void DrawOver() {}
    void Report(int code) override;
    void TrackChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(const TIntPoint& p);
    void Move(const TIntPoint& p);
    void PaintScale();
    void PlaceThumb();

    TSliderThumb thumb_;
    bool created_ = false;
    int id_ = 0;
    int stepCount_ = 0;
    int style_ = 0;
    std::string caption_;
    bool active_ = false;
};

}  // namespace bw::ui
