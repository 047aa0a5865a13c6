/*
 * Runs the round: it lays out zones and parcels, sends vehicles down five lanes and counts
 * deliveries. AlDespertar fixes the waits and the Single target, AlEmpezar builds and shuffles the
 * field, and ActualizarJuego then launches whatever proximoVehiculo says is due. Figures call back
 * through instance: ColocarPaquete returns a parcel to a slot and PaqueteEntregado counts it. One
 * player's figure, zone and parcel are tied together by the same index.
 */
#include "games/arena/013_Paquetes/G013_Paquetes.h"

#include <algorithm>
#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/arena/013_Paquetes/JugadorPaquetes.h"
#include "games/arena/013_Paquetes/Paquete.h"
#include "games/arena/013_Paquetes/Recogida.h"
#include "games/arena/013_Paquetes/Vehiculo.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace N013_Paquetes {

namespace {
// Lanes in the order they are served: the train runs on lane 0.
constexpr int kCarriles[] = {-2, -1, 0, 1, 2};

// Tints only the object's own sprite, so the emoji on a child keeps its colours.
void Colorear(engine::GameObject& go, engine::Color color) {
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}
}  // namespace

const Comun::FichaJuego& G013_Paquetes::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales& g) {
                                // The table is static, so the limit is a function of the globals
                                // rather than a stored number. Single level 3 gives 160 + 60 = 220
                                // seconds.
                                return g.tipoJugar == TipoJugar::single ? 160.f + 20.f * float(g.nivelSingle)
                                                                        : float(g.G013_TiempoJuego);
                            },
                        .ocultaEnSingle = 1,
                        .segundosContinuar = kTiempoContinuar},
    };
    return ficha;
}

// Each Single level above the first adds 0.05, so level 5 gives 0.2.
float G013_Paquetes::ExtraVelocidad() const { return EsSingle() ? float(plazas().nivel - 1) * 0.05f : 0.f; }

void G013_Paquetes::AlDespertar() {
    GuardarCapas();
    const int figuras = engine::Layers::NameToLayer(kCapaFiguras);
    engine::Physics2D::IgnoreLayerCollision(figuras, figuras);
    // Each Single level above the first shortens the waits by 0.1 seconds. Level 11 gives x = 1:
    // cars every 1 to 7 seconds, trains every 14 to 24.
    const float x = EsSingle() ? float(plazas().nivel - 1) * 0.1f : 0.f;
    minCoche = 2 - x;
    maxCoche = 8 - x;
    minTren = 15 - x;
    maxTren = 25 - x;
    proximoVehiculo.clear();
    // Each lane draws its own first due time within three seconds, so the lanes do not all start
    // at once.
    for (int carril : kCarriles) proximoVehiculo[carril] = engine::Time::time() + engine::Random::Range(0.f, 3.f);
    if (EsSingle()) {
        // Level 1 asks for 6 parcels and each further level for one more.
        single_cajasTotales = plazas().nivel + 5;
        single_cajasRecogidas = 0;
    }
}

// Both values must be in place before the figure's Start, which looks up its parcel by number and
// hands a bot to the steering.
void G013_Paquetes::PrepararJugador(int n, engine::GameObject& go) {
    if (auto* jugador = go.GetComponent<JugadorPaquetes>()) {
        jugador->numPlayer = n;
        jugador->bot = EsBot(n);
    }
}

void G013_Paquetes::AlEmpezar() {
    const Comun::BordesVista bordes = Bordes();
    // JugadorPaquetes::FixedUpdate keeps the figures between these two edges.
    bordeIzquierdo = bordes.izquierdo;
    bordeDerecho = bordes.derecho;
    CrearRecogidas();
    CrearPaquetes();
    // Needs the zones and parcels created just above: it takes zones by child index and parcels by
    // tag.
    ColocarEscenario();
    if (EsSingle()) {
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarCajas();
    } else {
        if (panelCajas) panelCajas->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
        for (int n = 0; n < Total(); ++n) FijarPuntos(n, 0);
    }
}

void G013_Paquetes::CrearRecogidas() {
    const VariablesGlobales& globales = Comun::Globales();
    if (!recogida) return;
    for (int i = 0; i < Total(); ++i) {
        engine::GameObject* go = engine::Instantiate(*recogida, recogidasGO ? &recogidasGO->transform() : nullptr);
        Colorear(*go, globales.ColorJugador(i));
        go->name = std::to_string(i);
        if (auto* zona = go->GetComponent<Recogida>()) zona->numRecogida = i;
    }
}

void G013_Paquetes::CrearPaquetes() {
    const VariablesGlobales& globales = Comun::Globales();
    if (!paquete) return;
    for (int i = 0; i < Total(); ++i) {
        engine::GameObject* go = engine::Instantiate(*paquete, nullptr);
        Colorear(*go, globales.ColorJugador(i));
        // A figure looks its parcel up by this name, while numPaquete decides who may pick it up,
        // so both must hold the owner's number.
        go->name = std::to_string(i);
        if (auto* paq = go->GetComponent<Paquete>()) paq->numPaquete = i;
    }
}

void G013_Paquetes::ColocarEscenario() {
    std::vector<int> filas;
    for (int i = 0; i < Total(); ++i) filas.push_back(i);
    filas = Utilidades::Shuffle<int>::ShuffleLista(filas);
    // Player j and his zone share row filas[j].
    for (int j = 0; j < Total(); ++j) {
        const engine::Vector3 fila{0, float(filas[size_t(j)]), 0};
        if (recogidasGO)
            if (engine::Transform* zona = recogidasGO->transform().GetChild(j)) zona->Translate(fila, engine::Space::World);
        if (engine::GameObject* figura = Jugador(j)) figura->transform().Translate(fila, engine::Space::World);
    }
    std::vector<engine::GameObject*> paquetes = engine::GameObject::FindGameObjectsWithTag(kTagPaquete);
    // Shuffled separately from the rows, so a parcel's slot tells nothing about its owner's row.
    // The slots then fill in child order, and those beyond Total() stay empty.
    Utilidades::Shuffle<engine::GameObject*>::ShuffleArray(paquetes);
    for (engine::GameObject* paq : paquetes) ColocarPaquete(*paq);
    // Rows count up from 0, so six players are shifted by -2.5 and stand from -2.5 to 2.5. Moving
    // the slots' parent takes the parcels along, which is why they are placed first.
    const engine::Vector3 centrado{0, -float(Total() - 1) * 0.5f, 0};
    for (const engine::Ref<engine::GameObject>& grupo : {recogidasGO, jugadoresGO, paquetesGO})
        if (grupo) grupo->transform().Translate(centrado, engine::Space::World);
}

void G013_Paquetes::ColocarPaquete(engine::GameObject& paq) {
    if (!paquetesGO) return;
    for (engine::Transform* hueco : paquetesGO->transform().children()) {
        // A slot is free when it has no child. Picking a parcel up reparents it to the figure, and
        // that alone frees its slot.
        if (hueco->childCount() > 0) continue;
        paq.transform().SetParent(hueco, false);
        // Clears the offset and rotation the parcel had in a figure's hands, so it sits at the
        // slot's centre.
        paq.transform().SetLocalPosition({0, 0, 0});
        paq.transform().SetLocalRotation(engine::Quat::identity());
        return;
    }
}

void G013_Paquetes::PaqueteEntregado(int i) {
    // A delivery after the end (in the step that ended it) counts for nothing.
    if (!jugando) return;
    if (!EsSingle()) {
        SumarPuntos(i, 1);
        return;
    }
    // In Single only player 0's deliveries count toward the total; those of the bots change
    // nothing.
    if (i == 0) {
        single_cajasRecogidas++;
        MostrarCajas();
    }
    if (single_cajasTotales == single_cajasRecogidas) {
        engine::Log::Message("FinJuego");
        // False stands for the win; FinTiempo passes true for the loss.
        FinSingle(false);
    }
}

void G013_Paquetes::MostrarCajas() {
    if (textCajas)
        textCajas->text = std::to_string(single_cajasRecogidas) + " / " + std::to_string(single_cajasTotales);
}

void G013_Paquetes::ActualizarJuego() { UpdateVehiculos(); }

void G013_Paquetes::UpdateVehiculos() {
    if (!vehiculo) return;
    const float ahora = engine::Time::time();
    for (int carril : kCarriles) {
        // A lane launches at most one vehicle per call, and its next wait counts from now rather
        // than from the old due time, so a long frame causes no burst.
        if (!(proximoVehiculo[carril] < ahora)) continue;
        engine::Transform* padre = vehiculosGO ? &vehiculosGO->transform() : nullptr;
        engine::GameObject* go = engine::Instantiate(*vehiculo, padre);
        go->transform().Translate({float(carril), 0, 0}, engine::Space::World);
        auto* v = go->GetComponent<Vehiculo>();
        if (carril == 0) {
            const bool baja = engine::Random::Range(0, 2) == 1;
            // The train is 6 units long, so centred at 18 its nose is at 15, well outside the
            // view's half height of 8.
            go->transform().Translate({0, baja ? 18.f : -18.f, 0}, engine::Space::World);
            proximoVehiculo[carril] = ahora + engine::Random::Range(minTren, maxTren);
            if (v) {
                // In both branches sentido is 1 for a vehicle starting at the top and -1 for one
                // starting at the bottom. An indiceCoche of -1 marks the train.
                v->sentido = baja ? 1 : -1;
                v->indiceCoche = -1;
            }
        } else {
            // Lanes -2 and 1 start at the bottom, -1 and 2 at the top, so the two lanes on each
            // side of the rails run opposite ways.
            const bool sube = carril == 1 || carril == -2;
            go->transform().Translate({0, sube ? -8.f : 8.f, 0}, engine::Space::World);
            proximoVehiculo[carril] = ahora + engine::Random::Range(minCoche, maxCoche);
            // The max keeps the range from being empty when no car sprites are set.
            const int indice = engine::Random::Range(0, std::max(1, int(vehiculos.size())));
            if (v) {
                v->sentido = sube ? -1 : 1;
                v->indiceCoche = indice;
            }
        }
    }
}

void G013_Paquetes::FinTiempo() {
    if (!EsSingle()) {
        Terminar();
        return;
    }
    // Single: time up before the total is delivered loses the level.
    FinSingle(true);
}

}  // namespace N013_Paquetes
