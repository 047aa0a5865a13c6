#pragma once
// For a field drawn in the middle of the screen from one long edge to the other: the two middle seats
// (slots 1 and 4) leave their long edges for the middle of the short edges, beside the corner seats,
// so no button or stick lies over the field. Slot 1 goes to the left edge, slot 4 to the right one;
// the game moves the pause button off the left edge itself.
class ControlBotones;
class ControlJoystick;

namespace Comun {

void AsientosCentralesALosLados(ControlBotones& botones);
void AsientosCentralesALosLados(ControlJoystick& palancas);

}  // namespace Comun
