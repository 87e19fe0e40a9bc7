// TFmTRVFormularzKontrahenta: the tab and key commands of the bar, the
// glyphs of the add and remove buttons, and the checks before a save.
#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvpakp.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvobrz.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include "vcl/ui/StdCtrls.h"

#include <functional>
#include <memory>
#include <utility>

// ---------------------------------------------------------------- the bar

bool TFmTRVFormularzKontrahenta::PrzyciskZakladki(TMStatusButton* przycisk, bool nawigacja, bool dozwolony,
                                                  bool& wynik) {
  // Each branch matches the button's name first and tests its conditions afterwards. The return
  // value says the name was recognised here, and wynik says whether anything was done. A
  // recognised command that does not apply thus gives true with wynik false, and PrzyciskStatusu
  // then stops instead of handing it to the base form.
  TDmTRVKontrahent* k = GetKontrahent();
  TTabSheet* strona = PgCtrl->GetActivePage();
  TWinControl* aktywna = GetAktywnaKontrolka();
  const std::pair<const char*, TTabSheet*> zakladki[] = {
      {"TabAdresy", TsAdresy},     {"TabOgolne", TsOgolne}, {"TabDostawca", TsDostawca},
      {"TabOdbiorca", TsOdbiorca}, {"TabProducent", TsProducent}, {"TabSklep", TsSklep},
      {"TabRabaty", TsRabaty},     {"TabDaneLog", TsDaneLog}};
  wynik = false;
  if (przycisk->HasName("PrevTab") || przycisk->HasName("NextTab")) {
    // Page switching depends on nawigacja, which PrzyciskStatusu fills from
    // dozwolonyPodczasEdycji, while the commands further down that change data or open something
    // depend on dozwolony. Keep the two flags apart when adding a command.
    if (nawigacja) {
      PgCtrl->SelectNextPage(przycisk->HasName("NextTab"), true);
      PgCtrlChange(PgCtrl);
      wynik = true;
    }
    return true;
  }
  // The alternative names do not switch pages themselves: they look up the plain button on the bar
  // and click it, so both routes share one behaviour. The bar may be null, hence the guarded
  // lookup.
  if (przycisk->HasName("PrevTabInaczej") || przycisk->HasName("NextTabInaczej")) {
    if (nawigacja) {
      TMStatusButtonBar* pasek = StatBar;
      if (TMStatusButton* b = pasek ? pasek->FindButton(przycisk->HasName("NextTabInaczej") ? "NextTab" : "PrevTab")
                                    : nullptr)
        b->DoClick();
      wynik = true;
    }
    return true;
  }
  for (const auto& [nazwa, zakladka] : zakladki)
    if (przycisk->HasName(nazwa)) {
      // A hidden tab still counts as recognised, but the page stays as it is and wynik remains
      // false.
      if (nawigacja && zakladka->GetTabVisible()) {
        PgCtrl->SetActivePage(zakladka);
        // The change handler is called after the new page is set, so whatever it derives from the
        // active page sees the new one.
        PgCtrlChange(PgCtrl);
        wynik = true;
      }
      return true;
    }
  // The commands that press a tab's speed button: on that tab, while the command applies.
  const struct {
    const char* nazwa;
    TTabSheet* zakladka;
    TSpeedButton* przyciskZakladki;
    // Evaluated when the command is pressed, not when the table is built. The lambdas capture k
    // and the form by reference, which is fine as long as the table stays local to this call.
    std::function<bool()> dotyczy;
  } przyciskiZakladek[] = {
      {"TowaryDostawcy", TsDostawca, SbTowaryDostawcy, [&] { return k->GetDostawca() && !Element->CzyNowy(); }},
      {"FormularzStalegoKlienta", TsOdbiorca, SbFormularzStalegoKlienta,
       [&] { return k->CzyFormularzStalegoKlienta() && CbStalyKlient->GetChecked(); }},
      {"TowaryProducenta", TsProducent, SbTowaryProducenta, [&] { return k->GetProducent() && !Element->CzyNowy(); }},
  };
  for (const auto& p : przyciskiZakladek)
    if (przycisk->HasName(p.nazwa)) {
      // The condition is evaluated last, after the permission and the page have matched. For
      // example, TowaryDostawcy pressed on the TsOdbiorca page is recognised but does nothing,
      // even for a saved supplier.
      if (dozwolony && strona == p.zakladka && p.dotyczy()) {
        KliknijPrzycisk(p.przyciskZakladki);
        wynik = true;
      }
      return true;
    }
  if (przycisk->HasName("Kasuj")) {
    if (!dozwolony) return true;
    // The focused control decides what is cleared. An id has to be present and not negative, so id
    // 0 can be cleared too, and the form must be in edit mode; otherwise the key is consumed
    // without effect.
    if (aktywna == EdMagazyn && k->CzyJestMagId() && k->GetMagId() >= 0 && CzyEdycja()) {
      KliknijPrzycisk(SbKasujMagazyn);
      wynik = true;
    } else if (aktywna == EdKraj && k->CzyJestKrajId() && k->GetKrajId() >= 0 && CzyEdycja()) {
      KliknijPrzycisk(SbKasujKraj);
      wynik = true;
    }
    return true;
  }
  if (przycisk->HasName("CbEdit")) {
    // One command serves three combo boxes: the focused one selects the speed button to press.
    // With the focus elsewhere b is null and the command reports that nothing was done.
    TSpeedButton* b = aktywna == CbRodzajWysylki ? SbDodajRodzWysylki
                      : aktywna == CbKurier      ? SbDodajKuriera
                      : aktywna == CbAdresy      ? SbDodajAdres
                                                 : nullptr;
    if (b) {
      KliknijPrzycisk(b);
      wynik = true;
    }
    return true;
  }
  if (przycisk->HasName("CbDel")) {
    if (aktywna == CbAdresy) {
      KliknijPrzycisk(SbUsunAdres);
      wynik = true;
    }
    return true;
  }
  // An unknown name leaves wynik false, and the caller goes on to its own commands.
  return false;
}

void TFmTRVFormularzKontrahenta::UstawGlify(TMStatusButtonBar* pasek) {
  TWinControl* aktywna = GetAktywnaKontrolka();
  // The highlighted pictures are used just while the bar carries a CbEdit button, because that is
  // the command which acts on the focused combo box.
  const bool edycja = pasek->FindButton("CbEdit") != nullptr;
  const struct {
    TSpeedButton* przycisk;
    // Points at the form's own record of the picture last set on the button, so the loop below can
    // compare and update it in place.
    int* glif;
    int obraz;
  } glify[] = {
      {SbDodajAdres, &GlifDodajAdres, edycja && aktywna == CbAdresy ? 3 : 2},
      {SbDodajRodzWysylki, &GlifDodajRodzWysylki, edycja && aktywna == CbRodzajWysylki ? 3 : 2},
      {SbDodajKuriera, &GlifDodajKuriera, edycja && aktywna == CbKurier ? 3 : 2},
      {SbUsunAdres, &GlifUsunAdres, edycja && aktywna == CbAdresy ? 1 : 0},
  };
  for (const auto& g : glify) {
    // UstawPrzyciski comes here on each of its runs, so unchanged pictures are skipped. When the
    // focus enters CbAdresy from a control outside this table, SbDodajAdres goes from 2 to 3 and
    // SbUsunAdres from 0 to 1, while the other two buttons are left alone.
    if (*g.glif == g.obraz) continue;
    *g.glif = g.obraz;
    UstawObrazZListy(g.przycisk, ImLPrzyciski, g.obraz);
  }
}

// ---------------------------------------------------------------- before the save

void TFmTRVFormularzKontrahenta::PrzedZapisem() {
  // The steps run in order and a refusal leaves through Abort(), which raises an exception without
  // a message of its own, so no later step runs. ZapiszElement relies on the two flags prepared
  // here.
  TDmTRVKontrahent* k = GetKontrahent();
  const bool nowy = Element->CzyNowy();
  const AnsiString kodKarty = Trim(k->GetKodKarty());
  // Cleared before the first check, so a stamp requested by an earlier, abandoned save cannot leak
  // into this one.
  StempelRoliDoZapisu = false;

  // 1. The rights for a new contractor of its kinds.
  if (nowy && !Prawo(14) && !Prawo(15)) {
    AnsiString lista;
    const auto dodaj = [&](const char* rodzaj) {
      if (!lista.empty()) lista += ", ";
      lista += rodzaj;
    };
    // A kind is listed when the contractor has it and its right is missing, and one entry is
    // enough to refuse. A new supplier that is also a shop, saved with right 82 but without 85, is
    // refused with "sklepu".
    if (k->GetDostawca() && !Prawo(82)) dodaj("dostawcy");
    if (k->GetProducent() && !Prawo(81)) dodaj("producenta");
    if (k->GetOdbiorca() && !Prawo(83)) dodaj("odbiorcy");
    if (k->CzySklep() && !Prawo(85)) dodaj("sklepu");
    if (!kodKarty.empty() && !Prawo(84)) dodaj("stałego klienta");
    // A contractor of no kind would pass the tests above unnoticed, so it has its own: either
    // right 85 or right 86 is enough.
    if (!k->GetDostawca() && !k->GetProducent() && !k->GetOdbiorca() && !k->CzySklep() && kodKarty.empty() &&
        !Prawo(85) && !Prawo(86))
      dodaj("kontrahenta");
    if (!lista.empty()) {
      Application->MessageBox("Brak uprawnień do zapisu nowego: " + lista, "Brak uprawnień!", MB_OK | MB_ICONERROR);
      Abort();
    }
  }

  // 2. The tax id.
  if (Wykazy->GetParam(42, true)->GetAsInteger() != 0) {
    int innyId = -1, ilosc = 0;
    AnsiString innaNazwa;
    // The text quotes one of the duplicates, and ilosc selects the singular or plural wording.
    // MB_DEFBUTTON2 makes No the default, so a stray Enter does not accept a duplicate.
    if (k->CzyPowtorzonyNIP(innyId, innaNazwa, ilosc) && ilosc > 0) {
      const AnsiString tekst = (ilosc == 1 ? AnsiString("Jest już kontrahent o takim samym NIP: ")
                                           : "Jest już " + IntToStr(ilosc) + " kontrahentów o takim samym NIP, np: ") +
                               "[" + IntToStr(innyId) + "] " + innaNazwa + ".\r\nCzy na pewno zapisać ?";
      if (Application->MessageBox(tekst, "Nieunikalny numer NIP", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
          IDYES)
        Abort();
    } else if (nowy && Trim(k->GetNIP()).empty()) {
      if (Application->MessageBox("Uwaga: dla nowego kontrahenta nie wpisano numeru NIP.\r\nCzy na pewno zapisać ?",
                                  "Brak numeru NIP", MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
    }
  }

  // 3. The shop's parameters.
  if (!CzyZapisacNiekompletneParametry(ParametryKth, k->CzySklep())) Abort();

  // 4. The shop's role: its SklepFlagi stamp is written with the save.
  int iloscSklepow = 0;
  if (!nowy && k->CzySklep() && Wykazy->CzyCentralaSieci(iloscSklepow, false) &&
      Wykazy->GetParam(260, true)->GetAsInteger() == 1 && k->CzyZmienionoRole()) {
    if (Application->MessageBox(
            "Dla sklepów franszyzowych włączone jest zastępowanie wysyłanych cen zakupu cenami sprzedaży.\r\n"
            "Zmieniono rolę tego sklepu w sieci.\r\n"
            "Dlatego wszystkim towarom centralnym zostanie teraz ustawiona flaga eksportu dla tego sklepu,\r\n"
            "żeby do sklepu wysyłane były odpowiednie ceny.\r\n"
            "Najbliższy eksport do tego sklepu będzie trwał trochę dłużej.\r\n",
            "Zmiana roli sklepu", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
      Abort();
    // Records the decision without touching the database; the update itself is issued by
    // ZapiszElement, as part of the save.
    StempelRoliDoZapisu = true;
  }

  // 5. The regular customer and the card code.
  if (CzyAtrybutEdytowalny(31)) {
    if (CbStalyKlient->GetChecked()) {
      if (kodKarty.empty()) {
        AktywujKontrolke(EdKodKarty);
        Application->MessageBox(
            "Zaznaczono, że kontrahent jest stałym klientem, ale nie wpisano numeru karty.\r\nNie można zapisać.",
            "Brak nr karty", MB_OK | MB_ICONWARNING);
        Abort();
      }
      int innyId = -1;
      AnsiString innaNazwa;
      // The conditions run left to right: the duplicate lookup happens when parameter 43 is on,
      // and the question appears when it finds one.
      if (Wykazy->GetParam(43, true)->GetAsInteger() != 0 && k->CzyPowtorzonyKodKarty(innyId, innaNazwa) &&
          Application->MessageBox("Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[" +
                                      IntToStr(innyId) + "] " + innaNazwa + ".\r\nCzy na pewno zapisać ?",
                                  "Nieunikalny kod karty", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        Abort();
    } else {
      if (!kodKarty.empty() &&
          Application->MessageBox("Zaznaczono, że kontrahent nie jest stałym klientem. Numer karty stałego klienta "
                                  "zostanie usunięty !\r\nCzy kontynuować ?",
                                  "Co z nr karty ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        Abort();
      // The regular customer needs no test here although the message names it, since this branch
      // is taken with CbStalyKlient unchecked.
      if (!k->GetDostawca() && !k->GetOdbiorca() && !k->GetProducent() && !k->CzySklep() &&
          Application->MessageBox("Kontrahent nie jest dostawcą, odbiorcą, stałym klientem, producentem ani "
                                  "sklepem.\r\nCzy na pewno chcesz zapisać dane kontrahenta ?",
                                  "Brak specyfikacji typu kontrahenta",
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        Abort();
      // Placed after both questions, so answering No to either leaves the card code as it was.
      k->SetKodKarty("");
    }
  }

  // 6. The initial points: a saved contractor's are written with the save
  // and shift its points by the difference.
  Extended punkty = 0;
  try {
    punkty = PunktyZTekstu(EdPunktyPocz->GetText(), "Początkowa ilość punktów");
  } catch (const ETRVWDError& e) {
    // Code 2415 gets a message of its own and a quiet Abort(). Any other error keeps its own text
    // and is rethrown once the field has the focus.
    if (e.GetKod() != 2415) {
      AktywujKontrolke(EdPunktyPocz);
      throw;
    }
    Application->MessageBox(
        "Niepoprawne dane w polu: Początkowa ilość punktów.\nNależy poprawić tą wartość przed zapisem.", "UWAGA",
        MB_OK | MB_ICONWARNING);
    AktywujKontrolke(EdPunktyPocz);
    Abort();
  }
  // A new contractor has no stored points to compare with, so the value goes straight into the
  // element. For an existing one it waits in punktyPocz_ until ZapiszElement can work out the
  // difference.
  if (nowy) {
    k->SetPunktyPocz(punkty);
  } else {
    // Written in the save's transaction, after the check that nobody
    // changed the contractor since it was read.
    punktyPocz_ = punkty;
    zapiszPunktyPocz_ = true;
  }
}

void TFmTRVFormularzKontrahenta::ZapiszElement(bool bylNowy) {
  TDmTRVKontrahent* k = GetKontrahent();
  // The shop's role stamp commits with the save, or not at all.
  if (StempelRoliDoZapisu)
    Wykazy->Baza->ExecSQL("update SklepFlagi set ZmianaTylkoCen = getdate() where SklepId = " +
                          IntToStr(k->GetSklepId()));
  // New contractors take this way, because PrzedZapisem raises the flag for existing ones alone.
  if (!zapiszPunktyPocz_) return TFmTRVFormularzElementu::ZapiszElement(bylNowy);
  // Lowered before the work starts, so a save that fails halfway leaves no request behind;
  // PrzedZapisem raises it again on the next attempt.
  zapiszPunktyPocz_ = false;
  const int id = Element->GetId();
  // The element writes the stored initial points back as they are; the
  // typed ones follow once its save has found the contractor unchanged, and
  // shift the points by their difference from the stored ones.
  const AnsiString wpisane = k->GetOpis(8);
  AnsiString zapisane;
  {
    auto q = OtworzZapytanie(Wykazy->Baza, "select Tekst from KontrOpis where KontrId = " + IntToStr(id) +
                                               " and Znaczenie = 8");
    // Without a stored row zapisane stays empty, and the element is saved with an empty text in
    // that place.
    if (!q->GetEof()) zapisane = q->GetField(0)->GetAsString();
  }
  k->UstawOpis(8, zapisane);
  try {
    TFmTRVFormularzElementu::ZapiszElement(bylNowy);
    // The order matters: the typed number is written first and yields the difference, which is
    // then applied to the points. With 100 stored and 130 typed, the two differ by 30.
    Extended roznica = 0;
    ZapiszLiczbeOpisu(Wykazy, id, roznica, punktyPocz_, "", 8);
    PrzesunPunktyPocz(Wykazy, id, roznica);
  } catch (...) {
    // The typed text goes back into the element on failure as well, so the user's entry is still
    // there for another try.
    k->UstawOpis(8, wpisane);
    throw;
  }
  k->UstawOpis(8, wpisane);
}
