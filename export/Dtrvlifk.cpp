#include "export/Dtrvlifk.h"

#include "export/Ftrvlifk.h"

#include "framework/Kskladn.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"

namespace {

const char* const NL = "\r\n";

}  // namespace

TDmTRVListaFakturNierozliczonychFK::TDmTRVListaFakturNierozliczonychFK(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                                       int centrala)
    : TDmTRVListaFakturNierozliczonych(owner, wykazy),
      Centrala(centrala),
      FiltrFormPlatnosci(std::make_unique<TLkSkladniki>()) {
  RodzajePlatnosci.reset();
}

TDmTRVListaFakturNierozliczonychFK::~TDmTRVListaFakturNierozliczonychFK() = default;

TFmTRVWykazElementow* TDmTRVListaFakturNierozliczonychFK::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazFakturNierozliczonychFK(nullptr, this, tryb, Wykazy, Centrala);
}

AnsiString TDmTRVListaFakturNierozliczonychFK::KodyFormPlatnosci() {
  AnsiString kody;
  auto dodaj = [&kody](int kod) {
    if (!kody.empty()) kody += ", ";
    kody += IntToStr(kod);
  };
  if (WgFiltraFormPlatnosci) {
    const int ilosc = FiltrFormPlatnosci->GetIloscSkladnikow();
    for (int id = 0; id < ilosc; ++id)
      if (FiltrFormPlatnosci->GetStan(id) != 0) dodaj(id);
  } else {
    for (int kod = 0; kod < static_cast<int>(RodzajePlatnosci.size()); ++kod)
      if (RodzajePlatnosci.test(static_cast<std::size_t>(kod))) dodaj(kod);
  }
  return kody;
}

void TDmTRVListaFakturNierozliczonychFK::PrzygotujSQL() {
  // No payment form chosen: nothing can be listed, and nothing at all is
  // asked of the database (not even the user's warehouses).
  const AnsiString kody = KodyFormPlatnosci();
  if (kody.empty()) {
    Query->SetOpenEmpty(true);
    return;
  }
  // The document-list statement itself: the unpaid list's own conditions
  // do not apply to an export.
  TDmTRVListaDokumentowBase::PrzygotujSQL();
  const bool repliki = CzyRepliki();
  const AnsiString p = repliki ? "SD." : "D.";

  // Supplier invoices and their corrections are due from DataDod.
  AnsiString pola = p + "FormaPlat," + NL + " (case" + NL + "  when " + p + "TypDok in (31, 32) then ";
  if (RodzajSerwera() == 3)
    pola += "        cast(" + p + "DataDod as date) + " + p + "TerminPlat" + NL + "  else cast(" + p +
            "Data as date) + " + p + "TerminPlat" + NL;
  else
    pola += "dateadd(day, " + p + "TerminPlat, " + p + "DataDod)" + NL + "  else dateadd(day, " + p + "TerminPlat, " +
            p + "Data)" + NL;
  pola += "  end) as DataPlat,";
  Query->ParamByName("DodatkowePola")->SetAsString(pola);

  // Amounts are compared by their difference rounded to 4 places, so parts
  // that add up to the whole with floating-point noise settle it.
  AnsiString warunki;
  if (GetFiltrKontrahenta() < 0)
    warunki += repliki ? AnsiString("and SD.SklepKontrId is not null") + NL
                       : AnsiString("and exists (select Top 1 DK.KontrId from DokKontr DK where DK.DokId = D.DokId)") +
                             NL;
  if (repliki)
    // A replica is paid also by what active head-office documents settle
    // against its pointer document (65).
    warunki += AnsiString("and round(SD.DoZaplaty - (SD.Zaplacono") + NL +
               " + coalesce((select sum(CPR.Rozliczenie) from Dok DCPR, Rozlicza CPR, Dok CPRD" + NL +
               "                 where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0"
               " and DCPR.TypDok = 65 and DCPR.DokId = CPR.RozliczanyDokId), 0.0)), 4) <> 0" +
               NL;
  else
    warunki += AnsiString("and   round(D.DoZaplaty - (D.Zaplacono + coalesce(D.Kwota12, 0.0)), 4) <> 0") + NL;
  if (!LaczZobowiazania) warunki += " and   round(" + p + "Zaplacono-" + p + "DoZaplaty, 4) > 0" + NL;
  warunki += " and   " + p + "FormaPlat in (" + kody + ")" + NL;
  Query->ParamByName("DodatkoweWarunki")->SetAsString(warunki);

  if (TMField::IsTheSameName(Sortowanie, "DataPlat"))
    Query->ParamByName("KolejnoscSortowania")
        ->SetAsString(Rosnaco ? "DataPlat desc, " + p + "Data desc, " + p + "KolejnyWDniu desc"
                              : "DataPlat asc, " + p + "Data asc, " + p + "KolejnyWDniu asc");
  else if (TMField::IsTheSameName(Sortowanie, "FormaPlat"))
    Query->ParamByName("KolejnoscSortowania")
        ->SetAsString(Rosnaco ? "FormaPlat asc, " + p + "Data desc, " + p + "KolejnyWDniu desc"
                              : "FormaPlat desc, " + p + "Data asc, " + p + "KolejnyWDniu asc");
}

void TDmTRVListaFakturNierozliczonychFK::GetTypyDok(TTRVTypyDok& typy) {
  if (!Kompensaty) {
    TDmTRVListaFakturNierozliczonych::GetTypyDok(typy);
    return;
  }
  typy.reset();
  TypyRozliczane(typy);
}
