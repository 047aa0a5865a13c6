/*
 * Turns a tap on a squad button into troops on its player's board. Start chooses the parent for
 * the troops and dresses the button with its icon and level. A tap then runs CrearTropas, which
 * claims a cell in the player's tableroTropas, creates the troops there and hides the button. That
 * table is shared by the player's squads, so marking the cell is what keeps the next squad off it.
 */
#include "games/sports/037_CampoBatalla/Escuadron.h"

#include <algorithm>
#include <string>

#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"
#include "games/sports/037_CampoBatalla/PlayerBatalla.h"
#include "games/sports/037_CampoBatalla/Tropa.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace N037_CampoBatalla {

void Escuadron::Start() {
    const G037_CampoBatalla* juego = G037_CampoBatalla::instance.Get();
    if (!juego) return;
    // CrearEscuadrones fills in numPlayer after instantiating the button, so Start has to run
    // later than that.
    tropasGO = numPlayer == 0 ? juego->tropas0GO : juego->tropas1GO;
    if ((tipoEscuadron == TipoEscuadron::arquero0 || tipoEscuadron == TipoEscuadron::arquero1) && !juego->sprEscuadrones.empty())
        if (auto* imagen = GetComponent<engine::Image>()) imagen->sprite = juego->sprEscuadrones[0];
    if (engine::Transform* insignia = transform().GetChild(0))
        if (engine::Transform* hijo = insignia->GetChild(0))
            if (auto* texto = hijo->gameObject().GetComponent<engine::Text>()) texto->text = std::to_string(nivelEscuadron);
}

void Escuadron::ClickEscuadron() { CrearTropas(); }

void Escuadron::CrearTropas() {
    const G037_CampoBatalla* juego = G037_CampoBatalla::instance.Get();
    PlayerBatalla* jugador = juego ? juego->JugadorBatalla(numPlayer) : nullptr;
    if (!jugador) return;
    bool libre = false;
    // The break leaves just the row, so libre is tested here too, or one squad would claim a cell
    // in every row.
    for (int y = 0; y < PlayerBatalla::kLado && !libre; ++y) {
        for (int x = 0; x < PlayerBatalla::kLado; ++x) {
            if (jugador->tableroTropas[size_t(x)][size_t(y)]) continue;
            jugador->tableroTropas[size_t(x)][size_t(y)] = true;
            posXEscuadron = x;
            posYEscuadron = y;
            libre = true;
            break;
        }
    }
    // A full board takes no more squads.
    if (!libre) return;
    const int tropas = std::min(maxTropas, nivelEscuadron);
    engine::Transform* padre = tropasGO ? &tropasGO->transform() : nullptr;
    for (int k = 0; k < tropas && juego->prefabTropa; ++k) {
        engine::GameObject* go = engine::Instantiate(*juego->prefabTropa, padre);
        // All the squad's troops share the one cell. Player 1's cell (2, 3) lands at x 2 + 7 = 9,
        // y 3.
        go->transform().SetPosition({float(posXEscuadron + G037_CampoBatalla::kLadoTablero * numPlayer), float(posYEscuadron), 0});
        if (auto* tropa = go->GetComponent<Tropa>()) {
            tropa->escuadron = this;
            misTropas.push_back(tropa);
        }
    }
    gameObject().SetActive(false);
}

}  // namespace N037_CampoBatalla
