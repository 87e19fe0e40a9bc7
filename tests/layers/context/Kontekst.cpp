#include "contractors/Kontrahent.h"
