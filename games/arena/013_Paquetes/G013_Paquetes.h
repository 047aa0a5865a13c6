#pragma once
// Parcel delivery across a road: every player fetches his own parcel from the row of slots across the
// road and bumps it into his own zone; cars on four lanes and a train on the middle one knock a carried
// parcel back into the slots. Device ranks the humans by deliveries when the clock runs out; Single is
// won by delivering the level's count in time, with one rewarded continue of 45 seconds.
#include <map>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace engine {
class Text;
}

namespace N013_Paquetes {

class G013_Paquetes : public Comun::Juego<G013_Paquetes> {
public:
    static constexpr int kJuegoID = 13;
    static constexpr const char* kTagJugador = "G013_Jugador";
    static constexpr const char* kTagPaquete = "G013_Paquetes";
    static constexpr const char* kTagRecogida = "G013_Recogida";
    static constexpr const char* kTagVehiculo = "G013_Vehiculo";
    // The figures' layer: figures pass through one another, so no crowd jams a slot or a zone.
    static constexpr const char* kCapaFiguras = "miLayer1";
    // Seconds a rewarded continue gives.
    static constexpr float kTiempoContinuar = 45.f;

    static inline engine::Ref<G013_Paquetes> instance;

    const Comun::FichaJuego& Ficha() const override;

    // Scene references.
    engine::TemplateRef vehiculo;
    engine::Ref<engine::GameObject> vehiculosGO;
    engine::TemplateRef recogida;
    engine::Ref<engine::GameObject> recogidasGO;
    engine::TemplateRef paquete;
    // Its children are the parcel slots.
    engine::Ref<engine::GameObject> paquetesGO;
    std::vector<engine::Sprite> vehiculos;
    engine::Sprite tren;
    // Single: the parcels delivered and the total, and the panel that holds it.
    engine::Ref<engine::Text> textCajas;
    engine::Ref<engine::GameObject> panelCajas;

    float bordeIzquierdo = 0, bordeDerecho = 0;
    // The range of the wait between two cars of a lane, and between two trains.
    float minCoche = 2, maxCoche = 8, minTren = 15, maxTren = 25;
    // Lane (-2 .. 2) -> game time its next vehicle is due.
    std::map<int, float> proximoVehiculo;
    int single_cajasTotales = 0;
    int single_cajasRecogidas = 0;

    // Puts a parcel into the first free slot (none free: it stays where it is).
    void ColocarPaquete(engine::GameObject& paq);
    // A delivery by player i.
    void PaqueteEntregado(int i);
    int Entregas(int i) const { return int(Puntos(i)); }
    // The level offset of the vehicles' speed (0 in Device).
    float ExtraVelocidad() const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void FinTiempo() override;

private:
    void CrearRecogidas();
    void CrearPaquetes();
    void ColocarEscenario();
    void UpdateVehiculos();
    void MostrarCajas();
};

}  // namespace N013_Paquetes
