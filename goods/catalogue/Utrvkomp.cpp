/*
 * Stores goods sets through SQL text and keeps the goods that name them in step. A TTRVKomplet is
 * filled by Wczytaj or left new, edited through Nazwa and Tekst, and written by Zapisz, which
 * checks the name, re-points the goods, deletes the old rows and inserts the text packed into new
 * ones. The rows of a set are numbered without gaps, because both reading and deleting stop at the
 * first missing number. TTRVKomplety lists the sets from row 1 of each, so a set without that row
 * would not be seen.
 */
#include "goods/catalogue/Utrvkomp.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "goods/Utrvprtw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

namespace utf8 = vcl::utf8;

namespace {

// Zasob is shared: goods filters keep their rows there under another Tabela, so a statement
// without this value would reach foreign rows.
constexpr int kTabela = 1001;
constexpr int kUstawienieKompletow = 49;
constexpr size_t kDlugoscNazwy = 40;
constexpr size_t kDlugoscWiersza = 255;

AnsiString Literal(const AnsiString& t) { return TxTools::ToDBField(t, -1); }

// "Opis1".."Opis4" for setting 49, or empty when sets are not tied to goods.
AnsiString KolumnaKompletu(TDmTRVWDWykazy* wykazy) {
  // The number goes straight into a column name, so the range check also decides which columns the
  // SQL below can touch.
  const int n = wykazy->GetParam(kUstawienieKompletow, true)->GetAsInteger();
  if (n < 1 || n > 4) return {};
  return "Opis" + IntToStr(n);
}

void Wykonaj(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.ExecSQL();
}

// Selects one row of one set. The name is used as given, so a caller has to pass the normalised
// form, the one the rows are stored under.
AnsiString WarunekWiersza(int id, const AnsiString& nazwa) {
  return "where Tabela = " + IntToStr(kTabela) + " and Id = " + IntToStr(id) + " and Typ = " + Literal(nazwa);
}

}  // namespace

AnsiString NormalizujNazweKompletu(const AnsiString& nazwa) {
  // The second Trim matters when the cut falls just after a blank: 39 letters, a blank and more
  // text are cut to 40 characters ending in the blank, and then become the 39 letters.
  return Trim(utf8::Left(Trim(nazwa), kDlugoscNazwy));
}

bool CzyMoznaZmieniacKomplety(TDmTRVWDWykazy* wykazy) { return wykazy->Baza->GetUprawnienia()->Contains(PrawoEdycji); }

bool CzyKompletIstnieje(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa) {
  // Looking at row 1 is enough, since TTRVKomplet::Zapisz writes it even for an empty text.
  auto q =
      OtworzZapytanie(wykazy->Baza, "select Id from Zasob\r\n" + WarunekWiersza(1, NormalizujNazweKompletu(nazwa)));
  return !q->GetEof();
}

void SprawdzWolnaNazweKompletu(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa) {
  if (CzyKompletIstnieje(wykazy, nazwa)) throw ETRVWDError(2916);
}

int ZnajdzTowaryKompletu(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* ids, const AnsiString& nazwa) {
  ids->Clear();
  const AnsiString kolumna = KolumnaKompletu(wykazy);
  if (kolumna.empty()) return 0;
  auto q = OtworzZapytanie(
      wykazy->Baza, "select TowId from Towar\r\nwhere " + kolumna + " = " + Literal(NormalizujNazweKompletu(nazwa)));
  // The caller's set is filled while the query is open; it was emptied at the top, so ids from an
  // earlier call do not survive even when no column is tied.
  for (; !q->GetEof(); q->Next()) ids->Add(q->GetField(0)->GetAsInteger());
  return ids->GetCount();
}

void PrzypiszKompletTowarom(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* ids, const AnsiString& nazwa) {
  if (ids == nullptr || ids->GetIsEmpty()) return;
  const AnsiString kolumna = KolumnaKompletu(wykazy);
  if (kolumna.empty()) return;
  TTRVBazaDanych* baza = wykazy->Baza;
  const AnsiString poczatek = "update Towar set " + kolumna + " = " + Literal(NormalizujNazweKompletu(nazwa)) +
                              ", Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId = ";
  // UsunKomplet and TTRVKomplet::Zapisz call this inside their own transaction, and the updates
  // then stand or fall with the rest of their work.
  TTRVTransakcja transakcja(baza);
  for (int i = 0; i < ids->GetCount(); ++i) Wykonaj(baza, poczatek + IntToStr(ids->GetValues(i)));
  transakcja.Zatwierdz();
}

void UsunKomplet(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa, int* ileTowarow) {
  TTRVBazaDanych* baza = wykazy->Baza;
  const AnsiString n = NormalizujNazweKompletu(nazwa);
  TTRVTransakcja transakcja(baza);
  if (ileTowarow) {
    // The goods have to be collected before their column is rewritten, because the column is what
    // finds them.
    TVelSetOfIntegers ids;
    *ileTowarow = ZnajdzTowaryKompletu(wykazy, &ids, n);
    PrzypiszKompletTowarom(wykazy, &ids, "");
  }
  for (int k = 1;; ++k) {
    {
      // The inner block ends the query before the delete runs on the same database. The loop ends
      // at the first number without a row, so a set with rows 1 and 2 takes three checks and two
      // deletes.
      auto q = OtworzZapytanie(baza, "select Id from Zasob\r\n" + WarunekWiersza(k, n));
      if (q->GetEof()) break;
    }
    Wykonaj(baza, "delete from Zasob\r\n" + WarunekWiersza(k, n));
  }
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- TTRVKomplet

TTRVKomplet::TTRVKomplet(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), Tekst(new TStringList) {}

TTRVKomplet::~TTRVKomplet() { delete Tekst; }

void TTRVKomplet::Wyczysc() {
  NazwaOryginalna.clear();
  Nazwa.clear();
  Tekst->Clear();
}

void TTRVKomplet::UstawNazwe(const AnsiString& nazwa) { Nazwa = NormalizujNazweKompletu(nazwa); }

bool TTRVKomplet::CzyInnaNazwa(const AnsiString& nazwa) const {
  // A change of letter case alone is not a rename. Otherwise Zapisz would look for a free name and
  // find the set itself, as names compare without regard to case.
  return !CzyNowy() && !utf8::SameIgnoreCase(NazwaOryginalna, NormalizujNazweKompletu(nazwa));
}

bool TTRVKomplet::Wczytaj(const AnsiString& nazwa, bool bezWyjatku) {
  Wyczysc();
  UstawNazwe(nazwa);
  if (bezWyjatku && Nazwa.empty()) return false;
  bool jest = false;
  // Rows are fetched by number until one is missing. When row 1 is missing, NazwaOryginalna stays
  // empty and the object counts as a new set that already has its Nazwa.
  for (int i = 1;; ++i) {
    auto q = OtworzZapytanie(Wykazy->Baza, "select Typ, Sciezka from Zasob\r\n" + WarunekWiersza(i, Nazwa));
    if (q->GetEof()) break;
    const AnsiString sciezka = q->GetField(1)->GetAsString();
    if (i == 1) {
      jest = true;
      // Takes the stored spelling, which may differ in letter case from the name asked for.
      NazwaOryginalna = Trim(q->GetField(0)->GetAsString());
      Tekst->SetText(sciezka);
    } else {
      // GetText ends its last line with a line break, so the next row starts a new line although
      // no break is stored between rows.
      Tekst->SetText(Tekst->GetText() + sciezka);
    }
  }
  if (!jest && !bezWyjatku) throw ETRVWDError(WD2001_BrakObiektu);
  return jest;
}

void TTRVKomplet::Zapisz(int* ileTowarow) {
  if (Nazwa.empty()) throw ETRVWDError(2915);
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // Taken before anything is written. The name check also comes first, so a taken name stops the
  // save before goods or rows are touched.
  const bool zmieniona = CzyZmienionaNazwa();
  if (CzyNowy() || zmieniona) SprawdzWolnaNazweKompletu(Wykazy, Nazwa);
  if (ileTowarow) {
    *ileTowarow = 0;
    if (zmieniona) {
      TVelSetOfIntegers ids;
      *ileTowarow = ZnajdzTowaryKompletu(Wykazy, &ids, NazwaOryginalna);
      // Runs before the old rows go, and UsunKomplet below gets nullptr so that it leaves the
      // goods' column alone.
      PrzypiszKompletTowarom(Wykazy, &ids, Nazwa);
    }
  }
  if (!CzyNowy()) UsunKomplet(Wykazy, NazwaOryginalna, nullptr);

  const int linii = Tekst->GetCount();
  int i = 0;
  for (int j = 1;; ++j) {
    // Clears the number before it is used, and also the one after the last row, so the numbering
    // ends there. Row 1 is written even without lines, hence the test of j.
    Wykonaj(baza, "delete from Zasob\r\n" + WarunekWiersza(j, Nazwa));
    if (i >= linii && j > 1) break;
    // The row takes the next line whole (cut to the row's length) and then
    // the following lines while they fit.
    AnsiString wiersz;
    if (i < linii) wiersz = utf8::Left(Tekst->GetStrings(i++), kDlugoscWiersza);
    size_t dlugosc = utf8::Length(wiersz);
    while (i < linii) {
      const AnsiString linia = Tekst->GetStrings(i);
      // The 2 stands for the CR LF between lines. Lines of 100, 100 and 60 characters: 100 + 2 +
      // 100 = 202 fits, 202 + 2 + 60 = 264 does not, so the third line opens row 2.
      const size_t nowa = dlugosc + 2 + utf8::Length(linia);
      if (nowa > kDlugoscWiersza) break;
      wiersz += "\r\n" + linia;
      dlugosc = nowa;
      ++i;
    }
    Wykonaj(baza, "insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + IntToStr(kTabela) + ", " +
                      IntToStr(j) + ", " + Literal(Nazwa) + ", " + Literal(wiersz) + ")");
  }
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- TTRVKomplety

TTRVKomplety::TTRVKomplety(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), Query(new TKMQuery(nullptr)) {
  Wykazy->Baza->PowiazQuery(Query);
  // The field names have to match the aliases in the select of Odswiez.
  QueryNazwa = Query->GetFields()->Add("Nazwa", mftString);
  QueryPoczatek = Query->GetFields()->Add("Poczatek", mftString);
  QueryPoczatek->OnGetText = [this](TMField* f, AnsiString& t, bool d) { PoczatekGetText(f, t, d); };
}

TTRVKomplety::~TTRVKomplety() { delete Query; }

void TTRVKomplety::Odswiez() {
  Query->Close();
  Query->GetSQL()->SetText("select Z.Typ as Nazwa, Z.Sciezka as Poczatek\r\n"
                           "from Zasob Z\r\n"
                           "where Z.Tabela = " +
                           IntToStr(kTabela) +
                           "\r\n"
                           "and   Z.Id = 1\r\n"
                           "order by Z.Tabela, Z.Id, Z.Typ");
  Query->Open();
  Query->FetchAll();
}

int TTRVKomplety::GetPozycja() const {
  if (!Query->GetActive() || Query->GetIsEmpty()) return -1;
  return Query->GetPosition();
}

AnsiString TTRVKomplety::GetNazwa() const {
  if (GetPozycja() < 0) return {};
  return Trim(QueryNazwa->GetAsString());
}

void TTRVKomplety::PoczatekGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  const AnsiString tekst = Sender->GetAsString();
  if (Trim(tekst).empty()) {
    Text = tekst;
    return;
  }
  // Without a line break find_first_of gives npos and the whole text is kept, so a one-line text
  // gets the dots too.
  Text = tekst.substr(0, tekst.find_first_of("\r\n")) + "...";
}
