#pragma once
// One install or uninstall run: its state (the log view, the mode and how
// failures are reported) and its steps, from the status line to the
// registration. The window prepares the run, takes the choices from its
// controls and does the closing steps; the run never touches those controls.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "installer/FileGroups.h"

class TRegistry;
class TRichEdit;
class TVocalith;
class TWinControl;

// What the user chose, read from the window's controls when the run starts.
struct RunChoices {
    bool installing = true;
    VersionFlags found{};
    // The installation folder as entered; none when its box is unchecked.
    std::optional<std::string> folder;
    // The Windows directory; none when its box is unchecked.
    std::optional<std::string> windowsDir;
    // Each version's Bin folder as detected (empty when it was not).
    std::array<std::string, kDelphiVersionCount> binDirs;
    // The Bin folder box is enabled and checked.
    VersionFlags binChosen{};
    // The registration box is enabled and checked.
    VersionFlags registerChosen{};
};

class TInstallRun {
  public:
    // Creates the log view on window, owned by it, in place of the options.
    TInstallRun(TWinControl& window, const TVocalith& texts, TRegistry& registry);

    TRichEdit& Log() const { return *log_; }
    // Install mode: copy and register; otherwise delete and unregister.
    bool Installing = true;
    // False while the quiet groups are handled.
    bool ReportAllErrors = true;

    // The status line through the registration.
    void Execute(const RunChoices& choices);

    // Appends the text of a message key with its arguments.
    void Append(const char* key, const std::vector<std::string>& args = {});
    void AppendLine(const std::string& line);

  private:
    void InstallationFolder(const std::string& folder, const VersionFlags& found);
    void TransferGroups(InstallTarget target, const std::string& dir, const VersionFlags& found);
    void RegisterPackages(const RunChoices& choices, bool allFound, const char* list);

    const TVocalith& texts_;
    TRegistry& registry_;
    TRichEdit* log_;
};

// Whether dir names the program's own folder, whatever its letter case, a
// trailing backslash, "." and ".." on the way, or a second name or a link
// that leads there.
bool IsProgramFolder(const std::string& dir);
// Whether path names one place wherever the program was started from: a
// drive with its root ("C:\...") or a network share with its server and share
// names ("\\server\share...").
bool IsFullyQualified(const std::string& path);
