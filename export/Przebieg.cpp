#include "export/Przebieg.h"

#include "qx7data/Mconnect.h"
#include "qx7files/Mfile.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

std::function<void(TPunktPrzebiegu punkt, int numer)> PunktPrzebiegu;

namespace {

// Runs a statement with the values bound in order; each row to wiersz.
void Wykonaj(TTRVBazaDanych* baza, const std::string& sql, const std::vector<TMValue>& wartosci,
             const std::function<void(TMStatement&)>& wiersz = nullptr) {
  TMConnection* c = baza->GetPolaczenie();
  std::lock_guard<std::recursive_mutex> brama(c->Gate());
  auto st = c->Prepare(sql, true);
  for (int i = 0; i < st->ParamCount() && i < static_cast<int>(wartosci.size()); ++i) st->Bind(i, wartosci[i]);
  while (st->Step())
    if (wiersz) wiersz(*st);
}

TMValue Liczba(std::int64_t v) { return TMValue::OfInteger(v); }
TMValue Tekst(const AnsiString& v) { return TMValue::OfText(v); }

std::int64_t LiczbaKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  return v.kind == TMValue::Integer ? v.i : v.kind == TMValue::Float ? static_cast<std::int64_t>(v.d) : 0;
}

AnsiString TekstKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  return v.kind == TMValue::Text ? v.s : AnsiString();
}

void UsunZapis(TTRVBazaDanych* baza, int id) {
  if (!baza || id < 0) return;
  TTRVTransakcja t(baza);
  Wykonaj(baza, "delete from EksportPrzebieg where PrzebiegId = :Id", {Liczba(id)});
  t.Zatwierdz();
}

}  // namespace

void TPrzebiegEksportu::Rozpocznij(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka,
                                   const AnsiString& sciezkaArchiwum, const TDomkniecie& domknij) {
  baza_ = baza;
  domknij_ = domknij;
  program_ = program;
  sciezka_ = sciezka;
  sciezkaArchiwum_ = sciezkaArchiwum;
  rozpoczety_ = Now();
  id_ = -1;
  czesc_ = TCzescRozliczona{};
  zapisy_ = rozliczenia_ = 0;
}

void TPrzebiegEksportu::Zapisano() {
  czesc_.Zapisano();
  ++zapisy_;
  if (PunktPrzebiegu) PunktPrzebiegu(TPunktPrzebiegu::Zapis, zapisy_);
}

void TPrzebiegEksportu::Rozlicz(TMFile* eksport, TMFile* archiwum, const std::function<int()>& rozlicz) {
  if (archiwum && !archiwum->GetActive()) archiwum = nullptr;
  // What the record will name must be on the disk before the settlement is.
  if (eksport) eksport->Flush();
  if (archiwum) archiwum->Flush();
  TCzescRozliczona nowa = czesc_;
  int id = id_;
  if (!baza_) {
    nowa.Rozliczono(eksport, archiwum, rozlicz());
  } else {
    TTRVTransakcja t(baza_);
    nowa.Rozliczono(eksport, archiwum, rozlicz());
    if (nowa.Dokumenty > 0 && id < 0) {
      Wykonaj(baza_,
              "insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum,"
              " Przelewy, Dokumenty) values (:Program, :Plik, :Archiwum, :Rozpoczety, :DlugoscEksportu,"
              " :DlugoscArchiwum, :Przelewy, :Dokumenty)",
              {Tekst(program_), Tekst(sciezka_), Tekst(archiwum ? sciezkaArchiwum_ : AnsiString()),
               TMValue::OfFloat(rozpoczety_), Liczba(nowa.DlugoscEksportu), Liczba(nowa.DlugoscArchiwum),
               Liczba(nowa.Przelewy), Liczba(nowa.Dokumenty)});
      id = baza_->PobierzAutoId();
    } else if (nowa.Dokumenty > 0) {
      Wykonaj(baza_,
              "update EksportPrzebieg set DlugoscEksportu = :DlugoscEksportu, DlugoscArchiwum = :DlugoscArchiwum,"
              " Przelewy = :Przelewy, Dokumenty = :Dokumenty where PrzebiegId = :Id",
              {Liczba(nowa.DlugoscEksportu), Liczba(nowa.DlugoscArchiwum), Liczba(nowa.Przelewy),
               Liczba(nowa.Dokumenty), Liczba(id)});
    }
    t.Zatwierdz();
  }
  id_ = id;
  czesc_ = nowa;
  ++rozliczenia_;
  if (PunktPrzebiegu) PunktPrzebiegu(TPunktPrzebiegu::Rozliczenie, rozliczenia_);
}

bool TPrzebiegEksportu::Zakoncz(bool udany) {
  bool zapisany = true;
  if (udany)
    ZakonczPlikEksportu(sciezka_, sciezkaArchiwum_, true);
  else
    zapisany = ZakonczPrzerwanyPlikEksportu(sciezka_, sciezkaArchiwum_, czesc_, domknij_);
  UsunZapis(baza_, id_);
  id_ = -1;
  return zapisany;
}

std::vector<TPrzerwanyPrzebieg> PrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program) {
  std::vector<TPrzerwanyPrzebieg> wynik;
  if (!baza) return wynik;
  Wykonaj(baza,
          "select PrzebiegId, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum, Przelewy, Dokumenty"
          " from EksportPrzebieg where Program = :Program order by PrzebiegId",
          {Tekst(program)}, [&](TMStatement& st) {
            TPrzerwanyPrzebieg p;
            p.Id = static_cast<int>(LiczbaKolumny(st, 0));
            p.Plik = TekstKolumny(st, 1);
            p.Archiwum = TekstKolumny(st, 2);
            TMValue v;
            st.Column(3, v);
            p.Rozpoczety = v.kind == TMValue::Float ? v.d : static_cast<double>(LiczbaKolumny(st, 3));
            p.Czesc.DlugoscEksportu = LiczbaKolumny(st, 4);
            p.Czesc.DlugoscArchiwum = LiczbaKolumny(st, 5);
            p.Czesc.Przelewy = static_cast<int>(LiczbaKolumny(st, 6));
            p.Czesc.Dokumenty = static_cast<int>(LiczbaKolumny(st, 7));
            wynik.push_back(p);
          });
  return wynik;
}

void DokonczPrzebieg(TTRVBazaDanych* baza, const TPrzerwanyPrzebieg& przebieg, const TDomkniecie& domknij) {
  const std::string tymczasowa = NazwaTymczasowa(przebieg.Plik);
  std::error_code blad;
  if (fs::exists(tymczasowa, blad)) {
    // Settled transfers are flushed before their settlement commits; a
    // shorter file is not the run's file.
    if (static_cast<std::int64_t>(fs::file_size(tymczasowa, blad)) < przebieg.Czesc.DlugoscEksportu || blad)
      throw Exception("Plik " + tymczasowa + " nie zawiera wszystkich przelewów rozliczonych dokumentów.");
    ZakonczPrzerwanyPlikEksportu(przebieg.Plik, przebieg.Archiwum, przebieg.Czesc, domknij);
  } else if (!fs::exists(std::string(przebieg.Plik), blad)) {
    throw Exception("Nie znaleziono pliku " + tymczasowa + ".");
  }
  UsunZapis(baza, przebieg.Id);
}

AnsiString PytanieOPrzebieg(const TPrzerwanyPrzebieg& przebieg) {
  return "Eksport zobowiązań rozpoczęty " + FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety) +
         " nie został zakończony.\r\nPlik: " + przebieg.Plik + "\r\nPrzelewy rozliczonych dokumentów: " +
         IntToStr(przebieg.Czesc.Przelewy) + ", rozliczone dokumenty: " + IntToStr(przebieg.Czesc.Dokumenty) +
         ".\r\nCzy dokończyć plik teraz?";
}

void DokonczPrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const TDomkniecie& domknij) {
  for (const TPrzerwanyPrzebieg& p : PrzerwanePrzebiegi(baza, program)) {
    if (Application->MessageBox(PytanieOPrzebieg(p), "Uwaga", MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    try {
      DokonczPrzebieg(baza, p, domknij);
    } catch (const std::exception& e) {
      Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
    }
  }
}
