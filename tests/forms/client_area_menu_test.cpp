// The menu table's rows read as a tree, the same on both sides of the layer.

#include <gtest/gtest.h>

#include "client_area_menu.h"

namespace {

using forms::MenuRowKind;

constexpr forms::MenuDescription kMenus[] = {
    {.name = "MainMenu1"},
    {.name = "File", .caption = "Файл", .parent = "MainMenu1"},
    {.name = "Exit", .caption = "Выход", .parent = "File"},
    {.name = "Help", .caption = "Справка", .parent = "MainMenu1"},
    {.name = "PopupMenu1"},
    {.name = "More", .caption = "Ещё", .parent = "PopupMenu1"},
    {.name = "Deeper", .caption = "Глубже", .parent = "More"},
    {.name = "Spare"},
};
constexpr forms::FormDescription kForm{.caption = "Form",
                                       .outer = {0, 0, 300, 200},
                                       .font = {"Tahoma", 11},
                                       .menus = kMenus,
                                       .mainMenu = "MainMenu1",
                                       .popupMenu = "PopupMenu1"};

TEST(MenuTree, EachRowIsABarAContextMenuASubmenuOrACommand)
{
    const struct {
        const char *name;
        MenuRowKind kind;
        bool clientAreaMenu;
    } expected[] = {
        {"MainMenu1", MenuRowKind::menuBar, false},  {"File", MenuRowKind::submenu, false},
        {"Exit", MenuRowKind::command, false},       {"Help", MenuRowKind::command, false},
        {"PopupMenu1", MenuRowKind::contextMenu, true}, {"More", MenuRowKind::submenu, false},
        {"Deeper", MenuRowKind::command, false},     {"Spare", MenuRowKind::contextMenu, false},
    };
    ASSERT_EQ(std::size(expected), std::size(kMenus));
    for (std::size_t i = 0; i < std::size(kMenus); ++i) {
        EXPECT_STREQ(kMenus[i].name, expected[i].name);
        EXPECT_EQ(forms::menuRowKind(kForm, kMenus[i]), expected[i].kind) << expected[i].name;
        EXPECT_EQ(forms::isClientAreaMenu(kForm, kMenus[i]), expected[i].clientAreaMenu) << expected[i].name;
    }
}

TEST(MenuTree, WithoutAMenuBarEveryMenuIsAContextMenu)
{
    constexpr forms::FormDescription kNoBar{.caption = "Form", .outer = {0, 0, 300, 200}, .font = {"Tahoma", 11},
                                            .menus = kMenus};
    EXPECT_EQ(forms::menuRowKind(kNoBar, kMenus[0]), MenuRowKind::contextMenu);
    EXPECT_FALSE(forms::isClientAreaMenu(kNoBar, kMenus[4]));
}

}  // namespace
