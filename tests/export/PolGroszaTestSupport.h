#pragma once
// Open amounts of half a grosz and what a run makes of them: whole grosze,
// halves away from zero, in the file (as złoty with a point or a comma, or
// as grosze) and in the settlement.
#include <vector>

namespace trvtest {

struct TPolGrosza {
  int id;
  double kwota;  // the open amount, as the supplier is owed it
  const char* zlote;
  const char* zloteZPrzecinkiem;
  const char* grosze;
  const char* rozliczenie;
};
inline const std::vector<TPolGrosza>& PolGrosza() {
  static const std::vector<TPolGrosza> t = {{901, 100.005, "100.01", "100,01", "10001", "-100.0100"},
                                            {902, 2.675, "2.68", "2,68", "268", "-2.6800"},
                                            {903, 1.005, "1.01", "1,01", "101", "-1.0100"},
                                            {904, 1234.565, "1234.57", "1234,57", "123457", "-1234.5700"}};
  return t;
}

}  // namespace trvtest
