/*
 * Collects the typed input of the geometry generators and of Size and Rescale, and turns it into
 * model units. OnInitDialog fills the fields in display units; OnOK reads them into locals through
 * ReadField and ReadCount, stops at the first refusal with the dialog still open, and copies the
 * locals to the members just before EndDialog. The beam dialog differs: its span vector is resized
 * while the count is being typed, and TSpanTable edits that same vector through a reference.
 */
#include "dialogs/geometry/GenerateDialogs.h"

#include <cmath>
#include <new>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "model/file/FileMessages.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/symbols/SymbolIds.h"

namespace bw {

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// In radians, one degree short of the vertical, at which a slope's tangent has no finite value.
// The portal dialog converts it to the display unit before it compares.
constexpr double kSteepestRafter = 89.0 * kDegree;
constexpr int kMaxSpans = 32000;
constexpr int kStartingSpans = 4;
// Also the length given to spans that are added when the count grows.
constexpr double kStartingSpan = 1.0;  // metres
// In model units, because the radius is compared after its conversion.
constexpr double kMinArcRadius = 1e-6;

// The chooser's buttons, their generators and pictures.
struct TGeneratorButton {
    int control;
    TGenerator generator;
    int bitmap;
};
// The row's position is also the index into the dialog's pictures_, which holds four, so a new row
// here needs a larger array there.
constexpr std::array<TGeneratorButton, 4> kGeneratorButtons{{
    {dlg::Generate::Beam, TGenerator::Beam, bmp::GenerateBeam},
    {dlg::Generate::Arc, TGenerator::Arc, bmp::GenerateArc},
    {dlg::Generate::Portal, TGenerator::Portal, bmp::GeneratePortal},
    {dlg::Generate::Frame, TGenerator::Frame, bmp::GenerateFrame},
}};

// The field's expression in model units through `fromUser`; false after the message.
bool ReadField(TDialog& dialog, int id, double (*fromUser)(double), double& out) {
    // A null `fromUser` leaves the number unscaled, as the rescale factors need. On a refusal
    // `out` keeps its old value.
    double v = 0.0;
    if (!ReadRealField(dialog, id, v)) return false;
    out = fromUser ? fromUser(v) : v;
    return true;
}

bool ReadCount(TDialog& dialog, int id, int& out) {
    // This settles only that the text is an integer. A range, where one applies, is tested
    // afterwards by the caller, as the arc does for its members and the beam for its spans.
    if (ReadIntegerText(dialog.Item(id).GetText(), out, 0)) return true;
    dialog.FocusControl(id, true);
    return false;
}

void WarnNumbersMakeNoSense() { ShowErrorMessage(0, texts::General::NumbersMakeNoSense); }

// In a Windows label the ampersand underlines the next letter and makes it the Alt key shortcut,
// so "X" becomes "&X".
std::string Accelerated(const std::string& letter) { return "&" + letter; }
}  // namespace

// --- Generate ----------------------------------------------------------------------

TGenerateDialog::TGenerateDialog() : TDialog(dlg::Generate::kTemplate) {}

bool TGenerateDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (std::size_t i = 0; i < kGeneratorButtons.size(); ++i) {
        // A button whose picture cannot be attached is passed over, and the dialog still opens
        // with the others.
        if (!pictures_[i].Attach(*this, kGeneratorButtons[i].control)) continue;
        pictures_[i].LoadBitmap(kGeneratorButtons[i].bitmap);
    }
    // The checked button and choice_ are set together, so that OK without a click gives the
    // generator the user sees marked.
    CheckRadioInGroup(dlg::Generate::Beam);
    choice_ = TGenerator::Beam;
    return true;
}

void TGenerateDialog::OnCommand(int id) {
    for (const TGeneratorButton& b : kGeneratorButtons)
        if (b.control == id) {
            // A click just records the choice; the dialog stays open until a command that TDialog
            // handles closes it.
            choice_ = b.generator;
            return;
        }
    TDialog::OnCommand(id);
}

bool ChooseGenerator(TGenerator& choice) {
    TGenerateDialog dialog;
    if (!dialog.RunModal()) return false;
    // Written after OK only, so on Cancel the caller's variable keeps its value.
    choice = dialog.Choice();
    return true;
}

// --- Generate Frame -------------------------------------------------------------------

TGenerateFrameDialog::TGenerateFrameDialog(const TNumericsFormat& numbers)
    : TDialog(dlg::GenerateFrame::kTemplate, numbers) {}

bool TGenerateFrameDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::GenerateFrame;
    for (int id : {BayUnit, StoreyUnit, FrameUnit}) Item(id).SetText(LengthUnitText());
    for (int id : {Bays, Storeys, Frames}) Item(id).SetText(FormatInteger(4));
    // Five of the display unit, not five metres.
    for (int id : {BaySpacing, StoreyHeight, FrameSpacing}) Item(id).SetText(FormatReal(5.0, Numbers()));
    Item(Bays).FocusAndSelectAll();
    return true;
}

void TGenerateFrameDialog::OnOK() {
    using namespace dlg::GenerateFrame;
    // A local grid takes the values, so a refusal at the last spacing leaves grid_ without half of
    // the new entry.
    TFrameGrid g;
    if (!ReadCount(*this, Bays, g.bays) || !ReadCount(*this, Storeys, g.storeys) || !ReadCount(*this, Frames, g.frames) ||
        !ReadField(*this, BaySpacing, LengthFromUser, g.baySpacing) ||
        !ReadField(*this, StoreyHeight, LengthFromUser, g.storeyHeight) ||
        !ReadField(*this, FrameSpacing, LengthFromUser, g.frameSpacing))
        return;
    grid_ = g;
    EndDialog(kIdOk);
}

// --- Generate Portal ------------------------------------------------------------------

TGeneratePortalDialog::TGeneratePortalDialog(const TNumericsFormat& numbers)
    : TDialog(dlg::GeneratePortal::kTemplate, numbers) {}

bool TGeneratePortalDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::GeneratePortal;
    Item(WidthUnit).SetText(LengthUnitText());
    Item(HeightUnit).SetText(LengthUnitText());
    Item(SlopeUnit).SetText(AngleUnitText());
    Item(WidthField).SetText(FormatReal(10.0, Numbers()));
    Item(HeightField).SetText(FormatReal(5.0, Numbers()));
    Item(SlopeField).SetText(FormatReal(12.0, Numbers()));
    Item(WidthField).FocusAndSelectAll();
    return true;
}

void TGeneratePortalDialog::OnOK() {
    using namespace dlg::GeneratePortal;
    double w = 0.0, h = 0.0, a = 0.0;
    if (!ReadField(*this, WidthField, LengthFromUser, w) || !ReadField(*this, HeightField, LengthFromUser, h)) return;
    // The slope's limits in the display unit of angle.
    TDataExchange dx(*this, true);
    // The typed text is compared before conversion, so the limit has to be in the same unit: 89
    // when angles are shown in degrees, about 1.553 when they are shown in radians. The same limit
    // applies to negative slopes.
    const double steepest = AngleToUser(kSteepestRafter);
    DDV_RealRange(dx, SlopeField, Item(SlopeField).GetText(), -steepest, steepest);
    // The range check reports through this flag and does not leave the method by itself, so the
    // flag must be tested before the slope is read and stored.
    if (dx.failed) {
        FocusControl(SlopeField, true);
        return;
    }
    if (!ReadField(*this, SlopeField, AngleFromUser, a)) return;
    width_ = w;
    height_ = h;
    slope_ = a;
    EndDialog(kIdOk);
}

// --- Generate Continuous Beam -----------------------------------------------------------

std::string TSpanTable::Heading(int column) {
    if (column == 1) return GetStrMenuText(texts::Generators::Span);
    return GetStrMenuText(texts::Generators::Length) + "\n" + LengthUnitText();
}

std::string TSpanTable::CellText(int row, int column) const {
    // Rows count from 1 and the vector from 0, so row 1 is spans_[0]. A row outside the table
    // gives empty text and never reaches the vector.
    if (row < 1 || row > RowCount()) return {};
    if (column == 1) return FormatInteger(row);
    return column == 2 ? FormatLength(spans_[std::size_t(row - 1)], numbers_) : std::string();
}

bool TSpanTable::SetCellText(int row, int column, const std::string& text) {
    if (!IsEditable(column) || row < 1 || row > RowCount()) return false;
    double v = 0.0;
    if (!ReadWholeRealText(text, v)) {
        WarnNotANumber();
        return false;
    }
    // Converted before the test, so that the shortest allowed span is the same whatever unit is
    // displayed.
    const double length = LengthFromUser(v);
    // A span of no length would put two joints on one point.
    if (!(length >= kJointTolerance) || !std::isfinite(length)) {
        WarnNumbersMakeNoSense();
        return false;
    }
    // This writes straight into the dialog's own vector, so Spans() has the new length at once and
    // OnOK has nothing to copy from the grid.
    spans_[std::size_t(row - 1)] = length;
    return true;
}

TGenerateBeamDialog::TGenerateBeamDialog(const TNumericsFormat& numbers)
    : TDialog(dlg::GenerateBeam::kTemplate, numbers) {}

bool TGenerateBeamDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The spans are filled before the count's text is set, so an edit notice for that text would
    // find the count already matching.
    spans_.assign(kStartingSpans, kStartingSpan);
    Item(dlg::GenerateBeam::SpanCount).SetText(FormatInteger(kStartingSpans));
    Item(dlg::GenerateBeam::SpanCount).FocusAndSelectAll();
    // The listener is optional. One that is set before the dialog runs gets its first call here,
    // with the starting rows in place.
    if (spansChanged) spansChanged();
    return true;
}

// Runs on each edit of the count and once more from OnOK. Shrinking drops spans from the end and
// growing appends spans of 1 m: going from 4 to 2 and back to 4 keeps the lengths of rows 1 and 2,
// while rows 3 and 4 return to 1 m.
bool TGenerateBeamDialog::TakeSpanCount() {
    const int id = dlg::GenerateBeam::SpanCount;
    TDataExchange dx(*this, true);
    const std::string text = Item(id).GetText();
    int n = 0;
    // A field being typed may be empty for a moment.
    if (!ReadIntegerText(text, n, 1)) return false;
    if (!DDV_MinMaxInt(dx, id, n, 1, kMaxSpans)) return false;
    // The same count again, as at OK after the last edit, counts as accepted without telling the
    // listener of a change.
    if (n == static_cast<int>(spans_.size())) return true;
    // If the vector cannot grow, resize leaves the old spans untouched. The count on screen then
    // differs from the vector, and the false result keeps OnOK from closing on it.
    try {
        spans_.resize(std::size_t(n), kStartingSpan);
    } catch (const std::bad_alloc&) {
        ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateBeam);
        return false;
    }
    if (spansChanged) spansChanged();
    return true;
}

void TGenerateBeamDialog::OnEditChange(int id) {
    // The result is ignored on purpose: a half-typed count leaves the spans as they are, and OnOK
    // tests the text again.
    if (id == dlg::GenerateBeam::SpanCount) TakeSpanCount();
}

void TGenerateBeamDialog::OnOK() {
    const int id = dlg::GenerateBeam::SpanCount;
    int n = 0;
    // An empty or unreadable count is refused here with its message.
    if (!ReadCount(*this, id, n)) return;
    // The value in n is not used further. TakeSpanCount reads the text anew, applies the range and
    // makes sure that the vector has as many spans as the field says.
    if (!TakeSpanCount()) {
        FocusControl(id, true);
        return;
    }
    EndDialog(kIdOk);
}

// --- Generate Arc ---------------------------------------------------------------------

TGenerateArcDialog::TGenerateArcDialog(int projectionType, const TNumericsFormat& numbers)
    : TDialog(dlg::GenerateArc::kTemplate, numbers), plane_(ArcPlaneOf(projectionType)) {}

bool TGenerateArcDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::GenerateArc;
    for (int id : {CentreUUnit, CentreVUnit, RadiusUnit}) Item(id).SetText(LengthUnitText());
    // The angles are read in the display unit of angle, so that is what the labels say.
    for (int id : {StartUnit, EndUnit}) Item(id).SetText(AngleUnitText());
    // The plane numbers its axes from 0 and the label list counts from 1, so axis 0 takes entry 1.
    Item(FirstAxis).SetText(Accelerated(GetStrMenuText(lists::AxisLabels, plane_.first + 1)));
    Item(SecondAxis).SetText(Accelerated(GetStrMenuText(lists::AxisLabels, plane_.second + 1)));
    Item(CentreU).SetText(FormatReal(0.0, Numbers()));
    Item(CentreV).SetText(FormatReal(0.0, Numbers()));
    Item(Radius).SetText(FormatReal(10.0, Numbers()));
    Item(StartAngle).SetText(FormatReal(0.0, Numbers()));
    Item(EndAngle).SetText(FormatReal(90.0, Numbers()));
    Item(Members).SetText(FormatInteger(6));
    Item(Connect).SetCheck(1);
    // The picture has to agree with the plane: where the plane is reversed, the angles are drawn
    // the other way.
    if (picture_.Attach(*this, Picture)) picture_.picture.LoadBitmap(plane_.reversed ? bmp::ArcAnglesReversed : bmp::ArcAngles);
    return true;
}

void TGenerateArcDialog::OnOK() {
    using namespace dlg::GenerateArc;
    // Filled field by field and copied to arc_ only after the checks below, so a refused entry
    // never shows through Arc().
    TArc arc;
    if (!ReadField(*this, CentreU, LengthFromUser, arc.centreU) || !ReadField(*this, CentreV, LengthFromUser, arc.centreV) ||
        !ReadField(*this, Radius, LengthFromUser, arc.radius) || !ReadField(*this, StartAngle, AngleFromUser, arc.startAngle) ||
        !ReadField(*this, EndAngle, AngleFromUser, arc.endAngle) || !ReadCount(*this, Members, arc.members))
        return;
    arc.connect = Item(Connect).GetCheck() == 1;
    // Points closer than a joint's tolerance would make members of no length.
    if (!(arc.radius >= kMinArcRadius) || arc.members <= 0 || !ArcPointsDistinct(arc)) {
        WarnNumbersMakeNoSense();
        return;
    }
    arc_ = arc;
    EndDialog(kIdOk);
}

// --- Size -----------------------------------------------------------------------------

namespace {
// The fields in the box's order: minimum x, y, z, then maximum x, y, z.
constexpr std::array<int, 6> kBoxFields{dlg::Size::MinX, dlg::Size::MinY, dlg::Size::MinZ,
                                        dlg::Size::MaxX, dlg::Size::MaxY, dlg::Size::MaxZ};
}  // namespace

TSizeDialog::TSizeDialog(const TModelBox& box, const TNumericsFormat& numbers)
    : TDialog(dlg::Size::kTemplate, numbers), box_(box) {}

bool TSizeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::Size;
    for (int id : {MaxXUnit, MinXUnit, MaxYUnit, MinYUnit, MaxZUnit, MinZUnit}) Item(id).SetText(LengthUnitText());
    for (std::size_t i = 0; i < kBoxFields.size(); ++i) {
        // The text is kept because OnOK compares it with the field to tell whether the user
        // changed it.
        shown_[i] = FormatLength(box_[i], Numbers());
        Item(kBoxFields[i]).SetText(shown_[i]);
    }
    return true;
}

void TSizeDialog::OnOK() {
    // Starting from the present box lets untouched fields fall through with their full precision.
    // A value of 3.14159 shown as 3.14 stays 3.14159 unless its text changes.
    TModelBox typed = box_;
    for (std::size_t i = 0; i < kBoxFields.size(); ++i) {
        double v = 0.0;
        // Unchanged fields are read as well, but their value is dropped. A field that is edited
        // and then typed back to the shown text counts as unchanged.
        if (!ReadField(*this, kBoxFields[i], LengthFromUser, v)) return;
        // A field left as shown keeps the exact value, not its rounded text.
        if (Item(kBoxFields[i]).GetText() != shown_[i]) typed[i] = v;
    }
    // One reversed axis rejects the whole box, not just that axis: with minimum x 5 and maximum x
    // 3, changes to y and z are dropped too, and the dialog still closes with OK. Equal limits are
    // accepted.
    if (typed[0] <= typed[3] && typed[1] <= typed[4] && typed[2] <= typed[5]) box_ = typed;
    EndDialog(kIdOk);
}

// --- Rescale --------------------------------------------------------------------------

TRescaleDialog::TRescaleDialog(const TNumericsFormat& numbers) : TDialog(dlg::Rescale::kTemplate, numbers) {}

bool TRescaleDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::Rescale;
    // A factor of 1 leaves its axis as it is, so OK without typing changes no size.
    for (int id : {XFactor, YFactor, ZFactor}) Item(id).SetText(FormatReal(1.0, Numbers()));
    Item(XFactor).FocusAndSelectAll();
    return true;
}

void TRescaleDialog::OnOK() {
    using namespace dlg::Rescale;
    TPoint3D f;
    // The factors are plain ratios, so no unit conversion is passed.
    if (!ReadField(*this, XFactor, nullptr, f.x) || !ReadField(*this, YFactor, nullptr, f.y) ||
        !ReadField(*this, ZFactor, nullptr, f.z))
        return;
    factors_ = f;
    EndDialog(kIdOk);
}

}  // namespace bw
