#pragma once
// Main controller of the coin grab: the players' hands on a ring face an object shown now and then
// for 2 s at the centre; the first press grabs it and its picture says how many coins he loses or
// gains. The first to come down to 0 coins wins. A press while nothing is shown blocks the hand for
// 2 s. Device only, no bots, no clock.
#include <array>
#include <optional>
#include <vector>

#include "framework/random/AleatoriosPeso.h"
#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace N008_Coger {

enum class EstadosObjeto { mostrado = 0, cogido = 1, oculto = 2 };
enum class EstadosMano { idle = 0, coger = 1, esperar = 2 };

class G008_Coger : public Comun::Juego<G008_Coger> {
public:
    static constexpr int kJuegoID = 8;
    static constexpr int kTipos = 6;
    static constexpr float kRadioManos = 2.2f;
    static constexpr float kTiempoVisible = 2;
    static constexpr float kBloqueo = 2;
    static constexpr float kTiempoCogiendo = 0.2f;
    static constexpr float kTiempoChivar = 0.2f;
    static constexpr float kTiempoFallo = 0.3f;
    static constexpr float kEsperaFin = 2;
    // The coins each kind of object takes or gives; the first three are losing objects.
    static constexpr std::array<int, kTipos> kMonedas = {-3, -2, -1, 2, 3, 4};
    // The bag's twelve entries: the losing kinds three times as likely.
    static constexpr std::array<int, 12> kBolsa = {0, 1, 2, 0, 1, 2, 0, 1, 2, 3, 4, 5};
    static inline engine::Ref<G008_Coger> instance;

    const Comun::FichaJuego& Ficha() const override;

    EstadosObjeto estadoObjeto = EstadosObjeto::oculto;
    engine::Ref<engine::GameObject> objetoGO;
    // 0 the losing objects' sound, 1 the winning objects'.
    std::array<engine::AudioClipRef, 2> clips{};
    // The object's picture and its coin label, by kind.
    std::array<engine::Sprite, kTipos> spritesObjeto{};
    std::array<engine::Sprite, kTipos> etiquetasObjeto{};
    engine::Ref<engine::SpriteRenderer> etiquetaObjeto;
    int indiceSprite = 0;
    std::vector<bool> jugadoresActivos;
    std::vector<EstadosMano> arrayEstados;
    std::vector<float> timeEsperar;
    std::vector<bool> hePulsado;
    float timeObjeto = 0;
    float timeEsconderObjeto = 0;
    engine::Ref<engine::AudioSource> audioS;
    std::vector<int> listaJugadores;
    Utilidades::AleatoriosPeso<int> aleatorios;

    int Monedas(int n) const { return int(Puntos(n)); }
    void SpawnObjeto();
    void CogerObjeto(int i);
    void FinJuego();
    // The hand's inner sprite, tinted in its player's colour.
    engine::SpriteRenderer* DibujoMano(int i) const;

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    void Pulsacion(int i);
    void Cogiendo(int i);
    void PonerColorMano(int i, bool gris);
};

}  // namespace N008_Coger
