#pragma once
// Timed effects on the transparency of sprites, as routines their owner starts: the endless blink,
// the runner blink that ends by itself after a continue, and the crash fade that hides its owner.
// One routine with parameters; each owner class names its configuration below.
#include <functional>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Comun {

enum class TipoEfecto {
    // Down from 1 to the lowest alpha and back up, for ever.
    ParpadeoInfinito,
    // The same ramps, opaque white at every turn, ending after a number of steps.
    ParpadeoRunner,
    // From 1 down to 0 once, then the owner's object is deactivated.
    Choque,
};

struct AjustesEfecto {
    TipoEfecto tipo = TipoEfecto::ParpadeoInfinito;
    // Seconds of game time between two steps.
    float waitTime = 0.05f;
    // Lowest alpha of a blink; lowest alpha a fade still shows.
    float minAlfa = 0.2f;
    // Alpha change per step.
    float vel = 0.05f;
    // Runner blink: it ends at the first turn after this many steps.
    int pasosMaximos = 150;
};

// The configuration of every owner that carries an effect.
namespace Efectos {
inline constexpr AjustesEfecto ParpadeoCanonico{TipoEfecto::ParpadeoInfinito, 0.05f, 0.2f, 0.05f};
inline constexpr AjustesEfecto ParpadeoRunner{TipoEfecto::ParpadeoRunner, 0.02f, 0.2f, 0.05f, 150};
inline constexpr AjustesEfecto Choque{TipoEfecto::Choque, 0.01f, 0.f, 0.02f};

inline constexpr AjustesEfecto JugadorFlappy = ParpadeoCanonico;                                      // game 18
inline constexpr AjustesEfecto JugadorNave{TipoEfecto::ParpadeoInfinito, 0.01f, 0.2f, 0.05f};         // game 14
inline constexpr AjustesEfecto JugadorEsquivar{TipoEfecto::ParpadeoInfinito, 0.01f, 0.3f, 0.05f};     // game 19
inline constexpr AjustesEfecto ItemCome = JugadorNave;                                                // game 21
inline constexpr AjustesEfecto ItemDisparo = JugadorNave;                                             // game 23
inline constexpr AjustesEfecto PlayerVaso = JugadorNave;                                              // game 24
inline constexpr AjustesEfecto PlayerBolaParpadeo = ParpadeoRunner;                                   // game 41
inline constexpr AjustesEfecto PlayerBolaChoque = Choque;
inline constexpr AjustesEfecto CabezaParpadeo = ParpadeoRunner;                                       // game 38
inline constexpr AjustesEfecto CabezaChoque = Choque;
inline constexpr AjustesEfecto CuerpoChoque = Choque;
inline constexpr AjustesEfecto PlayerJetParpadeo = ParpadeoRunner;                                    // game 42
inline constexpr AjustesEfecto PlayerJetChoque = Choque;
// Game 34 fades the head, its first child and every body part together with this one.
inline constexpr AjustesEfecto PlayerSerpientes = Choque;
}  // namespace Efectos

class EfectoSprite {
public:
    // The routine of an effect over these sprites (their red, green and blue are kept). A runner
    // blink calls alTerminar when it ends; a fade deactivates `objeto` and then calls it.
    static engine::Routine Efecto(AjustesEfecto ajustes, std::vector<engine::Ref<engine::SpriteRenderer>> sprites,
                                  engine::Ref<engine::GameObject> objeto, std::function<void()> alTerminar);

    // The three forms over one sprite.
    static engine::Routine Parpadeo(AjustesEfecto ajustes, engine::SpriteRenderer* sprite);
    static engine::Routine ParpadeoRunner(AjustesEfecto ajustes, engine::SpriteRenderer* sprite,
                                          std::function<void()> alTerminar);
    static engine::Routine Choque(AjustesEfecto ajustes, engine::SpriteRenderer* sprite, engine::GameObject* objeto);
};

}  // namespace Comun
