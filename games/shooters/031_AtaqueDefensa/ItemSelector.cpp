/*
 * Keeps one item of a side's bar in step with that side's coins and its own cooldown. Every Update
 * tests both and switches the item between usable and greyed out, which moves the collider, the
 * tint and the price colour together. Selecting goes through the board's single slot per side;
 * paying takes the coins, empties that slot and starts the cooldown, after which Update lights the
 * item again. Start relies on the collider and renderer that Awake has fetched.
 */
#include "games/shooters/031_AtaqueDefensa/ItemSelector.h"

#include <cmath>
#include <string>

#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace G031_AtaqueDefensa {

namespace {
const engine::Color kGris{0.2f, 0.2f, 0.2f, 1};
const engine::Color kPrecioVerde = engine::Color::FromBytes(90, 230, 110);
const engine::Color kPrecioRojo = engine::Color::FromBytes(255, 80, 70);

// A null parent or a missing child gives null, and callers then skip the text.
engine::TextMesh* PrimerTexto(engine::Transform* t) {
    engine::Transform* hijo = t ? t->GetChild(0) : nullptr;
    return hijo ? hijo->gameObject().GetComponent<engine::TextMesh>() : nullptr;
}
}  // namespace

void ItemSelector::Awake() {
    col = GetComponent<engine::BoxCollider2D>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ItemSelector::Start() {
    // The first child holds the countdown on its first child and the price on its second child's first.
    engine::Transform* panel = transform().GetChild(0);
    textoTemporizadorDesactivado = PrimerTexto(panel);
    textoPrecio = PrimerTexto(panel ? panel->GetChild(1) : nullptr);
    if (engine::TextMesh* precio = textoPrecio.Get()) precio->text = std::to_string(precioItem);
    if (engine::TextMesh* cuenta = textoTemporizadorDesactivado.Get()) cuenta->gameObject().SetActive(false);
    // Blue sits across the board: his items turn round to face him.
    if (numPlayer == 1) transform().SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    // Blue's half turn already swaps left and right, so flipping his defenders undoes the swap.
    // Within the bars, both sides' defenders keep the drawing's direction and both sides'
    // attackers have it reversed.
    if (engine::SpriteRenderer* dibujo = spriteRenderer.Get())
        dibujo->flipX = (!defensor && numPlayer == 0) || (defensor && numPlayer == 1);
    if (PuedeActivarse()) Activar();
    else Desactivar();
}

bool ItemSelector::PuedeActivarse() const {
    const G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    // Strictly later than the cooldown's end, to match Update, which still shows the countdown at
    // the exact moment it ends.
    return juego && juego->Primas(numPlayer) >= precioItem && engine::Time::time() > proximaActivacion;
}

void ItemSelector::Update() {
    const float ahora = engine::Time::time();
    if (engine::TextMesh* cuenta = textoTemporizadorDesactivado.Get()) {
        const bool enfriando = ahora <= proximaActivacion;
        // Rounded up, so 2.3 s left reads 3 and the last fraction of a second reads 1, not 0.
        if (enfriando) cuenta->text = std::to_string(int(std::ceil(proximaActivacion - ahora)));
        if (cuenta->gameObject().activeSelf() != enfriando) cuenta->gameObject().SetActive(enfriando);
    }
    const G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    if (!juego) return;
    if (!activado) {
        if (PuedeActivarse()) Activar();
    } else if (juego->Primas(numPlayer) < precioItem) {
        Desactivar();
    }
}

void ItemSelector::Activar() {
    activado = true;
    if (engine::BoxCollider2D* c = col.Get()) c->SetEnabled(true);
    if (engine::SpriteRenderer* dibujo = spriteRenderer.Get()) dibujo->color = engine::Color::white();
    if (engine::TextMesh* precio = textoPrecio.Get()) precio->color = kPrecioVerde;
}

void ItemSelector::Desactivar() {
    activado = false;
    if (engine::BoxCollider2D* c = col.Get()) c->SetEnabled(false);
    if (engine::SpriteRenderer* dibujo = spriteRenderer.Get()) dibujo->color = kGris;
    if (engine::TextMesh* precio = textoPrecio.Get()) precio->color = kPrecioRojo;
}

void ItemSelector::SeleccionarItem() {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    if (!juego) return;
    auto& actual = juego->itemSelectorActual[size_t(numPlayer)];
    // The old item is whitened before this one turns red; in the other order, selecting the same
    // item twice would leave it white.
    if (ItemSelector* anterior = actual.Get())
        if (engine::SpriteRenderer* dibujo = anterior->spriteRenderer.Get()) dibujo->color = engine::Color::white();
    actual = this;
    if (engine::SpriteRenderer* dibujo = spriteRenderer.Get()) dibujo->color = engine::Color::red();
}

void ItemSelector::ItemInsertado() {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    if (juego) {
        juego->SumarPrimas(numPlayer, -precioItem);
        juego->itemSelectorActual[size_t(numPlayer)] = nullptr;
    }
    // With a cooldown of 5 s paid at time 12, the item can light again just after 17, if the coins
    // suffice.
    proximaActivacion = engine::Time::time() + frecuenciaActivacion;
    Desactivar();
}

}  // namespace G031_AtaqueDefensa
