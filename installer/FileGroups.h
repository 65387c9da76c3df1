#pragma once
// The distribution's files in their fixed groups, and the table of which
// groups go to which target. Every file comes from the program's folder and is
// copied into a target or deleted from it, in list order.

#include <array>
#include <string>
#include <vector>

struct FileGroup {
    const char* name;
    std::vector<std::string> files;
};

namespace filegroups {
extern const FileGroup VclFiles30;
extern const FileGroup VclFiles40;
extern const FileGroup VclFiles50;
extern const FileGroup RuntimeFiles30;
extern const FileGroup RuntimeFiles40;
extern const FileGroup RuntimeFiles50;
extern const FileGroup DesignFiles30;
extern const FileGroup DesignFiles40;
extern const FileGroup DesignFiles50;
extern const FileGroup HelpFiles;
extern const FileGroup ExtraFiles;
}  // namespace filegroups

// Delphi 3, 4 and 5, in this order, as indices of VersionFlags.
enum DelphiVersion { dv3, dv4, dv5 };
constexpr int kDelphiVersionCount = 3;
using VersionFlags = std::array<bool, kDelphiVersionCount>;

enum class InstallTarget { Folder, Windows, Bin3, Bin4, Bin5 };

// One group handed to a target. Quiet groups report a failed copy only when
// its source exists and never a failed delete.
struct TargetGroup {
    const FileGroup* group;
    bool quiet;
};

// The groups a target takes, in order, for the versions found.
std::vector<TargetGroup> GroupsFor(InstallTarget target, const VersionFlags& found);
// The Bin folder target of a version.
InstallTarget BinTarget(DelphiVersion version);
// A version's key below a registry root ("Software\Borland\Delphi\5.0"): the
// machine's names its Bin folder, the user's holds its lists of packages.
std::string DelphiKey(DelphiVersion version);
// A version's design-time package, the file whose presence offers the version.
const std::string& DesignPackage(DelphiVersion version);
