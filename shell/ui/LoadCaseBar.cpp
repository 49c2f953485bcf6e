/*
 * Offers the result sets in two boxes, one for the kind and one for the set itself, and keeps them
 * in step with the document's shown key. Create places the boxes in the bar, and Rebuild fills
 * them from the model and the results and must run again when those change. A choice in either box
 * ends in MakeCurrent, which sets the document's key and then calls onChosen.
 */
#include "shell/ui/LoadCaseBar.h"

#include <QSignalBlocker>

#pragma push_macro("slots")
#undef slots
#include "document/ModelDocument.h"
#pragma pop_macro("slots")
#include "core/strings/StringLists.h"
#include "commands/load/ResultCases.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/ui/BarList.h"
#include "shell/ui/MenuManager.h"

namespace bw {

namespace {
constexpr int kSelectorWidth = 140;

// The order of kind, subKind and index is the one MakeCurrent reads back.
QVariant KeyData(const ResultKey& key) { return QList<QVariant>{key.kind, key.subKind, key.index}; }

// The name of each kind of result set: static cases, mode shapes, time-history cases.
QString KindName(int kind) {
    switch (kind) {
        case 1: return QString::fromStdString(GetStrMenuText(texts::Shell::DynamicResults));
        case 2: return QString::fromStdString(GetStrMenuText(texts::Shell::TimeHistoryResults));
        default: return QString::fromStdString(GetStrMenuText(texts::Shell::StaticResults));
    }
}

QComboBox* MakeBox(const std::string& tip, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setToolTip(QString::fromStdString(tip));
    return box;
}
}  // namespace

TLoadCaseBar::TLoadCaseBar(TModelDocument& document, QWidget* parent)
    : QToolBar(QString::fromStdString(GetStrMenuText(texts::Shell::LoadCaseBar)), parent),
      document_(document),
      typeCombo_(MakeBox(CommandPrompt(cmd::LoadCaseTypeBox), this)),
      combo_(MakeBox(GetStrMenuText(texts::BarTitles::SelectLoadCase), this)) {
    combo_->setMinimumWidth(kSelectorWidth);
    connect(combo_, &QComboBox::activated, this, &TLoadCaseBar::Chosen);
    connect(typeCombo_, &QComboBox::activated, this, &TLoadCaseBar::TypeChosen);
}

bool TLoadCaseBar::Create(TBarList& bars) {
    int index = 0;
    // The bar's buttons must be loaded before PlaceBoxes, which looks for the separators among
    // them.
    if (!bars.AddBar(this, index) || !bars.LoadBar(index, kToolBarResource)) return false;
    // Its own name keeps its place in the saved layout, whatever bars come before it.
    setObjectName(QStringLiteral("LoadCaseBar"));
    setWindowTitle(QString::fromStdString(GetStrMenuText(texts::Shell::LoadCaseBar)));
    bars.EnableDocking(index, Qt::AllToolBarAreas);
    bars.DockBar(index, Qt::TopToolBarArea);
    PlaceBoxes();
    return true;
}

void TLoadCaseBar::PlaceBoxes() {
    const QList<QAction*> items = actions();
    // Unless the first two items are separators, the boxes are not placed and the bar stays as
    // loaded.
    if (items.size() < 2 || !items[0]->isSeparator() || !items[1]->isSeparator()) return;
    // The list is a copy, so items[1] still means the second separator after the first has gone.
    insertWidget(items[0], typeCombo_);
    removeAction(items[0]);
    insertWidget(items[1], combo_);
    removeAction(items[1]);
}

void TLoadCaseBar::Rebuild() {
    const std::vector<TResultCaseItem> items = ResultCaseItems(document_.Model(), document_.Results());
    // Clearing and refilling change the current item, so signals are held back until both boxes
    // are complete.
    const QSignalBlocker block(combo_), blockType(typeCombo_);
    combo_->clear();
    typeCombo_->clear();
    for (const TResultCaseItem& item : items) {
        combo_->addItem(QString::fromStdString(item.text), KeyData(item.key));
        // Each kind once, chosen by its first set.
        if (typeCombo_->findData(item.key.kind, Qt::UserRole + 1) < 0) {
            typeCombo_->addItem(KindName(item.key.kind), KeyData(item.key));
            typeCombo_->setItemData(typeCombo_->count() - 1, item.key.kind, Qt::UserRole + 1);
        }
    }
    // If the shown key matches no item, the document keeps its key.
    const int index = ResultCaseIndex(items, document_.ShownKey());
    if (index >= 0) {
        combo_->setCurrentIndex(index);
        typeCombo_->setCurrentIndex(typeCombo_->findData(items[index].key.kind, Qt::UserRole + 1));
        document_.SetCurrentResultKey(items[index].key, true);
    }
}

void TLoadCaseBar::EnableBoxes(bool typeBox, bool caseBox) {
    // One kind alone leaves nothing to choose, so this box needs two; the case box is enabled from
    // one item up.
    typeCombo_->setEnabled(typeBox && typeCombo_->count() > 1);
    combo_->setEnabled(caseBox && combo_->count() > 0);
}

// Data without three parts, such as that of a missing item, is ignored. Choosing the set already
// shown does not call onChosen.
void TLoadCaseBar::MakeCurrent(const QVariant& data) {
    const QList<QVariant> key = data.toList();
    if (key.size() != 3) return;
    const ResultKey chosen{key[0].toInt(), key[1].toInt(), key[2].toInt()};
    if (chosen == document_.ShownKey()) return;
    document_.SetCurrentResultKey(chosen, true);
    if (onChosen) onChosen();
}

void TLoadCaseBar::Chosen(int index) { MakeCurrent(combo_->itemData(index)); }

void TLoadCaseBar::TypeChosen(int index) {
    // Another kind starts at its first set; the kind shown stays where it is.
    if (typeCombo_->itemData(index, Qt::UserRole + 1).toInt() != document_.ShownKey().kind)
        MakeCurrent(typeCombo_->itemData(index));
}

}  // namespace bw
