#pragma once
// TObiektWlasny: a pointer the context owns to an object of a higher folder
// that it only declares. How to free the object (FreeDataModule for a data
// module, delete otherwise) and, when the type has WczytajUstawienia, how to
// read its settings again are taken where the pointer is set, where the
// type is complete.
#include "vcl/core/DataModule.h"

#include <type_traits>

template <class T>
class TObiektWlasny {
public:
  TObiektWlasny() = default;
  ~TObiektWlasny() { Zwolnij(); }
  TObiektWlasny(const TObiektWlasny&) = delete;
  TObiektWlasny& operator=(const TObiektWlasny&) = delete;

  // Holds obiekt from now on; as with a plain pointer, the object held
  // before is not freed.
  TObiektWlasny& operator=(T* obiekt) {
    obiekt_ = obiekt;
    zwolnij_ = obiekt ? &ZwolnijObiekt : nullptr;
    wczytaj_ = obiekt ? &WczytajObiekt : nullptr;
    return *this;
  }

  operator T*() const { return obiekt_; }
  T* operator->() const { return obiekt_; }

  // Frees the object held, if any; holds none afterwards.
  void Zwolnij() {
    T* obiekt = obiekt_;
    void (*zwolnij)(T*) = zwolnij_;
    obiekt_ = nullptr;
    zwolnij_ = wczytaj_ = nullptr;
    if (obiekt) zwolnij(obiekt);
  }
  // Reads the object's settings again, if it has any.
  void WczytajUstawienia() {
    if (obiekt_) wczytaj_(obiekt_);
  }

private:
  static void ZwolnijObiekt(T* obiekt) {
    if constexpr (std::is_base_of_v<TDataModule, T>)
      FreeDataModule(obiekt);
    else
      delete obiekt;
  }
  static void WczytajObiekt(T* obiekt) {
    if constexpr (requires { obiekt->WczytajUstawienia(); }) obiekt->WczytajUstawienia();
  }

  T* obiekt_ = nullptr;
  void (*zwolnij_)(T*) = nullptr;
  void (*wczytaj_)(T*) = nullptr;
};
