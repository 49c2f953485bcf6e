#pragma once
// Shaded solids by the painter's method: a scene of quadrilateral faces, filled from the
// farthest to the nearest, each in a colour of a ramp built for the scene and outlined
// in another. While a CAD export takes the scene as 3D faces and lines, they go to the
// export instead of the screen.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/Colour.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TSceneRenderer;
class TViewState;

// What an open CAD export takes of a scene.
class TSceneExport {
public:
    virtual ~TSceneExport() = default;
    virtual int FormatCode() const = 0;
    // Formats 1, 2 and 7 are pictures of the screen; the others take 3D faces and lines.
    bool Is3D() const {
        const int format = FormatCode();
        return format != 1 && format != 2 && format != 7;
    }
    // Format 7 records the screen at four times its size and takes no faces.
    bool IsScaledPicture() const { return FormatCode() == 7; }
    virtual void ExportFace(const std::array<TPoint3D, 4>& corners) = 0;
    virtual void ExportMoveTo(const TPoint3D& p) = 0;
    virtual void ExportPolyline(const TPoint3D& p) = 0;
};

// Draws one face in place of the renderer (style 0 outline, 1 current pen and brush,
// 2 erased, 4 filled).
class TSceneFaceDrawer {
public:
    virtual ~TSceneFaceDrawer() = default;
    virtual void Draw(TDrawTarget& target, int style, int face, const TColour& colour,
                      const TSceneRenderer& renderer) = 0;
};

struct SceneVertex {
    TPoint3D point;  // view coordinates once set (model ones for a 3D export)
    double depth = 0.0;
    float value = 0.0f;
    TIntPoint screen;
    bool projected = false;
};

struct SceneFace {
    std::array<int32_t, 4> vertices{};  // 1-based; 0 while the face is not set
    double depth = 0.0;
    int32_t order = 0;  // the face drawn at this position
    float value = 0.0f;
    uint32_t colourWord = 0;  // 0x00BBGGRR, own colours only
    int16_t lineCount = 0;
    std::array<bool, 4> edgeVisible{true, true, true, true};  // edge k ends at vertex k
    int32_t firstLine = 0;
    TSceneFaceDrawer* drawer = nullptr;
};

struct SceneLine {
    int32_t face = 0;
    uint8_t colourIndex = 0;  // 1-based into the ramp
    TPoint3D start;
    TPoint3D end;
};

// What a scene is built for.
struct TSceneSetup {
    int vertexCount = 0;
    int faceCount = 0;
    int lineCount = 0;
    TColour colour1;
    TColour colour2;
    int mode = 0;  // ESceneColourMode
    int windowKind = 0;
};

class TSceneRenderer {
public:
    explicit TSceneRenderer(int windowKind = 0, bool trueColour = true);

    // Sizes the scene and builds its ramp for the target's colour depth (a null target
    // counts as 4 bits) or for the export (null: none open). On failure everything is
    // reset, the user is warned and 0 is returned. Control and Shift held switch on the
    // patterned fills until the next build.
    int Build(const TSceneSetup& setup, const TDrawTarget* target, TSceneExport* exportTo);
    // Empties the scene and its ramp.
    void Reset();

    // Vertex n (1-based) at the model point, in view coordinates of the state's 3D
    // transform unless a 3D export takes the scene; 0 when aborted or out of range.
    // A scene is filled between its build and its first drawing: depths, the drawing
    // order and the screen points are kept from then until the next build.
    int SetVertex(int n, const TPoint3D& point, const TViewState& view);
    // Appends a vertex; its number, or 0 when the scene cannot grow.
    int AddVertex(const TPoint3D& point, const TViewState& view);
    void SetVertexValue(int n, double v);

    // Face n on four vertex numbers (a triangle repeats one), every edge visible; 0 and
    // nothing stored when a number lies outside the vertices.
    int SetFace(int n, int a, int b, int c, int d);
    int SetFaceWithDrawer(int n, int a, int b, int c, int d, TSceneFaceDrawer* drawer);
    int AddFace(int a, int b, int c, int d);
    void SetFaceEdges(int n, bool e1, bool e2, bool e3, bool e4);
    void SetFaceValue(int n, double v);
    // A colour word 0x00BBGGRR, for own colours.
    void SetFaceColour(int n, uint32_t colour);
    // Line n of face `face` in ramp entry `colourIndex`; lines of one face are numbered
    // consecutively. 0 for a face, entry or number out of range.
    int AddFaceLine(int n, int face, int colourIndex, const TPoint3D& start, const TPoint3D& end);

    // The faces far to near, their lines, then the legend (none while Shift is held, or
    // in `legendRect` when it is not empty, else in the target's client rectangle).
    void DrawScene(TViewState& view, TDrawTarget& target, bool skipFaces, const TIntRect& legendRect);
    // A true-colour display has no palette to give back: nothing is ever selected.
    void ReleasePalette() {}

    // The face's fill and outline for its value.
    struct TFaceColours {
        TColour fill;
        TColour outline;
    };
    TFaceColours FaceColours(const SceneFace& face, double value) const;
    double FaceShade(int f) const;
    // Filled and outlined, the outline only on the visible edges.
    void DrawFaceFlat(TDrawTarget& target, int f, const TColour& fill, const TColour& outline);
    void DrawFaceStyle(TDrawTarget& target, int f, int style, const TColour& colour);

    int Mode() const { return mode_; }
    int ColourCount() const { return static_cast<int>(ramp_.size()); }
    // Entry i (1-based) of the ramp.
    const TColour& RampEntry(int i) const { return ramp_[static_cast<std::size_t>(i - 1)]; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int FaceCount() const { return static_cast<int>(faces_.size()); }
    const SceneVertex& Vertex(int n) const { return vertices_[static_cast<std::size_t>(n - 1)]; }
    const SceneFace& Face(int n) const { return faces_[static_cast<std::size_t>(n - 1)]; }
    bool Patterned() const { return patterned_; }
    int WindowKind() const { return windowKind_; }
    bool TrueColour() const { return trueColour_; }

private:
    bool Size(const TSceneSetup& setup);
    // The ramp for the colour depth, made again when its count changes.
    bool ChooseColourCount(int bitsPerPixel);
    bool VertexDepth(SceneVertex& vertex, const TPoint3D& point, const TViewState& view);
    void FacePass(TViewState& view, TDrawTarget& target);
    void SortFaces();
    void ProjectFace(const SceneFace& face, const TViewState& view);
    void DrawFaceLines(const SceneFace& face, const TViewState& view, TDrawTarget& target);
    TQuad ScreenQuad(const SceneFace& face) const;
    bool QuadVisible(const TDrawTarget& target, const TQuad& quad) const;
    void DrawFaceEdges(TDrawTarget& target, const SceneFace& face, const TQuad& quad) const;
    void PatternedFill(TDrawTarget& target, const TQuad& quad) const;
    bool ValidVertex(int n) const { return n >= 1 && n <= VertexCount(); }
    bool ValidFace(int n) const { return n >= 1 && n <= FaceCount(); }
    SceneFace& FaceAt(int n) { return faces_[static_cast<std::size_t>(n - 1)]; }
    bool Is3DExport() const { return export_ && export_->Is3D(); }
    bool IsScaledPicture() const { return export_ && export_->IsScaledPicture(); }

    TSceneSetup setup_;
    int mode_ = 0;
    std::vector<SceneVertex> vertices_;
    std::vector<SceneFace> faces_;
    std::vector<SceneLine> lines_;
    bool trueColour_ = true;
    int windowKind_ = 0;
    bool needsSort_ = true;
    bool needsDepths_ = true;
    std::vector<TColour> ramp_;
    TSceneExport* export_ = nullptr;
    bool patterned_ = false;
};

// A built renderer on the heap; null (after a beep) when the build fails.
std::unique_ptr<TSceneRenderer> CreateSceneRenderer(const TSceneSetup& setup, const TDrawTarget* target, TSceneExport* exportTo);

// The legend bar of the scene's ramp, in LegendRect(drawRect).
void DrawColourLegend(const TSceneRenderer& renderer, TDrawTarget& target, const TIntRect& drawRect);
// Where the legend bar lies at the right of a drawing rectangle.
TIntRect LegendRect(const TDrawTarget& target, const TIntRect& drawRect);

// The same operations for a renderer that may be missing: nothing for null.
void DrawScene(TSceneRenderer* renderer, TViewState& view, TDrawTarget& target, bool skipFaces,
               const TIntRect& legendRect);
void SetFaceValue(int n, double v, TSceneRenderer* renderer);
void SetFaceColour(int n, uint32_t colour, TSceneRenderer* renderer);
void SetVertexValue(int n, double v, TSceneRenderer* renderer);

}  // namespace bw
