#pragma once
// The kit's static texts: one that acts like a button when clicked, one that
// shortens its text with an ellipsis, and one with its own font and text colour
// over its parent's background.
#include <QColor>
#include <QFont>
#include <QLabel>

namespace bw::ui {

// A click on the text sends the control's command to its dialog.
class TClickStatic : public QLabel {
    Q_OBJECT
public:
    explicit TClickStatic(QWidget* parent = nullptr) : QLabel(parent) {}

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Draws its text in one line, shortened with "..." in the middle (a path) or at the end.
class TEllipsisStatic : public QWidget {
    Q_OBJECT
public:
    TEllipsisStatic(bool pathEllipsis, Qt::Alignment format, QWidget* parent = nullptr);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    // The text as drawn at the present width.
    QString ShownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool pathEllipsis_;
    Qt::Alignment format_;
    QString text_;
};

// A text in its own colour on a transparent background; derived statics change
// the font through FontHook before it is first used.
class TColourStatic : public QLabel {
    Q_OBJECT
public:
    explicit TColourStatic(const QColor& colour, QWidget* parent = nullptr);
    QColor Colour() const { return colour_; }

protected:
    virtual void FontHook(QFont&) {}
    void showEvent(QShowEvent* event) override;

private:
    QColor colour_;
    bool fontMade_ = false;
};

}  // namespace bw::ui
