#pragma once
// The kit's static texts: one that acts like a button when clicked, one that
// shortens its text with an ellipsis, and one with its own font and text colour
// over its parent's background, and a link.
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
    void SetColour(const QColor& colour);

protected:
    virtual void FontHook(QFont&) {}
    void showEvent(QShowEvent* event) override;

private:
    QColor colour_;
    bool fontMade_ = false;
};

// A text that acts as a hyperlink: underlined, blue until opened and purple after, with
// the pointing-hand cursor; a click opens its link, or its own text when it has none,
// with the desktop's program for it, and beeps when that fails.
class TStaticLink : public TColourStatic {
    Q_OBJECT
public:
    explicit TStaticLink(QWidget* parent = nullptr);
    void SetLink(const QString& link) { link_ = link; }
    QString Link() const { return link_; }
    // Opens the link as a click does.
    void OpenLink();

    static QColor UnvisitedColour() { return QColor(0, 0, 0xFF); }
    static QColor VisitedColour() { return QColor(0x80, 0, 0x80); }

protected:
    void FontHook(QFont& font) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString link_;
};

}  // namespace bw::ui
