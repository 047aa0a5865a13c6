/*
 * Runs the match between red, side 0, and blue, side 1, whose items, selections, coins and timers
 * are kept in pairs. AlEmpezar builds both item bars, and ActualizarJuego then gives bots their
 * turns, drops coins and reads touches. A touch goes to an item, a coin or a cell; a cell touch
 * uses the item selected by the side owning that column, and ItemInsertado is called on the item
 * once it has taken effect. Muerto stops play and records the winner. The searches at the end skip
 * objects awaiting destruction, so a cell counts as free at once.
 */
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"

#include <cmath>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "games/shooters/031_AtaqueDefensa/BotAtaqueDefensa.h"
#include "games/shooters/031_AtaqueDefensa/Defensor.h"
#include "games/shooters/031_AtaqueDefensa/ItemSelector.h"
#include "games/shooters/031_AtaqueDefensa/Prima.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/EventSystem.h"

namespace G031_AtaqueDefensa {

namespace {
// One row of a bar: what it holds, its price and cooldown, its look and its place on red's and blue's bar.
struct FilaItem {
    // Decides which enum the next field is cast to and which of the two sprite lists the row's
    // index points into.
    bool defensor;
    int tipo;
    int precio;
    float enfriamiento;
    int sprite;
    // Offsets from the bar's origin, added to the card template's own local position.
    engine::Vector2 rojo;
    engine::Vector2 azul;
};

// Red has its tools in columns 1 to 3 and its fighters in 5 to 11; blue has fighters in 0 to 6 and
// tools in 8 to 10. With the bars at heights -2 and 6, the producer's offsets {3, 1} and {10, 1}
// come to (3, -1) and (10, 7), before the template's own position is added.
constexpr FilaItem kBarra[] = {
    {true, int(TipoDefensor::productor), 50, 10, 0, {3, 1}, {10, 1}},
    {true, int(TipoDefensor::despejarCelda), 250, 70, 7, {2, 1}, {9, 1}},
    {true, int(TipoDefensor::pala), 25, 5, 9, {1, 1}, {8, 1}},
    {true, int(TipoDefensor::ocuparCeldaEnemigo), 250, 70, 10, {2, 0}, {9, 0}},
    {true, int(TipoDefensor::palaEnemigo), 350, 80, 11, {1, 0}, {8, 0}},
    {true, int(TipoDefensor::pistolero1), 100, 12, 1, {5, 1}, {0, 1}},
    {true, int(TipoDefensor::pistolero2), 200, 14, 2, {6, 1}, {1, 1}},
    {true, int(TipoDefensor::barrera1), 50, 30, 3, {7, 1}, {2, 1}},
    {true, int(TipoDefensor::barrera2), 100, 45, 4, {8, 1}, {3, 1}},
    {true, int(TipoDefensor::bomba), 300, 50, 5, {9, 1}, {4, 1}},
    {true, int(TipoDefensor::mina), 25, 35, 6, {10, 1}, {5, 1}},
    {true, int(TipoDefensor::amplificador), 250, 18, 8, {11, 1}, {6, 1}},
    {false, int(TipoAtacante::atacante1), 50, 12, 0, {6, 0}, {1, 0}},
    {false, int(TipoAtacante::atacante2), 100, 14, 1, {7, 0}, {2, 0}},
    {false, int(TipoAtacante::atacante3), 150, 20, 2, {8, 0}, {3, 0}},
    {false, int(TipoAtacante::atacante4), 200, 25, 3, {9, 0}, {4, 0}},
    {false, int(TipoAtacante::atacante5), 250, 30, 4, {10, 0}, {5, 0}},
    {false, int(TipoAtacante::atacanteSalto), 300, 35, 5, {11, 0}, {6, 0}},
};

// Where each side's bar stands: red's below the board, blue's above it.
constexpr engine::Vector3 kBarraRoja{0, -2, 0};
constexpr engine::Vector3 kBarraAzul{0, 6, 0};
const engine::Color kTarjetaRoja = engine::Color::FromBytes(255, 150, 150);
const engine::Color kTarjetaAzul = engine::Color::FromBytes(150, 175, 255);
// The height at which a falling coin appears.
constexpr float kAlturaPrimaSuelta = 5.5f;
// "No falling coin until this one is settled": far beyond any game.
constexpr float kSinPrimaSuelta = 1000000;

// The pointer leads into the list itself, so it must not outlive a change to it. Out of range
// gives null, and the caller keeps the sprite it has.
const engine::Sprite* SpriteEn(const std::vector<engine::Sprite>& sprites, int indice) {
    return indice >= 0 && indice < int(sprites.size()) ? &sprites[size_t(indice)] : nullptr;
}

bool Vivo(const engine::GameObject* go) { return go && !go->isPendingDestroy() && go->activeInHierarchy(); }
}  // namespace

const Comun::FichaJuego& G031_AtaqueDefensa::Ficha() const {
    // Being static, the card is built once and the returned reference stays valid.
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: the person plays red against the bot on blue; Device: the two sides, nobody else.
        .plazas = {.botsSingle = 1, .plazasDevice = 2},
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        // The Single end freezes the board with no menu, so there is no continue to offer.
        .continuable = false,
        // Only an attacker across the board ends the game.
        .finConQuedan = -1,
    };
    return ficha;
}

// Cells are centred on whole numbers. Under the default rounding mode halves go to the even
// neighbour: 2.4 and 2.5 give 2, 3.5 gives 4, and -0.6 gives -1, which is off the board.
int G031_AtaqueDefensa::Celda(float valor) { return int(std::nearbyint(valor)); }

void G031_AtaqueDefensa::AlEmpezar() {
    // Selections from an earlier run must not carry over to the new items.
    itemSelectorActual = {};
    CrearItems(0);
    CrearItems(1);
    // The cards are children of the bar, so moving it afterwards carries them along.
    if (engine::GameObject* barra = barraSelectoresRojoGO.Get()) barra->transform().SetPosition(kBarraRoja);
    if (engine::GameObject* barra = barraSelectoresAzulGO.Get()) barra->transform().SetPosition(kBarraAzul);
    // Touches are matched against colliders, which must be brought to the bars' new places before
    // the first query.
    engine::Physics2D::SyncTransforms();
    numPrimasRojas = kPrimasIniciales;
    numPrimasAzules = kPrimasIniciales;
    ActualizarPrimasRojas();
    ActualizarPrimasAzules();
    for (int lado = 0; lado < 2; ++lado)
        for (const auto& item : items_[size_t(lado)])
            if (item) item->bot = EsBot(lado);
}

void G031_AtaqueDefensa::CrearItems(int numPlayer) {
    engine::GameObject* barra = (numPlayer == 0 ? barraSelectoresRojoGO : barraSelectoresAzulGO).Get();
    auto& lista = items_[size_t(numPlayer)];
    lista.clear();
    // Without a bar or a card template the side is left with an empty list, which the lookups
    // answer with null.
    if (!barra || !itemSelectorGO) return;
    for (const FilaItem& fila : kBarra) {
        engine::GameObject* go = engine::Instantiate(*itemSelectorGO, &barra->transform());
        const engine::Vector2 desplazamiento = numPlayer == 0 ? fila.rojo : fila.azul;
        go->transform().SetLocalPosition(go->transform().localPosition() + engine::Vector3(desplazamiento.x, desplazamiento.y, 0));
        auto* item = go->GetComponent<ItemSelector>();
        if (!item) continue;
        item->defensor = fila.defensor;
        // Only the matching type field is written; the other keeps its default, so readers must
        // check the defensor flag first.
        if (fila.defensor) item->tipoDefensor = TipoDefensor(fila.tipo);
        else item->tipoAtacante = TipoAtacante(fila.tipo);
        item->precioItem = fila.precio;
        item->frecuenciaActivacion = fila.enfriamiento;
        item->numPlayer = numPlayer;
        if (engine::SpriteRenderer* dibujo = item->spriteRenderer.Get())
            if (const engine::Sprite* s = SpriteEn(fila.defensor ? spriteItemsDefensores : spriteItemsAtacantes, fila.sprite))
                dibujo->sprite = *s;
        lista.emplace_back(item);
        // Each side's cards in its own shade, so the two bars read apart.
        if (engine::Transform* fondo = go->transform().Find("Fondo"))
            if (auto* tarjeta = fondo->gameObject().GetComponent<engine::SpriteRenderer>())
                tarjeta->color = numPlayer == 0 ? kTarjetaRoja : kTarjetaAzul;
    }
}

void G031_AtaqueDefensa::ActualizarJuego() {
    const float ahora = engine::Time::time();
    // A seat handed to the bot in the middle of a run gives its bar to the bot from then on.
    for (int lado = 0; lado < 2; ++lado) {
        const bool delBot = EsBot(lado);
        for (const auto& item : items_[size_t(lado)])
            if (item) item->bot = delBot;
        if (delBot && ahora > IA_proximoMovimiento[size_t(lado)]) EjecutarIA(lado);
    }
    // Coins and touches stop once the match is over.
    if (!jugando) return;
    SoltarPrimas();
    LeerToques();
}

void G031_AtaqueDefensa::EjecutarIA(int lado) {
    // The bot object lives for a single turn, so whatever must last between turns has to be kept
    // elsewhere.
    BotAtaqueDefensa(*this, lado).EjecutarIA();
    // The random part spreads the turns: with IA_frecuencia at 2, the next comes between 1.8 and
    // 2.2 s later.
    IA_proximoMovimiento[size_t(lado)] = engine::Time::time() + IA_frecuencia + engine::Random::Range(-0.2f, 0.2f);
}

// Hands out a coin that the caller must still configure and activate, or null when the pool is
// missing or gives none.
Prima* G031_AtaqueDefensa::SacarPrima() const {
    Comun::PoolDinamico* pool = poolPrimas.Get();
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    return go ? go->GetComponent<Prima>() : nullptr;
}

void G031_AtaqueDefensa::SoltarPrimas() {
    const float ahora = engine::Time::time();
    for (int lado = 0; lado < 2; ++lado) {
        float& proxima = lado == 0 ? proximaPrimaRoja : proximaPrimaAzul;
        if (!(ahora > proxima)) continue;
        // Each coin falls within its own side's columns, 0 to 5 for red and 6 to 11 for blue.
        const float x = lado == 0 ? engine::Random::Range(0.f, 5.f) : engine::Random::Range(6.f, 11.f);
        if (Prima* prima = SacarPrima()) {
            prima->ConfigurarPrima(lado, true, x, kAlturaPrimaSuelta);
            prima->gameObject().SetActive(true);
        }
        // Parks this side's timer so that no second coin falls until FijarProximaPrima sets a real
        // time.
        proxima = ahora + kSinPrimaSuelta;
    }
}

void G031_AtaqueDefensa::LeerToques() {
    const std::vector<engine::Touch>& toques = engine::Input::touches();
    const engine::EventSystem* eventos = engine::EventSystem::current();
    const engine::Camera* camara = Camara();
    if (!camara) return;
    // Only the first two touches of the frame count, each in the frame it began.
    for (size_t k = 0; k < toques.size() && k < 2; ++k) {
        const engine::Touch& toque = toques[k];
        if (toque.phase != engine::TouchPhase::Began) continue;
        // A finger on the pause button acts on the menu, not on the board.
        if (eventos && eventos->IsPointerOverGameObject(toque.fingerId)) continue;
        // Touches come in screen pixels while the board is laid out in world units, one per cell.
        const engine::Vector3 mundo = camara->ScreenToWorldPoint({toque.position.x, toque.position.y, 0});
        TocarPunto({mundo.x, mundo.y});
        // If the first touch ended play, the second is dropped.
        if (!jugando) return;
    }
}

void G031_AtaqueDefensa::TocarPunto(engine::Vector2 punto) {
    if (!jugando) return;
    // An item answers before a coin, and a coin before the cell under it (a producer's coin lies on its producer).
    ItemSelector* item = nullptr;
    Prima* prima = nullptr;
    // Colliders can overlap at one point, so the whole list is read and the first item and first
    // coin found are kept; the priority is settled afterwards.
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(punto)) {
        engine::GameObject& go = c->gameObject();
        if (!item && go.CompareTag(kTagItem)) item = go.GetComponent<ItemSelector>();
        else if (!prima && go.CompareTag(kTagPrima)) prima = go.GetComponent<Prima>();
    }
    if (item) {
        // A bot's card swallows the touch: nobody can use it, and nothing beneath it reacts
        // either.
        if (item->bot) return;
        // These two tools choose their own target on the opponent's half, so they act at once
        // instead of waiting for a cell.
        if (item->defensor && item->tipoDefensor == TipoDefensor::ocuparCeldaEnemigo) OcuparCeldaEnemigo(*item);
        else if (item->defensor && item->tipoDefensor == TipoDefensor::palaEnemigo) PalaEnemigo(*item);
        else item->SeleccionarItem();
        return;
    }
    if (prima) {
        prima->Recogido();
        return;
    }
    TocarCelda(Celda(punto.x), Celda(punto.y));
}

// The column touched decides whose selection is used: a touch in column 2 works with red's item,
// one in column 9 with blue's. The tools and defenders handled here therefore act only on their
// own side's half.
void G031_AtaqueDefensa::TocarCelda(int cx, int cy) {
    if (!DentroTablero(cx, cy)) return;
    const int lado = LadoDeColumna(cx);
    ItemSelector* s = itemSelectorActual[size_t(lado)].Get();
    if (!s) return;
    if (!s->defensor) {
        // Only the row matters for an attacker; it enters at its side's fixed starting column.
        CrearAtacante(lado, float(cy), *s);
        return;
    }
    if (s->tipoDefensor == TipoDefensor::despejarCelda) {
        engine::GameObject* bloqueo = Bloqueo(cx, cy);
        // With nothing to clear the item is not used up and the selection stands.
        if (!bloqueo) return;
        s->ItemInsertado();
        engine::Engine::Destroy(bloqueo);
        // Empties the slot at once rather than leaving a reference to a block on its way out.
        gridBloqueados[size_t(cx)][size_t(cy)] = nullptr;
        return;
    }
    if (s->tipoDefensor == TipoDefensor::pala) {
        engine::GameObject* defensor = DefensorEn(cx, cy);
        if (!defensor) return;
        engine::Engine::Destroy(defensor);
        s->ItemInsertado();
        return;
    }
    // A defender needs a cell free of blocks, of defenders and of attackers passing through.
    if (Bloqueo(cx, cy) || DefensorEn(cx, cy) || AtacanteEnCelda(cx, cy)) return;
    CrearDefensor(lado, {float(cx), float(cy), 0}, *s);
}

// Kind and side are written after instantiating, so the attacker must not rely on them while
// waking. Without a template nothing is made and the item is not used up.
void G031_AtaqueDefensa::CrearAtacante(int numPlayer, float posY, ItemSelector& item) {
    if (!atacanteGO) return;
    const float x = numPlayer == 0 ? posicionAtaqueRojo : posicionAtaqueAzul;
    engine::GameObject* go = engine::Instantiate(*atacanteGO, {x, posY, 0}, engine::Quat::identity());
    if (auto* atacante = go->GetComponent<Atacante>()) {
        atacante->numPlayer = numPlayer;
        atacante->tipoAtacante = item.tipoAtacante;
    }
    item.ItemInsertado();
}

// The position must be whole numbers, since DefensorEn later compares coordinates exactly.
void G031_AtaqueDefensa::CrearDefensor(int numPlayer, engine::Vector3 pos, ItemSelector& item) {
    if (!defensorGO) return;
    engine::GameObject* go = engine::Instantiate(*defensorGO, pos, engine::Quat::identity());
    if (auto* defensor = go->GetComponent<Defensor>()) {
        defensor->tipoDefensor = item.tipoDefensor;
        defensor->numPlayer = numPlayer;
    }
    item.ItemInsertado();
}

// Removes a random defender of the opponent, taken from the children of that side's parent. With
// none standing the item is not used up.
void G031_AtaqueDefensa::PalaEnemigo(ItemSelector& item) {
    engine::GameObject* padre = PadreDefensores(1 - item.numPlayer);
    if (!padre) return;
    std::vector<engine::GameObject*> defensores;
    for (int k = 0; k < padre->transform().childCount(); ++k) {
        engine::GameObject& go = padre->transform().GetChild(k)->gameObject();
        // One already being removed would waste the item.
        if (!go.isPendingDestroy()) defensores.push_back(&go);
    }
    if (defensores.empty()) return;
    engine::Engine::Destroy(defensores[size_t(engine::Random::Range(0, int(defensores.size())))]);
    item.ItemInsertado();
}

void G031_AtaqueDefensa::OcuparCeldaEnemigo(ItemSelector& item) {
    const int oponente = 1 - item.numPlayer;
    // Attackers do not count here, so a cell they are crossing can still be blocked.
    const auto libre = [&](int x, int y) { return !Bloqueo(x, y) && !DefensorEn(x, y, oponente); };
    int cx = -1, cy = -1;
    if (item.numPlayer == 1) {
        // Blue fills red's half from the outer edge inwards, column by column from row 0. With (0,
        // 0) held by a defender and (0, 1) blocked, the choice is (0, 2). Setting cx ends both
        // loops.
        for (int x = 0; x <= kUltimaColumnaRoja && cx < 0; ++x)
            for (int y = 0; y < kFilas && cx < 0; ++y)
                if (libre(x, y)) cx = x, cy = y;
    } else {
        // The mirrored search for red starts at the far corner of blue's half, (11, 5), and goes
        // down the rows and then inwards.
        for (int x = kColumnas - 1; x > kUltimaColumnaRoja && cx < 0; --x)
            for (int y = kFilas - 1; y >= 0 && cx < 0; --y)
                if (libre(x, y)) cx = x, cy = y;
    }
    // A negative column means the opponent's half is full; the item is then not used up.
    if (cx < 0 || !bloqueoCeldaGO) return;
    // The grid keeps the reference because Bloqueo and the clearing tool find blocks by cell
    // through it.
    gridBloqueados[size_t(cx)][size_t(cy)] = engine::Instantiate(*bloqueoCeldaGO, {float(cx), float(cy), 0}, engine::Quat::identity());
    item.ItemInsertado();
}

void G031_AtaqueDefensa::ActualizarPrimasRojas() {
    if (engine::TextMesh* texto = textPrimasRojas.Get()) texto->text = std::to_string(numPrimasRojas);
}

void G031_AtaqueDefensa::ActualizarPrimasAzules() {
    if (engine::TextMesh* texto = textPrimasAzules.Get()) texto->text = std::to_string(numPrimasAzules);
}

// Changes the count and its text together, so the display does not lag behind. A side other than 0
// is taken as blue.
void G031_AtaqueDefensa::SumarPrimas(int lado, int cantidad) {
    if (lado == 0) {
        numPrimasRojas += cantidad;
        ActualizarPrimasRojas();
    } else {
        numPrimasAzules += cantidad;
        ActualizarPrimasAzules();
    }
}

// Takes a clock time, not a delay: 30 lets the side's coin fall on the first frame after 30 s,
// ending the parked state left by SoltarPrimas.
void G031_AtaqueDefensa::FijarProximaPrima(int lado, float tiempo) {
    (lado == 0 ? proximaPrimaRoja : proximaPrimaAzul) = tiempo;
}

// The argument is the winner, not the side that lost. Only the first call of a match counts, since
// it clears jugando and later ones return at once.
void G031_AtaqueDefensa::Muerto(int numPlayer) {
    if (!jugando) return;
    muerto = true;
    jugando = false;
    engine::Time::SetTimeScale(0);
    ganador_ = numPlayer;
    // Single freezes the board where it stands; no menu opens.
    if (EsSingle()) return;
    Terminar();
}

void G031_AtaqueDefensa::EscribirPosicionesFin() {
    // The loser is listed first and the winner last, with sorting switched off so that this order
    // stands: if red wins, the list is 1, then 0.
    const int otro = 1 - ganador_;
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, {{otro, -1}, {ganador_, -1}},
                              {.ordenar = false, .puntuacionOculta = true, .contarPuntuacionTorneo = false});
}

// Stops play without naming a winner. After Muerto it does nothing, and a later Muerto returns
// early because jugando is already false.
void G031_AtaqueDefensa::NivelTerminado() {
    if (muerto) return;
    jugando = false;
    engine::Time::SetTimeScale(0);
    muerto = true;
}

// Accepts null. The attacker is marked at once, so the searches that test for pending destruction
// pass over it in the same frame.
void G031_AtaqueDefensa::MatarAtacante(engine::GameObject* atacante) {
    if (atacante) engine::Engine::Destroy(atacante);
}

engine::GameObject* G031_AtaqueDefensa::BarraPrima(int lado) const {
    return (lado == 0 ? barraPrimaRojaGO : barraPrimaAzulGO).Get();
}

engine::GameObject* G031_AtaqueDefensa::PadreAtacantes(int lado) const {
    return (lado == 0 ? atacantesRojosGO : atacantesAzulesGO).Get();
}

engine::GameObject* G031_AtaqueDefensa::PadreDefensores(int lado) const {
    return (lado == 0 ? defensoresRojosGO : defensoresAzulesGO).Get();
}

const std::vector<engine::Ref<ItemSelector>>& G031_AtaqueDefensa::Items(int lado) const {
    return items_[lado == 0 ? 0 : 1];
}

ItemSelector* G031_AtaqueDefensa::ItemDefensor(int lado, TipoDefensor tipo) const {
    // The defensor flag is tested before the type, because an attacker's card still carries a
    // default defender type that could match.
    for (const auto& ref : Items(lado))
        if (ItemSelector* item = ref.Get(); item && item->defensor && item->tipoDefensor == tipo) return item;
    return nullptr;
}

ItemSelector* G031_AtaqueDefensa::ItemAtacante(int lado, TipoAtacante tipo) const {
    for (const auto& ref : Items(lado))
        if (ItemSelector* item = ref.Get(); item && !item->defensor && item->tipoAtacante == tipo) return item;
    return nullptr;
}

engine::GameObject* G031_AtaqueDefensa::Bloqueo(int x, int y) const {
    // The bounds check must precede the indexing, as a negative cell would turn into a huge index.
    if (!DentroTablero(x, y)) return nullptr;
    engine::GameObject* go = gridBloqueados[size_t(x)][size_t(y)].Get();
    return go && !go->isPendingDestroy() ? go : nullptr;
}

engine::GameObject* G031_AtaqueDefensa::DefensorEn(int x, int y, int lado) const {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kTagDefensor)) {
        if (go->isPendingDestroy()) continue;
        const engine::Vector3 p = go->transform().position();
        // Exact comparison works because CrearDefensor places defenders on whole coordinates and
        // this class does not move them afterwards.
        if (p.x != float(x) || p.y != float(y)) continue;
        // A negative side accepts a defender of either side.
        if (lado >= 0) {
            const auto* defensor = go->GetComponent<Defensor>();
            if (!defensor || defensor->numPlayer != lado) continue;
        }
        return go;
    }
    return nullptr;
}

bool G031_AtaqueDefensa::AtacanteEnCelda(int x, int y) const {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kTagAtacante)) {
        if (go->isPendingDestroy()) continue;
        const engine::Vector3 p = go->transform().position();
        // Attackers can stand between cells, so their position is rounded: one at x 4.4 occupies
        // column 4, and at 4.6 column 5.
        if (Celda(p.x) == x && Celda(p.y) == y) return true;
    }
    return false;
}

// Reads the coins from the pool's children, where idle ones hang too; Vivo drops those that are
// inactive or being destroyed. The pointers suit immediate use, since a coin may go back to the
// pool later.
std::vector<Prima*> G031_AtaqueDefensa::PrimasEnJuego() const {
    std::vector<Prima*> primas;
    const Comun::PoolDinamico* pool = poolPrimas.Get();
    if (!pool) return primas;
    const engine::Transform& padre = pool->transform();
    for (int k = 0; k < padre.childCount(); ++k) {
        engine::GameObject& go = padre.GetChild(k)->gameObject();
        if (!Vivo(&go)) continue;
        if (auto* prima = go.GetComponent<Prima>()) primas.push_back(prima);
    }
    return primas;
}

}  // namespace G031_AtaqueDefensa
