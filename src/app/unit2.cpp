/*
 * Builds the About window from kForm2 and binds its controls by their stored names.
 */
#include "unit2.h"

#include "form2_description.h"

using namespace unit2;

TForm2 *Form2 = nullptr;

TForm2::TForm2() : TForm(kForm2)
{
    Label1 = bind<forms::TLabel>({kForm2, "Label1"});
    Image1 = bind<forms::TImage>({kForm2, "Image1"});
    BitBtn1 = bind<forms::TBitBtn>({kForm2, "BitBtn1"});
}
