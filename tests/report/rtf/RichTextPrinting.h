/*
 * Gives GoogleTest readable text for paragraphs, list items and runs when a comparison fails. The
 * framework finds these overloads by argument-dependent lookup, so they must stay in the namespace
 * of their types. The paragraph's overload prints its own format and hands its list item and runs
 * to the other two.
 */
#pragma once
// What a failed comparison of rich-text documents shows of their runs and paragraphs.
#include <ostream>
#include <string>

#include "report/rtf/RichText.h"

namespace bw {

inline void PrintTo(const TRichRun& run, std::ostream* os) {
    // A picture run shows only its size, so runs that differ in image bytes or kind print alike.
    const TRichCharFormat& f = run.format;
    *os << (run.picture ? "[picture " + std::to_string(run.picture->widthTwips) + "x" +
                              std::to_string(run.picture->heightTwips) + "]"
                        : "\"" + run.text + "\"")
        << " " << f.face << " " << f.pointSize << (f.bold ? " b" : "") << (f.italic ? " i" : "")
        << (f.underline ? " ul" : "") << (f.strike ? " strike" : "") << " script" << static_cast<int>(f.script)
        << (f.colour ? " colour " + std::to_string(*f.colour) : "");
}

inline void PrintTo(const TRichListItem& item, std::ostream* os) {
    if (!item.IsItem()) return;
    *os << "list " << item.list << " numbering " << static_cast<int>(item.numbering) << " level " << item.level
        << " start " << item.start << " \"" << item.before << "#" << item.after << "\"";
}

// Tab stops appear only as a count and the cell's edge not at all, so paragraphs differing just
// there print the same.
inline void PrintTo(const TRichParagraph& p, std::ostream* os) {
    *os << "align " << static_cast<int>(p.alignment) << " li " << p.leftIndent << " ri " << p.rightIndent << " fi "
        << p.firstLineIndent << " sb " << p.spaceBefore << " sa " << p.spaceAfter << " tabs " << p.tabs.size()
        << (p.pageBreakBefore ? " page" : "") << " ";
    PrintTo(p.list, os);
    *os << " cell " << p.cell.row << "/" << p.cell.cell << ":";
    for (const TRichRun& run : p.runs) {
        *os << "\n  ";
        PrintTo(run, os);
    }
}

}  // namespace bw
