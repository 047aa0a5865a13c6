#pragma once
// The target's route drawn as a line of 200 evenly spaced dots, laid out anew for each route.
#include "platform/core/BezierPath.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace N026_PathBezier {

class Puntos : public engine::Component {
public:
    engine::TemplateRef prefabPunto;
    engine::Ref<engine::BezierPath> ruta;
    engine::EndOfPath end = engine::EndOfPath::Loop;
    int puntos = 200;

    void Start() override;
    // The dots along the route (when one is set), then the line shown.
    void MostrarPath();
    void OcultarPath();

private:
    // The dots, made once.
    void Crear();
};

}  // namespace N026_PathBezier
