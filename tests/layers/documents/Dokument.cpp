#include "framework/Podstawa.h"
#include "stock/Magazyn.h"
