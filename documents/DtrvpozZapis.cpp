// The line write: PozDok, the batches, the settlements, the texts of removed
// lines, the stock and the lot allocations of a saved document brought in
// step with the lines in memory, checked afterwards when the installation
// asks for it, and the document settled against warehouse lots last.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/DtrvpozPolecenia.h"
#include "documents/DtrvpozZapis.h"
#include "documents/Utrvwerp.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "documents/Utrvrozp.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Finally.h"

#include <map>
#include <utility>

namespace {

Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

Extended Liczba(TMField* p) { return p->GetIsNull() ? 0 : p->GetAsExtended(); }
int Calkowita(TMField* p, int brak) { return p->GetIsNull() ? brak : p->GetAsInteger(); }

// The stored and the line's own value of a column the update writes as held
// (not as its getter reads it): equal, NULL included.
bool TeSameCalkowite(TMField* zapisane, TMField* linii) {
  return zapisane->GetIsNull() == linii->GetIsNull() &&
         (zapisane->GetIsNull() || zapisane->GetAsInteger() == linii->GetAsInteger());
}

TTRVZaczep<TTRVPartieZapisuPozycji> PartieZapisu;

// The installed lot services; raises when one is missing.
const TTRVPartieZapisuPozycji& WymaganePartieZapisu() {
  const TTRVPartieZapisuPozycji& p = PartieZapisu();
  if (!p.NowaPartia || !p.UstawRozPrtMag || !p.UsunRozPrtMag || !p.Przelicz || !p.Rozlicz)
    throw Exception("Brak obsługi partii magazynowych");
  return p;
}

}  // namespace

TTRVPartieZapisuPozycji UstawPartieZapisuPozycji(TTRVPartieZapisuPozycji partie) {
  return PartieZapisu.Ustaw(std::move(partie));
}

void TDmTRVPozycjeDok::Zapisz(int dokId, bool poprzedniAktywny, int poprzedniMagId) {
  if (!Dokument) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString id = IntToStr(dokId);

  // 2. The document's values.
  const bool partie = Wykazy->CzyPartieMagazynowe();
  const int m = Dokument->GetMagId();
  std::int16_t kod = 0;
  const bool flaga = Dokument->GetTypDokZFlaga(kod);
  const std::int16_t typDok = Dokument->GetTypDok();
  const int opcja1 = Dokument->GetOpcja1();
  const bool aktywny = Dokument->CzyAktywny();
  const std::uint8_t trybPartii = flaga ? 0 : TrybPartiiDokumentu(typDok, opcja1);

  TTRVTekstyPoz S;
  bool zawieszone = false;
  // The stored lines and lot rows read stay open for the settlement at the end.
  Finally sprzatanie{[&] {
    QBiezLinie->Close();
    QRozPrtMag->Close();
    if (zawieszone) ZawiesTypyPozycji(false);
    ZakonczZmianyStanow();
    WyczyscTekstyPoz(&S);
  }};
  // The rows the connection had written when the texts and the stored lines
  // were read.
  TTRVStanOdczytu stanTekstow, stanLinii;

  // 3.
  PrzygotujZmianyStanow(Wykazy->WeryfikacjaPozycji);

  // Lot working sets: split entries whose stored allocation has the same (U)
  // or another (Z) quantity, as (Kolejnosc, entry); lots to recompute.
  TVelSetOfCoords U(200), Z(200), Rprz(200);

  // 4. L1: the allocation kind of receipts follows text 119.
  const bool przyjecie = !flaga && (kod == 2 || kod == 3 || kod == 9);
  const std::uint8_t z = przyjecie && Dokument->GetStanTekstu119() == 2 ? 2 : 0;
  if (przyjecie) {
    const int inny = z == 2 ? 0 : 2;
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select distinct TowId, PMId from RozPrtMag\r\nwhere DokId = " + id +
                        "\r\nand   Znaczenie = " + IntToStr(inny) + "\r\n");
    q.Open();
    bool byly = false;
    for (; !q.GetEof(); q.Next()) {
      byly = true;
      Rprz.Add(q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger());
    }
    q.Close();
    if (byly) {
      baza->ExecSQL("update RozPrtMag set Znaczenie = " + IntToStr(z) +
                    "\r\n"
                    "from RozPrtMag RPM1\r\n"
                    "where DokId = " + id + "\r\n"
                    "and   Znaczenie = " + IntToStr(inny) + "\r\n"
                    "and   not exists (select * from RozPrtMag RPM2\r\n"
                    "                  where RPM2.TowId = RPM1.TowId\r\n"
                    "                  and   RPM2.PMId = RPM1.PMId\r\n"
                    "                  and   RPM2.Znaczenie = " + IntToStr(z) + "\r\n"
                    "                  and   RPM2.DokId = RPM1.DokId\r\n"
                    "                  and   RPM2.Kolejnosc = RPM1.Kolejnosc)\r\n");
      baza->ExecSQL("delete from RozPrtMag\r\nwhere DokId = " + id + "\r\nand   Znaczenie = " + IntToStr(inny) + "\r\n");
    }
  }
  // L2: the splits read and checked.
  WczytajRozPrtMag();
  SprawdzRozPrtMag(aktywny, flaga, typDok, opcja1, m);

  // 5. Kolejnosc -> position of the line; the first line of a number wins.
  TVelIntegerIndex K(100);
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    K.Add(GetKolejnosc(), i);
  }

  // 6. L3: stored allocations that no longer match go.
  {
    // The rows the splits were read from, when nothing was written since.
    ZapisaneRozPrtMag(dokId);
    TMField* fTow = QRozPrtMag->FieldByName("TowId");
    TMField* fPm = QRozPrtMag->FieldByName("PMId");
    TMField* fZn = QRozPrtMag->FieldByName("Znaczenie");
    TMField* fKol = QRozPrtMag->FieldByName("Kolejnosc");
    TMField* fIl = QRozPrtMag->FieldByName("IloscPrt");
    for (QRozPrtMag->First(); !QRozPrtMag->GetEof(); QRozPrtMag->Next()) {
      const int t = fTow->GetAsInteger(), p = fPm->GetAsInteger(), zr = Calkowita(fZn, 0), k = fKol->GetAsInteger();
      bool zostaje = false;
      int pozycja;
      if (partie && K.Contains(k, pozycja)) {
        UstawPozycje(pozycja);
        if (GetTowId() == t) {
          const bool rozpisowy = zr == 0 || zr == 2;
          zostaje = !rozpisowy;
          if (TList* rozpis = GetRozPrtMag(false)) {
            for (int j = 0; j < rozpis->GetCount(); ++j) {
              auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(j));
              if (wpis->TowId != t || wpis->PMId != p) continue;
              if (rozpisowy) {
                zostaje = true;
                if (PorownajIlosci(3, wpis->IloscPrt, Liczba(fIl)) == 0)
                  U.Add(k, j);
                else
                  Z.Add(k, j);
              }
              break;
            }
          }
        }
      }
      if (!zostaje) {
        WymaganePartieZapisu().UsunRozPrtMag(Wykazy, t, p, static_cast<std::uint8_t>(zr), dokId, k);
        Rprz.Add(t, p);
      }
    }
  }

  // 7. A flagged document's lines are written with their kinds parked.
  if (flaga) {
    ZawiesTypyPozycji(true);
    zawieszone = true;
  }

  // 8.
  const int n = GetLiczbaPozycji();
  if (WeryfikacjaPozycji)
    WeryfikacjaPozycji->ZapamietajPrzedZapisem(this, poprzedniAktywny ? dokId : -1, poprzedniMagId, m, aktywny);

  // 9. Texts of the lines gone.
  WczytajTekstyPoz(&S, Wykazy, -1, dokId, true);
  stanTekstow = TTRVStanOdczytu::Teraz(baza);
  {
    int usunieta = 0;
    bool byla = false;
    for (const TTRVTekstPoz* t : S) {
      if (K.Contains(t->Kolejnosc) || (byla && usunieta == t->Kolejnosc)) continue;
      baza->ExecSQL("delete from TekstPoz\r\nwhere DokId = " + id + "\r\nand   Kolejnosc = " + IntToStr(t->Kolejnosc) +
                    "\r\n");
      usunieta = t->Kolejnosc;
      byla = true;
    }
  }

  TVelSetOfIntegers T(100);

  // 11. The stored lines with their batches.
  TVelIntegerIndex B(100);
  TVelSetOfIntegers L(100), P(100);
  {
    QBiezLinie->Close();
    baza->PowiazQuery(QBiezLinie);
    AnsiString sql =
        "select PD.*,\r\n"
        " P.TypPartii, P.TowId as TowIdWPartii, P.Pozostalo, P.Cecha1, P.Cecha2, P.DataWazn,\r\n"
        " (select min(RozDokId) from RozliczeniePartii where PrtDokId = PD.DokId and PrtKolejnosc = PD.Kolejnosc) as "
        "SaRozliczenia,\r\n"
        " (select sum(Rozliczenie) from RozliczeniePartii where PrtDokId = PD.DokId and PrtKolejnosc = PD.Kolejnosc) "
        "as SumaRozliczen\r\n";
    if (baza->RodzajSerwera() >= 1 && baza->RodzajSerwera() <= 3)
      sql += "from PozDok PD left outer join Partia P on (PD.DokId = P.DokId and PD.Kolejnosc = P.Kolejnosc)\r\n"
             "where PD.DokId = " + id + "\r\n";
    else
      sql += "from PozDok PD, Partia P\r\nwhere PD.DokId *= P.DokId and PD.Kolejnosc *= P.Kolejnosc\r\nand   PD.DokId = " +
             id + "\r\n";
    sql += "order by PD.DokId, PD.Kolejnosc";
    QBiezLinie->GetSQL()->SetText(sql);
    QBiezLinie->Open();
    stanLinii = TTRVStanOdczytu::Teraz(baza);
    const int liczbaB = QBiezLinie->GetCount();

    // 10. What the stored version did to the stock is taken back: its rows
    // (one a line, Partia being keyed by the line) through the rule of the
    // lines written.
    if (poprzedniAktywny && poprzedniMagId >= 0 && !flaga) {
      TMField* fTowId = QBiezLinie->FieldByName("TowId");
      TMField* fTypPoz = QBiezLinie->FieldByName("TypPoz");
      TMField* fTypTowaru = QBiezLinie->FieldByName("TypTowaru");
      TMField* fIloscPlus = QBiezLinie->FieldByName("IloscPlus");
      TMField* fIloscMinus = QBiezLinie->FieldByName("IloscMinus");
      for (int r = 0; r < liczbaB; ++r) {
        QBiezLinie->SetPosition(r);
        if (fTowId->GetIsNull() || fTypPoz->GetIsNull()) continue;
        const int typPoz = fTypPoz->GetAsInteger();
        if (!(typPoz >= 1 && typPoz <= 4) && typPoz != 7) continue;
        const Extended zmiana = -ZmianaStanuPozycji(fTypPoz, fTypTowaru, fIloscPlus, fIloscMinus);
        if (zmiana != 0) DodajZmianeStanu(fTowId->GetAsInteger(), zmiana);
      }
    }
    if (!aktywny || (m != poprzedniMagId && !flaga)) ZapiszZmianyStanow(poprzedniMagId, &T);

    for (int r = 0; r < liczbaB; ++r) {
      QBiezLinie->SetPosition(r);
      B.Add(Calkowita(QBiezLinie->FieldByName("Kolejnosc"), 0), r);
    }
    const bool sc = aktywny && m >= 0;
    // The fields of the stored lines, found once by their literal's address.
    std::vector<std::pair<const char*, TMField*>> pola;
    auto pole = [&](const char* nazwa) {
      for (const auto& [n, f] : pola)
        if (n == nazwa) return f;
      TMField* f = QBiezLinie->FieldByName(nazwa);
      pola.emplace_back(nazwa, f);
      return f;
    };

    // 12. The lines.
    if (n > 0) {
      baza->PowiazQuery(InsLinie);
      baza->PowiazQuery(UpdLinie);
      InsLinie->ParamByName("DokId")->SetAsInteger(dokId);
      UpdLinie->ParamByName("DokId")->SetAsInteger(dokId);
      TPartiaPolecen partia{InsLinie, UpdLinie};
      for (int i = 0; i < n; ++i) {
        UstawPozycje(i);
        if (GetTowId() == -1) continue;
        const int k = GetKolejnosc();
        int r;
        TMUpdate* polecenie = InsLinie;
        if (B.Contains(k, r)) {
          L.Add(r);
          QBiezLinie->SetPosition(r);
          const bool rowne =
              Calkowita(pole("TowId"), -1) == GetTowId() && Calkowita(pole("NrPozycji"), 0) == i + 1 &&
              Calkowita(pole("TypPoz"), 0) == GetKodTypuPoz() &&
              R(Liczba(pole("IloscPlus")) - Liczba(Pole("IloscPlus")), 4) == 0 &&
              R(Liczba(pole("IloscMinus")) - Liczba(Pole("IloscMinus")), 4) == 0 &&
              TeSameCalkowite(pole("PoziomCen"), Pole("PoziomCen")) &&
              TeSameCalkowite(pole("Metoda"), Pole("Metoda")) &&
              R(Liczba(pole("CenaDomyslna")) - GetCenaDomyslna(), 4) == 0 &&
              R(Liczba(pole("CenaPrzedRab")) - GetCenaPrzedRab(), 4) == 0 &&
              R(Liczba(pole("RabatProc")) - GetRabatProc(), 4) == 0 &&
              R(Liczba(pole("CenaPoRab")) - GetCenaPoRab(), 4) == 0 &&
              R(Liczba(pole("Wartosc")) - GetWartosc(), 4) == 0 && R(Liczba(pole("CenaDet")) - GetCenaDet(), 4) == 0 &&
              R(Liczba(pole("CenaMag")) - GetCenaMag(), 4) == 0 && StawkaVatZPola(pole("Stawka")) == GetStawka() &&
              TeSameCalkowite(pole("TypTowaru"), Pole("TypTowaru")) &&
              R(Liczba(pole("IleWZgrzewce")) - GetIleWZgrzewce(), 4) == 0;
          polecenie = rowne ? nullptr : UpdLinie;
        }
        if (polecenie) {
          polecenie->ParamByName("Kolejnosc")->SetAsInteger(k);
          polecenie->ParamByName("NrPozycji")->SetAsInteger(i + 1);
          polecenie->ExecSQL();
        }
        if (sc && !flaga) {
          const Extended d = ZmianaStanuLinii();
          if (d != 0) DodajZmianeStanu(GetTowId(), d);
        }
      }
    }

    // 13. The batches.
    if (n > 0) {
      baza->PowiazQuery(InsPartia);
      baza->PowiazQuery(UpdPartia);
      TPartiaPolecen partia{InsPartia, UpdPartia};
      for (int i = 0; i < n; ++i) {
        UstawPozycje(i);
        const int t = GetTowId();
        if (!CzyMaDodatkoweDane() || t == -1) continue;
        TTRVDodatkoweDanePozycji* dane = GetDodatkoweDane();
        if (dane->TypPartii == -1) continue;
        const int k = GetKolejnosc();
        Extended q = R(GetIlosc(), 3);
        int r;
        TMUpdate* polecenie = InsPartia;
        if (B.Contains(k, r)) {
          P.Add(r);
          QBiezLinie->SetPosition(r);
          if (!pole("TypPartii")->GetIsNull()) {
            if (!pole("SaRozliczenia")->GetIsNull()) q = R(q - Liczba(pole("SumaRozliczen")), 4);
            TMField* data = pole("DataWazn");
            const bool rozneDaty = data->GetIsNull()
                                       ? dane->DataWazn >= 1.2
                                       : dane->DataWazn < 1.2 ||
                                             TdtTools::DateCompare(data->GetAsDateTime(), dane->DataWazn) != 0;
            const bool rozna = pole("TypPartii")->GetAsInteger() != dane->TypPartii ||
                               Calkowita(pole("TowIdWPartii"), -1) != t ||
                               R(Liczba(pole("Pozostalo")) - q, 4) != 0 ||
                               Trim(pole("Cecha1")->GetAsString()) != Trim(dane->Cecha1) ||
                               Trim(pole("Cecha2")->GetAsString()) != Trim(dane->Cecha2) || rozneDaty;
            polecenie = rozna ? UpdPartia : nullptr;
          }
        }
        if (!polecenie) continue;
        polecenie->ParamByName("DokId")->SetAsInteger(dokId);
        polecenie->ParamByName("Kolejnosc")->SetAsInteger(k);
        polecenie->ParamByName("TypPartii")->SetAsInteger(dane->TypPartii);
        polecenie->ParamByName("TowId")->SetAsInteger(t);
        polecenie->ParamByName("Pozostalo")->SetAsExtended(q);
        polecenie->ParamByName("Cecha1")->SetAsString(Trim(dane->Cecha1));
        polecenie->ParamByName("Cecha2")->SetAsString(Trim(dane->Cecha2));
        if (dane->DataWazn < 1.2)
          polecenie->ParamByName("DataWazn")->SetNull();
        else
          polecenie->ParamByName("DataWazn")->SetAsDateTime(TdtTools::Date(dane->DataWazn));
        polecenie->ExecSQL();
      }
    }

    // 14, 15. The document's own settlements: the rows the lines hold
    // otherwise than read are taken back as stored and written anew; the
    // settled batches' remainders move by what goes and what comes.
    {
      std::map<AnsiString, TTRVRozliczeniePozycji> kwoty;
      const TTRVWierszePodzbioru wiersze = n > 0 ? WierszeRozliczen(&kwoty) : TTRVWierszePodzbioru();
      TTRVZmianyPodzbioru zmiany;
      zmiany.Usuwane = [&](const AnsiString& warunek) { OdwrocRozliczeniaPartii(dokId, warunek); };
      zmiany.Wstawiany = [&](const AnsiString& klucz, const AnsiString&) {
        const TTRVRozliczeniePozycji& r = kwoty.at(klucz);
        DodajZmianePozostalo(r.PrtDokId, r.PrtKolejnosc, r.Rozliczenie);
      };
      // Without stored lines the document has no settlements to take back.
      RozliczeniaOdczytane.Zapisz(baza, dokId, wiersze, liczbaB == 0, &zmiany);
    }

    // 16.
    TVelSetOfIntegers D(100);
    ZapiszZmianyPozostalo(&D);
    OznaczZmianeDokumentow(&D);

    // 17. Stored rows no line keeps.
    if (liczbaB > 0) {
      baza->PowiazQuery(DelPartia);
      baza->PowiazQuery(DelRegulaPozDok);
      baza->PowiazQuery(DelLinie);
      {
        TPartiaPolecen partia{DelPartia};
        DelPartia->ParamByName("DokId")->SetAsInteger(dokId);
        for (int r = 0; r < liczbaB; ++r) {
          QBiezLinie->SetPosition(r);
          if (P.Contains(r) || pole("TypPartii")->GetIsNull()) continue;
          if (!pole("SaRozliczenia")->GetIsNull())
            throw ETRVWDError(2045, "id dokumentu rozliczającego: " + pole("SaRozliczenia")->GetAsString() +
                                        ", id towaru: " + pole("TowIdWPartii")->GetAsString());
          DelPartia->ParamByName("Kolejnosc")->SetAsInteger(Calkowita(pole("Kolejnosc"), 0));
          DelPartia->ExecSQL();
        }
      }
      for (TMUpdate* u : {DelRegulaPozDok, DelLinie}) {
        TPartiaPolecen partia{u};
        u->ParamByName("DokId")->SetAsInteger(dokId);
        for (int r = 0; r < liczbaB; ++r) {
          if (L.Contains(r)) continue;
          QBiezLinie->SetPosition(r);
          u->ParamByName("Kolejnosc")->SetAsInteger(Calkowita(pole("Kolejnosc"), 0));
          u->ExecSQL();
        }
      }
    }
  }  // 18. QBiezLinie stays open for the settlement; closed at the end.

  // 19. L4 and L5: the splits stored, the lots touched recomputed.
  if (partie) {
    const TTRVPartieZapisuPozycji& uslugi = WymaganePartieZapisu();
    for (int i = 0; i < n; ++i) {
      UstawPozycje(i);
      TList* rozpis = GetRozPrtMag(false);
      if (!rozpis) continue;
      const int k = GetKolejnosc();
      for (int j = 0; j < rozpis->GetCount(); ++j) {
        auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(j));
        if (wpis->PMId < 0) {
          TTRVDaneNowejPrtMag& nowa = wpis->DaneNowejPrtMag;
          Extended cena = nowa.CenaZak;
          if (cena <= 0) {
            switch (trybPartii) {
              case 0:
              case 2:
              case 10: cena = GetCenaMag(); break;
              default: cena = GetCenaPoRab(); break;
            }
          }
          const int p = uslugi.NowaPartia(Wykazy, wpis->TowId, m, cena, GetStawka(), Dokument->GetData(),
                                          Dokument->GetKolejnyWDniu(), nowa, dokId, k, z, wpis->IloscPrt);
          Rprz.Add(wpis->TowId, p);
        } else if (!U.Contains(k, j)) {
          uslugi.UstawRozPrtMag(Wykazy, wpis->TowId, wpis->PMId, z, dokId, k, wpis->IloscPrt, Z.Contains(k, j));
          Rprz.Add(wpis->TowId, wpis->PMId);
        }
      }
    }
    for (int i = 0; i < Rprz.GetCount(); ++i) {
      int t, p;
      Rprz.GetValues(i, t, p);
      uslugi.Przelicz(Wykazy, t, p);
    }
  }

  // 20. The stock of the document's warehouse, and the goods stamped.
  if (!flaga) ZapiszZmianyStanow(m, &T);
  OznaczZmianeTowarow(&T);

  // The check compares what this write stored: the lot settlement below
  // re-prices the lines it settles.
  if (WeryfikacjaPozycji) WeryfikacjaPozycji->PorownajPoZapisie(dokId);

  // 21. The settlement against warehouse lots, except in the re-pricing's own save.
  if (Dokument->TrybZapisu != 1) {
    // What this write read, while all of it was read after the same rows written.
    TTRVOdczytZapisuPozycji odczyt;
    if (stanTekstow == stanLinii && QRozPrtMag->GetActive() && odczytRozPrtMagDokId_ == dokId &&
        odczytRozPrtMag_ == stanLinii)
      odczyt = {QBiezLinie, &S, QRozPrtMag, stanLinii};
    WymaganePartieZapisu().Rozlicz(Wykazy, dokId, m, typDok, opcja1, Dokument->GetKontrId(), aktywny,
                                   Dokument->GetData(), Dokument->GetKolejnyWDniu(), &odczyt);
  }
}
