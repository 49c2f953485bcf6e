#pragma once
// The section choice on the Frame window's Member bar (see commands/frame/SectionCombo.h):
// refilled whenever the model or its selection changes, offered while members are selected
// and the model has no construction steps.
#include <QComboBox>
#include <functional>

namespace bw {

class TModelDocument;

class TSectionComboBox : public QComboBox {
public:
    // `openLibrary` runs the Section Type command.
    TSectionComboBox(TModelDocument& document, std::function<void()> openLibrary, QWidget* parent = nullptr);

    void Refill();

private:
    void Chosen(int row);

    TModelDocument& document_;
    std::function<void()> openLibrary_;
    bool appended_ = false;
};

}  // namespace bw
