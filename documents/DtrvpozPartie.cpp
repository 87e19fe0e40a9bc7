// The lines' links to warehouse lots: the stored links read into each
// line's split, and the splits checked against their lots and fitted to
// their lines' quantities.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "documents/Utrvrozp.h"
#include "trvdb/Trvbaza.h"

#include <cmath>
#include <map>

namespace {

// A row of a line's split: kinds 0 and 2 of the lot rows.
bool WierszRozpisu(TMField* znaczenie) {
  // A NULL kind is refused explicitly, before its number is read, so it can't pass for kind 0.
  return !znaczenie->GetIsNull() && (znaczenie->GetAsInteger() == 0 || znaczenie->GetAsInteger() == 2);
}

}  // namespace

// Asking with utworz false leaves the line untouched: neither the extra data nor the list is made,
// and null means the line has no split. With utworz true both are made as needed, and null comes
// back only when there is no extra data to hold the list.
TList* TDmTRVPozycjeDok::GetRozPrtMag(bool utworz) {
  TTRVDodatkoweDanePozycji* dane = utworz ? GetDodatkoweDane() : nullptr;
  if (!utworz) {
    // GetDodatkoweDane makes the data on request, so its presence is asked first.
    if (!CzyMaDodatkoweDane()) return nullptr;
    dane = GetDodatkoweDane();
  }
  if (!dane) return nullptr;
  if (!dane->RozPrtMagPozycji && utworz) dane->RozPrtMagPozycji = new TList;
  return dane->RozPrtMagPozycji;
}

// Runs once per load: the flag is raised before any work, also for a new document, which has no
// stored links to read. The cursor moves along the lines and isn't put back, so a caller that
// needs its line must set it again.
void TDmTRVPozycjeDok::WczytajRozPrtMag() {
  if (!Dokument || RozPrtMagWczytane) return;
  RozPrtMagWczytane = true;
  const bool replika = Dokument->CzyKopiaZeSklepu();
  const bool nowy = !replika && Dokument->CzyNowy();
  // Kolejnosc to (line index, goods id); the first line of a number only.
  std::map<int, std::pair<int, int>> linie;
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    // Splits already in memory are emptied first, otherwise the stored links would be added on top
    // of them.
    if (TList* rozpis = GetRozPrtMag(false)) ZwolnijListeRozPrtMag(rozpis);
    // A replica's link rows carry the shop's goods id, so its lines are noted by SklepTowId; the
    // goods check further down then compares ids of the same kind.
    if (!nowy) linie.emplace(GetKolejnosc(), std::make_pair(i, replika ? GetSklepTowId() : GetTowId()));
  }
  if (nowy) return;
  if (!replika) {
    TKMQuery* q = ZapisaneRozPrtMag(Dokument->GetId());
    TMField* fTow = q->FieldByName("TowId");
    TMField* fPm = q->FieldByName("PMId");
    TMField* fZn = q->FieldByName("Znaczenie");
    TMField* fKol = q->FieldByName("Kolejnosc");
    TMField* fIl = q->FieldByName("IloscPrt");
    TMField* fDzien = q->FieldByName("Dzien");
    for (q->First(); !q->GetEof(); q->Next()) {
      if (!WierszRozpisu(fZn)) continue;
      auto it = linie.find(fKol->GetAsInteger());
      const int towId = fTow->GetAsInteger();
      if (it == linie.end() || it->second.second != towId) continue;
      UstawPozycje(it->second.first);
      TList* rozpis = GetRozPrtMag(true);
      const int n = DodajRozPrtMagJednejPoz(rozpis, Wykazy, towId, fPm->GetAsInteger());
      auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(n));
      wpis->IloscPrt = IloscZPola(fIl, true);
      if (!fDzien->GetIsNull()) wpis->Dzien = fDzien->GetAsDateTime();
    }
    // Read outside a write transaction: nothing to keep it for.
    if (Wykazy->Baza->GetNrTransakcji() == 0) q->Close();
    return;
  }
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // The condition on Znaczenie does here what WierszRozpisu does for a head-office document. The
  // loop reads the columns by position (0 SklepTowId, 1 PMId, 2 Kolejnosc, 3 IloscPrt, 4 Dzien),
  // so the select list and those numbers must change together.
  q.GetSQL()->SetText(
      "/* odczyt powiazan pozycji repliki dokumentu z replikami partii towaru */\r\n"
      "select SklepTowId, PMId, Kolejnosc, IloscPrt, Dzien\r\n"
      "from SklepRozPrtMag\r\n"
      "where SklepId = " +
      IntToStr(Dokument->SklepId) + "\r\nand   SklepDokId = " + IntToStr(Dokument->SklepElementId) +
      "\r\nand   Znaczenie in (0, 2)\r\norder by SklepId, SklepDokId, Kolejnosc, Znaczenie, PMId\r\n");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    auto it = linie.find(q.GetField(2)->GetAsInteger());
    const int towId = q.GetField(0)->GetAsInteger();
    if (it == linie.end() || it->second.second != towId) continue;
    UstawPozycje(it->second.first);
    TList* rozpis = GetRozPrtMag(true);
    const int pmId = q.GetField(1)->GetAsInteger();
    const int n = DodajKopieRozPrtMagJednejPoz(rozpis, Wykazy, Dokument->SklepId, towId, pmId);
    auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(n));
    wpis->IloscPrt = IloscZPola(q.GetField(3), true);
    if (!q.GetField(4)->GetIsNull()) wpis->Dzien = q.GetField(4)->GetAsDateTime();
  }
}

// Mode 0 stands for no lot handling and empties the splits of all lines. In any other mode each
// split first loses the entries that no longer fit and is then fitted to its line's quantity. The
// cursor is left on the last line.
void TDmTRVPozycjeDok::SprawdzRozPrtMag(bool aktywny, bool pomin, int typDok, int opcja1, int magId) {
  std::uint8_t tryb = 0;
  if (aktywny && !pomin && Wykazy->CzyPartieMagazynowe())
    tryb = TrybPartiiDokumentu(static_cast<std::int16_t>(typDok), opcja1);
  // Decides what a line of kind 0 gets: its own quantity in these document types when
  // GetStanTekstu119 answers 2, otherwise 0.
  const bool zerowe = tryb != 0 && (typDok == 2 || typDok == 3 || typDok == 9) && Dokument &&
                      Dokument->GetStanTekstu119() == 2;
  // The lots of the splits, read together: those the stored document links
  // at once, any other by a bound statement of its own.
  struct TPartia {
    bool jest = false;
    TMValue status, magId, stawka, cenaZak;
  };
  std::map<std::pair<int, int>, TPartia> partie;
  // Takes four columns in the order Status, MagId, Stawka, CenaZak; the select of the single-lot
  // statement must keep that order.
  auto wiersz = [](TPartia& p, TMStatement& st, int od) {
    p.jest = true;
    st.Column(od, p.status);
    st.Column(od + 1, p.magId);
    st.Column(od + 2, p.stawka);
    st.Column(od + 3, p.cenaZak);
  };
  if (tryb != 0 && Dokument && !Dokument->CzyNowy() && !Dokument->CzyKopiaZeSklepu()) {
    TKMQuery* q = ZapisaneRozPrtMag(Dokument->GetId());
    TMField* fZn = q->FieldByName("Znaczenie");
    TMField* fTow = q->FieldByName("TowIdPartii");
    TMField* fPm = q->FieldByName("PMId");
    TMField* fStatus = q->FieldByName("StatusPartii");
    TMField* fMag = q->FieldByName("MagIdPartii");
    TMField* fStawka = q->FieldByName("StawkaPartii");
    TMField* fCena = q->FieldByName("CenaZakPartii");
    for (q->First(); !q->GetEof(); q->Next()) {
      if (!WierszRozpisu(fZn)) continue;
      const TMValue t = fTow->GetValue(), pm = fPm->GetValue();
      // The lot columns come from an outer join, so a link whose lot row is gone has NULL here and
      // isn't noted. The later lookup then asks for that lot by itself and finds nothing.
      if (t.kind != TMValue::Integer || pm.kind != TMValue::Integer) continue;
      TPartia& p = partie[{static_cast<int>(t.i), static_cast<int>(pm.i)}];
      p.jest = true;
      p.status = fStatus->GetValue();
      p.magId = fMag->GetValue();
      p.stawka = fStawka->GetValue();
      p.cenaZak = fCena->GetValue();
    }
  }
  // The entry is put in the map before the statement runs, so a lot that doesn't exist is
  // remembered with jest false and asked for only once. The returned reference stays valid,
  // because inserting into a std::map doesn't move its elements.
  auto partia = [&](int towId, int pmId) -> const TPartia& {
    auto it = partie.find({towId, pmId});
    if (it != partie.end()) return it->second;
    TPartia& p = partie[{towId, pmId}];
    Wykazy->Baza->Zapytaj("select Status, MagId, Stawka, CenaZak\r\nfrom PrtMag\r\nwhere TowId = :TowId and PMId = :PMId",
                          {{"TowId", TMValue::OfInteger(towId)}, {"PMId", TMValue::OfInteger(pmId)}},
                          [&](TMStatement& st) {
                            if (!p.jest) wiersz(p, st, 0);
                          });
    return p;
  };
  // As a field reads them.
  auto calkowita = [](const TMValue& v) -> long long {
    switch (v.kind) {
      case TMValue::Integer: return v.i;
      case TMValue::Float: return std::llround(v.d);
      case TMValue::Text: return StrToIntDef(Trim(v.s), 0);
      case TMValue::Null: break;
    }
    return 0;
  };
  auto liczba = [](const TMValue& v) -> Extended {
    return v.kind == TMValue::Integer ? static_cast<Extended>(v.i) : v.kind == TMValue::Float ? v.d : 0;
  };
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    TList* rozpis = GetRozPrtMag(false);
    if (!rozpis) continue;
    if (tryb == 0) {
      ZwolnijListeRozPrtMag(rozpis);
      continue;
    }
    // The index moves on only past an entry that stays; removing entry k brings the next one to
    // the same place.
    for (int k = 0; k < rozpis->GetCount();) {
      auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(k));
      bool zostaje = true;
      // An entry with a negative PMId names no lot to compare with, so it stays without these
      // checks.
      if (wpis->PMId >= 0) {
        if (wpis->TowId != GetTowId()) {
          zostaje = false;
        } else {
          const TPartia& p = partia(wpis->TowId, wpis->PMId);
          // The lot must exist, have a status other than 0, lie in the document's warehouse and
          // carry the line's rate. Modes 3 and 5 also ask that its purchase price equals the
          // line's CenaPoRab.
          if (!p.jest || calkowita(p.status) == 0 || calkowita(p.magId) != magId || calkowita(p.stawka) != GetStawka())
            zostaje = false;
          else if ((tryb == 3 || tryb == 5) && PorownajKwoty(liczba(p.cenaZak), GetCenaPoRab()) != 0)
            zostaje = false;
        }
      }
      if (zostaje)
        ++k;
      else
        UsunRozPrtMagJednejPoz(rozpis, k);
    }
    Extended ilosc = 0;
    // The signs follow ZmianaStanuTypu, except that kind 0 may have a quantity here.
    switch (GetTypPoz()) {
      case 1:
      case 2:
      case 3: ilosc = GetIlosc(); break;
      case 4: ilosc = -GetIlosc(); break;
      case 7: ilosc = -GetIloscMinus(); break;
      case 0: ilosc = zerowe ? GetIlosc() : 0; break;
      default: break;
    }
    // Fitting comes after the removals, so that the entries left are measured against the whole
    // quantity of the line.
    DopasujRozPrtMagDoIlosci(rozpis, ilosc, tryb == 3 || tryb == 4);
  }
}

TKMQuery* TDmTRVPozycjeDok::ZapisaneRozPrtMag(int dokId) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  // The open result is shared by its callers and may stand on any row, which is why they start
  // with First. It is reused only for the same document and while the read state still holds.
  if (QRozPrtMag->GetActive() && odczytRozPrtMagDokId_ == dokId && odczytRozPrtMag_.Aktualny(baza)) return QRozPrtMag;
  QRozPrtMag->Close();
  baza->PowiazQuery(QRozPrtMag);
  QRozPrtMag->ParamByName("DokId")->SetAsInteger(dokId);
  QRozPrtMag->Open();
  odczytRozPrtMagDokId_ = dokId;
  odczytRozPrtMag_ = TTRVStanOdczytu::Teraz(baza);
  return QRozPrtMag;
}

bool TDmTRVPozycjeDok::PodajStanPoczatkowy(int towId, Extended& stan, int magId) {
  (void)towId;
  (void)magId;
  stan = 0;
  return false;
}

bool TDmTRVPozycjeDok::StanZRemanentu(int towId, Extended& stan) {
  stan = 0;
  const int typ = GetTypDok(false, 0);
  // Only types 16 and 17 are summed. Leaving on an empty list also means there is a position to
  // return to below.
  if ((typ != 16 && typ != 17) || towId < 0 || GetLiczbaPozycji() == 0) return false;
  const int biezaca = GetPozycja();
  bool jest = false;
  Extended suma = 0;
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    if (GetTowId() != towId) continue;
    jest = true;
    suma += GetIloscMinus();
  }
  QLinie->SetPosition(biezaca);
  // The sum is rounded once, at the end: lines of 2.5 and 1.25 give 3.75.
  if (jest) stan = TxfTools::Round(suma, 3);
  return jest;
}
