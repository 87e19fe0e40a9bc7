// The lines' links to warehouse lots: the stored links read into each
// line's split, and the splits checked against their lots and fitted to
// their lines' quantities.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "stock/Utrvrozp.h"
#include "trvdb/Trvbaza.h"

#include <map>

TList* TDmTRVPozycjeDok::GetRozPrtMag(bool utworz) {
  TTRVDodatkoweDanePozycji* dane = utworz ? GetDodatkoweDane() : nullptr;
  if (!utworz) {
    if (!CzyMaDodatkoweDane()) return nullptr;
    dane = GetDodatkoweDane();
  }
  if (!dane) return nullptr;
  if (!dane->RozPrtMagPozycji && utworz) dane->RozPrtMagPozycji = new TList;
  return dane->RozPrtMagPozycji;
}

void TDmTRVPozycjeDok::WczytajRozPrtMag() {
  if (!Dokument || RozPrtMagWczytane) return;
  RozPrtMagWczytane = true;
  const bool replika = Dokument->CzyKopiaZeSklepu();
  const bool nowy = !replika && Dokument->CzyNowy();
  // Kolejnosc to (line index, goods id); the first line of a number only.
  std::map<int, std::pair<int, int>> linie;
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    if (TList* rozpis = GetRozPrtMag(false)) ZwolnijListeRozPrtMag(rozpis);
    if (!nowy) linie.emplace(GetKolejnosc(), std::make_pair(i, replika ? GetSklepTowId() : GetTowId()));
  }
  if (nowy) return;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  if (replika)
    q.GetSQL()->SetText(
        "/* odczyt powiazan pozycji repliki dokumentu z replikami partii towaru */\r\n"
        "select SklepTowId, PMId, Kolejnosc, IloscPrt, Dzien\r\n"
        "from SklepRozPrtMag\r\n"
        "where SklepId = " +
        IntToStr(Dokument->SklepId) + "\r\nand   SklepDokId = " + IntToStr(Dokument->SklepElementId) +
        "\r\nand   Znaczenie in (0, 2)\r\norder by SklepId, SklepDokId, Kolejnosc, Znaczenie, PMId\r\n");
  else
    q.GetSQL()->SetText(
        "/* odczyt powiazan pozycji dokumentu z partiami towaru */\r\n"
        "select TowId, PMId, Kolejnosc, IloscPrt, Dzien\r\n"
        "from RozPrtMag\r\n"
        "where DokId = " +
        IntToStr(Dokument->GetId()) +
        "\r\nand   Znaczenie in (0, 2)\r\norder by DokId, Kolejnosc, Znaczenie, PMId\r\n");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    auto it = linie.find(q.GetField(2)->GetAsInteger());
    const int towId = q.GetField(0)->GetAsInteger();
    if (it == linie.end() || it->second.second != towId) continue;
    UstawPozycje(it->second.first);
    TList* rozpis = GetRozPrtMag(true);
    const int pmId = q.GetField(1)->GetAsInteger();
    const int n = replika ? DodajKopieRozPrtMagJednejPoz(rozpis, Wykazy, Dokument->SklepId, towId, pmId)
                          : DodajRozPrtMagJednejPoz(rozpis, Wykazy, towId, pmId);
    auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(n));
    wpis->IloscPrt = IloscZPola(q.GetField(3), true);
    if (!q.GetField(4)->GetIsNull()) wpis->Dzien = q.GetField(4)->GetAsDateTime();
  }
}

void TDmTRVPozycjeDok::SprawdzRozPrtMag(bool aktywny, bool pomin, int typDok, int opcja1, int magId) {
  std::uint8_t tryb = 0;
  if (aktywny && !pomin && Wykazy->CzyPartieMagazynowe())
    tryb = TrybPartiiDokumentu(static_cast<std::int16_t>(typDok), opcja1);
  const bool zerowe = tryb != 0 && (typDok == 2 || typDok == 3 || typDok == 9) && Dokument &&
                      Dokument->GetStanTekstu119() == 2;
  TKMQuery q;
  q.GetFields()->Add("Status", mftInteger);
  q.GetFields()->Add("MagId", mftInteger);
  q.GetFields()->Add("Stawka", mftInteger);
  q.GetFields()->Add("CenaZak", mftExtended);
  q.GetFields()->Add("KontrId", mftInteger);
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    TList* rozpis = GetRozPrtMag(false);
    if (!rozpis) continue;
    if (tryb == 0) {
      ZwolnijListeRozPrtMag(rozpis);
      continue;
    }
    for (int k = 0; k < rozpis->GetCount();) {
      auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(k));
      bool zostaje = true;
      if (wpis->PMId >= 0) {
        if (wpis->TowId != GetTowId()) {
          zostaje = false;
        } else {
          q.Close();
          Wykazy->Baza->PowiazQuery(&q);
          q.GetSQL()->SetText("select Status, MagId, Stawka, CenaZak, KontrId\r\nfrom PrtMag\r\nwhere TowId = " +
                              IntToStr(wpis->TowId) + " and PMId = " + IntToStr(wpis->PMId) + "\r\n");
          q.Open();
          if (q.GetEof() || q.FieldByName("Status")->GetAsInteger() == 0 ||
              q.FieldByName("MagId")->GetAsInteger() != magId ||
              q.FieldByName("Stawka")->GetAsInteger() != GetStawka())
            zostaje = false;
          else if ((tryb == 3 || tryb == 5) &&
                   PorownajKwoty(q.FieldByName("CenaZak")->GetAsExtended(), GetCenaPoRab()) != 0)
            zostaje = false;
        }
      }
      if (zostaje)
        ++k;
      else
        UsunRozPrtMagJednejPoz(rozpis, k);
    }
    Extended ilosc = 0;
    switch (GetTypPoz()) {
      case 1:
      case 2:
      case 3: ilosc = GetIlosc(); break;
      case 4: ilosc = -GetIlosc(); break;
      case 7: ilosc = -GetIloscMinus(); break;
      case 0: ilosc = zerowe ? GetIlosc() : 0; break;
      default: break;
    }
    DopasujRozPrtMagDoIlosci(rozpis, ilosc, tryb == 3 || tryb == 4);
  }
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
  if (jest) stan = TxfTools::Round(suma, 3);
  return jest;
}
