/*
 * Keeps the payment form names in a data set of its own, where the row position is the code.
 * tekst_ reads and writes the current row, so SetPosition or Append must come before it, and the
 * const getters move that shared cursor too. The constructor seeds rows 0 to 4, and Wczytaj
 * replaces the rows after them through Dodaj and UstawNazwe.
 */
#include "context/Utrvfpl.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

const int IloscWbudowanych = 5;
const char* const Wbudowane[IloscWbudowanych] = {"gotówka", "przelew", "czek potwierdzony", "karta płatnicza", "inna"};
const char* const WbudowaneKrotkie[IloscWbudowanych] = {"gotówka", "przelew", "czek", "karta", "inna"};

}  // namespace

TTRVFormyPlatnosci::TTRVFormyPlatnosci(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), nazwy_(new TMDataSet) {
  tekst_ = nazwy_->GetFields()->Add("Tekst", mftString);
  nazwy_->Open();
  for (const char* nazwa : Wbudowane) {
    nazwy_->Append();
    tekst_->SetAsString(nazwa);
  }
}

TTRVFormyPlatnosci::~TTRVFormyPlatnosci() {
  nazwy_->Close();
  delete nazwy_;
}

int TTRVFormyPlatnosci::GetIlosc() const { return nazwy_->GetCount(); }

AnsiString TTRVFormyPlatnosci::GetNazwe(int kod) const {
  if (kod < 0) kod = 0;
  if (kod >= GetIlosc()) return "";
  nazwy_->SetPosition(kod);
  return Trim(tekst_->GetAsString());
}

AnsiString TTRVFormyPlatnosci::GetNazweSkrocona(int kod) const {
  if (kod < 0) kod = 0;
  if (kod < IloscWbudowanych) return WbudowaneKrotkie[kod];
  return GetNazwe(kod);
}

void TTRVFormyPlatnosci::UstawNazwe(int kod, const AnsiString& nazwa) {
  if (kod < IloscWbudowanych) return;
  // Pads the rows so that position and code stay equal: with 6 rows, naming code 8 appends rows 6,
  // 7 and 8.
  while (GetIlosc() <= kod) {
    nazwy_->Append();
    tekst_->SetAsString("");
  }
  nazwy_->SetPosition(kod);
  tekst_->SetAsString(Trim(nazwa));
  // A blank name in the last row removes that row, which is how UsunOstatnia deletes.
  while (GetIlosc() > IloscWbudowanych) {
    nazwy_->SetPosition(GetIlosc() - 1);
    if (!Trim(tekst_->GetAsString()).empty()) break;
    nazwy_->Delete();
  }
}

void TTRVFormyPlatnosci::Dodaj(const AnsiString& nazwa) { UstawNazwe(GetIlosc(), nazwa); }

void TTRVFormyPlatnosci::UsunOstatnia() {
  if (GetIlosc() > IloscWbudowanych) UstawNazwe(GetIlosc() - 1, "");
}

void TTRVFormyPlatnosci::Wczytaj() {
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select * from FormaPlatnosci order by FormaPlat");
  // Opened before the old rows go, so an exception here leaves the list unchanged.
  q->Open();
  TMField* formaPlat = q->FieldByName("FormaPlat");
  TMField* tekst = q->FieldByName("Tekst");
  while (GetIlosc() > IloscWbudowanych) UsunOstatnia();
  for (q->First(); !q->GetEof(); q->Next()) {
    const int kod = formaPlat->GetAsInteger();
    if (kod < IloscWbudowanych) continue;
    // Fills gaps in the codes, since Dodaj only appends: after code 5, code 8 needs empty rows 6
    // and 7. This relies on the ascending order of the query.
    while (GetIlosc() < kod) {
      nazwy_->Append();
      tekst_->SetAsString("");
    }
    Dodaj(tekst->GetAsString());
  }
}

void TTRVFormyPlatnosci::WypelnijListe(TStrings* lista, const AnsiString& pierwszy) const {
  lista->Clear();
  const AnsiString naPoczatek = Trim(pierwszy);
  if (!naPoczatek.empty()) lista->Add(naPoczatek);
  for (int kod = 0; kod < GetIlosc(); ++kod) lista->Add(GetNazweSkrocona(kod));
}
