#pragma once
// The typed preferences of the program. Every value lives in a section (a key below
// the application's key; a backslash in a section name names a sub-key) under a value
// name, which is kept verbatim, backslashes included. Getters return their default
// whenever the stored value is missing, of another type or of the wrong size; binary
// values are the little-endian images of their records and are accepted only at their
// exact size. Writers return false when the store refuses the write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/files/Colour.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"

namespace bw {

std::string GetProfileText(const std::string& section, const std::string& name,
                           const std::string& defaultValue = {});
bool WriteProfileText(const std::string& section, const std::string& name, const std::string& value);

// Integers are written as 16-bit values, stored sign-extended as a double word.
int32_t GetProfileInteger(const std::string& section, const std::string& name, int16_t defaultValue);
bool WriteProfileInteger(const std::string& section, const std::string& name, int16_t value);
int16_t GetProfileShort(const std::string& section, const std::string& name, int16_t defaultValue);
bool WriteProfileShort(const std::string& section, const std::string& name, int16_t value);

// The setting "Analysis Threads": the threads the analysis, the check and auto design run
// on; missing or below 1: one per core.
int AnalysisThreadsSetting();

uint32_t GetProfileDword(const std::string& section, const std::string& name, uint32_t defaultValue);
bool WriteProfileDword(const std::string& section, const std::string& name, uint32_t value);

float GetProfileFloat(const std::string& section, const std::string& name, float defaultValue);
bool WriteProfileFloat(const std::string& section, const std::string& name, float value);

TIntRect GetProfileRect(const std::string& section, const std::string& name, const TIntRect& defaultValue);
bool ReadProfileRect(const std::string& section, const std::string& name, TIntRect& rect);
bool WriteProfileRect(const std::string& section, const std::string& name, const TIntRect& rect);

// Accepted only with a point size of 1 to 72.
TFontSpec GetProfileFontSpec(const std::string& section, const std::string& name,
                             const TFontSpec& defaultValue);
bool ReadProfileFontSpec(const std::string& section, const std::string& name, TFontSpec& fontRecord);
bool WriteProfileFontSpec(const std::string& section, const std::string& name, const TFontSpec& fontRecord);

bool ReadProfileLogFont(const std::string& section, const std::string& name, TLogFont& font);
bool WriteProfileLogFont(const std::string& section, const std::string& name, const TLogFont& font);

// Accepted only with style 0 or 1 and 0 to 20 decimals.
TNumericsFormat GetProfileNumberFormat(const std::string& section, const std::string& name,
                                       const TNumericsFormat& defaultValue);
bool ReadProfileNumberFormat(const std::string& section, const std::string& name, TNumericsFormat& format);
bool WriteProfileNumberFormat(const std::string& section, const std::string& name,
                              const TNumericsFormat& format);

// Stored as a double word of the channels' high bytes (red lowest) and the flag's low
// byte on top, so reading gives each channel as a multiple of 256.
TColour GetProfileColour(const std::string& section, const std::string& name, const TColour& defaultValue);
bool WriteProfileColour(const std::string& section, const std::string& name, const TColour& colour);
uint32_t EncodeColourDword(const TColour& colour);
TColour DecodeColourDword(uint32_t value);

// Copies the stored bytes into record only when there are exactly `size` of them.
bool ReadProfileBinary(const std::string& section, const std::string& name, void* record, std::size_t size);
bool WriteProfileBinary(const std::string& section, const std::string& name, const void* record,
                        std::size_t size);

bool ProfileValueExists(const std::string& section, const std::string& name);
// The name of the version value of a group of settings: name + "_Version".
std::string VersionValueName(const std::string& name);
// Removes the section with its sub-keys and values; the empty name removes every section.
bool DeleteProfileSection(const std::string& section);

}  // namespace bw
