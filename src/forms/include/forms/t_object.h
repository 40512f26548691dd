#pragma once

namespace forms {

// What a handler gets as the sender of its event: a window or one of its
// components. The layer's public types hide the toolkit behind them.
class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// A component and the toolkit's object that carries it, which only the
// layer itself (and the layer's tests) look at.
template <class Peer>
class TComponent : public TObject {
public:
    explicit TComponent(Peer *peer) : peer_(peer) {}
    Peer *peer() const { return peer_; }

private:
    Peer *peer_;
};

}  // namespace forms
