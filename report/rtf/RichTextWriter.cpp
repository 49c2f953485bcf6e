#include "report/rtf/RichTextWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/files/Windows1252.h"
#include "core/strings/StringHelpers.h"
#include "platform/SystemInfo.h"
#include "report/SymbolFont.h"

namespace bw {

namespace {

// The font size range of the RTF reader, in half-points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// A bullet is the Symbol font's bullet character.
constexpr const char* kBulletFace = "Symbol";
constexpr const char* kBulletCode = "\xB7";
// A cell whose right edge the document does not know gets this width.
constexpr int kDefaultCellWidth = 1440;
// The screen resolution a picture falls back to when none gives its shown size exactly.
constexpr int kScreenDpi = 96;

bool IsSymbolFace(const std::string& face) { return EqualNoCase(face, "Symbol"); }

int AlignmentFlags(TRichAlignment alignment) {
    switch (alignment) {
        case TRichAlignment::Centre: return 0x1;
        case TRichAlignment::Right: return 0x2;
        case TRichAlignment::Justified: return 0x800;
        case TRichAlignment::Left: break;
    }
    return 0;
}

int TabKind(TRichTabStop::TKind kind) {
    switch (kind) {
        case TRichTabStop::TKind::Right: return 1;
        case TRichTabStop::TKind::Centre: return 2;
        case TRichTabStop::TKind::Decimal: return 3;
        case TRichTabStop::TKind::Left: break;
    }
    return 0;
}

int TabLeader(TRichTabStop::TLeader leader) {
    switch (leader) {
        case TRichTabStop::TLeader::Dots: return 1;
        case TRichTabStop::TLeader::Hyphens: return 2;
        case TRichTabStop::TLeader::Underline: return 4;
        case TRichTabStop::TLeader::None: break;
    }
    return 0;
}

int Effects(const TRichCharFormat& format) {
    int effects = 0;
    if (format.underline) effects |= 0x1;
    if (format.bold) effects |= 0x2;
    if (format.italic) effects |= 0x4;
    if (format.strike) effects |= 0x8;
    if (format.script == TRichScript::Superscript) effects |= 0x10;
    if (format.script == TRichScript::Subscript) effects |= 0x20;
    return effects;
}

uint32_t Be32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The resolution at which the generator gives a picture of `pixels` the natural size
// `twips`, with no scaling (0 in `shown`); otherwise the screen's, and `shown` the size.
void PictureAxis(uint32_t pixels, int twips, int& dpi, int& shown) {
    dpi = kScreenDpi;
    shown = twips;
    if (pixels == 0 || twips <= 0 || pixels > 32767) return;
    const double exact = static_cast<double>(pixels) * 1440.0 / twips;
    for (const double candidate : {std::floor(exact), std::ceil(exact)}) {
        if (candidate < 1 || candidate > 1e6) continue;
        if (plat::MulDiv(static_cast<int>(pixels), 1440, static_cast<int>(candidate)) == twips) {
            dpi = static_cast<int>(candidate);
            shown = 0;
            return;
        }
    }
}

// The style word of a list level (\\levelnfc).
int LevelStyle(TRichNumbering numbering) {
    switch (numbering) {
        case TRichNumbering::UpperRoman: return 1;
        case TRichNumbering::LowerRoman: return 2;
        case TRichNumbering::UpperLetter: return 3;
        case TRichNumbering::LowerLetter: return 4;
        default: return 0;
    }
}

bool IsNumbered(const TRichListItem& item) {
    return item.IsItem() && item.numbering != TRichNumbering::Bullet;
}

class TRichTextRtf {
public:
    explicit TRichTextRtf(TFontFamilyLookup fontFamily) : doc_(RcgOpen(std::move(fontFamily))) {}

    std::string Write(const TRichText& text) {
        Page(text.page);
        Check(RcgInitSect(doc_.get()));
        Check(RcgBeginSectText(doc_.get()));
        const auto& paragraphs = text.paragraphs;
        Lists(paragraphs);
        for (std::size_t i = 0; i < paragraphs.size() && ok_;) {
            if (paragraphs[i].cell.row > 0) {
                i = Row(paragraphs, i);
                continue;
            }
            const TRichParagraph& p = paragraphs[i];
            if (p.pageBreakBefore) Check(RcgInsertBreak(doc_.get(), 2));
            Paragraph(p);
            ++i;
            // The last paragraph needs its mark only to be read back when it is empty.
            if (i < paragraphs.size() || p.runs.empty()) Check(RcgInsertText(doc_.get(), "\r\n"));
        }
        std::string block;
        if (!ok_ || !RcgSaveToMemory(doc_.get(), block)) return {};
        block.pop_back();  // the final zero byte
        return block;
    }

private:
    void Check(int result) { ok_ = ok_ && result != 0; }

    void Page(const TRichPage& page) {
        const auto given = [](int value) { return value > 0 ? value : -1; };
        if (page.paperWidth > 0 || page.paperHeight > 0 || page.landscape)
            Check(RcgPaper(doc_.get(), page.paperWidth, page.paperHeight, page.landscape ? 1 : 0));
        if (page.marginLeft > 0 || page.marginRight > 0 || page.marginTop > 0 || page.marginBottom > 0)
            Check(RcgMargin(doc_.get(), given(page.marginLeft), given(page.marginRight), given(page.marginTop),
                            given(page.marginBottom), -1, -1));
    }

    // The paragraph's format and runs, without its mark.
    void Paragraph(const TRichParagraph& p) {
        TRcgDocument* doc = doc_.get();
        Check(RcgResetParaProp(doc));
        if (const int flags = AlignmentFlags(p.alignment)) Check(RcgParaFlags(doc, flags));
        const auto given = [](int value) { return value != 0 ? value : -1; };
        if (p.leftIndent != 0 || p.rightIndent != 0 || p.firstLineIndent != 0)
            Check(RcgParaIndent(doc, given(p.leftIndent), given(p.rightIndent), given(p.firstLineIndent)));
        if (p.spaceBefore != 0 || p.spaceAfter != 0)
            Check(RcgParaSpace(doc, given(p.spaceBefore), given(p.spaceAfter), -1));
        for (const TRichTabStop& tab : p.tabs)
            Check(RcgParaTabStop(doc, TabKind(tab.kind), tab.position, TabLeader(tab.leader)));
        if (p.list.numbering == TRichNumbering::Bullet)
            Bullet();
        else if (IsNumbered(p.list))
            ListItem(p.list);
        for (const TRichRun& run : p.runs) {
            CharFormat(run.format);
            if (run.picture)
                Picture(*run.picture);
            else
                Text(run.text, IsSymbolFace(run.format.face));
        }
    }

    // The paragraph's bullet as paragraph numbering, after the text that readers without
    // numbering show in its place: the Symbol font's bullet and a tab.
    void Bullet() {
        TRcgDocument* doc = doc_.get();
        Check(RcgBeginGroup(doc, "pntext", 0));
        Check(RcgTextFont(doc, kBulletFace, 0, 0, 1));
        Check(RcgInsertText(doc, kBulletCode));
        Check(RcgWriteControl(doc, "tab", 0, 0));
        Check(RcgEndGroup(doc));
        Check(RcgBeginGroup(doc, "pn", 1));
        Check(RcgWriteControl(doc, "pnlvlblt", 0, 0));
        Check(RcgWriteControl(doc, "pnf", 1, FaceIndex(kBulletFace)));
        Check(RcgWriteControl(doc, "pnindent", 1, kBulletHang));
        Check(RcgWriteControl(doc, "pnhang", 0, 0));
        Check(RcgBeginGroup(doc, "pntxtb", 0));
        Check(RcgInsertText(doc, kBulletCode));
        Check(RcgEndGroup(doc));
        Check(RcgEndGroup(doc));
    }

    // The list table: a list for each list of the text's numbered items, with the style
    // of each level its first item there gives.
    void Lists(const std::vector<TRichParagraph>& paragraphs) {
        std::map<int, TRcgList> lists;
        std::map<int, std::vector<bool>> given;
        for (const TRichParagraph& p : paragraphs) {
            const TRichListItem& item = p.list;
            if (!IsNumbered(item) || item.level < 0 || item.level >= 9) continue;
            const auto level = static_cast<std::size_t>(item.level);
            TRcgList& list = lists[item.list];
            std::vector<bool>& known = given[item.list];
            if (list.levels.size() <= level) {
                list.levels.resize(level + 1, TRcgListLevel{0, 1, "", "."});
                known.resize(level + 1, false);
            }
            if (known[level]) continue;
            known[level] = true;
            list.levels[level] = {LevelStyle(item.numbering), item.start, ToWindows1252(item.before),
                                  ToWindows1252(item.after)};
        }
        for (auto& [number, list] : lists) listNumbers_[number] = RcgAddList(doc_.get(), std::move(list));
    }

    // A numbered item: its list and level, and the number it shows as text for readers
    // without lists. A deeper level counts from its start again after an item above it.
    void ListItem(const TRichListItem& item) {
        const auto found = listNumbers_.find(item.list);
        if (found == listNumbers_.end()) return;
        auto& counts = counts_[item.list];
        counts.erase(counts.upper_bound(item.level), counts.end());
        const auto [count, first] = counts.try_emplace(item.level, item.start);
        if (!first) ++count->second;
        const std::string number =
            item.before + ListNumberText(item.numbering, count->second) + item.after;
        Check(RcgParaListItem(doc_.get(), found->second, item.level, ToWindows1252(number)));
    }

    // The font-table index of a face the document already uses.
    int FaceIndex(const std::string& face) const {
        const auto& fonts = doc_->fonts;
        const auto found =
            std::find_if(fonts.begin(), fonts.end(), [&](const TRcgFontEntry& f) { return EqualNoCase(f.face, face); });
        return static_cast<int>(found - fonts.begin());
    }

    // The rows of a table from paragraph `first` on; answers the index after them.
    std::size_t Row(const std::vector<TRichParagraph>& paragraphs, std::size_t first) {
        const int row = paragraphs[first].cell.row;
        std::size_t end = first;
        while (end < paragraphs.size() && paragraphs[end].cell.row == row) ++end;
        // A cell is a run of paragraphs of the same cell number.
        std::vector<std::size_t> cellStarts;
        for (std::size_t i = first; i < end; ++i)
            if (i == first || paragraphs[i].cell.cell != paragraphs[i - 1].cell.cell) cellStarts.push_back(i);
        cellStarts.push_back(end);

        TRcgDocument* doc = doc_.get();
        // The row's group ends the formats set inside it.
        const std::optional<TRichCharFormat> outside = current_;
        Check(RcgBeginTableRow(doc, 0, 0, 0, 0, 0));
        int right = 0;
        for (std::size_t c = 0; c + 1 < cellStarts.size(); ++c) {
            const int edge = paragraphs[cellStarts[c]].cell.rightEdge;
            const int width = edge != 0 ? edge - right : kDefaultCellWidth;
            Check(RcgNextCellInfo(doc, width, 0, 0, kRtfWhite, 0, 0, 0, 0, 0));
            right += width;
        }
        for (std::size_t c = 0; c + 1 < cellStarts.size() && ok_; ++c) {
            Check(RcgBeginCellText(doc));
            for (std::size_t i = cellStarts[c]; i < cellStarts[c + 1]; ++i) {
                if (i > cellStarts[c]) Check(RcgInsertText(doc, "\r\n"));
                Paragraph(paragraphs[i]);
            }
            Check(RcgEndCellText(doc));
        }
        Check(RcgEndTableRow(doc));
        current_ = outside;
        return end;
    }

    void CharFormat(const TRichCharFormat& format) {
        if (current_ == format) return;
        TRcgDocument* doc = doc_.get();
        const int halfPoints =
            std::clamp(static_cast<int>(std::lround(format.pointSize * 2)), kMinHalfPoints, kMaxHalfPoints);
        Check(RcgResetTextProp(doc));
        Check(
            RcgTextFont(doc, ToWindows1252(format.face), halfPoints % 2 == 0 ? halfPoints / 2 : 0, Effects(format), 1));
        if (halfPoints % 2 != 0) Check(RcgWriteControl(doc, "fs", 1, halfPoints));
        if (format.colour) Check(RcgTextColor(doc, *format.colour, 1));
        current_ = format;
    }

    // Characters of the ANSI code page (of the Symbol font's codes, in that face) go as
    // bytes, all others as Unicode words with a '?' for readers that know none.
    void Text(std::string_view utf8, bool symbol) {
        TRcgDocument* doc = doc_.get();
        const std::string bytes = ToWindows1252(utf8);
        std::string pending;
        const auto flush = [&] {
            if (!pending.empty()) Check(RcgInsertText(doc, pending));
            pending.clear();
        };
        for (std::size_t at = 0, i = 0; at < utf8.size(); ++i) {
            const std::size_t start = at;
            const char32_t c = DecodeChar(utf8, at);
            if (c == '\n') {
                flush();
                Check(RcgWriteControl(doc, "line", 0, 0));
                continue;
            }
            if (c < 0x20 && c != '\t') continue;
            const char b = bytes[i];
            const bool direct = symbol
                                    ? SymbolCodeToUtf8(static_cast<unsigned char>(b)) == utf8.substr(start, at - start)
                                    : b != '?' || c == '?';
            if (direct) {
                pending.push_back(b);
                continue;
            }
            flush();
            if (c > 0xFFFF) {
                Unicode(0xD800 + ((c - 0x10000) >> 10));
                Unicode(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                Unicode(c);
            }
        }
        flush();
    }

    // One UTF-16 unit as the signed 16-bit value of the \u word.
    void Unicode(char32_t unit) {
        const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
        Check(RcgWriteControl(doc_.get(), "u", 1, value));
        Check(RcgInsertText(doc_.get(), "?"));
    }

    // A picture the generator refuses (a PNG image's header not one) is left out of the
    // document.
    void Picture(const TRichPicture& picture) {
        if (picture.kind != TRichPictureKind::Png) return KeptPicture(picture);
        const std::string& png = picture.bytes;
        const bool header = png.size() >= 24;
        int dpiX = 0, dpiY = 0, width = 0, height = 0;
        PictureAxis(header ? Be32(png, 16) : 0, picture.widthTwips, dpiX, width);
        PictureAxis(header ? Be32(png, 20) : 0, picture.heightTwips, dpiY, height);
        if (!RcgPastePng(doc_.get(), png, dpiX, dpiY, width, height)) RcgClearError(doc_.get());
    }

    // Written as it was read; a size it did not give of its own is the one it is shown
    // at (a JPEG image at 96 pixels per inch).
    void KeptPicture(const TRichPicture& picture) {
        const bool image = picture.kind == TRichPictureKind::Jpeg;
        const auto own = [image](int given, int twips) {
            return given > 0 ? given : static_cast<int>(int64_t{twips} * (image ? kScreenDpi : 2540) / 1440);
        };
        if (!RcgPasteKeptPicture(doc_.get(), picture.kind, picture.bytes, own(picture.sourceWidth, picture.widthTwips),
                                 own(picture.sourceHeight, picture.heightTwips), picture.mappingMode, picture.widthTwips,
                                 picture.heightTwips))
            RcgClearError(doc_.get());
    }

    std::unique_ptr<TRcgDocument> doc_;
    std::map<int, int> listNumbers_;             // the text's list -> the list table's
    std::map<int, std::map<int, int>> counts_;   // the text's list -> level -> its last number
    // The character format in force; at first the reader's default.
    std::optional<TRichCharFormat> current_ = TRichCharFormat{};
    bool ok_ = true;
};

}  // namespace

std::string ListNumberText(TRichNumbering numbering, int number) {
    const bool upper = numbering == TRichNumbering::UpperLetter || numbering == TRichNumbering::UpperRoman;
    const bool letters = numbering == TRichNumbering::UpperLetter || numbering == TRichNumbering::LowerLetter;
    const bool roman = numbering == TRichNumbering::UpperRoman || numbering == TRichNumbering::LowerRoman;
    if (letters && number > 0) {
        // A, ..., Z, AA, AB, ...
        std::string text;
        for (int n = number; n > 0; n = (n - 1) / 26) text.insert(text.begin(), static_cast<char>((upper ? 'A' : 'a') + (n - 1) % 26));
        return text;
    }
    if (roman && number > 0 && number < 4000) {
        static constexpr std::pair<int, const char*> kNumerals[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                                   {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                                   {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                                   {1, "i"}};
        std::string text;
        int n = number;
        for (const auto& [value, numeral] : kNumerals)
            for (; n >= value; n -= value) text += numeral;
        if (upper)
            for (char& c : text) c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    return std::to_string(number);
}

std::string RichTextToRtf(const TRichText& text, TFontFamilyLookup fontFamily) {
    return TRichTextRtf(std::move(fontFamily)).Write(text);
}

}  // namespace bw
