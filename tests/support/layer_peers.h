#pragma once

// The backend's side of the layer's components, which the window tests drive
// and inspect: Form1->Edit1->peer() is the field's widget (Qt) or the holder
// of its handle (Win32), Form1->peer() the window. Both backends name these
// headers alike.
#include "controls/bit_btn_widget.h"
#include "controls/button_widget.h"
#include "controls/check_box_widget.h"
#include "controls/combo_box_widget.h"
#include "controls/edit_widget.h"
#include "window/form_window.h"
#include "controls/image_widget.h"
#include "controls/label_widget.h"
#include "controls/list_box_widget.h"
#include "menus/main_menu_bar.h"
#include "menus/menu_peers.h"
#include "controls/radio_button_widget.h"
