#pragma once
// The system clipboard's text and pictures, and the wait cursor, as the program uses them.
#include <string>

#include "platform/Service.h"

namespace plat {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the clipboard could not take the text.
    virtual bool SetText(const std::string& text) = 0;
    // False (text untouched) when the clipboard holds no text.
    virtual bool GetText(std::string& text) const = 0;
    // One picture in two forms, offered together in one change of the clipboard: an SVG
    // drawing and the same as PNG bytes for programs that take only images (none when
    // empty). False when the clipboard could not take it.
    virtual bool SetPicture(const std::string& svg, const std::string& png) = 0;
};

class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    // Shows the wait cursor until the matching End; calls nest.
    virtual void Begin() = 0;
    virtual void End() = 0;
};

template <>
Clipboard& ServiceSlot<Clipboard>::Fallback();
template <>
WaitCursor& ServiceSlot<WaitCursor>::Fallback();

inline Clipboard& CurrentClipboard() { return ServiceSlot<Clipboard>::Get(); }
inline WaitCursor& CurrentWaitCursor() { return ServiceSlot<WaitCursor>::Get(); }

// The wait cursor for the lifetime of the scope.
class WaitCursorScope {
public:
    WaitCursorScope() { CurrentWaitCursor().Begin(); }
    ~WaitCursorScope() { CurrentWaitCursor().End(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

// Headless: a clipboard of the process's own, and a counter of wait-cursor depth. As on
// a system clipboard, what is set replaces whatever it held.
class HeadlessClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        Forget();
        text_ = text;
        has_ = true;
        return true;
    }
    bool GetText(std::string& text) const override {
        if (!has_) return false;
        text = text_;
        return true;
    }
    bool SetPicture(const std::string& svg, const std::string& png) override {
        Forget();
        svg_ = svg;
        png_ = png;
        hasPicture_ = true;
        return true;
    }
    bool HasPicture() const { return hasPicture_; }
    const std::string& PictureSvg() const { return svg_; }
    const std::string& PicturePng() const { return png_; }

private:
    void Forget() {
        text_.clear();
        svg_.clear();
        png_.clear();
        has_ = hasPicture_ = false;
    }

    std::string text_;
    bool has_ = false;
    std::string svg_, png_;
    bool hasPicture_ = false;
};

class HeadlessWaitCursor : public WaitCursor {
public:
    void Begin() override { ++depth_; }
    void End() override {
        if (depth_ > 0) --depth_;
    }
    int Depth() const { return depth_; }

private:
    int depth_ = 0;
};

}  // namespace plat
