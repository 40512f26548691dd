/*
 * Joins the form framework to the calculation core at start-up and creates the program's two
 * windows.
 */
#include "create_forms.h"

#include "calculation.h"
#include "desktop_id.h"
#include "fpu_settings.h"
#include "unit1.h"
#include "unit2.h"

forms::StartupDuties calculatorStartupDuties()
{
    return {
        .iconResource = "pictures/MAINICON.ico",
        .desktopId = kDesktopId,
        .establishFloatingPointSettings = calc::establishFloatingPointSettings,
        .useDecimalSymbol =
            [](const std::string &symbol) {
                calc::setDecimalSeparator(symbol);
                // Hands back the separator read from the core after the set, not the symbol that
                // came in.
                return std::string(calc::decimalSeparator());
            },
    };
}

void createForms(forms::TApplication &application)
{
    application.createForm(Form1);
    application.createForm(Form2);
}
