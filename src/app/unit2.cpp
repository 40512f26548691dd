#include "unit2.h"

#include "form2_description.h"
#include "picture_resource.h"

using namespace unit2;

TForm2 *Form2 = nullptr;

TForm2::TForm2() : TForm(kForm2)
{
    Label1 = create<forms::TLabel>(kLabel1);
    Label1->setFont(scaledFont(kLabel1Font));
    Label1->setAutoFillBackground(true);
    Label1->setWrapWidth(scaled(kLabel1.bounds).width());
    Image1 = create<forms::TImage>(kImage1);
    Image1->setPicture(kAboutPicture);
    BitBtn1 = create<forms::TBitBtn>(kBitBtn1);
    BitBtn1->setGlyph(forms::readPicture(kButtonGlyph), kGlyphImages);
    finishCreation();
}
