/*
 * Recognises, completes and numbers goods codes with the help of the list of weighed-code formats
 * and a copy of the code settings. Matching walks the rows of the open query and so moves the
 * list; RozpoznajKod puts the row back, while UzupelnijKodWazony and PodajKodKrotkiWazonego leave
 * it where they stopped. A closed list counts as one without formats. RozpoznajKod and
 * SprawdzSumeKontrolna refresh the settings first; UzupelnijKodWazony and PodajWolnyKodWlasny use
 * them as last loaded. The look-up of a code's owner stands apart and keeps its queries between
 * calls.
 */
#include "goods/barcodes/Dtrvlikw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/barcodes/Ftrvwykw.h"
#include "goods/barcodes/Utrvean.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mconnect.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace {

const std::string kCyfry = "0123456789";

bool SameCyfry(const AnsiString& kod) { return !kod.empty() && kod.find_first_not_of(kCyfry) == std::string::npos; }

const std::string& ZnakiDozwolone(bool litery) {
  static const std::string cyfry = kCyfry;
  static const std::string zLiterami = kCyfry +
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                       "ĄĆĘŁŃÓŚŹŻąćęłńóśźż"
                                       "_ ~`!@#$%^&*()-=+{}[]<>,.?/|;:'\"";
  return litery ? zLiterami : cyfry;
}

}  // namespace

// Tells the kind by shape and does not verify the check digit: 1 is 8 digits, 2 is 13, 3 is 11 or
// 12, 4 is 7 digits or 8 beginning with 0, 5 is a weighed pattern, and 0 is none of these. The
// code comes back trimmed, with a 0 put before 7 or 11 digits.
int RozpoznajRodzajKodu(AnsiString& kod, bool obetnij) {
  kod = Trim(kod);
  if (kod.find('?') != std::string::npos && kod.find_first_not_of(kCyfry + "?") == std::string::npos &&
      kod.size() == 13 && kod[0] == '2') {
    const std::size_t p = kod.find('?');
    if (p > 2) {
      kod.resize(p);
      if (obetnij) {
        std::string reszta = kod.substr(2);
        const std::size_t pierwsza = reszta.find_first_not_of('0');
        if (pierwsza != std::string::npos) reszta.erase(0, pierwsza);
        kod = reszta;
      }
      return 5;
    }
  }
  if (kod.find_first_not_of(kCyfry) != std::string::npos) return 0;
  switch (kod.size()) {
    case 7:
      kod.insert(0, "0");
      return 4;
    case 8:
      return kod[0] == '0' ? 4 : 1;
    case 11:
      kod.insert(0, "0");
      return 3;
    case 12:
      return 3;
    case 13:
      return 2;
    default:
      return 0;
  }
}

namespace {

const TTRVOpisListy kOpisListy{"Format kodu ważonego",
                               "KWId",
                               {{"KWId", mftInteger},
                                {"Prefix", mftInteger},
                                {"Nazwa", mftString},
                                {"CzescStala", mftInteger},
                                {"WartoscWKodzie", mftInteger},
                                {"DodKontrola", mftInteger},
                                {"PrecyzjaWKodzie", mftInteger}},
                               {"KWId", "Prefix", "Nazwa", "WartoscWKodzie", "PrecyzjaWKodzie"},
                               nullptr,
                               UsunKodWazony,
                               nullptr,
                               UtworzElementListy<TDmTRVKodWazony>};

}  // namespace

TDmTRVListaKodowWazonych::TDmTRVListaKodowWazonych(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpisListy) {
  // What the window's columns show; a NULL value shows nothing.
  Query->FieldByName("Prefix")->OnGetText = [this](TMField* f, AnsiString& t, bool) {
    t = f->GetIsNull() ? AnsiString() : GetWzorzecKodu();
  };
  Query->FieldByName("WartoscWKodzie")->OnGetText = [](TMField* f, AnsiString& t, bool) {
    t = f->GetIsNull() ? AnsiString() : AnsiString(f->GetAsInteger() != 0 ? "wartość" : "ilość / waga");
  };
  Query->FieldByName("DodKontrola")->OnGetText = [this](TMField* f, AnsiString& t, bool) {
    if (f->GetIsNull()) {
      t.clear();
      return;
    }
    int g = 0;
    bool e = false;
    RozbierzDodKontrola(f->GetAsInteger(), Query->FieldByName("CzescStala")->GetAsInteger(), g, e);
    t = e ? "tak" : "nie";
  };
  Query->FieldByName("PrecyzjaWKodzie")->OnGetText = [](TMField* f, AnsiString& t, bool) {
    if (f->GetIsNull()) {
      t.clear();
      return;
    }
    static const double jednostki[] = {1, 0.1, 0.01, 0.001};
    t = TfTools::ToString(jednostki[std::clamp(f->GetAsInteger(), 0, 3)], 3, 3);
  };
  czasUstawien_ = 0;
  WczytajUstawieniaKodow();
}

TDmTRVListaKodowWazonych::~TDmTRVListaKodowWazonych() = default;

TFmTRVWykazElementow* TDmTRVListaKodowWazonych::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazKodowWazonych(nullptr, this, tryb);
}

void TDmTRVListaKodowWazonych::PrzygotujSQL() {
  const AnsiString pole = KolumnaSortowania();
  // KWId settles the order of rows with equal values. The order matters to RozpoznajKod, where the
  // first of equal matches wins.
  AnsiString porzadek = "order by KWId asc";
  if (pole == "KWId")
    porzadek = "order by KWId" + Kierunek();
  else if (!pole.empty())
    porzadek = "order by " + pole + Kierunek() + ", KWId asc";
  // Formats with a prefix outside the range are not loaded, so the recognition does not see them
  // either. The flag is read anew whenever the text is built.
  Query->GetSQL()->SetText(
      "select KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, Dodkontrola, PrecyzjaWKodzie\r\n"
      "from KodWazony\r\n"
      "where Prefix >= " +
      IntToStr(CzyNietypowyKodWagi(Wykazy->Baza) ? 20 : 21) + "\r\nand   Prefix <= 29\r\n" + porzadek);
}

void TDmTRVListaKodowWazonych::KopiujZElementu(TDmTRVElement* element) {
  auto* kw = static_cast<TDmTRVKodWazony*>(element);
  Query->FieldByName("Prefix")->SetAsInteger(kw->GetPrefix());
  Query->FieldByName("Nazwa")->SetAsString(kw->GetNazwa());
  Query->FieldByName("CzescStala")->SetAsInteger(kw->GetCzescStala());
  Query->FieldByName("DodKontrola")->SetAsInteger(KodujDodKontrola(kw->GetCyfryGrupy(), kw->GetDodatkowaKontrola()));
  Query->FieldByName("WartoscWKodzie")->SetAsInteger(kw->GetWartoscWKodzie() ? 1 : 0);
  Query->FieldByName("PrecyzjaWKodzie")->SetAsInteger(kw->GetPrecyzjaWKodzie());
}

AnsiString TDmTRVListaKodowWazonych::GetWzorzecKodu() {
  const int czescStala = Query->FieldByName("CzescStala")->GetAsInteger();
  int g = 0;
  bool e = false;
  RozbierzDodKontrola(Query->FieldByName("DodKontrola")->GetAsInteger(), czescStala, g, e);
  return UtworzWzorzecKoduWazonego(Query->FieldByName("Prefix")->GetAsInteger(), czescStala, g, e,
                                   Query->FieldByName("WartoscWKodzie")->GetAsInteger() != 0,
                                   Query->FieldByName("PrecyzjaWKodzie")->GetAsInteger());
}

void TDmTRVListaKodowWazonych::WczytajUstawieniaKodow() {
  // The settings are copied again when the lists were loaded at or after the time of the last
  // copy.
  if (Wykazy->GetCzasWczytania() < czasUstawien_) return;
  // Taken before the parameters are read, so that a load that happens meanwhile counts as newer
  // and brings another copy.
  czasUstawien_ = SteadyMs();
  auto p = [this](int numer) { return Wykazy->GetParam(numer, true)->GetAsInteger(); };
  auto jedenDwa = [](int v) { return v == 1 || v == 2 ? v : 0; };
  TTRVUstawieniaKodow& u = ustawienia_;
  u.Litery = p(8) != 0;
  u.OdZera = p(9) != 0;
  u.SumaEAN = p(14) != 0;
  u.SumaUPCA = p(15) != 0;
  u.MinDlugosc = p(6);
  u.MaxDlugosc = p(7);
  if (u.MinDlugosc > u.MaxDlugosc) u.MinDlugosc = u.MaxDlugosc;
  u.AutomatyczneWazone = p(16) != 0;
  u.WlasneWazone = jedenDwa(p(17));
  u.JakKodWlasny = jedenDwa(p(10));
  u.PrefixWlasny = std::clamp(p(12), 200, 209);
  u.PierwszyWlasny = std::clamp(p(13), 1, 9999999);
  u.Zwolnione = p(11) != 0;
  u.KodyKrotkie = p(19);
  u.MinKrotki = p(20);
  u.MaxKrotki = p(21);
}

// Returns 0 for a code that matches no format, 1 for one already written as a pattern, 2 for a
// weighed code that has been rewritten as its pattern, and 3 for a code that the settings refuse,
// unless wyjatek turns that into error 2404. wartoscWKodzie is set with 1 and 2 and otherwise left
// as the caller had it.
int TDmTRVListaKodowWazonych::RozpoznajKod(AnsiString& kod, long double& wartosc, bool& wartoscWKodzie, bool wzorce,
                                            bool wyjatek) {
  WczytajUstawieniaKodow();
  wartosc = 0;
  kod = Trim(kod);
  const bool otwarta = Query->GetActive();
  const int wiersze = otwarta ? GetIlosc() : 0;
  const int indeks = otwarta ? GetIndeks() : -1;
  auto wzorzecWiersza = [this](int i) {
    UstawIndeks(i);
    return GetWzorzecKodu();
  };
  // The destructor brings the list back to the row it was on, whichever return or exception ends
  // the method.
  struct Powrot {
    TDmTRVListaKodowWazonych* lista;
    int indeks;
    ~Powrot() {
      if (indeks >= 0) lista->UstawIndeks(indeks);
    }
  } powrot{this, indeks};

  if (wzorce && kod.find('?') != std::string::npos && kod.size() == 13) {
    for (int i = 0; i < wiersze; ++i) {
      const AnsiString w = wzorzecWiersza(i);
      if (w.size() != 13) continue;
      bool pasuje = true;
      for (std::size_t j = 0; j < 13 && pasuje; ++j) {
        const char c = kod[j];
        const char z = w[j];
        const bool cyfra = c >= '0' && c <= '9';
        if (z >= '0' && z <= '9')
          pasuje = z == c;
        else if (z == 'S' || z == 'G')
          pasuje = cyfra;
        else
          pasuje = c == '?';
      }
      if (pasuje) {
        wartoscWKodzie = Query->FieldByName("WartoscWKodzie")->GetAsInteger() != 0;
        return 1;
      }
    }
  }

  const int dlugosc = TxTools(kod).Length();
  // The test for zeros alone is also true for an empty code. The length limits count characters,
  // while the test for 13 below counts bytes, which is the same for digits.
  const bool niepoprawny = TxTools(kod).ContainsAnyOtherChar(ZnakiDozwolone(ustawienia_.Litery)) ||
                           dlugosc < ustawienia_.MinDlugosc || dlugosc > ustawienia_.MaxDlugosc ||
                           kod.find_first_not_of('0') == std::string::npos ||
                           (kod[0] == '0' && !ustawienia_.OdZera);
  if (niepoprawny) {
    if (wyjatek) throw ETRVWDError(2404, kod, nullptr);
    return 3;
  }
  if (kod.size() != 13 || !SameCyfry(kod)) return 0;

  std::size_t najlepsza = 0;
  AnsiString nowy;
  for (int i = 0; i < wiersze; ++i) {
    const AnsiString w = wzorzecWiersza(i);
    if (w.size() != 13) continue;
    std::size_t zgodne = 0;
    bool inny = false;
    for (; zgodne < 13 && w[zgodne] >= '0' && w[zgodne] <= '9'; ++zgodne)
      if (w[zgodne] != kod[zgodne]) {
        inny = true;
        break;
      }
    // The longest run of equal leading digits wins, and a tie keeps the earlier row.
    if (inny || zgodne < 1 || zgodne <= najlepsza) continue;
    najlepsza = zgodne;
    nowy = kod;
    long double liczba = 0;
    for (std::size_t j = 0; j < 13; ++j) {
      if (w[j] == '?') liczba = liczba * 10 + (kod[j] - '0');
      if (w[j] == '?' || w[j] == 'K') nowy[j] = '?';
    }
    const int precyzja = std::clamp(Query->FieldByName("PrecyzjaWKodzie")->GetAsInteger(), 0, 3);
    for (int k = 0; k < precyzja; ++k) liczba *= 0.1L;
    wartosc = liczba;
    wartoscWKodzie = Query->FieldByName("WartoscWKodzie")->GetAsInteger() != 0;
  }
  if (nowy.size() != 13) return 0;
  kod = nowy;
  return 2;
}

// Returns true when the code can be used. A wrong check digit gives error 2826 in mode 0, a
// corrected code in mode 2 and a question in modes 3 and 4, where No returns false or aborts;
// other modes return false.
bool TDmTRVListaKodowWazonych::SprawdzSumeKontrolna(AnsiString& kod, std::uint8_t tryb) {
  kod = Trim(kod);
  WczytajUstawieniaKodow();
  AnsiString wlasciwy = kod;
  AnsiString rodzaj;
  if (ustawienia_.SumaEAN && kod.size() == 8 && kod[0] != '0' && SameCyfry(kod)) {
    rodzaj = "EAN 8";
    UzupelnijEAN8(wlasciwy);
  } else if (ustawienia_.SumaEAN && kod.size() == 13 && SameCyfry(kod)) {
    rodzaj = "EAN 13";
    UzupelnijEAN13(wlasciwy);
  } else if (ustawienia_.SumaUPCA && (kod.size() == 11 || kod.size() == 12) && SameCyfry(kod)) {
    rodzaj = "UPC A";
    UzupelnijUPC(wlasciwy);
  } else {
    return true;
  }
  if (wlasciwy == kod) return true;
  switch (tryb) {
    case 0:
      throw ETRVWDError(2826, kod, nullptr);
    case 2:
      kod = wlasciwy;
      return true;
    case 3:
    case 4:
      if (Application->MessageBox("Wprowadzony kod " + rodzaj +
                                      " ma źle wyliczoną sumę kontrolną.\r\nCzy poprawić cyfrę kontrolną ?",
                                  "Błąd sumy kontrolnej kodu " + rodzaj,
                                  MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) {
        kod = wlasciwy;
        return true;
      }
      if (tryb == 4) Abort();
      return false;
    default:
      return false;
  }
}

// True means that kod now holds a 13-character pattern, or in mode 1 possibly that it could start
// a new own code and is left as typed.
bool TDmTRVListaKodowWazonych::UzupelnijKodWazony(AnsiString& kod, std::uint8_t tryb) {
  kod = Trim(kod);
  if (kod.size() > 12 || kod.find_first_not_of(kCyfry) != std::string::npos) return false;
  const int wiersze = Query->GetActive() ? GetIlosc() : 0;
  for (int i = 0; i < wiersze; ++i) {
    UstawIndeks(i);
    const AnsiString prefix = IntToStr(Query->FieldByName("Prefix")->GetAsInteger());
    if (kod.compare(0, prefix.size(), prefix) != 0) continue;
    const int c = Query->FieldByName("CzescStala")->GetAsInteger();
    const int p = static_cast<int>(prefix.size());
    const int dl = static_cast<int>(kod.size());
    if ((ustawienia_.AutomatyczneWazone || tryb == 3) && (dl == p + c || (tryb == 3 && dl > p + c))) {
      kod.resize(p + c);
      kod.append(13 - kod.size(), '?');
      return true;
    }
    if (ustawienia_.WlasneWazone == 0 || tryb > 1) continue;
    int g = 0;
    bool e = false;
    RozbierzDodKontrola(Query->FieldByName("DodKontrola")->GetAsInteger(), c, g, e);
    // An own code starts from the prefix and the group digits alone: prefix 21 with one group
    // digit expects three digits, such as "213".
    if (dl != p + g) continue;
    if (tryb == 1) return true;
    TVelSetOfIntegers uzyte(100);
    ZbierzNumeryKodowWlasnych(&uzyte, kod, c - g, 13 - (p + c), 0);
    int numer = 1;
    while (uzyte.Contains(numer)) ++numer;
    const AnsiString tekst = TxTools::PadLeft(IntToStr(numer), U'0', c - g, c - g);
    bool dalej = false;
    if (static_cast<int>(tekst.size()) <= c - g) {
      dalej = ustawienia_.WlasneWazone == 2 ||
              Application->MessageBox("Czy założyć nowy kod ważony ?", "Początek kodu ważonego",
                                      MB_YESNO | MB_ICONQUESTION) == IDYES;
    } else {
      Application->MessageBox("Koniec zakresu numeracji ważonych kodów własnych\r\ndla przedrostka " + prefix + ".",
                              "Początek kodu ważonego", MB_OK | MB_ICONINFORMATION);
    }
    // A refusal moves on to the next format, which may fit the same start.
    if (!dalej) continue;
    kod += tekst;
    kod.append(13 - kod.size(), '?');
    return true;
  }
  return false;
}

// Adds to idy the numbers used in codes made of the prefix, cyfry digits, znakiZapytania question
// marks and koncowe closing digits, and returns by how many the set grew.
int TDmTRVListaKodowWazonych::ZbierzNumeryKodowWlasnych(TVelSetOfIntegers* idy, const AnsiString& prefix, int cyfry,
                                                         int znakiZapytania, int koncowe) {
  const int przed = idy->GetCount();
  const AnsiString maska = AnsiString(std::max(cyfry, 0), '_') + AnsiString(std::max(znakiZapytania, 0), '?') +
                           AnsiString(std::max(koncowe, 0), '_');
  const AnsiString wzor = TxTools::ToDBField(prefix + maska, -1);
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  // Main and additional codes are both searched, without a condition on Aktywny, so the codes of
  // deleted items stay taken.
  for (const char* zapytanie : {"/* Wyszukiwanie wolnego kodu wlasnego */\r\nselect Kod from Towar\r\n",
                                "/* Wyszukiwanie wolnego kodu wlasnego w kodach dodatkowych */\r\nselect Kod from KodDod\r\n"}) {
    q.Close();
    q.GetSQL()->SetText(AnsiString(zapytanie) + "where Kod like " + wzor + "\r\norder by Kod");
    q.Open();
    for (bool jest = !q.GetIsEmpty(); jest; jest = (q.Next(), !q.GetEof())) {
      AnsiString reszta = Trim(q.FieldByName("Kod")->GetAsString());
      if (!prefix.empty()) reszta.erase(0, std::min(prefix.size(), reszta.size()));
      if (reszta.size() != maska.size()) continue;
      bool pasuje = true;
      long long numer = 0;
      for (std::size_t j = 0; j < maska.size() && pasuje; ++j) {
        const char m = maska[j];
        const char z = reszta[j];
        if (m == '?') {
          pasuje = z == '?';
        } else {
          pasuje = z >= '0' && z <= '9';
          // Closing digits are checked but do not enter the number: "20000128" with prefix 200 and
          // four digits gives 12.
          if (pasuje && static_cast<int>(j) < cyfry) numer = numer * 10 + (z - '0');
        }
      }
      if (pasuje) idy->Add(static_cast<int>(numer));
    }
  }
  return idy->GetCount() - przed;
}

// Gives an EAN 8 for kind 1, an EAN 13 for kind 2 and otherwise a plain number of up to 7 digits;
// an empty text means that no code can be offered.
AnsiString TDmTRVListaKodowWazonych::PodajWolnyKodWlasny() {
  TVelSetOfIntegers uzyte(100);
  const int rodzaj = ustawienia_.JakKodWlasny;
  AnsiString prefix;
  int l = 0;
  int pierwszy = 0;
  if (rodzaj == 1 || rodzaj == 2) {
    prefix = IntToStr(ustawienia_.PrefixWlasny);
    // One place is kept for the check digit: a three-digit prefix leaves 4 free digits in EAN 8
    // and 9 in EAN 13.
    l = (rodzaj == 1 ? 8 : 13) - (static_cast<int>(prefix.size()) + 1);
    ZbierzNumeryKodowWlasnych(&uzyte, prefix, l, 0, 1);
  } else {
    pierwszy = ustawienia_.PierwszyWlasny;
    // The mask has a fixed length, so each length from that of the first number up to 7 is
    // searched by itself. Codes with leading zeros count by value: "0100" takes 100.
    for (int dl = static_cast<int>(IntToStr(pierwszy).size()); dl <= 7; ++dl)
      ZbierzNumeryKodowWlasnych(&uzyte, "", dl, 0, 0);
  }
  long long numer = pierwszy;
  // With 100, 101 and 105 used and 100 as the first number, Zwolnione gives 102 and its absence
  // 106. The second way needs the set to keep its values in ascending order.
  if (ustawienia_.Zwolnione) {
    while (uzyte.Contains(static_cast<int>(numer))) ++numer;
  } else if (uzyte.GetCount() > 0 && uzyte.GetValues(uzyte.GetCount() - 1) >= pierwszy) {
    numer = static_cast<long long>(uzyte.GetValues(uzyte.GetCount() - 1)) + 1;
  }
  if (rodzaj == 1 || rodzaj == 2) {
    // The closing 0 holds the place of the check digit, which the helper then sets: number 13
    // under prefix 200 gives "20000130" and then "20000134".
    AnsiString kod = prefix + TxTools::PadLeft(std::to_string(numer), U'0', l, l) + "0";
    if (kod.size() != (rodzaj == 1 ? 8u : 13u)) return {};
    if (rodzaj == 1)
      UzupelnijEAN8(kod);
    else
      UzupelnijEAN13(kod);
    return kod;
  }
  return numer <= 9999999 ? AnsiString(std::to_string(numer)) : AnsiString();
}

AnsiString TDmTRVListaKodowWazonych::PodajKodKrotkiWazonego(const AnsiString& kod) {
  if (ustawienia_.KodyKrotkie != 1 && ustawienia_.KodyKrotkie != 2) return {};
  AnsiString kopia = kod;
  long double wartosc = 0;
  bool wartoscWKodzie = false;
  const int wynik = RozpoznajKod(kopia, wartosc, wartoscWKodzie, true, true);
  if (wynik == 0 || kopia.size() != 13) return {};
  const int wiersze = Query->GetActive() ? GetIlosc() : 0;
  for (int i = 0; i < wiersze; ++i) {
    UstawIndeks(i);
    AnsiString wzorzec = GetWzorzecKodu();
    if (wzorzec.size() != 13 || wzorzec.compare(0, 2, kopia, 0, 2) != 0) continue;
    wzorzec.erase(0, 2);
    AnsiString reszta = kopia.substr(2);
    const std::size_t stala = wzorzec.find_first_not_of("GS");
    reszta.resize(std::min(stala, reszta.size()));
    if (!SameCyfry(reszta)) return {};
    const long long liczba = std::stoll(reszta);
    if (liczba < ustawienia_.MinKrotki || liczba > ustawienia_.MaxKrotki) return {};
    if (ustawienia_.KodyKrotkie == 1 && ustawienia_.OdZera) return reszta;
    return std::to_string(liczba);
  }
  return {};
}

// The text is taken only when the query is created, so one holder has to be used with one
// statement. The query is closed so that a new value can be bound; q keeps the ownership.
TKMQuery* TDmTRVListaKodowWazonych::ZapytanieKodu(std::unique_ptr<TKMQuery>& q, const char* sql) {
  if (!q) {
    q = std::make_unique<TKMQuery>();
    Wykazy->Baza->PowiazQuery(q.get());
    q->GetSQL()->SetText(sql);
  }
  q->Close();
  return q.get();
}

// Returns 1 for a main code, 2 for an additional one and 0 for neither, when towId and aktywny are
// left as they were. Deleted items are found too, and aktywny tells them apart. The main code is
// asked first and wins.
int TDmTRVListaKodowWazonych::ZnajdzTowarKodu(const AnsiString& kod, int& towId, bool& aktywny, AnsiString& opis,
                                              int* asId, std::uint8_t* typTowaru, bool* indeks,
                                              long double* iloscWKodzie) {
  if (iloscWKodzie) *iloscWKodzie = 1;
  opis = "Kod " + kod;
  // The code is bound, not written into the text: the look-ups are
  // prepared once however many codes are asked about. The main code's owner
  // is one row read straight from its statement.
  {
    TMConnection* c = Wykazy->Baza->GetPolaczenie();
    // The gate is held until the row has been read and the statement reset; it is released before
    // the search in the additional codes.
    std::lock_guard<std::recursive_mutex> brama(c->Gate());
    // A statement belongs to its connection, so a changed connection gets a new one. If Prepare
    // throws, kodGlowny_ stays empty and the next call tries again.
    if (!kodGlowny_ || polaczenieKodu_ != c) {
      kodGlowny_.reset();
      kodGlowny_ =
          c->Prepare("select TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny\r\nfrom Towar\r\nwhere Kod = :Kod", true);
      polaczenieKodu_ = c;
    }
    TMStatement* st = kodGlowny_.get();
    // Reset after the row is read, or after a failure: no read is left open.
    struct Zwolnij {
      TMStatement* st;
      ~Zwolnij() {
        try {
          st->Reset();
        } catch (...) {
        }
      }
    } zwolnij{st};
    st->Bind(0, TMValue::OfText(kod));
    if (st->Step()) {
      auto liczba = [st](int i) { return TRVLiczbaKolumny(*st, i); };
      auto tekst = [st](int i) { return TRVTekstKolumny(*st, i); };
      towId = static_cast<int>(liczba(0));
      if (asId) *asId = static_cast<int>(liczba(1));
      if (typTowaru) *typTowaru = static_cast<std::uint8_t>(liczba(2));
      if (indeks) *indeks = !Trim(tekst(3)).empty();
      aktywny = liczba(5) != 0;
      opis += " jest kodem głównym";
      if (!aktywny) opis += " usuniętego";
      opis += " towaru [" + IntToStr(towId) + "]: " + Trim(tekst(4));
      return 1;
    }
  }
  TKMQuery* q = ZapytanieKodu(kodDodatkowy_,
                              "select T.TowId, T.AsId, T.TypTowaru, T.Indeks1, T.Nazwa, T.Aktywny, KD.IleWKodzie\r\n"
                              "from Towar T, KodDod KD\r\n"
                              "where KD.Kod = :Kod\r\nand   KD.TowId = T.TowId");
  q->BindValue("Kod", TMValue::OfText(kod));
  q->Open();
  if (q->GetIsEmpty()) {
    q->Close();
    opis += " nie jest wykorzystywany przez żaden towar";
    return 0;
  }
  opis += " jest kodem dodatkowym";
  // A stored quantity of 0 or less is given as 0.001, so the caller gets a number above zero.
  if (iloscWKodzie) *iloscWKodzie = std::max<long double>(IloscZPola(q->FieldByName("IleWKodzie"), true), 0.001L);
  towId = q->FieldByName("TowId")->GetAsInteger();
  if (asId) *asId = q->FieldByName("AsId")->GetAsInteger();
  if (typTowaru) *typTowaru = static_cast<std::uint8_t>(q->FieldByName("TypTowaru")->GetAsInteger());
  if (indeks) *indeks = !Trim(q->FieldByName("Indeks1")->GetAsString()).empty();
  aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
  if (!aktywny) opis += " usuniętego";
  opis += " towaru [" + IntToStr(towId) + "]: " + Trim(q->FieldByName("Nazwa")->GetAsString());
  q->Close();
  return 2;
}
