#pragma once
// The Report window until its report document exists: the calculation log as plain,
// read-only text.
#include <QPlainTextEdit>
#include <string>

#include "shell/ui/View.h"

namespace bw {

class TTextBufferSink;

class TReportLogView : public TModelWindowView {
    Q_OBJECT
public:
    explicit TReportLogView(const TTextBufferSink& log, QWidget* parent = nullptr);

    // Shows the log as it now stands; a log that changed is shown from its end.
    void Invalidate() override;
    QPlainTextEdit* TextEdit() const { return edit_; }

private:
    const TTextBufferSink& log_;
    QPlainTextEdit* edit_;
    std::string shown_;
};

}  // namespace bw
