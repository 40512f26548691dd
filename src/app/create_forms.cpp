#include "create_forms.h"

#include "unit1.h"
#include "unit2.h"

void CreateForms(forms::TApplication &application)
{
    application.CreateForm(Form1);
    application.CreateForm(Form2);
}
