/*
 * Keeps one parameter and its ordered value list in memory and writes them to KthParam and
 * KthParWartosc on save. Inicjuj loads the list into QWartosci, the editing methods change rows
 * there and set zmienione_, and Dodaj or Popraw turn the result into SQL. The row position in
 * QWartosci stands for the order number, and a null KPWId marks a value that has no stored row
 * yet. Reading a value moves the cursor of QWartosci, so code that changes a row must set the
 * position just before it does so.
 */
#include "contractors/Dtrvkthp.h"

#include "context/Dwykazy.h"
#include "contractors/Ftrvfmkp.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kDlugoscWartosci = 40;

AnsiString Literal(const AnsiString& tekst) { return TxTools::ToDBField(tekst, -1); }

}  // namespace

AnsiString NormalizujTekstWartosci(const AnsiString& tekst) {
  // The first trim keeps leading blanks from using up the 40 characters; the second removes a
  // blank the cut may leave at the end. 39 letters, a blank and more text become the 39 letters.
  return Trim(vcl::utf8::Left(Trim(tekst), kDlugoscWartosci));
}

bool TekstyWartosciRowne(const AnsiString& a, const AnsiString& b) {
  return NormalizujTekstWartosci(a) == NormalizujTekstWartosci(b);
}

bool ZnajdzKthParamPoNazwie(TDmTRVWDWykazy* wykazy, int& id, const AnsiString& nazwa, int pominId) {
  id = -1;
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  AnsiString sql = "select KthParId from KthParam\r\nwhere Nazwa = " + Literal(Trim(nazwa)) + "\r\n";
  // A negative pominId excludes nothing, which is what Dodaj needs, as its row has no id yet.
  // Popraw passes its own id, so that saving under an unchanged name finds no clash.
  if (pominId >= 0) sql += "and KthParId <> " + IntToStr(pominId) + "\r\n";
  q.GetSQL()->SetText(sql);
  q.Open();
  if (!q.GetIsEmpty()) id = q.FieldByName("KthParId")->GetAsInteger();
  return id >= 0;
}

void UsunKthParam(TTRVBazaDanych* baza, int id) {
  TTRVTransakcja transakcja(baza);
  const AnsiString s = IntToStr(id);
  // The default is cleared first, so that the parameter row no longer refers to a value when the
  // values go.
  baza->ExecSQL("update KthParam set KPWDomyslnaId = null where KthParId = " + s + "\r\n");
  // The contractors' choices are found through KthParWartosc, so this must run before the values
  // are deleted.
  baza->ExecSQL("delete from KthWartosc where KPWId in (select KPWId from KthParWartosc where KthParId = " + s +
                ")\r\n");
  baza->ExecSQL("delete from KthParWartosc where KthParId = " + s + "\r\n");
  baza->ExecSQL("delete from KthParam where KthParId = " + s + "\r\n");
  transakcja.Zatwierdz();
}

TDmTRVKthParam::TDmTRVKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "KthParam", "KthParId") {
  Query->GetFields()->Add("KthParId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Wymagany", mftInteger);
  Query->GetFields()->Add("KPWDomyslnaId", mftInteger);
  QWartosci = new TKMQuery(this);
  QWartosci->SetName("QWartosci");
  QWartosci->GetFields()->Add("KPWId", mftInteger);
  QWartosci->GetFields()->Add("Tekst", mftString);
  // Edits stay in the query's cache; Dodaj and Popraw write the values with statements of their
  // own.
  QWartosci->SetCachedUpdates(true);
}

TFmTRVFormularzElementu* TDmTRVKthParam::UtworzFormularz() { return new TFmTRVFormularzKthParam(nullptr, this); }

bool TDmTRVKthParam::CzyZmieniony() { return TDmTRVElement::CzyZmieniony() || zmienione_; }

AnsiString TDmTRVKthParam::GetNazwa() { return Query->FieldByName("Nazwa")->GetAsString(); }
void TDmTRVKthParam::SetNazwa(const AnsiString& nazwa) { Query->FieldByName("Nazwa")->SetAsString(Trim(nazwa)); }
int TDmTRVKthParam::GetWymagany() { return Query->FieldByName("Wymagany")->GetAsInteger(); }
void TDmTRVKthParam::SetWymagany(std::uint8_t rodzaj) { Query->FieldByName("Wymagany")->SetAsInteger(rodzaj); }

// A closed query counts as an empty list, so the index checks of the methods below reject any i
// before Inicjuj and after Wyczysc.
int TDmTRVKthParam::GetIloscWartosci() { return QWartosci->GetActive() ? QWartosci->GetCount() : 0; }

int TDmTRVKthParam::GetIdWartosci(int i) {
  if (i < 0 || i >= GetIloscWartosci()) return -1;
  QWartosci->SetPosition(i);
  TMField* f = QWartosci->FieldByName("KPWId");
  return f->GetIsNull() ? -1 : f->GetAsInteger();
}

AnsiString TDmTRVKthParam::GetTekstWartosci(int i) {
  if (i < 0 || i >= GetIloscWartosci()) return AnsiString();
  QWartosci->SetPosition(i);
  return QWartosci->FieldByName("Tekst")->GetAsString();
}

// Expects tekst already normalised. Pass -1 as pomin to compare with every row. The test ignores
// case, but a value is not compared with itself, so "Vip" can be renamed to "VIP". The loop leaves
// the cursor on the last row read.
void TDmTRVKthParam::SprawdzPowtorzenie(const AnsiString& tekst, int pomin) {
  for (int i = 0; i < GetIloscWartosci(); ++i)
    if (i != pomin && AnsiCompareText(Trim(GetTekstWartosci(i)), tekst) == 0) throw ETRVWDError(2871, "", nullptr);
}

void TDmTRVKthParam::UstawTekstWartosci(int i, const AnsiString& tekst) {
  if (i < 0 || i >= GetIloscWartosci()) return;
  const AnsiString t = NormalizujTekstWartosci(tekst);
  SprawdzPowtorzenie(t, i);
  // Must follow the duplicate check, which moves the cursor; set earlier, the text could land in
  // another row.
  QWartosci->SetPosition(i);
  QWartosci->FieldByName("Tekst")->SetAsString(t);
  zmienione_ = true;
}

void TDmTRVKthParam::DodajWartosc(const AnsiString& tekst) {
  const AnsiString t = NormalizujTekstWartosci(tekst);
  SprawdzPowtorzenie(t, -1);
  QWartosci->Append();
  // The null id makes Popraw look for a stored value with the same text and, failing that, insert
  // a new row.
  QWartosci->FieldByName("KPWId")->SetNull();
  QWartosci->FieldByName("Tekst")->SetAsString(t);
  zmienione_ = true;
}

void TDmTRVKthParam::UsunWartosc(int i) {
  if (i < 0 || i >= GetIloscWartosci()) return;
  QWartosci->SetPosition(i);
  // Removes only the row in memory. Popraw deletes the stored one when it finds its id missing
  // from the list.
  QWartosci->Delete();
  zmienione_ = true;
}

void TDmTRVKthParam::ZamienWartosci(int a, int b) {
  const int n = GetIloscWartosci();
  if (a == b || a < 0 || b < 0 || a >= n || b >= n) return;
  QWartosci->SetPosition(a);
  // Swaps whole rows, ids included, so each value keeps its id and only its order number changes
  // on save.
  QWartosci->Exchange(b);
  zmienione_ = true;
}

void TDmTRVKthParam::Wyczysc() {
  QWartosci->Close();
  zmienione_ = false;
}

void TDmTRVKthParam::Inicjuj(bool nowy, int id) {
  Wykazy->Baza->PowiazQuery(QWartosci);
  if (nowy) {
    SetNazwa("");
    SetWymagany(0);
    // The condition matches no row, yet the query opens with its columns, so values can be
    // appended to a new parameter.
    QWartosci->GetSQL()->SetText("select KPWId, Tekst from KthParWartosc where 1 = 0");
  } else {
    // Sorting by Kolejnosc makes the row index follow the stored order, which Popraw relies on
    // when it compares positions.
    QWartosci->GetSQL()->SetText("select KPWId, Tekst from KthParWartosc\r\nwhere KthParId = " + IntToStr(id) +
                                 "\r\norder by Kolejnosc");
  }
  QWartosci->Open();
  zmienione_ = false;
}

// Both save methods call this before their first write, so a refused save leaves the tables
// untouched. The errors are 2873 for a blank name, 2874 with the other parameter's id for a name
// in use, and 2875 for an empty value list.
void TDmTRVKthParam::SprawdzPrzedZapisem(int pominId) {
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2873, "", nullptr);
  int inny = -1;
  if (ZnajdzKthParamPoNazwie(Wykazy, inny, GetNazwa(), pominId)) throw ETRVWDError(2874, IntToStr(inny), nullptr);
  if (GetIloscWartosci() == 0) throw ETRVWDError(2875, "", nullptr);
}

void TDmTRVKthParam::WstawWartosc(int id, int pozycja, const AnsiString& tekst) {
  Wykazy->Baza->ExecSQL("insert into KthParWartosc (KthParId, Kolejnosc, Tekst)\r\nvalues (" + IntToStr(id) + ", " +
                        IntToStr(pozycja) + ", " + Literal(tekst) + ")");
}

int TDmTRVKthParam::Dodaj() {
  SprawdzPrzedZapisem(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  std::set<int> zajete;
  {
    auto q = OtworzZapytaniePrzewijane(
        baza, "select Kolejnosc from KthParam where Wymagany = " + IntToStr(GetWymagany()) + "\r\n");
    for (q->First(); !q->GetEof(); q->Next()) zajete.insert(q->GetField(0)->GetAsInteger());
  }
  // Takes the lowest free order number among parameters with the same Wymagany: with 0, 1 and 3 in
  // use the new one gets 2.
  int pozycja = 0;
  while (zajete.count(pozycja)) ++pozycja;
  baza->ExecSQL("insert into KthParam (Kolejnosc, Nazwa, Wymagany)\r\nvalues (" + IntToStr(pozycja) + ", " +
                Literal(GetNazwa()) + ", " + IntToStr(GetWymagany()) + ")");
  // Read straight after the parameter's insert, before the inserts of values can produce ids of
  // their own.
  const int id = baza->PobierzAutoId();
  for (int i = 0; i < GetIloscWartosci(); ++i) WstawWartosc(id, i, GetTekstWartosci(i));
  return id;
}

// Matches the list in memory with the stored rows by id. With 11 "A" and 12 "B" stored at 0 and 1,
// and a list of "B" (12) and a new "C", it deletes 11 with its choices, moves 12 to position 0 and
// inserts "C" at 1.
void TDmTRVKthParam::Popraw(int id) {
  SprawdzPrzedZapisem(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("update KthParam set\r\n Nazwa = " + Literal(GetNazwa()) + ",\r\n Wymagany = " +
                IntToStr(GetWymagany()) + "\r\n where KthParId = " + IntToStr(id));
  // Values left as read stay as stored, their order numbers too.
  if (!zmienione_) return;

  const int n = GetIloscWartosci();
  std::vector<int> ids(n);
  std::vector<AnsiString> teksty(n);
  std::map<int, int> indeks;  // KPWId -> position
  for (int i = 0; i < n; ++i) {
    ids[i] = GetIdWartosci(i);
    teksty[i] = GetTekstWartosci(i);
    if (ids[i] >= 0) indeks[ids[i]] = i;
  }

  struct TZapisana {
    int id, kolejnosc;
    AnsiString tekst;
  };
  std::vector<TZapisana> zapisane;
  {
    auto q = OtworzZapytaniePrzewijane(
        baza, "select KPWId, Kolejnosc, Tekst from KthParWartosc where KthParId = " + IntToStr(id) + "\r\n");
    for (q->First(); !q->GetEof(); q->Next())
      zapisane.push_back(
          {q->GetField(0)->GetAsInteger(), q->GetField(1)->GetAsInteger(), q->GetField(2)->GetAsString()});
  }

  std::set<int> zostaly;
  for (const TZapisana& g : zapisane) {
    if (!indeks.count(g.id)) {
      // A value deleted and typed again before the save keeps its id.
      for (int i = 0; i < n; ++i)
        if (ids[i] < 0 && TekstyWartosciRowne(teksty[i], g.tekst)) {
          // Taking the id here stops another stored row with the same text from claiming this
          // value. It goes into QWartosci too, so the list in memory agrees with the table.
          ids[i] = g.id;
          indeks[g.id] = i;
          QWartosci->SetPosition(i);
          QWartosci->FieldByName("KPWId")->SetAsInteger(g.id);
          break;
        }
    }
    auto it = indeks.find(g.id);
    if (it == indeks.end()) {
      // The contractors' choices of the value go before the value they refer to.
      baza->ExecSQL("delete from KthWartosc where KPWId = " + IntToStr(g.id) + "\r\n");
      baza->ExecSQL("delete from KthParWartosc where KPWId = " + IntToStr(g.id) + "\r\n");
      continue;
    }
    zostaly.insert(g.id);
    const int pozycja = it->second;
    // Rows whose place and text are unchanged are not written. The comparison is case-sensitive,
    // so a change of case alone is still saved.
    if (g.kolejnosc == pozycja && TekstyWartosciRowne(g.tekst, teksty[pozycja])) continue;
    baza->ExecSQL("update KthParWartosc set\r\n Kolejnosc = " + IntToStr(pozycja) + ",\r\n Tekst = " +
                  Literal(teksty[pozycja]) + "\r\nwhere KPWId = " + IntToStr(g.id) + "\r\n");
  }
  // Inserts values without an id, and also those whose id was not among the stored rows just read,
  // for example because the row was deleted after the list was loaded.
  for (int i = 0; i < n; ++i)
    if (ids[i] < 0 || !zostaly.count(ids[i])) WstawWartosc(id, i, teksty[i]);
}
