#pragma once
// Drawing in one include: the camera, sprites and their renderers, trails, lines and sorting layers.
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TiledSpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
