#include "export/Przebieg.h"

#include "export/Cpelt1Lista.h"

#include "qx7data/Mconnect.h"
#include "qx7files/Mfile.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
  Wykonaj(baza, "delete from EksportPrzebiegDok where PrzebiegId = :Id", {Liczba(id)});
  Wykonaj(baza, "delete from EksportPrzebieg where PrzebiegId = :Id", {Liczba(id)});
  t.Zatwierdz();
}

// The highest document id now: what a settlement adds lies above it.
std::int64_t OstatniDokId(TTRVBazaDanych* baza) {
  std::int64_t id = 0;
  Wykonaj(baza, "select max(DokId) from Dok", {}, [&](TMStatement& st) { id = LiczbaKolumny(st, 0); });
  return id;
}

// True when a running program holds the temporary file (its lock).
bool WUzyciu(const AnsiString& tymczasowa) {
  if (tymczasowa.empty()) return false;
  const int fd = ::open(std::string(tymczasowa).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool zajety = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return zajety;
}

bool Istnieje(const AnsiString& sciezka) {
  std::error_code blad;
  return !sciezka.empty() && fs::exists(fs::symlink_status(std::string(sciezka), blad));
}

}  // namespace

void TPrzebiegEksportu::Rozpocznij(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka,
                                   const AnsiString& sciezkaArchiwum, const TDomkniecie& domknij) {
  baza_ = baza;
  domknij_ = domknij;
  program_ = program;
  sciezka_ = sciezka;
  sciezkaArchiwum_ = sciezkaArchiwum;
  tymczasowa_ = sciezka.empty() ? AnsiString() : NazwaTymczasowa(sciezka);
  archiwumTymczasowe_ = sciezkaArchiwum.empty() ? AnsiString() : NazwaTymczasowa(sciezkaArchiwum);
  rozpoczety_ = Now();
  id_ = -1;
  czesc_ = TCzescRozliczona{};
  zapisy_ = rozliczenia_ = 0;
  if (!baza_ || sciezka_.empty()) return;
  TTRVTransakcja t(baza_);
  Wykonaj(baza_,
          "insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, PlikTymczasowy, ArchiwumTymczasowe)"
          " values (:Program, :Plik, :Archiwum, :Rozpoczety, :PlikTymczasowy, :ArchiwumTymczasowe)",
          {Tekst(program_), Tekst(sciezka_), Tekst(sciezkaArchiwum_), TMValue::OfFloat(rozpoczety_),
           Tekst(tymczasowa_), Tekst(archiwumTymczasowe_)});
  const int id = baza_->PobierzAutoId();
  t.Zatwierdz();
  id_ = id;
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
    // The transaction holds the write lock (or its snapshot): the payment
    // documents above this id are this settlement's.
    const std::int64_t przed = OstatniDokId(baza_);
    nowa.Rozliczono(eksport, archiwum, rozlicz());
    if (nowa.Dokumenty > 0 && id < 0) {
      Wykonaj(baza_,
              "insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum,"
              " Przelewy, Dokumenty, PlikTymczasowy, ArchiwumTymczasowe) values (:Program, :Plik, :Archiwum,"
              " :Rozpoczety, :DlugoscEksportu, :DlugoscArchiwum, :Przelewy, :Dokumenty, :PlikTymczasowy,"
              " :ArchiwumTymczasowe)",
              {Tekst(program_), Tekst(sciezka_), Tekst(archiwum ? sciezkaArchiwum_ : AnsiString()),
               TMValue::OfFloat(rozpoczety_), Liczba(nowa.DlugoscEksportu), Liczba(nowa.DlugoscArchiwum),
               Liczba(nowa.Przelewy), Liczba(nowa.Dokumenty), Tekst(tymczasowa_),
               Tekst(archiwum ? archiwumTymczasowe_ : AnsiString())});
      id = baza_->PobierzAutoId();
    } else if (nowa.Dokumenty > 0) {
      Wykonaj(baza_,
              "update EksportPrzebieg set DlugoscEksportu = :DlugoscEksportu, DlugoscArchiwum = :DlugoscArchiwum,"
              " Przelewy = :Przelewy, Dokumenty = :Dokumenty, Archiwum = :Archiwum,"
              " ArchiwumTymczasowe = :ArchiwumTymczasowe where PrzebiegId = :Id",
              {Liczba(nowa.DlugoscEksportu), Liczba(nowa.DlugoscArchiwum), Liczba(nowa.Przelewy),
               Liczba(nowa.Dokumenty), Tekst(archiwum ? sciezkaArchiwum_ : AnsiString()),
               Tekst(archiwum ? archiwumTymczasowe_ : AnsiString()), Liczba(id)});
    }
    if (id >= 0)
      Wykonaj(baza_,
              "insert into EksportPrzebiegDok (PrzebiegId, DokId) select :Id, DokId from Dok"
              " where DokId > :Przed and TypDok = 51",
              {Liczba(id), Liczba(przed)});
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
          "select PrzebiegId, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum, Przelewy, Dokumenty,"
          " PlikTymczasowy, ArchiwumTymczasowe from EksportPrzebieg where Program = :Program order by PrzebiegId",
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
            p.PlikTymczasowy = TekstKolumny(st, 8);
            p.ArchiwumTymczasowe = TekstKolumny(st, 9);
            wynik.push_back(p);
          });
  return wynik;
}

void DokonczPrzebieg(TTRVBazaDanych* baza, const TPrzerwanyPrzebieg& przebieg, const TDomkniecie& domknij) {
  const AnsiString& tymczasowa = przebieg.PlikTymczasowy;
  if (Istnieje(tymczasowa)) {
    // Only the files the record names, never through a link, never one a
    // running program holds.
    PrzejmijPlikTymczasowy(przebieg.Plik, tymczasowa);
    try {
      if (Istnieje(przebieg.ArchiwumTymczasowe))
        PrzejmijPlikTymczasowy(przebieg.Archiwum, przebieg.ArchiwumTymczasowe);
      // Settled transfers are flushed before their settlement commits; a
      // shorter file is not the run's file.
      std::error_code blad;
      if (static_cast<std::int64_t>(fs::file_size(std::string(tymczasowa), blad)) < przebieg.Czesc.DlugoscEksportu ||
          blad)
        throw Exception("Plik " + tymczasowa + " nie zawiera wszystkich przelewów rozliczonych dokumentów.");
      ZakonczPrzerwanyPlikEksportu(przebieg.Plik, przebieg.Archiwum, przebieg.Czesc, domknij);
    } catch (...) {
      ZwolnijPlikTymczasowy(przebieg.Plik);
      if (!przebieg.Archiwum.empty()) ZwolnijPlikTymczasowy(przebieg.Archiwum);
      throw;
    }
  } else if (przebieg.Czesc.Dokumenty > 0 && !Istnieje(przebieg.Plik)) {
    throw Exception("Nie znaleziono pliku " + (tymczasowa.empty() ? przebieg.Plik : tymczasowa) + ".");
  }
  UsunZapis(baza, przebieg.Id);
}

std::vector<TPlatnoscPrzebiegu> PlatnosciPrzebiegu(TTRVBazaDanych* baza, int przebiegId) {
  std::vector<TPlatnoscPrzebiegu> wynik;
  if (!baza) return wynik;
  Wykonaj(baza,
          "select D.DokId, D.Zaplacono, K.Nazwa, K.Konto from EksportPrzebiegDok E join Dok D on D.DokId = E.DokId"
          " left join DokKontr DK on DK.DokId = D.DokId left join Kontrahent K on K.KontrId = DK.KontrId"
          " where E.PrzebiegId = :Id order by D.DokId",
          {Liczba(przebiegId)}, [&](TMStatement& st) {
            TPlatnoscPrzebiegu p;
            p.DokId = static_cast<int>(LiczbaKolumny(st, 0));
            TMValue v;
            st.Column(1, v);
            const double zaplacono = v.kind == TMValue::Float ? v.d : static_cast<double>(LiczbaKolumny(st, 1));
            p.Grosze = -GroszeKwoty(zaplacono);
            p.Kontrahent = TekstKolumny(st, 2);
            p.Konto = TekstKolumny(st, 3);
            wynik.push_back(p);
          });
  for (TPlatnoscPrzebiegu& p : wynik)
    Wykonaj(baza,
            "select D.NrDok from Rozlicza R join Dok D on D.DokId = R.RozliczanyDokId where R.DokId = :Id"
            " order by R.Kolejnosc",
            {Liczba(p.DokId)}, [&](TMStatement& st) { p.Dokumenty.push_back(TekstKolumny(st, 0)); });
  return wynik;
}

bool PlikPrzebieguUtracony(const TPrzerwanyPrzebieg& przebieg) {
  return przebieg.Czesc.Dokumenty > 0 && !Istnieje(przebieg.PlikTymczasowy) && !Istnieje(przebieg.Plik);
}

namespace {

AnsiString Kwota(Extended grosze) { return FormatFloat("#,##0.00", grosze / 100); }

}  // namespace

AnsiString PytanieOUtraconyPlik(const TPrzerwanyPrzebieg& przebieg,
                                const std::vector<TPlatnoscPrzebiegu>& platnosci) {
  std::vector<AnsiString> numery;
  Extended razem = 0;
  for (const TPlatnoscPrzebiegu& p : platnosci) {
    razem += p.Grosze;
    numery.insert(numery.end(), p.Dokumenty.begin(), p.Dokumenty.end());
  }
  AnsiString tekst = "Eksport zobowiązań rozpoczęty " + FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety) +
                     " nie został zakończony, a jego plik tymczasowy zniknął z dysku.\r\n"
                     "Rozliczone dokumenty bez pliku banku: " + IntToStr(przebieg.Czesc.Dokumenty) + ", na kwotę " +
                     Kwota(razem) + "; ich przelewy nie trafiły do pliku " + przebieg.Plik + ".";
  if (!numery.empty()) {
    AnsiString pierwsze;
    for (size_t i = 0; i < numery.size() && i < NumerowWOknie; ++i) pierwsze += (i ? ", " : "") + numery[i];
    if (numery.size() > NumerowWOknie)
      pierwsze += " ... i " + IntToStr(static_cast<int>(numery.size() - NumerowWOknie)) + " innych";
    tekst += "\r\nDokumenty: " + pierwsze + ".";
  }
  tekst += "\r\nTrzeba je zapłacić przelewem wysłanym ręcznie.\r\n"
           "Tak: zapisz ich listę do ręcznego przelewu w pliku " + NazwaListyDokumentow(przebieg.Plik) +
           " i usuń zapis eksportu.\r\nNie: zostaw zapis eksportu; pytanie wróci przy następnym uruchomieniu.";
  return tekst;
}

AnsiString ZapiszListeDoPrzelewu(const TPrzerwanyPrzebieg& przebieg,
                                 const std::vector<TPlatnoscPrzebiegu>& platnosci) {
  std::vector<AnsiString> linie;
  Extended razem = 0;
  int dokumentow = 0;
  for (const TPlatnoscPrzebiegu& p : platnosci) {
    AnsiString numery;
    for (size_t i = 0; i < p.Dokumenty.size(); ++i) numery += (i ? ", " : "") + p.Dokumenty[i];
    linie.push_back(p.Kontrahent + "; konto: " + p.Konto + "; kwota: " + Kwota(p.Grosze) + "; dokumenty: " + numery);
    razem += p.Grosze;
    dokumentow += static_cast<int>(p.Dokumenty.size());
  }
  linie.push_back("Razem dokumentów: " + IntToStr(dokumentow) + ", kwota: " + Kwota(razem) + ".");
  return ZapiszListeDokumentow(przebieg.Plik,
                               "Przelewy do wysłania ręcznie: dokumenty rozliczone w eksporcie rozpoczętym " +
                                   FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety) +
                                   ", których plik " + przebieg.Plik + " nie powstał.",
                               linie);
}

AnsiString PytanieOPrzebieg(const TPrzerwanyPrzebieg& przebieg) {
  return "Eksport zobowiązań rozpoczęty " + FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety) +
         " nie został zakończony.\r\nPlik: " + przebieg.Plik + "\r\nPrzelewy rozliczonych dokumentów: " +
         IntToStr(przebieg.Czesc.Przelewy) + ", rozliczone dokumenty: " + IntToStr(przebieg.Czesc.Dokumenty) +
         ".\r\nCzy dokończyć plik teraz?";
}

void DokonczPrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const TDomkniecie& domknij) {
  for (const TPrzerwanyPrzebieg& p : PrzerwanePrzebiegi(baza, program)) {
    // A run still going in another program is its own business.
    if (NazwaTymczasowa(p.Plik) != p.PlikTymczasowy && WUzyciu(p.PlikTymczasowy)) continue;
    if (p.Czesc.Dokumenty == 0) {
      try {
        DokonczPrzebieg(baza, p, domknij);
      } catch (const std::exception&) {
      }
      continue;
    }
    if (PlikPrzebieguUtracony(p)) {
      // Nothing can make the bank file again: the user gets the documents
      // to pay by hand, or the record stays until then.
      const std::vector<TPlatnoscPrzebiegu> platnosci = PlatnosciPrzebiegu(baza, p.Id);
      if (Application->MessageBox(PytanieOUtraconyPlik(p, platnosci), "Uwaga", MB_YESNO | MB_ICONWARNING) != IDYES)
        continue;
      const AnsiString lista = ZapiszListeDoPrzelewu(p, platnosci);
      if (lista.empty()) {
        Application->MessageBox("Nie można zapisać pliku " + NazwaListyDokumentow(p.Plik) +
                                    ".\r\nZapis eksportu pozostaje; pytanie wróci przy następnym uruchomieniu.",
                                "Uwaga", MB_OK | MB_ICONERROR);
        continue;
      }
      try {
        UsunZapis(baza, p.Id);
      } catch (const std::exception& e) {
        Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
        continue;
      }
      Application->MessageBox("Listę dokumentów do ręcznego przelewu zapisano w pliku " + lista + ".", "Uwaga",
                              MB_OK | MB_ICONINFORMATION);
      continue;
    }
    if (Application->MessageBox(PytanieOPrzebieg(p), "Uwaga", MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    try {
      DokonczPrzebieg(baza, p, domknij);
    } catch (const std::exception& e) {
      Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
    }
  }
}
