// The advert-break warning lives with its base popup.
#pragma once

#include "game/ui/screens/PopupScreen.h"
