#pragma once
// Import configurations: named sets of parameters that turn the coordinates of a CAD file
// into model coordinates (the file's length unit, which file axis feeds each model axis
// and with which sign, the length of the straight pieces that replace arcs). One list for
// the whole program, kept in the settings between runs; one entry is current for the file
// format being imported, and the readers map every point through it.
#include <cstdint>
#include <string>
#include <vector>

namespace bw {

struct TImportConfiguration {
    std::string name;
    int32_t units = 2;  // 0 mm, 1 cm, 2 metres, 3 feet, 4 inches
    int32_t xDir = 0;   // file axis that gives the model X: 0 x, 1 y, 2 z
    int32_t xPos = 1;   // 1 positive, 0 negative
    int32_t yDir = 1;
    int32_t yPos = 1;
    int32_t zDir = 2;
    int32_t zPos = 1;  // applied in the opposite sense: 1 negates
    int32_t revU = 0;  // the three surface-ordering options are kept for the IGES format
    int32_t revW = 0;
    int32_t swapUW = 0;
    double arcRes = 0.002;  // arc segment length, metres

    // Model coordinates are the file's, in metres.
    bool KeepsFilePoints() const;

    bool operator==(const TImportConfiguration&) const = default;
};

struct TImportFormatBinding {
    std::string formatName;
    int32_t configuration = 1;
};

namespace ImportFormatKind {
constexpr int Iges = 1;
constexpr int Dxf = 2;
}  // namespace ImportFormatKind

// Metres per file unit of a Units value; 1 for a value outside the table.
double ImportUnitFactor(int32_t units);
// One model coordinate in metres from a file point: file axis `axis` (0 x, 1 y, 2 z),
// negated or not, times the unit factor.
double MapFileAxis(int32_t axis, bool negate, double unitFactor, double x, double y, double z);

// The configurations, the format bindings and the current choice of the Import Options
// dialog. Configuration and binding numbers are 1-based; entry 1 is the default
// configuration, which cannot be deleted.
class TImportOptions {
public:
    TImportOptions();

    // --- the list
    int GetConfigurationCount() const { return static_cast<int>(configurations_.size()); }
    // A copy of configuration i; of configuration 1 when i is outside the list.
    TImportConfiguration GetConfiguration(int i) const;
    // Configuration i itself (1..count).
    TImportConfiguration& Configuration(int i) { return configurations_[static_cast<size_t>(i - 1)]; }
    // Appends an empty record; the new count, or the old one when the list cannot grow.
    int AddImportConfiguration();
    // Bindings that name k go to 1, the records after k move down, and the current
    // configuration becomes k (the new last one when k was last). Nothing outside 1..count.
    void DeleteImportConfiguration(int k);
    // The first configuration that keeps the file's points as they are; 0 for none.
    int FirstKeepingFilePoints() const;
    // The two built-in configurations in place of the list.
    void CreateDefaultImportConfigurations();

    int GetBindingCount() const { return static_cast<int>(bindings_.size()); }
    const TImportFormatBinding& Binding(int i) const { return bindings_[static_cast<size_t>(i - 1)]; }
    // Appends a binding of the format to the configuration stored in the settings under
    // the format's name (1 when none); configNumber receives it. The new binding's number,
    // or 0 when the list cannot grow.
    int AddFormatBinding(const std::string& formatName, int32_t& configNumber);

    // Settings section "Import Configurations". Loading also empties the bindings.
    void LoadImportConfigurations();
    bool SaveImportConfigurations() const;

    // --- the current choice
    // The bound flag stays as it is: only the first format set is ever bound.
    void SetImportFormat(const std::string& name, int kind);
    const std::string& FormatName() const { return formatName_; }
    int FormatKind() const { return formatKind_; }
    // Binds the current format once, the first time a format is set.
    void BindCurrentFormat();
    int CurrentNumber() const { return current_; }
    // Makes configuration k current and, when the format is bound, binds the format to it.
    void SelectConfiguration(int k);
    // The current configuration (configuration 1 when the number is outside the list).
    TImportConfiguration& Current();

    // Metres per file unit of the current configuration.
    double UnitFactor();
    // Model coordinate in metres from a file point in file units; raw gives the file's
    // coordinate unchanged.
    double MapX(double x, double y, double z, int raw = 0);
    double MapY(double x, double y, double z, int raw = 0);
    double MapZ(double x, double y, double z, int raw = 0);
    double ArcSegmentLength() { return Current().arcRes; }
    void SetArcSegmentLength(double metres) { Current().arcRes = metres; }

    // Back to the state of a fresh start: built-ins, no bindings, nothing current.
    void Reset();

private:
    std::vector<TImportConfiguration> configurations_;
    std::vector<TImportFormatBinding> bindings_;
    std::string formatName_;
    int formatKind_ = 0;
    int binding_ = 0;
    int current_ = 1;
    bool bound_ = false;
};

// The program's one set of import options.
TImportOptions& ImportOptions();

// Start-up: empties the drawing geometry store and loads the configurations. Shut-down:
// saves them.
void InitImportExchange();
void ExitImportExchange();

}  // namespace bw
