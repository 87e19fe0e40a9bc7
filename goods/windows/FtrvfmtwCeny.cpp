// The goods card's price sets, the editors' texts, and its share
// of the save: the commit, the checks and the writes inside the transaction.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "framework/Dtrvlist.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/catalogue/Utrvkomp.h"
#include "goods/windows/Utrvtktw.h"
#include "goods/classification/Dtrvlikt.h"
#include "stock/Dtrvlijm.h"
#include "goods/windows/Ftrvfmtw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor RGBKolor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

int Ustawienie(TDmTRVWDWykazy* wykazy, int numer) {
  TMCfgParam* p = wykazy->GetParam(numer, false);
  return p ? p->GetAsInteger() : 0;
}

// A flag raised for the duration of a block, lowered also on an error.
class TFlaga {
public:
  explicit TFlaga(bool& flaga) : flaga_(flaga) { flaga_ = true; }
  ~TFlaga() { flaga_ = false; }

private:
  bool& flaga_;
};

// The retail price as compared for a repricing: gross at 2 decimals with the
// item's rate, or net at 2 decimals.
Extended CenaDoPorownania(TDmTRVTowar* t, bool brutto) {
  const Extended c = t->GetCenaDet();
  return brutto ? TxfTools::Round(BruttoZNetto(t->GetStawka(), c), 2) : TxfTools::Round(c, 2);
}

}  // namespace

bool TFmTRVFormularzTowaru::CzyKompletKarty(const AnsiString& nazwa) { return CzyKompletIstnieje(Wykazy, nazwa); }

void TFmTRVFormularzTowaru::ZapiszPrzeceneKarty(TDmTRVTowar* towar, Extended staraCena) {
  ZapiszPrzeceneZKarty(Wykazy, towar, staraCena);
}

// ------------------------------------------------------------------ price sets

void TFmTRVFormularzTowaru::ZamienCeny() {
  if (CenyZamienione) return;
  TDmTRVTowar* t = GetTowar();
  TTRVStareCeny* stare = t->GetStareCeny();
  SaStareCeny = stare->CzyUstawione();
  AktualnaCenaDet = t->GetCenaDet();
  AktualnaCenaHurt = t->GetCenaHurt();
  AktualnaCenaDod = t->GetCenaDod();
  AktualnaCenaNoc = t->GetCenaNoc();
  PokazCenyPromocyjne = SaStareCeny;
  if (SaStareCeny) {
    t->SetCenaDet(stare->CenaDet);
    t->SetCenaHurt(stare->CenaHurt);
    t->SetCenaDod(stare->CenaDod);
    t->SetCenaNoc(stare->CenaNoc);
  }
  for (TControl* c : std::initializer_list<TControl*>{LblSkrotKtoreCeny, LblKtoreCeny, SbCenyPromocyjne,
                                                       SbCenyZwykle, ShKtoreCeny})
    c->SetVisible(SaStareCeny);
  if (SaStareCeny) ShKtoreCeny->SendToBack();

  TTRVStaraCenaZak* staraZak = t->GetStaraCenaZak();
  JestStaraCenaZak = staraZak->CzyUstawione();
  AktualnaCenaEw = t->GetCenaEw();
  PokazCeneEwPromocyjna = JestStaraCenaZak;
  if (JestStaraCenaZak) t->SetCenaEw(staraZak->CenaEw);
  CenyZamienione = true;
}

void TFmTRVFormularzTowaru::OddajCeny(bool doZapisu) {
  if (!CenyZamienione) return;
  TDmTRVTowar* t = GetTowar();
  if (SaStareCeny) {
    TTRVStareCeny* stare = t->GetStareCeny();
    stare->CenaDet = t->GetCenaDet();
    stare->CenaHurt = t->GetCenaHurt();
    stare->CenaDod = t->GetCenaDod();
    stare->CenaNoc = t->GetCenaNoc();
    t->SetCenaDet(AktualnaCenaDet);
    t->SetCenaHurt(AktualnaCenaHurt);
    t->SetCenaDod(AktualnaCenaDod);
    t->SetCenaNoc(AktualnaCenaNoc);
    if (doZapisu) ZapiszStareCeny = true;
  }
  if (JestStaraCenaZak) {
    t->GetStaraCenaZak()->CenaEw = t->GetCenaEw();
    t->SetCenaEw(AktualnaCenaEw);
    if (doZapisu) ZapiszStaraCeneZak = true;
  }
  CenyZamienione = false;
}

void TFmTRVFormularzTowaru::PokazKtoreCeny(bool odswiezPola) {
  if (SaStareCeny) {
    TFlaga f(UstawianiePrzyciskowCen);
    if (PokazCenyPromocyjne) {
      SbCenyZwykle->SetDown(false);
      SbCenyPromocyjne->SetDown(true);
      ShKtoreCeny->GetBrush()->SetColor(RGBKolor(239, 207, 207));
    } else {
      SbCenyPromocyjne->SetDown(false);
      SbCenyZwykle->SetDown(true);
      ShKtoreCeny->GetBrush()->SetColor(RGBKolor(207, 207, 239));
    }
    LblEmpCenaSp->SetCaption("Cena promocyjna:");
  } else {
    LblEmpCenaSp->SetCaption("Aktualna:");
  }
  LblEmpCenaPoProm->SetVisible(SaStareCeny);
  MEdEmpCenaPoPromNetto->SetVisible(SaStareCeny);
  MEdEmpCenaPoPromBrutto->SetVisible(SaStareCeny);
  if (JestStaraCenaZak) {
    TFlaga f(UstawianiePrzyciskowCen);
    LblCenaEw1->SetParentFont(false);
    if (PokazCeneEwPromocyjna) {
      LblCenaEw1->SetCaption("C. ew. promocyjna:");
      LblCenaEw1->GetFont()->SetColor(RGBKolor(223, 31, 31));
    } else {
      LblCenaEw1->SetCaption("C. ew. zwykła:");
      LblCenaEw1->GetFont()->SetColor(RGBKolor(63, 63, 191));
    }
  } else {
    LblCenaEw1->SetCaption("Cena ewidencyjna:");
    LblCenaEw1->SetParentFont(true);
  }
  if (odswiezPola) {
    if (!CentralaZarzadzaTowarami)
      for (TControl* c : std::initializer_list<TControl*>{MEdCenaDet, MEdCenaHurt, MEdCenaDod, MEdCenaNoc,
                                                           MEdCenaDet2, MEdCenaHurt2, MEdCenaDod2, MEdCenaNoc2})
        DaneDoKontrolki(c);
    DaneDoKontrolki(MEdCenaEw);
    UstawStan();
  }
}

void TFmTRVFormularzTowaru::SbKtoreCenyClick(TObject*) {
  if (!SaStareCeny || UstawianiePrzyciskowCen) return;
  if (!TsCeny->GetTabVisible() || PgCtrl->GetActivePage() != TsCeny) return;
  if (SbCenyPromocyjne->GetDown())
    PokazCenyPromocyjne = true;
  else if (SbCenyZwykle->GetDown())
    PokazCenyPromocyjne = false;
  PokazKtoreCeny(true);
}

void TFmTRVFormularzTowaru::LblCenaEw1Click(TObject*) {
  if (!JestStaraCenaZak || !Prawo(13)) return;
  PokazCeneEwPromocyjna = !PokazCeneEwPromocyjna;
  PokazKtoreCeny(true);
}

// ------------------------------------------------------------------ refresh

void TFmTRVFormularzTowaru::OdswiezKontrolki() {
  TDmTRVTowar* t = GetTowar();
  t->OtworzStany();
  t->OtworzKodyDod();
  ZamienCeny();
  PokazKtoreCeny(false);
  const bool zestaw = t->GetTypTowaru() == 0 && t->GetRodzajTowaru() == 5;
  SbWzorzecZestawu->SetEnabled(zestaw);
  LblWzorzecZestawu->SetEnabled(zestaw);
  TFmTRVFormularzElementu::OdswiezKontrolki();
  TTabSheet* strona = nullptr;
  for (TControl* c = GetAktywnaKontrolka(); c && !strona; c = c->GetParent())
    if (c->GetParent() == PgCtrl) strona = dynamic_cast<TTabSheet*>(c);
  if (!strona) strona = CentralaZarzadzaTowarami ? TsCenyEmp : TsCeny;
  if (strona->GetTabVisible()) PgCtrl->SetActivePage(strona);
  LblCenySp1->SetCaption(CenyBrutto ? "brutto" : "netto");
  LblCenySp2->SetCaption(CenyBrutto ? "netto" : "brutto");
}

AnsiString TFmTRVFormularzTowaru::Opis(int n) {
  TDmTRVTowar* t = GetTowar();
  switch (n) {
    case 1: return Trim(t->GetOpis1());
    case 2: return Trim(t->GetOpis2());
    case 3: return Trim(t->GetOpis3());
    case 4: return Trim(t->GetOpis4());
    default: return "";
  }
}

TEdit* TFmTRVFormularzTowaru::EdOpis(int n) {
  switch (n) {
    case 1: return EdOpis1;
    case 2: return EdOpis2;
    case 3: return EdOpis3;
    case 4: return EdOpis4;
    default: return nullptr;
  }
}

void TFmTRVFormularzTowaru::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (!Teksty) {
    TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
    return;
  }
  TTRVStanTekstowKarty& stan = Teksty->Stan;
  stan.CentralaZarzadzaTowarami = CentralaZarzadzaTowarami;
  stan.CenyBrutto = CenyBrutto;
  stan.SaStareCeny = CenyZamienione && SaStareCeny;
  stan.JestStaraCenaZak = CenyZamienione && JestStaraCenaZak;
  stan.PokazCenyPromocyjne = PokazCenyPromocyjne;
  stan.PokazCeneEwPromocyjna = PokazCeneEwPromocyjna;
  stan.AktualnaCenaDet = AktualnaCenaDet;
  stan.AktualnaCenaHurt = AktualnaCenaHurt;
  stan.AktualnaCenaDod = AktualnaCenaDod;
  stan.AktualnaCenaNoc = AktualnaCenaNoc;
  stan.AktualnaCenaEw = AktualnaCenaEw;
  if (!Teksty->GetTekst(tekst, kontrolka->GetName(), doWyswietlenia))
    TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// ------------------------------------------------------------------ save

void TFmTRVFormularzTowaru::ZatwierdzKontrolki() {
  CenaPoprawiona = false;
  TFmTRVFormularzElementu::ZatwierdzKontrolki();
  // The margin check corrected a price: the user sees it first.
  if (CenaPoprawiona) Abort();
}

void TFmTRVFormularzTowaru::Zatrzymaj(TControl* kontrolka, bool odswiez) {
  if (odswiez) OdswiezKontrolki();
  if (kontrolka) AktywujKontrolke(kontrolka);
  Abort();
}

void TFmTRVFormularzTowaru::PrzedZapisem() {
  TDmTRVTowar* t = GetTowar();
  const auto pytanie = [](const AnsiString& tekst, const char* tytul, bool takDomyslnie, bool ostrzezenie = false) {
    const int flagi = MB_YESNO | (ostrzezenie ? MB_ICONWARNING : MB_ICONQUESTION) |
                      (takDomyslnie ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    return Application->MessageBox(tekst, tytul, flagi) == IDYES;
  };

  // 1. Who may create which kind of card.
  if (Element->CzyNowy() && !(Prawo(12) && Prawo(78))) {
    const bool prasa = t->GetTypTowaru() == 0 && t->GetRodzajTowaru() == 1;
    const char* komunikat = nullptr;
    if (Prawo(12) && prasa)
      komunikat = "Brak uprawnień na zakładanie kartotek \"prasa\"";
    else if (!Prawo(12) && !prasa)
      komunikat = "Brak uprawnień na zakładanie innych kartotek niż \"prasa\"";
    if (komunikat) {
      AktywujKontrolke(CbTypTowaru);
      Application->MessageBox(komunikat, "Brak uprawnień", MB_OK | MB_ICONWARNING);
      Abort();
    }
  }
  // 2. The head office's goods have one sale price.
  if (CentralaZarzadzaTowarami) {
    t->SetCenaHurt(t->GetCenaDet());
    t->SetCenaNoc(t->GetCenaDet());
    t->SetCenaDod(t->GetCenaDet());
  }
  // 3.
  ZapiszStareCeny = false;
  ZapiszStaraCeneZak = false;
  OddajCeny(true);
  // 4. Purchase price.
  const std::uint8_t typ = t->GetTypTowaru();
  if ((typ == 0 || typ == 1) && t->GetCenaEw() <= 0 && WymuszanieCenyZak) {
    AktywujKontrolke(MEdCenaEw);
    throw ETRVWDError(2858, "");
  }
  // 5. Margin.
  if (typ == 0 && t->GetMarza() <= 0 && WymuszanieMarzy && Prawo(13) && !CentralaZarzadzaTowarami &&
      CzyPoleEdytowalne(22)) {
    AktywujKontrolke(MEdMarza);
    throw ETRVWDError(2859, "");
  }
  // 6. The central code at the head office.
  if (CzyCentralaSieci() && Trim(t->GetCKU()).empty() && Ustawienie(Wykazy, 254) == 0) {
    Application->MessageBox("W centrali jest włączona blokada zapisu towarów bez CKU.", "Nie wpisano CKU",
                            MB_OK | MB_ICONWARNING);
    Zatrzymaj(EdCKU, true);
  }
  // 7. A returnable package is exempt.
  if (typ == 1 && t->GetStawka() != -1 && CzyPoleEdytowalne(0) && !(WyslanyNaKasy && BlokadaStawki) &&
      !pytanie("Dla opakowania zwrotnego wybrano inną stawkę niż ZW.\r\nCzy mimo to zapisać ?",
               "Opakowania powinny mieć stawkę ZW", true))
    Zatrzymaj(CbStawka, true);
  // 8. A changed rate.
  if (!Element->CzyNowy() && t->GetStawka() != t->GetPoprzedniaStawka()) {
    const AnsiString tekst =
        "Zmiana stawki z " + StawkaVatNaTekst(t->GetPoprzedniaStawka(), true) + " na " +
        StawkaVatNaTekst(t->GetStawka(), true) +
        ".\r\n\r\n"
        "Jeśli wcześniejsza stawka nie była wpisana omyłkowo, towar\r\n"
        "występował już ze starą stawką na dokumentach, a zmiana stawki\r\n"
        "od pewnej daty jest wymuszona przez zmienione przepisy,\r\n"
        "to raczej powinno się użyć operacji grupowej zmiany stawki VAT.\r\n"
        "Dzięki temu zmiana stawki towaru zostanie zarejestrowana\r\n"
        "w dokumencie Zmiany Stawki VAT, bilansując w raportach wartość\r\n"
        "magazynu i ułatwiając użycie towaru z poprzednią stawką\r\n"
        "podczas poprawiania starych dokumentów.\r\n\r\n"
        "Modyfikacja stawki VAT tutaj, w karcie towaru, oznacza że jest to\r\n"
        "zwykła poprawka i nie ma potrzeby dokumentowania tej operacji\r\n"
        "za pomocą dokumentu Zmiany Stawek VAT.\r\n"
        "Czy na pewno zapisać teraz dane towaru, w tym zmienioną stawkę ?\r\n";
    if (!pytanie(tekst, "Zmiana stawki VAT", false, true)) Zatrzymaj(CbStawka, true);
  }
  // 9. An exempt rate wants PKWiU.
  if (t->GetStawka() == -1 && Trim(t->GetIndeks2()).empty() &&
      !pytanie("Nie wypełniono pola 'PKWiU' a towar ma stawkę ZW.\r\nCzy mimo to zapisać ?",
               "Brak PKWiU przy stawce ZW", true))
    Zatrzymaj(EdIndeks2, true);
  // 10. The goods-set name.
  if (PoleKompletu >= 1 && PoleKompletu <= 4) {
    const AnsiString nazwa = Opis(PoleKompletu);
    if (!nazwa.empty() && !CzyKompletKarty(nazwa)) {
      const AnsiString tekst = "W polu Opis " + std::to_string(PoleKompletu) +
                               " jest tekst nie odpowiadający nazwie żadnego z zapisanych w bazie kompletów.\r\n"
                               "Czy mimo to zapisać towar ?";
      if (!pytanie(tekst, "Zła nazwa kompletu", false)) Zatrzymaj(EdOpis(PoleKompletu), true);
    }
  }
  // 11. The stored retail price, for the repricing of some program kinds.
  ZarejestrujPrzecene = false;
  ZmienionaCenaDet = false;
  StaraCenaDetZBazy = 0;
  const int rodzaj = Wykazy->Baza->RodzajProgramu();
  if (!Element->CzyNowy() && (rodzaj == 3 || rodzaj == 5 || rodzaj == 13)) {
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select CenaDet from Towar where TowId = " + std::to_string(Element->GetId()));
    q.Open();
    if (!q.GetIsEmpty()) {
      StaraCenaDetZBazy = CenaZPola(q.GetFields()->GetField(0));
      const Extended stara = CenyBrutto ? TxfTools::Round(BruttoZNetto(t->GetStawka(), StaraCenaDetZBazy), 2)
                                        : TxfTools::Round(StaraCenaDetZBazy, 2);
      ZmienionaCenaDet = CenaDoPorownania(t, CenyBrutto) != stara;
      if (Ustawienie(Wykazy, 24) != 0) ZarejestrujPrzecene = ZmienionaCenaDet;
    }
  }
}

void TFmTRVFormularzTowaru::ZapiszDodatkowe(bool bylNowy) {
  TDmTRVTowar* t = GetTowar();
  if (!bylNowy) {
    if (ZarejestrujPrzecene) ZapiszPrzeceneKarty(t, StaraCenaDetZBazy);
    if (ZapiszStareCeny) t->GetStareCeny()->Zapisz(Wykazy, t->GetId(), true);
    if (ZapiszStaraCeneZak) t->GetStaraCenaZak()->Zapisz(Wykazy, t->GetId(), true);
  }
  if (!Artykuly || t->GetArtId() < 0) return;
  // The article's shared fields go to its other sizes.
  std::vector<int> idy;
  {
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select TowId from Towar where ArtId = " + std::to_string(t->GetArtId()));
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) idy.push_back(q.GetFields()->GetField(0)->GetAsInteger());
  }
  const TTRVPolaArtykulu pola = PolaWspolneArtykulu(Wykazy);
  const int rodzaj = Wykazy->Baza->RodzajProgramu();
  const bool przecena = Ustawienie(Wykazy, 24) != 0 && (rodzaj == 3 || rodzaj == 5 || rodzaj == 13);
  for (int id : idy) {
    if (id < 0 || id == t->GetId()) continue;
    auto inny = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    inny->Wczytaj(id);
    const Extended cenaDet = inny->GetCenaDet();
    const Extended przed = CenaDoPorownania(inny.get(), CenyBrutto);
    bool zmieniono = false, zmienioneStareCeny = false, zmienionaStaraCenaZak = false;
    inny->KopiujPolaZTowaru(pola, t, AtrybutyZBlokada, AtrybutyZawsze, zmieniono, zmienioneStareCeny,
                            zmienionaStaraCenaZak);
    const Extended po = CenaDoPorownania(inny.get(), CenyBrutto);
    if (zmieniono) inny->Zapisz();
    if (zmienioneStareCeny) inny->GetStareCeny()->Zapisz(Wykazy, id, true);
    if (zmienionaStaraCenaZak) inny->GetStaraCenaZak()->Zapisz(Wykazy, id, true);
    if (przecena && przed != po) ZapiszPrzeceneKarty(inny.get(), cenaDet);
  }
}
