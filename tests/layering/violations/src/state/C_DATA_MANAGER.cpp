#include "popups/CustomPopup.h"
