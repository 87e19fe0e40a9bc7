// Driver records: lookups in a driver list, predicates, texts, messages and
// the till-server calls, in process and served by the driver program.
#include "devices/Utrvparst.h"
#include "devices/Utrvster.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvwder.h"
#include "tests/support/KodBledu.h"
#include "tests/support/TestSupport.h"
#include "vcl/core/Utf8.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

// Checks the functions that work on driver records, first on records built here with lambdas as
// entry points, then on records served by a separate driver program. A record holds a kind, names
// and entry points; where an entry point is not set, the functions answer with an empty text or
// false. Messages that a driver leaves are kept under the object the call was about, until another
// function raises, shows or clears them. The second half repeats the calls across the process
// border, where replies come from a JSON script and may also be too large, endless or missing.
std::unique_ptr<TTRVSterownik> Sterownik(int typ, const char* nazwa, const char* kod) {
  auto s = std::make_unique<TTRVSterownik>(typ);
  s->Nazwa = nazwa;
  s->NazwaKodowa = kod;
  return s;
}

TEST(Sterowniki, ANilListIsEmpty) {
  // Starts at a value no lookup gives, to show that a failed search sets the position to -1 even
  // without a list. The position may also be left out, as in the last call.
  int poz = 5;
  EXPECT_EQ(IleSterownikow(nullptr, 4), 0);
  EXPECT_EQ(PodajSterownik(nullptr, 4, 0), nullptr);
  EXPECT_EQ(ZnajdzSterownik(nullptr, 4, "X", &poz), nullptr);
  EXPECT_EQ(poz, -1);
  EXPECT_EQ(ZnajdzSterownikWgNazwy(nullptr, 4, "X", nullptr), nullptr);
}

TEST(Sterowniki, LookupsCountOnlyTheirKind) {
  auto e1 = Sterownik(4, "Konwerter EDI", "EDI_A");
  auto k = Sterownik(1, "WG_DIBAL", "KASA_X");
  auto e2 = Sterownik(4, "Dibal", "WG_Dibal");
  TList lista;
  // The list holds bare pointers; the records stay owned by the variables above, which outlive it.
  for (auto* s : {e1.get(), k.get(), e2.get()}) lista.Add(s);
  EXPECT_EQ(IleSterownikow(&lista, 4), 2);
  EXPECT_EQ(IleSterownikow(&lista, 1), 1);
  // Positions count within a kind: e2 is third in the list but number 1 among the drivers of kind
  // 4, and number 2 no longer exists.
  EXPECT_EQ(PodajSterownik(&lista, 4, 1), e2.get());
  EXPECT_EQ(PodajSterownik(&lista, 4, 2), nullptr);

  int poz = 9;
  // The name is trimmed and compared without regard to case, so it finds "WG_Dibal".
  EXPECT_EQ(ZnajdzSterownik(&lista, 4, "  wg_dibal ", &poz), e2.get());
  EXPECT_EQ(poz, 1);
  // The kind-1 driver's display name matches, but only code names count.
  EXPECT_EQ(ZnajdzSterownik(&lista, 1, "wg_dibal", &poz), nullptr);
  EXPECT_EQ(poz, -1);
  EXPECT_EQ(ZnajdzSterownikWgNazwy(&lista, 1, "wg_dibal", &poz), k.get());
  EXPECT_EQ(poz, 0);
  // A blank name finds nothing.
  EXPECT_EQ(ZnajdzSterownik(&lista, 4, "   ", &poz), nullptr);
}

TEST(Sterowniki, PredicatesReadLibraryProperties) {
  auto kasa = Sterownik(1, "Kasa", "K");
  // Properties arrive as text and are read as numbers: "1" and "2" mean yes, " 0 " no, and "x",
  // which is no number, also no.
  std::map<int, AnsiString> wlasciwosci = {{102, "1"}, {103, " 0 "}, {104, "2"}, {105, "x"}};
  kasa->TRVDLLWlasciwosci = [&](AnsiString& b, int nr) { b = wlasciwosci.count(nr) ? wlasciwosci[nr] : ""; };
  EXPECT_TRUE(CzySterownikSerKas(kasa.get()));
  EXPECT_TRUE(CzySerKasWlasciwosc102(kasa.get()));
  EXPECT_FALSE(CzySerKasWlasciwosc103(kasa.get()));
  EXPECT_FALSE(CzyWlasciwosc105(kasa.get()));
  // Searching for receipts needs the entry point as well.
  EXPECT_FALSE(CzySterownikSzukaParagonu(kasa.get()));
  kasa->TRVDLLSerKasJakSzukacParagonu = [](TTRVUchwyt, TObject*, int&, int&, int&) { return 1; };
  EXPECT_TRUE(CzySterownikSzukaParagonu(kasa.get()));

  auto etykiety = Sterownik(11, "Etykiety", "E");
  etykiety->TRVDLLWlasciwosci = [](AnsiString& b, int nr) { b = nr == 601 ? "1" : ""; };
  EXPECT_TRUE(CzyWlasciwosc601(etykiety.get()));
  EXPECT_FALSE(CzyBezWlasciwosci601(etykiety.get()));
  EXPECT_FALSE(CzyWlasciwosc601(kasa.get()));
  EXPECT_TRUE(CzySterownikTestujePolaczenie(kasa.get()));
}

TEST(Sterowniki, TextsAreCutAt300Characters) {
  auto s = Sterownik(1, "Kasa", "K");
  EXPECT_EQ(TekstSterownika(s.get(), 3), "");
  s->TRVDLLWlasciwosci = [](AnsiString& b, int) {
    b.clear();
    for (int i = 0; i < 400; ++i) b += "ż";
  };
  // "ż" takes two bytes in UTF-8, so 300 characters are 600 bytes; a cut by bytes would leave 150
  // of them.
  EXPECT_EQ(vcl::utf8::Length(OpisSterownika(s.get())), 300u);
  TObject urzadzenie;
  s->TRVDLLWlasciwosciUrzadzenia = [](TTRVUchwyt, TObject*, AnsiString& b, int nr) { b = " " + IntToStr(nr); };
  EXPECT_EQ(TekstUrzadzeniaSterownika(s.get(), &urzadzenie, 1102), " 1102");
  // Without a device the entry point is not used, although it is set by now.
  EXPECT_EQ(TekstUrzadzeniaSterownika(s.get(), nullptr, 1102), "");
}

// One row: the lines a driver leaves and the error they end in. The outer code and text come from
// the last line that has any text, the inner code from the one before it.
struct KomunikatyPrzypadek {
  std::vector<const char*> linie;
  int kod;             // 0: nothing raised
  const char* tekst;
  int kodWewnetrzny;   // 0: no inner error
};

TEST(Sterowniki, MessagesBecomeAChainOfCodedErrors) {
  // The first letter gives the kind, e for 2321 and w for 2371, and the rest is trimmed. In the
  // first row the paper error becomes the inner one and the later information wraps it as 2371. A
  // lone "e" has no text and raises nothing.
  const KomunikatyPrzypadek przypadki[] = {
      {{"eBrak papieru", "", "w Drukarka gotowa"}, 2371, "Drukarka gotowa", 2321},
      {{"EBłąd portu"}, 2321, "Błąd portu", 0},
      // Empty lines after the last message do not hide it.
      {{"eBłąd portu", " ", "w"}, 2321, "Błąd portu", 0},
      {{"w Zapisano", "e Odrzucono", ""}, 2321, "Odrzucono", 2371},
      {{"", "  ", "e"}, 0, "", 0},
  };
  TObject modul;
  for (const auto& p : przypadki) {
    // Each round has its own driver, so the lines of the round before are gone although modul is
    // shared.
    auto s = Sterownik(5, "Drukarka", "DF");
    for (const char* l : p.linie) s->DodajKomunikat(&modul, l);
    try {
      ZglosKomunikatySterownika(s.get(), &modul, 2321, 2371);
      // Reached only when nothing was raised, which is right just for the row with code 0.
      EXPECT_EQ(p.kod, 0) << p.tekst;
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), p.kod);
      EXPECT_EQ(e.TekstDodatkowy, p.tekst);
      auto wewn = dynamic_cast<const ETRVWDError*>(e.Inner());
      // Without an inner error the cast gives null, which is compared as 0.
      EXPECT_EQ(wewn ? wewn->GetKod() : 0, p.kodWewnetrzny) << p.tekst;
    }
    // Raising leaves the messages in place, blank ones included; clearing them is a separate call.
    EXPECT_EQ(s->Komunikaty(&modul)->GetCount(), static_cast<int>(p.linie.size()));
  }
}

TEST(Sterowniki, ShownMessagesRaiseNothing) {
  std::vector<std::string> pokazane;
  // The display function holds a reference to the local vector, so it has to be taken off again
  // before the test ends.
  EMException::SetDisplay([&](const std::exception* e) { pokazane.push_back(EMException::TextsOf(e).code); });
  TObject modul;
  auto s = Sterownik(5, "Drukarka", "DF");
  s->DodajKomunikat(&modul, "eBrak papieru");
  s->DodajKomunikat(&modul, "");
  s->DodajKomunikat(&modul, "wDrukarka gotowa");
  EXPECT_NO_THROW(PokazKomunikatySterownika(s.get(), &modul, 2321, 2371));
  EMException::SetDisplay(nullptr);
  // Two messages give one display: the chain is shown once, under the code of its last message.
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0], "WD2371");
  WyczyscKomunikatySterownika(s.get(), &modul);
  EXPECT_EQ(s->Komunikaty(&modul)->GetCount(), 0);
  // An owner without messages: nothing to clear or show.
  TObject inny;
  EXPECT_EQ(s->Komunikaty(&inny), nullptr);
  EXPECT_NO_THROW(WyczyscKomunikatySterownika(s.get(), &inny));
}

TEST(Sterowniki, TillServerCalls) {
  auto s = Sterownik(1, "Kasa", "K");
  s->Okna->Add("Raport dobowy");
  s->Okna->Add("Zamknięcie zmiany");
  EXPECT_EQ(IleOkienSterownika(s.get()), 2);
  EXPECT_EQ(NazwaOknaSterownika(s.get(), 1), "Zamknięcie zmiany");
  EXPECT_EQ(NazwaOknaSterownika(s.get(), -1), "");
  EXPECT_EQ(NazwaOknaSterownika(s.get(), 2), "");

  // Old values show that both results are reset even when the call ends in false.
  AnsiString tekst = "stary";
  int parametr = 7;
  EXPECT_FALSE(PokazOknoSterownika(s.get(), nullptr, 2, tekst, parametr, true));
  EXPECT_EQ(tekst, "");
  EXPECT_EQ(parametr, 0);
  // Neither 0 nor 1, so the check below proves that the flag was passed on as 1.
  int edycja = -1;
  s->TRVDLLSerKasPokazOkno = [&](TTRVUchwyt, TObject*, int, int e, int& liczba, AnsiString& b) {
    edycja = e;
    liczba = 12;
    b = "RAPORT";
    return 1;
  };
  EXPECT_TRUE(PokazOknoSterownika(s.get(), nullptr, 0, tekst, parametr, true));
  EXPECT_EQ(edycja, 1);
  EXPECT_EQ(tekst, "RAPORT");
  EXPECT_EQ(parametr, 12);

  // Answering yes but leaving every feature at -1 gives no search.
  s->TRVDLLWlasciwosci = [](AnsiString& b, int nr) { b = nr == 104 ? "1" : ""; };
  int odpowiedz = 1, cechaP = -1;
  s->TRVDLLSerKasJakSzukacParagonu = [&](TTRVUchwyt, TObject*, int& t, int& p, int& z) {
    // The three features have to be set to -1 before the driver is asked: the caller's variables
    // start without a value, and a driver may fill in just one of them.
    EXPECT_EQ(t, -1);
    EXPECT_EQ(z, -1);
    p = cechaP;
    return odpowiedz;
  };
  int t, p, z;
  EXPECT_FALSE(JakSzukacParagonu(s.get(), nullptr, t, p, z));
  EXPECT_EQ(t + p + z, -3);
  cechaP = 4;
  EXPECT_TRUE(JakSzukacParagonu(s.get(), nullptr, t, p, z));
  EXPECT_EQ(p, 4);
  EXPECT_EQ(t, -1);
  // On a refusal the 4 that the driver still writes is thrown away, and the feature is -1 again.
  odpowiedz = 0;
  EXPECT_FALSE(JakSzukacParagonu(s.get(), nullptr, t, p, z));
  EXPECT_EQ(p, -1);
}

TEST(Sterowniki, EdiCallsRaiseMessagesAndAbortOnRefusal) {
  auto s = Sterownik(4, "Konwerter", "EDI");
  TObject modul;
  AnsiString przekazana = "?";
  s->TRVDLLEdiPrzedEksportem = [&](TTRVUchwyt, TObject*, AnsiString& nazwa, AnsiString& filtr, AnsiString& tekst,
                                   int& flaga) {
    przekazana = nazwa;
    nazwa = "eksport.edi";
    filtr = "*.edi";
    tekst = "Eksport cennika";
    flaga = 1;
    return 1;
  };
  AnsiString nazwa, tekst, filtr;
  bool dozwolony = false, dialog = false;
  SterownikEDIPrzedEksportem(s.get(), &modul, nazwa, -1, dozwolony, dialog, tekst, filtr);
  // The number -1 is passed to the driver as an empty name, while 15 below is passed as "15" and
  // replaces the file name left from the first call.
  EXPECT_EQ(przekazana, "");
  EXPECT_TRUE(dozwolony);
  EXPECT_TRUE(dialog);
  EXPECT_EQ(nazwa, "eksport.edi");
  SterownikEDIPrzedEksportem(s.get(), &modul, nazwa, 15, dozwolony, dialog, tekst, filtr);
  EXPECT_EQ(przekazana, "15");

  s->TRVDLLEdiUtworzListeWyboruImportu = [&](TTRVUchwyt, TObject* m, const AnsiString&) {
    s->DodajKomunikat(m, "eBrak katalogu importu");
    return 0;
  };
  // The driver's error takes precedence over the silent abort.
  try {
    SterownikEDIUtworzListeWyboru(s.get(), &modul, "lista.imp");
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2307);
  }
  s->TRVDLLEdiImportujDokument = [](TTRVUchwyt, TObject*, const AnsiString&, const AnsiString&) { return 0; };
  // A refusal without any message ends in the silent EAbort.
  EXPECT_THROW(SterownikEDIImportujDokument(s.get(), &modul, "a", "b"), EAbort);

  AnsiString kod;
  // The currency code needs the device-property entry point; once that is set, the answer to 1401
  // is trimmed from " EUR " to "EUR".
  EXPECT_FALSE(SterownikEDIKodWaluty(s.get(), &modul, kod));
  s->TRVDLLWlasciwosciUrzadzenia = [](TTRVUchwyt, TObject*, AnsiString& b, int nr) { b = nr == 1401 ? " EUR " : ""; };
  EXPECT_TRUE(SterownikEDIKodWaluty(s.get(), &modul, kod));
  EXPECT_EQ(kod, "EUR");
}

// ---- The driver program

class SterownikZewnetrzny : public trvtest::TrvTest {
protected:
  // Every record of calls goes to zapis.txt in the test's own folder. The limit is how long an
  // answer may take; the test of a silent program relies on the default being under 2000 ms.
  std::unique_ptr<TTRVSterownikZewnetrzny> Uruchom(const std::string& skrypt, int limit = 1500) {
    const std::string plik = tmp.File("skrypt.json");
    trvtest::WriteFile(plik, skrypt);
    return TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik",
                                           {"--skrypt", plik, "--zapis", tmp.File("zapis.txt")}, limit);
  }
};

// In "odpowiedzi" each function has its replies in order, and the last one is repeated for further
// calls. "w" is the result, "o" the values given back, "k" the messages, and "milcz" makes the
// program give no answer.
const char* const SkryptKasy = R"({
  "typ": 1, "nazwa": "Kasa Elzab", "kod": "ELZAB_K", "kontekst": 77,
  "okna": ["Raport dobowy", "Zamknięcie zmiany"],
  "wlasciwosci": {"3": "Sterownik kas Elzab", "104": "1"},
  "wlasciwosciUrzadzenia": {"1102": "Brak połączenia z kasą"},
  "parametry": {"101": [
    {"rodzaj": 7, "nazwa": "Prędkość portu", "tytul": "Prędkość portu", "domyslna": "1",
     "lista": ["4800", "9600", "19200"]},
    {"rodzaj": 4, "nazwa": "1szy", "tytul": "Numer", "domyslna": "3", "minimum": "1", "maksimum": "10", "tag": 2}
  ]},
  "odpowiedzi": {
    "SerKasJakSzukacParagonu": [{"w": 1, "o": {"t": -1, "p": -1, "z": -1}}, {"w": 1, "o": {"p": 3}}],
    "SerKasPokazOkno": [{"w": 1, "o": {"liczba": 5, "tekst": "RAPORT"}, "k": ["wOtwarto okno", "eBrak uprawnień"]}],
    "SerKasNazwaZasobuDzielonego": [{"milcz": true}]
  }
})";

TEST_F(SterownikZewnetrzny, ServesTheSameRecordAsAnInProcessDriver) {
  auto s = Uruchom(SkryptKasy);
  EXPECT_EQ(s->Typ(), 1);
  EXPECT_EQ(s->Nazwa, "Kasa Elzab");
  EXPECT_EQ(s->KontekstBiblioteki, 77);
  TList lista;
  lista.Add(s.get());
  int poz;
  EXPECT_EQ(ZnajdzSterownik(&lista, 1, " elzab_k", &poz), s.get());
  EXPECT_EQ(poz, 0);
  EXPECT_EQ(OpisSterownika(s.get()), "Sterownik kas Elzab");
  EXPECT_TRUE(CzySterownikSzukaParagonu(s.get()));
  EXPECT_EQ(NazwaOknaSterownika(s.get(), 1), "Zamknięcie zmiany");
  TObject urzadzenie;
  EXPECT_EQ(TekstUrzadzeniaSterownika(s.get(), &urzadzenie, 1102), "Brak połączenia z kasą");

  TMConfig cfg;
  WczytajParametrySterownika(s.get(), &cfg, 101);
  ASSERT_EQ(cfg.GetParams()->GetCount(), 2);
  TMCfgParam* port = cfg.FindParam("Predkoscportu");
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->GetDropList()->GetCount(), 3);
  // The default "1" is a position in the list, so the second speed is shown.
  EXPECT_EQ(port->GetDisplayText(), "9600");
  TMCfgParam* numer = cfg.FindParam("_1szy");
  ASSERT_NE(numer, nullptr);
  EXPECT_EQ(numer->Tag, 2);
  numer->SetAsString("25");
  // The bounds 1 and 10 crossed from the program as well, so 25 is cut to 10.
  EXPECT_EQ(numer->GetValue(), "10");

  int t, p, z;
  // The same call twice uses up the two scripted replies: the first leaves all features at -1 and
  // gives no search, the second sets p to 3.
  EXPECT_FALSE(JakSzukacParagonu(s.get(), nullptr, t, p, z));
  EXPECT_TRUE(JakSzukacParagonu(s.get(), nullptr, t, p, z));
  EXPECT_EQ(p, 3);

  // The messages of a reply belong to the object the call was about.
  TObject okno;
  AnsiString tekst;
  int liczba;
  EXPECT_TRUE(PokazOknoSterownika(s.get(), &okno, 0, tekst, liczba, false));
  EXPECT_EQ(tekst, "RAPORT");
  EXPECT_EQ(liczba, 5);
  try {
    ZglosKomunikatySterownika(s.get(), &okno, 2321, 2371);
    FAIL();
  } catch (const ETRVWDError& e) {
    // The error came after the information, so it is the outer one.
    EXPECT_EQ(e.GetKod(), 2321);
    EXPECT_EQ(e.TekstDodatkowy, "Brak uprawnień");
  }
  EXPECT_EQ(s->Komunikaty(&urzadzenie), nullptr);

  // What crossed, in order (objects as numbers).
  const std::string zapis = trvtest::ReadFile(tmp.File("zapis.txt"));
  EXPECT_NE(zapis.find(R"({"a":[],"f":"Opis"})"), std::string::npos) << zapis;
  // The arguments are the context 77, the number 2 for okno, which is the second object passed,
  // window 0 and no editing.
  EXPECT_NE(zapis.find(R"({"a":[77,2,0,0],"f":"SerKasPokazOkno"})"), std::string::npos) << zapis;
}

// Every call starts its owner's messages afresh: a till-server device or a
// call without an owner keeps only its last reply's messages.
TEST_F(SterownikZewnetrzny, AnOwnerKeepsOnlyItsLastCallsMessages) {
  auto s = Uruchom(R"({"typ": 1, "nazwa": "Kasa", "kod": "K", "kontekst": 7, "okna": ["Raport"],
    "wlasciwosci": {"104": "1"}, "odpowiedzi": {
    "SerKasPokazOkno": [{"w": 1, "k": ["wOtwarto okno", "eBrak papieru"]}],
    "SerKasJakSzukacParagonu": [{"w": 1, "o": {"t": 1}, "k": ["wSzukam", "wDalej"]}]}})");
  TObject urzadzenie;
  AnsiString tekst;
  int liczba = 0, t = 0, p = 0, z = 0;
  // Two messages come with each call; if they piled up, 50 rounds would leave 100 under each
  // owner. A null owner has a message list like any other.
  for (int i = 0; i < 50; ++i) {
    PokazOknoSterownika(s.get(), &urzadzenie, 0, tekst, liczba, false);
    JakSzukacParagonu(s.get(), nullptr, t, p, z);
  }
  ASSERT_NE(s->Komunikaty(&urzadzenie), nullptr);
  EXPECT_EQ(s->Komunikaty(&urzadzenie)->GetCount(), 2);
  ASSERT_NE(s->Komunikaty(nullptr), nullptr);
  EXPECT_EQ(s->Komunikaty(nullptr)->GetCount(), 2);
}

// A number the driver answers is taken only whole and within what its
// entry point answers: no value is cut to fit.
TEST_F(SterownikZewnetrzny, AnAnswerBeyondItsTypeFailsTheCall) {
  // 4294967297 is 2^32 + 1 and would be 1 if cut to 32 bits, the usual answer for success. 2.5
  // would lose its fraction and 1e300 fits no integer.
  for (const char* w : {"4294967297", "1e300", "2.5"}) {
    SCOPED_TRACE(w);
    auto s = Uruchom(std::string(R"({"typ": 1, "nazwa": "Kasa", "kod": "K", "kontekst": 7, "okna": ["Raport"],
      "odpowiedzi": {"SerKasPokazOkno": [{"w": )") + w + "}]}}");
    TObject okno;
    AnsiString tekst;
    int liczba = 0;
    EXPECT_THROW(PokazOknoSterownika(s.get(), &okno, 0, tekst, liczba, false), Exception);
  }
  // The context number is read while the driver starts, so here starting itself fails.
  EXPECT_THROW(Uruchom(R"({"typ": 1, "nazwa": "Kasa", "kod": "K", "kontekst": 1e300})"), Exception);
  // A scale's reading beyond any quantity.
  auto waga = Uruchom(R"({"typ": 7, "nazwa": "Waga", "kod": "W", "kontekst": 7, "odpowiedzi": {
    "WPKSprawdzOdpowiedz": [{"w": 2, "o": {"waga": "-0.125"}}, {"w": 2, "o": {"waga": "99999999999"}}]}})");
  long double kg = 0;
  AnsiString kod;
  EXPECT_EQ(waga->TRVDLLWPKSprawdzOdpowiedz(1, kg, kod), 2);
  // -0.125 has an exact binary form, so the text from the script can be compared without a
  // tolerance.
  EXPECT_EQ(kg, -0.125L);
  EXPECT_THROW(waga->TRVDLLWPKSprawdzOdpowiedz(1, kg, kod), Exception);
}

// A driver whose parameters or list items never end is stopped at their
// bound with a program error.
TEST_F(SterownikZewnetrzny, ParametersAndListItemsThatNeverEndAreBounded) {
  // Kind 4 makes the program offer parameters without end, and the loader stops at 256. With kind
  // 7 the first parameter, "P0", already has an endless list, so the bound of 1000 items is met
  // before that of the parameters.
  for (auto [rodzaj, opis] : {std::pair{4, "Sterownik „Kasa” podał więcej niż 256 parametrów."},
                              std::pair{7, "Sterownik „Kasa” podał więcej niż 1000 pozycji listy parametru „P0”."}}) {
    SCOPED_TRACE(rodzaj);
    auto s = Uruchom(R"({"typ": 1, "nazwa": "Kasa", "kod": "K", "kontekst": 7, "bezKonca": )" +
                     std::to_string(rodzaj) + "}");
    TMConfig cfg;
    AnsiString tekst;
    // The program itself answers every question here, so no time limit ends the loading; only the
    // bounds do.
    EXPECT_EQ(trvtest::KodBledu([&] { WczytajParametrySterownika(s.get(), &cfg, 101); }, &tekst), 2059);
    EXPECT_EQ(tekst, opis);
  }
}

TEST_F(SterownikZewnetrzny, APeerThatStopsAnsweringFailsTheCallInTime) {
  auto s = Uruchom(SkryptKasy);
  TObject urzadzenie;
  QElapsedTimer zegar;
  zegar.start();
  // The script makes this call go unanswered. The wait ends at the limit of 1500 ms, which leaves
  // 500 ms of room before the check below.
  EXPECT_THROW(NazwaZasobuDzielonego(s.get(), &urzadzenie), Exception);
  EXPECT_LT(zegar.elapsed(), 2000);
}

TEST_F(SterownikZewnetrzny, OnlyAPlainNameInTheFolderIsStarted) {
  // A relative path, an absolute path, a name with shell text, an empty name and one with no
  // program behind it all fail with an exception, and no driver object comes back.
  for (const char* nazwa : {"../peers/trv_sterownik", "/bin/sh", "trv_sterownik; rm -rf x", "", "nie_ma_takiego"})
    EXPECT_THROW(TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, nazwa, {}), Exception) << nazwa;
}

TEST_F(SterownikZewnetrzny, ASocketInAFolderOpenToOthersIsRefused) {
  const auto katalog = tmp.Path() / "otwarty";
  std::filesystem::create_directory(katalog);
  // Set separately because creating a folder applies the process's umask, which would usually take
  // the write right away from others.
  std::filesystem::permissions(katalog, std::filesystem::perms::all);
  EXPECT_THROW(TTRVSterownikZewnetrzny((katalog / "gniazdo").string()), Exception);
}

}  // namespace
