#pragma once

#include "controls/control_peer.h"

namespace forms {

class ListBoxPeer : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

}  // namespace forms
