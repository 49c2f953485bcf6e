// The import configurations: the built-ins of a fresh start, the coordinate mapping, the
// settings round trip and deleting with the bindings.
#include <gtest/gtest.h>

#include "core/geometry/Vector3D.h"
#include "core/settings/Settings.h"
#include "exchange/cad/ImportConfigurations.h"
#include "tests/exchange/DxfImportFixture.h"

namespace bw::test {
namespace {

// Drives the one TImportOptions object behind ImportOptions() against values written straight
// into, or read straight from, this profile section. Configurations and bindings are numbered from
// 1. SetImportFormat names a format and BindCurrentFormat then ties it to a configuration, while
// the Map calls convert file points with the current one. In the section a configuration's values
// carry its number, as in "2-Name", and a binding is a number stored under the format's own name.
constexpr const char* kSection = "Import Configurations";

using ImportConfigurations = DxfImportTest;

TEST_F(ImportConfigurations, AnEmptyRegistryGivesTheTwoBuiltInsWithDxfBoundToTheFirst) {
    TImportOptions& options = ImportOptions();
    options.LoadImportConfigurations();
    ASSERT_EQ(options.GetConfigurationCount(), 2);
    EXPECT_EQ(options.GetConfiguration(1).name, "Default - Narvelo");
    EXPECT_EQ(options.GetConfiguration(2).name, "Default - Braceworks");
    TImportConfiguration narvelo;
    narvelo.name = "Default - Narvelo";
    // Axis codes are 0 for x, 1 for y and 2 for z, so model Y comes from file z and model Z from
    // file y. Fields not set here keep the struct's defaults.
    narvelo.yDir = 2, narvelo.zDir = 1, narvelo.zPos = 0;
    EXPECT_EQ(options.GetConfiguration(1), narvelo);
    // Outside the list: configuration 1.
    EXPECT_EQ(options.GetConfiguration(7), narvelo);

    options.SetImportFormat("DXF", ImportFormatKind::Dxf);
    options.BindCurrentFormat();
    ASSERT_EQ(options.GetBindingCount(), 1);
    EXPECT_EQ(options.Binding(1).formatName, "DXF");
    EXPECT_EQ(options.Binding(1).configuration, 1);
    EXPECT_EQ(options.CurrentNumber(), 1);
    // Only the first format set is ever bound.
    options.SetImportFormat("IGES", ImportFormatKind::Iges);
    options.BindCurrentFormat();
    EXPECT_EQ(options.GetBindingCount(), 1);

    ASSERT_TRUE(options.SaveImportConfigurations());
    EXPECT_EQ(GetProfileDword(kSection, "NumOfConfigs", 0), 2u);
    EXPECT_EQ(GetProfileDword(kSection, "DXF", 0), 1u);
    EXPECT_EQ(GetProfileText(kSection, "2-Name"), "Default - Braceworks");
}

TEST_F(ImportConfigurations, FilePointsMapToModelMetres) {
    TImportOptions& options = ImportOptions();
    struct Case {
        const char* what;
        // The values after the name are units, xDir, xPos, yDir, yPos, zDir and zPos. X and Y are
        // negated when their flag is 0, Z when its flag is 1. In the third case unit 1 scales by
        // 0.01, so X takes y = 200, negated, and gives -2.
        TImportConfiguration c;
        TPoint3D file, model;
    } cases[] = {
        {"millimetres, Z negated by ZPos 1", {"", 0, 0, 1, 1, 1, 2, 1}, {1000, 2000, 3000}, {1, 2, -3}},
        {"ZPos 0 keeps the sign", {"", 2, 0, 1, 1, 1, 2, 0}, {1, 2, 3}, {1, 2, 3}},
        {"negative X and Y, axes rotated", {"", 1, 1, 0, 2, 0, 0, 0}, {100, 200, 300}, {-2, -3, 1}},
        {"a unit outside the table is metres", {"", 9, 0, 1, 1, 1, 2, 0}, {1, 2, 3}, {1, 2, 3}},
        {"Default - Braceworks, the model's own axes", options.GetConfiguration(2), {1, 2, 3}, {1, 2, 3}},
        {"Default - Narvelo", options.GetConfiguration(1), {1, 2, 3}, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both built-ins were copied into the table before this line first overwrites entry 1, so
        // the last case still maps with the original values.
        options.Configuration(1) = c.c;
        EXPECT_DOUBLE_EQ(options.MapX(c.file.x, c.file.y, c.file.z), c.model.x);
        EXPECT_DOUBLE_EQ(options.MapY(c.file.x, c.file.y, c.file.z), c.model.y);
        EXPECT_DOUBLE_EQ(options.MapZ(c.file.x, c.file.y, c.file.z), c.model.z);
        // Raw: the file's coordinates unchanged.
        EXPECT_EQ(options.MapZ(c.file.x, c.file.y, c.file.z, 1), c.file.z);
    }
    // The program's foot and inch are not quite the exact ones.
    options.Configuration(1).units = 3;
    // Entry 1 still holds the last case, where X comes from x. Ten feet come out about 2.9e-12
    // above 3.048.
    EXPECT_EQ(options.MapX(10, 0, 0), 3.0480000000029017);
    EXPECT_NE(options.MapX(10, 0, 0), 3.048);
    options.Configuration(1).units = 4;
    EXPECT_EQ(options.UnitFactor(), 0.02539999999997257);
}

TEST_F(ImportConfigurations, ASavedListLoadsBackWithArcResAsAFloat) {
    TImportOptions& options = ImportOptions();
    const int n = options.AddImportConfiguration();
    ASSERT_EQ(n, 3);
    options.Configuration(3) = {"Site plan", 0, 2, 0, 0, 1, 1, 0, 1, 0, 1, 0.002};
    ASSERT_TRUE(options.SaveImportConfigurations());

    // This is the same object that options refers to, so the load below has to get the third entry
    // from the profile.
    ImportOptions().Reset();
    options.LoadImportConfigurations();
    ASSERT_EQ(options.GetConfigurationCount(), 3);
    // The length passes through a 32-bit float, so 0.002 comes back as 0.0020000000949949026 in a
    // double.
    TImportConfiguration expected{"Site plan", 0, 2, 0, 0, 1, 1, 0, 1, 0, 1, 0.0020000000949949026};
    EXPECT_EQ(options.GetConfiguration(3), expected);
    EXPECT_EQ(options.GetConfiguration(3).arcRes, 0.0020000000949949026);
}

TEST_F(ImportConfigurations, MissingValuesTakeTheirDefaultsAndADamagedCountGivesTheBuiltIns) {
    TImportOptions& options = ImportOptions();
    // Three entries are announced, but the second has no values at all and so shows the defaults.
    ASSERT_TRUE(WriteProfileDword(kSection, "NumOfConfigs", 3));
    ASSERT_TRUE(WriteProfileText(kSection, "1-Name", "One"));
    ASSERT_TRUE(WriteProfileText(kSection, "3-Name", "Three"));
    options.LoadImportConfigurations();
    ASSERT_EQ(options.GetConfigurationCount(), 3);
    TImportConfiguration defaults;
    defaults.name = "??";
    defaults.arcRes = 0.002f;  // read as a float
    EXPECT_EQ(options.GetConfiguration(2), defaults);
    EXPECT_EQ(options.GetConfiguration(3).name, "Three");

    for (uint32_t count : {0u, 0x80000000u, 4000000000u, 1001u}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(WriteProfileDword(kSection, "NumOfConfigs", count));
        options.LoadImportConfigurations();
        ASSERT_EQ(options.GetConfigurationCount(), 2);
        EXPECT_EQ(options.GetConfiguration(2).name, "Default - Braceworks");
    }
}

TEST_F(ImportConfigurations, DeletingMovesBindingsToTheFirstAndKeepsACurrentEntry) {
    TImportOptions& options = ImportOptions();
    // Stored before the format is bound, so the binding starts at 2 and not at 1.
    ASSERT_TRUE(WriteProfileDword(kSection, "DXF", 2));
    options.AddImportConfiguration();
    options.Configuration(3).name = "Third";
    options.SetImportFormat("DXF", ImportFormatKind::Dxf);
    options.BindCurrentFormat();
    ASSERT_EQ(options.CurrentNumber(), 2);

    // Entry 3 moves down to 2. The binding to the deleted entry goes to 1, while the current
    // number stays 2 and now means "Third".
    options.DeleteImportConfiguration(2);
    EXPECT_EQ(options.GetConfigurationCount(), 2);
    EXPECT_EQ(options.Binding(1).configuration, 1);
    EXPECT_EQ(options.CurrentNumber(), 2);
    EXPECT_EQ(options.Current().name, "Third");

    // The last one: the new last becomes current; outside the list nothing changes.
    options.DeleteImportConfiguration(2);
    EXPECT_EQ(options.CurrentNumber(), 1);
    options.DeleteImportConfiguration(5);
    options.DeleteImportConfiguration(0);
    EXPECT_EQ(options.GetConfigurationCount(), 1);
}

TEST_F(ImportConfigurations, ABindingOutsideTheListSelectsTheFirst) {
    // The list holds only the two built-ins, so 9 names no entry.
    ASSERT_TRUE(WriteProfileDword(kSection, "DXF", 9));
    TImportOptions& options = ImportOptions();
    options.SetImportFormat("DXF", ImportFormatKind::Dxf);
    EXPECT_EQ(options.Current().name, "Default - Narvelo");
    EXPECT_EQ(options.CurrentNumber(), 1);
}

}  // namespace
}  // namespace bw::test
