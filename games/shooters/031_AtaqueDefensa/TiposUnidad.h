#pragma once
// The kinds of the lane game's items and units, and an attacker's two states. The numbers are the
// indices the item bars, the unit tables and the sprite arrays use.
namespace G031_AtaqueDefensa {

enum class TipoDefensor {
    productor = 0,
    pistolero1 = 1,
    pistolero2 = 2,
    barrera1 = 3,
    barrera2 = 4,
    bomba = 5,
    mina = 6,
    despejarCelda = 7,
    amplificador = 8,
    pala = 9,
    palaEnemigo = 10,
    ocuparCeldaEnemigo = 11,
};

enum class TipoAtacante {
    atacante1 = 0,
    atacante2 = 1,
    atacante3 = 2,
    atacante4 = 3,
    atacante5 = 4,
    atacanteSalto = 5,
};

enum class EstadosAtacante { moviendo = 0, atacando = 1 };

}  // namespace G031_AtaqueDefensa
