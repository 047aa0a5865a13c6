#pragma once
// The user interface in one include: canvas, rect transforms, images, texts, buttons, sticks, scroll views
// and layouts, and the pointer events widgets receive.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
