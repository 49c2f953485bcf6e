#pragma once
// What the running application installs for the engine: the program-wide state
// hooks (the model document's modified flag, the results and steps, and the
// windows' redraws) and the model file's companions (results and steps saved with
// the model).

namespace bw {

class TAppBase;

// Installs them over the application's document and windows. Remove puts the headless
// state hooks back (at exit, before the windows go); the companions stay, being over
// program-wide objects only.
void InstallShellServices(TAppBase& app);
void RemoveShellServices();

}  // namespace bw
