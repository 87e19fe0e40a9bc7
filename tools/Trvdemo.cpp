/*
 * Fills a database with the sample data of a trading firm, builds and checks Polish account
 * numbers, and registers administrators. TRVUtworzBazeDemo creates the database, connects, lets
 * TRVWypelnijDemo run Wypelnianie inside one transaction, disconnects and then writes the current
 * login to user 1. Wypelnianie inserts dictionaries and partners before the documents and goods
 * that name their ids, and its methods share one connection and one reading of the clock. Rows are
 * tied by fixed ids and list positions, so a change in one list can need another elsewhere.
 * TRVDodajAdministratora works alone, in its own transaction.
 */
#include "tools/Trvdemo.h"

#include "goods/barcodes/Utrvean.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"

#include "trvdb/Pgconn.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The remainder of a long decimal number divided by 97.
int Mod97(const std::string& cyfry) {
  // Reducing after every digit keeps r at 96 or less, so r * 10 + 9 never passes 969, though the
  // whole number has up to 30 digits and would fit no built-in integer.
  int r = 0;
  for (char c : cyfry) r = (r * 10 + (c - '0')) % 97;
  return r;
}

// True for exactly n ASCII digits. The account functions call it before they compute c - '0',
// which has a meaning for digits only.
bool SameCyfry(const std::string& s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The NIP: nine digits and their check digit (weights 6 5 7 2 3 4 5 6 7).
std::string NIP(const std::string& cyfry9) {
  // For 676210345 the products add up to 194, and 194 % 11 = 7, so the result is 6762103457. The
  // caller must pass at least nine digits; nothing here checks that.
  static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int suma = 0;
  for (int i = 0; i < 9; ++i) suma += wagi[i] * (cyfry9[i] - '0');
  const int k = suma % 11;
  // A remainder of 10 has no single digit, so such nine digits can't be a NIP. The exception ends
  // the whole filling, which is why fixed numbers must be chosen to avoid it.
  if (k == 10) throw std::logic_error("NIP bez cyfry kontrolnej: " + cyfry9);
  return cyfry9 + char('0' + k);
}

// Rounds to hundredths, halves away from zero, so an amount and its negative round alike.
double Grosze(double kwota) { return std::round(kwota * 100.0) / 100.0; }

// A text as an SQL literal, through the one quoting routine.
std::string Q(const std::string& s) { return TxTools::ToDBField(s, -1); }

// A number as an SQL literal with four decimals. Dates go through it too, as day counts, so a
// stored time is exact to about nine seconds (0.0001 of a day). The decimal sign comes from the C
// locale and must be a point: a comma would split the number into two values of the insert.
std::string L(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

std::string I(long long v) { return std::to_string(v); }

// A supplier as the lists hold it: bank7 and nip9 lack their check digits and rachunek is the
// 16-digit client part. The check digits are computed when the row is written.
struct Dostawca {
  int id;
  std::string nazwa, skrot, ulica, kod, miasto, telefon, email, bank, bank7, rachunek, nip9;
  int termin;  // days to pay
};

// Ids must run 1, 2, 3... in list order, because Kontrahenci() finds a supplier at position id -
// 1.
const std::vector<Dostawca>& Dostawcy() {
  static const std::vector<Dostawca> d = {
      {1, "Młyn Zbożowy „Kłos” Sp. z o.o.", "Młyn Kłos", "ul. Mickiewicza 27", "60-833", "Poznań", "61 852 14 07",
       "zamowienia@mlynklos.pl", "PKO Bank Polski S.A.", "1020404", "0000340201234567", "778100234", 14},
      {2, "Zakłady Mięsne Żabiński i Syn Sp.j.", "ZM Żabiński", "ul. Łąkowa 5", "90-562", "Łódź", "42 637 90 11",
       "biuro@zabinski-mieso.pl", "ING Bank Śląski S.A.", "1050102", "0000230312345678", "727201456", 21},
      {3, "Spółdzielnia Mleczarska „Żuławy”", "SM Żuławy", "ul. Grunwaldzka 150", "82-300", "Elbląg", "55 232 41 00",
       "sekretariat@smzulawy.pl", "Bank Pekao S.A.", "1240107", "0000111000456789", "578001987", 30},
      {4, "Przedsiębiorstwo Handlowe „Gąsior” Stanisław Gąsior", "PH Gąsior", "ul. Słowackiego 3/11", "35-060",
       "Rzeszów", "17 853 22 18", "gasior@ph-gasior.pl", "mBank S.A.", "1140200", "0000765400112233", "813300766",
       7},
  };
  return d;
}

// id serves both as the shop's KontrId and as its SklepId; magId is the number the head office
// gives the shop's warehouse.
struct Sklep {
  int id, nr, magId;
  std::string nazwa, ulica, kod, miasto;
};

// Ids 5 and 6 lie between the four listed suppliers and number 7, which DokumentyCentrali() adds.
// SklepKontrId() tests for 5, and the stock rows in Towary() count on warehouses 2 and 3.
const std::vector<Sklep>& Sklepy() {
  static const std::vector<Sklep> s = {
      {5, 1, 2, "Sklep nr 1 — Kraków, Rynek Podgórski", "Rynek Podgórski 8", "30-533", "Kraków"},
      {6, 2, 3, "Sklep nr 2 — Tarnów, ul. Wałowa", "ul. Wałowa 14", "33-100", "Tarnów"},
  };
  return s;
}

// One purchase invoice (31) or correction (32): net at 23 % or 5 %.
struct Faktura {
  int kontrId;  // the head office's supplier
  int typ;
  std::string nrDok;
  int dniTemu, termin, formaPlat;
  // Positive for an invoice; in a correction, negative when it lowers the debt and positive when
  // it raises it. Policz() turns this into the sign the tables use.
  double netto;
  int stawka;        // hundredths of a percent
  double zaplacono;  // part already paid
  int korygowana;    // index of the corrected invoice in the list, -1 none
};

// Writes the whole sample in the order set by Wykonaj(). The object is meant for one run on a
// database that doesn't hold these rows yet, since most ids are given outright.
class Wypelnianie {
public:
  // The clock is read here once, so rows written later in a long run still carry the same day and
  // change time.
  Wypelnianie(TTRVBazaDanych* baza, int dokumentow)
      : baza_(baza), dzis_(Date()), teraz_(Now()), dokumentow_(dokumentow) {}

  // Warehouses, payment forms and partners come first, because documents, shop rows and stock
  // refer to their ids.
  void Wykonaj() {
    Firma();
    Slowniki();
    Kontrahenci();
    Odbiorcy();
    // A positive count gives generated documents, zero or less the fixed list. Only one of the two
    // may run: both number their documents from 1.
    if (dokumentow_ > 0)
      WieleDokumentow();
    else
      DokumentyCentrali();
    DokumentySklepow();
    UstawieniaEksportu();
    Klasyfikacja();
    Towary();
  }

private:
  // Goods parameters, categories with their defaults and code format, a saved filter.
  void Klasyfikacja() {
    // Parameter 2 is a numeric range, 35 to 47, and gets no rows in ParWartosc; the other three
    // take their values from the lists there.
    Sql("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (1, 'Kolor', 0, 0, 0),"
        " (2, 'Rozmiar obuwia', 1, 35, 47), (3, 'Materiał', 0, 0, 0), (4, 'Rozmiar odzieży', 0, 0, 0)");
    // Wartosc counts from 0 within a parameter and is what other tables refer to, while
    // KolejnoscListy counts from 1 and gives the place in the list.
    Sql("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (1, 0, 1, 'czarny'),"
        " (1, 1, 2, 'biały'), (1, 2, 3, 'czerwony'), (1, 3, 4, 'granatowy'), (3, 0, 1, 'skóra naturalna'),"
        " (3, 1, 2, 'skóra ekologiczna'), (3, 2, 3, 'bawełna'), (3, 3, 4, 'len'), (4, 0, 1, 'S'), (4, 1, 2, 'M'),"
        " (4, 2, 3, 'L'), (4, 3, 4, 'XL')");
    Sql("insert into Kategoria (KatId, Nazwa) values (1, 'Obuwie'), (2, 'Odzież')");
    // WartDom is a number for the range parameter and a Wartosc for a list. So footwear starts at
    // size 40, black, and clothing at (4, 1), which is 'M', with (1, 1) 'biały' and (3, 2)
    // 'bawełna'.
    Sql("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (1, 2, 1, 40), (1, 1, 2, 0), (1, 3, 3, 0),"
        " (2, 4, 1, 1), (2, 1, 2, 1), (2, 3, 3, 2)");
    Sql("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 1, 'Format', '20<2x2><1x1><5x!>'),"
        " (1012, 1, 'ParRozmiar', '-1'), (1012, 2, 'Format', ''), (1012, 2, 'ParRozmiar', '4')");
    Sql("insert into GrupaTow (GrId, Nazwa, Opis) values (1, 'Buty skórzane', 'obuwie ze skóry naturalnej')");
    // Parameter 3 with value 0 is 'skóra naturalna', which agrees with the group's description.
    Sql("insert into GrWartosc (GrId, ParId, Wartosc) values (1, 3, 0)");
    Sql("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, 1, 'TowaryBezKategorii', '0'),"
        " (1011, 1, 'Kategorie000000000', '1')");
  }

  // ---- the goods catalogue

  struct Towar {
    // Must equal the position in ListaTowarow() plus one: prices are looked up there as [towId -
    // 1].
    int id;
    const char *nazwa, *skrot;
    int asId, jmId, typ, stawka;
    const char* kod12;  // the EAN-13 without its check digit
    double cenaZak;     // net purchase price
    // The regular price, also for promoted goods; the promotional one is kept in the promocje
    // table of Towary().
    double brutto;      // gross retail price
    int dostawca;       // 0 none
    double stan;        // stock of the main warehouse
  };

  // New goods belong at the end with the next id. Inserting one in the middle would shift the
  // positions that the promotion and the second supplier's prices depend on.
  static const std::vector<Towar>& ListaTowarow() {
    // Units: 1 szt., 2 kg, 3 l, 4 usł.; types: 0 goods, 1 package, 2 service.
    static const std::vector<Towar> t = {
        {1, "Mleko UHT 3,2% 1 l", "MLEKO UHT 3,2% 1L", 1, 1, 0, 500, "590051200011", 2.45, 3.49, 3, 240},
        {2, "Mleko świeże 2% 1 l", "MLEKO ŚWIEŻE 2% 1L", 1, 1, 0, 500, "590051200028", 2.60, 3.79, 3, 120},
        {3, "Masło ekstra 82% 200 g", "MASŁO EKSTRA 200G", 1, 1, 0, 500, "590051200035", 5.90, 8.49, 3, 96},
        {4, "Śmietana 18% 400 g", "ŚMIETANA 18% 400G", 1, 1, 0, 500, "590051200042", 3.10, 4.59, 3, 60},
        {5, "Jogurt naturalny 400 g", "JOGURT NATURALNY", 1, 1, 0, 500, "590051200059", 2.40, 3.59, 3, 72},
        {6, "Twaróg półtłusty 250 g", "TWARÓG PÓŁTŁUSTY", 1, 1, 0, 500, "590051200066", 3.20, 4.79, 3, 48},
        {7, "Kefir 1,5% 400 g", "KEFIR 400G", 1, 1, 0, 500, "590051200073", 1.95, 2.99, 3, 40},
        {8, "Ser żółty Gouda (na wagę)", "SER GOUDA KG", 1, 2, 0, 500, "200000800000", 24.50, 34.90, 3, 18.450},
        {9, "Jaja ściółkowe M 10 szt.", "JAJA M 10 SZT.", 1, 1, 0, 500, "590743800017", 8.20, 11.99, 4, 80},
        {10, "Chleb wiejski 600 g", "CHLEB WIEJSKI 600G", 2, 1, 0, 500, "590733100015", 3.80, 5.49, 1, 45},
        {11, "Chleb żytni razowy 500 g", "CHLEB ŻYTNI 500G", 2, 1, 0, 500, "590733100022", 4.10, 5.99, 1, 30},
        {12, "Bułka kajzerka 50 g", "KAJZERKA 50G", 2, 1, 0, 500, "590733100039", 0.42, 0.69, 1, 300},
        {13, "Rogal maślany 80 g", "ROGAL MAŚLANY", 2, 1, 0, 500, "590733100046", 1.10, 1.79, 1, 60},
        {14, "Bagietka francuska 250 g", "BAGIETKA 250G", 2, 1, 0, 500, "590733100053", 2.20, 3.29, 1, 25},
        {15, "Mąka pszenna typ 450 1 kg", "MĄKA PSZENNA 450", 7, 1, 0, 500, "590733100107", 2.90, 4.29, 1, 150},
        {16, "Mąka żytnia typ 720 1 kg", "MĄKA ŻYTNIA 720", 7, 1, 0, 500, "590733100114", 3.40, 4.99, 1, 60},
        {17, "Kasza gryczana prażona 400 g", "KASZA GRYCZANA", 7, 1, 0, 500, "590733100121", 3.30, 4.89, 1, 50},
        {18, "Makaron świderki 500 g", "MAKARON ŚWIDERKI", 7, 1, 0, 500, "590733100138", 3.60, 5.29, 1, 90},
        {19, "Cukier biały kryształ 1 kg", "CUKIER BIAŁY 1KG", 7, 1, 0, 500, "590743800024", 3.40, 4.99, 4, 200},
        {20, "Kawa mielona 500 g", "KAWA MIELONA 500G", 7, 1, 0, 2300, "590743800031", 19.90, 29.99, 4, 36},
        {21, "Herbata czarna 100 torebek", "HERBATA CZARNA 100", 7, 1, 0, 2300, "590743800048", 11.20,
         16.99, 4, 40},
        {22, "Schab wieprzowy bez kości", "SCHAB B/K KG", 8, 2, 0, 500, "200002200000", 18.90, 26.99, 2, 32.560},
        {23, "Kiełbasa śląska", "KIEŁBASA ŚLĄSKA KG", 8, 2, 0, 500, "200002300007", 16.40, 23.99, 2, 24.800},
        {24, "Parówki z szynki 250 g", "PARÓWKI Z SZYNKI", 8, 1, 0, 500, "590637200011", 5.10, 7.49, 2, 70},
        {25, "Boczek wędzony parzony", "BOCZEK WĘDZ. KG", 8, 2, 0, 500, "200002500004", 19.80, 28.90, 2, 12.340},
        {26, "Pasztet drobiowy 160 g", "PASZTET DROBIOWY", 8, 1, 0, 500, "590637200028", 2.30, 3.49, 2, 55},
        {27, "Jabłka Ligol", "JABŁKA LIGOL KG", 9, 2, 0, 500, "200002700003", 2.90, 4.49, 4, 145.500},
        {28, "Ziemniaki jadalne", "ZIEMNIAKI KG", 9, 2, 0, 500, "200002800000", 1.60, 2.49, 4, 320.000},
        {29, "Banany", "BANANY KG", 9, 2, 0, 500, "200002900007", 4.50, 6.49, 4, 64.250},
        {30, "Sok jabłkowy 100% 1 l", "SOK JABŁKOWY 1L", 4, 1, 0, 500, "590743800055", 3.90, 5.79, 4, 84},
        {31, "Sok pomarańczowy 100% 1 l", "SOK POMARAŃCZ. 1L", 4, 1, 0, 500, "590743800062", 4.60, 6.79, 4, 66},
        {32, "Nektar z czarnej porzeczki 1 l", "NEKTAR PORZECZKA", 4, 1, 0, 500, "590743800079", 3.20, 4.79, 4, 42},
        {33, "Woda niegazowana 1,5 l", "WODA NIEGAZ. 1,5L", 5, 1, 0, 2300, "590743800086", 1.30, 2.19,
         4, 360},
        {34, "Woda gazowana 1,5 l", "WODA GAZOW. 1,5L", 5, 1, 0, 2300, "590743800093", 1.30, 2.19, 4,
         288},
        {35, "Woda źródlana 5 l", "WODA ŹRÓDLANA 5L", 5, 1, 0, 2300, "590743800109", 3.40, 5.49, 4, 48},
        {36, "Napój gazowany cola 2 l", "NAPÓJ COLA 2L", 3, 1, 0, 2300, "590743800116", 4.20, 6.99, 4, 96},
        {37, "Piwo jasne pełne 0,5 l butelka", "PIWO JASNE BZ", 6, 1, 0, 2300, "590743800123",
         2.40, 3.79, 4, 240},
        {38, "Piwo pszeniczne 0,5 l butelka", "PIWO PSZENICZ. BZ", 6, 1, 0, 2300, "590743800130", 2.90,
         4.49, 4, 120},
        {39, "Piwo jasne 0,5 l puszka", "PIWO JASNE PUSZKA", 6, 1, 0, 2300, "590743800147", 2.30, 3.59, 4, 192},
        {40, "Butelka zwrotna 0,5 l", "BUTELKA ZWROTNA", 10, 1, 1, 2300, "200004000002", 0.40, 0.50, 4, 360},
        {41, "Skrzynka na 20 butelek", "SKRZYNKA 20 BUT.", 10, 1, 1, 2300, "200004100009", 12.00, 15.00, 4, 18},
        {42, "Płyn do naczyń cytrynowy 1 l", "PŁYN DO NACZYŃ 1L", 11, 1, 0, 2300, "590743800154", 5.20, 8.49, 4,
         45},
        {43, "Proszek do prania kolor 1,5 kg", "PROSZEK KOLOR 1,5", 11, 1, 0, 2300, "590743800161", 14.90,
         22.99, 4, 30},
        {44, "Mydło w płynie 500 ml", "MYDŁO W PŁYNIE", 11, 1, 0, 2300, "590743800178", 4.10,
         6.79, 4, 36},
        {45, "Papier toaletowy 8 rolek", "PAPIER TOALET. 8R", 11, 1, 0, 2300, "590743800185", 8.90, 13.99, 4, 64},
        {46, "Płyn do mycia podłóg 1 l", "PŁYN DO PODŁÓG 1L", 11, 1, 0, 2300, "590743800192", 5.60, 8.99, 4, 28},
        {47, "Płyn do spryskiwaczy zimowy", "PŁYN SPRYSK. L", 11, 3, 0, 2300, "200004700005",
         3.50, 5.99, 4, 400.00},
        {48, "Krojenie wędlin i serów", "KROJENIE", 12, 4, 2, 2300, "200004800004", 0, 1.00, 0, 0},
        {49, "Dostawa zakupów do domu", "DOSTAWA DO DOMU", 12, 4, 2, 2300, "200004900001", 0, 15.00, 0, 0},
        {50, "Pakowanie kosza prezentowego", "KOSZ PREZENTOWY", 12, 4, 2, 2300, "200005000008", 0, 25.00, 0,
         0},
    };
    return t;
  }

  static double Netto(double brutto, int stawka) {
    // 3.49 at 500 gives 3.49 / 1.05 = 3.3238. A negative rate, such as the -1 in the rate
    // dictionaries, counts as 0 and leaves the price unchanged. Four decimals match what L()
    // writes.
    return std::round(brutto / (1.0 + std::max(stawka, 0) / 10000.0) * 10000.0) / 10000.0;
  }
  // Eight percent off the net price, to the grosz: 3.3238 gives 3.06. The same 0.08 is written as
  // HurtRabat with the goods and assortments, so the two must change together.
  static double Hurtowa(double netto) { return Grosze(netto * 0.92); }
  // UzupelnijEAN13 works on the local variable in place; kod12 itself stays at twelve digits.
  static std::string Kod(const Towar& t) {
    AnsiString kod = t.kod12;
    UzupelnijEAN13(kod);
    return kod;
  }

  // Assortments, units, goods with their codes, prices, suppliers and stock,
  // a returnable package, a running promotion and today's price changes.
  void Towary() {
    // The goods list uses these numbers as jmId, and the stock code below takes unit 1 as the one
    // counted in whole pieces.
    Sql("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3), (3, 'l', 2), (4, 'usł.', 0)");
    // rodzic is the id of the parent assortment, or 0 at the top level.
    struct Asortyment {
      int id, rodzic;
      const char* nazwa;
      double marza;
    };
    static const Asortyment asortymenty[] = {
        {1, 0, "Nabiał", 0.42},          {2, 0, "Pieczywo", 0.40},           {3, 0, "Napoje", 0.50},
        {4, 3, "Soki", 0.40},            {5, 3, "Wody", 0.50},               {6, 3, "Piwo", 0.30},
        {7, 0, "Artykuły spożywcze", 0.35}, {8, 0, "Mięso i wędliny", 0.35}, {9, 0, "Warzywa i owoce", 0.45},
        {10, 0, "Opakowania zwrotne", 0}, {11, 0, "Chemia", 0.30},           {12, 0, "Usługi", 0}};
    for (const Asortyment& a : asortymenty) {
      Sql("insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu) values (" + I(a.id) + ", " +
          Q(a.nazwa) + ", " + L(a.marza) + ", 1, 0.08, 1)");
      // The parent isn't a column of Asort but a text in Zasob. Assortment 4, for example, gets a
      // 'TREE_PARENT' row holding '3'; top-level ones get none.
      if (a.rodzic)
        Sql("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, " + I(a.id) + ", 'TREE_PARENT', " +
            Q(I(a.rodzic)) + ")");
    }
    // Regular prices of the promoted goods (set aside) and today's changes.
    struct Promocja {
      int towId;
      double brutto;
    };
    // Gross promotional prices: goods 20 go from 29.99 to 24.99, 30 from 5.79 to 4.99 and 43 from
    // 22.99 to 18.99. Each id has to exist in the goods list.
    static const Promocja promocje[] = {{20, 24.99}, {30, 4.99}, {43, 18.99}};
    // Gives nullptr for goods outside the promotion, and the caller then takes the regular price.
    auto promocja = [](int towId) -> const Promocja* {
      for (const Promocja& p : promocje)
        if (p.towId == towId) return &p;
      return nullptr;
    };
    for (const Towar& t : ListaTowarow()) {
      const Promocja* p = promocja(t.id);
      // The promotion is already running, so the goods row carries the promotional price: for
      // goods 20, 24.99 / 1.23 = 20.3171 net. The regular price is saved further down.
      const double det = Netto(p ? p->brutto : t.brutto, t.stawka);
      const bool usluga = t.typ == 2;
      // A service has no purchase price, so the column gets an SQL null and not 0.
      std::string cenaZak = usluga ? "null" : L(t.cenaZak);
      // Margin on the purchase price, as a fraction: goods 1 give 3.3238 / 2.45 - 1 = 0.3567.
      // Services are left out before the division, as their cenaZak is 0; packages get no margin
      // either. For promoted goods the margin follows the lower price.
      std::string marza = usluga || t.typ == 1 ? "null" : L(std::round((det / t.cenaZak - 1) * 10000) / 10000);
      // The values must keep the order of the column list. Three are derived: CenaOtwarta is 1 for
      // services, Akcyzowy is 1 for assortment 6 (beer), and both change times are the moment of
      // filling.
      Sql("insert into Towar (TowId, Nazwa, Kod, Aktywny, Zmiana, Skrot, CenaEw, AsId, TypTowaru, JMId, Marza,"
          " OpcjaMarzy, HurtRabat, OpcjaRabatu, CenaDet, CenaHurt, Stawka, CenaOtwarta, BlokCenSp, BlokDostawcow,"
          " BlokCenyZak, BlokZmian, Akcyzowy, UkrycNaKasie, ZmianaIstotna) values (" +
          I(t.id) + ", " + Q(t.nazwa) + ", " + Q(Kod(t)) + ", 1, " + L(teraz_) + ", " + Q(t.skrot) + ", " + cenaZak +
          ", " + I(t.asId) + ", " + I(t.typ) + ", " + I(t.jmId) + ", " + marza + ", 1, 0.08, 1, " + L(det) + ", " +
          L(Hurtowa(det)) + ", " + I(t.stawka) + ", " + I(usluga ? 1 : 0) + ", 0, 0, 0, 0, " +
          I(t.asId == 6 ? 1 : 0) + ", 0, " + L(teraz_) + ")");
      // Services have supplier 0 and so get no row here.
      if (t.dostawca)
        Sql("insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart, Narzucany) values (" + I(t.dostawca) +
            ", " + I(t.id) + ", " + L(t.cenaZak) + ", 0, 0)");
      // Services have no stock, so no warehouse rows follow for them.
      if (usluga) continue;
      // The main warehouse and both shops; weighed goods in kilograms.
      const bool wazony = t.jmId != 1;
      // Units other than pieces are rounded to three decimals, pieces to whole numbers, so that no
      // shop holds part of a carton.
      auto ilosc = [&](double x) { return wazony ? std::round(x * 1000) / 1000 : std::round(x); };
      // The shops get 35 % and 25 % of the main stock, but goods whose id divides by 7 are out of
      // stock in the second shop. Goods 1 give 240, 84 and 60; goods 7 give 40, 14 and 0.
      const double stany[3] = {t.stan, ilosc(t.stan * 0.35), ilosc(t.stan * (t.id % 7 == 0 ? 0 : 0.25))};
      // m + 1 is the warehouse number. The limits are shares of the main stock: 20 % and 150 % in
      // the main warehouse, 10 % and 60 % in a shop, so goods 1 get 48 to 360 there and 24 to 144
      // here.
      for (int m = 0; m < 3; ++m)
        Sql("insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax) values (" + I(t.id) +
            ", " + I(m + 1) + ", " + L(stany[m]) + ", 0, " + L(t.cenaZak) + ", " + L(ilosc(t.stan * (m ? 0.1 : 0.2))) +
            ", " + L(ilosc(t.stan * (m ? 0.6 : 1.5))) + ")");
    }
    // Milk and butter also from the wholesaler, a little dearer.
    for (int towId : {1, 3})
      Sql("insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart, Narzucany) values (4, " + I(towId) + ", " +
          L(Grosze(ListaTowarow()[towId - 1].cenaZak * 1.06)) + ", 0, 0)");
    // The beer in returnable bottles sold with its bottle.
    for (int towId : {37, 38})
      Sql("insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (" + I(towId) + ", 40, 1, 1)");

    // A promotion running since three days: its prices, the regular ones
    // set aside in the goods' notes, the change logged when it started.
    Sql("insert into HarmWpis (HarmId, KrajId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo,"
        " Zmiana) values (1, 1, 1, 'Promocja przedświąteczna', '', 1, 1, " + L(dzis_ - 3) + ", " + L(dzis_ + 11) +
        ", " + L(teraz_) + ")");
    // Adds three rows for each promoted article: its promotional prices, the note with the regular
    // ones and an entry in the change log.
    for (const Promocja& p : promocje) {
      const Towar& t = ListaTowarow()[p.towId - 1];
      // Both prices start from gross amounts at the goods' own rate. For goods 20 the regular net
      // is 24.3821 and the promotional one 20.3171.
      const double regularna = Netto(t.brutto, t.stawka), promocyjna = Netto(p.brutto, t.stawka);
      Sql("insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc) values (1, " + I(t.id) + ", " +
          L(promocyjna) + ", " + L(Hurtowa(promocyjna)) + ", 0, 0)");
      // With Towar already lowered, this note is where the regular retail and wholesale net prices
      // are kept, for goods 20 the figures 24.3821 and 22.43. The fields are divided by semicolons
      // and their order is fixed.
      Sql("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (" + I(t.id) + ", 2, " +
          Q("1;C;" + TxfTools::ToString(regularna, 0, 4) + ";" + TxfTools::ToString(Hurtowa(regularna), 0, 4) +
            ";0;0") +
          ", 0)");
      // Dated eight in the morning of the day the promotion began, the same day as WaznyOd above.
      ZmianaCeny(t.id, regularna, promocyjna, dzis_ - 3 + 8.0 / 24);
    }
    // Today's rises of butter and eggs; the earlier price of each.
    ZmianaCeny(3, Netto(7.99, 500), Netto(8.49, 500), dzis_ + 7.0 / 24);
    // The second price must stay equal to the gross price in the goods list, 11.99 here, or the
    // log would disagree with the goods row. Net it reads 10.4667 to 11.4190.
    ZmianaCeny(9, Netto(10.99, 500), Netto(11.99, 500), dzis_ + 7.0 / 24);
  }

  // The change log's row of a new retail price, as the goods record writes it.
  void ZmianaCeny(int towId, double stara, double nowa, TDateTime czas) {
    // The time is capped at the moment of filling: when the program runs at five in the morning, a
    // change meant for seven is logged at five and not in the future.
    Sql("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas) values (213, " +
        Q("z " + TxfTools::ToString(stara, 0, 4) + " na " + TxfTools::ToString(nowa, 0, 4) + " netto") + ", 9, " +
        I(towId) + ", -1, '', 1, " + L(std::min(static_cast<double>(czas), static_cast<double>(teraz_))) + ")");
  }

  // Hands the text on as it stands, so any value put into it must already be a literal made by Q,
  // L or I.
  void Sql(const std::string& s) { baza_->ExecSQL(s); }

  // Writes to the 'Firma' group only; settings of other groups are inserted directly where they
  // are needed.
  void Konfig(const std::string& nazwa, const std::string& wartosc) {
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', " + Q(nazwa) + ", " + Q(wartosc) + ")");
  }

  void Firma() {
    Konfig("Nazwa1", "Przedsiębiorstwo Handlowe „Sezam”");
    Konfig("Nazwa2", "Sp. z o.o.");
    Konfig("Ulica", "ul. Żółkiewskiego 12");
    Konfig("Kod", "31-539");
    Konfig("Miasto", "Kraków");
    Konfig("EMail", "biuro@sezam-krakow.pl");
    Konfig("Telefon", "12 411 22 33");
    Konfig("Fax", "12 411 22 34");
    Konfig("Bank", "Bank Pekao S.A.");
    // Built and not typed in, so that the check digits are right and the number passes
    // TRVCzyPoprawnyNRB().
    Konfig("Konto", TRVNumerKonta("1240450", "0000111122223333"));
    Konfig("NIP", NIP("676210345"));
  }

  // The export's saved choice of payment forms, as after an earlier run:
  // transfers and compensation are paid, cash and the rest skipped.
  void UstawieniaEksportu() {
    // The code becomes part of the parameter's name, as in 'FormyPlatDunmo_FPL_5'. These two codes
    // are also the ones WieleDokumentow() gives its documents.
    for (int kod : {1, 5})
      Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('BRASK', 'FormyPlatDunmo_FPL_" + I(kod) +
          "', '1')");
  }

  // Adds to what a new database already has. User 1 and payment forms 0 and 1, which the documents
  // name, are not inserted here.
  void Slowniki() {
    Sql("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values "
        "(1, 'PLN', 'Złoty polski', 1, 1, 0, 0, 3, 1), (2, 'EUR', 'Euro', 4.3215, 4.2874, 0, 0, 2, 1), "
        "(3, 'USD', 'Dolar amerykański', 3.9876, 3.9412, 0, 0, 2, 1)");
    // The euro rate a second time, as text; keep it equal to Kurs of the EUR row above.
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KursyWalut', 'EURO', '4.3215')");
    Sql("insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 1, 'PL', 'Polska')");
    // Rates are in hundredths of a percent. This list and the one for Vat below are the same and
    // include each rate that the goods and invoices use.
    for (int stawka : {2300, 800, 500, 0, -1}) Sql("insert into KrajStawka (KrajId, Stawka) values (1, " + I(stawka) + ")");
    // A cashier beside the administrator.
    Sql("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values "
        "(2, 'kasjer1', 'Anna Kowalczyk', 1, 1)");
    Sql("insert into Uprawnienie (UzId, Rodzaj) values (2, 57)");
    Sql("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny')");
    // The shops' warehouses take numbers 2 and 3, after the main one.
    for (const Sklep& s : Sklepy())
      Sql("insert into Magazyn (MagId, Nazwa) values (" + I(s.magId) + ", " + Q("Magazyn sklepu nr " + I(s.nr)) + ")");
    // Generated documents use 5 for every 25th document; 6 appears in the fixed list, on the
    // dairy's later documents.
    Sql("insert into FormaPlatnosci (FormaPlat, Tekst) values (5, 'kompensata')");
    Sql("insert into FormaPlatnosci (FormaPlat, Tekst) values (6, 'polecenie zapłaty')");
    for (int stawka : {2300, 800, 500, 0, -1}) Sql("insert into Vat (Stawka) values (" + I(stawka) + ")");
    // The shop devices of the head office's shop floor.
    Sql("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values "
        "(1, 1, 1, 'Kasa przy wejściu', 1, '', 'KASA-01', 1), (2, 1, 2, 'Kasa stoisko mięsne', 1, '', 'KASA-02', 1), "
        "(3, 1, 1, 'Drukarka fiskalna w biurze', 3, '', 'BIURO', 1), (4, 1, 3, 'Waga przy stoisku mięsnym', 2, '', '', 1), "
        "(5, 1, 4, 'Sprawdzarka cen przy wejściu', 4, '', '', 1), (6, 1, 5, 'Licznik klientów przy drzwiach', 5, '', '', 1)");
  }

  // Two customers on credit with their terms and discounts, and a regular
  // customer with a loyalty card.
  void Odbiorcy() {
    // The texts are written straight into the statement, which works because they hold no
    // apostrophe: the Polish quotation marks are other characters. The tax numbers are computed,
    // so they go through Q().
    Sql("insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot, Ulica, Kod, Miasto, Telefon,"
        " EMail, NIP, Staly, Odbiorca, RabatOdb, TermPlatOdb, MaxKredyt, MaxPoTermPlat, Zmiana) values"
        " (21, 'Restauracja „Pod Wawelem” Sp. z o.o.', 'Restauracja Pod Wawelem', 'ul. Grodzka 40, 31-044 Kraków',"
        " 'Pod Wawelem', 'ul. Grodzka 40', '31-044', 'Kraków', '12 421 88 30', 'zamowienia@podwawelem.pl', " +
        Q(NIP("676241083")) + ", 2, 1, 0.03, 14, 20000, 7, " + L(teraz_) + "),"
        " (22, 'Hotel „Zamek Tarnowski”', 'Hotel Zamek Tarnowski', 'ul. Zamkowa 2, 33-100 Tarnów', 'Hotel Zamek',"
        " 'ul. Zamkowa 2', '33-100', 'Tarnów', '14 626 45 00', 'recepcja@zamektarnowski.pl', " +
        Q(NIP("873100452")) + ", 1, 1, 0.05, 21, 15000, -1, " + L(teraz_) + ")");
    // The card expires 365 days after the filling, so it's valid whenever the sample is made.
    Sql("insert into Kontrahent (KontrId, Nazwa, Skrot, Ulica, Kod, Miasto, Telefon, Staly, KodKarty, KartaAktywna,"
        " TermWaznKarty, PoziomRabatu, Zmiana) values (23, 'Katarzyna Lewandowska', 'K. Lewandowska',"
        " 'os. Centrum C 7/12', '31-929', 'Kraków', '601 234 567', 1, '2900012345', 1, " +
        L(static_cast<double>(dzis_) + 365) + ", 2, " + L(teraz_) + ")");
  }

  // Suppliers take partner ids 1 to 4 and the shops 5 and 6. The shops' copies come last, since
  // they point to both.
  void Kontrahenci() {
    for (const Dostawca& d : Dostawcy()) DodajDostawce(d);
    for (const Sklep& s : Sklepy()) {
      // A shop is a partner as well: this row and the Sklep row below share one id.
      Sql("insert into Kontrahent (KontrId, Nazwa, Skrot, Ulica, Kod, Miasto, Staly, Odbiorca, Zmiana) values (" +
          I(s.id) + ", " + Q(s.nazwa) + ", " + Q("Sklep nr " + I(s.nr)) + ", " + Q(s.ulica) + ", " + Q(s.kod) + ", " +
          Q(s.miasto) + ", 1, 1, " + L(teraz_) + ")");
      // magId ties the shop to the head office's warehouse for it, added by Slowniki().
      Sql("insert into Sklep (SklepId, NrSklepu, NrSeryjny, MagId, Rola, KrajId) values (" + I(s.id) + ", " + I(s.nr) +
          ", " + Q("SEZAM-" + I(s.nr)) + ", " + I(s.magId) + ", 0, 1)");
      // The shop's own warehouse and user, as its replicas name them.
      Sql("insert into SklepMagazyn (SklepId, SklepMagId, Nazwa) values (" + I(s.id) + ", 1, 'Magazyn sklepu')");
      // User 1 and warehouse 1 are numbers in the shop's own counting, and DokumentySklepow()
      // refers to them. The head office knows the same warehouse as 2 or 3.
      Sql("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko) values (" + I(s.id) +
          ", 1, 'kierownik', " + Q(s.nr == 1 ? "Małgorzata Wójcik" : "Józef Szczęsny") + ")");
    }
    // Each shop's copies of the suppliers it buys from: the shop's id is
    // 10 * its number + the head office's id.
    for (const auto& [sklepId, kontrId] : KontrahenciSklepow()) {
      const Dostawca& d = Dostawcy()[kontrId - 1];
      // Holds both numbers of the supplier, the shop's and the head office's, so a shop document
      // can be traced to the right partner. The bank account and tax number are built as for the
      // head office's row.
      Sql("insert into SklepKontr (SklepId, SklepKontrId, KontrId, Sklep, Nazwa, NaPrzelewie1, Skrot, Ulica, Kod,"
          " Miasto, Bank, Konto, NIP, Staly, Dostawca, TermPlatDost, Aktywny, Zmiana) values (" +
          I(sklepId) + ", " + I(SklepKontrId(sklepId, kontrId)) + ", " + I(kontrId) + ", 0, " + Q(d.nazwa) + ", " +
          Q(d.nazwa) + ", " + Q(d.skrot) + ", " + Q(d.ulica) + ", " + Q(d.kod) + ", " + Q(d.miasto) + ", " +
          Q(d.bank) + ", " + Q(TRVNumerKonta(d.bank7, d.rachunek)) + ", " + Q(NIP(d.nip9)) + ", 1, 1, " +
          I(d.termin) + ", 1, " + L(teraz_) + ")");
    }
  }

  // Pairs of shop and supplier. Every supplier on an invoice in DokumentySklepow() needs its pair
  // here, or the document would name a partner the shop doesn't have.
  static std::vector<std::pair<int, int>> KontrahenciSklepow() { return {{5, 1}, {5, 3}, {6, 2}, {6, 4}}; }
  // Shop 5 with supplier 3 gives 13, shop 6 with supplier 4 gives 24. The numbers stay distinct
  // while supplier ids are below 10.
  static int SklepKontrId(int sklepId, int kontrId) { return 10 * (sklepId == 5 ? 1 : 2) + kontrId; }

  struct Kwoty {
    // Already with the sign of the tables, unlike the amounts in Faktura.
    double netto, podatek, razem;
  };
  // Purchases are obligations: negative in the document tables, so an
  // invoice is below 0 and a correction in the firm's favour above 0.
  static double Znak(const Faktura& f) { return f.typ == 31 || f.typ == 32 ? -1.0 : 1.0; }
  // An invoice of 4200.00 at 500 has 210.00 tax and becomes -4200.00, -210.00, -4410.00. A
  // correction of -210.00 becomes +210.00, +10.50, +220.50.
  static Kwoty Policz(const Faktura& f) {
    // Rates of 0 and below bear no tax; without the test, -1 would be taken as a tiny negative
    // tax.
    const double podatek = f.stawka > 0 ? Grosze(f.netto * f.stawka / 10000.0) : 0;
    const double znak = Znak(f);
    return {znak * Grosze(f.netto), znak * podatek, znak * Grosze(f.netto + podatek)};
  }

  // The columns both Dok and SklepDok share, and their values for f.
  std::string Kolumny() const {
    // Fifteen columns, matched by position with Wartosci(); a column added here needs its value
    // there at the same place.
    return "Zmiana, Data, DataDod, KolejnyWDniu, NrDok, TypDok, Aktywny, CenyZakBrutto, FormaPlat, TerminPlat, Netto,"
           " Podatek, Razem, DoZaplaty, Zaplacono";
  }
  // A supplier's document comes in one to four days after its date, never
  // after today; its term runs from that second date.
  static int DniDoWplywu(const Faktura& f, int kolejny) { return std::min(f.dniTemu, 1 + kolejny % 4); }
  // kolejny is the document's running number: it fills KolejnyWDniu and also decides how many days
  // the document took to arrive.
  std::string Wartosci(const Faktura& f, int kolejny) const {
    const Kwoty k = Policz(f);
    const TDateTime data = dzis_ - f.dniTemu;
    // The full total goes into both Razem and DoZaplaty, and the part already paid is stored
    // beside it with the same sign. 1875.40 at 500 with 1000.00 paid gives -1969.17 twice and
    // -1000.00. For arrival, document 3, nine days old, came after four days; document 10, one day
    // old, is held to one day and came today.
    return L(teraz_) + ", " + L(data) + ", " + L(data + DniDoWplywu(f, kolejny)) + ", " + I(kolejny) + ", " +
           Q(f.nrDok) + ", " + I(f.typ) + ", 1, 0, " + I(f.formaPlat) + ", " + I(f.termin) + ", " + L(k.netto) +
           ", " + L(k.podatek) + ", " + L(k.razem) + ", " + L(k.razem) + ", " + L(Znak(f) * f.zaplacono);
  }

  // The fully paid entries give the rounded gross amount as paid, for example 389.00 + 89.47 =
  // 478.47. A changed net amount or rate needs that figure changed as well.
  void DokumentyCentrali() {
    // Days back, then the terms: some overdue, some due later, some paid.
    const std::vector<Faktura> f = {
        {1, 31, "FV/2231/MK", 34, 14, 1, 4200.00, 500, 0, -1},
        {1, 31, "FV/2388/MK", 12, 14, 1, 1875.40, 500, 1000.00, -1},
        {1, 32, "KOR/117/MK", 9, 14, 1, -210.00, 500, 0, 0},
        {2, 31, "1204/ZMZ", 27, 21, 1, 8640.00, 500, 3000.00, -1},
        {2, 31, "1311/ZMZ", 4, 21, 1, 2312.75, 500, 0, -1},
        {3, 31, "FS 0412/SM", 48, 30, 1, 3150.00, 500, 3307.50, -1},
        {3, 31, "FS 0588/SM", 6, 30, 6, 5480.20, 500, 0, -1},
        {3, 32, "FK 0031/SM", 2, 30, 6, 120.00, 500, 0, 6},
        {4, 31, "F/0093/G", 16, 7, 1, 1620.00, 2300, 0, -1},
        {4, 31, "F/0101/G", 1, 0, 0, 389.00, 2300, 478.47, -1},
        // A fruit wholesaler's deliveries of the last days, all due later:
        // with them each edition tried in turn still finds documents to pay.
        {7, 31, "FV 114/2024/SD", 9, 21, 1, 2846.30, 500, 0, -1},
        {7, 31, "FV 121/2024/SD", 7, 21, 1, 1932.00, 500, 0, -1},
        {7, 31, "FV 128/2024/SD", 5, 21, 1, 3418.75, 800, 0, -1},
        {7, 31, "FV 133/2024/SD", 3, 21, 1, 1205.40, 500, 0, -1},
        {7, 31, "FV 139/2024/SD", 2, 21, 1, 2674.10, 800, 0, -1},
    };
    // Added here and not in Kontrahenci(), as only the fixed list uses it, and before the loop
    // that names it. Its id is 7 because the shops hold 5 and 6.
    DodajDostawce({7, "Hurtownia Owocowo-Warzywna „Sad” Sp. z o.o.", "Hurtownia Sad", "ul. Sadowa 18", "32-400",
                   "Myślenice", "12 272 40 55", "biuro@hurtowniasad.pl", "Bank Spółdzielczy w Myślenicach", "8591000",
                   "0000452100778899", "681190233", 21});
    // Document ids by list position. A correction can point only to an entry before it, as later
    // ids aren't known yet.
    std::vector<int> ids;
    int dokId = 0;
    for (const Faktura& x : f) {
      ++dokId;
      ids.push_back(dokId);
      DodajFakture(x, dokId);
      // The third entry has index 0 and so is linked to document 1; the eighth has index 6 and is
      // linked to document 7.
      if (x.korygowana >= 0)
        Sql("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + I(dokId) + ", " + I(ids[x.korygowana]) + ")");
    }
  }

  // The purchase document with its supplier and its VAT split.
  void DodajFakture(const Faktura& x, int dokId) {
    // Used for fixed and generated documents alike, all for user 1 and warehouse 1. The supplier
    // must already be in the database; the link from a correction to its invoice is left to the
    // caller.
    Sql("insert into Dok (DokId, UzId, MagId, " + Kolumny() + ") values (" + I(dokId) + ", 1, 1, " +
        Wartosci(x, dokId) + ")");
    Sql("insert into DokKontr (DokId, KontrId) values (" + I(dokId) + ", " + I(x.kontrId) + ")");
    // A document has a single rate, so its VAT split is one row that repeats the document's net
    // and tax.
    const Kwoty k = Policz(x);
    Sql("insert into RozbicieDok (DokId, Stawka, Netto, Podatek) values (" + I(dokId) + ", " + I(x.stawka) + ", " +
        L(k.netto) + ", " + L(k.podatek) + ")");
  }

  // Shop documents go to tables of their own, keyed by shop and document number together, with
  // partners in the shop's numbering.
  void DokumentySklepow() {
    struct SklepFaktura {
      int sklepId, sklepDokId;
      Faktura f;
    };
    // The last figure is an index into this whole list, and the entry it points to must belong to
    // the same shop.
    const std::vector<SklepFaktura> f = {
        {5, 101, {1, 31, "FV/2301/MK", 20, 14, 1, 980.00, 500, 500.00, -1}},
        {5, 102, {3, 31, "FS 0560/SM", 11, 30, 1, 1240.50, 500, 0, -1}},
        {5, 103, {3, 32, "FK 0029/SM", 8, 30, 1, -64.00, 500, 0, 1}},
        {6, 201, {2, 31, "1236/ZMZ", 15, 21, 1, 2260.00, 500, 0, -1}},
        {6, 202, {4, 31, "F/0097/G", 9, 7, 1, 745.00, 2300, 300.00, -1}},
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
      const SklepFaktura& x = f[i];
      // Both parts of the key in one text, for each table that begins with SklepId and SklepDokId.
      const std::string klucz = I(x.sklepId) + ", " + I(x.sklepDokId);
      // The five columns before Kolumny() belong to the shop table only; the shared ones then
      // follow in the order of Wartosci().
      Sql("insert into SklepDok (SklepId, SklepDokId, SklepUzId, SklepMagId, SklepKontrId, " + Kolumny() +
          ") values (" + klucz + ", 1, 1, " + I(SklepKontrId(x.sklepId, x.f.kontrId)) + ", " +
          Wartosci(x.f, static_cast<int>(i) + 1) + ")");
      const Kwoty k = Policz(x.f);
      Sql("insert into SklepRozbicieDok (SklepId, SklepDokId, Stawka, Netto, Podatek) values (" + klucz + ", " +
          I(x.f.stawka) + ", " + L(k.netto) + ", " + L(k.podatek) + ")");
      // For the third entry index 1 leads to document 102, and the shop is taken from the
      // correction itself.
      if (x.f.korygowana >= 0)
        Sql("insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) values (" +
            klucz + ", " + I(x.sklepId) + ", " + I(f[x.f.korygowana].sklepDokId) + ")");
    }
  }

  // ---- the firm with many documents

  // Supplier j of the generated ones (0-based): a name with Polish letters,
  // unique for every j below 1200, an address, a bank and a valid account.
  static Dostawca WygenerowanyDostawca(int j) {
    static const char* const rodzaje[] = {
        "Hurtownia Spożywcza", "Piekarnia", "Zakład Mięsny", "Przetwórnia Owoców", "Spółdzielnia Mleczarska",
        "Browar", "Tłocznia Soków", "Wytwórnia Makaronu", "Ferma Drobiu", "Cukiernia", "Palarnia Kawy",
        "Hurtownia Chemii Gospodarczej"};
    static const char* const nazwiska[] = {
        "Wąsowicz", "Żelazny", "Kościelny", "Gołębiowski", "Łęcki", "Szczęsny", "Ślusarczyk", "Bąkowski",
        "Źrebiec", "Mączyński", "Dąbrowa", "Pośpiech", "Wróblewski", "Krężel", "Jaśkowiak", "Nowicki", "Żurek",
        "Sójka", "Zięba", "Łukaszewicz", "Grześkowiak", "Kałuża", "Rączka", "Cieślak", "Ostrowski"};
    static const char* const formy[] = {"Sp. z o.o.", "S.A.", "Sp.j.", "s.c."};
    struct Miasto {
      const char *nazwa, *kod;
    };
    static const Miasto miasta[] = {{"Poznań", "61-"}, {"Łódź", "90-"}, {"Gdańsk", "80-"}, {"Wrocław", "50-"},
                                    {"Białystok", "15-"}, {"Zielona Góra", "65-"}, {"Częstochowa", "42-"},
                                    {"Bielsko-Biała", "43-"}, {"Toruń", "87-"}, {"Kraków", "30-"},
                                    {"Świdnica", "58-"}, {"Łomża", "18-"}, {"Gniezno", "62-"}};
    static const char* const ulice[] = {"ul. Piękna", "ul. Źródlana", "ul. Łąkowa", "ul. Żeromskiego",
                                        "ul. Kościuszki", "ul. Słoneczna", "al. Niepodległości", "ul. Wiśniowa",
                                        "ul. Przemysłowa", "ul. Ogrodowa"};
    struct Bank {
      const char *nazwa, *numer;
    };
    static const Bank banki[] = {{"PKO Bank Polski S.A.", "1020"}, {"ING Bank Śląski S.A.", "1050"},
                                 {"Bank Pekao S.A.", "1240"},      {"mBank S.A.", "1140"},
                                 {"Santander Bank Polska S.A.", "1090"}, {"Bank Millennium S.A.", "1160"},
                                 {"Alior Bank S.A.", "2490"},      {"Credit Agricole Bank Polska S.A.", "1940"}};
    static const int terminy[] = {7, 14, 14, 21, 30, 30, 45, 60};
    // Sizes are taken from the arrays, so words can be added without touching the arithmetic, but
    // the limit of 1200 (12 * 25 * 4) then changes.
    const int ile = static_cast<int>(std::size(rodzaje));
    const int ileNazwisk = static_cast<int>(std::size(nazwiska));
    // The three indexes work like digits of j: the kind changes with every supplier, the surname
    // every 12 and the legal form every 300. For j = 30 they are 6, 2 and 0. Indexing all three by
    // j alone would repeat names much sooner.
    const char* rodzaj = rodzaje[j % ile];
    const char* nazwisko = nazwiska[(j / ile) % ileNazwisk];
    const char* forma = formy[(j / (ile * ileNazwisk)) % 4];
    const Miasto& m = miasta[j % std::size(miasta)];
    const Bank& b = banki[j % std::size(banki)];
    Dostawca d;
    // Starting at 101 keeps clear of the suppliers, shops and customers with fixed ids up to 23.
    d.id = 101 + j;
    d.nazwa = std::string(rodzaj) + " „" + nazwisko + "” " + forma;
    d.skrot = std::string(nazwisko) + " " + m.nazwa;
    d.ulica = std::string(ulice[j % std::size(ulice)]) + " " + I(1 + j % 97);
    char kod[8];
    // Three digits with leading zeros complete the town's prefix: j = 30 gives 1110 % 1000 = 110,
    // and so 15-110.
    std::snprintf(kod, sizeof kod, "%03d", (j * 37) % 1000);
    d.kod = std::string(m.kod) + kod;
    d.miasto = m.nazwa;
    d.telefon = "22 " + I(500 + j % 400) + " " + I(10 + j % 90) + " " + I(10 + (j * 7) % 90);
    d.email = "faktury" + I(d.id) + "@dostawca.pl";
    d.bank = b.nazwa;
    char oddzial[8];
    // Leading zeros matter: four digits of the bank and three here make the seven that
    // TRVNumerKonta() demands, and it throws on any other length.
    std::snprintf(oddzial, sizeof oddzial, "%03d", (j * 13) % 1000);
    d.bank7 = std::string(b.numer) + oddzial;
    char rachunek[20];
    // The base already has 16 digits and the added part is small, so the length holds. The account
    // differs for each id; 131 gives 4000000001037389.
    std::snprintf(rachunek, sizeof rachunek, "%016lld", 4000000000000000LL + 7919LL * d.id);
    d.rachunek = rachunek;
    // The first nine digits whose NIP has a check digit.
    for (long long n = 500000000LL + 104729LL * d.id;; ++n) {
      // Candidates start 104729 apart and stay at nine digits for every id in use. The next
      // candidate is tried only when the remainder is 10, so NIP() can't throw for a generated
      // supplier. Id 101 starts at 510577629, whose sum 199 leaves 1, and is taken at once.
      d.nip9 = std::to_string(n);
      // The same weights as in NIP(); the search is of use only while both agree.
      static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
      int suma = 0;
      for (int i = 0; i < 9; ++i) suma += wagi[i] * (d.nip9[i] - '0');
      if (suma % 11 != 10) break;
    }
    d.termin = terminy[j % std::size(terminy)];
    return d;
  }

  // Serves the listed, the fixed extra and the generated suppliers. A wrong length of bank7 or
  // rachunek, or a nip9 with no check digit, throws before anything is sent.
  void DodajDostawce(const Dostawca& d) {
    Sql("insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot, Ulica, Kod, Miasto, Telefon,"
        " EMail, Bank, Konto, NIP, Staly, Dostawca, FormaPlatDost, TermPlatDost, Zmiana) values (" +
        I(d.id) + ", " + Q(d.nazwa) + ", " + Q(d.nazwa) + ", " + Q(d.ulica + ", " + d.kod + " " + d.miasto) + ", " +
        Q(d.skrot) + ", " + Q(d.ulica) + ", " + Q(d.kod) + ", " + Q(d.miasto) + ", " + Q(d.telefon) + ", " +
        Q(d.email) + ", " + Q(d.bank) + ", " + Q(TRVNumerKonta(d.bank7, d.rachunek)) + ", " + Q(NIP(d.nip9)) +
        ", 1, 1, 1, " + I(d.termin) + ", " + L(teraz_) + ")");
  }

  // dokumentow_ unpaid purchase documents of the head office, spread over
  // the four suppliers and one more for every 40 documents (at most 1000):
  // invoices by transfer or compensation, and for every eighth document of
  // a supplier a correction of its previous invoice in the firm's favour.
  void WieleDokumentow() {
    // A copy, so the generated suppliers can be appended without changing the shared list. Its
    // first four are already in the database and aren't inserted again.
    std::vector<Dostawca> dostawcy = Dostawcy();
    // 39 documents give no extra supplier, 4000 give 100, and from 40000 on the number stays at
    // 1000.
    const int wygenerowanych = std::clamp(dokumentow_ / 40, 0, 1000);
    for (int j = 0; j < wygenerowanych; ++j) {
      dostawcy.push_back(WygenerowanyDostawca(j));
      DodajDostawce(dostawcy.back());
    }
    struct Ostatnia {
      // The supplier's latest invoice, the one a correction will refer to; -1 until there is one.
      int dokId = -1;
      double netto = 0;
      int ile = 0, dniTemu = 0;
    };
    std::vector<Ostatnia> ostatnie(dostawcy.size());
    // The fixed seed makes runs with the same count and the same standard library draw the same
    // amounts and ages; only the dates move with the day of filling.
    std::mt19937 los(20240315);
    // Both bounds can be drawn.
    auto zakres = [&los](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };
    static const int stawki[] = {2300, 800, 500, 2300, 500};
    for (int dokId = 1; dokId <= dokumentow_; ++dokId) {
      // Suppliers take turns: with 104 of them, document 105 goes to the first again.
      const std::size_t k = static_cast<std::size_t>(dokId - 1) % dostawcy.size();
      const Dostawca& d = dostawcy[k];
      Ostatnia& o = ostatnie[k];
      Faktura f;
      f.kontrId = d.id;
      f.termin = d.termin;
      f.stawka = stawki[dokId % std::size(stawki)];
      f.zaplacono = 0;
      f.korygowana = -1;
      f.formaPlat = dokId % 25 == 0 ? 5 : 1;
      // The counter moves only once the supplier has an invoice, since the first condition stops
      // the second. So his 9th, 17th and 25th documents are corrections and the first never is.
      const bool korekta = o.dokId > 0 && ++o.ile % 8 == 0;
      if (korekta) {
        f.typ = 32;
        // The part of the short name before its first space, which for a generated supplier is the
        // surname.
        f.nrDok = "KOR/" + I(dokId) + "/" + d.skrot.substr(0, d.skrot.find(' '));
        // One to five days after the invoice, but at least a day ago: an invoice from 3 days ago
        // with a draw of 5 gives 1, not a date in the future.
        f.dniTemu = std::max(1, o.dniTemu - zakres(1, 5));
        // Takes back 5 to 30 percent of the invoice's net. 1000.00 with a draw of 12 gives
        // -120.00, which Policz() stores as +120.00.
        f.netto = -Grosze(o.netto * zakres(5, 30) / 100.0);
      } else {
        f.typ = 31;
        f.nrDok = "FV/" + I(dokId) + "/" + I(1 + d.id % 12) + "/2024";
        f.dniTemu = zakres(1, 60);
        // Drawn in whole grosze, from 50.00 to 20000.00, so no rounding is needed.
        f.netto = zakres(5000, 2000000) / 100.0;
      }
      DodajFakture(f, dokId);
      if (korekta) {
        Sql("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + I(dokId) + ", " + I(o.dokId) + ")");
      } else {
        // Only invoices are remembered, so a correction never refers to another correction.
        o.dokId = dokId;
        o.netto = f.netto;
        o.dniTemu = f.dniTemu;
      }
    }
  }

  // Not owned; it must stay connected for as long as the object works.
  TTRVBazaDanych* baza_;
  TDateTime dzis_, teraz_;
  int dokumentow_;
};

}  // namespace

// Builds the 26 digits of a Polish account: two check digits, the eight-digit sort code and the
// 16-digit client number. Throws invalid_argument on any other input.
std::string TRVNumerKonta(const std::string& bank7, const std::string& rachunek16) {
  if (!SameCyfry(bank7, 7) || !SameCyfry(rachunek16, 16)) throw std::invalid_argument("zły numer banku lub rachunku");
  // The sort code's check digit: weights 3 9 7 1 3 9 7.
  static const int wagi[7] = {3, 9, 7, 1, 3, 9, 7};
  // For 1240450 the products add up to 106, so the check digit is 10 - 6 = 4. The outer % 10 turns
  // a 10 into 0 when the sum ends in zero.
  int suma = 0;
  for (int i = 0; i < 7; ++i) suma += wagi[i] * (bank7[i] - '0');
  const std::string bban = bank7 + char('0' + (10 - suma % 10) % 10) + rachunek16;
  // The country letters as numbers and two zeros stand behind the account, in the places where the
  // check digits will be tested. If the remainder is 31, the check digits are 67.
  const int kontrolne = 98 - Mod97(bban + "2521" + "00");  // "PL" = 25 21
  // The two digits are made one by one because the value can be below 10 and must keep its leading
  // zero.
  return std::string(1, char('0' + kontrolne / 10)) + char('0' + kontrolne % 10) + bban;
}

// Moves the check digits behind the country's number and expects a remainder of 1: 31 from the
// rest plus 67 is 98, and 98 % 97 = 1. The length test comes first, so substr and the digit
// arithmetic get proper input. The sort code's own check digit isn't tested.
bool TRVCzyPoprawnyNRB(const std::string& nrb) {
  return SameCyfry(nrb, 26) && Mod97(nrb.substr(2) + "2521" + nrb.substr(0, 2)) == 1;
}

// Needs an open connection and a database without the sample rows; the caller keeps ownership of
// baza.
void TRVWypelnijDemo(TTRVBazaDanych* baza, int dokumentow) {
  TTRVTransakcja t(baza);
  Wypelnianie(baza, dokumentow).Wykonaj();
  // Reached only if every insert succeeded; an exception leaves the function with the transaction
  // unconfirmed.
  t.Zatwierdz();
}

// Gives user 1 the login of whoever runs the program: the session's user on a server, the system
// login for a file. It opens a connection of its own.
void TRVZarejestrujAdministratora(const std::string& plik) {
  std::unique_ptr<TTRVPolaczenie> c;
  std::string login;
  if (TRVCzyAdresSerwera(plik)) {
    c = std::make_unique<TTRVPolaczeniePostgreSQL>(plik);
    auto st = c->Prepare("select session_user", false);
    TMValue v;
    // No row, or a value that isn't text, leaves login empty and ends in the exception below.
    if (st->Step()) st->Column(0, v);
    if (v.kind == TMValue::Text) login = v.s;
  } else {
    c = std::make_unique<TTRVPolaczenieSQLite>(plik);
    login = TTRVBazaDanych::LoginSystemu();
  }
  // Checked before the update, so user 1 never gets an empty identifier.
  if (login.empty()) throw std::runtime_error("Nie można ustalić zalogowanego użytkownika.");
  c->Execute("update Uzytkownik set Identyfikator = " + Q(login) + " where UzId = 1");
}

// Returns true if the user was added and false if an existing one was made active and given rights
// 0 and 60. Any failure is thrown.
bool TRVDodajAdministratora(const std::string& plik, const std::string& loginPodany) {
  const std::string login = Trim(loginPodany);
  // The limit is 128 bytes, not letters. Bytes are compared as unsigned, so those above 0x7F, as
  // in accented letters, aren't mistaken for control characters.
  if (login.empty() || login.size() > 128 ||
      std::any_of(login.begin(), login.end(), [](unsigned char z) { return z < 0x20 || z == 0x7F; }))
    throw std::runtime_error("Nieprawidłowy identyfikator użytkownika: \"" + loginPodany + "\".");
  std::unique_ptr<TTRVPolaczenie> c;
  if (TRVCzyAdresSerwera(plik)) {
    c = std::make_unique<TTRVPolaczeniePostgreSQL>(plik);
  } else {
    // An existing database only: the connection would make a new file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(plik, ec)) throw std::runtime_error("Nie ma bazy danych " + plik + ".");
    c = std::make_unique<TTRVPolaczenieSQLite>(plik);
  }
  // Begun before the search, so the lookup, the user, the rights and the log entry form one unit.
  c->RozpocznijTransakcje();
  try {
    // The collation finds the logins that differ in letter case too.
    int id = -1;
    // The first login found that isn't an exact match; needed for the message, and only if no
    // exact one turns up.
    std::string inny;
    {
      // The inner block ends this statement before the writes that follow.
      auto st = c->Prepare("select UzId, Identyfikator from Uzytkownik where Identyfikator = :Login order by UzId", true);
      st->Bind(0, TMValue::OfText(login));
      while (st->Step()) {
        TMValue v, t;
        st->Column(0, v);
        st->Column(1, t);
        // A null or non-text identifier counts as empty. Trimming matches what was done to the
        // login asked for.
        const std::string jego = t.kind == TMValue::Text ? Trim(t.s) : std::string();
        // An exact match decides even when a similar login comes first: with 'ADMIN' as 3 and
        // 'admin' as 5, asking for 'admin' gives 5. Among several exact ones the lowest id stays.
        if (jego == login) {
          if (id < 0) id = static_cast<int>(v.kind == TMValue::Integer ? v.i : static_cast<int64_t>(v.d));
        } else if (inny.empty()) {
          inny = jego;
        }
      }
    }
    // Refuses to add a second login that differs only in case. Thrown inside the try, so the
    // transaction is rolled back.
    if (id < 0 && !inny.empty())
      throw std::runtime_error("Już jest w bazie użytkownik \"" + inny + "\", którego identyfikator różni się od \"" +
                               login + "\" tylko wielkością liter; użytkownicy logują się identyfikatorem pisanym "
                               "dokładnie tak samo.");
    const bool nowy = id < 0;
    if (nowy) {
      // Like the first administrator of a new database: every right.
      c->Execute("insert into Uzytkownik (Identyfikator, Nazwisko, Aktywny, NrKasjera) values (" + Q(login) + ", " +
                 Q(login) + ", 1, 1)");
      // Read right after the user's insert, since the inserts of rights that follow could change
      // the last id.
      id = static_cast<int>(c->LastInsertId());
      for (int nr = 0; nr <= 94; ++nr)
        c->Execute("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(id) + ", " + std::to_string(nr) +
                   ")");
    } else {
      // Switches a disabled user on again; the name and the other rights stay as they were.
      c->Execute("update Uzytkownik set Aktywny = 1 where UzId = " + std::to_string(id));
      // Deleting first leaves exactly one row for each of the two rights, whether or not the user
      // had it before.
      for (int nr : {0, 60}) {
        c->Execute("delete from Uprawnienie where UzId = " + std::to_string(id) + " and Rodzaj = " + std::to_string(nr));
        c->Execute("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(id) + ", " + std::to_string(nr) +
                   ")");
      }
    }
    // The change log as for a user added or changed in the user form.
    c->Execute("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas) values (" +
               std::string(nowy ? "131" : "134") + ", " + Q(login) + ", 2, " + std::to_string(id) +
               ", -1, '', NULL, getdate())");
    // Confirmed only after the log entry, so no user is added or changed without one.
    c->ZatwierdzTransakcje();
    return nowy;
  } catch (...) {
    // Undoes everything since the start and passes the same exception on.
    c->WycofajTransakcje();
    throw;
  }
}

void TRVUtworzBazeDemo(const std::string& plik, const std::string& katalogSchematu, int dokumentow) {
  // Outside the try on purpose of order: if creating fails, the removal of files below isn't
  // reached.
  TRVUtworzBaze(plik, katalogSchematu);
  try {
    // Declared inside the try, so on an exception it is destroyed before the handler deletes the
    // files.
    TTRVBazaDanych baza(4, "");
    if (!baza.Polacz(plik, 3, "admin", "", false)) throw std::runtime_error("Nie można otworzyć bazy " + plik);
    TRVWypelnijDemo(&baza, dokumentow);
    // Disconnects first, because the next call opens its own connection to the same database.
    baza.Odlacz();
    TRVZarejestrujAdministratora(plik);
  } catch (...) {
    std::error_code ec;
    // The database and the side files SQLite may leave next to it. Errors go to ec, so a file that
    // isn't there doesn't replace the exception being passed on.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(plik + suffix, ec);
    throw;
  }
}
