#include "controls/TextDialogs.h"

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

std::string Line(TTextId label, const std::string& value = {}) { return GetStrMenuText(label) + value; }
// Memory figures can pass the 32-bit range: written as whole numbers of any size.
std::string Arg(TTextId line, uint64_t n) { return FormatStrMenuText(line, std::to_string(n)); }

std::string OsName(int kind) {
    switch (kind) {
        case 1: return "NT 3.51";
        case 2: return "NT 4.0";
        case 3: return "Windows 95";
        case 4: return "Windows 98";
        case 5: return "NT 5.0";
        default: return {};
    }
}

}  // namespace

std::string ProgramBuildDate() {
    // __DATE__ is "Mmm dd yyyy" with a space before a one-digit day.
    std::string date = __DATE__;
    if (date.size() > 4 && date[4] == ' ') date.erase(4, 1);
    return date;
}

TSystemFacts ReadSystemFacts() {
    TSystemFacts facts;
    // The kind is the drawing layer's compatibility code; the name says what runs.
    facts.osKind = plat::GetSystemInfo().osKind;
    facts.osName = plat::GetSystemInfo().osName;
    const plat::MemoryStatus m = plat::ReadMemoryStatus();
    facts.memoryLoad = m.load;
    facts.totalPhysical = m.totalPhysical;
    facts.availPhysical = m.availPhysical;
    facts.totalPageFile = m.totalPageFile;
    facts.availPageFile = m.availPageFile;
    facts.totalVirtual = m.totalVirtual;
    facts.availVirtual = m.availVirtual;
    const plat::OsVersion v = plat::ReadOsVersion();
    facts.majorVersion = v.major;
    facts.minorVersion = v.minor;
    facts.buildNumber = v.build;
    facts.servicePack = v.servicePack;
    return facts;
}

std::string SystemInformationText(const TSystemFacts& f, const std::string& buildDate,
                                  const std::vector<std::string>& extraLines) {
    std::vector<std::string> lines = {
        Line(texts::DialogFramework::Program, LoadResourceString(programinfo::Name)),
        Line(texts::DialogFramework::Version, LoadResourceString(programinfo::Version)),
        Line(texts::DialogFramework::BuildNumber, LoadResourceString(programinfo::Build)),
        Line(texts::DialogFramework::Date, buildDate),
        "",
        Line(texts::DialogFramework::OperatingSystem, f.osName.empty() ? OsName(f.osKind) : f.osName),
        Line(texts::DialogFramework::OsBuild, FormatInteger(f.majorVersion) + "." + FormatInteger(f.minorVersion) +
                                                  " (Build No: " + FormatInteger(f.buildNumber) + " - " +
                                                  f.servicePack + ")"),
        "",
        FormatStrMenuText(texts::DialogFramework::MemoryLoad, FormatInteger(f.memoryLoad)),
        Arg(texts::DialogFramework::TotalPhysical, f.totalPhysical / 1000),
        Arg(texts::DialogFramework::AvailablePhysical, f.availPhysical / 1000),
        Arg(texts::DialogFramework::TotalPageFile, f.totalPageFile / 1000000),
        Arg(texts::DialogFramework::AvailablePageFile, f.availPageFile / 1000000),
        Arg(texts::DialogFramework::TotalVirtual, f.totalVirtual / 1000000),
        Arg(texts::DialogFramework::AvailableVirtual, f.availVirtual / 1000000),
        "",
    };
    for (const std::string& extra : extraLines) lines.push_back(extra);
    if (!extraLines.empty()) lines.push_back("");
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) text += "\r\n" + lines[i];
    return text;
}

TSystemInfoDialog::TSystemInfoDialog(std::vector<std::string> extraLines)
    : TDialog(dlg::SystemInfo::kTemplate), extra_(std::move(extraLines)) {}

bool TSystemInfoDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(dlg::SystemInfo::Text).SetText(SystemInformationText(ReadSystemFacts(), ProgramBuildDate(), extra_));
    UpdateData(0);
    return true;
}

void AddLine(std::vector<std::string>& list, const std::string& text) { list.push_back(text); }

void ShowSystemInformation(const std::vector<std::string>& extraLines) {
    TSystemInfoDialog dialog(extraLines);
    dialog.RunModal();
}

TGetTextDialog::TGetTextDialog(const std::string& caption, const std::string& label, std::string& text,
                               int maxLength, const std::string& tooLongMessage)
    : TDialog(dlg::GetText::kTemplate), caption_(caption), label_(label), tooLong_(tooLongMessage), text_(text),
      maxLength_(maxLength) {}

void TGetTextDialog::DoDataExchange(TDataExchange& dx) { DDX_Text(dx, dlg::GetText::Edit, text_); }

bool TGetTextDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetTitle(caption_);
    Item(dlg::GetText::Label).SetText(label_);
    UpdateData(0);
    return true;
}

void TGetTextDialog::OnOK() {
    UpdateData(1);
    if (maxLength_ > 0 && maxLength_ < CharCount(text_)) {
        ShowMessage(tooLong_, MB_OK, 0);
        return;
    }
    EndDialog(kIdOk);
}

void TFontSizeDialog::DoDataExchange(TDataExchange& dx) {
    int size = size_;
    DDX_Int(dx, dlg::FontSize::Edit, size, 1, 32767);
    if (dx.save && !dx.failed) size_ = static_cast<int16_t>(size);
}

bool TFontSizeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    InitControls(1, 1);
    UpdateData(0);
    Item(dlg::FontSize::Edit).FocusAndSelectAll();
    return true;
}

bool RunFontSizeDialog(int16_t& size) {
    TFontSizeDialog dialog(size);
    if (!dialog.RunModal()) return false;
    size = dialog.Size();
    return true;
}

}  // namespace bw
