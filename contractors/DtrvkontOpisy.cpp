// The contractor's description texts, registration numbers, the shop's FTP
// connection text and the date of a customer's first transaction.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdestools.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <memory>

namespace utf8 = vcl::utf8;

namespace {

// Counted in characters through utf8::Length, not in bytes. It limits a single description row.
constexpr int MaxTekstu = 255;
// Highest Znaczenie that WczytajOpisy loads and that an address field may take.
constexpr int MaxZnaczenia = 9999;
constexpr int ZnaczenieFTP = 1;
constexpr int ZnaczenieKCStatus = 10;
constexpr int ZnaczenieDatyPierwszej = 12;
// Registration numbers are spread over the 30 rows from 31 to 60, each holding a list separated by
// semicolons.
constexpr int PierwszyNrRej = 31;
constexpr int OstatniNrRej = 60;

int Dlugosc(const AnsiString& tekst) { return static_cast<int>(utf8::Length(tekst)); }

// Trimmed, cut to 255 characters and trimmed again.
AnsiString TekstOpisu(const AnsiString& tekst) {
  AnsiString t = Trim(tekst);
  // The cut can fall just after a space, hence the second trim; UstawOpis compares trimmed texts.
  if (Dlugosc(t) > MaxTekstu) t = Trim(utf8::Left(t, MaxTekstu));
  return t;
}

// The list stores untyped pointers, so only TTRVNrRej entries may be put in it. The caller checks
// the index.
TTRVNrRej* Wpis(TList* lista, int i) { return static_cast<TTRVNrRej*>(lista->Get(i)); }

// The FTP password's cipher under the user name and the installation's key.
std::unique_ptr<TdesTools> SzyfrHasla(const AnsiString& uzytkownik) {
  const AnsiString klucz = KluczHaslaFtp();
  // Callers must test for null: without a key, reading leaves the password empty and writing a new
  // one throws.
  if (klucz.empty()) return nullptr;
  // The user name takes part in the cipher, so a password has to be encrypted anew when the user
  // changes.
  return std::make_unique<TdesTools>(true, Trim(uzytkownik), klucz);
}

// A field beyond the end of a short text reads as empty.
AnsiString PoleTekstu(TStringList& pola, int i) { return i < pola.GetCount() ? Trim(pola.GetStrings(i)) : AnsiString(); }

}  // namespace

// ------------------------------------------------------------ registration numbers

TTRVNrRej::TTRVNrRej(const AnsiString& numer) : Numer(Trim(numer)) {}

// Ignores case, spaces and tabs: "wx 123" equals "WX123". This order is also the sort order of the
// number lists.
int PorownajNrRej(const AnsiString& a, const AnsiString& b) {
  return AnsiCompareText(TxTools::DelChars(Trim(a), " \t"), TxTools::DelChars(Trim(b), " \t"));
}

// Binary search between dol and gora, both inclusive, in a list sorted by PorownajNrRej. On a miss
// pozycja is the place to insert: for D4 in A1, C3, E5 the steps m = 1 and m = 2 end with pozycja
// 2. An empty list, with gora at -1, gives dol.
bool ZnajdzNrRej(TList* lista, const AnsiString& numer, int& pozycja, int dol, int gora) {
  while (dol <= gora) {
    const int m = (dol + gora) / 2;
    pozycja = m;
    const int wynik = PorownajNrRej(numer, Wpis(lista, m)->Numer);
    if (wynik == 0) return true;
    if (wynik < 0)
      gora = m - 1;
    else
      dol = m + 1;
  }
  pozycja = dol;
  return false;
}

// Inserts at the place found by ZnajdzNrRej, which keeps the list sorted and free of duplicates.
// For a number already there it returns false and pozycja points to the existing entry.
bool DodajNrRej(TList* lista, const AnsiString& numer, int* pozycja) {
  if (pozycja) *pozycja = -1;
  int poz = 0;
  const bool jest = ZnajdzNrRej(lista, numer, poz, 0, lista->GetCount() - 1);
  if (pozycja) *pozycja = poz;
  if (jest) return false;
  // The list holds the only pointer to the entry; UsunNrRej or WyczyscNrRej must free it.
  auto* wpis = new TTRVNrRej(numer);
  if (poz >= lista->GetCount())
    lista->Add(wpis);
  else
    lista->Insert(poz, wpis);
  return true;
}

bool UsunNrRej(TList* lista, int indeks) {
  if (indeks < 0 || indeks >= lista->GetCount()) return false;
  // The pointer is taken before the removal, as Delete is followed by freeing the entry
  // separately.
  TTRVNrRej* wpis = Wpis(lista, indeks);
  lista->Delete(indeks);
  delete wpis;
  return true;
}

// An index out of range returns false and leaves numer alone; FormatujNrRej uses this as the end
// of its loop.
bool PobierzNrRej(TList* lista, int indeks, AnsiString& numer) {
  if (indeks < 0 || indeks >= lista->GetCount()) return false;
  numer = Wpis(lista, indeks)->Numer;
  return true;
}

void WyczyscNrRej(TList* lista) {
  // Going from the end keeps the remaining indexes valid while entries are removed.
  for (int i = lista->GetCount() - 1; i >= 0; --i) UsunNrRej(lista, i);
}

// Adds to what the list already holds. Repeated numbers are dropped by DodajNrRej, and the order
// in the text is lost to the sort order.
void ParsujNrRej(TList* lista, const AnsiString& tekst) {
  TStringList pola;
  TxTools::ParseLineFields(tekst, &pola, U';');
  for (int i = 0; i < pola.GetCount(); ++i) {
    // An empty field (";;", an empty text) is no number.
    const AnsiString numer = Trim(pola.GetStrings(i));
    if (!numer.empty()) DodajNrRej(lista, numer, nullptr);
  }
}

// Packs numbers from indeks on into one text of at most 255 characters and moves indeks past those
// used, so the next call continues there. Three numbers of 100 characters: two take 201, the third
// would make 302, so it waits for the next text.
bool FormatujNrRej(TList* lista, AnsiString& tekst, int& indeks) {
  tekst.clear();
  AnsiString numer;
  while (PobierzNrRej(lista, indeks, numer)) {
    numer = Trim(TxTools::DelChars(numer, ";"));
    // A number too long even for an empty text is cut; otherwise it would never fit and indeks
    // would stay on it.
    if (tekst.empty() && Dlugosc(numer) > MaxTekstu) numer = Trim(utf8::Left(numer, MaxTekstu));
    if (!numer.empty()) {
      // The extra 1 is the semicolon before each number but the first.
      if (Dlugosc(tekst) + Dlugosc(numer) + (tekst.empty() ? 0 : 1) > MaxTekstu) break;
      if (!tekst.empty()) tekst += ";";
      tekst += numer;
    }
    // Also reached for a number left empty, which is skipped; a number that did not fit leaves
    // through the break and is not passed over.
    ++indeks;
  }
  return !tekst.empty();
}

// ------------------------------------------------------------ texts and dates

AnsiString DataNaTekstOpisu(TDateTime data) {
  // A value below 0.1 stands for no date and gives an empty text. TekstOpisuNaDate is the way back
  // and returns 0 for an empty text.
  if (data < 0.1) return AnsiString();
  return utf8::Left(Trim(TdtTools::ToString(TdtTools::Date(data), 13)), 8);
}

TDateTime TekstOpisuNaDate(const AnsiString& tekst) {
  const AnsiString t = Trim(tekst);
  if (t.empty()) return 0;
  try {
    TdtTools d;
    d.FromString(t, 13);
    return TdtTools::Date(d.Value());
  } catch (const std::exception&) {
    // Text that does not parse is treated like a missing date, so callers test only for a value
    // below 0.1.
    return 0;
  }
}

// Strips leading dots and backslashes and trailing backslashes, with spaces between them:
// "..\dane\" becomes "dane". A text of only such characters becomes empty.
AnsiString NormalizujKatalogLokalny(const AnsiString& tekst) {
  AnsiString t = Trim(tekst);
  while (!t.empty() && (t[0] == '.' || t[0] == '\\')) t = Trim(t.substr(1));
  while (!t.empty() && t.back() == '\\') t = Trim(t.substr(0, t.size() - 1));
  return t;
}

// ------------------------------------------------------------ FTP

AnsiString KluczHaslaFtp() {
  try {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!rejestr.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Instalacja")) return AnsiString();
    std::string klucz;
    // The type is checked first, so a value that is not a plain string counts as no key.
    if (rejestr.GetDataType("KluczHaslaFtp") == TRegDataType::rdString && rejestr.TryReadString("KluczHaslaFtp", klucz))
      return klucz;
  } catch (...) {
    // A fault of the settings means no key.
  }
  return AnsiString();
}

// Splits the text into server, port, passive mode, user and encrypted password. The result is true
// only with at least five fields and a server. A password that cannot be decrypted comes back
// empty and does not change the result.
bool OdczytajDaneFTP(AnsiString& serwer, int& port, bool& pasywny, AnsiString& uzytkownik, AnsiString& haslo,
                     const AnsiString& tekst) {
  serwer.clear();
  uzytkownik.clear();
  haslo.clear();
  port = -1;
  pasywny = false;
  TStringList pola;
  TxTools::ParseLineFields(Trim(tekst), &pola, U';');
  const int ile = pola.GetCount();
  if (ile > 0) serwer = Trim(OdkodujZnakiSpecjalne(PoleTekstu(pola, 0)));
  // Missing, non-numeric and negative ports all become -1.
  if (ile > 1) port = std::max(StrToIntDef(PoleTekstu(pola, 1), -1), -1);
  if (ile > 2) pasywny = StrToIntDef(PoleTekstu(pola, 2), 0) != 0;
  if (ile > 3) uzytkownik = Trim(OdkodujZnakiSpecjalne(PoleTekstu(pola, 3)));
  if (ile > 4) {
    std::string odczytane;
    // Uses the user name decoded just above, so the fields must be read in this order.
    if (auto szyfr = SzyfrHasla(uzytkownik); szyfr && szyfr->DecryptFromStr(PoleTekstu(pola, 4), odczytane)) haslo = odczytane;
  }
  return ile >= 5 && !serwer.empty();
}

// Builds the text that OdczytajDaneFTP reads. A given password is encrypted for uzytkownik;
// without one, poprzedni decides whether an old cipher is carried over.
AnsiString ZakodujDaneFTP(const AnsiString& serwer, int port, bool pasywny, const AnsiString& uzytkownik,
                          const AnsiString& haslo, const AnsiString& poprzedni) {
  const AnsiString h = Trim(haslo);
  AnsiString pole5;
  if (!h.empty()) {
    auto szyfr = SzyfrHasla(uzytkownik);
    // Saving fails here instead of storing the password unencrypted or dropping it silently.
    if (!szyfr)
      throw Exception(
          "Nie można zapisać hasła FTP: w ustawieniach instalacji brak klucza haseł FTP (KluczHaslaFtp).");
    pole5 = szyfr->EncryptToStr(h);
  } else if (!Trim(poprzedni).empty()) {
    // A stored password this installation cannot read stays as it was.
    TStringList pola;
    TxTools::ParseLineFields(Trim(poprzedni), &pola, U';');
    const AnsiString stare = PoleTekstu(pola, 4);
    if (!stare.empty()) {
      AnsiString s, u, hs;
      int p;
      bool pas;
      OdczytajDaneFTP(s, p, pas, u, hs, poprzedni);
      // If the old password can be read, an empty haslo is taken as its removal and the field is
      // left empty.
      if (hs.empty()) pole5 = stare;
    }
  }
  return ZakodujZnakiSpecjalne(Trim(serwer)) + ";" + IntToStr(port) + ";" + (pasywny ? "1" : "0") + ";" +
         ZakodujZnakiSpecjalne(Trim(uzytkownik)) + ";" + pole5;
}

// Measures the trimmed text, and exactly 255 characters still pass. A given pole only puts the
// field's name in the message.
void SprawdzDlugoscDanychFTP(const AnsiString& tekst, const AnsiString& pole) {
  if (Dlugosc(Trim(tekst)) <= MaxTekstu) return;
  throw Exception((pole.empty() ? AnsiString("Za długie dane połączenia FTP") : "Za długi tekst w polu \"" + pole + "\"") +
                  ": dane połączenia FTP (serwer, port, użytkownik i zaszyfrowane hasło) razem mogą mieć najwyżej " +
                  IntToStr(MaxTekstu) + " znaków.");
}

AnsiString ZmienDaneFTP(const AnsiString& tekst, const AnsiString& serwer, int port, bool pasywny,
                        const AnsiString& uzytkownik) {
  AnsiString s, u, haslo;
  int p = -1;
  bool pas = false;
  OdczytajDaneFTP(s, p, pas, u, haslo, tekst);
  // The cipher depends on the user, so for another user the decrypted password goes through
  // ZakodujDaneFTP to be encrypted again.
  if (Trim(uzytkownik) != u) return ZakodujDaneFTP(serwer, port, pasywny, uzytkownik, haslo, tekst);
  TStringList pola;
  TxTools::ParseLineFields(Trim(tekst), &pola, U';');
  // With the same user the stored cipher is copied as it is, so server, port and mode can be
  // changed without a key.
  return ZakodujZnakiSpecjalne(Trim(serwer)) + ";" + IntToStr(port) + ";" + (pasywny ? "1" : "0") + ";" +
         ZakodujZnakiSpecjalne(Trim(uzytkownik)) + ";" + PoleTekstu(pola, 4);
}

// ------------------------------------------------------------ the element's descriptions

void TDmTRVKontrahent::WczytajOpisy() {
  // Loads once: while the query is open, later calls keep its rows together with edits not yet
  // saved.
  if (QOpisy->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QOpisy);
  QOpisy->SetOpenEmpty(false);
  // The rows come from the shop's copy, from nowhere for a new contractor, or from the
  // contractor's own table.
  if (CzyKopiaZeSklepu()) {
    QOpisy->GetSQL()->SetText("select Znaczenie, Tekst from SklepKontrOpis\r\nwhere SklepId = " + IntToStr(SklepId) +
                              " and SklepKontrId = " + IntToStr(SklepElementId) +
                              " and Znaczenie <= " + IntToStr(MaxZnaczenia) + "\r\n");
  } else if (CzyNowy()) {
    // The condition is never true: the query supplies the two columns without rows, and UstawOpis
    // can then append to it.
    QOpisy->GetSQL()->SetText("select Znaczenie, Tekst from KontrOpis where 1 = 0");
    QOpisy->SetOpenEmpty(true);
  } else {
    QOpisy->GetSQL()->SetText("select Znaczenie, Tekst from KontrOpis\r\nwhere KontrId = " + IntToStr(GetId()) +
                              " and Znaczenie <= " + IntToStr(MaxZnaczenia) + "\r\n");
  }
  QOpisy->Open();
  QOpisy->FetchAll();
  // Taken before any edit, so it holds the descriptions as they were loaded.
  OpisyWczytane = OpisyDoZapisu();
}

// Searches the loaded rows and moves the query's current position. A missing row and an empty text
// both return an empty string.
AnsiString TDmTRVKontrahent::GetOpis(int znaczenie) {
  WczytajOpisy();
  TMField* z = QOpisy->FieldByName("Znaczenie");
  for (int i = 0; i < QOpisy->GetCount(); ++i) {
    QOpisy->SetPosition(i);
    if (z->GetAsInteger() == znaczenie) return Trim(QOpisy->FieldByName("Tekst")->GetAsString());
  }
  return AnsiString();
}

// Changes only the loaded rows: updates, deletes or appends so that an empty text has no row of
// its own.
void TDmTRVKontrahent::UstawOpis(int znaczenie, const AnsiString& tekst) {
  // This description cannot be set here; the call is ignored without an error.
  if (znaczenie == ZnaczenieKCStatus) return;
  // A cut connection text would lose the end of the password's cipher.
  if (znaczenie == ZnaczenieFTP) SprawdzDlugoscDanychFTP(tekst, "");
  const AnsiString t = TekstOpisu(tekst);
  WczytajOpisy();
  TMField* z = QOpisy->FieldByName("Znaczenie");
  for (int i = 0; i < QOpisy->GetCount(); ++i) {
    QOpisy->SetPosition(i);
    if (z->GetAsInteger() != znaczenie) continue;
    // A text that reads as stored leaves the row (a NULL stays).
    if (Trim(QOpisy->FieldByName("Tekst")->GetAsString()) == t) return;
    if (t.empty())
      QOpisy->Delete();
    else
      QOpisy->FieldByName("Tekst")->SetAsString(t);
    return;
  }
  // No row exists and there is nothing to store, so none is added.
  if (t.empty()) return;
  QOpisy->Append();
  z->SetAsInteger(znaczenie);
  QOpisy->FieldByName("Tekst")->SetAsString(t);
}

namespace {

// Gives each address 20 consecutive values from 8000: address 0 with pole 1 is 8000, address 1
// with pole 1 is 8020, address 99 with pole 20 is 9999. With pole from 1 to 20 the addresses do
// not overlap. A bad address number or a result above 9999 gives -1.
int ZnaczeniePolaAdresu(int nr, int pole) {
  if (nr < 0 || nr > 99) return -1;
  const int znaczenie = nr * 20 + pole + 7999;
  return znaczenie > MaxZnaczenia ? -1 : znaczenie;
}

}  // namespace

AnsiString TDmTRVKontrahent::GetPoleAdresu(int nr, int pole) {
  const int znaczenie = ZnaczeniePolaAdresu(nr, pole);
  return znaczenie < 0 ? AnsiString() : GetOpis(znaczenie);
}

// A field outside the range is ignored, just as GetPoleAdresu returns an empty text for it.
void TDmTRVKontrahent::UstawPoleAdresu(int nr, int pole, const AnsiString& tekst) {
  const int znaczenie = ZnaczeniePolaAdresu(nr, pole);
  if (znaczenie >= 0) UstawOpis(znaczenie, tekst);
}

void TDmTRVKontrahent::PobierzNumeryRej(TList* lista) {
  for (int z = PierwszyNrRej; z <= OstatniNrRej; ++z) DodajNumeryRej(lista, GetOpis(z));
}

void TDmTRVKontrahent::ZapiszNumeryRej(TList* lista) {
  int indeks = 0;
  // All 30 rows are written, and indeks carries on from one to the next. Rows whose text is empty
  // are deleted by UstawOpis, so a shorter list leaves no old numbers behind.
  for (int z = PierwszyNrRej; z <= OstatniNrRej; ++z) {
    AnsiString tekst;
    PobierzPaczkeNumerowRej(lista, tekst, indeks);
    UstawOpis(z, tekst);
  }
}

// Finds the date and says whether it may be shown or edited. The shop outputs are filled only when
// a shop's date wins; otherwise they stay empty, 0 and -1.
TDateTime TDmTRVKontrahent::GetDataPierwszejTransakcji(bool& edytowalna, bool& widoczna, AnsiString& nazwaSklepu,
                                                       int& nrSklepu, int& sklepId) {
  edytowalna = widoczna = false;
  sklepId = -1;
  nrSklepu = 0;
  nazwaSklepu.clear();
  TDateTime data = TekstOpisuNaDate(GetOpis(ZnaczenieDatyPierwszej));
  int ileSklepow = 0, nr = 0;
  const bool centrala = Wykazy->CzyCentralaSieci(ileSklepow, false);
  const bool sklep = !centrala && Wykazy->CzySklepSieci(nr, ileSklepow, false);
  if (CzyNowy() || (!centrala && !sklep)) edytowalna = widoczna = true;
  if (CzyNowy()) {
    // A new contractor has no stored data to look up.
  } else if (centrala) {
    edytowalna = widoczna = true;
    auto q = OtworzZapytanie(Wykazy->Baza,
                             "select SKO.Tekst, S.SklepId, S.NrSklepu, K.Nazwa\r\n"
                             "from SklepKontrOpis SKO, SklepKontr SK, Sklep S, Kontrahent K\r\n"
                             "where SKO.Znaczenie = " +
                                 IntToStr(ZnaczenieDatyPierwszej) +
                                 "\r\n"
                                 "and   SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId\r\n"
                                 "and   SK.KontrId = " +
                                 IntToStr(GetId()) +
                                 "\r\n"
                                 "and   SK.SklepId = S.SklepId and S.SklepId = K.KontrId\r\n"
                                 "order by SK.KontrId\r\n");
    for (q->First(); !q->GetEof(); q->Next()) {
      const TDateTime d = TekstOpisuNaDate(Trim(q->GetField(0)->GetAsString()));
      if (d < 0.1) continue;
      // Keeps the earliest date: with 2 May stored here and 10 April and 20 March in the shops, 20
      // March wins. On a tie the contractor's own date stays and remains editable.
      if (data < 0.1 || d < data) {
        data = d;
        // The date comes from a shop's record, so it is shown with that shop's data but not edited
        // here.
        edytowalna = false;
        widoczna = true;
        sklepId = q->GetField(1)->GetAsInteger();
        nrSklepu = q->GetField(2)->GetAsInteger();
        nazwaSklepu = Trim(q->GetField(3)->GetAsString());
      }
    }
  } else if (sklep) {
    auto q = OtworzZapytaniePrzewijane(Wykazy->Baza,
                                       "select CentrKontrId from Kontrahent where KontrId = " + IntToStr(GetId()));
    // No row or a null CentrKontrId marks the contractor as local to this shop. Others can be seen
    // only when a date is stored, and never edited.
    const bool lokalny = q->GetIsEmpty() || q->GetField(0)->GetIsNull();
    edytowalna = lokalny;
    widoczna = lokalny || data >= 0.1;
  }
  // Today is only the fallback for the result. It is put in last, because the visibility test
  // above needs to know whether a date was really stored.
  if (data < 0.1) data = Date();
  return data;
}
