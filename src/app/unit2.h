#pragma once

#include "forms/components.h"
#include "forms/t_form.h"

// The About window: the program's name and author, a picture and a button
// that does nothing. Created hidden at start and shown modally by About; it
// changes nothing while the program runs.
class TForm2 : public forms::TForm {
public:
    TForm2();

    forms::TLabel *Label1;
    forms::TImage *Image1;
    forms::TBitBtn *BitBtn1;
};

extern TForm2 *Form2;
