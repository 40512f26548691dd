// A window class binding one component of each class to its description: it
// compiles as it stands, and each case below, a bind that does not match the
// description, must fail to compile (CheckBinds.cmake builds it once per case).
#include "forms/components.h"
#include "forms/t_form.h"

namespace {

using forms::ControlKind;

constexpr forms::ControlDescription kControls[] = {
    {.name = "Label1", .kind = ControlKind::TLabel, .bounds = {}},
    {.name = "Edit1", .kind = ControlKind::TEdit, .bounds = {}},
    {.name = "Button1", .kind = ControlKind::TButton, .bounds = {}},
    {.name = "RadioButton1", .kind = ControlKind::TRadioButton, .bounds = {}},
    {.name = "CheckBox1", .kind = ControlKind::TCheckBox, .bounds = {}},
    {.name = "ListBox1", .kind = ControlKind::TListBox, .bounds = {}},
    {.name = "ComboBox1", .kind = ControlKind::TComboBox, .bounds = {}},
    {.name = "Image1", .kind = ControlKind::TImage, .bounds = {}},
    {.name = "BitBtn1", .kind = ControlKind::TBitBtn, .bounds = {}},
};
constexpr forms::MenuDescription kMenus[] = {
    {"MainMenu1"},
    {"N1", "Файл", "MainMenu1"},
    {"N3", "Выход", "N1"},
    {"PopupMenu1"},
    {"N2", "Выход", "PopupMenu1"},
};
constexpr forms::FormDescription kWindow{.caption = "Fixture", .outer = {}, .font = {"Sans", 11},
                                         .controls = kControls, .menus = kMenus, .mainMenu = "MainMenu1",
                                         .popupMenu = "PopupMenu1"};

class TFixture : public forms::TForm {
public:
    TFixture() : TForm(kWindow)
    {
        bind<forms::TLabel>({kWindow, "Label1"});
        bind<forms::TEdit>({kWindow, "Edit1"});
        bind<forms::TButton>({kWindow, "Button1"});
        bind<forms::TRadioButton>({kWindow, "RadioButton1"});
        bind<forms::TCheckBox>({kWindow, "CheckBox1"});
        bind<forms::TListBox>({kWindow, "ListBox1"});
        bind<forms::TComboBox>({kWindow, "ComboBox1"});
        bind<forms::TImage>({kWindow, "Image1"});
        bind<forms::TBitBtn>({kWindow, "BitBtn1"});
        bind<forms::TMainMenu>({kWindow, "MainMenu1"});
        bind<forms::TPopupMenu>({kWindow, "PopupMenu1"});
        bind<forms::TMenuItem>({kWindow, "N1"});  // a submenu
        bind<forms::TMenuItem>({kWindow, "N2"});  // a command
        bind<forms::TMenuItem>({kWindow, "N3"});
#if defined(UNKNOWN_NAME)
        bind<forms::TEdit>({kWindow, "Edit2"});
#elif defined(CONTROL_OF_ANOTHER_KIND)
        bind<forms::TButton>({kWindow, "Edit1"});
#elif defined(MENU_ITEM_AS_CONTROL)
        bind<forms::TButton>({kWindow, "N1"});
#elif defined(CONTROL_AS_MENU_ITEM)
        bind<forms::TMenuItem>({kWindow, "Button1"});
#elif defined(MAIN_MENU_AS_CONTEXT_MENU)
        bind<forms::TPopupMenu>({kWindow, "MainMenu1"});
#elif defined(CONTEXT_MENU_AS_MAIN_MENU)
        bind<forms::TMainMenu>({kWindow, "PopupMenu1"});
#elif defined(MENU_AS_MENU_ITEM)
        bind<forms::TMenuItem>({kWindow, "PopupMenu1"});
#elif defined(MENU_ITEM_AS_MENU)
        bind<forms::TPopupMenu>({kWindow, "N2"});
#endif
    }
};

}  // namespace

forms::TForm *makeFixture()
{
    return new TFixture;
}
