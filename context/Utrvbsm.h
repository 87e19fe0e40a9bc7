#pragma once
// TTRVBuforyStanowMag: the context object's stock buffers, one
// TTRVBuforStanuMag per warehouse id, owned by the collection.
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Classes.h"

class TDmTRVWDWykazy;

// The stock buffer of one warehouse.
class TTRVBuforStanuMag : public TObject {
public:
  TTRVBuforStanuMag() = default;
  // Frees Dane.
  ~TTRVBuforStanuMag() override;
  TTRVBuforStanuMag(const TTRVBuforStanuMag&) = delete;
  TTRVBuforStanuMag& operator=(const TTRVBuforStanuMag&) = delete;

  TObject* Dane = nullptr;  // owned
  int MagId = -1;
  int Ilosc = 0;
  TTRVBufTowIdxTowId IndeksTowId;
};

class TTRVBuforyStanowMag : public TObject {
public:
  // wykazy is not owned; the collection starts empty.
  explicit TTRVBuforyStanowMag(TDmTRVWDWykazy* wykazy);
  // Frees the buffers from the last to the first.
  ~TTRVBuforyStanowMag() override;
  TTRVBuforyStanowMag(const TTRVBuforyStanowMag&) = delete;
  TTRVBuforyStanowMag& operator=(const TTRVBuforyStanowMag&) = delete;

  int GetIlosc() const { return lista_.GetCount(); }

  TDmTRVWDWykazy* Wykazy;

private:
  TVelIntegerIndex indeks_;  // warehouse id -> position in lista_
  TList lista_;              // of TTRVBuforStanuMag*, owned
};
