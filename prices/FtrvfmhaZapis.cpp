// The save rules of the schedule form: the name, the period order, starts
// moved to the present, the scope with its missing and surplus prices, the
// deleted goods, the goods on other promotions at the same time, and the
// entries for chosen shops. Each refusal is a message or a question
// followed by the silent abort.
#include "prices/Ftrvfmha.h"

#include "context/Dwykazy.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "framework/Utrvvat.h"
#include "goods/windows/Dtrvlitw.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvpowp.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Classes.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// Decides whether the plan may be saved and adjusts it on the way. PrzedZapisem goes in a fixed
// order through name, period, starts moved to the present, prices on each side, competing
// promotions and shops, so later checks see what earlier ones changed. Abort ends the save at any
// step, and changes already made to dates, entries and rows are not undone here.
// SprawdzPowtorzonePromocje takes its SQL from ZapytaniePowtorzonychPromocji, filters the records
// in memory and lets a window decide which goods to drop.
constexpr int kMaxTowarowWZapytaniu = 255;
constexpr int kProgramZWyboremSklepow = 5;

// Anything but Yes counts as a refusal. With domyslnieNie the No button is the default, so a stray
// Enter doesn't let the save through; the question about missing prices is the one that defaults
// to Yes.
bool Pytaj(const AnsiString& tekst, const AnsiString& tytul, bool domyslnieNie, UINT ikona = MB_ICONQUESTION) {
  return Application->MessageBox(tekst, tytul, MB_YESNO | ikona | (domyslnieNie ? MB_DEFBUTTON2 : MB_DEFBUTTON1)) ==
         IDYES;
}

void Ostrzez(const AnsiString& tekst, const AnsiString& tytul) {
  Application->MessageBox(tekst, tytul, MB_OK | MB_ICONWARNING);
}

// Type 1 is a sale promotion and type 3 a purchase one. Only these have the end of their period
// checked and are compared with other promotions.
bool Promocja(int typ) { return typ == 1 || typ == 3; }

// Whether the goods is deleted (an item the buffer lacks is read from the
// database); the lock is released on every path.
bool TowarUsuniety(TDmTRVWDWykazy* wykazy, int towId) {
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  if (!bufor) return false;
  TTRVBlokadaTowaru blokada(bufor, towId, true);
  if (!blokada.Jest()) return false;
  TMField* p = bufor->FindField("Aktywny");
  return p && !p->GetIsNull() && p->GetAsInteger() == 0;
}

// Keeps a price that isn't stored apart from a stored price of 0.
Extended CenaZPolaLubBrak(TMField* pole) { return pole->GetIsNull() ? -1 : pole->GetAsExtended(); }

}  // namespace

void TFmTRVFormularzHarmWpisu::PrzedZapisem() {
  TFmTRVFormularzElementu::PrzedZapisem();
  TDmTRVHarmWpis* wpis = GetWpis();

  if (CzyEdycja() && Trim(wpis->GetNazwa()).empty()) {
    if (!Pytaj("Nie wpisano nazwy dla wpisu harmonogramu.\r\nCzy na pewno zapisać ?", "Brak nazwy", true)) {
      AktywujKontrolke(EdNazwa);
      Abort();
    }
  }

  // Kept as a lambda because it runs twice, before the starts are moved and again afterwards. An
  // end equal to the start passes, and the second entry's period counts only when both scopes are
  // on.
  auto kolejnoscOkresu = [this, wpis] {
    if (!CzyEdycja() || !Promocja(wpis->GetHarmTyp())) return;
    TDmTRVHarmWpis* drugi = GetDrugiWpis();
    const bool oba = CzyCenyZakupu() && CzyCenySprzedazy();
    if (wpis->GetWaznyDo() < wpis->GetWaznyOd() || (oba && drugi->GetWaznyDo() < drugi->GetWaznyOd())) {
      Ostrzez("Koniec okresu promocji nie może być wcześniejszy od rozpoczącia promocji", "Nieprawidłowa data / czas");
      TWinControl* aktywna = GetActiveControl();
      // The focus stays put if it is already in one of the fields of the end, so a user correcting
      // the hour isn't thrown back to the date.
      if (aktywna != DtpDoDaty && aktywna != MEdDoGodz && aktywna != MEdDoMin) AktywujKontrolke(DtpDoDaty);
      Abort();
    }
  };
  kolejnoscOkresu();

  // Each side is moved in its own statement. Joined in one condition with ||, a sale start that
  // moved would keep the purchase start from being tried.
  const bool sprzedazPrzesunieta = !SprzedazRozpoczeta && CzyEdycjaPlanu() && PrzesunPoczatekNaTeraz(true);
  const bool zakupPrzesuniety = !ZakupRozpoczety && CzyEdycjaPlanu() && PrzesunPoczatekNaTeraz(false);
  if (sprzedazPrzesunieta || zakupPrzesuniety) {
    PokazDaty(true, true);
    // A start moved on a side out of scope is passed over in silence; the question is only about
    // dates that this save will use.
    if ((sprzedazPrzesunieta && CzyCenySprzedazy()) || (zakupPrzesuniety && CzyCenyZakupu())) {
      if (!Pytaj(AnsiString("Ustawiona taki termin zmian cen, że wpis harmonogramu powinien już zostać uwzglęniony.\n") +
                     "Ponieważ wprowadzanie takich wpisów jest zabronione, daty zostały przestawione na aktualne.\n\n" +
                     "Czy kontynuować zapis?",
                 "Uwaga na czas zmiany", true))
        Abort();
      // Moving a start can carry it past the end: a promotion from the 1st to the 5th saved on the
      // 10th would now start after it ends, and is refused here.
      kolejnoscOkresu();
    }
  }

  if (CzyEdycjaPlanu()) {
    const bool zakup = CzyCenyZakupu();
    const bool sprzedaz = CzyCenySprzedazy();
    if (!zakup && !sprzedaz) Abort();
    TDmTRVHarmWpis* wpisZakupu = GetWpisZakupu();
    TDmTRVHarmWpis* wpisSprzedazy = GetWpisSprzedazy();
    // One side of the plan, purchase or sale prices: whether the save
    // covers it, its entry, the goods to drop from it, the words of its
    // questions and whether the missing prices were asked about.
    struct TStronaPlanu {
      bool objeta;
      TDmTRVHarmWpis* wpis;
      const char* druga;
      const char* ceny;
      const char* brakCen;
      const char* aktualneCeny;
      TVelSetOfIntegers doUsuniecia{};
      // A flag of its own, since on this path nothing goes into doUsuniecia that could show the
      // question was asked.
      bool pytano = false;
    };
    TStronaPlanu zakupy{zakup, wpisZakupu, "sprzedaży", "zakupu", "nowej ceny zakupu", "aktualną cenę zakupu"};
    TStronaPlanu sprzedaze{sprzedaz, wpisSprzedazy, "zakupu", "sprzedaży", "nowych cen sprzedaży",
                           "aktualne ceny sprzedaży"};
    // The goods' prices on a side the save does not cover are dropped (one
    // question first); missing ones on a covered side come from the card.
    auto sprawdz = [this](TStronaPlanu& strona, int towId, bool jakas, bool wszystkie) {
      if (!strona.objeta && jakas) {
        // The first surplus goods brings up the question. Once agreed to, the goods enters the
        // set, and the set no longer being empty silences the question for the rest.
        if (strona.doUsuniecia.GetIsEmpty() &&
            !Pytaj(AnsiString("Zapis ma dotyczyć tylko cen ") + strona.druga + ".\r\n" +
                       "Utracone zostaną wprowadzone wcześniej zmiany cen " + strona.ceny + ".\r\n" +
                       "Czy kontynuować ?",
                   "Zapis HZC", true))
          Abort();
        strona.doUsuniecia.Add(towId);
      } else if (strona.objeta && !wszystkie) {
        if (!strona.pytano) {
          if (!Pytaj(AnsiString("Dla ktoregoś z towarów nie wpisano ") + strona.brakCen + ".\r\n" +
                         "Dla takich towarów program wpisze " + strona.aktualneCeny + " z karty towaru.\r\n" +
                         "Czy kontynuować ?",
                     "Zapis HZC", false))
            Abort();
          strona.pytano = true;
        }
        strona.wpis->DodajTowar(towId, -1);
      }
    };
    bool usunietyZnaleziony = false;
    for (int i = 0; i < KolejnoscTowarow->GetIlosc(); ++i) {
      const int towId = KolejnoscTowarow->GetTowId(i);
      if (!usunietyZnaleziony && TowarUsuniety(Wykazy, towId)) usunietyZnaleziony = true;

      const bool ma = wpisZakupu->CzyTowarWpisany(towId);
      // The purchase side has a single price, so having any and having all come to the same thing.
      sprawdz(zakupy, towId, ma, ma);

      int n = 0;
      Extended cena = 0;
      for (int poziom = 1; poziom <= 4; ++poziom)
        if (wpisSprzedazy->PodajCene(towId, poziom, cena)) ++n;
      // The sale side has four levels, so a goods may be filled in part. With 2 of 4 prices it is
      // dropped when sale is out of scope and completed when it is in scope; with all 4 only the
      // drop can apply.
      sprawdz(sprzedaze, towId, n > 0, n == 4);
    }
    // Removal waits until the loop is over, so a refusal at a later goods doesn't leave the entry
    // with part of its prices already gone.
    wpisZakupu->UsunTowary(&zakupy.doUsuniecia);
    wpisSprzedazy->UsunTowary(&sprzedaze.doUsuniecia);
    OdswiezSiatke();

    // Follows the removals because they may empty the entries. Only a pair where both entries are
    // new is refused; one already stored may be saved without goods.
    if (wpisZakupu->GetIloscTowarow() == 0 && wpisSprzedazy->GetIloscTowarow() == 0 && wpisZakupu->CzyNowy() &&
        wpisSprzedazy->CzyNowy()) {
      Ostrzez("Nie wprowadzono ani jednej zmiany cen.\r\nNie można zapisać nowego wpisu HZC", "Brak zmian cen");
      AktywujKontrolke(GrCeny);
      Abort();
    }
    if (usunietyZnaleziony &&
        !Pytaj("Na liście są towary usunięte. Czy na pewno zapisać wpis HZC ?", "Towary usnięte", true,
               MB_ICONWARNING)) {
      AktywujKontrolke(GrCeny);
      Abort();
    }
    // Run after the completing and dropping of prices, so that other promotions are compared with
    // the prices about to be saved.
    if (Promocja(wpis->GetHarmTyp())) SprawdzPowtorzonePromocje(zakup, sprzedaz);
  }

  if (CzyEdycjaPlanu() && CentralaSieci() && wpis->GetNarzucany()) {
    TVelSetOfIntegers sklepy;
    wpis->PodajSklepy(&sklepy);
    if (sklepy.GetIsEmpty() &&
        !Pytaj("Wpis harmonogramu narzucany na sklepy - nie wybrano ani jednego sklepu !\r\nCzy na pewno zapisać ?",
               "Nie wybrano sklepów", true)) {
      AktywujKontrolke(EdSklepy);
      Abort();
    }
    TVelSetOfIntegers centralne;
    PobierzTowaryZCKU(Wykazy, &centralne);
    auto niecentralne = [&centralne](TDmTRVHarmWpis* w) {
      TVelSetOfIntegers towary;
      w->PodajTowary(&towary);
      // One goods outside the set is enough for the question, so the search stops at the first.
      for (int i = 0; i < towary.GetCount(); ++i)
        if (!centralne.Contains(towary.GetValues(i))) return true;
      return false;
    };
    const struct {
      TDmTRVHarmWpis* wpis;
      const char* cen;
    } strony[] = {{GetWpisZakupu(), "zakupu"}, {GetWpisSprzedazy(), "sprzedaży"}};
    for (const auto& s : strony) {
      if (niecentralne(s.wpis) &&
          !Pytaj(AnsiString("Wpis harmonogramu narzucany na sklepy zawiera zmiany cen ") + s.cen +
                     " dla towarów niecentralnych.\r\nZmiany cen tych towarów nie będą uwzględnione na sklepie.\r\n"
                     "Czy na pewno zapisać ?",
                 "Towary niecentralne", true)) {
        AktywujKontrolke(GrCeny);
        Abort();
      }
    }
  }
}

// Fetches candidates only: active promotions of the types in scope, overlapping in time, one
// record for each goods in each entry. Shops and the goods' presence in this plan's entries are
// left to SprawdzPowtorzonePromocje.
AnsiString TFmTRVFormularzHarmWpisu::ZapytaniePowtorzonychPromocji(bool zakup, bool sprzedaz) {
  TDmTRVHarmWpis* wpisZakupu = GetWpisZakupu();
  TDmTRVHarmWpis* wpisSprzedazy = GetWpisSprzedazy();
  const int ileTowarow = KolejnoscTowarow->GetIlosc();
  auto data = [](TDateTime d) { return AnsiString(TdtTools::ToDBField(d, 10)); };
  const AnsiString nl = "\r\n";

  AnsiString sql =
      AnsiString(
          "select W.HarmId, W.HarmTyp, W.Nazwa, W.WaznyOd, W.WaznyDo, W.Opcje, C.TowId, C.CenaDet, C.CenaHurt, "
          "C.CenaDod, C.CenaNoc") +
      nl + ", T.Nazwa as NazwaTowaru, T.Kod as KodTowaru, T.Stawka" + nl + "from HarmWpis W, HarmCeny C, Towar T" + nl +
      "where T.TowId = C.TowId and W.HarmId = C.HarmId and W.Aktywny <> 0" + nl;
  const bool osobneOkresy = zakup && sprzedaz && !CbOkresCenSp->GetChecked() &&
                            wpisZakupu->GetWaznyDo() != wpisSprzedazy->GetWaznyDo() &&
                            wpisZakupu->GetWaznyOd() != wpisSprzedazy->GetWaznyOd();
  if (osobneOkresy) {
    sql += " and ((\r\n";
    sql += "   W.HarmTyp = 3" + nl;
    sql += "   and W.WaznyOd <= " + data(wpisZakupu->GetWaznyDo()) + nl;
    sql += "   and W.WaznyDo >= " + data(wpisZakupu->GetWaznyOd()) + nl;
    sql += " ) or ( \r\n";
    sql += "   W.HarmTyp = 1" + nl;
    sql += "   and W.WaznyOd <= " + data(wpisSprzedazy->GetWaznyDo()) + nl;
    sql += "   and W.WaznyDo >= " + data(wpisSprzedazy->GetWaznyOd()) + nl;
    sql += " )) \r\n";
  } else {
    TDmTRVHarmWpis* okres = zakup ? wpisZakupu : wpisSprzedazy;
    sql += AnsiString(" and W.HarmTyp in (") + (zakup ? "3" : "") + (zakup && sprzedaz ? ", " : "") +
           (sprzedaz ? "1" : "") + ")" + nl;
    // Two periods overlap when each starts no later than the other ends. Shared ends count: with
    // this plan running from the 1st to the 10th, a promotion from the 10th to the 20th is found.
    sql += " and W.WaznyOd <= " + data(okres->GetWaznyDo()) + nl;
    sql += " and W.WaznyDo >= " + data(okres->GetWaznyOd()) + nl;
  }
  // An entry already stored would otherwise be reported as competing with itself; a new one has no
  // stored record to leave out.
  if (zakup && !wpisZakupu->CzyNowy()) sql += " and W.HarmId <> " + IntToStr(wpisZakupu->GetId()) + nl;
  if (sprzedaz && !wpisSprzedazy->CzyNowy()) sql += " and W.HarmId <> " + IntToStr(wpisSprzedazy->GetId()) + nl;
  // From 255 goods up the list is left out of the query, which then also returns goods outside
  // this plan. The caller drops those by their missing row index.
  const bool listaTowarow = ileTowarow < kMaxTowarowWZapytaniu;
  if (listaTowarow) {
    sql += " and C.TowId in (";
    for (int i = 0; i < ileTowarow; ++i) sql += (i > 0 ? ", " : "") + IntToStr(KolejnoscTowarow->GetTowId(i));
    sql += ") \r\n";
  }
  return sql;
}

void TFmTRVFormularzHarmWpisu::SprawdzPowtorzonePromocje(bool zakup, bool sprzedaz) {
  TDmTRVHarmWpis* wpisZakupu = GetWpisZakupu();
  TDmTRVHarmWpis* wpisSprzedazy = GetWpisSprzedazy();
  // Without goods there is nothing another promotion could cover (and no goods list to ask for).
  if (KolejnoscTowarow->GetIlosc() == 0) return;
  const AnsiString sql = ZapytaniePowtorzonychPromocji(zakup, sprzedaz);

  // Owns the records, while the two lists hold bare pointers to them, so it must live until the
  // window has closed.
  std::vector<std::unique_ptr<TTRVPromocjaTowaru>> rekordy;
  // A null list means the side is out of scope, while an empty one means that nothing competing
  // was found on it.
  std::unique_ptr<TList> zakupy(zakup ? new TList() : nullptr);
  std::unique_ptr<TList> sprzedaze(sprzedaz ? new TList() : nullptr);
  {
    // The query lives in this block only, so it is gone before the window opens and waits for the
    // user.
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(sql);
    q.Open();

    // One entry speaks for both sides here, since the shop buttons give the purchase and the sale
    // entry the same set.
    TDmTRVHarmWpis* wzorzec = sprzedaz ? wpisSprzedazy : wpisZakupu;
    TVelSetOfIntegers sklepyWzorca;
    wzorzec->PodajSklepy(&sklepyWzorca);
    const bool narzucany = wzorzec->GetNarzucany();
    const bool rodzaj5 = Wykazy->Baza->RodzajProgramu() == kProgramZWyboremSklepow;
    // Entries ruled out as a whole. An entry returns once for each of its goods, and this spares
    // its later records the same checks.
    TVelSetOfIntegers wykluczone;
    std::map<int, std::unique_ptr<TVelSetOfIntegers>> sklepyWpisow;

    for (; !q.GetEof(); q.Next()) {
      const int harmId = q.FieldByName("HarmId")->GetAsInteger();
      if (wykluczone.Contains(harmId)) continue;
      const int towId = q.FieldByName("TowId")->GetAsInteger();
      const int pozycja = KolejnoscTowarow->IndeksTowaru(towId);
      // Needed for the query without a goods list, which brings in goods that have no row here.
      if (pozycja < 0) continue;
      const int typ = q.FieldByName("HarmTyp")->GetAsInteger();
      if (typ == 3) {
        // Being listed in a row isn't enough: the goods must be in the entry of the same kind, so
        // a row with sale prices alone can't compete with a purchase promotion.
        if (!zakup || !wpisZakupu->CzyTowarWpisany(towId)) continue;
      } else if (typ == 1) {
        if (!sprzedaz || !wpisSprzedazy->CzyTowarWpisany(towId)) continue;
      } else {
        continue;
      }
      if (rodzaj5) {
        const bool n = q.FieldByName("Opcje")->GetAsString().find('N') != std::string::npos;
        if (narzucany != n) {
          wykluczone.Add(harmId);
          continue;
        }
      }
      // An empty set puts no limit on shops: if ours is empty the test is skipped, and if the
      // other one is empty it meets any of ours. Otherwise one common shop is enough, so {1, 2}
      // competes with {2, 5} but not with {5}.
      if (!sklepyWzorca.GetIsEmpty()) {
        auto& sklepy = sklepyWpisow[harmId];
        // The shops are read at the entry's first record and reused for its other goods, instead
        // of a fresh read each time.
        if (!sklepy) {
          sklepy = std::make_unique<TVelSetOfIntegers>();
          WczytajSklepyWpisu(Wykazy, harmId, sklepy.get(), false);
        }
        bool wspolny = sklepy->GetIsEmpty();
        for (int i = 0; !wspolny && i < sklepy->GetCount(); ++i) wspolny = sklepyWzorca.Contains(sklepy->GetValues(i));
        if (!wspolny) {
          wykluczone.Add(harmId);
          continue;
        }
      }

      auto p = std::make_unique<TTRVPromocjaTowaru>();
      p->Pozycja = pozycja;
      p->TowId = towId;
      p->NazwaTowaru = q.FieldByName("NazwaTowaru")->GetAsString();
      p->Kod = q.FieldByName("KodTowaru")->GetAsString();
      const StawkaVat stawka = StawkaVatZPola(q.FieldByName("Stawka"));
      if (typ == 3) {
        // A purchase promotion has one price, which travels in the CenaDet pair; the other price
        // fields of the record are not filled on this path.
        wpisZakupu->PodajCene(towId, 1, p->CenaDet);
        p->InnaCenaDet = CenaZPolaLubBrak(q.FieldByName("CenaDet"));
      } else {
        wpisSprzedazy->PodajCene(towId, 1, p->CenaDet);
        wpisSprzedazy->PodajCene(towId, 4, p->CenaDod);
        wpisSprzedazy->PodajCene(towId, 3, p->CenaNoc);
        wpisSprzedazy->PodajCene(towId, 2, p->CenaHurt);
        p->InnaCenaDet = CenaZPolaLubBrak(q.FieldByName("CenaDet"));
        p->InnaCenaDod = CenaZPolaLubBrak(q.FieldByName("CenaDod"));
        p->InnaCenaNoc = CenaZPolaLubBrak(q.FieldByName("CenaNoc"));
        p->InnaCenaHurt = CenaZPolaLubBrak(q.FieldByName("CenaHurt"));
        if (CenySprzedazyBrutto)
          for (Extended* c : {&p->CenaDet, &p->CenaDod, &p->CenaNoc, &p->CenaHurt, &p->InnaCenaDet, &p->InnaCenaDod,
                              &p->InnaCenaNoc, &p->InnaCenaHurt})
            *c = TxfTools::Round(BruttoZNetto(stawka, *c), 2);
      }
      p->HarmId = harmId;
      p->WaznyOd = q.FieldByName("WaznyOd")->GetAsDateTime();
      p->WaznyDo = q.FieldByName("WaznyDo")->GetAsDateTime();
      p->Nazwa = q.FieldByName("Nazwa")->GetAsString();
      (typ == 3 ? zakupy : sprzedaze)->Add(p.get());
      // Moving the unique_ptr leaves the record where it is, so the pointer just added to the list
      // stays valid, also when the vector grows.
      rekordy.push_back(std::move(p));
    }
  }
  if ((!zakupy || zakupy->GetCount() == 0) && (!sprzedaze || sprzedaze->GetCount() == 0)) return;
  if (zakupy) zakupy->Sort(PorownajPromocje);
  if (sprzedaze) sprzedaze->Sort(PorownajPromocje);

  TVelSetOfIntegers zakupyDoUsuniecia, sprzedazeDoUsuniecia;
  TVelSetOfIntegers sklepyWpisu;
  GetWpis()->PodajSklepy(&sklepyWpisu);
  const AnsiString sklepy = EdSklepy->GetVisible() && !sklepyWpisu.GetIsEmpty() ? EdSklepy->GetText() : AnsiString();
  const int wynik = PokazPowtorzonePromocje(zakupy.get(), sprzedaze.get(), &zakupyDoUsuniecia, &sprzedazeDoUsuniecia,
                                            EdNazwa->GetText(), wpisZakupu->GetWaznyOd(), wpisZakupu->GetWaznyDo(),
                                            wpisSprzedazy->GetWaznyOd(), wpisSprzedazy->GetWaznyDo(), sklepy);
  // Results 1 and 4 carry out the chosen removals, and 2 and 4 then stop the save. The removals
  // come first, so after a 4 the user returns to a plan already trimmed.
  if (wynik == 1 || wynik == 4) {
    if (!zakupyDoUsuniecia.GetIsEmpty()) {
      wpisZakupu->UsunTowary(&zakupyDoUsuniecia);
      // With one side in scope, a goods dropped from its entry has no reason to keep its row. With
      // both, the row must stay while the other side still has prices.
      if (!sprzedaz) KolejnoscTowarow->UsunWiele(&zakupyDoUsuniecia);
    }
    if (!sprzedazeDoUsuniecia.GetIsEmpty()) {
      wpisSprzedazy->UsunTowary(&sprzedazeDoUsuniecia);
      if (!zakup) KolejnoscTowarow->UsunWiele(&sprzedazeDoUsuniecia);
    }
    // Only goods dropped on both sides lose their row: with {1, 2} dropped from purchase and {2,
    // 3} from sale, row 2 goes while 1 and 3 remain.
    if (zakup && sprzedaz && !zakupyDoUsuniecia.GetIsEmpty() && !sprzedazeDoUsuniecia.GetIsEmpty()) {
      TVelSetOfIntegers oba;
      for (int i = 0; i < zakupyDoUsuniecia.GetCount(); ++i)
        if (sprzedazeDoUsuniecia.Contains(zakupyDoUsuniecia.GetValues(i))) oba.Add(zakupyDoUsuniecia.GetValues(i));
      KolejnoscTowarow->UsunWiele(&oba);
    }
    // Ticks could refer to goods whose rows have just gone, so they are cleared before the state
    // and the title are rebuilt.
    ZaznaczoneTowary->Clear();
    OdswiezSiatke();
    UstawStan();
    UstawTytul();
  }
  if (wynik == 2 || wynik == 4) Abort();
  // The test from PrzedZapisem is made again because the removals above may have taken the last
  // goods out of a new pair.
  if (wpisZakupu->GetIloscTowarow() == 0 && wpisSprzedazy->GetIloscTowarow() == 0 && wpisZakupu->CzyNowy() &&
      wpisSprzedazy->CzyNowy()) {
    Ostrzez("Nie wprowadzono ani jednej zmiany cen.\r\nNie można zapisać nowego wpisu HZC", "Brak zmian cen");
    AktywujKontrolke(GrCeny);
    Abort();
  }
}
