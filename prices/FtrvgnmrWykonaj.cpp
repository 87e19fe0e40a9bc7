// The run of the group imposition of sales conditions and its entry from the
// goods list.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "prices/Dtrvmarz.h"
#include "prices/Ftrvgnmr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <memory>
#include <vector>

namespace {

const char* const kTytul = "Grupowe narzucanie warunków sprzedaży";
constexpr int kKodRejestru = 621;
// Changed goods per transaction; goods between two looks at the stop.
constexpr int kPartia = 20;
constexpr int kPrawo = 11;
constexpr int kParamCenyBrutto = 0;
constexpr int kParamPrzecenyVatOdWartosci = 89;

// One document of the run.
struct TDokumentPrzeceny {
  TDataModulePtr<TDmTRVDokument> Dokument;
};

// Margins, discounts and mark-ups are compared after rounding to four places, so 12.50001 against
// 12.5 counts as no change.
bool RozneModyfikatory(Extended a, Extended b) { return PorownajZaokraglone(4, a, b) != 0; }

// What one goods item changes, with the prices as held (gross in gross mode).
struct TZmianyTowaru {
  // A flag says that Zapisz writes the value; the prices are filled in whether or not their flag
  // is set. Oblicz works them out as held but turns them back to net before it returns, so Zapisz
  // gets net prices in either mode.
  bool Marza = false, CenaDet = false, Rabat = false, CenaHurt = false;
  bool Narzut = false, CenaNoc = false, CenaDod = false, CenaOtwarta = false;
  Extended Det = 0, Hurt = 0, Noc = 0, Dod = 0;
  std::uint8_t Otwarta = 0;
  bool Cokolwiek() const { return Marza || CenaDet || Rabat || CenaHurt || Narzut || CenaNoc || CenaDod || CenaOtwarta; }
};

// One run over the marked goods. Wykonaj sets up the helpers and the warehouse documents, then
// ZapiszTowary takes the goods one at a time: Oblicz reads the stored row and decides what
// changes, Zapisz writes it through the shared towar_ module and, when a retail price changed,
// DodajPozycje adds lines to the documents held in memory. ZapiszDokumenty saves those at the end.
class TNarzucanie {
public:
  TNarzucanie(TFmTRVGrupoweNarzucanieMarzy* d, TFmTRVProgress* p) : d_(d), p_(p), wykazy_(d->Wykazy) {}
  void Wykonaj();

private:
  void PrzygotujDokumenty();
  // False when the head office locks the item's sales prices or
  // neither the buffer nor the database holds the item.
  bool Oblicz(int towId, TZmianyTowaru& z);
  void Zapisz(int towId, const TZmianyTowaru& z);
  void DodajPozycje(int towId, Extended staraDet, Extended nowaDet);
  // The changed goods; partiami: each batch in a transaction of its own.
  void ZapiszTowary(bool partiami);
  void ZapiszDokumenty();

  TFmTRVGrupoweNarzucanieMarzy* d_;
  TFmTRVProgress* p_;
  TDmTRVWDWykazy* wykazy_;
  bool brutto_ = false;
  bool sklepSieci_ = false;
  // Indexed by price level minus one: 0 retail, 1 wholesale, 2 night.
  TDataModulePtr<TDmTRVMarzownik> marzownik_[3];
  TDataModulePtr<TDmTRVListaKodowWazonych> kodyWazone_;
  // Declared after kodyWazone_, whose raw pointer it is given in Wykonaj, so it is destroyed first
  // and does not outlive that list.
  TDataModulePtr<TDmTRVTowar> towar_;
  std::vector<TDokumentPrzeceny> dokumenty_;
  // The retail price's kind of documents: 0 none, 1..5 as OpcjaPrzeceny.
  int przeceny_ = 0;
};

// Two ways of committing follow from przeceny_. Without documents the goods go in batches, each
// with its own transaction; with documents one transaction spans all the goods, because the lines
// stay in memory until the end and have to be stored together with the prices they describe.
void TNarzucanie::Wykonaj() {
  p_->UstawTekst1("Grupowe ustalanie warunków sprzedaży");
  p_->UstawTekst2("");
  p_->UstawTekst3("");
  p_->UstawProcent(-1);
  TTRVBazaDanych* baza = wykazy_->Baza;
  brutto_ = wykazy_->GetParam(kParamCenyBrutto, true)->GetAsInteger() != 0;
  int nrSklepu = 0, iloscSklepow = 0;
  sklepSieci_ = wykazy_->CzySklepSieci(nrSklepu, iloscSklepow, false);
  // Logged before the run opens its own transactions, so rolling those back does not take the
  // entry away.
  baza->RejestrujZmiane(kKodRejestru, TekstRejestruNarzucania(d_), 0, -1, -1, "");

  for (int i = 0; i < 3; ++i) marzownik_[i].reset(UtworzMarzownik(wykazy_, static_cast<std::uint8_t>(i + 1)));
  kodyWazone_ = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy_, false);
  towar_ = MakeDataModule<TDmTRVTowar>(nullptr, wykazy_);

  // Documents are made only if the retail price can change, by entering it or by bringing it to an
  // ending, and the option is 1 to 5; any other option leaves przeceny_ at 0.
  if ((d_->WpisacCeneDet || d_->DociagnacCeneDet) && d_->OpcjaPrzeceny >= 1 && d_->OpcjaPrzeceny <= 5) {
    przeceny_ = d_->OpcjaPrzeceny;
    if (p_->CzyPrzerwano()) Abort();
    p_->UstawTekst2(przeceny_ <= 2 ? "Przygotowanie automatycznych zamrożeń przecen..."
                                   : "Przygotowanie automatycznych dokumentów przecen...");
    PrzygotujDokumenty();
  }
  p_->UstawTekst2("Odświeżanie bufora towarów...");
  wykazy_->OdswiezBuforTowarow(false);
  p_->UstawTekst2("Przygotowanie narzędzi zapisu towarów...");
  kodyWazone_->Odswiez();
  towar_->ListaKodowWazonych = kodyWazone_.get();

  p_->UstawTekst2("Analiza i modyfikacje kolejnych towarów...");
  if (przeceny_ == 0) {
    ZapiszTowary(true);
    p_->UstawProcent(-1);
    p_->UstawTekst2("");
    return;
  }
  // The new prices and their markdown documents commit together: a failure
  // takes back both, a stop keeps the goods done with their lines.
  TTRVTransakcja transakcja(baza);
  bool przerwano = false;
  try {
    ZapiszTowary(false);
  } catch (const EAbort&) {
    // A stop is held back here, not lost: the finished goods get their documents and are
    // committed, and then Abort is raised again for the caller. Another exception passes straight
    // out, skipping both the saving and the commit.
    przerwano = true;
  }
  p_->UstawProcent(-1);
  ZapiszDokumenty();
  transakcja.Zatwierdz();
  p_->UstawTekst2("");
  if (przerwano) Abort();
}

// Two counters run side by side: k counts goods looked at and times the stop check, wPartii counts
// goods changed and times the commit. If 15 of the first 20 goods change, a stop noticed at k = 20
// finds those 15 uncommitted and, with batches on, they are rolled back.
void TNarzucanie::ZapiszTowary(bool partiami) {
  TTRVBazaDanych* baza = wykazy_->Baza;
  const TVelSetOfIntegers* towary = d_->Towary;
  const int ile = towary ? towary->GetCount() : 0;
  int wPartii = 0;
  bool otwarta = false;
  try {
    for (int k = 0; k < ile; ++k) {
      if (k % kPartia == 0) {
        if (p_->CzyPrzerwano()) Abort();
        p_->UstawProcent(k * 100 / ile);
      }
      const int towId = towary->GetValues(k);
      // The goods row is read in the transaction that writes it: the prices
      // stored follow the stored row, whatever another program committed
      // meanwhile (without batches the caller's transaction is open).
      if (partiami && !otwarta) {
        baza->StartTransakcji();
        otwarta = true;
      }
      TZmianyTowaru z;
      if (!Oblicz(towId, z) || !z.Cokolwiek()) continue;
      ++wPartii;
      Zapisz(towId, z);
      // A full batch is committed at once, so that a stop keeps it.
      if (partiami && wPartii == kPartia) {
        otwarta = false;
        baza->KoniecTransakcji();
        wPartii = 0;
      }
    }
    // The last batch may be short, or hold no change at all when the remaining goods were skipped;
    // the open transaction still has to be ended.
    if (otwarta) {
      otwarta = false;
      baza->KoniecTransakcji();
      wPartii = 0;
    }
  } catch (...) {
    // Stop and error both come through here. Without batches otwarta stays false and the rollback
    // is left to the transaction opened in Wykonaj.
    if (otwarta && baza->GetCzyWTransakcji()) baza->WycofTransakcji();
    throw;
  }
}

// Builds one document for every warehouse in the table; nothing is saved yet. Kinds 1 and 2 give
// type 19 (freeze), 3 to 5 give type 18 (markdown), and ZapiszDokumenty later drops the ones that
// got no lines.
void TNarzucanie::PrzygotujDokumenty() {
  TKMQuery q;
  wykazy_->Baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select MagId from Magazyn order by MagId");
  q.Open();
  const bool zamrozenie = przeceny_ <= 2;
  for (; !q.GetEof(); q.Next()) {
    TDokumentPrzeceny dp;
    dp.Dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy_);
    TDmTRVDokument* dok = dp.Dokument.get();
    dok->SetTypDok(zamrozenie ? 19 : 18);
    dok->SetMagId(q.FieldByName("MagId")->GetAsInteger());
    dok->SetPoziomCen(1);
    dok->SetCzyOpcja3(true);
    if (zamrozenie) {
      dok->SetCzyOpcja1(false);
      dok->SetOpcja2(0);
      dok->SetNumerReczny("Auto");
    } else {
      dok->SetOpcja2(1);
    }
    dokumenty_.push_back(std::move(dp));
  }
}

// The order matters: the stored row, the retail price, then wholesale and night, which may build
// on the new retail price, then the extra price, which may copy one of those three. The caller
// needs an open transaction, or the update lock ends with the select. True does not mean a change;
// the caller also asks Cokolwiek.
bool TNarzucanie::Oblicz(int towId, TZmianyTowaru& z) {
  TFmTRVGrupoweNarzucanieMarzy* d = d_;
  const bool m = d->WszystkieCenySpLiczoneOdCenyZak;
  Extended cenaEw = 0, staraDet = 0, staraHurt = 0, staraNoc = 0, staraDod = 0;
  Extended marza = 0, hurt = 0, noc = 0;
  StawkaVat stawka = 0;
  std::uint8_t staraOtwarta = 0;
  {
    // The row as stored, locked for the write that follows; a goods item
    // gone meanwhile has no prices to start from.
    TKMQuery q;
    wykazy_->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select * from Towar with (updlock) where TowId = " + IntToStr(towId));
    q.Open();
    if (q.GetIsEmpty()) return false;
    q.First();
    auto pole = [&q](const char* nazwa) { return q.FieldByName(nazwa); };
    // Three conditions together lock the item: the shop belongs to a chain, CKU is not blank and
    // BlokCenSp is not zero. Such goods are left out whole, margins and open-price mode included.
    if (sklepSieci_ && !Trim(pole("CKU")->GetAsString()).empty() && pole("BlokCenSp")->GetAsInteger() != 0)
      return false;
    cenaEw = CenaZPola(pole("CenaEw"));
    stawka = StawkaVatZPola(pole("Stawka"));
    // Brings a net field to the form used for comparing: in gross mode a net 10.00 at 23% VAT
    // becomes 12.30, in net mode it is just rounded to 2 places.
    auto cena = [&](const char* nazwa) {
      const Extended x = CenaZPola(pole(nazwa));
      return TxfTools::Round(brutto_ ? BruttoZNetto(stawka, x) : x, 2);
    };
    staraDet = cena("CenaDet");
    staraHurt = cena("CenaHurt");
    staraNoc = cena("CenaNoc");
    staraDod = cena("CenaDod");
    const int otwarta = pole("CenaOtwarta")->GetAsInteger();
    staraOtwarta = otwarta == 1 || otwarta == 2 ? static_cast<std::uint8_t>(otwarta) : 0;
    if (d->WpisacMarze) marza = OdczytajMarzeZPol(pole("Marza"), pole("OpcjaMarzy"), d->Marza.Opcja != 0);
    if (d->WpisacRabat)
      hurt = m ? OdczytajMarzeZPol(pole("HurtRabat"), pole("OpcjaRabatu"), d->MarzaHurt.Opcja != 0)
               : OdczytajRabatZPol(pole("HurtRabat"), pole("OpcjaRabatu"), d->Rabat.Opcja != 0);
    if (d->WpisacNarzut)
      noc = m ? OdczytajMarzeZPol(pole("NocNarzut"), pole("OpcjaNarzutu"), d->MarzaNoc.Opcja != 0)
              : OdczytajNarzutZPol(pole("NocNarzut"), pole("OpcjaNarzutu"), d->Narzut.Opcja != 0);
  }

  // Prices as held: a net result is shown gross before it is rounded.
  auto zNetto = [&](Extended netto) { return TxfTools::Round(brutto_ ? BruttoZNetto(stawka, netto) : netto, 2); };
  auto doNetto = [&](Extended x) { return brutto_ ? NettoZBrutto(stawka, x) : x; };
  // The margin table is given a net price, so a held price goes to net, through the table and back
  // to the held form.
  auto dociagnij = [&](int poziom, Extended x) {
    return zNetto(marzownik_[poziom - 1]->DociagnijCene(stawka, doNetto(x), cenaEw));
  };

  z.Marza = d->WpisacMarze && RozneModyfikatory(marza, d->Marza.GetWartosc());
  z.Det = staraDet;
  bool det = false;
  // Without a purchase price there is nothing to put the margin on, so the old price stands and
  // may still be brought to an ending below.
  if (d->WpisacCeneDet && cenaEw > 0) {
    z.Det = zNetto(d->Marza.ObliczCene(cenaEw));
    det = true;
  }
  if (d->DociagnacCeneDet) {
    z.Det = dociagnij(1, z.Det);
    det = true;
  }
  z.CenaDet = det && !d->MarginesDet.CzyWMarginesie(true, true, staraDet, z.Det, stawka, false);

  // The wholesale or night price (poziom 2, 3): in margin pricing from the
  // purchase price by the level's margin, else from the new retail price by
  // its discount or mark-up; then to the margin table's ending when asked.
  // zapisac: changed, and by more than the level's change margin.
  auto cenaPoziomu = [&](int poziom, Extended stara, bool wpisac, const TTRVMarza& marzaPoziomu,
                         const auto& modyfikator, bool dociagnac, const TTRVMarginesZmianyCen& margines,
                         Extended& cena, bool& zapisac) {
    cena = stara;
    bool zmieniona = false;
    // Margin pricing needs a purchase price above 0, discount or mark-up pricing a retail price
    // above 0. The latter starts from z.Det, which is already in held form, so it is rounded
    // without the net-to-gross step.
    if (wpisac && (m ? cenaEw > 0 : z.Det > 0)) {
      cena = m ? zNetto(marzaPoziomu.ObliczCene(cenaEw)) : TxfTools::Round(modyfikator.ObliczCene(z.Det), 2);
      zmieniona = true;
    }
    if (dociagnac) {
      cena = dociagnij(poziom, cena);
      zmieniona = true;
    }
    zapisac = zmieniona && !margines.CzyWMarginesie(true, true, stara, cena, stawka, false);
  };
  z.Rabat = d->WpisacRabat && RozneModyfikatory(hurt, m ? d->MarzaHurt.GetWartosc() : d->Rabat.GetWartosc());
  cenaPoziomu(2, staraHurt, d->WpisacCeneHurt, d->MarzaHurt, d->Rabat, d->DociagnacCeneHurt, d->MarginesHurt, z.Hurt,
              z.CenaHurt);
  z.Narzut = d->WpisacNarzut && RozneModyfikatory(noc, m ? d->MarzaNoc.GetWartosc() : d->Narzut.GetWartosc());
  cenaPoziomu(3, staraNoc, d->WpisacCeneNoc, d->MarzaNoc, d->Narzut, d->DociagnacCeneNoc, d->MarginesNoc, z.Noc,
              z.CenaNoc);

  // Indexed by the dialog's choice: 0 keeps the extra price, 1 to 3 take the old retail, wholesale
  // or night price, 4 to 6 the new ones. Choice 5, say, copies z.Hurt. The test for 6 keeps a
  // larger value from reading past the array.
  const Extended dodatkowe[] = {staraDod, staraDet, staraHurt, staraNoc, z.Det, z.Hurt, z.Noc};
  z.Dod = d->OpcjaCenyDod <= 6 ? dodatkowe[d->OpcjaCenyDod] : staraDod;
  z.CenaDod = d->OpcjaCenyDod >= 1 && d->OpcjaCenyDod <= 6 && PorownajKwoty(z.Dod, staraDod) != 0;

  // Choices 1 to 3 stand for stored values 0 to 2, so choice 3 gives 2; choice 0 or one above 3
  // keeps the stored mode.
  z.Otwarta = d->OpcjaCenyOtwartej >= 1 && d->OpcjaCenyOtwartej <= 3
                  ? static_cast<std::uint8_t>(d->OpcjaCenyOtwartej - 1)
                  : staraOtwarta;
  z.CenaOtwarta = z.Otwarta != staraOtwarta;

  // From here on the prices are net, as the fields are. This comes last because the comparisons
  // above work on held prices.
  if (brutto_) {
    z.Det = NettoZBrutto(stawka, z.Det);
    z.Hurt = NettoZBrutto(stawka, z.Hurt);
    z.Noc = NettoZBrutto(stawka, z.Noc);
    z.Dod = NettoZBrutto(stawka, z.Dod);
  }
  return true;
}

void TNarzucanie::Zapisz(int towId, const TZmianyTowaru& z) {
  TFmTRVGrupoweNarzucanieMarzy* d = d_;
  const bool m = d->WszystkieCenySpLiczoneOdCenyZak;
  TDmTRVTowar* t = towar_.get();
  t->Wczytaj(towId);
  // Taken before the setters below, since the document line needs the price from before the
  // change.
  const Extended staraDet = t->GetCenaDet();
  if (z.Marza) t->SetMarza(d->Marza.GetWartosc());
  if (z.CenaDet) t->SetCenaDet(z.Det);
  if (z.Rabat) {
    if (m)
      t->SetMarzaHurt(d->MarzaHurt.GetWartosc());
    else
      t->SetHurtRabat(d->Rabat.GetWartosc());
  }
  if (z.CenaHurt) t->SetCenaHurt(z.Hurt);
  if (z.Narzut) {
    if (m)
      t->SetMarzaNoc(d->MarzaNoc.GetWartosc());
    else
      t->SetNocNarzut(d->Narzut.GetWartosc());
  }
  if (z.CenaNoc) t->SetCenaNoc(z.Noc);
  if (z.CenaDod) t->SetCenaDod(z.Dod);
  if (z.CenaOtwarta) t->SetCenaOtwarta(z.Otwarta);
  t->Zapisz();
  if (z.CenaDet && przeceny_ != 0) DodajPozycje(towId, staraDet, z.Det);
}

// Adds the item to the documents of the warehouses, with the stock passed as a quantity. With a
// stock of -3, kinds 1 and 3 skip the warehouse, kind 4 uses 0, and kinds 2 and 5 take -3 as it
// is.
void TNarzucanie::DodajPozycje(int towId, Extended staraDet, Extended nowaDet) {
  TDmTRVTowar* t = towar_.get();
  const bool zamrozenie = przeceny_ <= 2;
  for (TDokumentPrzeceny& dp : dokumenty_) {
    TDmTRVDokument* dok = dp.Dokument.get();
    const int magId = dok->GetMagId();
    // Every warehouse gets its stock, whichever warehouses the user sees.
    Extended stan = t->GetStanMagazynuBezFiltra(magId, false);
    if ((przeceny_ == 1 || przeceny_ == 3) && stan <= 0) continue;
    if (przeceny_ == 4 && stan < 0) stan = 0;
    TDmTRVPozycjeDok* linie = dok->GetPozycje();
    linie->DodajPozycje(towId);
    linie->UstawZTowaru(t, magId, false);
    // towar_ already carries the new retail price, so the old one is put on the line after
    // UstawZTowaru; the new one follows as the last argument of UstawIloscICeny.
    linie->SetCenaDet(staraDet);
    linie->SetPoziomCen(1, staraDet);
    linie->SetTypPoz(zamrozenie ? 0 : 6);
    linie->UstawIloscICeny(t->GetCenaEw(), stan, 0, nowaDet);
  }
}

void TNarzucanie::ZapiszDokumenty() {
  if (dokumenty_.empty()) return;
  p_->UstawTekst2(przeceny_ <= 2 ? "Zapis automatycznych zamrożeń przecen"
                                 : "Zapis automatycznych dokumentów przeceny...");
  std::vector<TDokumentPrzeceny> dokumenty = std::move(dokumenty_);
  dokumenty_.clear();
  for (TDokumentPrzeceny& dp : dokumenty) {
    TDmTRVDokument* dok = dp.Dokument.get();
    TDmTRVPozycjeDok* linie = dok->GetPozycje();
    if (linie->GetLiczbaPozycji() == 0) continue;
    if (dok->GetTypDok() == 18) {
      dok->SetCzyOpcja4(wykazy_->GetParam(kParamPrzecenyVatOdWartosci, true)->GetAsInteger() != 0);
      linie->PrzeliczDokument(false, nullptr, 0);
      // Needs the sums from PrzeliczDokument just above. With 100 + 23 against a retail 110 +
      // 25.30 the total is -12.30.
      dok->SetRazem((dok->GetNetto() + dok->GetPodatek()) - (dok->GetNettoDet() + dok->GetPodatekDet()));
    }
    dok->Zapisz();
  }
}

}  // namespace

void WykonajGrupoweNarzucanie(TFmTRVGrupoweNarzucanieMarzy* dialog, TFmTRVProgress* postep) {
  TNarzucanie(dialog, postep).Wykonaj();
}

// True says that the run was started, not that it finished: a stopped run shows the warning and
// returns true too.
bool GrupoweNarzucanieWarunkowSprzedazy(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary) {
  if (!wykazy->Baza->GetUprawnienia()->Contains(kPrawo)) return false;
  auto dialog = std::make_unique<TFmTRVGrupoweNarzucanieMarzy>(nullptr, wykazy, towary);
  TFmTRVGrupoweNarzucanieMarzy* d = dialog.get();
  if (!d->Pokaz()) return false;
  if (UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { WykonajGrupoweNarzucanie(d, postep); }))
    Application->MessageBox("Operacja zakończona pomyślnie", kTytul, MB_OK | MB_ICONINFORMATION);
  else
    Application->MessageBox("Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona.", kTytul,
                            MB_OK | MB_ICONWARNING);
  return true;
}
