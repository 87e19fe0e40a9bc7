// The goods record: the article-shared fields copied from another size of
// the same article, under the head office's locks and replication settings.
#include "contractors/Dtrvliko.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"

#include <algorithm>
#include <vector>

namespace {

// The contractor ids of the list's rows, in their order.
std::vector<int> IdyListy(TDmTRVListaKontrahentow* lista) {
  std::vector<int> idy;
  const int ilosc = lista->GetIlosc();
  for (int i = 0; i < ilosc; ++i) {
    // The list is read through its current row, so this scan moves it and leaves it on the last
    // one.
    lista->UstawIndeks(i);
    // Rows with a negative id are left out.
    if (lista->GetId() >= 0) idy.push_back(lista->GetId());
  }
  return idy;
}

// Rounds the difference, not the two values: at 4 places 1.00004 and 1 are equal, while 1.0001 and
// 1 differ.
bool Rozne(Extended a, Extended b, int miejsca) { return TxfTools::Round(a - b, miejsca) != 0; }

}  // namespace

// Copies from wzor the field groups whose numbers, 0 to 29, are in pola. A new target takes them
// without looking at any lock. A stored one is compared field by field, mostly written only where
// it differs, and guarded by its own blocks and the replication attributes. The three flags tell
// the caller what changed: the record, its kept sale prices, or its kept purchase price.
void TDmTRVTowar::KopiujPolaZTowaru(const TTRVPolaArtykulu& pola, TDmTRVTowar* wzor,
                                    const TTRVAtrybutyReplikacji& zBlokada, const TTRVAtrybutyReplikacji& zawsze,
                                    bool& zmieniono, bool& zmienioneStareCeny, bool& zmienionaStaraCenaZak) {
  // Cleared before the early return, so the caller gets three false flags when nothing is copied.
  zmieniono = zmienioneStareCeny = zmienionaStaraCenaZak = false;
  auto karton = [](TDmTRVTowar* t) { return t->GetTypTowaru() == 0 && t->GetRodzajTowaru() == 3; };
  // An item of type 0 and kind 3 on either side stops the whole copy.
  if (karton(wzor) || karton(this)) return;
  // The attributes in zawsze bind only a target that has a central code; those in zBlokada bind
  // only one with GetBlokZmian set.
  const TTRVAtrybutyReplikacji zawszeCel = Trim(GetCKU()).empty() ? TTRVAtrybutyReplikacji() : zawsze;
  const bool blokZmian = GetBlokZmian();
  // Takes a replication attribute number, which is not the field number used by jest: Indeks1 is
  // field 6 but attribute 2.
  auto zablokowany = [&](int n) { return (blokZmian && zBlokada.Zawiera(n)) || zawszeCel.Zawiera(n); };
  auto jest = [&pola](int n) { return pola.Zawiera(n); };
  // Chooses which pair describes the wholesale and night prices: margins that need the purchase
  // price (field 0), or a discount and a surcharge that need the retail price (field 1).
  const bool odCenyZak = WszystkieCenyOdCenyZak;

  auto kopiujDostawcow = [&] {
    // The ids are collected before the target list is emptied and refilled.
    const std::vector<int> idy = IdyListy(wzor->GetDostawcy());
    TDmTRVListaKontrahentow* cel = GetDostawcy();
    cel->OtworzPusta();
    for (const int id : idy) cel->DodajWiersz(id);
  };

  // A new record is reported as changed even when pola is empty.
  if (CzyNowy()) {
    zmieniono = true;
    // Any one of the five prices brings the tax rate along, and the rate is set before them.
    if (jest(0) || jest(1) || jest(2) || jest(3) || jest(4)) SetStawka(wzor->GetStawka());
    if (jest(0)) SetCenaEw(wzor->GetCenaEw());
    // A margin is copied only together with both prices it relates: with field 1 alone CenaDet is
    // taken and Marza stays.
    if (jest(0) && jest(1)) SetMarza(wzor->GetMarza());
    if (jest(1)) SetCenaDet(wzor->GetCenaDet());
    if (odCenyZak && jest(0) && jest(2)) SetMarzaHurt(wzor->GetMarzaHurt());
    if (!odCenyZak && jest(1) && jest(2)) SetHurtRabat(wzor->GetHurtRabat());
    if (jest(2)) SetCenaHurt(wzor->GetCenaHurt());
    if (jest(3)) SetCenaDod(wzor->GetCenaDod());
    if (odCenyZak && jest(0) && jest(4)) SetMarzaNoc(wzor->GetMarzaNoc());
    if (!odCenyZak && jest(1) && jest(4)) SetNocNarzut(wzor->GetNocNarzut());
    if (jest(4)) SetCenaNoc(wzor->GetCenaNoc());
    if (jest(5)) SetCenaOtwarta(wzor->GetCenaOtwarta());
    if (jest(6)) SetIndeks1(wzor->GetIndeks1());
    if (jest(7)) SetIndeks2(wzor->GetIndeks2());
    if (jest(8)) SetJMId(wzor->GetJMId());
    if (jest(9)) SetAsId(wzor->GetAsId());
    if (jest(10)) SetKatId(wzor->GetKatId());
    if (jest(11)) SetIleWZgrzewce(wzor->GetIleWZgrzewce());
    if (jest(12)) SetUbytki(wzor->GetUbytki());
    if (jest(13)) SetRabatNaKasach(wzor->GetRabatNaKasach());
    if (jest(14)) {
      SetMinRabatZReki(wzor->GetMinRabatZReki());
      SetMaxRabatZReki(wzor->GetMaxRabatZReki());
    }
    if (jest(15)) SetIleWCalosci(wzor->GetIleWCalosci());
    if (jest(16)) SetOpis1(wzor->GetOpis1());
    if (jest(17)) SetOpis2(wzor->GetOpis2());
    if (jest(18)) SetOpis3(wzor->GetOpis3());
    if (jest(19)) SetOpis4(wzor->GetOpis4());
    if (jest(20)) SetTermWazn(wzor->GetTermWazn());
    if (jest(21)) SetNrDrukarki(wzor->GetNrDrukarki());
    if (jest(22)) {
      SetWaga(wzor->GetWaga());
      SetSzerokosc(wzor->GetSzerokosc());
      SetWysokosc(wzor->GetWysokosc());
      SetGlebokosc(wzor->GetGlebokosc());
      SetSkladowanie(wzor->GetSkladowanie());
      SetIleNaPalecie(wzor->GetIleNaPalecie());
    }
    if (jest(23)) SetProducent(wzor->GetProducent());
    if (jest(24)) kopiujDostawcow();
    AnsiString tekst;
    if (jest(25)) {
      wzor->GetNotatki(tekst);
      SetNotatki(tekst);
    }
    if (jest(26)) {
      wzor->GetUwagiDoDostaw(tekst);
      SetUwagiDoDostaw(tekst);
    }
    if (jest(27)) {
      wzor->GetZdjecie(tekst);
      SetZdjecie(tekst);
    }
    if (jest(28)) SetAkcyzowy(wzor->GetAkcyzowy());
    if (jest(29)) FPrzeznaczenie->SetAsInteger(wzor->FPrzeznaczenie->GetAsInteger());
    return;
  }

  // A stored target.
  const bool blokCenyZak = GetBlokCenyZak();
  const bool blokCenSp = GetBlokCenSp();
  // The rate affects purchase and sale prices alike, so either price block is enough to keep it.
  if ((jest(0) || jest(1) || jest(2) || jest(3) || jest(4)) && !blokCenyZak && !blokCenSp &&
      GetStawka() != wzor->GetStawka() && !zablokowany(0)) {
    SetStawka(wzor->GetStawka());
    zmieniono = true;
  }
  // Worked out after the rate may have been copied. When only one kind of price is blocked, the
  // other is copied only if the rates agree, so prices never arrive under a different rate.
  const bool rowneStawki = GetStawka() == wzor->GetStawka();
  if (jest(0) && !blokCenyZak && (!blokCenSp || rowneStawki)) {
    TTRVTowStaraCenaZak* wzorZak = wzor->GetStaraCenaZak();
    // When the sample has a purchase price set aside, that one is its regular price and the
    // current one is not. With 10.00 set aside and 8.00 current, 10.00 is compared and copied.
    const Extended regularna = wzorZak->CzyUstawione() ? wzorZak->CenaEw : wzor->GetCenaEw();
    TTRVTowStaraCenaZak* celZak = GetStaraCenaZak();
    // A target with a price set aside gets the regular price there; its current price stays, and
    // the change is reported through zmienionaStaraCenaZak instead of zmieniono.
    if (celZak->CzyUstawione()) {
      if (Rozne(celZak->CenaEw, regularna, 4)) {
        celZak->CenaEw = regularna;
        zmienionaStaraCenaZak = true;
      }
    } else if (Rozne(GetCenaEw(), regularna, 4)) {
      SetCenaEw(regularna);
      zmieniono = true;
    }
  }
  if (!blokCenSp && (!blokCenyZak || rowneStawki)) {
    TTRVTowStareCeny* wzorCeny = wzor->GetStareCeny();
    const bool wzorStare = wzorCeny->CzyUstawione();
    // Slot 0 is a filler, so that the index equals the field number: 1 retail, 2 wholesale, 3
    // additional, 4 night. One CzyUstawione decides for all four.
    const Extended regularne[5] = {0, wzorStare ? wzorCeny->CenaDet : wzor->GetCenaDet(),
                                   wzorStare ? wzorCeny->CenaHurt : wzor->GetCenaHurt(),
                                   wzorStare ? wzorCeny->CenaDod : wzor->GetCenaDod(),
                                   wzorStare ? wzorCeny->CenaNoc : wzor->GetCenaNoc()};
    TTRVTowStareCeny* celCeny = GetStareCeny();
    if (celCeny->CzyUstawione()) {
      // Points into the kept prices themselves, so the loop writes them in place; slot 0 is null
      // and must not be reached.
      Extended* kept[5] = {nullptr, &celCeny->CenaDet, &celCeny->CenaHurt, &celCeny->CenaDod, &celCeny->CenaNoc};
      for (int n = 1; n <= 4; ++n)
        if (jest(n) && Rozne(*kept[n], regularne[n], 4)) {
          *kept[n] = regularne[n];
          zmienioneStareCeny = true;
        }
    } else {
      // All four are read before the first is set, so each comparison uses the price from before
      // this loop.
      const Extended biezace[5] = {0, GetCenaDet(), GetCenaHurt(), GetCenaDod(), GetCenaNoc()};
      for (int n = 1; n <= 4; ++n) {
        if (!jest(n) || !Rozne(biezace[n], regularne[n], 4)) continue;
        switch (n) {
          case 1: SetCenaDet(regularne[n]); break;
          case 2: SetCenaHurt(regularne[n]); break;
          case 3: SetCenaDod(regularne[n]); break;
          default: SetCenaNoc(regularne[n]); break;
        }
        zmieniono = true;
      }
    }
    // Attribute 22 guards the margins, discount and surcharge, not the prices above, which have
    // already been handled.
    if (!zablokowany(22)) {
      if (jest(0) && jest(1)) SetMarza(wzor->GetMarza());
      if (odCenyZak && jest(0) && jest(2)) SetMarzaHurt(wzor->GetMarzaHurt());
      if (!odCenyZak && jest(1) && jest(2)) SetHurtRabat(wzor->GetHurtRabat());
      if (odCenyZak && jest(0) && jest(4)) SetMarzaNoc(wzor->GetMarzaNoc());
      if (!odCenyZak && jest(1) && jest(4)) SetNocNarzut(wzor->GetNocNarzut());
    }
  }
  if (jest(5) && !blokCenSp && !zablokowany(1) && GetCenaOtwarta() != wzor->GetCenaOtwarta()) {
    SetCenaOtwarta(wzor->GetCenaOtwarta());
    zmieniono = true;
  }

  // Fields with one replication attribute each (-1: none).
  auto tekst = [&](int pole, int atrybut, AnsiString (TDmTRVTowar::*get)(), void (TDmTRVTowar::*set)(const AnsiString&)) {
    // A field number missing from pola or a locked attribute ends the helper before either record
    // is read. The next two helpers begin the same way.
    if (!jest(pole) || (atrybut >= 0 && zablokowany(atrybut))) return;
    const AnsiString w = (wzor->*get)();
    // An equal value is not written, so it does not raise zmieniono.
    if ((this->*get)() == w) return;
    (this->*set)(w);
    zmieniono = true;
  };
  auto liczba = [&](int pole, int atrybut, int (TDmTRVTowar::*get)(), void (TDmTRVTowar::*set)(int)) {
    if (!jest(pole) || (atrybut >= 0 && zablokowany(atrybut))) return;
    const int w = (wzor->*get)();
    if ((this->*get)() == w) return;
    (this->*set)(w);
    zmieniono = true;
  };
  // The number of places decides what counts as a difference: 0.00004 is ignored in a quantity
  // compared at 4 places but counts in a value compared at 6.
  auto dziesietna = [&](int pole, int atrybut, int miejsca, Extended (TDmTRVTowar::*get)(),
                        void (TDmTRVTowar::*set)(Extended)) {
    if (!jest(pole) || (atrybut >= 0 && zablokowany(atrybut))) return;
    const Extended w = (wzor->*get)();
    if (!Rozne((this->*get)(), w, miejsca)) return;
    (this->*set)(w);
    zmieniono = true;
  };
  tekst(6, 2, &TDmTRVTowar::GetIndeks1, &TDmTRVTowar::SetIndeks1);
  tekst(7, 3, &TDmTRVTowar::GetIndeks2, &TDmTRVTowar::SetIndeks2);
  liczba(8, 4, &TDmTRVTowar::GetJMId, &TDmTRVTowar::SetJMId);
  // Assortment and category have no attribute, so neither replication set can hold them back.
  liczba(9, -1, &TDmTRVTowar::GetAsId, &TDmTRVTowar::SetAsId);
  liczba(10, -1, &TDmTRVTowar::GetKatId, &TDmTRVTowar::SetKatId);
  dziesietna(11, 5, 4, &TDmTRVTowar::GetIleWZgrzewce, &TDmTRVTowar::SetIleWZgrzewce);
  dziesietna(12, 6, 6, &TDmTRVTowar::GetUbytki, &TDmTRVTowar::SetUbytki);
  // The attributes do not follow the field order here: field 13 has attribute 8 and field 14 has
  // attribute 7.
  dziesietna(13, 8, 6, &TDmTRVTowar::GetRabatNaKasach, &TDmTRVTowar::SetRabatNaKasach);
  // The lowest and highest manual discount share field 14 and attribute 7 but are compared
  // separately, so one can change alone.
  dziesietna(14, 7, 6, &TDmTRVTowar::GetMinRabatZReki, &TDmTRVTowar::SetMinRabatZReki);
  dziesietna(14, 7, 6, &TDmTRVTowar::GetMaxRabatZReki, &TDmTRVTowar::SetMaxRabatZReki);
  dziesietna(15, 9, 4, &TDmTRVTowar::GetIleWCalosci, &TDmTRVTowar::SetIleWCalosci);
  tekst(16, 10, &TDmTRVTowar::GetOpis1, &TDmTRVTowar::SetOpis1);
  tekst(17, 11, &TDmTRVTowar::GetOpis2, &TDmTRVTowar::SetOpis2);
  tekst(18, 12, &TDmTRVTowar::GetOpis3, &TDmTRVTowar::SetOpis3);
  tekst(19, 13, &TDmTRVTowar::GetOpis4, &TDmTRVTowar::SetOpis4);
  liczba(20, 14, &TDmTRVTowar::GetTermWazn, &TDmTRVTowar::SetTermWazn);
  liczba(21, 15, &TDmTRVTowar::GetNrDrukarki, &TDmTRVTowar::SetNrDrukarki);
  // Field 22 covers weight, dimensions, storage and pallet quantity under attribute 16, and each
  // is compared on its own.
  liczba(22, 16, &TDmTRVTowar::GetWaga, &TDmTRVTowar::SetWaga);
  liczba(22, 16, &TDmTRVTowar::GetSzerokosc, &TDmTRVTowar::SetSzerokosc);
  liczba(22, 16, &TDmTRVTowar::GetWysokosc, &TDmTRVTowar::SetWysokosc);
  liczba(22, 16, &TDmTRVTowar::GetGlebokosc, &TDmTRVTowar::SetGlebokosc);
  if (jest(22) && !zablokowany(16) && GetSkladowanie() != wzor->GetSkladowanie()) {
    SetSkladowanie(wzor->GetSkladowanie());
    zmieniono = true;
  }
  dziesietna(22, 16, 4, &TDmTRVTowar::GetIleNaPalecie, &TDmTRVTowar::SetIleNaPalecie);
  liczba(23, 17, &TDmTRVTowar::GetProducent, &TDmTRVTowar::SetProducent);

  // Suppliers are guarded by their own block on the record and not by a replication attribute.
  if (jest(24) && !GetBlokDostawcow()) {
    const std::vector<int> wzorIdy = IdyListy(wzor->GetDostawcy());
    const std::vector<int> celIdy = IdyListy(GetDostawcy());
    // Compares the lists without regard to order: 1, 2 and 2, 1 are the same, while 1, 2 and 1, 3
    // make the whole list be copied again.
    bool rozne = wzorIdy.size() != celIdy.size();
    for (const int id : wzorIdy)
      if (std::find(celIdy.begin(), celIdy.end(), id) == celIdy.end()) rozne = true;
    if (rozne) {
      kopiujDostawcow();
      zmieniono = true;
    }
  }
  auto notatka = [&](int pole, int atrybut, void (TDmTRVTowar::*get)(AnsiString&),
                     void (TDmTRVTowar::*set)(const AnsiString&)) {
    if (!jest(pole) || (atrybut >= 0 && zablokowany(atrybut))) return;
    // These getters may first have to read the text from the database, on both records, so the
    // comparison runs only for requested, unlocked fields.
    AnsiString w, c;
    (wzor->*get)(w);
    (this->*get)(c);
    if (w == c) return;
    (this->*set)(w);
    zmieniono = true;
  };
  notatka(25, 18, &TDmTRVTowar::GetNotatki, &TDmTRVTowar::SetNotatki);
  notatka(26, -1, &TDmTRVTowar::GetUwagiDoDostaw, &TDmTRVTowar::SetUwagiDoDostaw);
  notatka(27, 19, &TDmTRVTowar::GetZdjecie, &TDmTRVTowar::SetZdjecie);
  if (jest(28) && !zablokowany(20) && GetAkcyzowy() != wzor->GetAkcyzowy()) {
    SetAkcyzowy(wzor->GetAkcyzowy());
    zmieniono = true;
  }
  // The field objects are used directly on both records.
  if (jest(29) && !zablokowany(21) && FPrzeznaczenie->GetAsInteger() != wzor->FPrzeznaczenie->GetAsInteger()) {
    FPrzeznaczenie->SetAsInteger(wzor->FPrzeznaczenie->GetAsInteger());
    zmieniono = true;
  }
}
