#pragma once
// Main controller of the basketball throwing prototype (switched off in the catalogue): one finger
// aims the ball like a slingshot with a dotted preview of the flight, lifting it throws the ball
// inside a box of four walls; the first wall it meets fades it out and places it again, and the
// preview loses a dot. No players, score, clock or end.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace G030_Baloncesto {

class G030_Baloncesto : public Comun::Juego<G030_Baloncesto> {
public:
    static constexpr int kJuegoID = 30;
    static inline engine::Ref<G030_Baloncesto> instance;

    enum class EstadoLanzamiento { idle = 0, arrastrando = 1, lanzado = 2 };

    EstadoLanzamiento estadoLanzamiento = EstadoLanzamiento::idle;
    engine::Vector2 posicionInicialLanzamiento{0, 0};
    engine::Vector2 posicionArrastre{0, 0};
    // Scene references, set by the builder.
    engine::Ref<engine::GameObject> balonGO;
    engine::Ref<engine::GameObject> puntosPathGO;
    engine::TemplateRef prefabPuntoPath;
    int maxPuntosPath = 30;
    // The dots drawn; a wall met loses one, never below kMinPuntosPath.
    int actualPuntosPath = 30;
    std::vector<engine::Ref<engine::GameObject>> listaPuntosPath;
    float multiplicadorVelocidad = 4;
    // Parent of the four walls: top, bottom, left, right.
    engine::Ref<engine::GameObject> limitesGO;
    // Half width and half height of the walled box.
    engine::Vector2 limites{0, 0};
    engine::Ref<engine::Rigidbody2D> rbBalon;
    engine::Ref<engine::SpriteRenderer> sprBalon;
    float bordeIzquierdo = 0;
    float bordeDerecho = 0;
    float bordeSuperior = 4;
    float bordeInferior = -4;
    bool toquePared = false;
    bool toqueAro = false;

    static constexpr int kMinPuntosPath = 4;

    const Comun::FichaJuego& Ficha() const override;

    void PosicionarBalon();
    void OcultarPath();
    void RepintarPath();
    engine::Vector2 CalcularVelocidadInicial() const;
    engine::Vector2 posicionPuntoPath(float t, engine::Vector2 velocidad) const;
    void LanzarBalon();
    void TouchPantalla();
    // A wall met by the ball: the first since it was placed fades it and loses a dot; later ones
    // do nothing.
    void ToquePared();
    void ToqueAro() { toqueAro = true; }
    // The missed-throw ending: a dot lost and the fade, without marking the wall.
    void FinTiro();

    // The present alpha of the fade.
    float alphaDifuminado = 1;
    static constexpr float kEsperaDifuminado = 0.01f;
    static constexpr float kPasoDifuminado = 0.02f;

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    engine::Routine DifuminarBalon();
    void MostrarAlpha(float alpha);
    void PerderPunto();
};

}  // namespace G030_Baloncesto
