#pragma once

#include "forms/components.h"
#include "forms/t_form.h"

// The main window: two operand fields, the operation chosen by the radio
// buttons or the drop-down list, a Calculate button for each way, the result
// label and the log. It holds the operand texts, the chosen operation, the
// result and the log only in its controls; the commands read them when they
// run and keep no copy of their own.
class TForm1 : public forms::TForm {
public:
    TForm1();

    forms::TEdit *Edit1;
    forms::TEdit *Edit2;
    forms::TButton *Button1;
    forms::TLabel *Label1;
    forms::TRadioButton *RadioButton1;
    forms::TRadioButton *RadioButton2;
    forms::TRadioButton *RadioButton3;
    forms::TRadioButton *RadioButton4;
    forms::TCheckBox *CheckBox1;
    forms::TListBox *ListBox1;
    forms::TMainMenu *MainMenu1;
    forms::TPopupMenu *PopupMenu1;
    forms::TMenuItem *N1;
    forms::TMenuItem *N2;
    forms::TMenuItem *N3;
    forms::TMenuItem *N4;
    forms::TMenuItem *N5;
    forms::TMenuItem *N6;
    forms::TMenuItem *N7;
    forms::TComboBox *ComboBox1;
    forms::TButton *Button2;
    forms::TLabel *Label2;

    void Button1Click(forms::TObject *Sender);
    void N5Click(forms::TObject *Sender);
    void N3Click(forms::TObject *Sender);
    void N7Click(forms::TObject *Sender);
    void Button2Click(forms::TObject *Sender);
    void Label2Click(forms::TObject *Sender);
};

extern TForm1 *Form1;
