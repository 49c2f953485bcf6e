#pragma once
// The picture of a picture button or picture control: a compiled-in monochrome bitmap
// (kind 1) or a symbol of the application's symbol list (kind 3), drawn centred in a
// rectangle.
#include <optional>

#include "core/settings/IntRect.h"
#include "graphics/BitmapData.h"

namespace bw {

class TDrawTarget;
class TSymbol;
class TSymbolList;

class TButtonBitmap {
public:
    enum Kind { kNone = 0, kBitmap = 1, kSymbol = 3 };

    TButtonBitmap() = default;
    virtual ~TButtonBitmap() = default;
    TButtonBitmap(const TButtonBitmap&) = delete;
    TButtonBitmap& operator=(const TButtonBitmap&) = delete;

    // Kind 1: the bitmap of that resource number; kind 3: symbol `number` of the list.
    // 1 when loaded; 0 (the picture as it was) for a number <= 0, a missing picture or
    // another kind.
    int Load(int kind, int number, const TSymbolList& symbols);
    // Kind 1 alone, for a button that shows no symbol.
    int LoadBitmap(int number);
    int IsLoaded(int kind) const;
    void Unload();
    int Kind() const { return kind_; }

    // The picture's rectangle centred in r and grown by `grow` on every side; without a
    // picture the empty rectangle at r's centre, grown.
    virtual TIntRect GetPictureRect(const TIntRect& r, int grow) const;
    virtual int IsSuppressed() const { return 0; }
    // Draws the picture in its rectangle within r: a symbol in the text colour, a
    // bitmap's black pixels over what lies there. Nothing without a context or picture.
    void Draw(const TIntRect& r, TDrawTarget* dc) const;
    // The same with a bitmap as large as its proportions let it be within r, centred; a
    // symbol keeps its own size.
    void DrawFitted(const TIntRect& r, TDrawTarget* dc) const;

private:
    int kind_ = kNone;
    const TSymbol* symbol_ = nullptr;  // the list's
    std::optional<TBitmapData> bitmap_;
};

// The rectangle grown by d on every side (shrunk for a negative d).
TIntRect GrowRect(const TIntRect& r, int d);

}  // namespace bw
