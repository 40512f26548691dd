#pragma once

#include "t_application.h"

// The program's windows in their order of creation: the main window first,
// which makes it the main form, then the About window, hidden.
void CreateForms(forms::TApplication &application);
