#pragma once
// Main controller of the highway-crossing race: the state every mode shares (players, the lane
// front ahead of the leader and the removal of lanes left behind, deaths, the two ends, the continue).
// The mode objects G011_Device and G011_Single start the race and move the view.
#include <array>
#include <functional>
#include <vector>

#include "framework/state/TipoJugar.h"
#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class Text;
}  // namespace engine

namespace N011_Autopista {

class JugadorAutopista;

// The mode in play, from the run's global state.
TipoJugar ModoEnJuego();

// Lane types.
enum TipoBanda : int { kCesped = 0, kCarretera = 1, kVia = 2 };

class G011_Autopista : public Comun::Juego<G011_Autopista> {
public:
    static constexpr int kJuegoID = 11;
    static constexpr int kMaxJugadores = 6;
    // The lane front runs this far ahead of the leader.
    static constexpr float kAdelantoFrente = 11.f;
    // Lanes this far right of the screen's right edge are removed.
    static constexpr float kMargenBorrado = 10.f;

    static inline engine::Ref<G011_Autopista> instance;

    const Comun::FichaJuego& Ficha() const override;

    // The networked race's player template: its server spawns the players itself, one per connection.
    engine::TemplateRef plantillaJugadorRed;
    engine::TemplateRef plantillaBanda;
    engine::TemplateRef plantillaTransporte;
    engine::Ref<engine::GameObject> bandasGO;
    engine::Ref<engine::GameObject> transportesGO;
    // World x of the screen's right edge.
    float bordeDerecho = 0;
    // x at which the next lane is made (the lane front).
    float posicionXActual = 0;
    // x of the leading player (the least x).
    float posicionXMaxJugador = 0;
    // The last lane made is grass.
    bool descanso = false;
    // Lane pictures by lane type.
    std::array<engine::Sprite, 3> bandas{};
    std::vector<engine::Sprite> coches;
    engine::Sprite tren;
    engine::Ref<engine::Text> textMetros;
    engine::Ref<engine::GameObject> singleMetrosGO;

    // A player of the networked race, made from plantillaJugadorRed.
    engine::GameObject* CrearJugador(int numPlayer, bool bot);
    engine::GameObject* CrearBanda(int tipoBanda, float posX);
    std::vector<JugadorAutopista*> ColocarJugadores();
    // The starting grass, from the lane front to one past the right edge.
    void CrearBandasSalida() { CrearBandasSalida(bordeDerecho + 1.f); }
    void CrearBandasSalida(float hastaX);
    // Lanes ahead until the front lies kAdelantoFrente beyond the leader; each new lane goes to
    // alCrear (the networked race spawns it there).
    void CrearBandas() { CrearBandas(posicionXMaxJugador); }
    void CrearBandas(float xLider, const std::function<void(engine::GameObject&)>& alCrear = {});
    // One pass of the lane front: after grass a group of traffic lanes, else one grass lane. False when a
    // lane could not be made.
    bool PasoFrente(const std::function<void(engine::GameObject&)>& alCrear = {});
    // Removes every lane right of limiteX (default: kMargenBorrado past the right edge).
    void BorrarBandas() { BorrarBandas(bordeDerecho + kMargenBorrado); }
    void BorrarBandas(float limiteX);
    // Least x among the players, active or not; +infinity when there is none.
    float MaxXJugadores() const;
    // The view follows the leader (critically damped, velocity kept by the caller), then the right
    // edge is measured again.
    void SeguirLider(float objetivoX, float& velocidad, float smoothTime);
    void MedirBordeDerecho();

    // A player's death (a vehicle's touch or the right edge). Counted once per player, and only
    // while the race runs.
    void Morir(engine::GameObject* jugadorMuerto);
    // A step of player n (his own or his bot's): Single counts player 0's steps toward the level.
    void PasoDado(int numPlayer);
    // Humans still in the race.
    int HumanosVivos() const { return plazas().humanos - int(eliminados_.size()); }

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    bool DebeTerminar() const override { return HumanosVivos() <= 0; }
    std::optional<bool> ResultadoSingle(int eliminado) const override;
    void EscribirPosicionesFin() override;
    void AlContinuar() override;

private:
    void ReproducirMuerte(int numPlayer);
};

}  // namespace N011_Autopista
