#pragma once
// Where the settings live and the open-key primitives under the typed operations.
// The whole tree below the application's key is kept in one file under the user's
// configuration folder; every change rewrites it atomically (temporary file, sync,
// rename), so a crash leaves either the old or the new file. A damaged file reads as
// far as it parses and is rewritten whole on the next change; a file that cannot be
// read at all is never overwritten (writes then fail).
#include <cstdint>
#include <string>

namespace bw {

// The application's key below the user's settings; the store reads and writes only below it.
inline constexpr const char* kApplicationKey = "Corvantis\\Braceworks";

// $XDG_CONFIG_HOME (or ~/.config) / Corvantis / Braceworks.conf
std::string DefaultSettingsFile();
// Points the store at another file (tests use a temporary folder); empty: the default.
void SetSettingsFile(const std::string& path);
std::string SettingsFile();

// Uses a settings file for the lifetime of the scope and then restores the previous one.
class ScopedSettingsFile {
public:
    explicit ScopedSettingsFile(const std::string& path);
    ~ScopedSettingsFile();
    ScopedSettingsFile(const ScopedSettingsFile&) = delete;
    ScopedSettingsFile& operator=(const ScopedSettingsFile&) = delete;

private:
    std::string previous_;
};

// Holds back the file writes of the values stored while it lives and writes the file
// once at the end: every single write syncs the whole file, and the program stores
// many values at exit. Batches nest; the outermost one writes.
class TSettingsBatch {
public:
    TSettingsBatch();
    ~TSettingsBatch();
    TSettingsBatch(const TSettingsBatch&) = delete;
    TSettingsBatch& operator=(const TSettingsBatch&) = delete;
    // Writes what is held back now; false when the file could not be written.
    bool Finish();

private:
    bool finished_ = false;
    bool ok_ = true;
};

// An open section. Opening for writing creates the section and its parents.
class TSettingsKey {
public:
    static TSettingsKey Open(const std::string& section, bool forWriting);
    bool IsOpen() const { return open_; }
    const std::string& Section() const { return section_; }

private:
    std::string section_;
    bool open_ = false;
};

// A stored value: its type and its bytes (text as UTF-8, a double word as 4
// little-endian bytes).
enum class TSettingsType : uint8_t { Text = 1, Binary = 3, Dword = 4 };
struct TSettingsValue {
    TSettingsType type = TSettingsType::Text;
    std::string data;
};

// The value of that name in the section; false when the section or value is missing.
bool FetchSettingsValue(const std::string& section, const std::string& name, TSettingsValue& value);
// Stores the value, creating the section; false when the file could not be written
// (the store then holds what the file holds).
bool StoreSettingsValue(const std::string& section, const std::string& name, const TSettingsValue& value);
// Removes a section and everything below it; the empty name removes them all.
// False when the section does not exist or the file could not be written.
bool RemoveSettingsSection(const std::string& section);

// Reading requires a double-word value of exactly 4 bytes.
bool RegReadDword(const TSettingsKey& key, const std::string& name, uint32_t& value);
bool RegWriteDword(const TSettingsKey& key, const std::string& name, uint32_t value);

}  // namespace bw
