#include "framework/Utrvczas.h"

TDateTime MinutyNaCzas(int minuty) {
  if (minuty < 0) minuty = 0;
  return (minuty / 60) / 24.0 + EncodeTime(0, minuty % 60, 0, 0);
}

TDateTime SekundyNaCzas(int sekundy) {
  if (sekundy < 0) sekundy = 0;
  const int godziny = sekundy / 3600;
  const int minuty = (sekundy / 60) % 60;
  return godziny / 24.0 + EncodeTime(0, minuty, sekundy % 60, 0);
}
