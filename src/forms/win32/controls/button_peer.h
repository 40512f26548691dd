#pragma once

#include "controls/control_peer.h"

namespace forms {

class ButtonPeer : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

}  // namespace forms
