#include "installer/FileGroups.h"

#include <optional>

#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("installer/FileGroups.cpp 1.0");
}  // namespace

namespace filegroups {
const FileGroup VclFiles30{"VclFiles30", {"vcl30.dpl", "vcl30.de"}};
const FileGroup VclFiles40{"VclFiles40", {"vcl40.bpl", "vcl40.de"}};
const FileGroup VclFiles50{"VclFiles50", {"vcl50.bpl", "vcl50.de"}};
const FileGroup RuntimeFiles30{
    "RuntimeFiles30", {"OstrellVocalith30.dpl", "OstrellVocalith30.dcp", "OstrellVocalith30.dcu"}};
const FileGroup RuntimeFiles40{
    "RuntimeFiles40", {"OstrellVocalith40.bpl", "OstrellVocalith40.dcp", "OstrellVocalith40.dcu"}};
const FileGroup RuntimeFiles50{
    "RuntimeFiles50", {"OstrellVocalith50.bpl", "OstrellVocalith50.dcp", "OstrellVocalith50.dcu"}};
const FileGroup DesignFiles30{"DesignFiles30", {"OstrellVocalith30Design.dpl"}};
const FileGroup DesignFiles40{"DesignFiles40", {"OstrellVocalith40Design.bpl"}};
const FileGroup DesignFiles50{"DesignFiles50", {"OstrellVocalith50Design.bpl"}};
const FileGroup HelpFiles{"HelpFiles", {"OstrellVocalithEng.hlp", "OstrellVocalithGer.hlp"}};
const FileGroup ExtraFiles{"ExtraFiles",
                           {"Vocalith - History.txt", "Vocalith.int", "Demo.zip", "Demo.exe",
                            "Install.exe", "ReadMeEng.txt", "ReadMeGer.txt"}};
}  // namespace filegroups

namespace {

using namespace filegroups;
using T = InstallTarget;

// One row of the group-to-target table: the group goes to the target when
// the version is found (no version: always).
struct Row {
    InstallTarget target;
    std::optional<DelphiVersion> version;
    const FileGroup* group;
    bool quiet;
};

const Row kTable[] = {
    {T::Folder, dv3, &RuntimeFiles30, false},
    {T::Folder, dv3, &DesignFiles30, false},
    {T::Folder, dv4, &RuntimeFiles40, false},
    {T::Folder, dv4, &DesignFiles40, false},
    {T::Folder, dv5, &RuntimeFiles50, false},
    {T::Folder, dv5, &DesignFiles50, false},
    {T::Folder, std::nullopt, &HelpFiles, false},
    {T::Folder, std::nullopt, &ExtraFiles, false},
    {T::Folder, dv3, &VclFiles30, true},
    {T::Folder, dv4, &VclFiles40, true},
    {T::Folder, dv5, &VclFiles50, true},
    {T::Windows, dv3, &RuntimeFiles30, false},
    {T::Windows, dv4, &RuntimeFiles40, false},
    {T::Windows, dv5, &RuntimeFiles50, false},
    {T::Bin3, dv3, &RuntimeFiles30, false},
    {T::Bin3, dv3, &DesignFiles30, false},
    {T::Bin3, dv3, &HelpFiles, false},
    {T::Bin4, dv4, &RuntimeFiles40, false},
    {T::Bin4, dv4, &DesignFiles40, false},
    {T::Bin4, dv4, &HelpFiles, false},
    {T::Bin5, dv5, &RuntimeFiles50, false},
    {T::Bin5, dv5, &DesignFiles50, false},
    {T::Bin5, dv5, &HelpFiles, false},
};

}  // namespace

std::vector<TargetGroup> GroupsFor(InstallTarget target, const VersionFlags& found) {
    std::vector<TargetGroup> groups;
    for (const Row& row : kTable) {
        if (row.target == target && (!row.version || found[*row.version]))
            groups.push_back({row.group, row.quiet});
    }
    return groups;
}

InstallTarget BinTarget(DelphiVersion version) {
    switch (version) {
        case dv3:
            return T::Bin3;
        case dv4:
            return T::Bin4;
        case dv5:
            return T::Bin5;
    }
    CaseError("BinTarget");
}

std::string DelphiKey(DelphiVersion version) {
    static const char* const kNumbers[kDelphiVersionCount] = {"3.0", "4.0", "5.0"};
    return std::string("Software\\Borland\\Delphi\\") + kNumbers[version];
}

const std::string& DesignPackage(DelphiVersion version) {
    static const FileGroup* const kGroups[kDelphiVersionCount] = {
        &filegroups::DesignFiles30, &filegroups::DesignFiles40, &filegroups::DesignFiles50};
    return kGroups[version]->files.front();
}
