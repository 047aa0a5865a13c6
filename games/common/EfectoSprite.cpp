/*
 * Fades sprites by stepping one alpha value through timed ramps inside a single coroutine. The
 * three short forms set the effect type and hand over to Efecto, which holds all the timing.
 * Between steps the routine is suspended, so sprites and objects are held as Refs and looked up
 * again at each use; those that are gone are skipped.
 */
#include "games/common/EfectoSprite.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"

namespace Comun {

namespace {
using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>>;

// Every sprite still there gets this alpha over its own tint.
void PonerAlfa(const Sprites& sprites, float alfa) {
    for (const auto& ref : sprites)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = sprite->color.WithAlpha(alfa);
}
// Replaces the whole colour, so unlike PonerAlfa it also drops a sprite's tint.
void PonerBlanco(const Sprites& sprites) {
    for (const auto& ref : sprites)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = engine::Color::white();
}
}  // namespace

// The parameters are taken by value because the coroutine outlives the call that starts it. vel
// must be above 0, or a ramp never reaches its end.
engine::Routine EfectoSprite::Efecto(AjustesEfecto ajustes, Sprites sprites, engine::Ref<engine::GameObject> objeto,
                                     std::function<void()> alTerminar) {
    // The alpha is stepped in single precision: that fixes the number of steps of every ramp.
    float i = 1;
    switch (ajustes.tipo) {
        case TipoEfecto::ParpadeoInfinito:
            while (true) {
                // With vel 0.25 and minAlfa 0.5 this shows 1, 0.75 and 0.5, and the way up then
                // shows 0.5 again. minAlfa must not exceed 1: both ramps would be skipped and the
                // endless loop would never wait.
                for (i = 1; i >= ajustes.minAlfa; i = i - ajustes.vel) {
                    PonerAlfa(sprites, i);
                    co_await engine::WaitForSeconds(ajustes.waitTime);
                }
                for (i = ajustes.minAlfa; i <= 1; i = i + ajustes.vel) {
                    PonerAlfa(sprites, i);
                    co_await engine::WaitForSeconds(ajustes.waitTime);
                }
            }
        case TipoEfecto::ParpadeoRunner: {
            int n = 0;
            bool bajando = true;
            // The count is looked at only between ramps.
            while (n < ajustes.pasosMaximos) {
                if (bajando) {
                    for (i = 1; i >= ajustes.minAlfa; i = i - ajustes.vel) {
                        PonerAlfa(sprites, i);
                        co_await engine::WaitForSeconds(ajustes.waitTime);
                        n++;
                    }
                } else {
                    for (i = ajustes.minAlfa; i <= 1; i = i + ajustes.vel) {
                        PonerAlfa(sprites, i);
                        co_await engine::WaitForSeconds(ajustes.waitTime);
                        n++;
                    }
                }
                // Runs after the last ramp too, so the blink ends opaque even when that ramp went
                // down.
                PonerBlanco(sprites);
                bajando = !bajando;
            }
            if (alTerminar) alTerminar();
            co_return;
        }
        case TipoEfecto::Choque:
            for (i = 1; i >= ajustes.minAlfa; i = i - ajustes.vel) {
                PonerAlfa(sprites, i);
                co_await engine::WaitForSeconds(ajustes.waitTime);
            }
            // The object is hidden before the callback, which still runs when the object is
            // already gone.
            if (engine::GameObject* go = objeto.Get()) go->SetActive(false);
            if (alTerminar) alTerminar();
            co_return;
    }
}

engine::Routine EfectoSprite::Parpadeo(AjustesEfecto ajustes, engine::SpriteRenderer* sprite) {
    // Overrides the type, so any settings record can be passed for its timing alone.
    ajustes.tipo = TipoEfecto::ParpadeoInfinito;
    return Efecto(ajustes, {sprite}, nullptr, {});
}

engine::Routine EfectoSprite::ParpadeoRunner(AjustesEfecto ajustes, engine::SpriteRenderer* sprite,
                                             std::function<void()> alTerminar) {
    ajustes.tipo = TipoEfecto::ParpadeoRunner;
    return Efecto(ajustes, {sprite}, nullptr, std::move(alTerminar));
}

engine::Routine EfectoSprite::Choque(AjustesEfecto ajustes, engine::SpriteRenderer* sprite, engine::GameObject* objeto) {
    ajustes.tipo = TipoEfecto::Choque;
    return Efecto(ajustes, {sprite}, objeto, {});
}

}  // namespace Comun
