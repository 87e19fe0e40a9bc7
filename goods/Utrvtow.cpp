/*
 * Checks and changes goods items through free functions that work on the database carried by the
 * lists context. Deleting and restoring flip Aktywny on the Towar row, then log the change and
 * stamp SklepFlagi in the same transaction; the row itself stays, which lets an item come back.
 * Questions to the user sit in separate functions that open no transaction and answer by return
 * value or by Abort. Repricing works through document objects, one per warehouse.
 */
#include "goods/Utrvtow.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "goods/Dtrvtow.h"
#include "qx7tools/Tdttools.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <memory>

bool CzyDozwolonyKodLokalny(const AnsiString& kod, bool komunikat) {
  const AnsiString k = Trim(kod);
  // Counted in characters, not bytes, so a short code with Polish letters passes: "żółty1" has 6
  // characters in 9 bytes. An empty code has length 0 and passes too.
  const size_t dlugosc = vcl::utf8::Length(k);
  if (dlugosc < 7) return true;
  if (dlugosc == 8 && (k[0] == '2' || k[0] == '0')) return true;
  if (dlugosc == 13 && k.rfind("20", 0) == 0) return true;
  if (komunikat)
    Application->MessageBox("Na sklepie można dopisywać tylko kody EAN13 zaczynające się od \"20\",\r\n"
                            "EAN8 zaczynające się od \"2\" lub \"0\", oraz kody poniżej 7 znaków.\r\n"
                            "Wpisany kod \"" +
                                k + "\" nie spełnia tych warunków.\r\n",
                            "Niedozwolony kod lokalny.", MB_OK | MB_ICONWARNING);
  return false;
}

bool CzyTowarWyslanyNaKasy(TTRVBazaDanych* baza, int towId) {
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select KasaId from KasTow\r\nwhere TowId = " + IntToStr(towId) + " and FlagaExp <> -1");
  q->Open();
  return !q->GetIsEmpty();
}

void DodajStanyTowaruWMagazynach(TDmTRVWDWykazy* wykazy, int towId, Extended cenaMag, Extended stanMin,
                                 Extended stanMax) {
  const AnsiString id = IntToStr(towId);
  // The "not in" condition lets the call be repeated: with warehouses 1, 2 and 3 and a row already
  // in 2, rows are added for 1 and 3, and the stock and price in 2 stay as they are.
  wykazy->Baza->ExecSQL(
      "insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)\r\n"
      "select distinct MagId, " +
      id + ", 0.0, 0.0, " + CenaDoSQL(cenaMag) + ", " + IloscDoSQL(stanMin) + ", " + IloscDoSQL(stanMax) +
      " from Magazyn\r\n"
      "where MagId not in (select MagId from Istw where TowId = " +
      id + ")");
}

namespace {

constexpr int TabelaTowarow = 9;

// The extra text of the error for an id without a Towar row.
AnsiString BrakTowaru(int towId) { return "Towar, TowId = " + IntToStr(towId); }

void StempelSklepow(TDmTRVWDWykazy* wykazy, const AnsiString& id) {
  int iloscSklepow = 0;
  if (wykazy->CzyCentralaSieci(iloscSklepow, false))
    wykazy->Baza->ExecSQL("update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = " + id);
}

}  // namespace

// The checks come before the first write, so a refusal leaves the item as it was. Stock held in
// the chain's shops is not looked at here: SprawdzStanySklepowTowaru does that, and its window
// would keep this transaction open if it were called from inside.
void UsunTowar(TDmTRVWDWykazy* wykazy, int towId) {
  TTRVTransakcja transakcja(wykazy->Baza);
  const AnsiString id = IntToStr(towId);
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza, "select TypTowaru, CKU from Towar where TowId = " + id);
  if (q->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu, BrakTowaru(towId));
  q->First();
  int nrSklepu = 0, iloscSklepow = 0;
  if (!Trim(q->FieldByName("CKU")->GetAsString()).empty() && wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false))
    throw ETRVWDError(2868);
  int typ = q->FieldByName("TypTowaru")->GetAsInteger();
  // A type outside 0 to 3 is handled as 0 and so gets the stock check below, which types 2 and 3
  // skip.
  if (typ < 0 || typ > 3) typ = 0;
  if (typ != 2 && typ != 3) {
    q->Close();
    q->GetSQL()->SetText("select StanMag, BlokadaMag from Istw\r\nwhere TowId = " + id + "\r\norder by TowId, MagId");
    q->Open();
    for (q->First(); !q->GetEof(); q->Next())
      if (IloscZPola(q->FieldByName("StanMag"), true) != 0 || IloscZPola(q->FieldByName("BlokadaMag"), true) != 0)
        throw ETRVWDError(2867);
  }
  // A returnable package still assigned to active goods stays (2951).
  q->Close();
  q->GetSQL()->SetText("select T.TowId, T.Nazwa from Powiazanie P, Towar T\r\nwhere P.OpakId = " + id +
                       " and T.TowId = P.TowId and T.Aktywny <> 0 and T.TowId <> " + id + "\r\norder by T.TowId");
  q->Open();
  if (!q->GetIsEmpty()) {
    constexpr int kWymienianych = 5;
    AnsiString towary;
    int ile = 0;
    for (q->First(); !q->GetEof(); q->Next(), ++ile) {
      // The loop runs on after five names to get the full count: 7 goods give five names and " i
      // inne, razem 7", while exactly 5 give the names alone.
      if (ile >= kWymienianych) continue;
      if (ile > 0) towary += ", ";
      towary += "[" + q->FieldByName("TowId")->GetAsString() + "] " + Trim(q->FieldByName("Nazwa")->GetAsString());
    }
    if (ile > kWymienianych) towary += " i inne, razem " + IntToStr(ile);
    throw ETRVWDError(2951, towary);
  }
  wykazy->Baza->ExecSQL("update Towar set Aktywny = 0, Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = " +
                        id);
  wykazy->Baza->RejestrujZmiane(202, "", TabelaTowarow, towId, -1, "");
  StempelSklepow(wykazy, id);
  transakcja.Zatwierdz();
}

// Setting 252 decides: 3 skips the check, 0 refuses, 1 and 2 ask. With another value the shops are
// still searched, but the deletion goes on without a message. Returning normally is the
// permission, so the caller has no result to test.
void SprawdzStanySklepowTowaru(TDmTRVWDWykazy* wykazy, int towId) {
  const int s = wykazy->GetParam(252, true)->GetAsInteger();
  if (s == 3) return;
  int sklepId = -1;
  {
    auto q = OtworzZapytanie(
        wykazy->Baza, "select ST.SklepId, SI.StanMag\r\nfrom SklepTowar ST, SklepIstw SI\r\nwhere ST.TowId = " +
                          IntToStr(towId) + "\r\nand   ST.SklepId = SI.SklepId and ST.SklepTowId = SI.SklepTowId\r\n");
    // The query has no order, so the lowest SklepId with stock is picked here. Shops 8, 3 and 5
    // with nothing in 3 give 5. A negative stock counts as well.
    for (q->First(); !q->GetEof(); q->Next()) {
      if (q->FieldByName("StanMag")->GetAsExtended() == 0) continue;
      const int id = q->FieldByName("SklepId")->GetAsInteger();
      if (sklepId < 0 || id < sklepId) sklepId = id;
    }
  }
  if (sklepId < 0) return;
  AnsiString tekst;
  {
    // The shop's data module lives in this block so that it is released before a window opens; the
    // text keeps what is needed from it.
    TDataModulePtr<TDmTRVKontrahent> sklep = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
    sklep->Wczytaj(sklepId);
    tekst = "Towar ma niezerowy stan w którymś z magazynów sklepu\r\nnr " + IntToStr(sklep->GetNrSklepu()) + " " +
            sklep->GetNazwa() + ".\r\n";
  }
  const AnsiString tytul = "Niezerowy stan towaru w sklepach";
  bool wolno = true;
  switch (s) {
    case 0:
      Application->MessageBox(tekst + "Nie można usunąć.", tytul, MB_OK | MB_ICONWARNING);
      wolno = false;
      break;
    case 1:
    case 2:
      wolno = Application->MessageBox(tekst + "Czy na pewno usunąć ten towar ?", tytul,
                                      MB_YESNO | MB_ICONWARNING | (s == 1 ? MB_DEFBUTTON2 : MB_DEFBUTTON1)) == IDYES;
      break;
    default: break;
  }
  if (!wolno) Abort();
}

bool PotwierdzPrzywrocenieTowaru(TDmTRVWDWykazy* wykazy, int towId) {
  auto q = OtworzZapytanie(wykazy->Baza, "select Stawka from Towar where TowId = " + IntToStr(towId));
  // A missing item is not reported here; PrzywrocTowar refuses it with 2001.
  if (q->GetIsEmpty()) return true;
  q->First();
  const StawkaVat stawka = StawkaVatZPola(q->FieldByName("Stawka"));
  TTRVStawkiVat stawki;
  stawki.Wyczysc();
  stawki.Wczytaj(wykazy->Baza);
  if (stawki.CzyZawiera(stawka)) return true;
  return Application->MessageBox(
             "Przywracany towar ma stawkę VAT " + StawkaVatNaTekst(stawka, true) +
                 ",\r\nktórej nie ma (już ?) w liście stawek VAT w konfiguracji programu.\r\n"
                 "Po przywróceniu towaru proszę pamiętać o zmianie stawki na prawidłową,\r\n"
                 "np. przy pomocy grupowej operacji zmiany stawek VAT.\r\n"
                 "Czy na pewno przywrócić teraz ten towar ?\r\n",
             "Przywracanie towaru z niewłaściwą stawką VAT", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void PrzywrocTowar(TDmTRVWDWykazy* wykazy, int towId) {
  TTRVTransakcja transakcja(wykazy->Baza);
  const AnsiString id = IntToStr(towId);
  {
    auto q = OtworzZapytanie(wykazy->Baza, "select TowId from Towar where TowId = " + id);
    // Without this check the update of a missing row would change nothing and the restoration
    // would still be logged.
    if (q->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu, BrakTowaru(towId));
  }
  wykazy->Baza->ExecSQL("update Towar set Aktywny = 1, Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = " +
                        id);
  wykazy->Baza->RejestrujZmiane(203, "", TabelaTowarow, towId, -1, "");
  StempelSklepow(wykazy, id);
  transakcja.Zatwierdz();
}

void ZapiszPrzeceneZKarty(TDmTRVWDWykazy* wykazy, TDmTRVTowar* towar, Extended staraCenaDet) {
  const int s = wykazy->GetParam(24, true)->GetAsInteger();
  if (s != 1 && s != 2) return;
  const bool brutto = wykazy->GetParam(0, true)->GetAsInteger() != 0;
  const int towId = towar->GetId();
  const StawkaVat stawka = towar->GetStawka();
  const std::uint8_t typ = towar->GetTypTowaru();
  const Extended cenaEw = towar->GetCenaEw();
  const Extended cenaDet = towar->GetCenaDet();
  auto rowneCeny = [&](Extended a, Extended b) {
    return (brutto ? PorownajCenyBrutto(stawka, a, b) : PorownajKwoty(a, b)) == 0;
  };

  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  TDataModulePtr<TDmTRVDokument> dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  TDataModulePtr<TDmTRVListaElementow> magazyny(UtworzListeUstawien(TListaUstawien::Magazyny, wykazy));
  magazyny->Odswiez();
  for (int m = 0; m < magazyny->GetIlosc(); ++m) {
    magazyny->UstawIndeks(m);
    const int magId = magazyny->GetId();
    const AnsiString mag = IntToStr(magId);

    q.Close();
    q.GetSQL()->SetText("select StanMag\r\nfrom Istw\r\nwhere TowId = " + IntToStr(towId) + "\r\nand   MagId = " + mag +
                        "\r\n");
    q.Open();
    Extended stan = 0;
    if (!q.GetIsEmpty()) {
      q.First();
      stan = IloscZPola(q.FieldByName("StanMag"), true);
    }
    // A warehouse without an Istw row counts as stock 0. Of the stocks 5, 0 and -2, setting 1 lets
    // the first through and setting 2 all three.
    if (!(stan > 0 || s != 1)) continue;

    q.Close();
    // The type, warehouse and Opcja2 asked for here are the ones a new document gets below, so a
    // second change on the same day finds the document of the first. When there are several, the
    // last in the day's order is used.
    q.GetSQL()->SetText("select DokId\r\nfrom Dok\r\nwhere Data = " + TdtTools::ToDBField(Date(), 9) +
                        "\r\nand   TypDok = 19\r\nand   MagId = " + mag +
                        "\r\nand   UzId = " + IntToStr(wykazy->Baza->GetUzId()) +
                        "\r\nand   Aktywny <> 0\r\nand   Opcja2 <> 0\r\norder by Data, KolejnyWDniu");
    q.Open();
    int dokId = -1;
    if (!q.GetIsEmpty()) {
      q.Last();
      dokId = q.FieldByName("DokId")->GetAsInteger();
    }
    q.Close();
    if (dokId < 0) {
      dok->Nowy();
      dok->SetTypDok(19);
      dok->SetMagId(magId);
      dok->SetPoziomCen(1);
      dok->SetCzyOpcja1(false);
      dok->SetCzyOpcja2(true);
      dok->SetCzyOpcja3(true);
      dok->SetNumerReczny("Karta");
    } else {
      dok->Wczytaj(dokId);
    }

    TDmTRVPozycjeDok* poz = dok->GetPozycje();
    bool znaleziona = false;
    // The search goes from the last line back and stops at the first match, so no index is used
    // after UsunPozycje has taken a line out.
    for (int i = poz->GetLiczbaPozycji() - 1; i >= 0 && !znaleziona; --i) {
      poz->UstawPozycje(i);
      if (poz->GetTowId() != towId || poz->GetStawka() != stawka || poz->GetTypTowaru() != typ) continue;
      if (PorownajIlosci(3, poz->GetIloscMinus(), 0) != 0) continue;
      if (PorownajKwoty(poz->GetCenaPrzedRab(), cenaEw) != 0) continue;
      if (PorownajIlosci(3, poz->GetIloscPlus(), stan) != 0) continue;
      // The line's final price must equal the card's old price, which chains the changes: after a
      // line from 10 to 12, a change from 12 to 11 turns it into 10 to 11, and one from 12 to 10
      // removes it. If the stock went from 5 to 4 in between, a new line is added.
      if (!rowneCeny(poz->GetCenaPoRab(), staraCenaDet)) continue;
      znaleziona = true;
      // A change back to the line's old price undoes the line.
      if (rowneCeny(poz->GetCenaDet(), cenaDet))
        poz->UsunPozycje();
      else
        poz->UstawIloscICeny(cenaEw, stan, 0, cenaDet);
    }
    if (!znaleziona) {
      poz->DodajPozycje(towId);
      poz->UstawZTowaru(towar, magId, false);
      // The item already carries the new price, so the old one is put in after the line has been
      // filled from the item.
      poz->SetCenaDet(staraCenaDet);
      poz->SetPoziomCen(1, cenaDet);
      poz->SetTypPoz(0);
      poz->UstawIloscICeny(cenaEw, stan, 0, cenaDet);
    }
    dok->Zapisz();
  }
}
