#pragma once
// A game that can resume after a rewarded advert; the end-of-game menu calls it.

class IJuegos {
public:
    virtual ~IJuegos() = default;
    virtual void ContinuarJuego() = 0;
};
