// The VRML and RenderMan texts of the geometry export: headers, faces, the mesh
// indices, the camera and the polygon fields.
#include <gtest/gtest.h>

#include "CadExportFixture.h"

namespace bw {
namespace {

using test::CadExportTest;

const std::array<TPoint3D, 4> kUnitSquare{TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{1, 1, 0}, TPoint3D{0, 1, 0}};
const std::string kVrmlHeader =
    CadExportTest::Lines({"#VRML V2.0 utf8", "NavigationInfo{", "headlight TRUE", "}", "DirectionalLight {", "direction 0 0 -1}"});

class VrmlExport : public CadExportTest {};

TEST_F(VrmlExport, SegmentsAndTextsWriteOnlyTheHeader) {
    EXPECT_EQ(Export(ExportFormat::Vrml, ExportView::Front, [](TGeometryExport& e) {
                  Segment(e, {0, 0, 0}, {1, 2, 3});
                  e.ExportText({}, "A", 10);
              }),
              kVrmlHeader);
}

TEST_F(VrmlExport, FaceIsOneRedTwoSidedFaceSet) {
    const std::string zero = "    0.000000", one = "    1.000000";
    EXPECT_EQ(Export(ExportFormat::Vrml, ExportView::Front, [](TGeometryExport& e) { e.ExportFace(kUnitSquare); }),
              kVrmlHeader + Lines({"Shape {", "appearance Appearance {", "material Material { diffuseColor 1 0 0}", "}",
                                   "geometry IndexedFaceSet {", "solid FALSE", "coord Coordinate {", "point [",
                                   zero + " " + zero + " " + zero + "," + one + " " + zero + " " + zero + "," + one +
                                       " " + one + " " + zero + "," + zero + " " + one + " " + zero,
                                   "]", "}", "coordIndex [ 0, 1, 2, 3, -1]", "}", "}"}));
    // The drawing scale applies, the length unit does not.
    out.Options().scale = 0.01;
    out.Options().SetUnit(2);
    const std::string text = Export(ExportFormat::Vrml, ExportView::Front, [](TGeometryExport& e) {
        e.ExportFace({TPoint3D{100, 0, 0}, TPoint3D{}, TPoint3D{}, TPoint3D{}});
    });
    EXPECT_NE(text.find("point [\r\n    1.000000 "), std::string::npos) << text;
}

TEST_F(VrmlExport, MeshOfThreeColumnsAndTwoRows) {
    const std::string text = Export(ExportFormat::Vrml, ExportView::Front, [](TGeometryExport& e) {
        e.BeginExportMesh(3, 2);
        for (int k = 0; k < 6; ++k) e.ExportMeshVertex({double(k % 3), double(k / 3), 0});
        e.EndExportMesh();
    });
    EXPECT_NE(text.find(Lines({"convex TRUE", "coord Coordinate {", "point [",
                               "    0.000000     0.000000     0.000000,"})),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Lines({"]", "}", "color Color {", "color [ 1 0 0]", "}", "coordIndex [ 0,1,4,3,-1,",
                               "1,2,5,4,-1,", "", " ]", "}", "}"})),
              std::string::npos)
        << text;
}

class RibExport : public CadExportTest {};

TEST_F(RibExport, HeaderCameraRotationPolygonAndTrailer) {
    const std::string text = Export(
        ExportFormat::RenderMan, ExportView::ThreeD,
        [](TGeometryExport& e) {
            e.ExportViewRotation(10, 20, 30);
            e.ExportFace({TPoint3D{1, 2, 3}, TPoint3D{12345.678, 0, 0}, TPoint3D{}, TPoint3D{}});
        },
        {2, 0, 0, 4});
    EXPECT_EQ(text.substr(0, text.find("Translate")),
              Lines({"##RenderMan RIB-Structure 1.1", "##Scene    " + path, "##Creator  Narvelo",
                     "##CreationDate Friday, January 01, 2027", "##For    Narvelo", "##Frames 1", "##Shaders",
                     "##Textures", "##CapabilitiesNeeded", "", "version 3.03", "", "Color [0 0 1]",
                     "LightSource \"ambientlight\" 1 \"intensity\" [.8]", "Projection \"perspective\" \"fov\" [20]"}));
    EXPECT_NE(text.find(Lines({"Translate -2.000000e+000 -1.000000e+000 1.600000e+001", "WorldBegin", "",
                               "AttributeBegin", "", "Rotate 3.000000e+001 0 1 0", "Rotate -2.000000e+001 1 0 0",
                               "Rotate 1.000000e+001 0 0 1"})),
              std::string::npos)
        << text;
    // A value of nine characters or more keeps a blank before it.
    EXPECT_NE(text.find("Polygon \"P\" [    1.000    2.000   -3.000 12345.678    0.000    0.000"), std::string::npos)
        << text;
    const std::string trailer = "]" + Lines({"", "", "AttributeEnd", "", "WorldEnd"});
    ASSERT_GT(text.size(), trailer.size());
    EXPECT_EQ(text.substr(text.size() - trailer.size()), trailer);
}

TEST_F(RibExport, RotationFollowsTheAxisConvention) {
    out.SetProjection({nullptr, 1});
    const std::string text = Export(ExportFormat::RenderMan, ExportView::ThreeD,
                                    [](TGeometryExport& e) { e.ExportViewRotation(10, 20, 30); });
    EXPECT_NE(text.find(Lines({"Rotate -1.000000e+001 0 0 1", "Rotate -2.000000e+001 1 0 0",
                               "Rotate -3.000000e+001 0 1 0"})),
              std::string::npos)
        << text;
    // Other formats do not write the rotation.
    EXPECT_EQ(Export(ExportFormat::Vrml, ExportView::ThreeD, [](TGeometryExport& e) { e.ExportViewRotation(1, 2, 3); }),
              kVrmlHeader);
}

}  // namespace
}  // namespace bw
