#pragma once
// The race's tags and physics layers, and the collision matrix it plays with.
#include <string>

namespace N032_Comandos {

struct CapasG032 {
    static constexpr const char* kTagJugador = "G032_PlayerComandos";
    static constexpr const char* kTagBala = "G032_BalaJugador";
    static constexpr const char* kTagEnemigo = "G032_Enemigo";
    static constexpr const char* kTagObstaculo = "G032_Obstaculo";
    static constexpr const char* kTagVida = "G032_Vida";
    static constexpr const char* kTagVelocidad = "G032_Velocidad";
    static constexpr const char* kTagDisparo = "G032_Disparo";

    // What the bots' rays see: obstacles, cars and the kerbs.
    static constexpr const char* kCapaObstaculos = "miLayer0";
    static constexpr const char* kCapaJugadores = "miLayer1";
    static constexpr const char* kCapaEnemigos = "miLayer2";
    static constexpr const char* kCapaBalas = "miLayer3";
    static constexpr const char* kCapaRecogidas = "miLayer4";

    static int Capa(const char* nombre);
    // Bullets meet only obstacles, zombies and barrels; zombies shuffle over obstacles and kerbs, so
    // those that come out of the houses reach the street; pickups meet only the soldiers.
    static void Configurar();
};

}  // namespace N032_Comandos
