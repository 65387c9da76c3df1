#include "config/ConfigClasses.h"

#include "config/ConfigFile.h"
#include "platform/core/TypeInfo.h"

void RegisterConfigClasses() {
    RegisterComponentClass(TCustomConfigFile::StaticClass());
    RegisterComponentClass(TConfigFile::StaticClass());
}
