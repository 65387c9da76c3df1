#pragma once
// Registers the dialog components for form descriptions; calling it again
// does no harm.

void RegisterDialogClasses();
