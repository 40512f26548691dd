#include "unit1.h"

#include <QDesktopServices>
#include <QUrl>

#include "calculation.h"
#include "form1_description.h"
#include "handler.h"
#include "unit2.h"

using namespace unit1;
using forms::connectHandler;

TForm1 *Form1 = nullptr;

namespace {

const QString kResultPrefix = QStringLiteral("Результат = ");

// Steps shared by both ways: the first field's text is read, then the
// second's, the result computed and only then shown.
void showResult(TForm1 &form, calc::Operation operation)
{
    const std::string first = form.Edit1->Text().toStdString();
    const std::string text = calc::Calculate(first, [&form] { return form.Edit2->Text().toStdString(); }, operation);
    form.Label1->setCaption(kResultPrefix + QString::fromStdString(text));
}

}  // namespace

TForm1::TForm1() : TForm(kForm1)
{
    Label1 = create<forms::TLabel>(kLabel1);
    Label2 = create<forms::TLabel>(kLabel2);
    Label2->setFont(scaledFont(kLabel2Font));
    QPalette linkColour = Label2->palette();
    linkColour.setColor(QPalette::WindowText, QColor::fromRgb(kLabel2Font.color));
    Label2->setPalette(linkColour);
    Label2->setCursor(Qt::PointingHandCursor);
    Edit1 = create<forms::TEdit>(kEdit1);
    Edit2 = create<forms::TEdit>(kEdit2);
    Button1 = create<forms::TButton>(kButton1);
    RadioButton1 = create<forms::TRadioButton>(kRadioButton1);
    RadioButton2 = create<forms::TRadioButton>(kRadioButton2);
    RadioButton3 = create<forms::TRadioButton>(kRadioButton3);
    RadioButton4 = create<forms::TRadioButton>(kRadioButton4);
    RadioButton1->setChecked(true);
    CheckBox1 = create<forms::TCheckBox>(kCheckBox1);
    ListBox1 = create<forms::TListBox>(kListBox1);
    ListBox1->setLineHeight(scaled({0, 0, 0, kLineHeight}).height());
    ComboBox1 = create<forms::TComboBox>(kComboBox1);
    ComboBox1->setLineHeight(scaled({0, 0, 0, kLineHeight}).height());
    for (const char *item : kComboBox1Items)
        ComboBox1->addItem(QString::fromUtf8(item));
    ComboBox1->setItemIndex(0);
    Button2 = create<forms::TButton>(kButton2);

    MainMenu1 = new forms::TMainMenu(this);
    setMenuBar(MainMenu1);
    QMenu *file = forms::addSubmenu(MainMenu1, kN1, N1);
    N2 = forms::addItem(file, kN2);
    N3 = forms::addItem(file, kN3);
    QMenu *help = forms::addSubmenu(MainMenu1, kN4, N4);
    N5 = forms::addItem(help, kN5);
    PopupMenu1 = new forms::TPopupMenu(this);
    N6 = forms::addItem(PopupMenu1, kN6);
    N7 = forms::addItem(PopupMenu1, kN7);
    setContextMenu(PopupMenu1);
    finishCreation();

    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(N2, &QAction::triggered, this, &TForm1::Button1Click);
    connectHandler(N6, &QAction::triggered, this, &TForm1::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connectHandler(N3, &QAction::triggered, this, &TForm1::N3Click);
    connectHandler(N7, &QAction::triggered, this, &TForm1::N7Click);
    connectHandler(N5, &QAction::triggered, this, &TForm1::N5Click);
    connectHandler(Label2, &forms::TLabel::clicked, this, &TForm1::Label2Click);
}

// The radio-button way. The four tests are separate, each reading its
// button at that moment; the log copies the label, not a kept value.
void TForm1::Button1Click(QObject *)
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
void TForm1::Button2Click(QObject *)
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

void TForm1::N3Click(QObject *)
{
    Close();
}

void TForm1::N7Click(QObject *)
{
    Close();
}

void TForm1::N5Click(QObject *)
{
    Form2->ShowModal();
}

// What the desktop does with the request is its own business: nothing is
// reported either way.
void TForm1::Label2Click(QObject *)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(kAuthorAddress)));
}
