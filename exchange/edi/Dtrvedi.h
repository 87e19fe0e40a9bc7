#pragma once
// TTRVUstawieniaTypowDokEDI: the per-type EDI settings stored in the
// configuration "TypyDokEDI": for every EDI type its automatic-export flag
// ("<code>_AutoEksportEDI", not for the price-schedule types) and the type
// an imported file of it is placed on ("<code>_ImportEDIJako").
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;
class TMConfig;

class TTRVUstawieniaTypowDokEDI {
public:
  // The 72 parameters with their defaults: flag "0", import type the code of
  // TypEDIDlaImportu.
  TTRVUstawieniaTypowDokEDI();
  ~TTRVUstawieniaTypowDokEDI();
  TTRVUstawieniaTypowDokEDI(const TTRVUstawieniaTypowDokEDI&) = delete;
  TTRVUstawieniaTypowDokEDI& operator=(const TTRVUstawieniaTypowDokEDI&) = delete;

  // The stored values replace those of the parameters of the same name;
  // stored names the set lacks are ignored. Database errors pass on.
  void Wczytaj(TDmTRVWDWykazy* wykazy);

  // Owned.
  TMConfig* Ustawienia;
};
