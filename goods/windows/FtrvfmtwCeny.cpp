// The goods card's price sets, the editors' texts, and its share
// of the save: the commit, the checks and the writes inside the transaction.
#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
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
#include "goods/windows/Ftrvfmtw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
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

void TFmTRVFormularzTowaru::WczytajPoZapisie() {
  CenyZamienione = false;
  TFmTRVFormularzElementu::WczytajPoZapisie();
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
  static_cast<TTRVCenyOtwartejKarty&>(stan) = *this;
  stan.SaStareCeny = CenyZamienione && SaStareCeny;
  stan.JestStaraCenaZak = CenyZamienione && JestStaraCenaZak;
  if (!Teksty->GetTekst(tekst, kontrolka->GetName(), doWyswietlenia))
    TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// ------------------------------------------------------------------ save

void TFmTRVFormularzTowaru::BeforeCommand() {
  CenaPoprawiona = false;
  TFmTRVFormularzElementu::BeforeCommand();
  // The margin check corrected the price being typed: the user sees it first.
  if (CenaPoprawiona) Abort();
}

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
  if (const char* komunikat = Element->CzyNowy() ? t->BrakPrawaZalozenia() : nullptr) {
    AktywujKontrolke(CbTypTowaru);
    Application->MessageBox(komunikat, "Brak uprawnień", MB_OK | MB_ICONWARNING);
    Abort();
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

// ------------------------------------------------------------------ prices typed in

bool TFmTRVFormularzTowaru::ZmienionyTekst(TWinControl* kontrolka, AnsiString& tekst) {
  auto* e = dynamic_cast<TMEditor*>(kontrolka);
  if (!e) return false;
  tekst = e->GetText();
  return CzyZmienionyTekst(kontrolka);
}

Extended TFmTRVFormularzTowaru::CenaSprzedazyZTekstu(const AnsiString& tekst) {
  return CenyBrutto ? CenaNettoZTekstuBrutto(tekst, GetTowar()->GetStawka()) : CenaZTekstu(tekst);
}

void TFmTRVFormularzTowaru::Odswiez(std::initializer_list<TControl*> kontrolki) {
  for (TControl* k : kontrolki)
    if (k) DaneDoKontrolki(k);
}

void TFmTRVFormularzTowaru::OdswiezCenyEmp() {
  Odswiez({MEdEmpMarzaEfektywna, MEdEmpCenaSpNetto, MEdEmpCenaSpBrutto, MEdEmpCenaPoPromNetto, MEdEmpCenaPoPromBrutto,
           MEdEmpCenaMinNetto, MEdEmpCenaMinBrutto, MEdEmpCenaMaxNetto, MEdEmpCenaMaxBrutto});
}

namespace {

// The head office's sale-price record as the card reads it: flag 1 is part 4
// "T", flag 2 part 6 "T" (the element answers whether part 6 is not "T").
struct TRekordKC {
  bool wMocy = false, narzucone = false, flaga1 = false, flaga2 = false;
  Extended marzaMin = 0, marzaMax = 0;
  bool Zakres() const { return wMocy && !narzucone; }
};

TRekordKC RekordKC(TDmTRVTowar* t) {
  TRekordKC r;
  bool czescNieT = false;
  Extended marza = 0;
  r.wMocy = t->GetKCCenySp(r.narzucone, r.marzaMin, r.marzaMax, r.flaga1, marza, czescNieT);
  r.flaga2 = !czescNieT;
  return r;
}

// A percentage typed into a modifier of that kind, checked against its bounds.
template <class TModyfikator, class... A>
Extended Procent(const AnsiString& tekst, A... a) {
  TModyfikator m(a...);
  m.SetTekst(tekst);
  return m.GetWartosc();
}

// A till discount: an empty text is 0.
Extended RabatZTekstu(const AnsiString& tekst) {
  return Trim(tekst).empty() ? Extended(0) : Procent<TTRVRabatKontrahenta>(tekst);
}

}  // namespace

bool TFmTRVFormularzTowaru::KontrolkaDoDanychCeny(TControl* kontrolka) {
  TDmTRVTowar* t = GetTowar();
  auto* k = dynamic_cast<TWinControl*>(kontrolka);
  if (!k) return false;
  AnsiString tekst;
  const bool blokCenSp = t->GetBlokCenSp();
  const bool promocyjneNaEkranie = SaStareCeny && PokazCenyPromocyjne;

  if (k == CbStawka) {
    if (!CzyPoleEdytowalne(0) || !CzyMoznaZmieniacStawke() || (WyslanyNaKasy && BlokadaStawki)) return true;
    const int i = CbStawka->GetItemIndex();
    if (i < 0 || i >= StawkiVat->GetIlosc()) return true;
    const StawkaVat nowa = StawkiVat->GetStawka(i);
    const StawkaVat stara = t->GetStawka();
    if (nowa != stara && CenyBrutto) {
      // The gross prices stay as they were shown; the net ones follow the rate.
      auto przelicz = [&](Extended netto) {
        return CenaNettoZTekstuBrutto(CenaBruttoNaTekst(stara, false, netto), nowa);
      };
      t->SetCenaDet(przelicz(t->GetCenaDet()));
      t->SetCenaHurt(przelicz(t->GetCenaHurt()));
      t->SetCenaNoc(przelicz(t->GetCenaNoc()));
      t->SetCenaDod(przelicz(t->GetCenaDod()));
      if (SaStareCeny) {
        AktualnaCenaDet = przelicz(AktualnaCenaDet);
        AktualnaCenaHurt = przelicz(AktualnaCenaHurt);
        AktualnaCenaDod = przelicz(AktualnaCenaDod);
        AktualnaCenaNoc = przelicz(AktualnaCenaNoc);
      }
    }
    t->SetStawka(nowa);
    Odswiez({MEdCenaDet2, MEdCenaHurt2, MEdCenaDod2, MEdCenaNoc2, MEdMinCenaSprzed, MEdMinCenaSprzed2});
    return true;
  }

  if (k == MEdCenaEw) {
    if (t->GetBlokCenyZak() || CzyBlokadaCentrali(2) || !CzyMoznaZmieniacCeneEw() ||
        (JestStaraCenaZak && PokazCeneEwPromocyjna) || !ZmienionyTekst(k, tekst))
      return true;
    t->SetCenaEw(CenaZTekstu(tekst));
    if (CentralaZarzadzaTowarami)
      Odswiez({MEdEmpMarzaEfektywna, MEdEmpCenaMinNetto, MEdEmpCenaMinBrutto, MEdEmpCenaMaxNetto,
               MEdEmpCenaMaxBrutto});
    else
      Odswiez({MEdMarzaEfektywna, MEdHurtRabatEfektywny, MEdNocNarzutEfektywny});
    Odswiez({MEdMinCenaSprzed, MEdMinCenaSprzed2});
    return true;
  }

  if (k == MEdMarza) {
    if (CentralaZarzadzaTowarami || blokCenSp || !CzyMoznaZmieniacCeneDet() || !Prawo(13) ||
        !CzyPoleEdytowalne(22) || !ZmienionyTekst(k, tekst))
      return true;
    t->SetMarza(Procent<TTRVMarza>(tekst, t->FormaMarzy));
    Odswiez({MEdMinCenaSprzed, MEdMinCenaSprzed2});
    return true;
  }

  if (k == MEdHurtRabat || k == MEdNocNarzut) {
    const bool hurt = k == MEdHurtRabat;
    const bool odCenyZak = t->WszystkieCenyOdCenyZak;
    if (blokCenSp || !(hurt ? CzyMoznaZmieniacCeneHurt() : CzyMoznaZmieniacCeneNoc()) || !CzyPoleEdytowalne(22) ||
        (odCenyZak && !Prawo(13)) || !ZmienionyTekst(k, tekst))
      return true;
    if (odCenyZak) {
      const Extended x = Procent<TTRVMarza>(tekst, t->FormaMarzy);
      hurt ? t->SetMarzaHurt(x) : t->SetMarzaNoc(x);
    } else if (hurt) {
      t->SetHurtRabat(Procent<TTRVRabatHurtowy>(tekst, t->FormaRabatu));
    } else {
      t->SetNocNarzut(Procent<TTRVNarzutNocny>(tekst, t->FormaNarzutu));
    }
    return true;
  }

  struct TCenaSp {
    TMEditor* edytor;
    bool (TFmTRVFormularzTowaru::*prawo)();
    std::uint8_t rodzaj;
    void (TDmTRVTowar::*ustaw)(Extended);
    std::vector<TControl*> potem;
  };
  const TCenaSp cenySp[] = {
      {MEdCenaDet, &TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneDet, 1, &TDmTRVTowar::SetCenaDet,
       {MEdMarzaEfektywna, MEdHurtRabatEfektywny, MEdNocNarzutEfektywny, MEdCenaDet2}},
      {MEdCenaHurt, &TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneHurt, 2, &TDmTRVTowar::SetCenaHurt,
       {MEdHurtRabatEfektywny, MEdCenaHurt2}},
      {MEdCenaDod, &TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneDod, 4, &TDmTRVTowar::SetCenaDod, {MEdCenaDod2}},
      {MEdCenaNoc, &TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneNoc, 3, &TDmTRVTowar::SetCenaNoc,
       {MEdNocNarzutEfektywny, MEdCenaNoc2}},
  };
  for (const TCenaSp& c : cenySp) {
    if (k != c.edytor) continue;
    if ((k == MEdCenaDet && CentralaZarzadzaTowarami) || blokCenSp || !(this->*c.prawo)() || promocyjneNaEkranie ||
        !ZmienionyTekst(k, tekst))
      return true;
    Extended cena = CenaSprzedazyZTekstu(tekst);
    if (Teksty && Teksty->SprawdzMarginesZmianyCeny(cena, c.rodzaj)) CenaPoprawiona = true;
    (t->*c.ustaw)(cena);
    for (TControl* p : c.potem) DaneDoKontrolki(p);
    return true;
  }

  if (k == MEdRabatKasowy || k == MEdEmpRabatKasowy) {
    const bool emp = k == MEdEmpRabatKasowy;
    if (!CzyPoleEdytowalne(8) || !CzyMoznaEdytowac() || CentralaZarzadzaTowarami != emp || !ZmienionyTekst(k, tekst))
      return true;
    t->SetRabatNaKasach(RabatZTekstu(tekst));
    return true;
  }

  if (k == MEdMinRb || k == MEdMaxRb) {
    if (!CzyPoleEdytowalne(7) || !CzyMoznaEdytowac() || CentralaZarzadzaTowarami || !ZmienionyTekst(k, tekst))
      return true;
    // The element moves the other bound when they would cross.
    if (k == MEdMinRb)
      t->SetMinRabatZReki(RabatZTekstu(tekst));
    else
      t->SetMaxRabatZReki(RabatZTekstu(tekst));
    if (!WTrakcieZatwierdzania) DaneDoKontrolki(k == MEdMinRb ? MEdMaxRb : MEdMinRb);
    return true;
  }

  // ---- TsCenyEmp
  const bool marzaEmp = k == MEdEmpMarza || k == MEdEmpMarzaMin || k == MEdEmpMarzaMax;
  const bool cenaEmp = k == MEdEmpCenaSpNetto || k == MEdEmpCenaSpBrutto || k == MEdEmpCenaPoPromNetto ||
                       k == MEdEmpCenaPoPromBrutto;
  if (!marzaEmp && !cenaEmp) return false;
  if (!CentralaZarzadzaTowarami || blokCenSp || !CzyMoznaZmieniacCeneDet() || (marzaEmp && !Prawo(13))) return true;
  const TRekordKC r = RekordKC(t);

  if (k == MEdEmpMarza) {
    if (r.wMocy && !(r.Zakres() && (!r.flaga1 || !r.flaga2))) return true;
    if (!ZmienionyTekst(k, tekst)) return true;
    Extended m = Procent<TTRVMarza>(tekst, t->FormaMarzy);
    if (r.Zakres()) m = std::clamp(m, r.marzaMin, std::max(r.marzaMin, r.marzaMax));
    t->SetMarza(m);
    return true;
  }
  if (k == MEdEmpMarzaMin || k == MEdEmpMarzaMax) {
    if (r.wMocy && !(r.Zakres() && !r.flaga2)) return true;
    if (!ZmienionyTekst(k, tekst)) return true;
    const Extended m = Procent<TTRVMarza>(tekst, t->FormaMarzy);
    Extended marzaMin = r.marzaMin, marzaMax = r.marzaMax;
    if (k == MEdEmpMarzaMin) {
      marzaMin = m;
      if (marzaMin > marzaMax) marzaMax = marzaMin;
      if (r.Zakres() && t->GetMarza() < marzaMin) t->SetMarza(marzaMin);
    } else {
      marzaMax = m < marzaMin ? marzaMin : m;
      if (r.Zakres() && t->GetMarza() > marzaMax) t->SetMarza(marzaMax);
    }
    t->SetKCCenySp(marzaMin, marzaMax, t->GetMarza());
    DaneDoKontrolki(MEdEmpMarza);
    return true;
  }

  // The retail price: "Aktualna:" without a promotion, "Po zakończ. promocji:"
  // during one; only the editor of the entry mode takes it.
  const bool poPromocji = k == MEdEmpCenaPoPromNetto || k == MEdEmpCenaPoPromBrutto;
  const bool brutto = k == MEdEmpCenaSpBrutto || k == MEdEmpCenaPoPromBrutto;
  if (poPromocji != SaStareCeny || (r.wMocy && r.narzucone) || brutto != CenyBrutto || !ZmienionyTekst(k, tekst))
    return true;
  const StawkaVat stawka = t->GetStawka();
  Extended cena = CenaZTekstu(tekst);
  if (r.Zakres()) {
    auto granica = [&](Extended marza) {
      TTRVMarza m(t->FormaMarzy);
      m.SetWartosc(marza);
      const Extended c = m.ObliczCene(t->GetCenaEw());
      return TxfTools::Round(CenyBrutto ? BruttoZNetto(stawka, c) : c, 2);
    };
    const Extended dol = granica(r.marzaMin), gora = granica(r.marzaMax);
    if (cena < dol)
      cena = dol;
    else if (cena > gora)
      cena = gora;
  }
  if (CenyBrutto) cena = NettoZBrutto(stawka, cena);
  t->SetCenaDet(cena);
  if (poPromocji)
    Odswiez({MEdEmpMarzaEfektywna, MEdEmpCenaPoPromNetto, MEdEmpCenaPoPromBrutto});
  else
    Odswiez({MEdEmpMarzaEfektywna, MEdEmpCenaSpNetto, MEdEmpCenaSpBrutto});
  return true;
}

// ------------------------------------------------------------------ Enter in a price

bool TFmTRVFormularzTowaru::EnterWKontrolceCeny(TWinControl* kontrolka) {
  TDmTRVTowar* t = GetTowar();
  const bool blokCenSp = t->GetBlokCenSp();
  const bool promocyjneNaEkranie = SaStareCeny && PokazCenyPromocyjne;
  // Closing the in-place editor accepts its text through KontrolkaDoDanych.
  auto zatwierdz = [kontrolka] {
    if (auto* e = dynamic_cast<TMEditor*>(kontrolka)) e->HideEditorNoMove();
  };
  const auto sprzedaz = {MEdCenaDet,  MEdCenaDet2,       MEdCenaHurt,           MEdCenaHurt2,
                         MEdCenaNoc,  MEdCenaNoc2,       MEdMarzaEfektywna,     MEdHurtRabatEfektywny,
                         MEdNocNarzutEfektywny, MEdMinCenaSprzed, MEdMinCenaSprzed2};
  // The sale prices shown again: the head office's set or the card's own.
  auto odswiezSprzedaz = [this, &sprzedaz](bool emp) {
    if (emp)
      OdswiezCenyEmp();
    else
      for (TControl* c : sprzedaz) DaneDoKontrolki(c);
  };

  if (kontrolka == CbStawka) {
    if (!CzyPoleEdytowalne(0) || !CzyMoznaZmieniacStawke() || (WyslanyNaKasy && BlokadaStawki)) return false;
    const int i = CbStawka->GetItemIndex();
    if (i >= 0 && i < StawkiVat->GetIlosc()) {
      t->SetStawka(StawkiVat->GetStawka(i));
      if (!blokCenSp) t->PrzeliczCeny(1);
      odswiezSprzedaz(CentralaZarzadzaTowarami);
      if (!CentralaZarzadzaTowarami) Odswiez({MEdCenaDod, MEdCenaDod2});
    }
    DaneDoKontrolki(CbStawka);
    return true;
  }
  if (kontrolka == MEdCenaEw) {
    if (t->GetBlokCenyZak() || CzyBlokadaCentrali(2) || !CzyMoznaZmieniacCeneEw() ||
        (JestStaraCenaZak && PokazCeneEwPromocyjna))
      return false;
    zatwierdz();
    if (!blokCenSp && CzyMoznaZmieniacCeneDet() && !promocyjneNaEkranie && !CzyBlokadaCentrali(4))
      t->PrzeliczCeny(2);
    odswiezSprzedaz(CentralaZarzadzaTowarami);
    return true;
  }
  if (kontrolka == MEdMarza || kontrolka == MEdEmpMarza) {
    const bool emp = kontrolka == MEdEmpMarza;
    if (CentralaZarzadzaTowarami != emp || blokCenSp || !CzyMoznaZmieniacCeneDet() || !Prawo(13)) return false;
    if (!emp && !CzyPoleEdytowalne(22)) return false;
    // A price the head office imposed is not recalculated.
    if (emp && CzyBlokadaCentrali(4)) return false;
    zatwierdz();
    t->PrzeliczCeny(3);
    odswiezSprzedaz(emp);
    return true;
  }
  if (kontrolka == MEdHurtRabat || kontrolka == MEdNocNarzut) {
    const bool hurt = kontrolka == MEdHurtRabat;
    if (blokCenSp || !(hurt ? CzyMoznaZmieniacCeneHurt() : CzyMoznaZmieniacCeneNoc())) return false;
    zatwierdz();
    t->PrzeliczCeny(hurt ? 4 : 5);
    if (hurt)
      Odswiez({MEdCenaHurt, MEdCenaHurt2, MEdHurtRabatEfektywny});
    else
      Odswiez({MEdCenaNoc, MEdCenaNoc2, MEdNocNarzutEfektywny});
    return true;
  }
  if (kontrolka == MEdCenaDet || kontrolka == MEdCenaHurt || kontrolka == MEdCenaNoc) {
    const bool det = kontrolka == MEdCenaDet, hurt = kontrolka == MEdCenaHurt;
    const bool prawo = det ? CzyMoznaZmieniacCeneDet() : hurt ? CzyMoznaZmieniacCeneHurt() : CzyMoznaZmieniacCeneNoc();
    if (blokCenSp || !prawo || promocyjneNaEkranie) return false;
    zatwierdz();
    t->PrzeliczCeny(det ? 6 : hurt ? 7 : 8);
    if (det)
      Odswiez({MEdMarzaEfektywna, MEdCenaHurt, MEdCenaHurt2, MEdHurtRabatEfektywny, MEdCenaNoc, MEdCenaNoc2,
               MEdNocNarzutEfektywny});
    else
      DaneDoKontrolki(hurt ? MEdHurtRabatEfektywny : MEdNocNarzutEfektywny);
    return true;
  }
  return false;
}

