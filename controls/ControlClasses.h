#pragma once
// Registers the combo boxes of this folder for form descriptions; calling it
// again does no harm.

void RegisterComboControlClasses();
