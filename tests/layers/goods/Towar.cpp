#include "exchange/Wymiana.h"
#include "goods/Towar.h"
