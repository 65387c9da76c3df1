#include "controls/ControlClasses.h"

#include "controls/EditEx.h"
#include "controls/FileSelect.h"
#include "controls/MRUComboBox.h"
#include "platform/core/TypeInfo.h"

void RegisterComboControlClasses() {
    RegisterComponentClass(TComboBoxEx::StaticClass());
    RegisterComponentClass(TMRUComboBox::StaticClass());
    RegisterComponentClass(TFileSelect::StaticClass());
}
