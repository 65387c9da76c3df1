// The seam's move-only handles: an open registry key and a shell item-ID list.

#include <utility>

#include "platform/os/Registry.h"
#include "platform/os/Shell.h"

namespace os {

UniqueKey::UniqueKey(UniqueKey&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), key_(std::exchange(other.key_, 0)) {}

UniqueKey& UniqueKey::operator=(UniqueKey&& other) noexcept {
    if (this != &other) {
        Reset();
        registry_ = std::exchange(other.registry_, nullptr);
        key_ = std::exchange(other.key_, 0);
    }
    return *this;
}

void UniqueKey::Reset() noexcept {
    KeyHandle key = std::exchange(key_, 0);
    Registry* registry = std::exchange(registry_, nullptr);
    if (key != 0 && registry != nullptr)
        registry->CloseKey(key);
}

KeyHandle UniqueKey::Release() noexcept {
    registry_ = nullptr;
    return std::exchange(key_, 0);
}

UniqueIdList::UniqueIdList(UniqueIdList&& other) noexcept
    : shell_(std::exchange(other.shell_, nullptr)), list_(std::exchange(other.list_, 0)) {}

UniqueIdList& UniqueIdList::operator=(UniqueIdList&& other) noexcept {
    if (this != &other) {
        Reset();
        shell_ = std::exchange(other.shell_, nullptr);
        list_ = std::exchange(other.list_, 0);
    }
    return *this;
}

void UniqueIdList::Reset() noexcept {
    ItemIdList list = std::exchange(list_, 0);
    Shell* shell = std::exchange(shell_, nullptr);
    if (list != 0 && shell != nullptr)
        shell->FreeIdList(list);
}

}  // namespace os
