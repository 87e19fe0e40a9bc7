#include "devices/Utrvopka.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvlika.h"
#include "devices/Utrvparst.h"
#include "devices/Utrvster.h"
#include "devices/Utrvzlec.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

AnsiString Kod(TMConfig* parametry, const char* nazwa, const char* const (&kody)[4]) {
  if (!parametry) return {};
  TMCfgParam* p = parametry->FindParam(nazwa);
  if (!p) return {};
  const int v = StrToIntDef(Trim(p->GetValue()), -1);
  return v >= 0 && v <= 3 ? AnsiString(kody[v]) : AnsiString();
}

}  // namespace

AnsiString TekstRodzajuTransmisji(TMConfig* parametry) {
  static const char* const kody[4] = {"OTW_ZM_F", "ZAM_ZM_F", "WSZYST_T", "ZM_LISTY"};
  return Kod(parametry, "RodzajTransmisji", kody);
}

AnsiString TekstPoziomuCen(TMConfig* parametry) {
  static const char* const kody[4] = {"det.", "hurt.", "noc.", "dod."};
  return Kod(parametry, "PoziomCen", kody);
}

namespace {

const char* const NL = "\r\n";

// The words of an order kind in the pending-order question; "" for none.
const char* SlowaZlecenia(int typ) {
  switch (typ) {
    case 0: return " testu połączenia";
    case 1: return " eksportu";
    case 2: return " importu sprzedaży";
    case 3: return " importu paragonu";
    case 7: return " specjalne";
    default: return "";
  }
}

// Restores the screen cursor it found.
struct KursorZajetosci {
  TCursor poprzedni;
  KursorZajetosci() : poprzedni(Screen->GetCursor()) { Screen->SetCursor(crHourGlass); }
  ~KursorZajetosci() { Screen->SetCursor(poprzedni); }
};

void RejestrujZlecenie(TTRVBazaDanych* baza, const TTRVZlecenieSerKas& z, TMConfig* parametry) {
  int kod = 0;
  AnsiString tekst;
  switch (z.Typ) {
    case 0: kod = 542; break;
    case 1: kod = 543; tekst = TekstRodzajuTransmisji(parametry); break;
    case 2: kod = 544; break;
    case 3: {
      kod = 545;
      TMCfgParam* p = parametry ? parametry->FindParam("DataParagonu") : nullptr;
      if (p && !Trim(p->GetValue()).empty())
        tekst = vcl::utf8::Left(AnsiString(TdtTools::ToString(p->GetAsDateTime(), 13)), 8);
      break;
    }
    case 7: kod = 541; tekst = IntToStr(z.Parametr) + " - " + z.Opis; break;
    default: return;
  }
  baza->RejestrujZmiane(kod, tekst, 6, z.KasaId, -1, "");
}

}  // namespace

void UtworzZleceniaSerKas(TDmTRVWDWykazy* wykazy, std::uint8_t typ, TVelSetOfIntegers* urzadzenia,
                          const AnsiString& tekst, int numer, TMConfig* parametry, TStringList* zlecenia) {
  if (zlecenia) zlecenia->Clear();
  KursorZajetosci kursor;
  TTRVBazaDanych* baza = wykazy->Baza;
  const int ile = urzadzenia ? urzadzenia->GetCount() : 0;
  TTRVListaZlecenSerKas oczekujace(baza);
  oczekujace.Filtr = 7;
  oczekujace.Typy = 0;
  oczekujace.DodajTyp(typ);
  bool uniewazniaj = false;
  // The orders to cancel, by device; cancelled with the writing of the new ones.
  std::vector<std::pair<int, AnsiString>> doUniewaznienia;
  for (int i = 0; i < ile; ++i) {
    oczekujace.KasaId = urzadzenia->GetValues(i);
    oczekujace.Odswiez();
    if (oczekujace.GetIlosc() == 0) continue;
    if (!uniewazniaj) {
      AnsiString pytanie = "Są już oczekujące zlecenia" + AnsiString(SlowaZlecenia(typ)) +
                           (ile == 1 ? " dla tego urządzenia." : " dla wybranych urządzeń.") + NL +
                           "Czy unieważnić teraz te wcześniejsze zlecenia ?";
      if (typ == 3) pytanie += AnsiString(NL) + "Uwaga: ktoś na innym stanowisku może czekać na paragon z kasy !";
      const UINT domyslny = typ == 7 ? MB_DEFBUTTON3 : typ == 3 ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
      Screen->SetCursor(crDefault);
      const int odp = Application->MessageBox(pytanie, "Co z wcześniejszymi zleceniami ?",
                                              MB_YESNOCANCEL | MB_ICONQUESTION | domyslny);
      Screen->SetCursor(crHourGlass);
      if (odp == IDNO) break;
      if (odp != IDYES) Abort();
      uniewazniaj = true;
    }
    for (int j = 0; j < oczekujace.GetIlosc(); ++j)
      doUniewaznienia.emplace_back(oczekujace.KasaId, oczekujace.GetZlecId(j));
  }
  // All or nothing: a new order that cannot be written leaves the earlier ones waiting.
  TTRVTransakcja transakcja(baza);
  try {
    for (const auto& [kasaId, zlecId] : doUniewaznienia) {
      std::uint8_t rodzaj = 0;
      UniewaznijZlecenie(baza, kasaId, zlecId, rodzaj);
    }
    for (int i = 0; i < ile; ++i) {
      TTRVZlecenieSerKas z(urzadzenia->GetValues(i), tekst, numer, typ);
      z.Zapisz(baza, 1, parametry);
      RejestrujZlecenie(baza, z, parametry);
      if (zlecenia) zlecenia->Add(z.ZlecId);
    }
    transakcja.Zatwierdz();
  } catch (...) {
    // The orders went back with the transaction: none of them is named.
    if (zlecenia) zlecenia->Clear();
    throw;
  }
}

namespace {

// Runs dzialanie on every row of the list without repainting; the list's
// row is put back afterwards.
template <typename Dzialanie>
bool SzukajWiersza(TDmTRVListaKas* lista, Dzialanie dzialanie) {
  TKMQuery* q = lista->Query;
  if (!q->GetActive()) return false;
  q->BeginScrollUpdate();
  const int pozycja = q->GetPosition();
  bool znaleziony = false;
  try {
    for (q->First(); !q->GetEof() && !znaleziony; q->Next()) znaleziony = dzialanie(q);
  } catch (...) {
    if (pozycja >= 0 && pozycja < q->GetCount()) q->SetPosition(pozycja);
    q->EndScrollUpdate();
    throw;
  }
  if (pozycja >= 0 && pozycja < q->GetCount()) q->SetPosition(pozycja);
  q->EndScrollUpdate();
  return znaleziony;
}

}  // namespace

bool CzyJestUrzadzenieZeSterownikiem(TDmTRVListaKas* lista, const AnsiString& kod, TVelSetOfIntegers* idy) {
  const AnsiString szukany = Trim(kod);
  return SzukajWiersza(lista, [&](TKMQuery* q) {
    if (idy && !idy->Contains(q->FieldByName("KasaId")->GetAsInteger())) return false;
    return SameText(Trim(q->FieldByName("Typ")->GetAsString()), szukany);
  });
}

void PokazParametryOperacji(TDmTRVListaKas* lista, TMCfgGrid* siatka, TVelSetOfIntegers* zaznaczone) {
  TMConfig* cfg = lista->CfgKontekst;
  TMCfgParam* biezacy = siatka ? siatka->RowToParam(siatka->GetRow()) : nullptr;
  const int op = lista->Operacja;
  const int ile = zaznaczone ? zaznaczone->GetCount() : 0;
  bool drukarka = false;
  if (op == 10 && ile == 1) {
    const int id = zaznaczone->GetValues(0);
    SzukajWiersza(lista, [&](TKMQuery* q) {
      if (q->FieldByName("KasaId")->GetAsInteger() != id) return false;
      drukarka = q->FieldByName("Rodzaj")->GetAsInteger() == 3;
      return true;
    });
  }
  TMCfgParams* params = cfg->GetParams();
  params->BeginUpdate();
  try {
    for (int i = 0; i < params->GetCount(); ++i) {
      TMCfgParam* p = params->GetParams(i);
      auto jest = [&](std::initializer_list<const char*> nazwy) {
        for (const char* x : nazwy)
          if (p->HasName(x)) return true;
        return false;
      };
      bool widoczny = false;
      if (jest({"RodzajTransmisji"}))
        widoczny = op == 6 && ile > 0;
      else if (jest({"DataParagonu"}))
        widoczny = op == 10 && ile > 0;
      else if (jest({"IdParagonuWBazie", "NumerParagonu", "NumerSystemowy"}))
        widoczny = op == 10 && drukarka;
      else if (jest({"PoziomCen"}))
        widoczny = op == 12;
      else if (jest({"SprawdzanieEksportuAutomatycznego", "WstrzymanieEksportuAutomatycznego",
                     "ProbPrzedBuforowaniemOdrzucenKasa", "ProbPrzedBuforowaniemOdrzucenWaga",
                     "ProbPrzedBuforowaniemOdrzucenSprawdzarka", "IleMinutBuforowaniaOdrzuconych"}))
        widoczny = op == 7;
      else if (jest({"OkresImportuAutomatycznego"}))
        widoczny = op == 9;
      else if (jest({"OkresImportuLicznikow"}))
        widoczny = op == 13;
      p->SetVisible(widoczny);
    }
    const int nr = NrKonfiguracjiOperacjiUrzadzen(op);
    TList* sterowniki = lista->Wykazy ? lista->Wykazy->ListaSterownikow : nullptr;
    if (nr != 0 && sterowniki)
      for (int i = 0; i < sterowniki->GetCount(); ++i) {
        auto* s = static_cast<TTRVSterownik*>(sterowniki->Get(i));
        if (!s || !(s->Typ() == 1 || s->Typ() == 2 || s->Typ() == 6 || s->Typ() == 11)) continue;
        if (CzyJestUrzadzenieZeSterownikiem(lista, s->NazwaKodowa, zaznaczone))
          PokazParametrySterownika(s, cfg, nr);
      }
  } catch (...) {
    params->EndUpdate();
    throw;
  }
  params->EndUpdate();
  if (!siatka) return;
  const int wiersz = biezacy && biezacy->GetVisible() ? biezacy->GetVisibleIndex() : 0;
  if (wiersz >= 0 && wiersz < siatka->GetRows()) siatka->SetRow(wiersz);
}

void ZnajdzParagonyWgNumeruSystemowego(TDmTRVWDWykazy* wykazy, int numerSystemowy, TVelSetOfIntegers* wynik,
                                       int numerKasy, TDateTime data) {
  wynik->Clear();
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->Baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("SELECT D.DokId FROM Dok D, TekstDok TD WHERE D.Data = " +
                       AnsiString(TdtTools::ToDBField(data, 10)) + " AND D.TypDok = 21 AND D.DokId = TD.DokId" +
                       " AND TD.Znaczenie = 16 AND TD.Tekst like 'RT;" + IntToStr(numerKasy) + ";" +
                       IntToStr(numerSystemowy) + ";%' ");
  q->Open();
  for (q->First(); !q->GetEof(); q->Next()) wynik->Add(q->GetFields()->GetField(0)->GetAsInteger());
}

void ZnajdzParagonyWgNumeru(TDmTRVWDWykazy* wykazy, int numer, TVelSetOfIntegers* wynik, TDateTime data) {
  wynik->Clear();
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->Baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("SELECT DokId FROM Dok WHERE Data = " + AnsiString(TdtTools::ToDBField(data, 10)) +
                       " AND Param1 = " + IntToStr(numer) + " AND TypDok = 21");
  q->Open();
  for (q->First(); !q->GetEof(); q->Next()) wynik->Add(q->GetFields()->GetField(0)->GetAsInteger());
}
