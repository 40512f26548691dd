"""The calculator's windows as a user reaches them on a bare X server (no
window manager, so every top-level window stands where the program put it):
the open popup menu, the About window through Помощь > О программе, an error
box through Посчитать with both fields empty, and a window's caption."""
from Xlib import X

from x11_session import click_at, find_window, wait_for

# Inside the main window: the menu bar's Помощь, and below the menu bar
# Edit1 and Button1 (stored at 16, 24, 121 x 21 and 16, 72, 75 x 25 in the
# client area).
HELP_MENU = (75, 10)
EDIT1 = (76, 60)
BUTTON1 = (53, 108)


def caption(conn, window):
    """The window's _NET_WM_NAME as text."""
    name = window.get_full_property(conn.intern_atom("_NET_WM_NAME"), conn.intern_atom("UTF8_STRING"))
    return name.value.decode() if name else None


def open_popup(conn):
    """The viewable override-redirect window (a menu), or None."""
    for child in conn.screen().root.query_tree().children:
        attributes = child.get_attributes()
        if attributes.override_redirect and attributes.map_state == X.IsViewable:
            return child
    return None


def click_in(conn, window, place):
    origin = window.translate_coords(conn.screen().root, 0, 0)
    click_at(conn, -origin.x + place[0], -origin.y + place[1])


def open_about(conn, main):
    """Opens the About window by its menu item; returns it once shown."""
    click_in(conn, main, HELP_MENU)
    menu = wait_for("the Помощь menu", lambda: open_popup(conn))
    geometry = menu.get_geometry()
    click_at(conn, geometry.x + geometry.width // 2, geometry.y + geometry.height // 2)
    return wait_for("the About window", lambda: find_window(conn, "О программе"))


def open_error_box(conn, main):
    """Presses Посчитать with the fields empty; returns the error box once shown."""
    click_in(conn, main, BUTTON1)

    def box():
        for child in conn.screen().root.query_tree().children:
            attributes = child.get_attributes()
            if (child.id != main.id and not attributes.override_redirect and attributes.map_state == X.IsViewable
                    and caption(conn, child) != "О программе"):
                return child
        return None

    return wait_for("the error box", box)
