#pragma once
// TTRVZaczep: a hook of a lower folder that a higher one installs when the
// program starts: the installed value (empty until then), read by calling
// the hook, and Ustaw, which installs a new value and answers the one before.
#include <utility>

template <class T>
class TTRVZaczep {
public:
  T& operator()() { return wartosc_; }
  T Ustaw(T nowy) { return std::exchange(wartosc_, std::move(nowy)); }

private:
  T wartosc_{};
};
