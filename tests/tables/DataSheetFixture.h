#pragma once
// A frame model behind a recording edit context, and a grid with a data sheet's columns
// over its table model: the sheets are edited as a user's typing would, through the grid.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/eval/Evaluator.h"
#include "core/units/UnitConversion.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tables/data/SheetEditContext.h"
#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw::test {

class RecordingEditContext : public TSheetEditContext {
public:
    struct Message {
        long number;
        TTextId text;
        std::string arg;
        bool operator==(const Message&) const = default;
    };

    TFrameModel& Model() override { return model; }
    const TFrameModel& Model() const override { return model; }
    const TSectionLibrary& Sections() const override { return sections; }
    TRecordShow JointShow(int joint) const override { return ShowOf(jointShow, joint); }
    TRecordShow MemberShow(int member) const override { return ShowOf(memberShow, member); }
    const ResultKey& CurrentKey() const override { return key; }
    int ConstructionStepCount() const override { return stepCount; }
    const TLoadLibrary& LoadLibrary() const override { return library; }
    const TNumericsFormat& Numbers() const override { return numbers; }
    bool JointLabelsShown() const override { return jointLabels; }
    bool MemberLabelsShown() const override { return memberLabels; }
    bool LoadsShown() const override { return loads; }
    bool SectionSolidsShown() const override { return solids; }
    bool SectionColoursShown() const override { return sectionColours; }

    void BeginEdit(int list, int item) override {
        ++depth;
        steps.push_back({list, item});
    }
    void EndEdit() override {
        --depth;
        ++edits;
    }
    void DiscardResults(int kind, int) override {
        EXPECT_GT(depth, 0) << "a discard outside the edit";
        discards.push_back(kind);
    }
    void ModelChanged(TSheetChange change) override { changes.push_back(change); }
    void RedrawModelViews() override { ++modelRedraws; }
    void RedrawFrameWindow() override { ++frameRedraws; }
    void RedrawLoadWindow() override { ++loadRedraws; }
    void UpdateSectionSheets() override { ++sectionUpdates; }
    void Warn(int list, int item, const std::string& arg0) override { warnings.push_back({0, {list, item}, arg0}); }
    void ShowError(long number, int list, int item, const std::string& arg0) override {
        errors.push_back({number, {list, item}, arg0});
    }
    void Beep() override { ++beeps; }

    // Forgets what the edits asked for.
    void ClearRecord() {
        discards.clear();
        steps.clear();
        changes.clear();
        warnings.clear();
        errors.clear();
        modelRedraws = frameRedraws = loadRedraws = sectionUpdates = beeps = edits = 0;
    }

    TFrameModel model;
    TSectionLibrary sections;
    std::map<int, TRecordShow> jointShow, memberShow;  // absent: drawn normally
    ResultKey key{0, 0, 1};
    int stepCount = 0;
    TLoadLibrary library;
    TNumericsFormat numbers;
    bool jointLabels = false, memberLabels = false, loads = true, solids = false, sectionColours = false;

    int depth = 0, edits = 0;
    std::vector<TTextId> steps;  // the step name each edit was given
    std::vector<int> discards;
    std::vector<TSheetChange> changes;
    std::vector<Message> warnings, errors;
    int modelRedraws = 0, frameRedraws = 0, loadRedraws = 0, sectionUpdates = 0, beeps = 0;

private:
    static TRecordShow ShowOf(const std::map<int, TRecordShow>& shows, int n) {
        const auto found = shows.find(n);
        return found == shows.end() ? TRecordShow::Normal : found->second;
    }
};

// Metric units with lengths in metres and angles in degrees, and a clean evaluator.
class DataSheetTest : public ::testing::Test {
protected:
    DataSheetTest() {
        ResetEvaluator();
        InitUnits();
        savedSet_ = GetUnitSet();
        EXPECT_TRUE(UseUnits(1.0, 180.0 / 3.14159265358979)) << "a set in metres and degrees";
        context.model.Initialise();
    }
    ~DataSheetTest() override {
        SetUnitSet(savedSet_);
        ResetEvaluator();
    }
    // The first unit set with these length and angle factors.
    static bool UseUnits(double lengthFactor, double angleFactor) {
        for (int s = 1; s <= kUnitSetCount; ++s) {
            SetUnitSet(s);
            if (std::abs(CurrentUnitFactor(kLengthUnits) - lengthFactor) < 1e-9 &&
                std::abs(CurrentUnitFactor(kAngleUnits) - angleFactor) < 1e-6)
                return true;
        }
        return false;
    }
    // The table bound to a grid with its columns, as the Data window builds a sheet.
    template <class Table>
    Table& Bind() {
        auto table = std::make_unique<Table>(context);
        Table& bound = *table;
        table_ = std::move(table);
        grid.SetTextMeasure(&measure);
        grid.SetRepaint(&repaint);
        grid.AttachTable(&bound, false);
        Table::AddColumns(grid);
        grid.RefreshRows(false);
        return bound;
    }
    // Types the text into the cell of the table row and column, as the user would; why
    // the table refused it goes to `refused`.
    bool Type(int row, int column, const std::string& text) {
        grid.RefreshRows(false);
        return grid.Cells().StoreCell(grid.TableRowToGrid(row), grid.TableColumnToGrid(column), text, &refused);
    }
    std::string refused;
    std::string Shown(int row, int column) const { return grid.Cells().GetValue(row, column); }
    TCellLook Look(int row, int column) const {
        return grid.Cells().CellLook(grid.TableRowToGrid(row), grid.TableColumnToGrid(column));
    }
    TPoint3D Joint(int j) const { return context.model.Joints.At(j).Position; }

    RecordingEditContext context;
    TGridCore grid;
    FixedMeasure measure;
    RecordingRepaint repaint;

private:
    std::unique_ptr<TSheetTable> table_;
    int savedSet_ = 1;
};

}  // namespace bw::test
