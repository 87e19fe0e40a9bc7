/*
 * Keeps one goods category in memory and stores it as a Kategoria row, ordered KatParam rows with
 * default values, and two Zasob rows for the code format and the size parameter.
 * GetListaParametrow loads the parameter list on first use, and a row's position in it decides the
 * letter that stands for the parameter in a typed code format. UstawFormatKodu turns typed text
 * into stored groups, FormatKoduDoWyswietlenia turns them back, and UtworzKodAutomatyczny fills
 * them with values. The rows read are kept as a snapshot, so a save can tell what changed. Free
 * functions delete a category, realign the goods' parameter values and narrow a parameter set to
 * what several categories share.
 */
#include "goods/classification/Dtrvkatg.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Utrvean.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvfmkt.h"
#include "goods/classification/Utrvodwl.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// The Tabela value of the categories' rows in Zasob; loading, saving and deleting have to use the
// same one.
constexpr int TabelaKategorii = 1012;
constexpr int DodanoKategorie = 181;
constexpr int UsunietoKategorie = 182;
constexpr int PoprawionoKategorie = 183;
// Counted in characters, both for the typed format and for a generated code.
constexpr size_t MaksDlugoscKodu = 20;

// A group "<" n "x" p ">" at i: its width, the text between x and ">" and
// the position after it; false for anything else.
bool CzytajGrupe(const AnsiString& f, size_t i, int& n, AnsiString& p, size_t& dalej) {
  // For "<3x17>" at i = 0: x = 2, g = 5, n = 3, p = "17", dalej = 6. The distance checks demand at
  // least one character on both sides of the x, so after true the caller may read p[0].
  const size_t x = f.find_first_of("Xx", i + 1);
  const size_t g = f.find('>', i + 1);
  if (x == AnsiString::npos || g == AnsiString::npos || x < i + 2 || g < x + 2) return false;
  const AnsiString liczba = f.substr(i + 1, x - i - 1);
  // One digit from 1 to 9, the same limit UstawFormatKodu puts on a run of equal characters.
  if (liczba.size() != 1 || liczba[0] < '1' || liczba[0] > '9') return false;
  n = liczba[0] - '0';
  p = f.substr(x + 1, g - x - 1);
  dalej = g + 1;
  return true;
}

// A decimal number >= 0; -1 otherwise.
int Liczba(const AnsiString& t) {
  // Nine digits at most keep the number within int, so std::stoi cannot throw here.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(t);
}

[[noreturn]] void BladFormatu(const AnsiString& powod) { throw ETRVWDError(2413, powod); }

}  // namespace

TDmTRVKategoria::TDmTRVKategoria(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Kategoria", "KatId") {
  Query->GetFields()->Add("KatId", mftInteger);
  FNazwa = Query->GetFields()->Add("Nazwa", mftString);
}

TDmTRVKategoria::~TDmTRVKategoria() {
  // Both modules are created with a null owner, so freeing them falls to this class.
  FreeDataModule(ListaParametrow);
  FreeDataModule(ParametrRozmiaru);
}

TFmTRVFormularzElementu* TDmTRVKategoria::UtworzFormularz() { return new TFmTRVFormularzKategorii(nullptr, this); }

AnsiString TDmTRVKategoria::GetNazwa() { return FNazwa->GetAsString(); }
void TDmTRVKategoria::UstawNazwe(const AnsiString& nazwa) { FNazwa->SetAsString(Trim(nazwa)); }

TDmTRVListaParametrow* TDmTRVKategoria::GetListaParametrow() {
  // Made once and reused until Wyczysc or Inicjuj drops it; a null pointer means the parameters
  // have not been looked at yet.
  if (ListaParametrow) return ListaParametrow;
  ListaParametrow = CreateDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, false);
  ListaParametrow->UstawSortowanie("");
  ListaParametrow->UstawRosnaco(true);
  ListaParametrow->FiltrKategoriiDozwolony = false;
  if (CzyNowy()) {
    ListaParametrow->FiltrKatId = -1;
    ListaParametrow->OtworzPusta();
  } else {
    ListaParametrow->FiltrKatId = GetId();
    ListaParametrow->Odswiez();
  }
  // Taken before a caller can change a row: ParametryZmienione and ZapiszParametry measure changes
  // against this snapshot.
  parametryOdczytane_.Przyjmij(WierszeOdczytane());
  return ListaParametrow;
}

// Moves the query to row k and leaves it there. Gives -1 both for a row out of range and for a
// NULL ParId.
int TDmTRVKategoria::ParIdWiersza(int k) {
  TKMQuery* q = GetListaParametrow()->Query;
  if (k < 0 || k >= q->GetCount()) return -1;
  q->SetPosition(k);
  TMField* f = q->FieldByName("ParId");
  return f->GetIsNull() ? -1 : f->GetAsInteger();
}

// On success the query stays on the found row, and callers read TypPar from it straight away. Pass
// an id of 0 or more: -1 would match a row whose ParId is NULL.
int TDmTRVKategoria::WierszParametru(int parId) {
  const int ile = GetListaParametrow()->Query->GetCount();
  for (int k = 0; k < ile; ++k)
    if (ParIdWiersza(k) == parId) return k;
  return -1;
}

// A negative id clears the choice. An id that is not in the list, or whose TypPar is not 0, is
// ignored and the earlier choice stays.
void TDmTRVKategoria::UstawParametrRozmiaru(int parId) {
  if (parId < 0) {
    ParRozmiarId = -1;
    return;
  }
  const int k = WierszParametru(parId);
  if (k >= 0 && ListaParametrow->Query->FieldByName("TypPar")->GetAsInteger() == 0) ParRozmiarId = parId;
}

// Checked again on each call, because the list may have changed since the choice was made.
// ParRozmiarId itself is kept, so a parameter that returns to the list counts again.
int TDmTRVKategoria::GetParRozmiarId() {
  if (ParRozmiarId < 0) return -1;
  const int k = WierszParametru(ParRozmiarId);
  if (k < 0 || ListaParametrow->Query->FieldByName("TypPar")->GetAsInteger() != 0) return -1;
  return ParRozmiarId;
}

TDmTRVParametr* TDmTRVKategoria::GetParametrRozmiaru() {
  const int id = GetParRozmiarId();
  if (id < 0) return nullptr;
  if (!ParametrRozmiaru) {
    ParametrRozmiaru = CreateDataModule<TDmTRVParametr>(nullptr, Wykazy);
    ParametrRozmiaru->Wczytaj(id);
  }
  // A range parameter gives null here although GetParRozmiarId still returns its id.
  return ParametrRozmiaru->CzyZakres() ? nullptr : ParametrRozmiaru;
}

// ------------------------------------------------------------ code format

void TDmTRVKategoria::UstawFormatKodu(const AnsiString& tekst, bool ostrzegaj) {
  // With ParId 17 and 5 in the first two rows, "59aab!!" becomes "59<2x17><1x5><2x!>". Groups hold
  // the ParId and not the letter, so they keep their parameter when rows change places. Errors are
  // thrown before FormatKodu is assigned, so a refused text leaves the old format in force.
  const AnsiString t = Trim(tekst);
  AnsiString s;
  std::set<char> uzyte;
  bool nieobslugiwane = false;
  const int ileParametrow = GetListaParametrow()->Query->GetCount();
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      s += c;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const int k = c - 'A';
      // Letters number the rows from A, so with two parameters only A and B are accepted.
      if (k >= ileParametrow) BladFormatu(AnsiString("użyto litery ") + c + " a nie ma tylu parametrów");
      const int p = ParIdWiersza(k);
      // The whole run is consumed at once, so meeting the letter again means a second run: "AAB"
      // passes, "ABA" does not.
      if (uzyte.count(c)) BladFormatu("serii takich samych liter A..Z można użyć tylko raz");
      uzyte.insert(c);
      size_t n = 1;
      while (i + n < t.size() && std::toupper(static_cast<unsigned char>(t[i + n])) == c) ++n;
      if (n > 9) BladFormatu("seria takich samych liter A..Z nie może mieć więcej niż 9 znaków");
      s += "<" + IntToStr(n) + "x" + IntToStr(p) + ">";
      // The loop's own ++i steps over the last character of the run.
      i += n - 1;
    } else if (c == '#') {
      // Positions count characters: a letter outside ASCII takes more than one byte.
      if (vcl::utf8::Length(t.substr(0, i)) != 12) BladFormatu("cyfra kontrolna może być wyliczana tylko na końcu trzynastoznakowego kodu EAN");
      s += '#';
    } else if (c == '!' || c == '@' || c == '$') {
      if (uzyte.count(c)) BladFormatu("serii takich samych znaków @ lub $ można użyć tylko raz");
      uzyte.insert(c);
      size_t n = 1;
      while (i + n < t.size() && t[i + n] == c) ++n;
      if (n > 9) BladFormatu("seria takich samych znaków @ lub $ nie może mieć więcej niż 9 znaków");
      s += "<" + IntToStr(n) + "x" + c + ">";
      i += n - 1;
    } else {
      // The character is left out of s; whether s is used at all is decided after the loop.
      nieobslugiwane = true;
    }
  }
  // The loop has already required twelve characters before '#', so a total of thirteen makes it
  // the last one.
  const size_t dlugosc = vcl::utf8::Length(t);
  if (dlugosc > MaksDlugoscKodu) BladFormatu("całkowita długość kodu nie może przekroczyć 20 znaków");
  if (t.find('#') != AnsiString::npos && dlugosc != 13)
    BladFormatu("cyfra kontrolna może być wyliczana tylko dla kodów trzynastoznakowych");
  // If the text has unsupported characters but equals what the stored format displays, nobody
  // edited it and FormatKodu stays. A stored "<2x%>" shows as "%%": entering "%%" again keeps it,
  // while "%%1" replaces it with "1". The comparison ignores letter case.
  if (!nieobslugiwane || AnsiCompareText(t, Trim(FormatKoduDoWyswietlenia())) != 0) {
    FormatKodu = s;
    return;
  }
  if (ostrzegaj)
    Application->MessageBox(
        "Format kodu, prawdopodobnie zapisany inną wersją programu, zawiera nieobsługiwane znaki.\r\n"
        "Program nie poprawia kodu, żeby nie tracić danych przydatnych po powrocie do nowszej wersji.\r\n"
        "Jednak w tej wersji automatyczne kody dla nowych rozmiarów mogą być wygenerowane niepoprawnie.",
        "Nieobsługiwane składniki w formacie kodu", MB_OK | MB_ICONWARNING);
}

// Stops at the first part it cannot read and returns what precedes it. A parameter's letter comes
// from its present row: ParId 17 shows as A in the first row and as C once it stands third.
AnsiString TDmTRVKategoria::FormatKoduDoWyswietlenia() {
  const AnsiString& f = FormatKodu;
  AnsiString d;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c >= '0' && c <= '9') {
      d += c;
      ++i;
    } else if (c == '#' && d.size() == 12) {
      d += '#';
      break;
    } else if (c == '<') {
      int n = 0;
      AnsiString p;
      size_t dalej = 0;
      if (!CzytajGrupe(f, i, n, p, dalej)) break;
      AnsiString znak = p.substr(0, 1);
      if (znak[0] >= '0' && znak[0] <= '9') {
        const int parId = Liczba(p);
        if (parId < 0) break;
        const int j = WierszParametru(parId);
        // The parameter has left the category or stands beyond the 26th row, so no letter exists
        // for it. UtworzKodAutomatyczny ends the code under the same condition.
        if (j < 0 || j > 25) break;
        znak = AnsiString(1, static_cast<char>('A' + j));
      } else if (std::isalpha(static_cast<unsigned char>(znak[0]))) {
        break;
      } else {
        // A symbol of a later version may take more than one byte.
        znak = vcl::utf8::Left(p, 1);
      }
      for (int k = 0; k < n; ++k) d += znak;
      i = dalej;
    } else {
      break;
    }
  }
  return Trim(vcl::utf8::Left(d, MaksDlugoscKodu));
}

AnsiString TDmTRVKategoria::UtworzKodAutomatyczny(TDmTRVTowar* towar, int licznik, AnsiString& kodKontrCache,
                                                  int& kontrIdCache) {
  // The format "59<2x17><3x!>" with value 7 for parameter 17 and licznik 1234 gives "5907234". An
  // unreadable group ends the code, and the part built so far is returned.
  const AnsiString& f = FormatKodu;
  AnsiString k;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c >= '0' && c <= '9') {
      k += c;
      ++i;
    } else if (c == '#') {
      // The '0' brings the code to thirteen characters before UzupelnijEAN13 gets it. At any other
      // length '#' adds nothing.
      if (k.size() == 12) {
        k += '0';
        UzupelnijEAN13(k);
      }
      break;
    } else if (c == '<') {
      int n = 0;
      AnsiString p;
      size_t dalej = 0;
      if (!CzytajGrupe(f, i, n, p, dalej)) break;
      AnsiString v;
      if (p[0] == '@') {
        const int producent = towar->GetProducent();
        if (producent >= 0) {
          // The caller's two cache variables carry the last producer from one call to the next and
          // spare a reload. Start kontrIdCache at a value no producer has, such as -1, or
          // kodKontrCache will be used unfilled.
          if (producent != kontrIdCache) {
            TDataModulePtr<TDmTRVKontrahent> kontr = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
            kontr->Wczytaj(producent);
            kodKontrCache = Trim(kontr->GetKodKontr());
            kontrIdCache = producent;
          }
          v = Trim(kodKontrCache);
        }
        // A missing producer, or a code with anything but digits in it, counts as 0: "AB1" in a
        // group of width 3 gives "000".
        if (v.empty() || !std::all_of(v.begin(), v.end(), [](char z) { return z >= '0' && z <= '9'; })) v = "0";
      } else if (p[0] == '!') {
        v = licznik > 0 ? IntToStr(licznik) : "0";
      } else if (p[0] == '$') {
        v = towar->GetArtId() >= 0 ? IntToStr(towar->GetArtId()) : "0";
      } else {
        // A symbol this method does not know is no number either, so Liczba returns -1 and the
        // code ends here.
        const int parId = Liczba(p);
        if (parId < 0) break;
        const int j = WierszParametru(parId);
        if (j < 0 || j > 25) break;
        // Negative values count as 0, which keeps a minus sign out of the code.
        v = IntToStr(std::max(towar->GetWartoscParametru(parId), 0));
      }
      // Each group yields exactly n characters: a longer value keeps its last n, a shorter one is
      // padded with zeros on the left. In width 3, 1234 gives "234" and 7 gives "007".
      if (static_cast<int>(v.size()) > n) v = v.substr(v.size() - n);
      k += AnsiString(n - v.size(), '0') + v;
      i = dalej;
    } else {
      break;
    }
  }
  return Trim(vcl::utf8::Left(k, MaksDlugoscKodu));
}

// ------------------------------------------------------------ load and save

bool TDmTRVKategoria::CzyNazwaZajeta(int& katId, const AnsiString& nazwa, int pomijanyKatId) {
  // Stays -1 when the name is free. The name is trimmed before the comparison, as UstawNazwe does
  // before storing it.
  katId = -1;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  AnsiString sql = "select KatId from Kategoria\r\nwhere Nazwa = " + TxTools::ToDBField(Trim(nazwa), -1);
  // Leaves out the category being saved, which would otherwise collide with its own name.
  if (pomijanyKatId >= 0) sql += "\r\nand KatId <> " + IntToStr(pomijanyKatId);
  q.GetSQL()->SetText(sql);
  q.Open();
  q.First();
  if (q.GetEof()) return false;
  katId = q.GetField(0)->GetAsInteger();
  return true;
}

void TDmTRVKategoria::Wyczysc() {
  FreeDataModule(ListaParametrow);
  // GetListaParametrow tests this pointer, so it must be null for the next use to load afresh. The
  // snapshot describes the dropped list and goes with it.
  ListaParametrow = nullptr;
  parametryOdczytane_.Wyczysc();
}

void TDmTRVKategoria::Inicjuj(bool nowy, int id) {
  FreeDataModule(ListaParametrow);
  ListaParametrow = nullptr;
  parametryOdczytane_.Wyczysc();
  ParRozmiarId = -1;
  FormatKodu = "";
  if (nowy) {
    UstawNazwe("");
    return;
  }
  // A ParRozmiar row with a valid id makes UstawParametrRozmiaru load the parameter list, so
  // CzyNowy() and GetId() must already describe this category.
  auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, "select Typ, Sciezka from Zasob where Tabela = " +
                                                       IntToStr(TabelaKategorii) + " and Id = " + IntToStr(id));
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString typ = Trim(q->GetField(0)->GetAsString());
    const AnsiString sciezka = Trim(q->GetField(1)->GetAsString());
    if (TxTools::Compare(typ, "Format", true) == 0) {
      FormatKodu = sciezka;
    } else if (TxTools::Compare(typ, "ParRozmiar", true) == 0) {
      int parId = -1;
      // Text that is not a number, or is too large for int, reads as no size parameter.
      try {
        parId = std::stoi(sciezka);
      } catch (const std::exception&) {
        parId = -1;
      }
      UstawParametrRozmiaru(parId);
    }
  }
}

// Called before the first write of Dodaj and Popraw, so a bad name stops the save with nothing
// changed.
void TDmTRVKategoria::SprawdzNazwe(int pomijanyKatId) {
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2877);
  int inna = -1;
  if (CzyNazwaZajeta(inna, GetNazwa(), pomijanyKatId)) throw ETRVWDError(2878, IntToStr(inna));
}

std::vector<TDmTRVKategoria::TParametrKategorii> TDmTRVKategoria::ParametryDoZapisu() {
  std::vector<TParametrKategorii> wynik;
  TKMQuery* q = GetListaParametrow()->Query;
  q->BeginScrollUpdate();
  Finally koniec{[q] { q->EndScrollUpdate(); }};
  std::set<int> byly;
  for (int k = 0; k < q->GetCount(); ++k) {
    q->SetPosition(k);
    TMField* par = q->FieldByName("ParId");
    // Rows without a parameter are skipped, and of repeated parameters the first row wins.
    if (par->GetIsNull() || !byly.insert(par->GetAsInteger()).second) continue;
    TParametrKategorii p{par->GetAsInteger(), q->FieldByName("WartDom")->GetIsNull(),
                         q->FieldByName("WartDom")->GetAsInteger()};
    // The default is brought into the parameter's range or list.
    TDataModulePtr<TDmTRVParametr> parametr = MakeDataModule<TDmTRVParametr>(nullptr, Wykazy);
    parametr->Wczytaj(p.parId);
    int wartDom = p.wartDom;
    if (parametr->CzyZakres()) {
      // With a range of 10 to 50, a default of 5 becomes 10 and 70 becomes 50.
      wartDom = std::clamp(wartDom, parametr->GetWartMin(), parametr->GetWartMax());
    } else {
      TVelSetOfIntegers wartosci(100);
      parametr->GetWartosci(&wartosci);
      // A default that is not on the list becomes the list's first value; an empty list leaves it
      // as it is.
      if (wartosci.GetCount() > 0 && !wartosci.Contains(wartDom)) wartDom = wartosci.GetValues(0);
    }
    // A corrected default is a real value, so it must be written even where the row held NULL.
    if (wartDom != p.wartDom) p.bezWartosci = false;
    p.wartDom = wartDom;
    wynik.push_back(p);
  }
  return wynik;
}

// The key is the row's SQL condition and the value its column list: ParId 17 in first place with
// default 7 gives "ParId = 17" and "17, 1, 7". WierszeOdczytane has to build exactly the same
// text, because the two maps are compared.
TTRVWierszePodzbioru TDmTRVKategoria::WierszeParametrow(bool nowa) {
  TTRVWierszePodzbioru wiersze;
  int kolejnosc = 0;
  // A default left NULL stays NULL in a stored category.
  for (const TParametrKategorii& p : ParametryDoZapisu())
    wiersze["ParId = " + IntToStr(p.parId)] = IntToStr(p.parId) + ", " + IntToStr(++kolejnosc) + ", " +
                                              (p.bezWartosci && !nowa ? AnsiString("NULL") : IntToStr(p.wartDom));
  return wiersze;
}

// Needs ListaParametrow to exist already. Defaults are taken as read, without correction, so one
// outside its range or list shows up as a change in ParametryZmienione.
TTRVWierszePodzbioru TDmTRVKategoria::WierszeOdczytane() {
  TTRVWierszePodzbioru wiersze;
  TKMQuery* q = ListaParametrow->Query;
  q->BeginScrollUpdate();
  Finally koniec{[q] { q->EndScrollUpdate(); }};
  int kolejnosc = 0;
  for (int k = 0; k < q->GetCount(); ++k) {
    q->SetPosition(k);
    TMField* par = q->FieldByName("ParId");
    // Skips the same rows as ParametryDoZapisu; otherwise the order numbers would drift apart and
    // unchanged rows would look changed.
    if (par->GetIsNull() || wiersze.count("ParId = " + par->ToIntegerSQL())) continue;
    TMField* wartDom = q->FieldByName("WartDom");
    wiersze["ParId = " + par->ToIntegerSQL()] = par->ToIntegerSQL() + ", " + IntToStr(++kolejnosc) + ", " +
                                                (wartDom->GetIsNull() ? AnsiString("NULL") : wartDom->ToIntegerSQL());
  }
  return wiersze;
}

void TDmTRVKategoria::ZapiszParametry(int katId) {
  // The rows the user changed against those read (a new category read none).
  parametryOdczytane_.Zapisz(Wykazy->Baza, katId, WierszeParametrow(CzyNowy()), CzyNowy());
}

void TDmTRVKategoria::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  // Without this step, later comparisons would still be made with the rows from before the save.
  if (ListaParametrow) parametryOdczytane_.PrzyjmijZapisane();
}

void TDmTRVKategoria::ZapiszZasoby(int katId) {
  const AnsiString tabela = IntToStr(TabelaKategorii), id = IntToStr(katId);
  // The condition names no Typ, so all of the category's Zasob rows go. A further kind of row
  // would have to be written again below.
  Wykazy->Baza->ExecSQL("delete from Zasob\r\nwhere Tabela = " + tabela + "\r\nand   Id = " + id);
  Wykazy->Baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + tabela + ", " + id +
                        ", 'Format', " + TxTools::ToDBField(FormatKodu, -1) + ")");
  // GetParRozmiarId is stored and not the raw field, so a size parameter that has left the list is
  // saved as -1.
  Wykazy->Baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + tabela + ", " + id +
                        ", 'ParRozmiar', " + TxTools::ToDBField(IntToStr(GetParRozmiarId()), -1) + ")");
}

int TDmTRVKategoria::Dodaj() {
  SprawdzNazwe(-1);
  Wykazy->Baza->ExecSQL("insert into Kategoria (Nazwa) values (" + FNazwa->ToStringSQL(-1) + ")");
  // Has to come right after the insert into Kategoria, before other inserts can produce an id of
  // their own.
  const int katId = Wykazy->Baza->PobierzAutoId();
  // A list that was never opened holds no parameters to write. ZapiszParametry asks CzyNowy(),
  // which must still be true here for NULL defaults to be written as numbers.
  if (ListaParametrow) ZapiszParametry(katId);
  ZapiszZasoby(katId);
  Wykazy->Baza->RejestrujZmiane(DodanoKategorie, GetNazwa(), 1, katId, -1, "");
  ZarejestrujZmianeKategorii(Wykazy->Baza);
  return katId;
}

bool TDmTRVKategoria::ZasobyZmienione(int katId) {
  // A missing row reads as none.
  AnsiString format;
  AnsiString rozmiar = "-1";
  auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, "select Typ, Sciezka from Zasob where Tabela = " +
                                                       IntToStr(TabelaKategorii) + " and Id = " + IntToStr(katId));
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString typ = Trim(q->GetField(0)->GetAsString());
    if (TxTools::Compare(typ, "Format", true) == 0) format = Trim(q->GetField(1)->GetAsString());
    if (TxTools::Compare(typ, "ParRozmiar", true) == 0) rozmiar = Trim(q->GetField(1)->GetAsString());
  }
  // A category with no Zasob rows, no format and no size parameter compares as unchanged, so
  // Popraw adds no rows for it.
  return format != FormatKodu || rozmiar != IntToStr(GetParRozmiarId());
}

// A list that was never opened cannot have been edited, so it is not loaded just for this test.
// Passing false keeps NULL defaults NULL, so an untouched one is no change.
bool TDmTRVKategoria::ParametryZmienione(int) {
  // The rows as ZapiszParametry writes them against those read: a default
  // out of the parameter's range or list is written brought into it.
  return ListaParametrow && WierszeParametrow(false) != parametryOdczytane_.GetWczytane();
}

bool TDmTRVKategoria::ZmianyPozaRekordem() { return ParametryZmienione(GetId()) || ZasobyZmienione(GetId()); }

void TDmTRVKategoria::Popraw(int katId) {
  SprawdzNazwe(katId);
  Wykazy->Baza->ExecSQL("update Kategoria set Nazwa = " + TxTools::ToDBField(GetNazwa(), -1) +
                        "\r\nwhere KatId = " + IntToStr(katId));
  if (ParametryZmienione(katId)) ZapiszParametry(katId);
  // The code format and the size parameter are written only when they read
  // otherwise than stored.
  if (ZasobyZmienione(katId)) ZapiszZasoby(katId);
  Wykazy->Baza->RejestrujZmiane(PoprawionoKategorie, GetNazwa(), 1, katId, -1, "");
  ZarejestrujZmianeKategorii(Wykazy->Baza);
}

namespace {

// Shared by the lookup and by the refusal to delete, so both go by the same goods.
AnsiString TowaryKategorii(int katId) {
  return "select TowId, Nazwa from Towar\r\nwhere KatId = " + IntToStr(katId) + "\r\norder by KatId";
}

}  // namespace

bool ZnajdzTowarKategorii(TTRVBazaDanych* baza, int katId, int& towId, AnsiString& nazwa) {
  return PierwszeOdwolanie(baza, TowaryKategorii(katId), towId, nazwa);
}

void UsunKategorie(TTRVBazaDanych* baza, int katId) {
  // The check for goods and the deletes share one transaction. Zatwierdz comes last, so an
  // exception in any earlier step skips it.
  TTRVTransakcja transakcja(baza);
  OdmowGdyOdwolanie(baza, 2879, TowaryKategorii(katId));
  const AnsiString id = IntToStr(katId);
  baza->ExecSQL("delete from KatParam where KatId = " + id);
  baza->ExecSQL("delete from Kategoria where KatId = " + id);
  baza->ExecSQL("delete from Zasob\r\nwhere Tabela = " + IntToStr(TabelaKategorii) + "\r\nand   Id = " + id);
  // The name is left empty because only the id is known here.
  baza->RejestrujZmiane(UsunietoKategorie, "", 1, katId, -1, "");
  ZarejestrujZmianeKategorii(baza);
  transakcja.Zatwierdz();
}

// Brings TowWartosc into line with KatParam. If a category holds parameter 17 with default 3, its
// goods without a value get 3 and those with 5 keep 5, while goods whose category lacks the
// parameter lose their row.
void PrzebudujWartosciParametrow(TDmTRVWDWykazy* wykazy) {
  TTRVBazaDanych* baza = wykazy->Baza;
  std::vector<int> parametry;
  {
    // The ids are collected first, so this query is gone before the changes begin.
    auto q = OtworzZapytaniePrzewijane(baza, "select ParId, TypPar, WartMin, WartMax from Parametr order by ParId");
    for (q->First(); !q->GetEof(); q->Next()) parametry.push_back(q->GetField(0)->GetAsInteger());
  }
  for (int parId : parametry) {
    const AnsiString p = IntToStr(parId);
    // One transaction per parameter: a failure leaves the parameters before it finished.
    TTRVTransakcja transakcja(baza);
    baza->ExecSQL("delete from TowWartosc\r\nwhere ParId = " + p +
                  "\r\nand   TowId in (select TowId from TowWartosc where ParId = " + p +
                  ")\r\nand   TowId not in (select T.TowId from Towar T, KatParam KP\r\n"
                  "                    where T.KatId = KP.KatId and KP.ParId = " +
                  p + ")");
    // Runs after the delete and fills only gaps, so values already stored are not overwritten.
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc)\r\nselect T.TowId, " + p +
                  ", KP.WartDom\r\nfrom Towar T, KatParam KP\r\nwhere T.KatId = KP.KatId and KP.ParId = " + p +
                  "\r\nand   not exists (select Towid from TowWartosc where TowId = T.TowId and ParId = " + p + ")");
    transakcja.Zatwierdz();
  }
  if (!parametry.empty()) ZarejestrujZmianeKategorii(baza);
}

int ZawezDoWspolnychParametrow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* parIdy, TVelSetOfIntegers* katIdy) {
  // With either set empty there is nothing to compare, and parIdy is left untouched.
  if (parIdy->GetCount() == 0 || katIdy->GetCount() == 0) return 0;
  const int przed = parIdy->GetCount();
  // Each category strikes out what it lacks: {1, 2, 3} against categories holding {1, 2} and {2,
  // 3} ends as {2}, and the result is 2 removed. The loop stops early once parIdy is empty.
  for (int i = 0; i < katIdy->GetCount() && parIdy->GetCount() > 0; ++i) {
    TVelSetOfIntegers kategorii(100);
    auto q =
        OtworzZapytanie(wykazy->Baza, "select ParId from KatParam where KatId = " + IntToStr(katIdy->GetValues(i)));
    for (q->First(); !q->GetEof(); q->Next()) kategorii.Add(q->GetField(0)->GetAsInteger());
    // Goes from the end, so a removal does not shift the positions still to be visited.
    for (int j = parIdy->GetCount() - 1; j >= 0; --j)
      if (!kategorii.Contains(parIdy->GetValues(j))) parIdy->Remove(parIdy->GetValues(j));
  }
  return przed - parIdy->GetCount();
}
