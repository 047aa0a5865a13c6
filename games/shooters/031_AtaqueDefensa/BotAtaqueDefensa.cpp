/*
 * Plays one turn for a side: it measures the threat in each row, tries to answer it in one row,
 * falls back on a coin toss between building and attacking, and then picks up a coin. The placing
 * methods differ only in their columns and conditions, and they all end in Colocar, which checks
 * the cell before the controller creates the defender. Each reports whether it placed something,
 * and that result decides whether the next choice is tried. The bot keeps no memory between turns;
 * it reads everything from the controller and the units' parents.
 */
#include "games/shooters/031_AtaqueDefensa/BotAtaqueDefensa.h"

#include <string>
#include <vector>

#include "framework/random/Shuffle.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "games/shooters/031_AtaqueDefensa/Defensor.h"
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "games/shooters/031_AtaqueDefensa/ItemSelector.h"
#include "games/shooters/031_AtaqueDefensa/Prima.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace G031_AtaqueDefensa {

namespace {
// The largest value and its row; only a larger value replaces the one found, from 0 at row 0.
std::pair<float, int> Mayor(const BotAtaqueDefensa::PorFila& valores) {
    float mayor = 0;
    int fila = 0;
    for (int r = 0; r < int(valores.size()); ++r)
        if (valores[size_t(r)] > mayor) mayor = valores[size_t(r)], fila = r;
    // With no positive value the result is {0, 0}, so callers must look at the value before using
    // the row.
    return {mayor, fila};
}
}  // namespace

void BotAtaqueDefensa::EjecutarIA() {
    PorFila fuerzasAtaque{}, cercaniaAtaque{};
    IA_DatosAtaque(fuerzasAtaque, cercaniaAtaque);
    const auto [cercania, filaCercana] = Mayor(cercaniaAtaque);
    bool defendido = false;
    // An attacker at column 10 or beyond cannot be stopped in time: play a random step instead.
    if (!(cercania > 9)) {
        // Columns are whole numbers, so this means 6 to 9: an attacker in the bot's half, whose
        // row comes first. With all of them at 5 or less, the row with the greatest summed force
        // is defended instead.
        if (cercania > 5.5f) {
            defendido = IA_RealizarDefensa(filaCercana);
        } else {
            const auto [fuerza, filaFuerte] = Mayor(fuerzasAtaque);
            if (fuerza > 0) defendido = IA_RealizarDefensa(filaFuerte);
        }
    }
    if (!defendido) {
        if (engine::Random::Range(0, 2) == 1) IA_Ataque();
        else IA_Defensa();
    }
    // Runs whatever was done before. After an IA_Defensa that placed nothing it is the second try
    // of the turn.
    IA_CogerPrima();
}

// Two attackers of force 2 and 4 in one row, at columns 4 and 7, give that row force 6 and
// closeness 7. For a red bot an attacker on board column 3 counts as 11 - 3 = 8, so larger means
// closer for both sides.
void BotAtaqueDefensa::IA_DatosAtaque(PorFila& fuerzasAtaque, PorFila& cercaniaAtaque) const {
    fuerzasAtaque.fill(0);
    cercaniaAtaque.fill(0);
    const engine::GameObject* padre = juego_.PadreAtacantes(1 - lado_);
    if (!padre) return;
    for (int k = 0; k < padre->transform().childCount(); ++k) {
        const engine::GameObject& go = padre->transform().GetChild(k)->gameObject();
        const auto* atacante = go.GetComponent<Atacante>();
        // Units marked for destruction can still hang from the parent, so they are left out of the
        // sums.
        if (!atacante || go.isPendingDestroy()) continue;
        const engine::Vector3 p = go.transform().position();
        const int r = G031_AtaqueDefensa::Celda(p.y);
        // An attacker off the rows has no row to defend.
        if (r < 0 || r >= int(fuerzasAtaque.size())) continue;
        const float x = float(Columna(G031_AtaqueDefensa::Celda(p.x)));
        // An attacker at column 0 leaves the closeness at 0 but still adds its force, so its row
        // can be chosen as the strongest.
        if (x > cercaniaAtaque[size_t(r)]) cercaniaAtaque[size_t(r)] = x;
        fuerzasAtaque[size_t(r)] += atacante->fuerzaAtaque;
    }
}

ItemSelector* BotAtaqueDefensa::Activo(TipoDefensor tipo) const {
    ItemSelector* item = juego_.ItemDefensor(lado_, tipo);
    return item && item->activado ? item : nullptr;
}

// Tries a gun, then a wall, then an amplifier, and takes the better model whenever it is usable.
// If the better gun finds no cell, the lesser one is not tried, as it would want the same cells.
bool BotAtaqueDefensa::IA_RealizarDefensa(int fila) {
    engine::Log::Message("IA_RealizarDefensa: " + std::to_string(fila));
    ItemSelector* arma = Activo(TipoDefensor::pistolero2);
    if (!arma) arma = Activo(TipoDefensor::pistolero1);
    if (arma && IA_ColocarPistolero(*arma, fila)) return true;
    ItemSelector* muro = Activo(TipoDefensor::barrera2);
    if (!muro) muro = Activo(TipoDefensor::barrera1);
    if (muro && IA_ColocarBarrera(*muro, fila)) return true;
    if (ItemSelector* amplificador = Activo(TipoDefensor::amplificador)) return IA_ColocarAmplificador(*amplificador, fila);
    return false;
}

void BotAtaqueDefensa::IA_Defensa() {
    // Producers come first until there are six, one for each row of their single column.
    if (IA_NumeroProductores() <= 5)
        if (ItemSelector* productor = Activo(TipoDefensor::productor); productor && IA_ColocarProductor(*productor)) return;
    // Goes down the shuffled bar until something is placed. Kinds for which IA_ColocarDefensor has
    // no rule return false and the next item gets its turn.
    for (ItemSelector* item : Barajados())
        if (item->activado && item->defensor && IA_ColocarDefensor(*item)) return;
    IA_CogerPrima();
}

// Buys one attacker at most, the first usable one of the shuffled bar, and sends it down a random
// row. Nothing happens if none is usable.
void BotAtaqueDefensa::IA_Ataque() {
    for (ItemSelector* item : Barajados()) {
        if (!item->activado || item->defensor) continue;
        juego_.CrearAtacante(lado_, float(engine::Random::Range(0, G031_AtaqueDefensa::kFilas)), *item);
        return;
    }
}

// Empty slots are dropped, so callers can use each pointer without a test.
std::vector<ItemSelector*> BotAtaqueDefensa::Barajados() const {
    const auto& items = juego_.Items(lado_);
    std::vector<int> orden;
    for (int k = 0; k < int(items.size()); ++k) orden.push_back(k);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    std::vector<ItemSelector*> barajados;
    for (int k : orden)
        if (ItemSelector* item = items[size_t(k)].Get()) barajados.push_back(item);
    return barajados;
}

bool BotAtaqueDefensa::IA_ColocarDefensor(ItemSelector& item) {
    switch (item.tipoDefensor) {
        case TipoDefensor::productor: return IA_ColocarProductor(item);
        case TipoDefensor::pistolero1:
        case TipoDefensor::pistolero2: return IA_ColocarPistolero(item, -1);
        case TipoDefensor::barrera1:
        case TipoDefensor::barrera2: return IA_ColocarBarrera(item, -1);
        case TipoDefensor::amplificador: return IA_ColocarAmplificador(item, -1);
        default: return false;
    }
}

// Takes board columns, already mirrored. The whole coordinates passed on here are what lets
// IA_DefensorEnCelda compare positions exactly.
bool BotAtaqueDefensa::Colocar(ItemSelector& item, int x, int y) {
    if (!IA_CeldaLibre(x, y)) return false;
    juego_.CrearDefensor(lado_, {float(x), float(y), 0}, item);
    return true;
}

// Exhausts one column before the next: {10, 9} with fila -1 tries column 10 from the top row down,
// then column 9. For red these are board columns 1 and 2.
bool BotAtaqueDefensa::ColocarEnColumnas(ItemSelector& item, std::initializer_list<int> columnas, int fila) {
    for (int columna : columnas) {
        if (fila >= 0) {
            if (Colocar(item, Columna(columna), fila)) return true;
            continue;
        }
        for (int y = G031_AtaqueDefensa::kFilas - 1; y >= 0; --y)
            if (Colocar(item, Columna(columna), y)) return true;
    }
    return false;
}

bool BotAtaqueDefensa::IA_ColocarProductor(ItemSelector& item) { return ColocarEnColumnas(item, {11}, -1); }

// Guns stand near the back, ahead of the producers in column 11.
bool BotAtaqueDefensa::IA_ColocarPistolero(ItemSelector& item, int fila) { return ColocarEnColumnas(item, {10, 9}, fila); }

// Walls go to the front of the bot's half, so attackers meet them before the guns.
bool BotAtaqueDefensa::IA_ColocarBarrera(ItemSelector& item, int fila) { return ColocarEnColumnas(item, {6, 7}, fila); }

// Fits only column 8, and only in a row with a gun at 9 or 10. It stops at the first such row from
// the top, and returns false if there is none.
bool BotAtaqueDefensa::IA_ColocarAmplificador(ItemSelector& item, int fila) {
    const auto arma = [this](int x, int y) {
        const engine::GameObject* go = IA_DefensorEnCelda(x, y);
        const Defensor* d = go ? go->GetComponent<Defensor>() : nullptr;
        return d && (d->tipoDefensor == TipoDefensor::pistolero1 || d->tipoDefensor == TipoDefensor::pistolero2);
    };
    for (int y = G031_AtaqueDefensa::kFilas - 1; y >= 0; --y) {
        if (fila >= 0 && y != fila) continue;
        if (!IA_CeldaLibre(Columna(8), y)) continue;
        if (!arma(Columna(9), y) && !arma(Columna(10), y)) continue;
        return Colocar(item, Columna(8), y);
    }
    return false;
}

bool BotAtaqueDefensa::IA_CeldaLibre(int x, int y) const {
    return !juego_.Bloqueo(x, y) && !IA_DefensorEnCelda(x, y) && !juego_.AtacanteEnCelda(x, y);
}

// Looks only among the bot's own defenders. One marked for destruction no longer counts, so its
// cell can be filled again at once.
engine::GameObject* BotAtaqueDefensa::IA_DefensorEnCelda(int x, int y) const {
    const engine::GameObject* padre = juego_.PadreDefensores(lado_);
    if (!padre) return nullptr;
    for (int k = 0; k < padre->transform().childCount(); ++k) {
        engine::GameObject& go = padre->transform().GetChild(k)->gameObject();
        if (go.isPendingDestroy()) continue;
        const engine::Vector3 p = go.transform().position();
        if (p.x == float(x) && p.y == float(y)) return &go;
    }
    return nullptr;
}

int BotAtaqueDefensa::IA_NumeroProductores() const {
    const engine::GameObject* padre = juego_.PadreDefensores(lado_);
    if (!padre) return 0;
    int productores = 0;
    for (int k = 0; k < padre->transform().childCount(); ++k) {
        const engine::GameObject& go = padre->transform().GetChild(k)->gameObject();
        const auto* d = go.GetComponent<Defensor>();
        productores += d && !go.isPendingDestroy() && d->tipoDefensor == TipoDefensor::productor;
    }
    return productores;
}

void BotAtaqueDefensa::IA_CogerPrima() {
    for (Prima* prima : juego_.PrimasEnJuego()) {
        // A coin already on its way to the counter is not collected again.
        if (prima->numPlayer != lado_ || prima->recogido) continue;
        prima->Recogido();
        return;
    }
}

}  // namespace G031_AtaqueDefensa
