#include "BerechnungFortschritt.h"
