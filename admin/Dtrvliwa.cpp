/*
 * Lists the currencies with their two rates and the number of the rate table behind each, and
 * looks up a currency by code for other code. PodajWaluteEuro does more than look up: it creates
 * or converts a euro row when none is usable and brings the configured EURO rate into line with
 * it. PrzygotujSQL calls it first, so merely preparing the list can write to the database. Both
 * lookups pass over a currency marked as the default one.
 */
#include "admin/Dtrvliwa.h"

#include "admin/Dtrvwal.h"
#include "admin/Ftrvwywa.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

const char* const kNL = "\r\n";
const char* const kKonfiguracja = "KursyWalut";
const char* const kParametrEuro = "EURO";
// Serves as the rate until a configured or stored one replaces it, and as the rate returned when a
// code is not found.
constexpr Extended kDomyslnyKurs = 4.0L;

const TTRVOpisListy kOpis{"Waluta",
                          "WalId",
                          {{"WalId", mftInteger},
                           {"Kod", mftString},
                           {"Nazwa", mftString},
                           {"Kurs", mftExtended},
                           {"KursZak", mftExtended},
                           {"Znaczenie", mftInteger},
                           {"Aktywny", mftInteger},
                           {"NrTabeli", mftString},
                           {"NrTabeliZak", mftString}},
                          {"WalId", "Kod", "Nazwa", "Kurs", "KursZak", "Aktywny", "NrTabeli", "NrTabeliZak"},
                          "Nazwa",
                          UsunWalute,
                          PrzywrocWalute,
                          UtworzElementListy<TDmTRVWaluta>,
                          UtworzWykazListy<TFmTRVWykazWalut, TDmTRVListaWalut>};

}  // namespace

TDmTRVListaWalut::TDmTRVListaWalut(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  for (const char* nazwa : {"Kurs", "KursZak"}) UstawTekstPola(nazwa, &TDmTRVListaWalut::QueryFieldsKursGetText);
}

void TDmTRVListaWalut::PrzygotujSQL() {
  {
    // The values are thrown away; the call is made for its effect, so that a euro row exists
    // before the list is read.
    int walId = -1;
    AnsiString kod, nazwa;
    Extended kurs = 0, kursZak = 0;
    bool aktywny = false;
    PodajWaluteEuro(Wykazy, walId, kod, nazwa, kurs, kursZak, aktywny);
  }
  // A table number appears only while the newest rate in KursWaluty still equals the rate in
  // Waluta: with 4.3050 in the newest entry and 4.3100 in Waluta the column is null. Each of the
  // two rates looks for its own latest date, as an entry may hold only one of them.
  AnsiString s = AnsiString("select WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny,") + kNL +
                 " (select top 1 NrTabeli from KursWaluty KW1" + kNL +
                 "  where KW1.WalId = Waluta.WalId and KW1.Kurs is not null and KW1.Kurs = Waluta.Kurs and KW1.Data =" +
                 kNL +
                 "  (select max(Data) from KursWaluty KW2 where KW2.WalId = Waluta.WalId and KW2.Kurs is not null)) "
                 "as NrTabeli," +
                 kNL + " (select top 1 NrTabeliZak from KursWaluty KW3" + kNL +
                 "  where KW3.WalId = Waluta.WalId and KW3.KursZak is not null and KW3.KursZak = Waluta.KursZak and "
                 "KW3.Data =" +
                 kNL +
                 "  (select max(Data) from KursWaluty KW4 where KW4.WalId = Waluta.WalId and KW4.KursZak is not "
                 "null)) as NrTabeliZak" +
                 kNL + "from Waluta" + kNL;
  if (FiltrAktywnych == 0)
    s += AnsiString("where Aktywny <> 0") + kNL;
  else if (FiltrAktywnych == 1)
    s += AnsiString("where Aktywny = 0") + kNL;
  const AnsiString kierunek = Kierunek();
  const AnsiString pole = KolumnaSortowania();
  if (pole.empty() || pole == "WalId")
    s += "order by WalId" + kierunek;
  else
    s += "order by " + pole + kierunek + ", WalId asc";
  Query->GetSQL()->SetText(s);
}

// NrTabeli and NrTabeliZak are left alone: they are computed by the select, not held by the
// element, and change only when the list is read again.
void TDmTRVListaWalut::KopiujZElementu(TDmTRVElement* element) {
  auto* w = static_cast<TDmTRVWaluta*>(element);
  Query->FieldByName("Kod")->SetAsString(w->GetKod());
  Query->FieldByName("Nazwa")->SetAsString(w->GetNazwa());
  UstawKurs(Query->FieldByName("Kurs"), w->GetKurs());
  UstawKurs(Query->FieldByName("KursZak"), w->GetKursZak());
  Query->FieldByName("Aktywny")->SetAsInteger(w->CzyAktywny() ? 1 : 0);
}

void TDmTRVListaWalut::QueryFieldsKursGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = Sender->GetIsNull() ? AnsiString() : KursNaTekst(false, KursZPola(Sender));
  // Only the text for display is converted for the user; otherwise the text stays as KursNaTekst
  // wrote it. A null rate starts out as an empty text.
  if (DisplayText) Text = LiczbaDlaUzytkownika(Text);
}

// ---------------------------------------------------------------- lookups

void PodajWaluteEuro(TDmTRVWDWykazy* wykazy, int& walId, AnsiString& kod, AnsiString& nazwa, Extended& kurs,
                     Extended& kursZak, bool& aktywny) {
  TTRVBazaDanych* baza = wykazy->Baza;
  walId = -1;
  kod.clear();
  nazwa.clear();
  // The rates are settled in steps: this default, then the configured rate, then the rates of a
  // row if one is found.
  kurs = kursZak = kDomyslnyKurs;
  aktywny = false;
  Extended skonfigurowany = 0;
  {
    auto config = std::make_unique<TMConfig>(nullptr);
    baza->WczytajKonfiguracje(config.get(), kKonfiguracja);
    if (TMCfgParam* p = config->FindParam(kParametrEuro)) {
      skonfigurowany = TxfTools::Round(p->GetAsExtended(), 4);
      // Keeps the rate above zero: a configured 0.00004 rounds to 0 and becomes 0.0001.
      // skonfigurowany keeps the rounded 0, so the comparison at the end still notices the
      // difference.
      kurs = std::max<Extended>(skonfigurowany, 0.0001L);
      kursZak = kurs;
    }
  }
  AnsiString kodDomyslnej;
  int drugaDomyslna = -1;
  bool pierwszaDomyslna = false;
  {
    // Active rows come first, so an inactive euro is taken only when no active one qualifies.
    // Among equally active rows the code decides, "EUR" before "EURO", and then the lower id.
    auto q = OtworzZapytanie(baza, AnsiString("select WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny") + kNL +
                                 "from Waluta" + kNL + "where Kod like 'EUR%'" + kNL +
                                 "order by Aktywny desc, Kod asc, WalId asc");
    for (q->First(); !q->GetEof(); q->Next()) {
      // A default currency is never the answer. The code of the first one is noted so that a new
      // row can get a different code, and the id of a second one so that this row can be converted
      // instead of adding another.
      if (ZnaczenieDomyslna(q->FieldByName("Znaczenie"))) {
        if (!pierwszaDomyslna) {
          pierwszaDomyslna = true;
          kodDomyslnej = Trim(q->FieldByName("Kod")->GetAsString());
        } else if (drugaDomyslna < 0) {
          drugaDomyslna = q->FieldByName("WalId")->GetAsInteger();
        }
        continue;
      }
      walId = q->FieldByName("WalId")->GetAsInteger();
      kod = Trim(q->FieldByName("Kod")->GetAsString());
      nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
      kurs = KursZPola(q->FieldByName("Kurs"));
      TMField* zak = q->FieldByName("KursZak");
      // A row without its second rate uses the first for both.
      kursZak = zak->GetIsNull() ? kurs : KursZPola(zak);
      aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
      break;
    }
  }
  if (walId < 0) {
    auto euro = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy);
    if (drugaDomyslna >= 0) {
      euro->Wczytaj(drugaDomyslna);
      euro->SetDomyslna(false);
    } else {
      // Avoids the code the default currency already has: if that is "EUR" in upper or lower case,
      // the new row is called "EURO", otherwise "EUR".
      euro->SetKod(SameText(kodDomyslnej, "EUR") ? "EURO" : "EUR");
      euro->SetNazwa("Euro");
      euro->SetReszta(true);
      euro->SetAktywny(true);
      euro->SetDomyslna(false);
      euro->SetSpread(0);
      euro->SetSpreadZak(0);
    }
    // Applies to both branches, so a converted row also loses its stored rates to the configured
    // or default ones.
    euro->SetKurs(kurs);
    euro->SetKursZak(kursZak);
    euro->Zapisz();
    // The results are read back after saving, because a new row has its id only then and the
    // caller should get the values the element holds.
    walId = euro->GetId();
    kod = euro->GetKod();
    nazwa = euro->GetNazwa();
    kurs = euro->GetKurs();
    kursZak = euro->GetKursZak();
    aktywny = euro->CzyAktywny();
  }
  // Writes only on a difference: 4.3 configured against 4.3125 in the row stores 4.3125, while
  // equal rates cause no write. A missing parameter leaves skonfigurowany at 0, so it too is
  // written here.
  if (TxfTools::Round(kurs, 4) != skonfigurowany) {
    auto config = std::make_unique<TMConfig>(nullptr);
    baza->WczytajKonfiguracje(config.get(), kKonfiguracja);
    TMCfgParam* p = config->FindParam(kParametrEuro);
    if (!p) {
      config->DodajParametr(kParametrEuro, "", 0);
      // Looked up again after being added, so that p points to the parameter inside config.
      p = config->FindParam(kParametrEuro);
    }
    p->SetAsExtended(kurs);
    baza->ZapiszKonfiguracje(config.get(), kKonfiguracja);
  }
}

bool ZnajdzWaluteWgKodu(TDmTRVWDWykazy* wykazy, const AnsiString& kod, int& walId, AnsiString& nazwa, Extended& kurs,
                        bool& aktywny) {
  // These values are also the result for a code that is not found, so the caller must test the
  // return value before using the rate.
  walId = -1;
  nazwa.clear();
  kurs = kDomyslnyKurs;
  aktywny = false;
  // The code comes from outside (an EDI file): its wildcards are escaped.
  auto q = OtworzZapytanie(wykazy->Baza,
                           AnsiString("select WalId, Nazwa, Kurs, Znaczenie, Aktywny") + kNL + "from Waluta" + kNL +
                               "where Kod like " + TxTools::ToDBField(TxTools::ToLikePattern(kod), -1) + kNL +
                               "order by Aktywny desc, WalId asc");
  for (q->First(); !q->GetEof(); q->Next()) {
    // If only the default currency has the code, the function returns false. Otherwise the first
    // row wins, active before inactive; an inactive one is returned too, and the caller has to
    // look at aktywny.
    if (ZnaczenieDomyslna(q->FieldByName("Znaczenie"))) continue;
    walId = q->FieldByName("WalId")->GetAsInteger();
    nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
    kurs = KursZPola(q->FieldByName("Kurs"));
    aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
    break;
  }
  return walId >= 0;
}
