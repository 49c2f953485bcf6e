#pragma once
// Opening another section library while a model is open: the model's own "Frame" group
// goes over to it, the library left may be saved first, and the members' sections are
// matched to the new library as they are when a model file is read.
#include <functional>
#include <string>

namespace bw {

class TFrameModel;
class TSectionLibrary;

enum class TLibrarySave { Save, Discard, Cancel };
enum class TLibrarySwitch { Switched, Cancelled, NotRead };

// Reads the library file at `path` in place of `library`. `askSave` is asked only when the
// library has changes that its file lacks; a save that fails cancels. The library in use
// stays as it was when the new file cannot be read (its reader said why) or the switch is
// cancelled. `membersRemapped` is set when a member's section reference changed.
TLibrarySwitch SwitchSectionsLibrary(TFrameModel& model, TSectionLibrary& library, const std::string& path,
                                     const std::function<TLibrarySave()>& askSave, bool& membersRemapped);

}  // namespace bw
