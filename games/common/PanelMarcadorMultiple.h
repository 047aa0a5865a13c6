#pragma once
// The column of player tabs of the pass-the-phone games, built on a game's canvas: a scroll view along
// the right edge (clear of the pause button and of the play in the middle) holding one tab per human,
// each a coloured band with the player's number, his score and a spoken number.
namespace engine {
class Transform;
}
class MarcadorMultiple;

namespace Comun {

// Width of the column in canvas units (the right edge of a 1920x1080 canvas).
inline constexpr float kAnchoMarcadorMultiple = 200;

MarcadorMultiple* CrearMarcadorMultiple(engine::Transform& lienzo);

}  // namespace Comun
