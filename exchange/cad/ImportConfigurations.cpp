/*
 * Turns file coordinates into the program's axes and metres by a numbered list of configurations
 * kept in the settings. InitImportExchange loads the list and ExitImportExchange saves it. A file
 * format is tied to one configuration number stored under the format's name: SetImportFormat names
 * the format, and the next call of Current looks the number up. MapX, MapY and MapZ go through
 * Current unless raw values are asked for, so they follow that choice. Configurations and bindings
 * are numbered from 1, with 0 for none.
 */
#include "exchange/cad/ImportConfigurations.h"

#include <new>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "exchange/cad/DxfGeometry.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr const char* kSection = "Import Configurations";
constexpr const char* kCountName = "NumOfConfigs";
// A count beyond this is no list the dialog could have made: the value is damaged.
constexpr int32_t kMostConfigurations = 1000;

std::string ValueName(int i, const char* suffix) { return std::to_string(i) + suffix; }

TImportConfiguration ReadConfiguration(int i) {
    TImportConfiguration c;
    c.name = GetProfileText(kSection, ValueName(i, "-Name"), GetStrMenuText(texts::ImportTexts::Unnamed));
    // Integer values hold 16 bits.
    auto integer = [i](const char* suffix, int16_t fallback) {
        // The stored number is cut to its low 16 bits, so 65535 comes back as -1.
        return static_cast<int32_t>(static_cast<int16_t>(GetProfileInteger(kSection, ValueName(i, suffix), fallback)));
    };
    auto shortValue = [i](const char* suffix, int16_t fallback) {
        return static_cast<int32_t>(GetProfileShort(kSection, ValueName(i, suffix), fallback));
    };
    c.units = integer("-Units", 2);
    c.xDir = integer("-XDir", 0);
    c.xPos = shortValue("-XPos", 1);
    c.yDir = integer("-YDir", 1);
    c.yPos = shortValue("-YPos", 1);
    c.zDir = integer("-ZDir", 2);
    c.zPos = shortValue("-ZPos", 1);
    c.revU = shortValue("-RevU", 0);
    c.revW = shortValue("-RevW", 0);
    c.swapUW = shortValue("-SwapUW", 0);
    c.arcRes = GetProfileFloat(kSection, ValueName(i, "-ArcRes"), 0.002f);
    return c;
}

bool WriteConfiguration(int i, const TImportConfiguration& c) {
    // &= does not stop at a failure, so the remaining values are still written. Each value must
    // use the same kind of call here as in ReadConfiguration.
    bool ok = WriteProfileText(kSection, ValueName(i, "-Name"), c.name);
    ok &= WriteProfileInteger(kSection, ValueName(i, "-Units"), static_cast<int16_t>(c.units));
    ok &= WriteProfileInteger(kSection, ValueName(i, "-XDir"), static_cast<int16_t>(c.xDir));
    ok &= WriteProfileShort(kSection, ValueName(i, "-XPos"), static_cast<int16_t>(c.xPos));
    ok &= WriteProfileInteger(kSection, ValueName(i, "-YDir"), static_cast<int16_t>(c.yDir));
    ok &= WriteProfileShort(kSection, ValueName(i, "-YPos"), static_cast<int16_t>(c.yPos));
    ok &= WriteProfileInteger(kSection, ValueName(i, "-ZDir"), static_cast<int16_t>(c.zDir));
    ok &= WriteProfileShort(kSection, ValueName(i, "-ZPos"), static_cast<int16_t>(c.zPos));
    ok &= WriteProfileShort(kSection, ValueName(i, "-RevU"), static_cast<int16_t>(c.revU));
    ok &= WriteProfileShort(kSection, ValueName(i, "-RevW"), static_cast<int16_t>(c.revW));
    ok &= WriteProfileShort(kSection, ValueName(i, "-SwapUW"), static_cast<int16_t>(c.swapUW));
    ok &= WriteProfileFloat(kSection, ValueName(i, "-ArcRes"), static_cast<float>(c.arcRes));
    return ok;
}

}  // namespace

// The factor takes a file length to metres: with code 0, 2500 becomes 2.5. Code 2 and unknown
// codes give exactly 1.0, which KeepsFilePoints compares against.
double ImportUnitFactor(int32_t units) {
    switch (units) {
        case 0: return 0.001;
        case 1: return 0.01;
        case 3: return 0.30480000000029017;  // the program's foot, kept as it always was
        case 4: return 0.02539999999997257;
        default: return 1.0;
    }
}

TImportOptions::TImportOptions() { CreateDefaultImportConfigurations(); }

void TImportOptions::Reset() {
    CreateDefaultImportConfigurations();
    bindings_.clear();
    formatName_.clear();
    formatKind_ = 0;
    binding_ = 0;
    current_ = 1;
    bound_ = false;
}

TImportConfiguration TImportOptions::GetConfiguration(int i) const {
    if (i < 1 || i > GetConfigurationCount()) i = 1;
    return configurations_.empty() ? TImportConfiguration{} : configurations_[static_cast<size_t>(i - 1)];
}

int TImportOptions::AddImportConfiguration() {
    try {
        // If memory runs out the list is unchanged, which the caller can tell from a count that
        // has not grown.
        configurations_.emplace_back();
    } catch (const std::bad_alloc&) {
    }
    return GetConfigurationCount();
}

void TImportOptions::DeleteImportConfiguration(int k) {
    const int count = GetConfigurationCount();
    if (k < 1 || k > count) return;
    for (auto& b : bindings_) {
        if (b.configuration == k) b.configuration = 1;
    }
    configurations_.erase(configurations_.begin() + (k - 1));
    // The selection stays at k, where the next entry has moved up, or goes to the last one: with
    // three entries, deleting 2 or 3 selects 2. An emptied list gives 0, which BindCurrentFormat
    // turns into 1.
    current_ = k <= GetConfigurationCount() ? k : GetConfigurationCount();
}

void TImportOptions::CreateDefaultImportConfigurations() {
    TImportConfiguration first;
    first.name = GetStrMenuText(texts::ImportTexts::DefaultOther);
    // Y is taken from the file's z and Z from its y: for the file point (1, 2, 3), Y comes from 3
    // and Z from 2.
    first.yDir = 2;
    first.zDir = 1;
    first.zPos = 0;
    // The program's own axes in metres, unturned and unmirrored: its own drawings read back
    // as they were written.
    TImportConfiguration second;
    second.name = GetStrMenuText(texts::ImportTexts::DefaultOwn);
    second.zPos = 0;
    configurations_ = {first, second};
}

bool TImportConfiguration::KeepsFilePoints() const {
    return ImportUnitFactor(units) == 1.0 && xDir == 0 && xPos != 0 && yDir == 1 && yPos != 0 && zDir == 2 &&
           zPos == 0;
}

int TImportOptions::FirstKeepingFilePoints() const {
    for (int i = 1; i <= GetConfigurationCount(); ++i)
        if (configurations_[static_cast<size_t>(i - 1)].KeepsFilePoints()) return i;
    return 0;
}

int TImportOptions::AddFormatBinding(const std::string& formatName, int32_t& configNumber) {
    // The number passed in is replaced by the one stored under the format's name, or by 1 when
    // there is none, even if the binding then cannot be added.
    configNumber = static_cast<int32_t>(GetProfileDword(kSection, formatName, 1));
    try {
        bindings_.push_back({formatName, configNumber});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return GetBindingCount();
}

void TImportOptions::LoadImportConfigurations() {
    const auto count = static_cast<int32_t>(GetProfileDword(kSection, kCountName, 0));
    // A missing count reads as 0 and one above 2147483647 turns negative; both lead to the default
    // list.
    if (count <= 0 || count > kMostConfigurations) {
        CreateDefaultImportConfigurations();
    } else {
        std::vector<TImportConfiguration> read;
        read.reserve(static_cast<size_t>(count));
        for (int i = 1; i <= count; ++i) read.push_back(ReadConfiguration(i));
        configurations_ = std::move(read);
    }
    bindings_.clear();
}

bool TImportOptions::SaveImportConfigurations() const {
    TSettingsBatch batch;
    // Entries of a longer list saved earlier may remain in the settings; loading stops at this
    // count.
    bool ok = WriteProfileDword(kSection, kCountName, static_cast<uint32_t>(GetConfigurationCount()));
    for (int i = 1; i <= GetConfigurationCount(); ++i) ok &= WriteConfiguration(i, configurations_[size_t(i - 1)]);
    for (const auto& b : bindings_) ok &= WriteProfileDword(kSection, b.formatName, static_cast<uint32_t>(b.configuration));
    // Finish stands first so that it is called even after a failed write.
    return batch.Finish() && ok;
}

void TImportOptions::SetImportFormat(const std::string& name, int kind) {
    formatName_ = name;
    formatKind_ = kind;
}

void TImportOptions::BindCurrentFormat() {
    // Binds once until Reset, which also clears the name, so a format has to be named after Reset
    // and before the first mapping.
    if (!bound_ && !formatName_.empty()) {
        int32_t number = current_;
        binding_ = AddFormatBinding(formatName_, number);
        current_ = number;
        bound_ = true;
    }
    // Checked at every call, since the stored number may lie past the end of the list and the list
    // may have shrunk.
    if (current_ < 1 || current_ > GetConfigurationCount()) current_ = 1;
}

// If a named format is not bound yet, the choice lasts only until BindCurrentFormat puts the
// stored number in its place.
void TImportOptions::SelectConfiguration(int k) {
    current_ = k;
    if (binding_ >= 1 && binding_ <= GetBindingCount()) bindings_[size_t(binding_ - 1)].configuration = k;
}

TImportConfiguration& TImportOptions::Current() {
    BindCurrentFormat();
    // Comes after the binding, which has already set current_ to 1 for an empty list, so the index
    // below is 0 and valid.
    if (configurations_.empty()) CreateDefaultImportConfigurations();
    return configurations_[static_cast<size_t>(current_ - 1)];
}

double TImportOptions::UnitFactor() { return ImportUnitFactor(Current().units); }

double MapFileAxis(int32_t axis, bool negate, double unitFactor, double x, double y, double z) {
    // An axis other than 0 or 1 means z. Axis 1, negated, with factor 0.001 turns y = 2500 into
    // -2.5.
    const double v = axis == 0 ? x : axis == 1 ? y : z;
    return (negate ? -v : v) * unitFactor;
}

double TImportOptions::MapX(double x, double y, double z, int raw) {
    if (raw) return x;
    const TImportConfiguration& c = Current();
    return MapFileAxis(c.xDir, c.xPos == 0, UnitFactor(), x, y, z);
}

double TImportOptions::MapY(double x, double y, double z, int raw) {
    if (raw) return y;
    const TImportConfiguration& c = Current();
    return MapFileAxis(c.yDir, c.yPos == 0, UnitFactor(), x, y, z);
}

// The Z sign is kept the other way round: 1 negates.
double TImportOptions::MapZ(double x, double y, double z, int raw) {
    if (raw) return z;
    const TImportConfiguration& c = Current();
    return MapFileAxis(c.zDir, c.zPos != 0, UnitFactor(), x, y, z);
}

// The first call builds the object, and its constructor already fetches menu texts for the default
// list.
TImportOptions& ImportOptions() {
    static TImportOptions options;
    return options;
}

void InitImportExchange() {
    ClearDXFGeometry();
    ImportOptions().LoadImportConfigurations();
}

void ExitImportExchange() { ImportOptions().SaveImportConfigurations(); }

}  // namespace bw
