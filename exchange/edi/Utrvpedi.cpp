/*
 * Writes price schedules and trade documents as EDI text, one "Name:value" record per line, with
 * the fields inside a record as Name{value}. ZapiszPlikWpisuEDI and ZapiszPlikDokumentuEDI drive
 * the output: header, parties, line count, then the goods lines; a document goes on with batches,
 * VAT totals and the amount due. Everything leaves through ZapiszLinieEDI, which cleans and
 * encodes the text for edi->PlikExp. Goods data is copied out of a locked shared buffer first and
 * formatted afterwards. The order of calls is the order of records in the file.
 */
#include "exchange/edi/Utrvpedi.h"

#include "documents/Dtrvdkur.h"
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/Dtrvrozb.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Dtrvelem.h"
#include "goods/Dtrvtow.h"
#include "stock/Dtrvmag.h"
#include "stock/Utrvprtm.h"
#include "documents/Utrvrozp.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdio>
#include <memory>

namespace {

// A free text put into a field: braces removed, trimmed.
AnsiString BezKlamer(const AnsiString& tekst) {
  // Braces delimit the values of a record, so one inside a name would end its field early: "Ser
  // {bio} " becomes "Ser bio".
  AnsiString w;
  for (char c : tekst)
    if (c != '{' && c != '}') w += c;
  return Trim(w);
}

// Adds the delimiters and nothing more; free text has to go through BezKlamer before it gets here.
AnsiString Pole(const AnsiString& nazwa, const AnsiString& wartosc) { return nazwa + "{" + wartosc + "}"; }

// The leading letter tells the reader whether the amount is gross (b) or net (n), so prices of
// both kinds can stand in one file.
AnsiString Cena(bool brutto, Extended wartosc) { return (brutto ? "b" : "n") + KwotaEDI(2, wartosc); }

// What a "Linia" record needs of a goods item, read under the buffer's lock.
struct DaneTowaru {
  // The defaults also serve for an item that is not in the buffer and for a line without goods:
  // empty texts, zero rate, no extra codes.
  bool WBuforze = false;
  AnsiString Nazwa, Kod, Indeks1, Indeks2, JM, Asortyment, KodDlaZamowien;
  Extended IleWZgrzewce = 0;
  StawkaVat Stawka = 0;
  int IloscKodowDod = 0;
};

DaneTowaru CzytajTowar(TDmTRVEDI* edi, int towId) {
  DaneTowaru d;
  TTRVBuforTowarow* bufor = edi->Wykazy->BuforTowarow;
  // The buffer is shared and positioned on one item, so the values are copied into d while the
  // lock is held. Odblokuj runs after a failed lookup too.
  const bool jest = bufor->ZablokujNaTowarzeZBazy(towId);
  try {
    if (jest) {
      d.WBuforze = true;
      d.Nazwa = bufor->FieldByName("Nazwa")->GetAsString();
      d.Kod = Trim(bufor->FieldByName("Kod")->GetAsString());
      d.Indeks1 = bufor->FieldByName("Indeks1")->GetAsString();
      d.Indeks2 = bufor->FieldByName("Indeks2")->GetAsString();
      d.JM = bufor->FieldByName("NazwaJM")->GetAsString();
      d.Asortyment = bufor->FieldByName("NazwaAsortymentu")->GetAsString();
      d.IleWZgrzewce = bufor->FieldByName("IleWZgrzewce")->GetAsExtended();
      d.Stawka = StawkaVatZPola(bufor->FieldByName("Stawka"));
      d.IloscKodowDod = bufor->FieldByName("IloscKodowDod")->GetAsInteger();
      std::uint8_t skladowanie = 0;
      Extended ileNaPalecie = 0;
      // Three values come out of this one field; the code for orders is the one kept.
      OdczytajRezerwa1(bufor->FieldByName("Rezerwa1"), false, skladowanie, ileNaPalecie, d.KodDlaZamowien);
      d.KodDlaZamowien = Trim(d.KodDlaZamowien);
    }
  } catch (...) {
    // The lock has to be released before the exception travels on, or the buffer would stay
    // locked.
    bufor->Odblokuj();
    throw;
  }
  bufor->Odblokuj();
  return d;
}

// The main code, then the extra codes in their order with the code for
// orders first; the extra codes are asked only of an item that has any.
std::vector<AnsiString> KodyTowaru(TDmTRVEDI* edi, int towId, const DaneTowaru& d) {
  std::vector<AnsiString> kody;
  if (!d.Kod.empty()) kody.push_back(d.Kod);
  if (d.IloscKodowDod <= 0) return kody;
  auto q = OtworzZapytaniePrzewijane(
      edi->Wykazy->Baza, "select Kod from KodDod where TowId = " + IntToStr(towId) + " order by TowId, Kolejnosc");
  for (; !q->GetEof(); q->Next()) {
    const AnsiString kod = Trim(q->FieldByName("Kod")->GetAsString());
    if (kod.empty()) continue;
    // The code for orders moves ahead of the main code as well, and so becomes the "Kod" field of
    // the record. With main code A, extra codes B and C and the order code "c", the result is C,
    // A, B. An order code that is not among the extra codes is not added.
    if (!d.KodDlaZamowien.empty() && UpperCase(kod) == UpperCase(d.KodDlaZamowien))
      kody.insert(kody.begin(), kod);
    else
      kody.push_back(kod);
  }
  q->Close();
  return kody;
}

// Nazwa, Kod, Vat, Jm, Asortyment, Sww, PKWiU.
AnsiString PoczatekLinii(const DaneTowaru& d, const std::vector<AnsiString>& kody, StawkaVat stawka) {
  // The rate is a parameter of its own because a document line carries its own rate, while a
  // schedule entry uses the item's.
  AnsiString l = "Linia:" + Pole("Nazwa", BezKlamer(d.Nazwa));
  if (!kody.empty()) l += Pole("Kod", BezKlamer(kody[0]));
  l += Pole("Vat", StawkaVatEDI(stawka));
  l += Pole("Jm", BezKlamer(d.JM));
  l += Pole("Asortyment", BezKlamer(d.Asortyment));
  l += Pole("Sww", BezKlamer(d.Indeks1));
  l += Pole("PKWiU", BezKlamer(d.Indeks2));
  return l;
}

AnsiString DalszeKody(const std::vector<AnsiString>& kody) {
  AnsiString l;
  // Starts at 1 since kody[0] is already written as "Kod"; three codes give Kod, Kod1 and Kod2.
  for (std::size_t i = 1; i < kody.size(); ++i) l += Pole("Kod" + IntToStr(static_cast<int>(i)), BezKlamer(kody[i]));
  return l;
}

bool CenySprzedazyBrutto(TDmTRVEDI* edi) { return edi->Wykazy->GetParam(0, true)->GetAsInteger() != 0; }

}  // namespace

// ------------------------------------------------------------ values

AnsiString DataEDI(TDateTime data) {
  int r = 0, m = 0, d = 0;
  DecodeDate(data, r, m, d);
  char bufor[16];
  // Day and month are padded with zeros: 5 March 2024 gives 05.03.2024.
  std::snprintf(bufor, sizeof bufor, "%02d.%02d.%04d", d, m, r);
  return bufor;
}

AnsiString KwotaEDI(int miejsc, Extended wartosc) {
  // miejsc is held between 2 and 5, so 0 acts as 2 and 9 as 5. The amount is rounded to two places
  // in any case: 12.346 becomes 12.35 before it is formatted, whatever miejsc is.
  miejsc = miejsc < 2 ? 2 : (miejsc > 5 ? 5 : miejsc);
  return TxfTools::ToString(TxfTools::Round(wartosc, 2), 2, miejsc);
}

AnsiString KursEDI(Extended kurs) { return TxfTools::ToString(kurs, 4, 4); }

AnsiString StawkaVatEDI(StawkaVat stawka) {
  // -1 stands for "zw"; other rates are hundredths of a percent, so 2300 gives 23 and 550 gives
  // 5.5. The cast before the division keeps the fraction.
  if (stawka == -1) return "zw";
  return TxfTools::ToString(static_cast<Extended>(stawka) / 100, 0, 2);
}

AnsiString KodWalutyEDI(TDmTRVEDI* edi, int walId) {
  // A negative id means no currency: the code is empty and the database is not read.
  if (walId < 0) return "";
  auto waluta = MakeDataModule<TDmTRVWaluta>(nullptr, edi->Wykazy);
  waluta->Wczytaj(walId);
  return Trim(waluta->GetKod());
}

// ------------------------------------------------------------ writers

void ZapiszLinieEDI(TDmTRVEDI* edi, const AnsiString& linia) {
  // A control character in a text (a CR or LF in a name) would split the
  // record or start a line of its own: each becomes a blank.
  AnsiString czysta = linia;
  // The cast matters where char is signed: the bytes of UTF-8 letters would be negative, pass the
  // test below 0x20 and turn into blanks.
  for (char& c : czysta)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  // The text is UTF-8 up to this point and becomes Windows-1250 here, so callers must not convert
  // it themselves.
  edi->PlikExp->WriteLine(Utf8ToCodePage(czysta, TMCodePage::Windows1250), "\r\n");
}

void ZapiszKontrahentaEDI(TDmTRVEDI* edi, bool wystawca, int kontrId) {
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, edi->Wykazy);
  // A negative id selects the company's own data; the writers of both files pass -1 for the
  // issuer.
  if (kontrId < 0)
    k->WypelnijDanymiFirmy(kontrId);
  else
    k->Wczytaj(kontrId);
  const AnsiString s = wystawca ? "Wystawcy" : "Odbiorcy";
  const AnsiString kod = k->GetKod(), miasto = k->GetMiasto();
  // Separators appear only between parts that exist. Code K, city M and street U give "K M, U";
  // without the code it is "M, U", and with the street alone just "U".
  AnsiString adres = kod;
  if (!Trim(kod).empty()) adres += " ";
  adres += miasto;
  if (!Trim(kod).empty() || !Trim(miasto).empty()) adres += ", ";
  adres += k->GetUlica();
  ZapiszLinieEDI(edi, "Nazwa" + s + ":" + k->GetNazwa());
  ZapiszLinieEDI(edi, "Adres" + s + ":" + adres);
  ZapiszLinieEDI(edi, "Kod" + s + ":" + kod);
  ZapiszLinieEDI(edi, "Miasto" + s + ":" + miasto);
  ZapiszLinieEDI(edi, "Ulica" + s + ":" + k->GetUlica());
  ZapiszLinieEDI(edi, "NIP" + s + ":" + k->GetNIP());
  ZapiszLinieEDI(edi, "Bank" + s + ":" + k->GetBank());
  ZapiszLinieEDI(edi, "Konto" + s + ":" + k->GetKonto());
  ZapiszLinieEDI(edi, "Telefon" + s + ":" + k->GetTelefon());
  const AnsiString nr = wystawca ? "NrWystawcy" : "NrOdbiorcy";
  ZapiszLinieEDI(edi, nr + "WSieciSklepow:" + IntToStr(k->GetNrSklepu()));
  ZapiszLinieEDI(edi, nr + "ObcyWSieciSklepow:" + k->GetOpis(92));
}

std::vector<AnsiString> KodyTowaruEDI(TDmTRVEDI* edi, int towId) {
  return KodyTowaru(edi, towId, CzytajTowar(edi, towId));
}

void ZapiszLinieWpisuEDI(TDmTRVEDI* edi, int towId) {
  Extended zak = 0, zakHurt = 0, zakDod = 0, zakNoc = 0;
  Extended det = 0, hurt = 0, dod = 0, noc = 0;
  // An absent schedule counts as one without a price. An item priced in neither gets no record,
  // and its data is not read.
  const bool jestZak = edi->WpisZak && edi->WpisZak->PodajCeny(towId, zak, zakHurt, zakDod, zakNoc);
  const bool jestSp = edi->WpisSp && edi->WpisSp->PodajCeny(towId, det, hurt, dod, noc);
  if (!jestZak && !jestSp) return;
  const DaneTowaru d = CzytajTowar(edi, towId);
  const std::vector<AnsiString> kody = KodyTowaru(edi, towId, d);
  AnsiString l = PoczatekLinii(d, kody, d.Stawka);
  if (jestZak) l += Pole("Cena", Cena(false, zak));
  if (jestSp) {
    const bool brutto = CenySprzedazyBrutto(edi);
    // Schedule prices are taken as net and raised by the item's rate when the parameter asks for
    // gross selling prices; the prefix follows the same flag, so letter and amount agree.
    auto sp = [&](Extended c) { return Cena(brutto, brutto ? BruttoZNetto(d.Stawka, c) : c); };
    l += Pole("CenaSp", sp(det)) + Pole("CenaHurt", sp(hurt)) + Pole("CenaDod", sp(dod)) + Pole("CenaNoc", sp(noc));
  }
  // A pack size of zero or less is written as 1.
  l += Pole("IleWOpak", LiczbaEDI(d.IleWZgrzewce > 0 ? d.IleWZgrzewce : 1));
  l += DalszeKody(kody);
  l += Pole("TowId", IntToStr(towId));
  ZapiszLinieEDI(edi, l);
}

void ZapiszPlikWpisuEDI(TDmTRVEDI* edi, const std::function<void(int zapisane, int wszystkie)>& postep) {
  // The purchase schedule goes first when both are set, and supplies the type and the dates. At
  // least one must be set, because wpis is used at once.
  TDmTRVHarmWpis* wpis = edi->WpisZak ? edi->WpisZak : edi->WpisSp;
  const std::uint8_t typ = TypEDIWpisuHarmonogramu(wpis);
  ZapiszLinieEDI(edi, "TypDok:" + KodTypuEDI(typ, false));
  ZapiszLinieEDI(edi, "Data:" + DataEDI(wpis->GetWaznyOd()));
  // The end date belongs to type 33 alone.
  if (typ == 33) ZapiszLinieEDI(edi, "Data2:" + DataEDI(wpis->GetWaznyDo()));
  ZapiszKontrahentaEDI(edi, true, -1);
  const int ile = edi->Towary ? edi->Towary->GetCount() : 0;
  // The first call, with -1, announces the total; later ones come before each item. Three items
  // give -1, 0, 1, 2, so no call marks the end.
  if (postep) postep(-1, ile);
  ZapiszLinieEDI(edi, "IloscLinii:" + IntToStr(ile));
  for (int i = 0; i < ile; ++i) {
    if (postep) postep(i, ile);
    ZapiszLinieWpisuEDI(edi, edi->Towary->GetValues(i));
  }
}

// ------------------------------------------------------------ documents

void ZapiszLinieDokumentuEDI(TDmTRVEDI* edi, Extended& netto, Extended& vat, int idxLinii, Extended sumaNetto,
                             Extended kosztyKraj, Extended kosztyZagr, std::uint8_t typEDI, TDmTRVPozycjeDok* linie,
                             StawkaVat& stawka) {
  const int towId = linie->GetTowId();
  // A line without goods (negative id) is still written, with empty texts and no codes, and its
  // quantities and amounts count as usual.
  const DaneTowaru d = towId >= 0 ? CzytajTowar(edi, towId) : DaneTowaru();
  const std::vector<AnsiString> kody = towId >= 0 ? KodyTowaru(edi, towId, d) : std::vector<AnsiString>();
  stawka = linie->GetStawka();
  // Type 34 is written net even when the line holds gross prices; spBrutto below follows the same
  // rule.
  const bool brutto = typEDI != 34 && linie->CzyCenyBrutto();
  AnsiString l = PoczatekLinii(d, kody, stawka);
  // Type 26 takes the plus quantity alone, the others the difference: plus 5 and minus 2 give 3,
  // but 5 for type 26.
  const Extended ilosc = typEDI == 26 ? linie->GetIloscPlus() : linie->GetIloscPlus() - linie->GetIloscMinus();
  l += Pole("Ilosc", LiczbaEDI(ilosc));
  const Extended cena = linie->GetCenaPoRab();
  l += Pole("Cena", Cena(brutto, brutto ? BruttoZNetto(stawka, cena) : cena));
  // Fills netto and vat for the caller too, which adds them to the VAT breakdown. The mode must
  // match the one used when ZapiszPlikDokumentuEDI sums sumaNetto, or the cost shares below would
  // rest on another base.
  linie->PrzeliczPozycje(netto, vat, typEDI == 26 ? 3 : 0);
  l += Pole("Wartosc", Cena(brutto, brutto ? netto + vat : netto));
  // The line's own pack size comes first, then the item's, then 1.
  const Extended opak = linie->GetIleWZgrzewce() > 0 ? linie->GetIleWZgrzewce() : (d.IleWZgrzewce > 0 ? d.IleWZgrzewce : 1);
  l += Pole("IleWOpak", LiczbaEDI(opak));
  const bool spBrutto = typEDI != 34 && linie->GetCenySpBrutto();
  const Extended det = linie->GetCenaDet();
  l += Pole("CenaSp", Cena(spBrutto, spBrutto ? BruttoZNetto(stawka, det) : det));
  // The opening stock has a different source by type: the minus quantity for 3, StanZRemanentu for
  // 26 (0 when it finds none), the plus quantity for 5 and 6. Other types have no such field.
  if (typEDI == 3) {
    l += Pole("StanPocz", LiczbaEDI(linie->GetIloscMinus()));
  } else if (typEDI == 26) {
    Extended stan = 0;
    if (!linie->StanZRemanentu(towId, stan)) stan = 0;
    l += Pole("StanPocz", LiczbaEDI(stan));
  } else if (typEDI == 5 || typEDI == 6) {
    l += Pole("StanPocz", LiczbaEDI(linie->GetIloscPlus()));
  }
  // Costs are shared in proportion to the net value: 100 of costs, a line of 30 and a total of 120
  // give 25. A zero total means no costs to share and would also be a division by zero.
  if (sumaNetto != 0) {
    l += Pole("KosztyZagr", KwotaEDI(2, TxfTools::Round(kosztyZagr * netto / sumaNetto, 2)));
    l += Pole("KosztyKraj", KwotaEDI(2, TxfTools::Round(kosztyKraj * netto / sumaNetto, 2)));
  }
  l += DalszeKody(kody);
  // Written when batch records will follow, since they refer to the line by this number.
  if (idxLinii >= 0) l += Pole("IdxLinii", IntToStr(idxLinii));
  l += Pole("TowId", IntToStr(towId));
  ZapiszLinieEDI(edi, l);
}

void ZapiszPartieEDI(TDmTRVEDI* edi, int idxLinii, int idxPartii, TTRVPrtMag* prtMag, Extended ilosc) {
  AnsiString l = "Partia:" + Pole("IdxLinii", IntToStr(idxLinii)) + Pole("IdxPartii", IntToStr(idxPartii)) +
                 Pole("Ilosc", LiczbaEDI(ilosc));
  // Without a batch the record ends after the indexes and the quantity.
  if (prtMag) {
    l += Pole("CenaZak", Cena(false, prtMag->CenaZak));
    if (!BezKlamer(prtMag->NrPartii).empty()) l += Pole("NrPartii", BezKlamer(prtMag->NrPartii));
    // Dates count in days from zero, so a value under 0.1 is treated as not set.
    if (prtMag->DataWazn >= 0.1) l += Pole("DataWazn", DataEDI(prtMag->DataWazn));
    // Details 101 to 104 become Opis1 to Opis4; an empty one is left out and the others keep their
    // numbers.
    for (int i = 1; i <= 4; ++i) {
      const AnsiString opis = BezKlamer(Trim(prtMag->GetSzczegol(static_cast<std::int16_t>(100 + i))));
      if (!opis.empty()) l += Pole("Opis" + IntToStr(i), opis);
    }
    AnsiString data, nrDostawy, nrPozycji, dostarczono;
    const AnsiString szczegolDaty = Trim(prtMag->GetSzczegol(1101));
    TdtTools d;
    bool jestData = false;
    if (!szczegolDaty.empty()) {
      // A detail that cannot be read as a date is no error: jestData stays false and the batch's
      // own fields are used.
      try {
        d.FromString(szczegolDaty, 1);
        jestData = true;
      } catch (const Exception&) {
      }
    }
    // The delivery data comes from one source as a whole. With a valid date in detail 1101, the
    // number, position and quantity are taken from 1102 to 1104 even when empty, so two deliveries
    // are not mixed.
    if (jestData) {
      data = DataEDI(d.Value());
      nrDostawy = Trim(prtMag->GetSzczegol(1102));
      nrPozycji = Trim(prtMag->GetSzczegol(1103));
      dostarczono = Trim(prtMag->GetSzczegol(1104));
    } else {
      if (prtMag->Data >= 0.1) data = DataEDI(prtMag->Data);
      nrDostawy = Trim(prtMag->NrDostawy);
      if (prtMag->NrPozycji >= 0) nrPozycji = IntToStr(prtMag->NrPozycji);
      if (prtMag->Dostarczono > 0) dostarczono = LiczbaEDI(prtMag->Dostarczono);
    }
    if (!data.empty()) l += Pole("Data", data);
    if (!nrDostawy.empty()) l += Pole("NrDostawy", BezKlamer(nrDostawy));
    if (!nrPozycji.empty()) l += Pole("NrPozycji", BezKlamer(nrPozycji));
    if (!dostarczono.empty()) l += Pole("Dostarczono", BezKlamer(dostarczono));
  }
  ZapiszLinieEDI(edi, l);
}

void ZapiszStawkeVatEDI(TDmTRVEDI* edi, TDmTRVRozbicieDok* rozbicie, int wiersz) {
  ZapiszLinieEDI(edi, "Stawka:Vat{" + StawkaVatEDI(rozbicie->GetStawka(wiersz)) + "}SumaNet{" +
                          KwotaEDI(2, rozbicie->GetNetto(wiersz)) + "}SumaVat{" +
                          KwotaEDI(2, rozbicie->GetPodatek(wiersz)) + "}");
}

namespace {

// The four lines of a rate of that meaning; false when it names no currency.
bool ZapiszKurs(TDmTRVEDI* edi, TDmTRVDokKursy* kursy, int znaczenie, const AnsiString& przedrostek) {
  // The false result lets callers write a substitute; nothing has been written by then. The prefix
  // shapes the record names: "Waluta" gives WalutaKod, WalutaKurs and so on.
  const int walId = kursy->PodajWalute(znaczenie);
  if (walId < 0) return false;
  ZapiszLinieEDI(edi, przedrostek + "Kod:" + KodWalutyEDI(edi, walId));
  ZapiszLinieEDI(edi, przedrostek + "Kurs:" + KursEDI(kursy->PodajKurs(znaczenie)));
  ZapiszLinieEDI(edi, przedrostek + "DataKursu:" + DataEDI(kursy->PodajDate(znaczenie)));
  ZapiszLinieEDI(edi, przedrostek + "NrTabeli:" + kursy->PodajNrTabeli(znaczenie));
  return true;
}

}  // namespace

void ZapiszPlikDokumentuEDI(TDmTRVEDI* edi) {
  TDmTRVDokument* dok = edi->Dokument;
  TDmTRVWDWykazy* wykazy = edi->Wykazy;
  const int typDok = dok->GetTypDok();
  const std::uint8_t typ = TypEDIDokumentu(dok);
  ZapiszLinieEDI(edi, "TypDok:" + KodTypuEDI(typ, false));
  ZapiszLinieEDI(edi, "NrDok:" + dok->GetNrDok());
  ZapiszLinieEDI(edi, "Data:" + DataEDI(dok->GetData()));
  if (typDok == 49 || typDok == 50) ZapiszLinieEDI(edi, "DataRealizacji:" + DataEDI(dok->GetDataDod()));
  const AnsiString dotyczy = Trim(dok->GetTekst(28));
  if (!dotyczy.empty()) ZapiszLinieEDI(edi, "DotyczyDok:" + dotyczy);
  if (dok->GetMagId() >= 0) {
    auto mag = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy);
    mag->Wczytaj(dok->GetMagId());
    ZapiszLinieEDI(edi, "Magazyn:" + Trim(mag->GetNazwa()));
  }
  // A type 34 document also names the number and date of the document before it, read into a
  // separate module so that dok stays as it is.
  if (typDok == 34 && dok->GetPoprzedniDokId() >= 0) {
    auto poprzedni = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
    poprzedni->Wczytaj(dok->GetPoprzedniDokId());
    ZapiszLinieEDI(edi, "OrygNrDok:" + poprzedni->GetNrDok());
    ZapiszLinieEDI(edi, "OrygData:" + DataEDI(poprzedni->GetData()));
  }
  ZapiszLinieEDI(edi, "SposobPlatn:" + KodFormyPlatnosciEDI(dok->GetFormaPlat()));
  ZapiszLinieEDI(edi, "TerminPlatn:" + IntToStr(dok->GetTerminPlat()));
  ZapiszLinieEDI(edi, AnsiString("IndeksCentralny:") + (wykazy->GetParam(44, true)->GetAsInteger() ? "SWW" : "NIE"));
  ZapiszKontrahentaEDI(edi, true, -1);
  if (dok->GetKontrId() >= 0) ZapiszKontrahentaEDI(edi, false, dok->GetKontrId());
  if (typ == 26) {
    const int poziom = dok->GetPoziomCen();
    // A price level outside 1 to 7 is written as level 1.
    ZapiszLinieEDI(edi, "PoziomCen:" + NazwaPoziomuCenEDI(poziom >= 1 && poziom <= 7 ? poziom : 1));
  }
  TDmTRVDokKursy* kursy = dok->GetKursy();
  if ((typDok == 33 || typDok == 34 || typDok == 35) &&
      (dok->GetRodzajFakturyOdbiorcy() == 2 || dok->GetRodzajFakturyOdbiorcy() == 3)) {
    // When the document names no currency, a non-zero Kwota10 is used as the EUR rate, dated by
    // DataPom. With zero the four records are still written, with empty values.
    if (!ZapiszKurs(edi, kursy, 0, "Waluta")) {
      const bool euro = dok->GetKwota10() != 0;
      ZapiszLinieEDI(edi, AnsiString("WalutaKod:") + (euro ? "EUR" : ""));
      ZapiszLinieEDI(edi, "WalutaKurs:" + (euro ? KursEDI(dok->GetKwota10()) : AnsiString()));
      ZapiszLinieEDI(edi, "WalutaDataKursu:" + (euro ? DataEDI(dok->GetDataPom()) : AnsiString()));
      ZapiszLinieEDI(edi, "WalutaNrTabeli:");
    }
  }
  TDmTRVPozycjeDok* linie = dok->GetPozycje();
  Extended kosztyZagr = 0, kosztyKraj = 0, sumaNetto = 0;
  const int rodzajZakupu = dok->GetRodzajFakturyWewn();
  // Purchase kinds 3 to 5 carry a currency, except types 31 and 32 when the supplier invoice kind
  // is 3. Kind 5 adds the foreign and domestic costs.
  if ((typDok == 2 || typDok == 4 || typDok == 26 || typDok == 31 || typDok == 32) && rodzajZakupu >= 3 &&
      rodzajZakupu <= 5 && !((typDok == 31 || typDok == 32) && dok->GetRodzajFakturyDostawcy() == 3)) {
    ZapiszKurs(edi, kursy, 0, "Waluta");
    if (rodzajZakupu == 5) {
      kosztyZagr = dok->GetKwota1();
      kosztyKraj = dok->GetKwota2();
      ZapiszLinieEDI(edi, "KosztyZagr:" + KwotaEDI(2, kosztyZagr));
      // Costs without a currency of their own are marked as PLN, with no rate records.
      if (!ZapiszKurs(edi, kursy, 1, "KosztyZagr")) ZapiszLinieEDI(edi, "KosztyZagrKod:PLN");
      ZapiszLinieEDI(edi, "KosztyKraj:" + KwotaEDI(2, kosztyKraj));
      if (!ZapiszKurs(edi, kursy, 2, "KosztyKraj")) ZapiszLinieEDI(edi, "KosztyKrajKod:PLN");
      // The net total has to be known before the first line is written, since each line carries
      // its share of the costs. For other documents sumaNetto stays 0 and the cost fields are left
      // out.
      for (int i = 0; i < linie->GetLiczbaPozycji(); ++i) {
        linie->UstawPozycje(i);
        Extended netto = 0, vat = 0;
        linie->PrzeliczPozycje(netto, vat, typ == 26 ? 3 : 0);
        sumaNetto = TxfTools::Round(sumaNetto + netto, 2);
      }
    }
  }
  // Batches need an active document and batch stock in use, and then either parameter 361 or, for
  // type 6, CzyOpcja1.
  const bool partie = wykazy->CzyPartieMagazynowe() && dok->CzyAktywny() &&
                      (wykazy->GetParam(361, true)->GetAsInteger() != 0 || (typDok == 6 && dok->CzyOpcja1()));
  if (partie) linie->WczytajRozPrtMag();
  ZapiszLinieEDI(edi, "IloscLinii:" + IntToStr(linie->GetLiczbaPozycji()));
  auto rozbicie = MakeDataModule<TDmTRVRozbicieDok>(nullptr, wykazy);
  rozbicie->Wyczysc();
  for (int i = 0; i < linie->GetLiczbaPozycji(); ++i) {
    linie->UstawPozycje(i);
    Extended netto = 0, vat = 0;
    StawkaVat stawka = 0;
    // The line number counts from 0 and is the same i that the batch records repeat; -1 leaves it
    // out.
    ZapiszLinieDokumentuEDI(edi, netto, vat, partie ? i : -1, sumaNetto, kosztyKraj, kosztyZagr, typ, linie, stawka);
    rozbicie->Dodaj(stawka, true, netto, vat, 0, 0);
  }
  if (partie) {
    for (int i = 0; i < linie->GetLiczbaPozycji(); ++i) {
      linie->UstawPozycje(i);
      TList* rozpis = linie->GetRozPrtMag(false);
      // Position types 4 and 7 reverse the sign, so a stored batch quantity of 5 is written as -5.
      const bool ujemna = linie->GetTypPoz() == 4 || linie->GetTypPoz() == 7;
      // A position may have no batch list at all; the null test then skips it.
      for (int j = 0; rozpis && j < rozpis->GetCount(); ++j) {
        auto* r = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(j));
        // A negative PMId means no batch is linked, and a null makes ZapiszPartieEDI write the
        // short record.
        ZapiszPartieEDI(edi, i, j, r->PMId < 0 ? nullptr : r->GetPartia(), ujemna ? -r->IloscPrt : r->IloscPrt);
      }
    }
  }
  for (int i = 0; i < rozbicie->GetIlosc(); ++i) ZapiszStawkeVatEDI(edi, rozbicie.get(), i);
  Extended netto = 0, vat = 0, nettoDet = 0, vatDet = 0;
  // The amount due is summed from the same breakdown as the rate records above, so it agrees with
  // them.
  rozbicie->Sumuj(netto, vat, nettoDet, vatDet, true);
  ZapiszLinieEDI(edi, "DoZaplaty:" + KwotaEDI(2, netto + vat));
}
