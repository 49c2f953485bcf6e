// The Compression and Steel Grade pages as a user meets them: the portal's beam selected
// in the Frame window, Design > Compression... given a factor by typing and another by a
// picture, then Design > Steel Grade... given the strengths of a table grade, which the
// page finds; each OK one undo step over every selected member.
#include <QComboBox>
#include <QLineEdit>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

class ColumnPagesJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    std::vector<int> SelectedMembers() const {
        std::vector<int> members;
        for (int m = 1; m <= Model().Members.Count(); ++m)
            if (TModelSelection(Model()).IsMemberInSet(m, 1)) members.push_back(m);
        return members;
    }
    const TDesignRecord* Record(int m) const {
        const int slot = Model().DesignData.SlotOf(m);
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    static QString FieldText(QWidget& page, int id) {
        auto* edit = qobject_cast<QLineEdit*>(Journey::Control(page, id));
        return edit ? edit->text() : QString();
    }
    static QString ComboText(QWidget& page, int id) {
        auto* combo = qobject_cast<QComboBox*>(Journey::Control(page, id));
        return combo ? combo->currentText() : QString();
    }
    static QString Stress(double pascals) {
        return QString::fromStdString(FormatStress(pascals, TNumericsFormat{}));
    }
};

TEST_F(ColumnPagesJourney, CompressionAndSteelGradeAreSetForTheSelectedBeam) {
    Start();
    GeneratePortal();
    GiveSections();
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "Horizontal"});
    const std::vector<int> beam = SelectedMembers();
    ASSERT_FALSE(beam.empty());

    WhenOpens([this](QWidget& sheet) {
        QWidget* kx = Control(sheet, dlg::CompressionPage::Kx);
        QWidget* picture = Control(sheet, dlg::CompressionPage::MinorPicture1 + 4);
        ASSERT_TRUE(kx && picture);
        Fill(*kx, QStringLiteral("0.65"));
        Click(*picture, picture->rect().center());
        EXPECT_EQ(FieldText(sheet, dlg::CompressionPage::Ky), QString::fromStdString(FormatReal(2.1, TNumericsFormat{})))
            << "the fixed and free column's factor";
        Shot(sheet, "compression-page");
        Press(sheet, "OK");
    });
    Menu({"Design", "Compression..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    for (int m : beam) {
        ASSERT_NE(Record(m), nullptr) << m;
        EXPECT_FLOAT_EQ(Record(m)->Kx, 0.65f) << m;
        EXPECT_FLOAT_EQ(Record(m)->Ky, 2.1f) << m;
        EXPECT_GT(Record(m)->Lcx, 0.0f) << m;
        EXPECT_GT(Record(m)->Lcy, 0.0f) << m;
    }
    EXPECT_NE(Document().UndoStack().UndoMenuText().find("Design Compression"), std::string::npos)
        << Document().UndoStack().UndoMenuText();

    // The second standard's plate grade 350 has 350 and 450 MPa.
    WhenOpens([this](QWidget& sheet) {
        Fill(*Control(sheet, dlg::SteelGradePage::Fy), Stress(350e6));
        Fill(*Control(sheet, dlg::SteelGradePage::Fu), Stress(450e6));
        EXPECT_EQ(ComboText(sheet, dlg::SteelGradePage::Standard), "AS3678");
        EXPECT_EQ(ComboText(sheet, dlg::SteelGradePage::Grade), "350");
        Press(sheet, "OK");
    });
    Menu({"Design", "Steel Grade..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    for (int m : beam) {
        EXPECT_EQ(Record(m)->SteelGrade, 204) << m;
        EXPECT_NEAR(Record(m)->Fu, 450e6, 1.0) << m;
    }

    // Undo takes the grade back and leaves the factors.
    Menu({"Edit", "Undo (Design Section Grade)"});
    Settle();
    EXPECT_NE(Record(beam.front())->SteelGrade, 204);
    EXPECT_FLOAT_EQ(Record(beam.front())->Kx, 0.65f);
}

}  // namespace
}  // namespace bw::journey
