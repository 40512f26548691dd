#pragma once

// The Qt side of the layer's components, which the window tests drive and
// inspect: Form1->Edit1->peer() is the field's widget, Form1->peer() the
// window.
#include "bit_btn_widget.h"
#include "button_widget.h"
#include "check_box_widget.h"
#include "combo_box_widget.h"
#include "edit_widget.h"
#include "form_window.h"
#include "image_widget.h"
#include "label_widget.h"
#include "list_box_widget.h"
#include "main_menu_bar.h"
#include "menu_peers.h"
#include "radio_button_widget.h"
