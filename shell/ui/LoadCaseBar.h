#pragma once
// The "Load Case" bar: the kind of result set and the case whose loads and results the
// windows show, with buttons to step to the next or previous case and to switch between
// a static case's linear and nonlinear results. Rebuilt after every analysis and
// whenever results are dropped.
#include <QComboBox>
#include <QToolBar>
#include <functional>

namespace bw {

class TBarList;
class TModelDocument;

class TLoadCaseBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kToolBarResource = 30840;

    TLoadCaseBar(TModelDocument& document, QWidget* parent = nullptr);
    // Joins the frame's bars with the buttons of its resource, the boxes in front.
    bool Create(TBarList& bars);
    // Fills the boxes from the model's cases and the results present, keeping the
    // current key when it is still there (else the first item becomes current).
    void Rebuild();
    // The boxes follow their commands' update rules.
    void EnableBoxes(bool typeBox, bool caseBox);
    QComboBox* Selector() const { return combo_; }
    QComboBox* TypeSelector() const { return typeCombo_; }
    // After the user chose another case.
    std::function<void()> onChosen;

private:
    void Chosen(int index);
    void TypeChosen(int index);
    void MakeCurrent(const QVariant& key);
    void PlaceBoxes();

    TModelDocument& document_;
    QComboBox* typeCombo_;
    QComboBox* combo_;
};

}  // namespace bw
