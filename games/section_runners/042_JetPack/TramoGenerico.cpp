/*
 * Moves a section's rotating and sliding parts. Start reads each oscillator's name into parallel
 * speed, limit and direction lists, one set for the vertical group and one for the horizontal;
 * Update walks the children in the same order and uses the list entries by index. Rotators keep no
 * lists: their speed is read from the name at each frame. The order of the children must therefore
 * not change after Start.
 */
#include "games/section_runners/042_JetPack/TramoGenerico.h"

#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "platform/core/Log.h"
#include "platform/core/NameParams.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N042_JetPack {

float TramoGenerico::VelocidadGiro(const std::string& nombre) { return engine::NameParams::Field(nombre, 0); }

TramoGenerico::Oscilacion TramoGenerico::LeerOscilador(const std::string& nombre) {
    using engine::NameParams;
    // The fields go in the order of Oscilacion: "1,2,-1.5,1.5_Bloque" gives speeds 1 to 2 and
    // limits -1.5 to 1.5.
    return {NameParams::Field(nombre, 0), NameParams::Field(nombre, 1), NameParams::Field(nombre, 2),
            NameParams::Field(nombre, 3)};
}

// At 1.45 moving up at 2 with dt 0.05 the block would get to 1.55; with an upper limit of 1.5 it
// stops at 1.5 and sentido becomes -1. A limit is tested only in the direction of travel, so a
// block that starts outside its range can move into it without being flipped.
float TramoGenerico::Oscilar(float posicion, float velocidad, engine::Vector2 limites, int& sentido, float dt) {
    posicion += velocidad * dt * float(sentido);
    if (sentido > 0 && posicion > limites.y) {
        posicion = limites.y;
        sentido = -1;
    } else if (sentido < 0 && posicion < limites.x) {
        posicion = limites.x;
        sentido = 1;
    }
    return posicion;
}

void TramoGenerico::Preparar(const engine::GameObject* grupo, std::vector<float>& velocidades,
                             std::vector<engine::Vector2>& limites, std::vector<int>& sentidos) {
    // Clearing first keeps the three lists the same length, and leaves them empty when the section
    // has no such group.
    velocidades.clear();
    limites.clear();
    sentidos.clear();
    if (!grupo) return;
    int sentido = 1;
    for (const engine::Transform* hijo : grupo->transform().children()) {
        const Oscilacion o = LeerOscilador(hijo->gameObject().name);
        // Drawn once for each block, so two blocks with the same name still move at different
        // speeds.
        velocidades.push_back(engine::Random::Range(o.velocidadMinima, o.velocidadMaxima));
        limites.push_back({o.limiteInferior, o.limiteSuperior});
        sentidos.push_back(sentido);
        // Neighbours start in opposite directions: the first block toward its upper limit, the
        // second toward its lower one, and so on.
        sentido = -sentido;
    }
}

void TramoGenerico::Start() {
    Preparar(osciladoresGO.Get(), velocidadOsciladores, limiteOsciladores, sentidoOsciladores);
    Preparar(osciladoresHGO.Get(), velocidadOsciladoresH, limiteOsciladoresH, sentidoOsciladoresH);
}

void TramoGenerico::Update() {
    const G042_JetPack* juego = G042_JetPack::instance.Get();
    if (!juego || !juego->jugando) return;
    const float dt = engine::Time::deltaTime();
    if (const engine::GameObject* grupo = giratoriosGO.Get())
        for (engine::Transform* hijo : grupo->transform().children())
            hijo->Rotate({0, 0, VelocidadGiro(hijo->gameObject().name) * dt});
    if (const engine::GameObject* grupo = osciladoresGO.Get()) {
        int k = 0;
        for (engine::Transform* hijo : grupo->transform().children()) {
            // A child added after Start has no list entries, so the walk ends before it could read
            // past them.
            if (k >= int(velocidadOsciladores.size())) break;
            const engine::Vector3 p = hijo->localPosition();
            const float y = Oscilar(p.y, velocidadOsciladores[size_t(k)], limiteOsciladores[size_t(k)],
                                    sentidoOsciladores[size_t(k)], dt);
            // The other axis keeps its value, while local z is set to 0.
            hijo->SetLocalPosition({p.x, y, 0});
            ++k;
        }
    }
    if (const engine::GameObject* grupo = osciladoresHGO.Get()) {
        int k = 0;
        for (engine::Transform* hijo : grupo->transform().children()) {
            if (k >= int(velocidadOsciladoresH.size())) break;
            const engine::Vector3 p = hijo->localPosition();
            const float x = Oscilar(p.x, velocidadOsciladoresH[size_t(k)], limiteOsciladoresH[size_t(k)],
                                    sentidoOsciladoresH[size_t(k)], dt);
            hijo->SetLocalPosition({x, p.y, 0});
            engine::Log::Message(std::to_string(velocidadOsciladoresH[size_t(k)]) + " " +
                                 std::to_string(sentidoOsciladoresH[size_t(k)]));
            ++k;
        }
    }
}

}  // namespace N042_JetPack
