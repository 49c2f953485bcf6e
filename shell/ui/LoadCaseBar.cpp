#include "shell/ui/LoadCaseBar.h"

#include <QSignalBlocker>

#pragma push_macro("slots")
#undef slots
#include "document/ModelDocument.h"
#pragma pop_macro("slots")
#include "core/strings/StringLists.h"
#include "commands/load/ResultCases.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kSelectorWidth = 220;
}  // namespace

TLoadCaseBar::TLoadCaseBar(TModelDocument& document, QWidget* parent)
    : QToolBar(QString::fromStdString(GetStrMenuText(texts::Shell::LoadCaseBar)), parent),
      document_(document),
      combo_(new QComboBox(this)) {
    setObjectName(QStringLiteral("LoadCaseBar"));
    combo_->setMinimumWidth(kSelectorWidth);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addWidget(combo_);
    connect(combo_, &QComboBox::activated, this, &TLoadCaseBar::Chosen);
}

void TLoadCaseBar::Rebuild() {
    const std::vector<TResultCaseItem> items = ResultCaseItems(document_.Model(), document_.Results());
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (const TResultCaseItem& item : items)
        combo_->addItem(QString::fromStdString(item.text), QList<QVariant>{item.key.kind, item.key.subKind, item.key.index});
    const int index = ResultCaseIndex(items, document_.ShownKey());
    if (index >= 0) {
        combo_->setCurrentIndex(index);
        document_.SetCurrentResultKey(items[index].key, true);
    }
    combo_->setEnabled(!items.empty());
}

void TLoadCaseBar::Chosen(int index) {
    const QList<QVariant> key = combo_->itemData(index).toList();
    if (key.size() != 3) return;
    const ResultKey chosen{key[0].toInt(), key[1].toInt(), key[2].toInt()};
    if (chosen == document_.ShownKey()) return;
    document_.SetCurrentResultKey(chosen, true);
    if (onChosen) onChosen();
}

}  // namespace bw
