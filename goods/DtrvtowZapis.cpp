// The goods record's short names, validation, insert and update with the
// change log and the tills' change flags.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/classification/Dtrvnskr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Passed as the table number with each RejestrujZmiane call in this file, next to the goods id.
// That covers entries about additional codes and stock prices too, so they are logged under the
// item and not under their own tables.
constexpr int TabelaTowarow = 9;

// What the short-name module reads of the record.
class SkrotyRekordu : public TTRVSkrotyTowaru {
public:
  // Holds a plain pointer and owns nothing, so the record must outlive it. The answers are read
  // from the record at each call, so the short-name module works with the values as edited at that
  // moment, unsaved ones included.
  explicit SkrotyRekordu(TDmTRVTowar* towar) : towar_(towar) {}
  void GetSkrot(AnsiString& tekst) override { tekst = towar_->GetSkrot(); }
  int GetIloscKodowDod() override { return towar_->GetIloscKodowDod(); }
  void GetSkrotKoduDod(int i, AnsiString& tekst) override { towar_->GetSkrotKoduDod(i, tekst); }

private:
  TDmTRVTowar* towar_;
};

// The null state is compared first, so going from null to 0 counts as a change although both may
// read as zero. Types other than integer and string are compared exactly as extended numbers.
// Where a rounding tolerance is wanted, the callers compare the rounded difference themselves.
bool InnaWartosc(TMField* f) {
  if (f->GetIsNull() != f->GetWasNull()) return true;
  switch (f->GetType()) {
    case mftInteger: return f->GetAsInteger() != f->GetPreviousInteger();
    case mftString: return f->GetAsString() != f->GetPreviousString();
    default: return f->GetAsExtended() != f->GetPreviousExtended();
  }
}

// Gives the current or the previous id for the change log, with -1 standing for null. An item that
// had no category and now has category 7 is logged as "z -1 na 7".
int IdPola(TMField* f, bool poprzednia) {
  if (poprzednia) return f->GetWasNull() ? -1 : f->GetPreviousInteger();
  return f->GetIsNull() ? -1 : f->GetAsInteger();
}

// The quotes are part of the text that goes into the change log. A type outside 0 to 3 is logged
// as its bare number, so an unknown value still leaves a readable entry.
AnsiString NazwaTypu(int typ) {
  switch (typ) {
    case 0: return "'towar'";
    case 1: return "'opakowanie'";
    case 2: return "'usługa'";
    case 3: return "'prepaid'";
    default: return IntToStr(typ);
  }
}

// Four decimals, the same precision at which Popraw and ZapiszStany decide whether a price
// changed, so a logged change shows two different amounts.
AnsiString Kwota4(Extended x) { return TxfTools::ToString(x, 0, 4); }

// Pads with spaces to four characters, counted as UTF-8 characters and not as bytes. "23" becomes
// "23" and two spaces; a text of four or more characters is returned whole, never cut.
AnsiString DoCzterech(AnsiString t) {
  while (vcl::utf8::Length(t) < 4) t += ' ';
  return t;
}

}  // namespace

// Mode 6 changes the save in three ways: Dodaj and Popraw skip PrzygotujDoZapisu, the short names
// are registered with the short-name module as they are written, and Popraw does not refuse
// changes to an item the tills already hold.
bool TDmTRVTowar::TrybBazy6() { return Wykazy->Baza->GetTrybBazy() == 6; }

// ------------------------------------------------------------ short names

TDmTRVNazwySkrocone* TDmTRVTowar::GetNazwySkrocone() {
  // The module is built on first use and stored in the member only after its settings have loaded.
  // If loading throws, the module is freed and the member stays null, so the next call tries again
  // instead of working with a module without settings.
  if (!NazwySkrocone) {
    TDmTRVNazwySkrocone* modul = CreateDataModule<TDmTRVNazwySkrocone>(nullptr, Wykazy);
    try {
      modul->WczytajUstawienia();
    } catch (...) {
      FreeDataModule(modul);
      throw;
    }
    NazwySkrocone = modul;
  }
  // The adapter comes into being only here. Code that passes SkrotyTowaru to the module must
  // therefore have called GetNazwySkrocone first, as both short-name builders and the validation
  // do.
  if (!SkrotyTowaru) SkrotyTowaru = new SkrotyRekordu(this);
  return NazwySkrocone;
}

AnsiString TDmTRVTowar::SkrotZNazwy(int nrKodu) {
  TDmTRVNazwySkrocone* modul = GetNazwySkrocone();
  AnsiString skrot;
  // Builds from the name the record holds now, so a caller changing the name has to store it
  // first. nrKodu is -1 for the item's own short name, or the zero-based row of the additional
  // code the name is meant for.
  modul->UtworzSkrot(GetNazwa(), SkrotyTowaru, skrot, nullptr, BiezacyTowId(), true, nrKodu);
  return skrot;
}

// Makes a complete short name from the given text. Only in modes 2 and 6 does the module also get
// the item's other short names, its id and the code's row; in the other modes it works from the
// text alone.
AnsiString TDmTRVTowar::SkrotPelny(const AnsiString& zrodlo, int nrKodu) {
  TDmTRVNazwySkrocone* modul = GetNazwySkrocone();
  const int tryb = Wykazy->Baza->GetTrybBazy();
  AnsiString skrot;
  if (tryb == 2 || tryb == 6)
    modul->UtworzSkrotPelny(zrodlo, SkrotyTowaru, skrot, BiezacyTowId(), true, nrKodu);
  else
    modul->UtworzSkrotPelny(zrodlo, nullptr, skrot, -1, false, -1);
  // When nothing but blanks comes out of the source text, the short name is made from the goods
  // name instead. This is how a code added without a short name of its own gets one.
  if (Trim(skrot).empty()) skrot = SkrotZNazwy(nrKodu);
  return skrot;
}

void TDmTRVTowar::SetNazwa(const AnsiString& nazwa) {
  const AnsiString nowa = Trim(nazwa);
  // Decided before FNazwa is overwritten, because the test needs the old name. A short name is
  // generated only when the trimmed name really changes and no short name exists, so one already
  // entered survives any later renaming.
  const bool generuj = Trim(FNazwa->GetAsString()) != nowa && Trim(FSkrot->GetAsString()).empty();
  FNazwa->SetAsString(nowa);
  // Runs after the new name is in the field, since SkrotZNazwy reads the name back from the
  // record.
  if (generuj) FSkrot->SetAsString(SkrotZNazwy(-1));
}

void TDmTRVTowar::SetSkrot(const AnsiString& skrot) { FSkrot->SetAsString(SkrotPelny(skrot, -1)); }

// Returns the position of the row that holds the code, or -1 when the code is blank or CzyKodyDod
// denies additional codes. Adding a code already on the list is harmless: letter case and outer
// blanks are ignored, and the existing row's position comes back with its short name and prices
// untouched.
int TDmTRVTowar::DodajKodDod(const AnsiString& kod, const AnsiString& skrot) {
  const AnsiString k = Trim(kod);
  if (k.empty() || !CzyKodyDod()) return -1;
  OtworzKodyDod();
  const AnsiString szukany = AnsiUpperCase(k);
  {
    QDodKody->BeginScrollUpdate();
    // The inner braces end the scroll update before the editing block below begins, on the early
    // return with a found row as well as after a search without a match.
    Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
    TMField* pole = QDodKody->FieldByName("Kod");
    for (QDodKody->First(); !QDodKody->GetEof(); QDodKody->Next())
      if (AnsiUpperCase(Trim(pole->GetAsString())) == szukany) return QDodKody->GetPosition();
  }
  QDodKody->BeginUpdate();
  Finally koniec{[this] { QDodKody->EndUpdate(); }};
  // The row count before Append is the zero-based index the new row will have: with rows 0 and 1
  // present the new code is number 2. Counting after Append would be one too high.
  const AnsiString nowySkrot = SkrotPelny(skrot, QDodKody->GetCount());
  QDodKody->Append();
  QDodKody->FieldByName("Kod")->SetAsString(k);
  QDodKody->FieldByName("Skrot")->SetAsString(nowySkrot);
  QDodKody->FieldByName("PoziomCen")->SetAsInteger(1);
  QDodKody->FieldByName("PrefPLU")->SetAsInteger(0);
  UstawIlosc(QDodKody->FieldByName("IleWKodzie"), 1);
  return QDodKody->GetPosition();
}

// The new short name is worked out for row i before ZmienKodDod gets the lambda that stores it. A
// negative index, or an item without additional codes, makes the call do nothing.
void TDmTRVTowar::SetSkrotKoduDod(int i, const AnsiString& skrot, bool sprawdzCentralny) {
  if (i < 0 || !CzyKodyDod()) return;
  OtworzKodyDod();
  const AnsiString nowy = SkrotPelny(skrot, i);
  ZmienKodDod(i, sprawdzCentralny, [&] { QDodKody->FieldByName("Skrot")->SetAsString(nowy); });
}

// ------------------------------------------------------------ validation

const char* TDmTRVTowar::BrakPrawaZalozenia() {
  // Returns null when the record may be created, otherwise the message to show. A missing rights
  // set counts as holding no rights. Right 12 without 78 admits everything except goods of type 0
  // and kind 1; without right 12 those are the only ones that pass.
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  auto prawo = [prawa](int nr) { return prawa && prawa->Contains(nr); };
  if (prawo(12) && prawo(78)) return nullptr;
  const bool prasa = GetTypTowaru() == 0 && GetRodzajTowaru() == 1;
  if (prawo(12) && prasa) return "Brak uprawnień na zakładanie kartotek \"prasa\"";
  if (!prawo(12) && !prasa) return "Brak uprawnień na zakładanie innych kartotek niż \"prasa\"";
  return nullptr;
}

// Returns 0 when the record may be saved, otherwise the number of the first failed check, with
// details in opis where there are any. It is not a pure check: on the way it can rewrite the main
// code and append an additional code, so it has to run before the fields are turned into SQL.
int TDmTRVTowar::SprawdzPrzedZapisem(AnsiString& opis) {
  opis = "";
  if (Trim(GetNazwa()).empty()) return 2840;
  if (!CzyJestStawka()) return 2815;
  if (Trim(GetKod()).empty()) return 2816;

  TDataModulePtr<TDmTRVListaKodowWazonych> wlasnaLista;
  TDmTRVListaKodowWazonych* lista = ListaKodowWazonych;
  // The record's own list of weighed codes is used when there is one. Otherwise a temporary list
  // is created and refreshed here; wlasnaLista owns it and must stay in scope as long as lista
  // points to it.
  if (!lista) {
    wlasnaLista = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, Wykazy, false);
    wlasnaLista->Odswiez();
    lista = wlasnaLista.get();
  }
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  // Every check shares the one query q, and opening the next statement closes the previous result.
  // Fields must therefore be read before otworz is called again. It returns true when at least one
  // row was found.
  auto otworz = [&q](const AnsiString& sql) {
    q.Close();
    q.GetSQL()->SetText(sql);
    q.Open();
    return !q.GetIsEmpty();
  };
  const int wlasnyId = BiezacyTowId();
  // A negative id means the item is not stored yet. The ownership tests below rely on this: a
  // stored item may meet its own codes in the database, while for a new one any match belongs to
  // somebody else.
  const bool nowy = wlasnyId < 0;

  const AnsiString cku = Trim(GetCKU());
  int iloscSklepow = 0;
  if (!cku.empty() && Wykazy->CzyCentralaSieci(iloscSklepow, false)) {
    const int rodzaj = Wykazy->Baza->RodzajSerwera();
    // "top 1" is added only for server kinds 1 and 2. Elsewhere the query may return several rows,
    // and only the first is read for the message.
    AnsiString sql = AnsiString("select ") + (rodzaj == 1 || rodzaj == 2 ? "top 1 " : "") +
                     "TowId, Nazwa, Aktywny from Towar\r\nwhere CKU = " + TxTools::ToDBField(cku, -1) + "\r\n";
    // Leaves the item itself out, or saving a stored item again would report its own CKU as taken.
    if (!nowy) sql += "and   TowId <> " + IntToStr(wlasnyId);
    if (otworz(sql)) {
      q.First();
      opis = "CKU '" + cku + "' jest już używany przez " +
             (q.FieldByName("Aktywny")->GetAsInteger() == 0 ? "usunięty " : "") + "towar [" +
             IntToStr(q.FieldByName("TowId")->GetAsInteger()) + "]: " + Trim(q.FieldByName("Nazwa")->GetAsString());
      return 2857;
    }
  }
  if (!otworz("select AsId from Asort where AsId = " + IntToStr(GetAsId()))) return 2813;
  if (!otworz("select JMId from JM where JMId = " + IntToStr(GetJMId()))) return 2814;

  TDmTRVNazwySkrocone* skroty = GetNazwySkrocone();
  if (!skroty->SprawdzSkrot(GetSkrot(), opis, false)) return 2823;
  if (skroty->SprawdzUnikalnosc(GetSkrot(), opis, wlasnyId, false) >= 0) return 2819;

  if (GetOpakId() >= 0) {
    // Names the package and the item carrying it.
    const AnsiString towar = "towar " + (nowy ? AnsiString() : "[" + IntToStr(wlasnyId) + "] ") + Trim(GetNazwa());
    // The description is set before the query so that a package missing from Towar is still
    // reported by its id. Once the row is found, it is rebuilt with the package's name for the
    // case that the package is inactive.
    opis = "opakowanie [" + IntToStr(GetOpakId()) + "], " + towar;
    if (!otworz("select Aktywny, Nazwa from Towar where TowId = " + IntToStr(GetOpakId()))) return 2818;
    q.First();
    opis = "opakowanie [" + IntToStr(GetOpakId()) + "] " + Trim(q.GetField(1)->GetAsString()) + ", " + towar;
    if (q.GetField(0)->GetIsNull() || q.GetField(0)->GetAsInteger() == 0) return 2818;
    // The text was prepared for a failure that did not happen. It is cleared so that a later check
    // returning only a number does not carry the package's description.
    opis.clear();
  }

  const std::uint8_t typ = GetTypTowaru();
  long double wartosc = 0;
  bool wartoscWKodzie = false;
  AnsiString kodGlowny = GetKod();
  AnsiString kodKrotki;
  // Recognition works on a copy of the main code. The copy reaches the record only through SetKod
  // further down, after the code has proved free, so a refused save leaves the code as the user
  // typed it.
  const int rodzajKodu = lista->RozpoznajKod(kodGlowny, wartosc, wartoscWKodzie, true, false);
  if (rodzajKodu == 3) {
    opis = GetKod();
    return 2894;
  }
  // Kinds 1 and 2 are allowed only for type 0. They also yield a short code, which is looked for
  // among the additional codes below and added at the end if it is not there.
  if (rodzajKodu == 1 || rodzajKodu == 2) {
    if (typ != 0) return 2821;
    kodKrotki = lista->PodajKodKrotkiWazonego(GetKod());
  }
  int towId = -1;
  bool aktywny = false;
  AnsiString wlasciciel;
  // A non-zero result means the code was found. If the owner is item 15, saving item 15 goes on,
  // while saving item 16 or a new item stops with 2822 and the owner's description.
  if (lista->ZnajdzTowarKodu(kodGlowny, towId, aktywny, wlasciciel) != 0 && (nowy || towId != wlasnyId)) {
    opis = wlasciciel;
    return 2822;
  }
  // Must come before the loop, which compares each additional code in its recognised form with
  // GetKod(). With the main code still as typed, two spellings of one code could pass as
  // different.
  SetKod(kodGlowny);

  if (typ != 0 && typ != 3) return 0;
  const int iloscKodow = GetIloscKodowDod();
  for (int i = 0; i < iloscKodow; ++i) {
    AnsiString kod;
    GetKodDod(i, kod);
    AnsiString rozpoznany = kod;
    const int rodzaj = lista->RozpoznajKod(rozpoznany, wartosc, wartoscWKodzie, true, false);
    if (rodzaj == 3) {
      opis = kod;
      return 2895;
    }
    // Additional codes have to be of kind 0; the kinds accepted for the main code are refused
    // here.
    if (rodzaj != 0) {
      opis = kod;
      return 2827;
    }
    if (rozpoznany == GetKod()) {
      opis = kod;
      return 2828;
    }
    // The short code is already among the additional codes, so there is nothing left to add after
    // the loop.
    if (!kodKrotki.empty() && rozpoznany == kodKrotki) kodKrotki = "";
    if (lista->ZnajdzTowarKodu(rozpoznany, towId, aktywny, wlasciciel) != 0 && (nowy || towId != wlasnyId)) {
      opis = wlasciciel;
      return 2830;
    }
    AnsiString skrot;
    GetSkrotKoduDod(i, skrot);
    if (!skroty->SprawdzSkrot(skrot, opis, true)) return 2823;
    if (!skroty->SprawdzInneKodyTowaru(skrot, SkrotyTowaru, opis, i)) return 2824;
    if (skroty->SprawdzUnikalnosc(skrot, opis, wlasnyId, true) >= 0) return 2819;
  }
  kodKrotki = Trim(kodKrotki);
  if (!kodKrotki.empty()) {
    AnsiString rozpoznany = kodKrotki;
    if (lista->RozpoznajKod(rozpoznany, wartosc, wartoscWKodzie, true, false) == 3) {
      opis = kodKrotki;
      return 2896;
    }
    // The short code is added when nobody has it or when this stored item has it already. It goes
    // only into the record's list; the save that called the validation then writes it with the
    // other additional codes.
    if (lista->ZnajdzTowarKodu(rozpoznany, towId, aktywny, wlasciciel) == 0 || (!nowy && towId == wlasnyId)) {
      DodajKodDod(rozpoznany, "");
    } else {
      opis = wlasciciel;
      return 2897;
    }
  }
  return 0;
}

// Turns a failed check into an exception, so nothing has been written when it stops the save. Then
// the parameters that do not belong to the item's category are dropped; without a category the set
// passed on is empty.
void TDmTRVTowar::PrzygotujDoZapisu() {
  AnsiString opis;
  if (const int kod = SprawdzPrzedZapisem(opis)) throw ETRVWDError(kod, opis);
  TVelSetOfIntegers parametry;
  if (GetKatId() >= 0) {
    auto q = OtworzZapytanie(Wykazy->Baza, "select ParId from KatParam where KatId = " + IntToStr(GetKatId()));
    for (q->First(); !q->GetEof(); q->Next()) parametry.Add(q->GetField(0)->GetAsInteger());
  }
  UsunParametrySpozaZbioru(&parametry);
}

// ------------------------------------------------------------ insert

int TDmTRVTowar::Dodaj() {
  const bool tryb6 = TrybBazy6();
  // Has to precede the building of the SQL below, because it may change the main code, the
  // additional codes and the parameters that are then written.
  if (!tryb6) PrzygotujDoZapisu();
  PoprawKodDlaZamowien();

  // The entries must stay in the same order as the column list below, since values and columns are
  // matched by position alone. The nullptr stands in the place of KodZgrzewki, which has no field
  // here and is written as an empty text. A new column needs an entry in both lists.
  const TMField* wartosci[] = {FAsId,        FArtId,        FJMId,        FKatId,       FProducent,  FNazwa,
                               FSkrot,       FKod,          FTypTowaru,   FIndeks1,     FIndeks2,    FOpis[0],
                               FOpis[1],     FOpis[2],      FOpis[3],     FTermWazn,    FMarza,      FHurtRabat,
                               FNocNarzut,   FOpcjaMarzy,   FOpcjaRabatu, FOpcjaNarzutu, FCenaEw,    FCenaDet,
                               FCenaHurt,    FCenaNoc,      FCenaDod,     FCenaOtwarta, FPoziomCen,  FPrefPLU,
                               FStawka,      FIleWZgrzewce, FIleWCalosci, nullptr,      FAktywny,    FWaga,
                               FSzerokosc,   FWysokosc,     FGlebokosc,   FCKU,         FBlokDostawcow,
                               FBlokCenyZak, FBlokCenSp,    FBlokZmian,   FRezerwa1,    FRezerwa2,   FSledzPartii,
                               FObslugaPartii, FNrDrukarki, FAkcyzowy,    FPrzeznaczenie, FUkrycNaKasie};
  AnsiString sql =
      "insert into Towar (AsId, ArtId, JMId, KatId, Producent, Nazwa, Skrot, Kod, TypTowaru,\r\n"
      " Indeks1, Indeks2, Opis1, Opis2, Opis3, Opis4,\r\n"
      " TermWazn, Marza, HurtRabat, NocNarzut, OpcjaMarzy, OpcjaRabatu, OpcjaNarzutu,\r\n"
      " CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod,\r\n"
      " CenaOtwarta, PoziomCen, PrefPLU, Stawka, IleWZgrzewce, IleWCalosci, KodZgrzewki, Aktywny,\r\n"
      " Waga, Szerokosc, Wysokosc, Glebokosc, CKU,\r\n"
      " BlokDostawcow, BlokCenyZak, BlokCenSp, BlokZmian, Rezerwa1, Rezerwa2, SledzPartii, ObslugaPartii, "
      "NrDrukarki, Akcyzowy, Przeznaczenie, UkrycNaKasie, Zmiana, ZmianaIstotna)\r\nselect\r\n ";
  bool pierwszy = true;
  for (const TMField* f : wartosci) {
    if (!pierwszy) sql += ",\r\n ";
    pierwszy = false;
    if (!f)
      sql += "''";
    else if (f->GetType() == mftString)
      sql += f->ToStringSQL(-1);
    else if (f->GetType() == mftInteger)
      sql += f->ToIntegerSQL();
    else
      sql += f->ToExtendedSQL(1, 10);
  }
  // The last two columns, Zmiana and ZmianaIstotna, have no entry in the array and take the
  // server's time.
  sql += ",\r\n getdate(),\r\n getdate()";
  try {
    Wykazy->Baza->ExecSQL(sql);
  } catch (const std::exception& e) {
    // Any failure of the insert reaches the caller as error 2007, with the original exception
    // attached when it is a standard one.
    throw ETRVWDError(2007, "", &e);
  } catch (...) {
    throw ETRVWDError(2007);
  }
  // Taken straight after the insert, before the writes below add rows of their own. All the child
  // rows, log entries and the returned value depend on this id.
  const int towId = Wykazy->Baza->PobierzAutoId();
  const AnsiString id = IntToStr(towId);
  OznaczJakoProducenta(Wykazy, GetProducent());
  ZapiszAtrybuty(towId, true);
  ZapiszKoszty(towId, true);
  ZapiszNotatki(towId, true);
  ZapiszKC(towId, true);
  ZapiszUwagiDoDostaw(towId, true);
  ZapiszZdjecie(towId, true);

  // A PLU taken from the id goes back when the insert fails after it or its
  // transaction rolls back (the state the element base keeps): the id is not
  // the item's, and a retry must number the item anew.
  if (AutomatycznePLU && FPrefPLU->GetAsInteger() <= 0 && towId <= 999999) {
    // The row was inserted with the old PLU, so the number has to be written a second time once
    // the id is known. Id 1234 gives PLU 1234, while id 1000000 is over the limit and leaves the
    // field as it was.
    SetPrefPLU(towId);
    Wykazy->Baza->ExecSQL("update Towar set PrefPLU = " + IntToStr(GetPrefPLU()) + "\r\nwhere TowId = " + id);
  }
  ZapiszPowiazanie(towId);
  if (tryb6) GetNazwySkrocone()->ZarejestrujSkrot(GetSkrot(), towId, GetAktywny(), GetNazwa(), false);

  // Set when codes are loaded but CzyKodyDod does not let them be written now. PoZapisaniu then
  // leaves those rows uncommitted and ZmianyPozaRekordem goes on reporting a change, so the codes
  // are not lost to a later save.
  KodyDodNiezapisane = QDodKody->GetActive() && !CzyKodyDod();
  if (CzyKodyDod() && QDodKody->GetActive()) {
    QDodKody->BeginScrollUpdate();
    Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
    int kolejnosc = 0;
    for (QDodKody->First(); !QDodKody->GetEof(); QDodKody->Next()) {
      ++kolejnosc;
      Wykazy->Baza->ExecSQL(
          "insert into KodDod (TowId, Kolejnosc, Skrot, Kod, PoziomCen, PrefPLU, IleWKodzie)\r\nvalues (" + id + ", " +
          IntToStr(kolejnosc) + ", " + QDodKody->FieldByName("Skrot")->ToStringSQL(-1) + ", " +
          QDodKody->FieldByName("Kod")->ToStringSQL(-1) + ", " + QDodKody->FieldByName("PoziomCen")->ToIntegerSQL() +
          ", " + QDodKody->FieldByName("PrefPLU")->ToIntegerSQL() + ", " +
          QDodKody->FieldByName("IleWKodzie")->ToExtendedSQL(1, 10) + ")");
      // The row is the stored one from now on: a next save without
      // reloading changes or deletes it by this number.
      QDodKody->FieldByName("Kolejnosc")->SetAsInteger(kolejnosc);
      const AnsiString kod = QDodKody->FieldByName("Kod")->GetAsString();
      Wykazy->Baza->RejestrujZmiane(215, kod, TabelaTowarow, towId, -1, "");
      if (tryb6)
        GetNazwySkrocone()->ZarejestrujSkrot(QDodKody->FieldByName("Skrot")->GetAsString(), towId, GetAktywny(),
                                             GetNazwa(), true);
    }
  }

  // Comes before the loop over QStany because that loop only updates Istw; the warehouse rows have
  // to exist by then.
  DodajStanyTowaruWMagazynach(Wykazy, towId, GetCenaEw(), 0, 0);
  if (QStany->GetActive()) {
    QStany->BeginScrollUpdate();
    Finally koniec{[this] { QStany->EndScrollUpdate(); }};
    TMField* cena = QStany->FieldByName("CenaMag");
    TMField* stanMin = QStany->FieldByName("StanMin");
    TMField* stanMax = QStany->FieldByName("StanMax");
    for (QStany->First(); !QStany->GetEof(); QStany->Next()) {
      // Nulls are replaced in the fields themselves, so the dataset matches what is stored: a
      // missing price becomes the item's CenaEw and missing limits become 0.
      if (cena->GetIsNull()) UstawCene(cena, GetCenaEw());
      if (stanMin->GetIsNull()) UstawIlosc(stanMin, 0);
      if (stanMax->GetIsNull()) UstawIlosc(stanMax, 0);
      Wykazy->Baza->ExecSQL("update Istw set\r\n CenaMag = " + cena->ToExtendedSQL(1, 10) + ",\r\n StanMin = " +
                            stanMin->ToExtendedSQL(1, 10) + ",\r\n StanMax = " + stanMax->ToExtendedSQL(1, 10) +
                            "\r\nwhere MagId = " + IntToStr(QStany->FieldByName("MagId")->GetAsInteger()) +
                            "\r\nand   TowId = " + id);
    }
  }
  if (QWartosci->GetActive()) ZapiszWartosciParametrow(towId, true);
  if (Dostawcy) ZapiszDostawcow(towId);
  // The stock rows outside the user's warehouses are read anew: the save
  // wrote them.
  StanyPozaFiltremWczytane = false;

  Wykazy->Baza->RejestrujZmiane(201, GetSkrot(), TabelaTowarow, towId, -1, "");
  if (!GetWysylacNaKasy()) Wykazy->Baza->RejestrujZmiane(219, "", TabelaTowarow, towId, -1, "");
  if (!GetAktywny()) Wykazy->Baza->RejestrujZmiane(202, "", TabelaTowarow, towId, -1, "");
  return towId;
}

// Only inserts, so an item that may already have a link needs the old row deleted first, as Popraw
// does. Without a package no row is written.
void TDmTRVTowar::ZapiszPowiazanie(int towId) {
  if (FOpakId->GetIsNull()) return;
  Wykazy->Baza->ExecSQL("insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem)\r\nvalues (" + IntToStr(towId) +
                        ", " + IntToStr(GetOpakId()) + ", " + IloscDoSQL(IloscZPola(FIleWOpak, false)) + ", " +
                        (GetTandem() ? "1" : "0") + ")");
}

void TDmTRVTowar::ZapiszWartosciParametrow(int towId, bool nowy) {
  QWartosci->BeginScrollUpdate();
  Finally koniec{[this] { QWartosci->EndScrollUpdate(); }};
  WartosciOdczytane.Zapisz(Wykazy->Baza, towId, WierszeWartosci(), nowy);
}

// zapisani begins as the stored links and loses each supplier still on the list; of the rest, only
// those once shown are unlinked. Stored 1, 2, 3, shown 1, 2 and a list now holding 2, 4: supplier
// 4 is added, 1 is removed, and 3, never shown, stays.
void TDmTRVTowar::ZapiszDostawcow(int towId) {
  const AnsiString id = IntToStr(towId);
  // Of the stored links only those the list showed are the user's to
  // remove; a supplier the list leaves out (an inactive one) keeps its link
  // and purchase price.
  TVelSetOfIntegers pokazani;
  for (const int kontrId : DostawcyPokazani) pokazani.Add(kontrId);
  TVelSetOfIntegers zapisani;
  {
    auto q = OtworzZapytanie(Wykazy->Baza, "select KontrId from Dostawca where TowId = " + id);
    for (q->First(); !q->GetEof(); q->Next()) zapisani.Add(q->GetField(0)->GetAsInteger());
  }
  TVelSetOfIntegers towar;
  towar.Add(towId);
  TKMQuery* lista = Dostawcy->Query;
  // The ids are copied out first, so the scrolling of the list is over before suppliers are
  // restored, linked or unlinked.
  std::vector<int> idy;
  {
    lista->BeginScrollUpdate();
    Finally koniec{[lista] { lista->EndScrollUpdate(); }};
    for (lista->First(); !lista->GetEof(); lista->Next())
      if (Dostawcy->GetId() >= 0) idy.push_back(Dostawcy->GetId());
  }
  for (const int kontrId : idy) {
    // A deleted supplier comes back through the contractor restore: logged
    // (303) and checked like any restore.
    if (!OtworzZapytanie(Wykazy->Baza, "select KontrId from Kontrahent where KontrId = " + IntToStr(kontrId) +
                                           " and Aktywny = 0")
             ->GetEof())
      AktywujKontrahenta(Wykazy->Baza, kontrId);
    if (!zapisani.Remove(kontrId)) DodajTowaryDostawcy(Wykazy, kontrId, towar);
  }
  for (int i = 0; i < zapisani.GetCount(); ++i)
    if (pokazani.Contains(zapisani.GetValues(i))) UsunTowaryDostawcy(Wykazy, zapisani.GetValues(i), towar);
  // What the list shows now is the user's too, for the next save (and a
  // retry after a rollback still removes what was taken off).
  for (const int kontrId : idy)
    if (!pokazani.Contains(kontrId)) DostawcyPokazani.push_back(kontrId);
}

// ------------------------------------------------------------ update

void TDmTRVTowar::SprawdzZmianyDlaKas(bool& zmianyCen, bool& zmianyInne) {
  zmianyCen = false;
  zmianyInne = false;
  for (TMField* f : {FCenaDet, FCenaHurt, FCenaNoc, FCenaDod})
    if (InnaWartosc(f)) zmianyCen = true;
  for (TMField* f : {FAsId, FJMId, FCenaOtwarta, FTandem, FSkrot, FStawka, FOpis[0], FOpis[1], FOpis[2], FOpis[3],
                     FNazwa, FTermWazn, FAkcyzowy, FPrzeznaczenie, FUkrycNaKasie})
    if (InnaWartosc(f)) zmianyInne = true;
  // A different package matters to the tills only while the tandem flag is on. Switching the flag
  // itself is already caught by the list above.
  if (GetTandem() && InnaWartosc(FOpakId)) zmianyInne = true;
  // Compared at three decimals: a step from 6 to 6.0004 rounds to a difference of 0 and raises no
  // flag.
  if (TxfTools::Round(FIleWCalosci->GetAsExtended() - FIleWCalosci->GetPreviousExtended(), 3) != 0)
    zmianyInne = true;
  if (zmianyCen && zmianyInne) return;
  Extended teraz[4] = {0, 0, 0, 0};
  Extended przed[4] = {0, 0, 0, 0};
  OdczytajRezerwa2(FRezerwa2, false, teraz[0], teraz[1], teraz[2], teraz[3]);
  OdczytajRezerwa2(FRezerwa2, true, przed[0], przed[1], przed[2], przed[3]);
  // Rezerwa2 holds four packed values, and the first one is left out of the comparison. A
  // difference of 0.0001 or more in any other raises both flags at once.
  for (int i = 1; i < 4; ++i)
    if (TxfTools::Round(teraz[i] - przed[i], 4) != 0) zmianyCen = zmianyInne = true;
}

// Returns the first log text and fills tekst2 with the second. Rate codes are the titles of the
// configuration parameters whose value equals the rate; if several match, the last wins, and
// without a match the code stays empty. For a change from 23 to 8 tekst2 is "23  ;8   ;Z;R".
AnsiString TDmTRVTowar::TekstyZmianyStawki(AnsiString& tekst2) {
  TMConfig konfiguracja;
  Wykazy->Baza->WczytajKonfiguracje(&konfiguracja, "WymianaDanychStawkiVAT");
  const AnsiString stara = IntToStr(PoprzedniaStawkaVatZPola(FStawka));
  const AnsiString nowa = IntToStr(StawkaVatZPola(FStawka));
  AnsiString kodStary, kodNowy;
  TMCfgParams* parametry = konfiguracja.GetParams();
  for (int i = 0; i < parametry->GetCount(); ++i) {
    TMCfgParam* p = parametry->GetParams(i);
    if (p->GetValue() == stara) kodStary = p->GetTitle();
    if (p->GetValue() == nowa) kodNowy = p->GetTitle();
  }
  tekst2 = DoCzterech(stara) + ";" + DoCzterech(nowa) + ";Z;R";
  return "Z;" + GetIndeks1() + ";" + kodStary + ";" + kodNowy;
}

// The data beside the row by the rules its writes use: a text or the costs
// that read as stored, child rows without pending changes and the same
// suppliers are not written. The KC texts are fields of the row.
bool TDmTRVTowar::ZmianyPozaRekordem() {
  // Child queries are asked for pending updates only while they are open. KodyDodNiezapisane
  // counts as a change by itself, so that codes skipped by an insert still cause the next save to
  // run.
  return NotatkaZmieniona(Notatki, NotatkiWczytane) || NotatkaZmieniona(UwagiDoDostaw, UwagiWczytane) ||
         NotatkaZmieniona(Zdjecie, ZdjecieWczytane) || NotatkaZmieniona(Atrybuty, AtrybutyWczytane) ||
         KosztyZmienione() || KodyDodNiezapisane || (QDodKody->GetActive() && QDodKody->GetUpdatesPending()) ||
         (QStany->GetActive() && QStany->GetUpdatesPending()) ||
         (QWartosci->GetActive() && QWartosci->GetUpdatesPending()) || DostawcyZmienieni();
}

namespace {

// The suppliers the list holds, as its save links them.
std::set<int> IdyNaLiscie(TDmTRVListaElementow* lista) {
  // Returns a sorted set without duplicates, so two lists compare equal whatever order their rows
  // are in. Negative ids are dropped, just as ZapiszDostawcow skips them.
  TVelSetOfIntegers idy(100);
  lista->GetIdy(&idy);
  std::set<int> w;
  for (int i = 0; i < idy.GetCount(); ++i)
    if (idy.GetValues(i) >= 0) w.insert(idy.GetValues(i));
  return w;
}

}  // namespace

// Without a loaded list there is nothing to compare and the suppliers count as unchanged. With
// one, stored 3, 5 and a list showing 5, 3 are equal.
bool TDmTRVTowar::DostawcyZmienieni() { return Dostawcy && IdyNaLiscie(Dostawcy) != DostawcyZapisani; }

void TDmTRVTowar::Popraw(int towId) {
  const bool tryb6 = TrybBazy6();
  if (!tryb6) PrzygotujDoZapisu();
  PoprawKodDlaZamowien();
  bool zmianyCen = false, zmianyInne = false;
  // The flags are only collected here. ZapiszKodyDod can still raise them through its reference
  // parameters, which is why KasTow is updated after it.
  SprawdzZmianyDlaKas(zmianyCen, zmianyInne);
  TTRVBazaDanych* baza = Wykazy->Baza;
  const bool naKasach = CzyTowarWyslanyNaKasy(baza, towId);
  const AnsiString id = IntToStr(towId);
  auto loguj = [&](int kod, const AnsiString& tekst, const AnsiString& tekst2 = "") {
    baza->RejestrujZmiane(kod, tekst, TabelaTowarow, towId, -1, tekst2);
  };
  loguj(204, "");

  AnsiString sql = "update Towar set\r\n";
  // The field's name is used as the column name, so the two must agree. Each assignment ends with
  // a comma; the list is closed by the ZmianaIstotna assignment, which has none and must stay
  // last.
  auto przypisz = [&sql](TMField* f) {
    AnsiString wartosc;
    if (f->GetType() == mftString)
      wartosc = f->ToStringSQL(-1);
    else if (f->GetType() == mftInteger)
      wartosc = f->ToIntegerSQL();
    else
      wartosc = f->ToExtendedSQL(1, 10);
    sql += "    " + f->GetName() + " = " + wartosc + ",\r\n";
  };
  // Refuses a change with 2820 when the tills hold the item, except in mode 6. Code and type are
  // always guarded, short name and tax rate only when their own settings say so. It is called
  // before the change is assigned or logged.
  auto naKasyOdmowa = [&](bool blokada) {
    if (naKasach && blokada && !tryb6) throw ETRVWDError(2820);
  };
  auto identyfikator = [&](TMField* f, int kod) {
    if (!InnaWartosc(f)) return;
    przypisz(f);
    loguj(kod, "z " + IntToStr(IdPola(f, true)) + " na " + IntToStr(IdPola(f, false)));
  };

  przypisz(FArtId);
  identyfikator(FAsId, 208);
  identyfikator(FJMId, 209);
  identyfikator(FKatId, 210);
  przypisz(FProducent);
  if (InnaWartosc(FNazwa)) {
    przypisz(FNazwa);
    loguj(206, "");
  }
  if (InnaWartosc(FAktywny)) {
    przypisz(FAktywny);
    // Switching the item on is logged as 203, switching it off as 202.
    loguj(GetAktywny() ? 203 : 202, "");
  }
  if (InnaWartosc(FKod)) {
    naKasyOdmowa(true);
    przypisz(FKod);
    loguj(214, "z '" + FKod->GetPreviousString() + "' na '" + FKod->GetAsString() + "'");
  }
  if (InnaWartosc(FTypTowaru)) {
    naKasyOdmowa(true);
    przypisz(FTypTowaru);
    loguj(205, "z " + NazwaTypu(FTypTowaru->GetPreviousInteger()) + " na " + NazwaTypu(FTypTowaru->GetAsInteger()));
  }
  if (InnaWartosc(FSkrot)) {
    naKasyOdmowa(BlokadaSkrotu);
    przypisz(FSkrot);
    loguj(207, FSkrot->GetAsString());
  }
  if (InnaWartosc(FStawka)) {
    naKasyOdmowa(BlokadaStawki);
    przypisz(FStawka);
    AnsiString tekst2;
    const AnsiString tekst = TekstyZmianyStawki(tekst2);
    loguj(102, tekst, tekst2);
  }

  // Logs only a difference that survives rounding to four decimals: 10 to 10.00001 gives no entry,
  // 10 to 10.0001 does. The prices themselves are written below whether or not an entry was made.
  auto logujCene = [&](int kod, Extended stara, Extended nowa) {
    if (TxfTools::Round(nowa - stara, 4) != 0) loguj(kod, "z " + Kwota4(stara) + " na " + Kwota4(nowa) + " netto");
  };
  logujCene(211, PoprzedniaKwotaZPola(FCenaEw), KwotaZPola(FCenaEw));
  auto cena = [](TMField* f, bool poprzednia) {
    return TxfTools::Round(poprzednia ? f->GetPreviousExtended() : f->GetAsExtended(), 4);
  };
  logujCene(213, cena(FCenaDet, true), cena(FCenaDet, false));
  // CenaHurt and CenaNoc get a log entry only under this setting; their new values are saved in
  // either case.
  if (WszystkieCenyOdCenyZak) {
    logujCene(223, cena(FCenaHurt, true), cena(FCenaHurt, false));
    logujCene(224, cena(FCenaNoc, true), cena(FCenaNoc, false));
  }
  logujCene(225, cena(FCenaDod, true), cena(FCenaDod, false));

  // These fields are assigned without comparing them first, as they have no log entry tied to the
  // assignment. A value that did not change is simply written again.
  for (TMField* f : {FIndeks1, FIndeks2, FOpis[0], FOpis[1], FOpis[2], FOpis[3], FTermWazn, FMarza, FHurtRabat,
                     FNocNarzut, FOpcjaMarzy, FOpcjaRabatu, FOpcjaNarzutu, FCenaEw, FCenaDet, FCenaHurt, FCenaNoc,
                     FCenaDod, FCenaOtwarta})
    przypisz(f);
  if (InnaWartosc(FPoziomCen)) {
    przypisz(FPoziomCen);
    loguj(GetWysylacNaKasy() ? 218 : 219, "");
  }
  sql += "    PrefPlu = " + FPrefPLU->ToIntegerSQL() + ",\r\n";
  for (TMField* f : {FIleWZgrzewce, FIleWCalosci, FWaga, FSzerokosc, FWysokosc, FGlebokosc, FCKU, FBlokDostawcow,
                     FBlokCenyZak, FBlokCenSp, FBlokZmian, FRezerwa1, FRezerwa2, FSledzPartii, FObslugaPartii,
                     FNrDrukarki, FAkcyzowy, FPrzeznaczenie, FUkrycNaKasie})
    przypisz(f);
  sql += "    Zmiana = getdate(),\r\n    ZmianaIstotna = getdate()\r\nwhere TowId = " + id;
  try {
    baza->ExecSQL(sql);
  } catch (const std::exception& e) {
    throw ETRVWDError(2007, "", &e);
  } catch (...) {
    throw ETRVWDError(2007);
  }

  OznaczJakoProducenta(Wykazy, GetProducent());
  ZapiszAtrybuty(towId, false);
  ZapiszKoszty(towId, false);
  ZapiszNotatki(towId, false);
  ZapiszKC(towId, false);
  ZapiszUwagiDoDostaw(towId, false);
  ZapiszZdjecie(towId, false);
  // The package link is written when the user changed it.
  if (InnaWartosc(FOpakId) || InnaWartosc(FIleWOpak) || InnaWartosc(FTandem)) {
    // Replaced by deleting and inserting. When the user removed the package, ZapiszPowiazanie
    // returns at once and the deletion alone remains.
    baza->ExecSQL("delete from Powiazanie where TowId = " + id);
    ZapiszPowiazanie(towId);
  }
  if (tryb6) GetNazwySkrocone()->ZarejestrujSkrot(GetSkrot(), towId, GetAktywny(), GetNazwa(), false);
  // Cleared before the codes are written, so that PoZapisaniu commits QDodKody this time and the
  // rows stop counting as new.
  KodyDodNiezapisane = false;
  if (QDodKody->GetActive()) ZapiszKodyDod(towId, naKasach, zmianyCen, zmianyInne);
  // Makes sure the item has its warehouse rows before ZapiszStany, which can only update them.
  DodajStanyTowaruWMagazynach(Wykazy, towId, GetCenaEw(), 0, 0);
  if (QStany->GetActive() && QStany->GetUpdatesPending()) ZapiszStany(towId);
  // Only flags are raised here, none is lowered: a flag for which this save found no reason is
  // left out of the statement and keeps its stored value.
  if (zmianyCen || zmianyInne)
    baza->ExecSQL(AnsiString("update KasTow set ") +
                  (zmianyCen && zmianyInne ? "ZmianyCen = 1, ZmianyInne = 1" : zmianyCen ? "ZmianyCen = 1" : "ZmianyInne = 1") +
                  "\r\nwhere TowId = " + id);
  if (QWartosci->GetActive()) ZapiszWartosciParametrow(towId, false);
  if (DostawcyZmienieni()) ZapiszDostawcow(towId);
  int iloscSklepow = 0;
  if (Wykazy->CzyCentralaSieci(iloscSklepow, false))
    baza->ExecSQL("update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = " + id);
  StanyPozaFiltremWczytane = false;
}

void TDmTRVTowar::ZapiszKodyDod(int towId, bool naKasach, bool& zmianyCen, bool& zmianyInne) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString id = IntToStr(towId);
  const bool tryb6 = TrybBazy6();
  // A code deleted here stays in the cache until the whole save went
  // through, so a save that fails later and is rolled back deletes it again
  // when it is retried.
  {
    auto handler = QDodKody->OnUpdateRecord;
    Finally przywroc{[this, handler] { QDodKody->OnUpdateRecord = handler; }};
    // The regular handler runs first. The temporary one then notes the stored number of each row
    // of kind 2 whose action stayed 0, and sets the action to 2. The previous value is read
    // because it is the number the row has in the database.
    QDodKody->OnUpdateRecord = [this](TMCustomDataSet* d, int rodzaj, int& akcja) {
      QDodKodyUpdateRecord(d, rodzaj, akcja);
      if (rodzaj == 2 && akcja == 0) {
        UsunieteKodyDod.push_back(d->FieldByName("Kolejnosc")->GetPreviousInteger());
        akcja = 2;
      }
    };
    UsunieteKodyDod.clear();
    QDodKody->ApplyUpdates(4);
  }

  // Filled after ApplyUpdates has dealt with the deletions, so the numbers of codes deleted in
  // this save are free to be given out again.
  TVelSetOfIntegers numery;
  std::map<AnsiString, int> zapisane;  // code in capitals -> tills holding it
  std::map<AnsiString, int> numerKodu;  // code in capitals -> its stored number
  {
    auto q = OtworzZapytaniePrzewijane(
        baza,
        "select Kolejnosc, Kod,\r\n (select count(*) from KasTow\r\n  where KodWyslany = KodDod.Kod\r\n"
        "  and   FlagaExp <> -1) as Wyslany\r\nfrom KodDod\r\nwhere TowId = " +
            id + "\r\n");
    for (q->First(); !q->GetEof(); q->Next()) {
      numery.Add(q->FieldByName("Kolejnosc")->GetAsInteger());
      const AnsiString kod = AnsiUpperCase(Trim(q->FieldByName("Kod")->GetAsString()));
      // Stored codes that differ only in letter case share one entry, and the highest till count
      // wins: "abc" on 0 tills and "ABC" on 2 give 2. For the number, emplace keeps the one read
      // first.
      zapisane[kod] = std::max(zapisane[kod], q->FieldByName("Wyslany")->GetAsInteger());
      numerKodu.emplace(kod, q->FieldByName("Kolejnosc")->GetAsInteger());
    }
  }
  int nastepny = 1;
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  TMField* fKod = QDodKody->FieldByName("Kod");
  TMField* fSkrot = QDodKody->FieldByName("Skrot");
  TMField* fPoziom = QDodKody->FieldByName("PoziomCen");
  TMField* fPLU = QDodKody->FieldByName("PrefPLU");
  TMField* fIle = QDodKody->FieldByName("IleWKodzie");
  for (QDodKody->First(); !QDodKody->GetEof(); QDodKody->Next()) {
    const AnsiString kod = fKod->GetAsString();
    const auto zapisany = zapisane.find(AnsiUpperCase(Trim(kod)));
    if (QDodKody->GetIsRecordModified()) {
      // A code held by a till keeps its stored IleWKodzie, and its short name too when
      // BlokadaSkrotu is set. The remaining changes to the row are still written.
      const bool wyslany = naKasach && zapisany != zapisane.end() && zapisany->second > 0;
      // PrefPLU is written every time, so the set list is never empty and each optional part can
      // begin with its own comma.
      AnsiString sql = "update KodDod set\r\n PrefPLU = " + fPLU->ToIntegerSQL();
      if (!(wyslany && BlokadaSkrotu) && Trim(fSkrot->GetAsString()) != Trim(fSkrot->GetPreviousString())) {
        sql += ",\r\n Skrot = " + fSkrot->ToStringSQL(-1);
        zmianyInne = true;
        if (tryb6) GetNazwySkrocone()->ZarejestrujSkrot(fSkrot->GetAsString(), towId, GetAktywny(), GetNazwa(), true);
      }
      if (InnaWartosc(fPoziom)) {
        sql += ",\r\n PoziomCen = " + fPoziom->ToIntegerSQL();
        zmianyCen = zmianyInne = true;
      }
      if (!wyslany && PorownajIlosci(3, fIle->GetAsExtended(), fIle->GetPreviousExtended()) != 0) {
        sql += ",\r\n IleWKodzie = " + fIle->ToExtendedSQL(1, 10);
        zmianyInne = true;
      }
      sql += "\r\nwhere TowId = " + id + "\r\nand   Kolejnosc = " +
             IntToStr(QDodKody->FieldByName("Kolejnosc")->GetAsInteger()) + "\r\n";
      baza->ExecSQL(sql);
      baza->RejestrujZmiane(216, kod, TabelaTowarow, towId, -1, "");
    } else if (QDodKody->GetIsRecordInserted()) {
      // The row takes the number it is stored under, for a next save
      // without reloading.
      if (zapisany != zapisane.end()) {
        QDodKody->FieldByName("Kolejnosc")->SetAsInteger(numerKodu[zapisany->first]);
        continue;
      }
      while (numery.Contains(nastepny)) ++nastepny;
      // The lowest free number is used and marked as taken at once. With 1, 2 and 4 stored, the
      // first new code gets 3 and the next one 5.
      numery.Add(nastepny);
      QDodKody->FieldByName("Kolejnosc")->SetAsInteger(nastepny);
      baza->ExecSQL("insert into KodDod (TowId, Kolejnosc, Skrot, Kod, PoziomCen, PrefPLU, IleWKodzie)\r\nvalues (" +
                    id + ", " + IntToStr(nastepny) + ", " + fSkrot->ToStringSQL(-1) + ", " + fKod->ToStringSQL(-1) +
                    ", " + fPoziom->ToIntegerSQL() + ", " + fPLU->ToIntegerSQL() + ", " + fIle->ToExtendedSQL(1, 10) +
                    ")");
      baza->RejestrujZmiane(215, kod, TabelaTowarow, towId, -1, "");
      if (tryb6) GetNazwySkrocone()->ZarejestrujSkrot(fSkrot->GetAsString(), towId, GetAktywny(), GetNazwa(), true);
    }
  }
}

// Writes only the warehouses where something changed, and only the changed part. Prices are
// compared at four decimals and limits at three; both limits are written together even if just one
// differs. A price change is logged as 212, a change of limits is not logged.
void TDmTRVTowar::ZapiszStany(int towId) {
  const AnsiString id = IntToStr(towId);
  QStany->BeginScrollUpdate();
  Finally koniec{[this] { QStany->EndScrollUpdate(); }};
  TMField* mag = QStany->FieldByName("MagId");
  TMField* cena = QStany->FieldByName("CenaMag");
  TMField* stanMin = QStany->FieldByName("StanMin");
  TMField* stanMax = QStany->FieldByName("StanMax");
  for (QStany->First(); !QStany->GetEof(); QStany->Next()) {
    const bool zmianaCeny = PorownajZaokraglone(4, cena->GetAsExtended(), cena->GetPreviousExtended()) != 0;
    const bool zmianaLimitow = PorownajIlosci(3, stanMin->GetAsExtended(), stanMin->GetPreviousExtended()) != 0 ||
                               PorownajIlosci(3, stanMax->GetAsExtended(), stanMax->GetPreviousExtended()) != 0;
    if (!zmianaCeny && !zmianaLimitow) continue;
    const AnsiString magId = IntToStr(mag->GetAsInteger());
    if (zmianaCeny)
      Wykazy->Baza->RejestrujZmiane(212,
                                    "MagId = " + magId + ", z " + Kwota4(cena->GetPreviousExtended()) + " na " +
                                        Kwota4(cena->GetAsExtended()) + " netto",
                                    TabelaTowarow, towId, -1, "");
    AnsiString sql = "update Istw set\r\n";
    // The comma depends on whether the limits follow, since either part may be the only one in the
    // statement.
    if (zmianaCeny) sql += " CenaMag = " + cena->ToExtendedSQL(1, 10) + (zmianaLimitow ? ",\r\n" : "\r\n");
    if (zmianaLimitow)
      sql += " StanMin = " + stanMin->ToExtendedSQL(1, 10) + ",\r\n StanMax = " + stanMax->ToExtendedSQL(1, 10) + "\r\n";
    sql += "where MagId = " + magId + "\r\nand   TowId = " + id;
    Wykazy->Baza->ExecSQL(sql);
  }
}

// To be called once the save has been committed. Run earlier, it would make a rolled-back save
// look stored, and a retry would find no changes left to write.
void TDmTRVTowar::PoZapisaniu() {
  // What the save wrote is now what a next save compares with: no change
  // log, till flag or stock price entry is repeated.
  // Codes an insert left unwritten stay new, for the save that writes them.
  for (TKMQuery* q : {Query, QStany, KodyDodNiezapisane ? nullptr : QDodKody, QWartosci,
                      Dostawcy ? Dostawcy->Query : nullptr})
    if (q && q->GetActive()) q->CommitUpdates();
  // The codes the save deleted leave the cache with the commit.
  UsunieteKodyDod.clear();
  // The list as it stands becomes the new reference, so DostawcyZmienieni returns false until the
  // user edits it again.
  if (Dostawcy) DostawcyZapisani = IdyNaLiscie(Dostawcy);
  // The saved copies are keyed by the address of the text member, not by its content. A text that
  // was never loaded is skipped, so that its unread value is not recorded as the stored one.
  const std::pair<const AnsiString*, bool> teksty[] = {
      {&Notatki, NotatkiWczytane}, {&UwagiDoDostaw, UwagiWczytane}, {&Zdjecie, ZdjecieWczytane}, {&Atrybuty, AtrybutyWczytane}};
  for (const auto& [tekst, wczytany] : teksty)
    if (wczytany) NotatkiOdczytane[tekst] = *tekst;
  if (QWartosci->GetActive()) WartosciOdczytane.Przyjmij(WierszeWartosci());
  if (KosztyWczytane) KosztyOdczytane.Przyjmij(WierszeKosztow());
  // The goods buffer shows only what was committed.
  if (Wykazy->BuforTowarow) Wykazy->BuforTowarow->WczytajTowar(GetId(), 0);
}
