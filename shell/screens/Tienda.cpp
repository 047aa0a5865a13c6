/*
 * Builds the shop panel from code and refills it from DatosTienda whenever it opens or an item is
 * taken. Agregar assembles the objects and hands their references to the component; Awake then
 * hides the panel and creates the data. Each entry carries its item id as its object name, and a
 * click sends that name back to DatosTienda, whose answer decides whether the panel closes, is
 * refilled or stays as it is.
 */
#include "shell/screens/Tienda.h"

#include "platform/core/Engine.h"
#include "shell/ui/EmblemasJuegos.h"
#include "shell/ui/RejillaCentrada.h"
#include "shell/ui/Widgets.h"

namespace TiendaProductos {
namespace {
using shell::Ancla;
using shell::Estilo;
using shell::Widgets;

// The order in which the children are made here is their index later: CargarProductosEnContenido
// reaches them by the numbers 0 to 3, so a new child belongs after Nombre.
engine::TemplateRef PlantillaProducto() {
    return engine::MakeTemplate("Producto", [](engine::GameObject& raiz) {
        raiz.AddComponent<engine::RectTransform>();
        auto* fondo = raiz.AddComponent<engine::Image>();
        fondo->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.12f);
        fondo->color = Estilo::kPanelClaro;
        raiz.AddComponent<engine::Button>();
        engine::Transform& t = raiz.transform();
        auto* imagen = Widgets::Caja("Imagen", t, Ancla::Region({0.1f, 0.36f}, {0.9f, 0.94f}))->gameObject().AddComponent<engine::Image>();
        // The picture and both marks ignore pointer hits, so a press on them reaches the Button on
        // the root.
        imagen->raycastTarget = false;
        engine::Image* libre = Widgets::Panel("NoComprado", t, Ancla::Region({0.08f, 0.04f}, {0.92f, 0.18f}), Estilo::kJugar, 0.4f);
        libre->raycastTarget = false;
        Widgets::Texto("Texto", libre->transform(), Ancla::Llenar(), "TAKE IT - FREE", Estilo::kPequeno);
        // Takes the same region as NoComprado, so just one of the two may be shown; the fill code
        // gives them opposite flags.
        engine::Image* propio = Widgets::Panel("Comprado", t, Ancla::Region({0.08f, 0.04f}, {0.92f, 0.18f}), Estilo::kNeutro, 0.4f);
        propio->raycastTarget = false;
        Widgets::Texto("Texto", propio->transform(), Ancla::Llenar(), "\xE2\x9C\x94 OWNED", Estilo::kPequeno);
        Widgets::Texto("Nombre", t, Ancla::Region({0, 0.19f}, {1, 0.35f}), "", Estilo::kPequeno);
    });
}

std::string NombreVisible(const std::string& nombreProducto) {
    // "cuadroPirata" reads "Pirata head".
    std::string nombre = nombreProducto;
    // With position 0, rfind can match only at the start, so this is a prefix test: "cuadroVaca"
    // becomes "Vaca", and a name without the prefix stays whole.
    if (nombre.rfind("cuadro", 0) == 0) nombre = nombre.substr(6);
    return shell::EmblemasJuegos::Titulo("_" + nombre) + " head";
}
}  // namespace

Tienda* Tienda::Agregar(engine::Transform& lienzo) {
    // The panel wakes (and hides itself) once all of it is built.
    engine::Engine::BeginBuild();
    engine::Image* velo = Widgets::Panel("PanelTienda", lienzo, Ancla::Llenar(), Estilo::kVelo, 0);
    engine::GameObject* raiz = &velo->gameObject();
    auto* tienda = raiz->AddComponent<Tienda>();
    engine::Image* tarjeta = Widgets::Panel("Tarjeta", velo->transform(), Ancla::Centro({0, 0}, {960, 720}), Estilo::kPanel, 0.06f);
    Widgets::Texto("Titulo", tarjeta->transform(), Ancla::Fila(1, 110, 0, 1, 30), "Shop: heads for Apilados", Estilo::kGrande);
    engine::RectTransform* contenido = Widgets::Caja("Contenido", tarjeta->transform(), Ancla::Region({0, 0}, {1, 1}, 40, 40, 130, 150));
    auto* rejilla = contenido->gameObject().AddComponent<shell::RejillaCentrada>();
    rejilla->anchoMinimo = 300;
    rejilla->anchoMaximo = 380;
    rejilla->proporcion = 1.15f;
    engine::Button* cerrar = Widgets::Boton("BotonCerrar", tarjeta->transform(), Ancla::Punto({0.5f, 0}, {0, 30}, {360, 100}),
                                            "CLOSE", Estilo::kNeutro, "\xE2\x9C\x96");
    cerrar->onClick.AddListener(tienda, &Tienda::ClickCerrarPanelTienda);

    // Awake uses panelTiendaGO and botonCerrarPanelTiendaGO, so these must be assigned before
    // EndBuild.
    tienda->panelTiendaGO = raiz;
    tienda->contenidoProductosGO = &contenido->gameObject();
    tienda->plantillaProductoGO = PlantillaProducto();
    tienda->botonCerrarPanelTiendaGO = &cerrar->gameObject();
    // Picture of each item id: the pirate head, the cow head.
    tienda->imagenesProductos = {engine::Sprite::Emoji("\xE2\x98\xA0"), engine::Sprite::Emoji("\xF0\x9F\x90\xAE")};
    engine::Engine::EndBuild();
    return tienda;
}

// Until this has run, datos_ is null, and filling the panel or clicking an entry does nothing.
void Tienda::Awake() {
    Widgets::Mostrar(panelTiendaGO.Get(), false);
    Widgets::Mostrar(botonCerrarPanelTiendaGO.Get(), false);
    datos_ = std::make_unique<DatosTienda>();
}

void Tienda::ClickAbrirTienda() { AbrirPanelTienda(); }
void Tienda::ClickCerrarPanelTienda() { CerrarPanel(); }

// Refills before showing, so the panel appears with marks taken from the current owned list.
void Tienda::AbrirPanelTienda() {
    RecargarPanel();
    Widgets::Mostrar(panelTiendaGO.Get(), true);
    Widgets::Mostrar(botonCerrarPanelTiendaGO.Get(), true);
}

void Tienda::CerrarPanel() {
    Widgets::Mostrar(botonCerrarPanelTiendaGO.Get(), false);
    Widgets::Mostrar(panelTiendaGO.Get(), false);
}

void Tienda::RecargarPanel() {
    // Loops over a copy of the child list, since destroying a child may change the list being
    // walked.
    if (engine::GameObject* contenido = contenidoProductosGO.Get())
        for (engine::Transform* hijo : std::vector(contenido->transform().children())) engine::Destroy(&hijo->gameObject());
    CargarProductosEnContenido(-1);
}

void Tienda::CargarProductosEnContenido(int juegoId) {
    engine::GameObject* contenido = contenidoProductosGO.Get();
    if (!contenido || !plantillaProductoGO || !datos_) return;
    for (const DatosTienda::Entrada& entrada : datos_->EntradasContenido(juegoId)) {
        engine::GameObject* objeto = engine::Instantiate(*plantillaProductoGO, &contenido->transform());
        objeto->name = entrada.nombre;
        // Ids index the picture list directly: 0 and 1 have a picture, while an id of 2 would
        // leave the image as the template made it. The sign is tested before the cast because -1
        // as size_t becomes a huge number.
        if (engine::GameObject* imagen = Widgets::Hijo(*objeto, 0))
            if (auto* i = imagen->GetComponent<engine::Image>(); i && entrada.productoId >= 0 &&
                                                                size_t(entrada.productoId) < imagenesProductos.size())
                i->sprite = imagenesProductos[size_t(entrada.productoId)];
        Widgets::Mostrar(Widgets::Hijo(*objeto, 1), !entrada.comprado);
        Widgets::Mostrar(Widgets::Hijo(*objeto, 2), entrada.comprado);
        if (engine::Text* nombre = Widgets::TextoDeHijo(*objeto, 3))
            if (const Producto* producto = datos_->SeleccionarProducto(entrada.productoId))
                nombre->text = NombreVisible(producto->nombreProducto);
        if (auto* boton = objeto->GetComponent<engine::Button>()) boton->onClick.AddListener(this, &Tienda::ClickProducto);
        // Activated last, when the name, marks and listener are in place.
        objeto->SetActive(true);
    }
}

// RecargarPanel destroys the entry that was pressed, so entrada must not be used after the switch.
void Tienda::ClickProducto(engine::Button& entrada) {
    if (!datos_) return;
    switch (datos_->ClickProducto(entrada.gameObject().name)) {
        case DatosTienda::ResultadoClick::NoParseado: break;
        case DatosTienda::ResultadoClick::CerrarPanel: CerrarPanel(); break;
        case DatosTienda::ResultadoClick::RecargarPanel: RecargarPanel(); break;
    }
}

}  // namespace TiendaProductos
