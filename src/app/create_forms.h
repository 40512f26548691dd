#pragma once

#include "forms/t_application.h"

// What the application object does for the calculator at start-up: the
// core's floating-point settings, the decimal separator handed to the core,
// the icon and the desktop id.
forms::StartupDuties calculatorStartupDuties();

// The program's windows in their order of creation: the main window first,
// which makes it the main form, then the About window, hidden.
void createForms(forms::TApplication &application);
