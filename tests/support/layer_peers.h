#pragma once

// The backend's side of the layer's components, which the window tests drive
// and inspect: Form1->Edit1->peer() is the field's widget (Qt) or the holder
// of its handle (Win32), Form1->peer() the window. Both backends name these
// headers alike.
#include "controls/bit_btn_peer.h"
#include "controls/button_peer.h"
#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/edit_peer.h"
#include "window/form_window.h"
#include "controls/image_peer.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "menus/main_menu_bar.h"
#include "menus/menu_peers.h"
#include "controls/radio_button_peer.h"
