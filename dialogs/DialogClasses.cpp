#include "dialogs/DialogClasses.h"

#include "dialogs/BrowseFolder.h"
#include "platform/core/TypeInfo.h"

void RegisterDialogClasses() {
    RegisterComponentClass(TBrowseFolder::StaticClass());
}
