#pragma once
// The outside services in one include: adverts, analytics, the share sheet, web pages and settings.
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Settings.h"
#include "platform/services/Share.h"
#include "platform/services/Url.h"
