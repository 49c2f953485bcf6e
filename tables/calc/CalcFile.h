#pragma once
// The calculation file (.clc): plain Windows-1252 text, no header, one line per sheet row
// holding its Equation, Result and Comments texts separated by tabs, every line ended by
// CR LF; a line break inside a cell is written as a blank.
#include <string>
#include <string_view>
#include <vector>

#include "tables/calc/CalcSheet.h"

namespace bw {

// A file larger than this is no calculation sheet.
constexpr std::size_t kMaxCalcFileBytes = 1024u * 1024u;

std::string EncodeCalcFile(const std::vector<TCalcRow>& rows);
// False for bytes that are no sheet (a NUL byte, too many bytes or more rows than a sheet
// holds); rows then untouched.
// Missing fields read empty; fields beyond the third are ignored.
bool DecodeCalcFile(std::string_view bytes, std::vector<TCalcRow>& rows);

// The file error code of reading or writing (0 on success). A file that is no text gives
// kCalcFileNotText. Writing goes to a temporary beside the target, which replaces the
// target only when every byte was written and the file closed well.
constexpr int kCalcFileNotText = -1;
int ReadCalcFile(const std::string& path, std::vector<TCalcRow>& rows);
int WriteCalcFile(const std::string& path, const std::vector<TCalcRow>& rows);

}  // namespace bw
