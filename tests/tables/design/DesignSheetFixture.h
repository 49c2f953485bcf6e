#pragma once
// A model of three members, the first two one design member, with the shipped sections,
// behind a recording edit context; the design sheets bound to grids as the windows bind
// them, and typed into as a user types.
#include <memory>

#include "design/DesignCode.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/CodeDispatch.h"
#include "tables/design/DesignDetailsTable.h"
#include "tables/design/DesignResultTables.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/design/DesignData.h"
#include "results/MemberResultsSource.h"
#include "sections/SectionQueries.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSections.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {

class DesignSheetTest : public DataSheetTest {
protected:
    DesignSheetTest() {
        ReadShippedSections(context.sections);
        TFrameModel& model = context.model;
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{3, 0, 0}, TPoint3D{6, 0, 0}, TPoint3D{6, 4, 0}})
            model.AddJoint(p);
        model.AddMember(1, 2);
        model.AddMember(2, 3);
        model.AddMember(3, 4);
        int g = 0, s = 0;
        EXPECT_TRUE(FindSectionByName(context.sections, "310UB40.4", s, g));
        for (int m = 1; m <= 3; ++m) model.Members.At(m).Section = SectionRef{g, s};
        ComputeMemberLengths(model);
        int number = 0;
        model.LoadCases.AddCase(0, number);
        model.LoadCases.Case(1).Name = "Dead";
        model.EnableDesignData(1);
        EXPECT_EQ(model.GroupMembers(IntList({1, 2})), 1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
    }

    // The Design Details sheet under `code`; a grid keeps the first table it is given, so
    // a test binds one kind of sheet and binds it again for another code.
    TDesignDetailsTable& BindDetails(int code) {
        UseCode(code);
        if (!details_) {
            details_ = std::make_unique<TDesignDetailsTable>(context, checkers);
            Attach(*details_);
        }
        details_->BuildColumns(grid);
        return *details_;
    }
    template <class Table>
    Table& BindResults(int code) {
        UseCode(code);
        if (!results_) {
            results_ = std::make_unique<Table>(source, checkers);
            Attach(*results_);
        }
        Table& bound = dynamic_cast<Table&>(*results_);
        bound.BuildColumns(grid);
        return bound;
    }
    void UseCode(int code) {
        SetDesignCode(context.model, code);
        dispatch.ResizeDesignResults(context.model.Members.Count());
    }
    TDesignDetailsTable& details() { return *details_; }
    TDesignRecord& Record(int entry) { return *context.model.DesignData.EntryRecord(context.sections, entry); }
    std::string Heading(int column) const {
        TColumnInfo info;
        grid.GetColumnInfo(column, info);
        return info.Title;
    }
    std::string UnitLine(int column) const {
        TColumnInfo info;
        grid.GetColumnInfo(column, info);
        return info.SecondLine;
    }
    std::string Text(int row, int column) const { return Look(row, column).Text; }
    // The value of a cell read back in SI, in the unit kind given.
    double Value(int row, int column, int unit) const { return FromUserUnits(ParseReal(Text(row, column)), unit); }

    TCodeCheckers checkers;
    TCodeDispatch dispatch{checkers, context.model, context.sections};
    TResultsStore store;
    TStoreResultsSource results{context.model, store};
    ResultKey shown{0, 0, 1};
    TResultSheetSource source{context.model, store, context.sections, results, shown, context.numbers, {}, nullptr};

private:
    void Attach(TSheetTable& table) {
        grid.SetTextMeasure(&measure);
        grid.SetRepaint(&repaint);
        grid.AttachTable(&table, false);
    }
    std::unique_ptr<TDesignDetailsTable> details_;
    std::unique_ptr<TDesignResultTable> results_;
};

}  // namespace bw::test
