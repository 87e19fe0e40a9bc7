#include "goods/Towar.h"
#include "stock/Magazyn.h"
