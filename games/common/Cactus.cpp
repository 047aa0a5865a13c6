/*
 * Runs an obstacle that takes its settings from its object name, waits for the player to come near
 * and then slides once along its own up axis. Start reads the name through ValoresNombre and
 * LeerNumero and fixes the signs of the movement; Update moves it and stops it for good at the set
 * distance.
 */
#include "games/common/Cactus.h"

#include <cmath>

#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NameParams.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Comun {

// Splits the text between the first two underscores at its dashes: "Cactus_3-2-1-u_7" gives 3, 2,
// 1 and u. A dash always separates, so a negative number cannot be written, and fields after the
// fourth are ignored.
std::array<std::string, 4> Cactus::ValoresNombre(const std::string& nombre, bool& completos) {
    std::array<std::string, 4> campos;
    const size_t primero = nombre.find('_');
    if (primero == std::string::npos) {
        completos = false;
        return campos;
    }
    const size_t segundo = nombre.find('_', primero + 1);
    const std::string parte = nombre.substr(primero + 1, segundo == std::string::npos ? std::string::npos
                                                                                        : segundo - primero - 1);
    size_t desde = 0;
    int k = 0;
    while (k < 4) {
        const size_t guion = parte.find('-', desde);
        campos[size_t(k++)] = parte.substr(desde, guion == std::string::npos ? std::string::npos : guion - desde);
        if (guion == std::string::npos) break;
        desde = guion + 1;
    }
    completos = k == 4;
    return campos;
}

bool Cactus::LeerNumero(const std::string& campo, float& valor) {
    std::string limpio;
    // Commas are dropped before parsing, so "1,200" reads as 1200.
    for (char c : campo)
        if (c != ',') limpio += c;
    if (engine::NameParams::TryParseFloat(limpio, valor) && std::isfinite(valor)) return true;
    valor = 0;
    return false;
}

void Cactus::Start() {
    const std::string& nombre = gameObject().name;
    bool completos = false;
    const std::array<std::string, 4> campos = ValoresNombre(nombre, completos);
    if (!completos)
        engine::Log::Warning("Cactus '" + nombre + "': its name does not carry four settings; the missing ones are 0");
    float* numeros[3] = {&distanciaReaccion, &distancia, &velocidad};
    for (size_t k = 0; k < 3; ++k) {
        if (!LeerNumero(campos[k], *numeros[k]) && completos)
            engine::Log::Warning("Cactus '" + nombre + "': '" + campos[k] + "' does not read as a number; 0");
    }
    engine::Log::Message(std::to_string(distanciaReaccion) + " " + std::to_string(distancia) + " " +
                      std::to_string(velocidad));
    sentido = campos[3] == "u" ? 1 : -1;

    const engine::Vector3 arriba = transform().up();
    girada = std::hypot(arriba.x - 0.f, arriba.y - 1.f) > 0.00001f;
    posOriginal = transform().position();
    if (girada) {
        // Translate works in the object's own axes, so an upside-down cactus would turn its world
        // up vector a second time; reversing sentido cancels that. SetPosition works in world
        // axes, where sentido2 restores the sign. With "u", both then lead down.
        sentido = -sentido;
        sentido2 = -1;
    } else {
        sentido2 = 1;
    }
    // Zero also stands for a missing or unreadable field, and a cactus with no speed would never
    // move.
    if (velocidad == 0) velocidad = 0.5f;
    if (distancia == 0) distancia = 1;
}

void Cactus::Update() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor || !motor->jugando || !moviendo) return;
    if (!(transform().position().x - motor->posXMaxJugador < distanciaReaccion)) return;
    const engine::Vector3 arriba = transform().up();
    transform().Translate(arriba * (velocidad * float(sentido) * engine::Time::deltaTime()));
    if (std::fabs(transform().position().y - posOriginal.y) > distancia) {
        // Placed exactly at the end, since the last frame's step may have gone past it.
        transform().SetPosition(posOriginal + arriba * (distancia * float(sentido) * float(sentido2)));
        moviendo = false;
    }
}

}  // namespace Comun
