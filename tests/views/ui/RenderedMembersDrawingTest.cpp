// A portal frame rendered as solids in the 3D projection and drawn into an image: the
// solids cover the members in several shades with their edges outlined, and without
// shading only the edges show.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "graphics/ViewExtents.h"
#include "platform/KeyState.h"
#include "tests/graphics/ui/DrawFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/views/StructureFixture.h"
#include "views/RenderedMembers.h"

namespace bw {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

class RenderedPortal : public test::StructureFixture {
protected:
    RenderedPortal() {
        const SectionRef section = AddSizedSection(kShapeISection, 0.5, 0.25);
        test::AddJoints(model, {{0, 0, 0}, {0, 4, 0}, {6, 4, 0}, {6, 0, 0}, {0, 4, -5}, {6, 4, -5}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {4, 3}, {2, 5}, {3, 6}}) {
            EXPECT_TRUE(model.AddMember(a, b));
            model.Members.Last().Section = section;
        }
        SetProjectionType(state, k3DView);
        ZoomViewToRect(state, {7, -1, 5, -1, 1, -6});
    }

    QImage Draw() {
        QImage image = test::Canvas(430, 230);
        TDrawDevice device(image);
        TDrawContext dc;
        dc.Begin(&device, false);
        TRenderPass pass{dc, state, renderer, settings, nullptr, {}};
        const TModelScene scene{Scene(), flags, colourSettings, state, numbers};
        EXPECT_EQ(BuildRenderScene(ViewKind::Frame, scene, pass), TRenderOutcome::Drawn);
        dc.End();
        return image;
    }

    static std::set<QRgb> ColoursIn(const QImage& image) {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y));
        return found;
    }

    test::HeadlessPlatform platform;
    TSceneRenderer renderer;
    TRenderSettings settings;
    TDisplayFlags flags;
    TColourSettings colourSettings;
};

TEST_F(RenderedPortal, ShadedSolidsOutlinedInADarkerShade) {
    platform.keys.Press(plat::Key::Shift);  // no legend
    const QImage image = Draw();
    test::Shot(image, "rendered-portal");
    EXPECT_EQ(renderer.FaceCount(), 5 * 5);
    // Faces turned differently to the light take different shades of the rendering colour.
    EXPECT_GE(ColoursIn(image).size(), 5u);
    EXPECT_GT(430 * 230 - test::PixelsOf(image, kWhite), 2000);
    settings.DrawEdges = 0;
    const QImage plain = Draw();
    int outlined = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) outlined += image.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(outlined, 300);
}

// Without shading the faces are white and only their edges show, in black.
TEST_F(RenderedPortal, HiddenLinesShowTheEdgesOnly) {
    platform.keys.Press(plat::Key::Shift);
    settings.UseShading = 0;
    const QImage image = Draw();
    test::Shot(image, "rendered-portal-hidden-lines");
    EXPECT_GT(test::PixelsOf(image, kBlack), 300);
    EXPECT_EQ(ColoursIn(image), (std::set<QRgb>{kWhite, kBlack}));
    settings.DrawEdges = 0;
    EXPECT_EQ(test::PixelsOf(Draw(), kBlack), 0);
}

}  // namespace
}  // namespace bw
