#include "shell/ui/SectionComboBox.h"

#include <QSignalBlocker>

#include "dialogs/EditSelection.h"
#include "commands/frame/SectionCombo.h"
#include "document/ModelDocument.h"
#include "tools/sections/RecentSections.h"
#include "views/ViewList.h"

namespace bw {

namespace {
constexpr int kComboWidth = 150;
}  // namespace

TSectionComboBox::TSectionComboBox(TModelDocument& document, std::function<void()> openLibrary, QWidget* parent)
    : QComboBox(parent), document_(document), openLibrary_(std::move(openLibrary)) {
    setFixedWidth(kComboWidth);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, &TSectionComboBox::Chosen);
    Refill();
}

void TSectionComboBox::Refill() {
    const TFrameModel& model = document_.Model();
    setEnabled(document_.Steps().Count() == 0 && FrameCount(model.Members.SetCounts) > 0);
    const TSectionComboFill fill = FillSectionCombo(model, document_.Sections(), document_.RecentSections());
    if (!fill.filled) return;
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string& item : fill.items) addItem(QString::fromStdString(item));
    appended_ = fill.appended;
    setCurrentIndex(fill.selected - 1);
}

void TSectionComboBox::Chosen(int row) {
    const int recent = document_.RecentSections().Count();
    switch (SectionComboChoiceAt(row + 1, recent, appended_)) {
        case TSectionComboChoice::RecentSection:
            if (AssignRecentSection(document_, row + 1)) RefreshAllViews();
            break;
        case TSectionComboChoice::SectionsLibrary:
            if (openLibrary_) openLibrary_();
            break;
        case TSectionComboChoice::OwnSection:
        case TSectionComboChoice::None: break;
    }
    // The list shows the selection's section again, whatever was picked.
    Refill();
}

}  // namespace bw
