#include "games/sports/037_CampoBatalla/PlayerBatalla.h"

#include "games/sports/037_CampoBatalla/Escuadron.h"
#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace N037_CampoBatalla {

namespace {
// Canvas units between the middles of two buttons on a strip; the buttons keep their places as
// others are placed and hide.
constexpr float kSeparacionBotones = 190;
}  // namespace

void PlayerBatalla::Start() {
    const G037_CampoBatalla* juego = G037_CampoBatalla::instance.Get();
    // Player 0 has the left board and faces right; the other one the right board, facing left.
    const bool izquierda = numPlayer == 0;
    sentido = izquierda ? 1 : -1;
    minX = izquierda ? 0 : kLado;
    maxX = minX + kLado - 1;
    if (juego) escuadronesGO = izquierda ? juego->escuadron0GO : juego->escuadron1GO;
    CrearEscuadrones();
}

void PlayerBatalla::CrearEscuadrones() {
    const G037_CampoBatalla* juego = G037_CampoBatalla::instance.Get();
    if (!juego || !juego->prefabEscuadron) return;
    engine::Transform* padre = escuadronesGO ? &escuadronesGO->transform() : nullptr;
    for (int k = 0; k < kEscuadrones; ++k) {
        engine::GameObject* go = engine::Instantiate(*juego->prefabEscuadron, padre);
        if (auto* rect = go->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {(float(k) - float(kEscuadrones - 1) / 2) * kSeparacionBotones, 0};
        auto* escuadron = go->GetComponent<Escuadron>();
        if (!escuadron) continue;
        escuadron->tipoEscuadron = Escuadron::TipoEscuadron::arquero1;
        escuadron->numPlayer = numPlayer;
        escuadron->bot = bot;
        ejercito.push_back(escuadron);
    }
}

}  // namespace N037_CampoBatalla
