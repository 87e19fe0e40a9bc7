#include "documents/Dtrvlirz.h"

#include "documents/Dtrvdok.h"
#include "framework/Utrvipcw.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

// The document columns that every row carries.
const char* const KolumnyCentrali = "select D.DokId, D.Aktywny, D.TypDok, D.NrDok, D.Data, D.DoZaplaty, D.Zaplacono,\r\n";
const char* const KolumnyRepliki =
    "select SD.SklepId, SD.SklepDokId, SD.DokId, SD.Aktywny, SD.TypDok, SD.NrDok, SD.Data, SD.DoZaplaty,\r\n"
    " SD.Zaplacono,\r\n";

}  // namespace

TDmTRVListaDokumentowRozliczen::TDmTRVListaDokumentowRozliczen(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowBase(owner, wykazy, false) {
  for (int n : {1, 21, 22, 23, 24, 46}) Kolumny.reset(n);
  FiltrAktywne = 2;
}

TFmTRVWykazElementow* TDmTRVListaDokumentowRozliczen::UtworzWykaz(std::uint8_t tryb) {
  (void)tryb;
  return nullptr;
}

bool TDmTRVListaDokumentowRozliczen::CzyRepliki() { return Dokument && Dokument->CzyKopiaZeSklepu(); }

void TDmTRVListaDokumentowRozliczen::PrzygotujSQL() {
  if (!Dokument || (Dokument->CzyNowy() && !CzyRepliki())) {
    // No stored links: the caller adds the rows.
    Query->SetOpenEmpty(true);
    return;
  }
  Query->GetSQL()->SetText(CzyRepliki() ? SQLRepliki(IntToStr(Dokument->SklepId), IntToStr(Dokument->SklepElementId))
                                        : SQLCentrali(IntToStr(Dokument->GetId())));
}

// ---------------------------------------------------------------- settled documents

TDmTRVListaDokumentowRozliczanych::TDmTRVListaDokumentowRozliczanych(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowRozliczen(owner, wykazy) {
  Query->GetFields()->Add("KolejnoscRozliczania", mftInteger);
}

Extended TDmTRVListaDokumentowRozliczanych::GetRozliczenie() { return KwotaZPola(Query->FieldByName("Rozliczenie")); }

void TDmTRVListaDokumentowRozliczanych::SetRozliczenie(Extended kwota) {
  UstawKwote(Query->FieldByName("Rozliczenie"), kwota);
}

bool TDmTRVListaDokumentowRozliczanych::CzyJakZapisane(int dokId) {
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->SetText("select Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza\r\n"
                       "where DokId = " + IntToStr(dokId) + "\r\n"
                       "order by DokId, Kolejnosc");
  q->Open();
  const int n = GetIlosc();
  int i = 0;
  for (q->First(); !q->GetEof() && i < n; q->Next(), ++i) {
    UstawIndeks(i);
    if (q->FieldByName("Kolejnosc")->GetAsInteger() != i + 1 || q->FieldByName("RozliczanyDokId")->GetAsInteger() != GetId() ||
        PorownajZaokraglone(4, KwotaZPola(q->FieldByName("Rozliczenie")), GetRozliczenie()) != 0)
      return false;
  }
  return i == n && q->GetEof();
}

void TDmTRVListaDokumentowRozliczanych::ZapiszRozliczenia(int dokId, bool aktywny, bool poprzedniAktywny,
                                                          bool zmieniony, bool nowy) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  const int n = GetIlosc();
  bool dodaj = true;
  if (nowy) {
    if (n == 0) return;
    dodaj = false;
    for (int i = 0; i < n && !dodaj; ++i) {
      UstawIndeks(i);
      dodaj = GetRozliczenie() != 0;
    }
  } else {
    if (!zmieniony && aktywny == poprzedniAktywny && CzyJakZapisane(dokId)) return;
    ZmienZaplacono(Wykazy, dokId, false, poprzedniAktywny);
    baza->ExecSQL("delete from Rozlicza where DokId = " + IntToStr(dokId));
  }
  for (int i = 0; i < n; ++i) {
    UstawIndeks(i);
    baza->ExecSQL("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie)\r\n"
                  "values (" + IntToStr(dokId) + ", " + IntToStr(i + 1) + ", " + IntToStr(GetId()) + ", " +
                  KwotaDoSQL(GetRozliczenie()) + ")");
  }
  if (dodaj) ZmienZaplacono(Wykazy, dokId, true, aktywny);
}

void ZmienZaplacono(TDmTRVWDWykazy* wykazy, int dokId, bool dodaj, bool aktywny) {
  TTRVBazaDanych* baza = wykazy->Baza;
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->SetText("select RozliczanyDokId, Rozliczenie from Rozlicza\r\n"
                       "where DokId = " + IntToStr(dokId) + "\r\n");
  q->Open();
  for (q->First(); !q->GetEof(); q->Next()) {
    AnsiString sql = "update Dok set\r\n";
    Extended x = KwotaZPola(q->FieldByName("Rozliczenie"));
    if (aktywny && x != 0) {
      if (!dodaj) x = -x;
      // Relative, so that concurrent settlements of one document all count.
      sql += x >= 0 ? " Zaplacono = round(Zaplacono + " + KwotaDoSQL(x) + ", 4)"
                    : " Zaplacono = round(Zaplacono - " + KwotaDoSQL(-x) + ", 4)";
      sql += ",\r\n";
    }
    sql += " Zmiana = getdate()\r\n"
           "where DokId = " + IntToStr(q->FieldByName("RozliczanyDokId")->GetAsInteger());
    baza->ExecSQL(sql);
  }
}

AnsiString TDmTRVListaDokumentowRozliczanych::SQLCentrali(const AnsiString& dokId) {
  return AnsiString(KolumnyCentrali) +
         " R.Kolejnosc as KolejnoscRozliczania, R.Rozliczenie\r\n"
         "from Rozlicza R, Dok D\r\n"
         "where D.DokId = R.RozliczanyDokId and R.DokId = " + dokId + "\r\n"
         "order by KolejnoscRozliczania asc";
}

AnsiString TDmTRVListaDokumentowRozliczanych::SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) {
  return AnsiString(KolumnyRepliki) +
         " SROZ.Kolejnosc as KolejnoscRozliczania, SROZ.Rozliczenie\r\n"
         "from SklepRozlicza SROZ, SklepDok SD\r\n"
         "where SD.SklepId = SROZ.RozliczanySklepId and SD.SklepDokId = SROZ.RozliczanySklepDokId\r\n"
         "and   SROZ.SklepId = " + sklepId + "\r\n"
         "and   SROZ.SklepDokId = " + sklepDokId + "\r\n"
         "order by KolejnoscRozliczania asc";
}

// ---------------------------------------------------------------- settling documents

TDmTRVListaDokumentowRozliczajacych::TDmTRVListaDokumentowRozliczajacych(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowRozliczen(owner, wykazy) {
  Query->GetFields()->Add("InneRozliczenia", mftExtended);
}

AnsiString TDmTRVListaDokumentowRozliczajacych::SQLCentrali(const AnsiString& dokId) {
  return AnsiString(KolumnyCentrali) +
         " R.Rozliczenie,\r\n"
         " (select sum(Rozliczenie) from Rozlicza R2\r\n"
         "  where R2.DokId = D.DokId\r\n"
         "  and   R2.RozliczanyDokId <> " + dokId + ") as InneRozliczenia\r\n"
         "from Rozlicza R, Dok D\r\n"
         "where D.DokId = R.DokId and R.RozliczanyDokId = " + dokId + "\r\n"
         "order by D.Data, D.DokId";
}

AnsiString TDmTRVListaDokumentowRozliczajacych::SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) {
  return AnsiString(KolumnyRepliki) +
         " SROZ.Rozliczenie,\r\n"
         " (select sum(Rozliczenie) from SklepRozlicza SROZ2\r\n"
         "  where SROZ2.SklepId = SD.SklepId and SROZ2.SklepDokId = SD.SklepDokId\r\n"
         "  and  (SROZ2.RozliczanySklepId <> " + sklepId + "\r\n"
         "  or    SROZ2.RozliczanySklepDokId <> " + sklepDokId + ")) as InneRozliczenia\r\n"
         "from SklepRozlicza SROZ, SklepDok SD\r\n"
         "where SD.SklepId = SROZ.SklepId and SD.SklepDokId = SROZ.SklepDokId\r\n"
         "and   SROZ.RozliczanySklepId = " + sklepId + "\r\n"
         "and   SROZ.RozliczanySklepDokId = " + sklepDokId + "\r\n"
         "order by SD.Data, SD.SklepId, SD.SklepDokId";
}
