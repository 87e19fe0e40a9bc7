/*
 * Lists the units of measure from table JM and shows each precision as the smallest quantity step.
 * The description kOpis gives the base list its columns, the delete function and the makers of the
 * element and the window, while this class adds the sort order, the display text and the copying
 * of an edited element into the current row.
 */
#include "stock/Dtrvlijm.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "stock/Dtrvjm.h"
#include "stock/Ftrvwyjm.h"

namespace {

const TTRVOpisListy kOpis{"Jednostka miary",
                          "JMId",
                          {{"JMId", mftInteger}, {"Nazwa", mftString}, {"Precyzja", mftInteger}},
                          {"JMId", "Nazwa", "Precyzja"},
                          "Nazwa",
                          UsunJednostke,
                          nullptr,
                          UtworzElementListy<TDmTRVJednostka>,
                          UtworzWykazListy<TFmTRVWykazJednostek, TDmTRVListaJednostek>};

}  // namespace

TDmTRVListaJednostek::TDmTRVListaJednostek(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  UstawTekstPola("Precyzja", &TDmTRVListaJednostek::QueryFieldsPrecyzjaGetText);
}

// JMId closes each order, so rows with equal names or precisions keep a fixed sequence between
// refreshes.
void TDmTRVListaJednostek::PrzygotujSQL() {
  const AnsiString pole = KolumnaSortowania();
  AnsiString porzadek = "order by JMId asc";
  if (pole == "JMId")
    porzadek = "order by JMId" + Kierunek();
  else if (pole == "Nazwa")
    porzadek = "order by Nazwa" + Kierunek() + ", JMId asc";
  else if (pole == "Precyzja")
    porzadek = "order by Precyzja" + Kierunek() + ", Nazwa asc, JMId asc";
  Query->GetSQL()->SetText("select JMId, Nazwa, Precyzja from JM\r\n" + porzadek);
}

void TDmTRVListaJednostek::QueryFieldsPrecyzjaGetText(TMField* pole, AnsiString& tekst, bool) {
  int miejsca;
  std::uint8_t rodzaj;
  DekodujPrecyzje(pole, miejsca, rodzaj);
  double krok = 1;
  // The kind is tested before the places, because quarters also decode to 2 places and would
  // otherwise show a step of 0.01 instead of 0.25. A plain unit with 2 places gives 1 / 10 / 10 =
  // 0.01, and NULL gives 1.
  if (rodzaj == 2)
    krok = 0.25;
  else if (rodzaj == 1)
    krok = 0.5;
  else
    for (int i = 0; i < miejsca; ++i) krok /= 10;
  tekst = TfTools::ToString(krok, 3, 3);
}

void TDmTRVListaJednostek::KopiujZElementu(TDmTRVElement* element) {
  auto* jednostka = dynamic_cast<TDmTRVJednostka*>(element);
  if (!jednostka) return;
  Query->FieldByName("Nazwa")->SetAsString(jednostka->GetNazwa());
  // Copies the raw column, not GetPrecyzja, which would turn -2 into 2 and lose the kind of sale.
  // NULL is carried over as NULL.
  TMField* precyzja = jednostka->Query->FieldByName("Precyzja");
  if (precyzja->GetIsNull())
    Query->FieldByName("Precyzja")->SetNull();
  else
    Query->FieldByName("Precyzja")->SetAsInteger(precyzja->GetAsInteger());
}
