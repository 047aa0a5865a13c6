/*
 * Runs the race's view and keeps the leader position that the rockets measure against. At the
 * start the view's width is taken and the camera jumps to its target; after that FixedUpdate eases
 * it behind the last flyer until its own x reaches the goal, where it is pinned. Target and leader
 * both come from scans of the players that give an infinity when nobody is flying, so each result
 * is tested before it is stored.
 */
#include "games/section_runners/042_JetPack/G042_JetPack.h"

#include <algorithm>
#include <cmath>

#include "games/common/JugadorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace N042_JetPack {

std::map<int, std::vector<int>> G042_JetPack::TablaNiveles() const { return TablaNivelesJetPack(); }

const Comun::FichaJuego& G042_JetPack::Ficha() const {
    static const Comun::FichaJuego ficha = FichaCarrera(kJuegoID);
    return ficha;
}

void G042_JetPack::AlDespertar() {
    MotorRunner::AlDespertar();
    GuardarCapas();
    const int capa = engine::Layers::NameToLayer(kCapaJugadores);
    // The layer is paired with itself, so this drops contacts between flyers and leaves their
    // contacts with other layers as they were.
    engine::Physics2D::IgnoreLayerCollision(capa, capa);
}

void G042_JetPack::AlEmpezar() {
    MotorRunner::AlEmpezar();
    // Must be set before ObjetivoCamara is called below, since the target adds half of this width.
    anchoCamara = Bordes().derecho - Bordes().izquierdo;
    distanciaBorde = 0.1f;
    if (engine::Camera* camara = Camara()) {
        const float objetivo = ObjetivoCamara();
        if (std::isfinite(objetivo)) {
            engine::Transform& t = camara->transform();
            const engine::Vector3 p = t.position();
            // Set outright, without damping, so the race does not open with the view gliding into
            // place.
            t.SetPosition({objetivo, p.y, p.z});
        }
    }
    const float lider = MaxPosXPlayerActivos2();
    if (std::isfinite(lider)) posXMaxJugador = lider;
}

float G042_JetPack::MinPosXPlayerActivos() const {
    float menor = engine::Mathf::Infinity;
    for (int n = 0; n < Total(); ++n) {
        const Comun::JugadorRunner* jugador = Corredor(n);
        // A crashed flyer stays active while he drops out of the track, so finJuego has to be
        // tested as well as activeSelf.
        if (!jugador || !jugador->gameObject().activeSelf() || jugador->finJuego) continue;
        menor = std::min(menor, jugador->transform().position().x);
    }
    return menor;
}

float G042_JetPack::MaxPosXPlayerActivos2() const {
    float mayor = -engine::Mathf::Infinity;
    for (int n = 0; n < Total(); ++n) {
        const Comun::JugadorRunner* jugador = Corredor(n);
        if (!jugador || !jugador->gameObject().activeSelf() || jugador->finJuego) continue;
        mayor = std::max(mayor, jugador->transform().position().x);
    }
    return mayor;
}

// Puts the view's left edge distanciaBorde behind the last flyer. With a view 20 wide and him at x
// 5 the target is 5 + 10 - 0.1 = 14.9, which leaves the left edge at 4.9. With nobody flying the
// result stays infinite.
float G042_JetPack::ObjetivoCamara() const { return MinPosXPlayerActivos() + anchoCamara / 2 - distanciaBorde; }

void G042_JetPack::FixedUpdate() {
    if (!jugando) return;
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const engine::Vector3 p = t.position();
    // The test is on the view's own x, not on a player's, so the view keeps following until its
    // middle gets to the goal and then stays there whatever the flyers do.
    if (metaColocada && posicionMeta <= p.x) {
        t.SetPosition({posicionMeta, p.y, p.z});
    } else {
        // With nobody flying the view holds its place instead of chasing infinity.
        const float objetivo = ObjetivoCamara();
        if (std::isfinite(objetivo)) {
            // SmoothDamp reads and updates interpolaX, so the same variable must be passed at each
            // step; the fixed step length matches the method it runs in.
            const float x = engine::Mathf::SmoothDamp(p.x, objetivo, interpolaX, kSuavizado, engine::Mathf::Infinity,
                                                      engine::Time::fixedDeltaTime());
            t.SetPosition({x, p.y, p.z});
        }
    }
    const float lider = MaxPosXPlayerActivos2();
    // With nobody flying the last leader position is kept, so Cohete goes on measuring from a
    // finite x.
    if (std::isfinite(lider)) posXMaxJugador = lider;
}

// Maps a level to its sections in order. The size of an entry is a template number counted from 1
// and the sign is the turn: level 4 has -5 in third place, template 5 turned over. Each size must
// have a layout in TramosG042.cpp, which has 22.
std::map<int, std::vector<int>> TablaNivelesJetPack() {
    return {
        {1, {1, 2, 3, -1, -3, -2}},         {2, {4, 1, 3, -4, 2, -2}},          {3, {5, 1, 4, -5, 2, 4}},
        {4, {6, 2, -5, 3, -3, 4}},          {5, {-6, -2, -4, 5, -1, 3}},        {6, {7, 5, 6, -3, 4, 6}},
        {7, {-7, -4, 5, -5, 2, -7}},        {8, {8, 6, -7, -7, 3, -3}},         {9, {-8, 4, 1, -5, 1, 2}},
        {10, {9, -2, 7, -6, 6, 5}},         {11, {-9, -4, 5, 8, -2, 1}},        {12, {10, 1, 9, -6, 7, 4}},
        {13, {-10, 3, 8, -8, 3, -5}},       {14, {10, 8, 6, -1, -3, 4}},        {15, {11, 9, -8, -9, 7, -1}},
        {16, {-11, 10, -11, 2, -3, 4}},     {17, {11, -9, -10, 7, 9, 3}},       {18, {12, -6, -5, -4, 10, 11}},
        {19, {-12, 8, -8, 1, 2, -11}},      {20, {12, 9, 6, -6, 5, -5}},        {21, {13, 11, 10, 12, 7, 2}},
        {22, {-13, 12, -11, 6, 5, -1}},     {23, {13, 2, -12, 10, 9, 4}},       {24, {14, 11, 12, -10, -4, 3}},
        {25, {-14, -13, 9, -8, 7, 2}},      {26, {14, 12, -12, 5, 13, 6}},      {27, {15, 8, -3, -14, 12, 9}},
        {28, {-15, -13, 13, 3, 7, -10}},    {29, {15, -14, 12, 8, 9, 1}},       {30, {16, 13, 12, -15, 7, 5}},
        {31, {-16, 15, 11, -10, 8, 14}},    {32, {-16, -11, 12, 13, 10, -15}},  {33, {17, 12, 4, -3, 14, 2}},
        {34, {-17, 16, -15, -12, 7, 9}},    {35, {-17, -13, -6, -14, 1, -16}},  {36, {18, 8, -12, 9, 11, 15}},
        {37, {-18, -9, 16, -15, 10, 13}},   {38, {18, 16, 14, 12, 10, 8}},      {39, {19, 17, 15, 13, 11, 9}},
        {40, {-19, -18, -16, -4, 5, 6}},    {41, {19, 12, 13, -12, -3, 1}},     {42, {20, 18, -18, 11, -10, 9}},
        {43, {-20, -19, 17, -17, 16, 15}},  {44, {20, 16, -14, 11, 10, -18}},   {45, {21, -12, -9, -7, -15, 13}},
        {46, {-21, -20, -19, 18, 17, 16}},  {47, {21, 15, -14, -13, 12, 20}},   {48, {22, -20, 21, 16, 8, -10}},
        {49, {-22, 21, -20, 22, -19, 18}},  {50, {22, -3, -21, 7, 17, 12}},
    };
}

}  // namespace N042_JetPack
