#pragma once
// Converts a file with LibreOffice (soffice --headless --convert-to), an independent
// reader of the program's documents and tables. soffice runs without a shell, with its
// home and user profile in a folder of its own, and is stopped when it takes too long.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// Whether soffice is on the PATH.
bool OfficeIsInstalled();

// The bytes of `file` converted to `format` (e.g. "txt:Text", "html", "csv"), read with
// `importFilter` when it is not empty; nothing when the conversion failed.
std::optional<std::string> ConvertWithOffice(const std::filesystem::path& file, const std::string& format,
                                             const std::string& importFilter = {});

}  // namespace bw::test
