#include "platform/sim/SimShell.h"

#include <stdexcept>

#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/os/Backend.h"
#include "platform/sim/SimWindowing.h"

namespace sim {

namespace {

constexpr unsigned kSetStatusTextW = 0x468;
constexpr unsigned kSetSelectionW = 0x467;

bool SamePath(const std::string& a, const std::string& b) {
    return SameText(ExcludeTrailingBackslash(a), ExcludeTrailingBackslash(b));
}

}  // namespace

SimShell::SimShell() {
    struct Special {
        int csidl;
        const char* path;  // null: no file-system path
        const char* name;
        int parent;  // CSIDL of the folder above it; -1: the desktop
    };
    // Parents come before their children.
    static const Special defaults[] = {
        {0x00, "C:\\WINDOWS\\Desktop", "Desktop", -1},
        {0x11, nullptr, "My Computer", -1},
        {0x03, nullptr, "Control Panel", 0x11},
        {0x04, nullptr, "Printers", 0x11},
        {0x05, "C:\\My Documents", "My Documents", -1},
        {0x0B, "C:\\WINDOWS\\Start Menu", "Start Menu", -1},
        {0x02, "C:\\WINDOWS\\Start Menu\\Programs", "Programs", 0x0B},
        {0x07, "C:\\WINDOWS\\Start Menu\\Programs\\StartUp", "StartUp", 0x02},
        {0x06, "C:\\WINDOWS\\Favorites", "Favorites", -1},
        {0x08, "C:\\WINDOWS\\Recent", "Recent", -1},
        {0x09, "C:\\WINDOWS\\SendTo", "SendTo", -1},
        {0x0A, nullptr, "Recycle Bin", -1},
        {0x10, "C:\\WINDOWS\\Desktop", "Desktop", -1},
        {0x12, nullptr, "Entire Network", -1},
        {0x13, "C:\\WINDOWS\\NetHood", "NetHood", -1},
        {0x14, "C:\\WINDOWS\\Fonts", "Fonts", -1},
        {0x15, "C:\\WINDOWS\\ShellNew", "ShellNew", -1},
    };
    for (const Special& s : defaults) {
        SetSpecialFolder(s.csidl, s.path ? std::optional<std::string>(s.path) : std::nullopt,
                         s.name, s.parent < 0 ? kUnderDesktop : SpecialFolderItem(s.parent));
    }
}

SimShell::~SimShell() = default;

// ---- setup and inspection ------------------------------------------------------

int SimShell::AddItem(std::optional<std::string> path, std::string displayName, int imageIndex,
                      int parent) {
    if (parent != kUnderDesktop && !IsItem(parent))
        throw std::invalid_argument("SimShell::AddItem: no parent item " + std::to_string(parent));
    items_.push_back(Item{std::move(path), std::move(displayName), imageIndex, parent});
    return static_cast<int>(items_.size()) - 1;
}

int SimShell::SetSpecialFolder(int csidl, std::optional<std::string> path, std::string displayName,
                               int parent) {
    int item = AddItem(std::move(path), std::move(displayName), 0, parent);
    special_[csidl] = item;
    return item;
}

void SimShell::RemoveSpecialFolder(int csidl) {
    special_.erase(csidl);
}

int SimShell::SpecialFolderItem(int csidl) const {
    auto it = special_.find(csidl);
    return it == special_.end() ? -1 : it->second;
}

bool SimShell::IsItem(int item) const {
    return item >= 0 && item < static_cast<int>(items_.size());
}

int SimShell::ItemParent(int item) const {
    if (!IsItem(item))
        return -1;
    int parent = items_[static_cast<std::size_t>(item)].parent;
    if (parent != kUnderDesktop)
        return parent;
    int desktop = SpecialFolderItem(os::CSIDL_DESKTOP);
    return desktop == item ? -1 : desktop;
}

int SimShell::ItemDepth(int item) const {
    int depth = 0;
    // Parents other than the desktop come before their children, and the
    // desktop has none: the walk ends.
    for (int up = ItemParent(item); up >= 0 && depth <= static_cast<int>(items_.size());
         up = ItemParent(up)) {
        ++depth;
    }
    return depth;
}

bool SimShell::InSubtree(int item, int root) const {
    if (root < 0)
        return IsItem(item);
    for (int up = item, steps = 0; up >= 0 && steps <= static_cast<int>(items_.size());
         up = ItemParent(up), ++steps) {
        if (up == root)
            return true;
    }
    return false;
}

std::optional<std::string> SimShell::ItemPath(int item) const {
    if (!IsItem(item))
        return std::nullopt;
    return items_[static_cast<std::size_t>(item)].path;
}

const std::string& SimShell::ItemName(int item) const {
    static const std::string none;
    if (item < 0 || item >= static_cast<int>(items_.size()))
        return none;
    return items_[static_cast<std::size_t>(item)].displayName;
}

int SimShell::LiveIdLists() const {
    return static_cast<int>(lists_.size());
}

int SimShell::ItemOfList(os::ItemIdList list) const {
    auto it = lists_.find(list);
    if (it != lists_.end())
        return it->second;
    it = lent_.find(list);
    return it == lent_.end() ? -1 : it->second;
}

int SimShell::FindItemByPath(const std::string& path, int root) const {
    if (path.empty())
        return -1;
    int found = -1;
    int foundDepth = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        int item = static_cast<int>(i);
        if (!items_[i].path || !SamePath(*items_[i].path, path) || !InSubtree(item, root))
            continue;
        int depth = ItemDepth(item);
        if (depth > foundDepth) {
            found = item;
            foundDepth = depth;
        }
    }
    return found;
}

os::ItemIdList SimShell::NewList(int item) {
    os::ItemIdList list = nextList_++;
    lists_[list] = item;
    return list;
}

// ---- os::Shell ---------------------------------------------------------------------

os::UniqueIdList SimShell::SpecialFolderLocation(os::WindowHandle, int csidl) {
    int item = SpecialFolderItem(csidl);
    return item < 0 ? os::UniqueIdList() : os::UniqueIdList(*this, NewList(item));
}

std::string SimShell::PathFromIdList(os::ItemIdList list) {
    int item = ItemOfList(list);
    if (item < 0)
        return "";
    return items_[static_cast<std::size_t>(item)].path.value_or("");
}

void SimShell::FreeIdList(os::ItemIdList list) {
    if (list == 0)
        return;
    if (lists_.erase(list) == 0)
        ++invalidFrees_;
}

void SimShell::Select(std::size_t record, int item, os::BrowseRequest& request) {
    BrowseRecord& rec = browses_[record];
    if (!rec.open || !IsItem(item) || item == rec.selection)
        return;
    if (!InSubtree(item, rec.root)) {
        ++rec.outsideRoot;
        return;
    }
    rec.selection = item;
    if ((rec.flags & os::BIF_RETURNONLYFSDIRS) != 0) {
        rec.okEnabled = items_[static_cast<std::size_t>(item)].path.has_value();
    }
    rec.reported.push_back(item);
    os::WindowHandle dialog = rec.dialog;
    // The list is the shell's, lent for the call only.
    os::ItemIdList lent = nextList_++;
    lent_[lent] = item;
    ScopeExit giveBack([&] { lent_.erase(lent); });
    if (request.callback)
        request.callback(dialog, os::BFFM_SELCHANGED, lent);
}

std::intptr_t SimShell::DialogProc(std::size_t record, os::BrowseRequest& request, unsigned message,
                                   std::uintptr_t wparam, std::intptr_t lparam,
                                   const std::string& text) {
    BrowseRecord& rec = browses_[record];
    switch (message) {
        case os::WM_SETTEXT:
            rec.caption = text;
            return 1;
        case os::BFFM_SETSTATUSTEXT:
        case kSetStatusTextW:
            rec.status = text;
            return 0;
        case os::BFFM_ENABLEOK:
            rec.okEnabled = lparam != 0;
            return 0;
        case os::BFFM_SETSELECTION:
        case kSetSelectionW: {
            int item = wparam != 0 ? FindItemByPath(text, rec.root)
                                   : ItemOfList(static_cast<os::ItemIdList>(lparam));
            if (wparam != 0 && item < 0 && FindItemByPath(text, -1) >= 0)
                ++rec.outsideRoot;  // the path's item lies outside the tree
            Select(record, item, request);
            return 0;
        }
        default:
            return 0;
    }
}

std::optional<os::BrowseResult> SimShell::BrowseForFolder(os::BrowseRequest& request) {
    BrowseRecord rec;
    rec.owner = request.owner;
    rec.flags = request.flags;
    rec.title = request.title;
    rec.root = request.root != 0 ? ItemOfList(request.root) : SpecialFolderItem(os::CSIDL_DESKTOP);
    // The dialog opens with its root selected, without reporting it.
    rec.selection = rec.root;
    std::size_t index = browses_.size();
    browses_.push_back(rec);

    SimWindowing* windowing =
        os::HasBackend() ? dynamic_cast<SimWindowing*>(&os::windowing()) : nullptr;
    os::WindowHandle dialog = windowing ? windowing->AddWindow(dialogRect_) : nextOwnWindow_++;
    browses_[index].dialog = dialog;
    browses_[index].open = true;
    if (windowing) {
        windowing->SetWindowProc(dialog, [this, index, &request](const SentMessage& m) {
            return DialogProc(index, request, m.message, m.wparam, m.lparam, m.text);
        });
    }
    browses_[index].rect = windowing ? windowing->WindowRect(dialog) : dialogRect_;
    ScopeExit close([&] {
        browses_[index].open = false;
        if (windowing) {
            browses_[index].rect = windowing->WindowRect(dialog);
            windowing->RemoveWindow(dialog);
        }
    });

    std::vector<BrowseStep> steps;
    if (!scripts_.empty()) {
        steps = std::move(scripts_.front());
        scripts_.pop_front();
    }

    if (request.callback)
        request.callback(dialog, os::BFFM_INITIALIZED, 0);

    for (const BrowseStep& step : steps) {
        if (step.kind == BrowseStep::Kind::Select) {
            Select(index, step.item, request);
        } else if (step.kind == BrowseStep::Kind::Run) {
            if (step.action)
                step.action(dialog);
        } else if (step.kind == BrowseStep::Kind::Cancel) {
            break;
        } else if (!browses_[index].okEnabled) {
            ++browses_[index].disabledOkPresses;
        } else {
            browses_[index].accepted = true;
            break;
        }
    }
    if (!browses_[index].accepted)
        return std::nullopt;

    int chosen = browses_[index].selection;
    os::BrowseResult result;
    if (chosen >= 0) {
        const Item& item = items_[static_cast<std::size_t>(chosen)];
        result.list = os::UniqueIdList(*this, NewList(chosen));
        result.displayName = item.displayName;
        result.imageIndex = item.imageIndex;
        request.imageIndex = item.imageIndex;
    } else {
        // No root and no desktop: OK still returns a list, of nothing.
        result.list = os::UniqueIdList(*this, NewList(-1));
    }
    return result;
}

}  // namespace sim
