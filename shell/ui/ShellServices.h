#pragma once
// What the running application installs for the engine: the model document's
// services (InstallDocumentServices) with the windows' redraws added to its state
// hooks.

namespace bw {

class TAppBase;

// Installs them over the application's document and windows. Remove puts back what
// was there before (at exit, before the windows go); the companions stay, being over
// program-wide objects only.
void InstallShellServices(TAppBase& app);
void RemoveShellServices();

}  // namespace bw
