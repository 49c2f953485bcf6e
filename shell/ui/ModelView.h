#pragma once
// The shared 3D model view of the frame, load and plot windows: the view base that draws
// the model's structure, fits a new model into every projection, and turns the model's
// wireframe while a rotation slider moves.
#include "shell/document/ModelDocument.h"
#include "shell/ui/ThreeDView.h"
#include "views/ViewPoints.h"

namespace bw {

class BWThreeDView : public ThreeDView, public TDocumentListener {
    Q_OBJECT
public:
    BWThreeDView(int kind, const std::string& section, TModelDocument& document, QWidget* parent = nullptr);
    ~BWThreeDView() override;

    const TViewPoints& Points() const { return points_; }
    TViewPoints& Points() { return points_; }

    void CreateView() override;
    void DrawModel(TDrawTarget& target) override;
    void DrawPreview(TDrawTarget& target) override;
    // The "Background" of the named colours.
    TColour ViewBackground() const override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;
    void DocumentChanged(const TDocumentChange& change) override;

    // Every projection type fitted to the model's extents.
    void FitModel();

private:
    // The Frame window's clipping, which every model window draws under.
    TClipping FrameClipping() const;

    TModelDocument& document_;
    TViewPoints points_;
    bool subscribed_ = false;
};

}  // namespace bw
