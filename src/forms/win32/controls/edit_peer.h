#pragma once

#include "controls/control_peer.h"

namespace forms {

class EditPeer : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
};

}  // namespace forms
