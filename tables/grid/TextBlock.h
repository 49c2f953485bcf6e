#pragma once
// Tab-separated text as rows of fields: how the grid reads pasted text.
#include <string>
#include <vector>

namespace bw {

using TTextBlock = std::vector<std::vector<std::string>>;

// CR LF and LF alike end a row; a last line end makes no empty row.
TTextBlock ReadTextBlock(const std::string& text);
// The field count of the widest row.
int TextBlockWidth(const TTextBlock& block);

}  // namespace bw
