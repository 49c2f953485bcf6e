#pragma once
// The rotation sliders of one view as its view state reaches them: pitch on the right,
// yaw along the bottom and, when wanted, roll on the left, each a slider window of the
// view that tells its owner of every move, of the press that starts one and of the
// release that ends it.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"
#include "views/ui/ViewSlider.h"

namespace bw::ui {

// What the sliders tell, each with the slider (EViewSlider) it came from.
struct TViewSliderEvents {
    std::function<void(int slider, int code, int position)> scrolled;
    std::function<void(int slider)> pressed;
    std::function<void(int slider)> released;
};

class TQtViewSliders : public TViewSliders {
public:
    // The sliders along the edges of the view's client rectangle (device pixels): yaw,
    // pitch and roll (only when the state has one) made in that order, each at the
    // state's angle.
    TQtViewSliders(QWidget& view, const TIntRect& client, const TViewState& state, TViewSliderEvents events);
    ~TQtViewSliders() override;
    TQtViewSliders(const TQtViewSliders&) = delete;
    TQtViewSliders& operator=(const TQtViewSliders&) = delete;

    bool Exists(int slider) const override { return Slider(slider) != nullptr; }
    bool IsVisible(int slider) const override;
    void Show(int slider, bool show) override;
    void Place(int slider, const TIntRect& rect) override;
    void SetPosition(int slider, int degrees) override;
    int Position(int slider) const override;
    void SetCaption(int slider, const std::string& text) override;

    // The slider's window; none for a slider the view does not have.
    TViewSlider* Slider(int slider) const;

private:
    class TStateSlider;
    TViewSliderEvents events_;
    // Windows of the view: gone with it when the view goes first.
    std::array<QPointer<TStateSlider>, 3> sliders_;
};

}  // namespace bw::ui
