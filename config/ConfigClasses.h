#pragma once
// Registers the configuration component for form descriptions; calling it
// again does no harm.

void RegisterConfigClasses();
