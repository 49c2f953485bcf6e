#pragma once
// The report editor's format bar: a tool bar of the main frame with a font name box, a
// font size box and the character and paragraph buttons. The boxes change no text
// themselves: they ask the bar's owner (the report view, or the shell for a model window
// with a font) for the current face and size while the user is elsewhere, and hand it
// the face or size the user chose when a box loses the focus.
#include <QComboBox>
#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "report/FormatBarRules.h"
#include "document/CommandPart.h"

namespace plat::qt {
class IdleHook;
}

namespace bw {

class TBarList;
class TMenuManager;

// What both boxes do with the keyboard and the focus.
class TFormatBox : public QComboBox {
    Q_OBJECT
public:
    using TOwnerSource = std::function<TFormatBarOwner*()>;
    TFormatBox(QWidget* parent, TOwnerSource owner);

    // Shows the first item equal to the text (exact) or beginning with it; without one,
    // no item is chosen and the text is shown as typed.
    void SelectOrSetText(const QString& text, bool exact);
    // No item chosen and no text.
    void Clear();

    // Resynchronises the bar from its owner (Escape).
    std::function<void()> resync;
    // Tab and Shift+Tab go to the bar's other box.
    std::function<void(TFormatBox&)> tabToNext;

    void hidePopup() override;

protected:
    TFormatBarOwner* Owner() const { return owner_(); }
    // The user left the box: its face or size goes to the owner.
    virtual void Commit() = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void NotifyDone();

    TOwnerSource owner_;
};

// The font names of the system, as Qt's font database gives them: one entry per face and
// writing system, so that a face of several scripts shows each as "Name (Script)".
class TFontComboBox : public TFormatBox {
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 32;
    TFontComboBox(QWidget* parent, TOwnerSource owner);

    // Reads the font families again, keeping what the box shows.
    void FillFontList();
    // Shows the face of that character set (any for the default set), or the name alone.
    void MatchFont(const QString& name, uint8_t charSet);
    // The entry of the item that shows exactly this text (ignoring case); none without.
    const TFontEntry* EntryOfText(const QString& text) const;
    // The entry of the item the box shows; none while it shows a typed text.
    const TFontEntry* CurrentEntry() const;
    const std::vector<TFontEntry>& Entries() const { return entries_; }

protected:
    void Commit() override;

private:
    std::vector<TFontEntry> entries_;  // in the order of the items
    std::vector<std::string> texts_;
};

class TSizeComboBox : public TFormatBox {
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 4;
    TSizeComboBox(QWidget* parent, TOwnerSource owner, const TFontComboBox& fonts);

    int GetTwipSize() const;
    void SetTwipSize(int twips);
    // The sizes the face offers: the sixteen usual ones for a scalable face of the font
    // list; none for a face the list does not hold.
    void FillSizes(const QString& face);

    void showPopup() override;

protected:
    void Commit() override;

private:
    // Shows why a size is refused, after the change of focus that read it (a message box
    // must not open inside one); false when the size is refused.
    bool Accept(int twips);

    const TFontComboBox& fonts_;
    int lastValid_ = -1;
};

class TFormatBar : public QToolBar, public TCommandPart {
    Q_OBJECT
public:
    static constexpr int kToolBarResource = 9139;
    // The owner of the moment: the window the bar works for. View > Format Bar shows and
    // hides the bar.
    TFormatBar(TMenuManager& menus, TFormatBox::TOwnerSource owner, QWidget* parent = nullptr);
    ~TFormatBar() override;

    // Made in the main frame's bar list: its buttons, the boxes in place of the first
    // and third separators, docked at the top. False when the tool bar resource is
    // missing (the bar then has no buttons).
    bool Create(TBarList& bars);

    TFontComboBox& FontBox() { return *fontBox_; }
    TSizeComboBox& SizeBox() { return *sizeBox_; }
    // The button of a command; none when the bar has none.
    QWidget* Button(int command) const;

    // Shows the owner's face and size, unless a box holds the keyboard focus.
    void IdleUpdate();
    void Resynchronise();

private:
    void PlaceBoxes();

    TMenuManager& menus_;
    TFormatBox::TOwnerSource owner_;
    TFontComboBox* fontBox_;
    TSizeComboBox* sizeBox_;
    // Carry the enabling of commands 9165 and 9166 to the boxes.
    QAction* fontBoxCommand_ = nullptr;
    QAction* sizeBoxCommand_ = nullptr;
    std::unique_ptr<plat::qt::IdleHook> idle_;
};

}  // namespace bw
