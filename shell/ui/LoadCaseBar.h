#pragma once
// The "Load Case" bar: the selector of the case whose loads and results the windows
// show. Rebuilt after every analysis and whenever results are dropped.
#include <QComboBox>
#include <QToolBar>
#include <functional>

namespace bw {

class TModelDocument;

class TLoadCaseBar : public QToolBar {
    Q_OBJECT
public:
    TLoadCaseBar(TModelDocument& document, QWidget* parent = nullptr);
    // Fills the selector from the model's cases and the results present, keeping the
    // current key when it is still there (else the first item becomes current).
    void Rebuild();
    QComboBox* Selector() const { return combo_; }
    // After the user chose another case.
    std::function<void()> onChosen;

private:
    void Chosen(int index);
    TModelDocument& document_;
    QComboBox* combo_;
};

}  // namespace bw
