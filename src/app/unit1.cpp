#include "unit1.h"

#include <string>

#include "calculation.h"
#include "form1_description.h"
#include "forms/handler.h"
#include "forms/shell_open.h"
#include "unit2.h"

using namespace unit1;
using forms::onClick;

TForm1 *Form1 = nullptr;

namespace {

const std::string kResultPrefix = "Результат = ";

// Steps shared by both ways: the first field's text is read, then the
// second's, the result computed and only then shown.
void showResult(TForm1 &form, calc::Operation operation)
{
    const std::string first = form.Edit1->Text();
    const std::string text = calc::Calculate(first, [&form] { return form.Edit2->Text(); }, operation);
    form.Label1->setCaption(kResultPrefix + text);
}

}  // namespace

TForm1::TForm1() : TForm(kForm1)
{
    Edit1 = bind<forms::TEdit>({kForm1, "Edit1"});
    Edit2 = bind<forms::TEdit>({kForm1, "Edit2"});
    Button1 = bind<forms::TButton>({kForm1, "Button1"});
    Label1 = bind<forms::TLabel>({kForm1, "Label1"});
    RadioButton1 = bind<forms::TRadioButton>({kForm1, "RadioButton1"});
    RadioButton2 = bind<forms::TRadioButton>({kForm1, "RadioButton2"});
    RadioButton3 = bind<forms::TRadioButton>({kForm1, "RadioButton3"});
    RadioButton4 = bind<forms::TRadioButton>({kForm1, "RadioButton4"});
    CheckBox1 = bind<forms::TCheckBox>({kForm1, "CheckBox1"});
    ListBox1 = bind<forms::TListBox>({kForm1, "ListBox1"});
    MainMenu1 = bind<forms::TMainMenu>({kForm1, "MainMenu1"});
    PopupMenu1 = bind<forms::TPopupMenu>({kForm1, "PopupMenu1"});
    N1 = bind<forms::TMenuItem>({kForm1, "N1"});
    N2 = bind<forms::TMenuItem>({kForm1, "N2"});
    N3 = bind<forms::TMenuItem>({kForm1, "N3"});
    N4 = bind<forms::TMenuItem>({kForm1, "N4"});
    N5 = bind<forms::TMenuItem>({kForm1, "N5"});
    N6 = bind<forms::TMenuItem>({kForm1, "N6"});
    N7 = bind<forms::TMenuItem>({kForm1, "N7"});
    ComboBox1 = bind<forms::TComboBox>({kForm1, "ComboBox1"});
    Button2 = bind<forms::TButton>({kForm1, "Button2"});
    Label2 = bind<forms::TLabel>({kForm1, "Label2"});

    onClick(Button1, this, &TForm1::Button1Click);
    onClick(N2, this, &TForm1::Button1Click);
    onClick(N6, this, &TForm1::Button1Click);
    onClick(Button2, this, &TForm1::Button2Click);
    onClick(N3, this, &TForm1::N3Click);
    onClick(N7, this, &TForm1::N7Click);
    onClick(N5, this, &TForm1::N5Click);
    onClick(Label2, this, &TForm1::Label2Click);
}

// The radio-button way. The four tests are separate, each reading its
// button at that moment; the log copies the label, not a kept value.
void TForm1::Button1Click(forms::TObject *)
{
    if (RadioButton1->Checked())
        showResult(*this, calc::Operation::Add);
    if (RadioButton2->Checked())
        showResult(*this, calc::Operation::Subtract);
    if (RadioButton3->Checked())
        showResult(*this, calc::Operation::Multiply);
    if (RadioButton4->Checked())
        showResult(*this, calc::Operation::Divide);
    if (CheckBox1->Checked())
        ListBox1->append(Label1->Caption());
}

// The list way: only the selected position counts, read afresh for each
// test; with none selected nothing happens. It never logs.
void TForm1::Button2Click(forms::TObject *)
{
    if (ComboBox1->ItemIndex() == 0)
        showResult(*this, calc::Operation::Add);
    if (ComboBox1->ItemIndex() == 1)
        showResult(*this, calc::Operation::Subtract);
    if (ComboBox1->ItemIndex() == 2)
        showResult(*this, calc::Operation::Multiply);
    if (ComboBox1->ItemIndex() == 3)
        showResult(*this, calc::Operation::Divide);
}

void TForm1::N3Click(forms::TObject *)
{
    close();
}

void TForm1::N7Click(forms::TObject *)
{
    close();
}

void TForm1::N5Click(forms::TObject *)
{
    Form2->showModal();
}

void TForm1::Label2Click(forms::TObject *)
{
    forms::shellOpen(kAuthorAddress);
}
