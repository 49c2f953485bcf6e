/*
 * Passes the grid's messages on to the program's own message functions.
 */
#include "tables/grid/GridServices.h"

#include "controls/Messages.h"
#include "controls/Utilities.h"
#include "core/strings/ErrorMessages.h"

namespace bw {

// Qualified, since the bare name would find this member again and recurse.
void TProgramGridMessages::WarnById(int list, int item) { bw::WarnById(list, item); }

void TProgramGridMessages::WarnText(const std::string& text) { ShowErrorText(0, text); }

void TProgramGridMessages::ErrorById(int list, int item) { MessageById(list, item, MB_OK, MB_ICONHAND); }

void TProgramGridMessages::Beep() { bw::Beep(); }

}  // namespace bw
