#pragma once
// The engine work that the application's start-up and shut-down run, in the order
// the application calls it. The subsystems that own each step fill in the program's
// implementation as they land; tests install a recording one.
#include <string>

#include "platform/Service.h"

namespace bw {

class TModelDocument;

class TWorkspaceServices {
public:
    virtual ~TWorkspaceServices() = default;
    // Start-up, while "Loading Sections Library" shows: the user's library into the
    // document's section library.
    virtual void OpenSectionsLibrary(TModelDocument& document, const std::string& commandLineFile) = 0;
    // Start-up, while "Loading Load Library" shows.
    virtual void OpenLoadLibrary(TModelDocument& document, const std::string& commandLineFile,
                                 const std::string& section) = 0;
    // Opening the start-up file: the document's section library's group of the model's own
    // sections.
    virtual void AddFrameGroup(TModelDocument& document) = 0;
    // The program-wide preferences of the settings section.
    virtual void LoadPreferences(TModelDocument& document, const std::string& section) = 0;
    // Shut-down: the preferences and where the libraries were found.
    virtual void SavePreferences(const TModelDocument& document, const std::string& section) = 0;
};

// What the program does today: the section library with its "Frame" group, the load
// library, and the number format preference.
class TProgramWorkspace : public TWorkspaceServices {
public:
    void OpenSectionsLibrary(TModelDocument& document, const std::string& commandLineFile) override;
    void OpenLoadLibrary(TModelDocument& document, const std::string& commandLineFile,
                         const std::string& section) override;
    void AddFrameGroup(TModelDocument& document) override;
    void LoadPreferences(TModelDocument& document, const std::string& section) override;
    void SavePreferences(const TModelDocument& document, const std::string& section) override;
};

}  // namespace bw

template <>
bw::TWorkspaceServices& plat::ServiceSlot<bw::TWorkspaceServices>::Fallback();

namespace bw {
inline TWorkspaceServices& CurrentWorkspace() { return plat::ServiceSlot<TWorkspaceServices>::Get(); }
}  // namespace bw
