/*
 * Keeps a database record beside the files of an export run, so that a run killed part way can be
 * finished or accounted for at a later start. Rozpocznij writes the record, Rozlicz brings it up
 * to date in the same transaction as the settlement, and Zakoncz finishes the files before
 * removing it. DokonczPrzerwanePrzebiegi goes through the records left over and chooses between a
 * message, a silent clean-up, a list for manual transfers and DokonczPrzebieg. The workstation and
 * process in the record say whose it is, and the identity from WezelPliku tells whether the
 * temporary file had already received its final name.
 */
#include "export/Przebieg.h"

#include "export/Cpelt1Lista.h"

#include "qx7data/Mconnect.h"
#include "qx7files/Mfile.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

// Optional hook, called after a write and after a settlement with the running number of that
// event. In Rozlicz it runs after the commit, so an exception thrown from it no longer undoes the
// settlement.
std::function<void(TPunktPrzebiegu punkt, int numer)> PunktPrzebiegu;
// When set, it replaces the host name as the workstation's name. Records are matched by this name,
// so its answer has to stay the same between starts for a run to be found again.
std::function<AnsiString()> ZrodloNazwyStanowiska;

AnsiString NazwaStanowiska() {
  if (ZrodloNazwyStanowiska) return ZrodloNazwyStanowiska();
  // The buffer is zeroed and gethostname gets one byte less than its size, so even a name cut
  // short ends with a zero.
  char nazwa[256] = {};
  if (::gethostname(nazwa, sizeof nazwa - 1) != 0) return "";
  return AnsiString(nazwa);
}

// Builds an identity for a regular file from device, inode and, where the file system gives it,
// birth time, such as "8:1:1234:1700000000.5". A missing file, a link or another kind of file
// gives an empty string. Two missing files would therefore compare equal, so callers must rule out
// an empty identity before comparing.
AnsiString WezelPliku(const AnsiString& sciezka) {
  struct statx st {};
  if (sciezka.empty() ||
      ::statx(AT_FDCWD, std::string(sciezka).c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_TYPE | STATX_BTIME,
              &st) != 0 ||
      !S_ISREG(st.stx_mode))
    return "";
  AnsiString wezel = IntToStr(static_cast<std::int64_t>(st.stx_dev_major)) + ":" +
                     IntToStr(static_cast<std::int64_t>(st.stx_dev_minor)) + ":" +
                     IntToStr(static_cast<std::int64_t>(st.stx_ino));
  // A freed inode number is given again; the birth time tells them apart.
  if (st.stx_mask & STATX_BTIME)
    wezel += ":" + IntToStr(static_cast<std::int64_t>(st.stx_btime.tv_sec)) + "." +
             IntToStr(static_cast<std::int64_t>(st.stx_btime.tv_nsec));
  return wezel;
}

AnsiString UzytkownikSystemu() {
  passwd pw{}, *wynik = nullptr;
  char bufor[4096];
  // getpwuid_r also returns 0 when the user has no entry, and then leaves wynik null; both are
  // tested before the name is read. The name lies in bufor, so it is copied into the answer before
  // the function ends.
  if (::getpwuid_r(::geteuid(), &pw, bufor, sizeof bufor, &wynik) == 0 && wynik && wynik->pw_name)
    return AnsiString(wynik->pw_name);
  const char* uzytkownik = std::getenv("USER");
  return uzytkownik ? AnsiString(uzytkownik) : AnsiString();
}

namespace {

// Runs a statement with the values bound in order; each row to wiersz.
// Answers the rows it changed.
int Wykonaj(TTRVBazaDanych* baza, const std::string& sql, const std::vector<TMValue>& wartosci,
            const std::function<void(TMStatement&)>& wiersz = nullptr) {
  // The gate is held until the function returns, so wiersz runs under it too. The mutex is
  // recursive, which lets the same thread lock it again from there.
  TMConnection* c = baza->GetPolaczenie();
  std::lock_guard<std::recursive_mutex> brama(c->Gate());
  auto st = c->Prepare(sql, true);
  // Values are matched by position from 0, not by name, so wartosci must follow the order of the
  // parameters in the statement. The shorter of the two lists ends the loop without an error.
  for (int i = 0; i < st->ParamCount() && i < static_cast<int>(wartosci.size()); ++i) st->Bind(i, wartosci[i]);
  while (st->Step())
    if (wiersz) wiersz(*st);
  return st->Changes();
}

TMValue Liczba(std::int64_t v) { return TMValue::OfInteger(v); }
TMValue Tekst(const AnsiString& v) { return TMValue::OfText(v); }

std::int64_t LiczbaKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  // Null and text give 0. OstatniDokId relies on this: max(DokId) of an empty table is null, and 0
  // lets every positive id count as new.
  return v.kind == TMValue::Integer ? v.i : v.kind == TMValue::Float ? static_cast<std::int64_t>(v.d) : 0;
}

AnsiString TekstKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  return v.kind == TMValue::Text ? v.s : AnsiString();
}

// Removes the record id while it still names the workstation and process.
void UsunZapis(TTRVBazaDanych* baza, int id, const AnsiString& stanowisko, int proces) {
  // An id of -1 marks a run without a record, so there is nothing to delete.
  if (!baza || id < 0) return;
  TTRVTransakcja t(baza);
  // The linked document rows go only when the first delete took the record itself. If the id now
  // belongs to another workstation or process, 0 rows are deleted and its documents stay.
  if (Wykonaj(baza,
              "delete from EksportPrzebieg where PrzebiegId = :Id and Stanowisko = :Stanowisko and Proces = :Proces",
              {Liczba(id), Tekst(stanowisko), Liczba(proces)}) > 0)
    Wykonaj(baza, "delete from EksportPrzebiegDok where PrzebiegId = :Id", {Liczba(id)});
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
  // The lock is only tried, without waiting. EWOULDBLOCK means another open of the file holds it,
  // even one in this same process; other failures count as not in use. A lock won here ends with
  // the close below, and errno is read before that close can change it.
  const bool zajety = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return zajety;
}

bool Istnieje(const AnsiString& sciezka) {
  std::error_code blad;
  // symlink_status looks at the name itself, so a link with a missing target still counts as
  // existing. A status that cannot be read counts as absent.
  return !sciezka.empty() && fs::exists(fs::symlink_status(std::string(sciezka), blad));
}

}  // namespace

namespace {

// A file kept from sciezka as this run opened it that a killed run of this
// workstation had finished (its temporary file became it, the record not yet
// gone): the messages say how many settled transfers it holds, and the
// record, with nothing left to finish, goes.
void OpiszZachowanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka) {
  const std::vector<AnsiString> zachowane = ZachowanePliki(sciezka);
  if (zachowane.empty()) return;
  const AnsiString stanowisko = NazwaStanowiska();
  for (const TPrzerwanyPrzebieg& p : PrzerwanePrzebiegi(baza, program)) {
    // An empty identity must be skipped because WezelPliku also answers with an empty string for a
    // file it cannot identify, and the two would match. Records with no settled documents are left
    // for DokonczPrzerwanePrzebiegi.
    if (p.Stanowisko != stanowisko || p.Plik != sciezka || p.Wezel.empty() || p.Czesc.Dokumenty == 0) continue;
    for (const AnsiString& cel : zachowane) {
      if (WezelPliku(cel) != p.Wezel) continue;
      // The record carries the process number of the killed run, so that number is passed and not
      // the one of this process; with this one the delete would match nothing.
      UsunZapis(baza, p.Id, p.Stanowisko, p.Proces);
      OpiszZachowany(cel, "przelewy rozliczonych dokumentów: " + IntToStr(p.Czesc.Przelewy) +
                              ", rozliczone dokumenty: " + IntToStr(p.Czesc.Dokumenty));
    }
  }
}

}  // namespace

// Resets the state of the run, so one object can serve several runs in turn, and then inserts the
// record. The temporary export file must already exist: its identity is read here once, and
// without it a later start could not recognise the file after its rename.
void TPrzebiegEksportu::Rozpocznij(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka,
                                   const AnsiString& sciezkaArchiwum, const TDomkniecie& domknij, bool rozliczanie) {
  baza_ = baza;
  domknij_ = domknij;
  program_ = program;
  sciezka_ = sciezka;
  sciezkaArchiwum_ = sciezkaArchiwum;
  tymczasowa_ = sciezka.empty() ? AnsiString() : NazwaTymczasowa(sciezka);
  wezel_ = WezelPliku(tymczasowa_);
  archiwumTymczasowe_ = sciezkaArchiwum.empty() ? AnsiString() : NazwaTymczasowa(sciezkaArchiwum);
  rozpoczety_ = Now();
  stanowisko_ = NazwaStanowiska();
  uzytkownik_ = UzytkownikSystemu();
  proces_ = static_cast<int>(::getpid());
  id_ = -1;
  czesc_ = TCzescRozliczona{};
  zapisaneDokumenty_ = 0;
  zapisanaDlugosc_ = 0;
  zapisy_ = rozliczenia_ = 0;
  // Without a database or an export path no record is made and id_ stays -1. Rozlicz and Zakoncz
  // still work in that state.
  if (!baza_ || sciezka_.empty()) return;
  // Done before the insert below, so the list of records read there does not yet hold this run.
  OpiszZachowanePrzebiegi(baza_, program_, sciezka_);
  TTRVTransakcja t(baza_);
  Wykonaj(baza_,
          "insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, PlikTymczasowy, ArchiwumTymczasowe,"
          " Stanowisko, Uzytkownik, Proces, PlikWezel, Rozliczanie) values (:Program, :Plik, :Archiwum,"
          " :Rozpoczety, :PlikTymczasowy, :ArchiwumTymczasowe, :Stanowisko, :Uzytkownik, :Proces, :PlikWezel,"
          " :Rozliczanie)",
          {Tekst(program_), Tekst(sciezka_), Tekst(sciezkaArchiwum_), TMValue::OfFloat(rozpoczety_),
           Tekst(tymczasowa_), Tekst(archiwumTymczasowe_), Tekst(stanowisko_), Tekst(uzytkownik_),
           Liczba(proces_), Tekst(wezel_), Liczba(rozliczanie ? 1 : 0)});
  const int id = baza_->PobierzAutoId();
  t.Zatwierdz();
  // Set only after the commit. If the insert or the commit throws, id_ is still -1 and the object
  // does not refer to a row that was never stored.
  id_ = id;
}

void TPrzebiegEksportu::Zapisano() {
  czesc_.Zapisano();
  // Raised before the hook is called, so the first write of a run is reported as number 1.
  ++zapisy_;
  if (PunktPrzebiegu) PunktPrzebiegu(TPunktPrzebiegu::Zapis, zapisy_);
}

// Settles the transfers written so far and stores the file lengths that cover them, in one
// transaction. The rozlicz callback does the settlement and gives its result to Rozliczono. The
// work is done on the copies nowa and id; the members take them over after the commit, so an
// exception leaves the object describing the last settlement that was really stored.
void TPrzebiegEksportu::Rozlicz(TMFile* eksport, TMFile* archiwum, const std::function<int()>& rozlicz) {
  // A closed archive is treated as none: it is not flushed, and the record written below gets
  // empty archive names.
  if (archiwum && !archiwum->GetActive()) archiwum = nullptr;
  // What the record will name must be on the disk before the settlement is.
  if (eksport) eksport->Flush();
  if (archiwum) archiwum->Flush();
  TCzescRozliczona nowa = czesc_;
  int id = id_;
  if (!baza_) {
    nowa.Rozliczono(eksport, archiwum, rozlicz());
  } else {
    // The update that follows sets Dokumenty to its own value, which changes nothing but counts
    // the matching rows. Anything other than 1 stops the run before rozlicz is called, so no
    // document is settled without a record that names its transfer.
    TTRVTransakcja t(baza_);
    // The transaction holds the write lock (or its snapshot): the payment
    // documents above this id are this settlement's.
    const std::int64_t przed = OstatniDokId(baza_);
    // The record is still this run's as it last wrote it (the row stays
    // locked to the commit): otherwise nothing more is settled.
    if (id >= 0 &&
        Wykonaj(baza_,
                "update EksportPrzebieg set Dokumenty = Dokumenty where PrzebiegId = :Id and Program = :Program"
                " and Plik = :Plik and PlikTymczasowy = :PlikTymczasowy and Stanowisko = :Stanowisko"
                " and Uzytkownik = :Uzytkownik and Proces = :Proces and Dokumenty = :Dokumenty"
                " and DlugoscEksportu = :DlugoscEksportu",
                {Liczba(id), Tekst(program_), Tekst(sciezka_), Tekst(tymczasowa_), Tekst(stanowisko_),
                 Tekst(uzytkownik_), Liczba(proces_), Liczba(zapisaneDokumenty_), Liczba(zapisanaDlugosc_)}) != 1)
      throw Exception("Zapis tego eksportu w bazie danych usunął lub zmienił inny program.\r\n"
                      "Eksport zatrzymano przed rozliczeniem kolejnych dokumentów.");
    nowa.Rozliczono(eksport, archiwum, rozlicz());
    // The id is below 0 here when Rozpocznij made no record, for example because the export path
    // was empty. The first settlement that covers a document then creates it, with the lengths
    // already filled in.
    if (nowa.Dokumenty > 0 && id < 0) {
      Wykonaj(baza_,
              "insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum,"
              " Przelewy, Dokumenty, PlikTymczasowy, ArchiwumTymczasowe, Stanowisko, Uzytkownik, Proces, PlikWezel)"
              " values (:Program, :Plik, :Archiwum, :Rozpoczety, :DlugoscEksportu, :DlugoscArchiwum, :Przelewy,"
              " :Dokumenty, :PlikTymczasowy, :ArchiwumTymczasowe, :Stanowisko, :Uzytkownik, :Proces, :PlikWezel)",
              {Tekst(program_), Tekst(sciezka_), Tekst(archiwum ? sciezkaArchiwum_ : AnsiString()),
               TMValue::OfFloat(rozpoczety_), Liczba(nowa.DlugoscEksportu), Liczba(nowa.DlugoscArchiwum),
               Liczba(nowa.Przelewy), Liczba(nowa.Dokumenty), Tekst(tymczasowa_),
               Tekst(archiwum ? archiwumTymczasowe_ : AnsiString()), Tekst(stanowisko_), Tekst(uzytkownik_),
               Liczba(proces_), Tekst(wezel_)});
      // Read straight after its insert and before the one into EksportPrzebiegDok, which needs
      // this id for its rows.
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
    // Links the new payments to the run so that PlatnosciPrzebiegu can list them later. If przed
    // was 100 and the settlement added documents 101 and 103 of TypDok 51, those two are linked.
    if (id >= 0)
      Wykonaj(baza_,
              "insert into EksportPrzebiegDok (PrzebiegId, DokId) select :Id, DokId from Dok"
              " where DokId > :Przed and TypDok = 51",
              {Liczba(id), Liczba(przed)});
    t.Zatwierdz();
  }
  id_ = id;
  czesc_ = nowa;
  // These two values mirror what the row now holds, and the next call compares the row with them.
  // After a settlement that brings the total to 3 documents, the next check looks for Dokumenty =
  // 3. With a total of 0 the row was not written, so the mirror must not move either.
  if (nowa.Dokumenty > 0) {
    zapisaneDokumenty_ = nowa.Dokumenty;
    zapisanaDlugosc_ = nowa.DlugoscEksportu;
  }
  ++rozliczenia_;
  if (PunktPrzebiegu) PunktPrzebiegu(TPunktPrzebiegu::Rozliczenie, rozliczenia_);
}

// Ends the run: a successful one keeps the files whole, an interrupted one is finished according
// to czesc_, the part already settled. The files come before the record, because a kill between
// the two steps then leaves a record from which the next start can work. The answer can be false
// only for an interrupted run.
bool TPrzebiegEksportu::Zakoncz(bool udany) {
  bool zapisany = true;
  if (udany)
    ZakonczPlikEksportu(sciezka_, sciezkaArchiwum_, true);
  else
    zapisany = ZakonczPrzerwanyPlikEksportu(sciezka_, sciezkaArchiwum_, czesc_, domknij_);
  // The files are finished: a record that cannot go now (the database is
  // gone) stays, and the next start finds the file its temporary file became.
  try {
    UsunZapis(baza_, id_, stanowisko_, proces_);
  } catch (const std::exception&) {
  }
  // From here the object has no record, so a further UsunZapis with this id does nothing.
  id_ = -1;
  return zapisany;
}

// Reads the records of the program in the order they were made, including those of other
// workstations and of runs still going; callers must sort these out. The rows are all collected
// before the function returns, so callers may delete records while they walk through the list.
std::vector<TPrzerwanyPrzebieg> PrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program) {
  std::vector<TPrzerwanyPrzebieg> wynik;
  if (!baza) return wynik;
  Wykonaj(baza,
          "select PrzebiegId, Plik, Archiwum, Rozpoczety, DlugoscEksportu, DlugoscArchiwum, Przelewy, Dokumenty,"
          " PlikTymczasowy, ArchiwumTymczasowe, Stanowisko, Uzytkownik, Proces, PlikWezel, Rozliczanie"
          " from EksportPrzebieg"
          " where Program = :Program order by PrzebiegId",
          {Tekst(program)}, [&](TMStatement& st) {
            // The column numbers below follow the select list from 0. A column added in the middle
            // shifts all later ones.
            TPrzerwanyPrzebieg p;
            p.Id = static_cast<int>(LiczbaKolumny(st, 0));
            p.Plik = TekstKolumny(st, 1);
            p.Archiwum = TekstKolumny(st, 2);
            TMValue v;
            st.Column(3, v);
            // The database may hand back a start time without a fraction as an integer, so both
            // kinds are accepted.
            p.Rozpoczety = v.kind == TMValue::Float ? v.d : static_cast<double>(LiczbaKolumny(st, 3));
            p.Czesc.DlugoscEksportu = LiczbaKolumny(st, 4);
            p.Czesc.DlugoscArchiwum = LiczbaKolumny(st, 5);
            p.Czesc.Przelewy = static_cast<int>(LiczbaKolumny(st, 6));
            p.Czesc.Dokumenty = static_cast<int>(LiczbaKolumny(st, 7));
            p.PlikTymczasowy = TekstKolumny(st, 8);
            p.ArchiwumTymczasowe = TekstKolumny(st, 9);
            p.Stanowisko = TekstKolumny(st, 10);
            p.Uzytkownik = TekstKolumny(st, 11);
            p.Proces = static_cast<int>(LiczbaKolumny(st, 12));
            p.Wezel = TekstKolumny(st, 13);
            p.Rozliczanie = LiczbaKolumny(st, 14) != 0;
            wynik.push_back(p);
          });
  return wynik;
}

namespace {

AnsiString Poczatek(const TPrzerwanyPrzebieg& przebieg) {
  return FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety);
}

// True when the archive copy written in place holds no more than the run's
// export file and the same bytes from its start: it takes every line its
// run writes to the export file, just after it.
bool KopiaPrzebiegu(const AnsiString& a, const AnsiString& b) {
  TMFile pa, pb;
  try {
    pa.SetPath(a);
    pb.SetPath(b);
    pa.SetReadOnly(true);
    pb.SetReadOnly(true);
    pa.Open();
    pb.Open();
    std::int64_t zostalo = pa.GetSize();
    // An archive of 500 bytes beside an export file of 800 can pass if its bytes match the first
    // 500; one of 900 fails at once. An empty archive passes, since it contradicts nothing.
    if (zostalo > pb.GetSize()) return false;
    char ba[8192], bb[8192];
    while (zostalo > 0) {
      // Reads go in blocks of at most 8192 bytes: 10000 bytes are compared as 8192 and then 1808.
      // A read that gives fewer bytes than asked counts as a difference.
      const std::int64_t n = std::min<std::int64_t>(zostalo, sizeof ba);
      if (pa.Read(ba, n) != n || pb.Read(bb, n) != n || std::memcmp(ba, bb, static_cast<size_t>(n)) != 0)
        return false;
      zostalo -= n;
    }
  } catch (const std::exception&) {
    // A file that cannot be opened or read is not taken for the run's copy, so DokonczPrzebieg
    // leaves it out of the finishing.
    return false;
  }
  return true;
}

// A file found under the name sciezka is moved aside; the sentence that says where.
AnsiString OdsunNiePrzebiegu(const AnsiString& sciezka) {
  const AnsiString cel = OdsunPozniejszyPlik(sciezka);
  if (cel.empty()) return "";
  return "\r\nPlik, który był pod nazwą " + sciezka + ", nie pochodzi z tego eksportu; przeniesiono go do " + cel + ".";
}

// The temporary file became the file under the run's name (the run was
// killed after the rename): the same file on the disk.
bool PlikPrzebieguNadany(const TPrzerwanyPrzebieg& przebieg) {
  // The test for an empty identity comes first: without it, a record lacking one would match a
  // file that does not exist, and its lost transfers would pass for finished.
  return !przebieg.Wezel.empty() && WezelPliku(przebieg.Plik) == przebieg.Wezel;
}

AnsiString ObcyPodNazwa(const TPrzerwanyPrzebieg& przebieg) {
  return "Plik " + przebieg.Plik + ", który jest pod tą nazwą, nie pochodzi z tego eksportu; pozostaje bez zmian.";
}

}  // namespace

// Checks that the temporary names stored in the record really belong to the file and the archive
// it names, and answers with an error text or an empty string. The names come from the database
// and lead to files being cut and renamed, so this must pass before any file is touched. An empty
// temporary name is accepted, as a run may have none.
AnsiString BladPlikowPrzebiegu(const TPrzerwanyPrzebieg& przebieg) {
  AnsiString co;
  if (!przebieg.PlikTymczasowy.empty() &&
      !TMTempFile::IsTempNameOf(std::string(przebieg.PlikTymczasowy), std::string(przebieg.Plik)))
    co = "plik " + przebieg.PlikTymczasowy + ", który nie jest plikiem tymczasowym pliku " + przebieg.Plik;
  else if (!przebieg.ArchiwumTymczasowe.empty() &&
           !TMTempFile::IsTempNameOf(std::string(przebieg.ArchiwumTymczasowe), std::string(przebieg.Archiwum)))
    co = "plik " + przebieg.ArchiwumTymczasowe + ", który nie jest plikiem tymczasowym kopii archiwalnej " +
         (przebieg.Archiwum.empty() ? AnsiString("tego eksportu") : przebieg.Archiwum);
  if (co.empty()) return "";
  return "Zapis eksportu zobowiązań rozpoczętego " + Poczatek(przebieg) + " wskazuje " + co +
         ".\r\nNie usunięto, nie skrócono ani nie przemianowano żadnego pliku; zapis eksportu pozostaje.";
}

AnsiString KomunikatObcegoPrzebiegu(const TPrzerwanyPrzebieg& przebieg) {
  const AnsiString stanowisko = przebieg.Stanowisko.empty() ? AnsiString("(nieznane)") : przebieg.Stanowisko;
  return "Eksport zobowiązań rozpoczęty " + Poczatek(przebieg) + " na stanowisku " + stanowisko +
         " (użytkownik: " + (przebieg.Uzytkownik.empty() ? AnsiString("nieznany") : przebieg.Uzytkownik) +
         ", proces " + IntToStr(przebieg.Proces) + ") nie został zakończony.\r\nPlik: " + przebieg.Plik +
         "\r\nPrzelewy rozliczonych dokumentów: " + IntToStr(przebieg.Czesc.Przelewy) +
         ", rozliczone dokumenty: " + IntToStr(przebieg.Czesc.Dokumenty) +
         ".\r\nZapis tego eksportu pozostaje, dopóki nie dokończy go program na stanowisku " + stanowisko +
         "; tutaj nie zmienia się ani jego plików, ani jego zapisu.";
}

// Finishes a killed run and then removes its record. If the temporary file is there, it is taken
// over, checked against the settled length and finished with its archive. If it is gone, that is
// accepted only when it already became the final file or when nothing was settled; otherwise an
// exception keeps the record. The answer is empty unless there is something to tell about files
// moved aside or left alone.
AnsiString DokonczPrzebieg(TTRVBazaDanych* baza, const TPrzerwanyPrzebieg& przebieg, const TDomkniecie& domknij) {
  // Only the files the run makes, never through a link, never one a
  // running program holds.
  const AnsiString obce = BladPlikowPrzebiegu(przebieg);
  if (!obce.empty()) throw Exception(obce);
  const AnsiString& tymczasowa = przebieg.PlikTymczasowy;
  AnsiString odsuniete;
  if (Istnieje(tymczasowa)) {
    // Stands before the try block: if this call throws, the catch below does not run and
    // ZwolnijPlikTymczasowy is not called for a file that was not taken over.
    PrzejmijPlikTymczasowy(przebieg.Plik, tymczasowa);
    const bool zArchiwum = Istnieje(przebieg.ArchiwumTymczasowe);
    // An archive written in place is the run's only while it holds what the
    // run wrote; another file of its name is left as it is.
    bool wMiejscu = false;
    // An empty ArchiwumTymczasowe beside a filled Archiwum means the archive was written directly
    // under its own name. It has no temporary name to prove whose it is, so its content is
    // compared instead.
    if (!przebieg.Archiwum.empty() && przebieg.ArchiwumTymczasowe.empty() && Istnieje(przebieg.Archiwum)) {
      std::error_code blad;
      wMiejscu = fs::is_regular_file(fs::symlink_status(std::string(przebieg.Archiwum), blad)) &&
                 KopiaPrzebiegu(przebieg.Archiwum, tymczasowa);
      if (!wMiejscu && przebieg.Czesc.Dokumenty > 0)
        odsuniete += "\r\nKopia archiwalna " + przebieg.Archiwum +
                     " nie pochodzi z tego eksportu; pozostawiono ją bez zmian.";
    }
    try {
      if (zArchiwum) PrzejmijPlikTymczasowy(przebieg.Archiwum, przebieg.ArchiwumTymczasowe);
      // Settled transfers are flushed before their settlement commits; a
      // shorter file is not the run's file.
      std::error_code blad;
      // With 4096 bytes recorded as settled, a file of 4000 is refused. If file_size fails, blad
      // is set by the left side before it is tested on the right.
      if (static_cast<std::int64_t>(fs::file_size(std::string(tymczasowa), blad)) < przebieg.Czesc.DlugoscEksportu ||
          blad)
        throw Exception("Plik " + tymczasowa + " nie zawiera wszystkich przelewów rozliczonych dokumentów.");
      // The run never gave its files their names: what they hold now is
      // another run's, which stays beside them.
      if (przebieg.Czesc.Dokumenty > 0) {
        // Has to come before the finishing below, which gives the temporary file this name and
        // would otherwise meet the other file there.
        odsuniete += OdsunNiePrzebiegu(przebieg.Plik);
        if (zArchiwum) odsuniete += OdsunNiePrzebiegu(przebieg.Archiwum);
      }
      // The archive is passed on only if its temporary file exists or its content was recognised;
      // an empty path keeps every other archive out of the finishing.
      ZakonczPrzerwanyPlikEksportu(przebieg.Plik, zArchiwum || wMiejscu ? przebieg.Archiwum : AnsiString(),
                                   przebieg.Czesc, domknij);
    } catch (const std::exception& e) {
      ZwolnijPlikTymczasowy(przebieg.Plik);
      if (zArchiwum) ZwolnijPlikTymczasowy(przebieg.Archiwum);
      // Files may already have been moved aside when the failure came, so their new places are
      // added to the error text; otherwise the user would not learn where they went.
      if (!odsuniete.empty()) throw Exception(AnsiString(e.what()) + odsuniete);
      throw;
    }
  } else if (przebieg.Czesc.Dokumenty > 0 && !PlikPrzebieguNadany(przebieg)) {
    // A file under the name that the temporary file did not become is not
    // the run's.
    AnsiString tekst = "Nie znaleziono pliku " + (tymczasowa.empty() ? przebieg.Plik : tymczasowa) + ".";
    if (Istnieje(przebieg.Plik)) tekst += "\r\n" + ObcyPodNazwa(przebieg);
    throw Exception(tekst);
  }
  // Reached only when the files are finished, were finished before the kill, or held nothing
  // settled. A throw above skips it, so the run is offered again at the next start.
  UsunZapis(baza, przebieg.Id, przebieg.Stanowisko, przebieg.Proces);
  if (odsuniete.empty()) return "";
  return "Eksport zobowiązań rozpoczęty " + Poczatek(przebieg) +
         " został dokończony: przelewy jego rozliczonych dokumentów są w pliku " + przebieg.Plik + "." + odsuniete;
}

std::vector<TPlatnoscPrzebiegu> PlatnosciPrzebiegu(TTRVBazaDanych* baza, int przebiegId) {
  std::vector<TPlatnoscPrzebiegu> wynik;
  if (!baza) return wynik;
  // The left joins keep a payment that has no contractor linked; its name and account then come
  // out as empty strings.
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
            // The sign is turned, so an amount stored as negative is listed and added up as
            // positive.
            p.Grosze = -GroszeKwoty(zaplacono);
            p.Kontrahent = TekstKolumny(st, 2);
            p.Konto = TekstKolumny(st, 3);
            wynik.push_back(p);
          });
  // The settled document numbers are fetched with one query per payment, after the first query has
  // ended. The callback adds to p inside wynik, so the vector must not grow during this loop.
  for (TPlatnoscPrzebiegu& p : wynik)
    Wykonaj(baza,
            "select D.NrDok from Rozlicza R join Dok D on D.DokId = R.RozliczanyDokId where R.DokId = :Id"
            " order by R.Kolejnosc",
            {Liczba(p.DokId)}, [&](TMStatement& st) { p.Dokumenty.push_back(TekstKolumny(st, 0)); });
  return wynik;
}

// The same condition makes DokonczPrzebieg throw for a missing file. DokonczPrzerwanePrzebiegi
// asks it first, so that the user gets a choice instead of an error at every start.
bool PlikPrzebieguUtracony(const TPrzerwanyPrzebieg& przebieg) {
  return przebieg.Czesc.Dokumenty > 0 && !Istnieje(przebieg.PlikTymczasowy) && !PlikPrzebieguNadany(przebieg);
}

namespace {

// Takes hundredths: 1250 is shown as 12 and 50 hundredths.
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
  // The document count comes from the record, while the amount and the numbers come from the
  // payments read from the database.
  AnsiString tekst = "Eksport zobowiązań rozpoczęty " + FormatDateTime("yyyy-mm-dd hh:nn", przebieg.Rozpoczety) +
                     " nie został zakończony, a jego plik tymczasowy zniknął z dysku.\r\n"
                     "Rozliczone dokumenty bez pliku banku: " + IntToStr(przebieg.Czesc.Dokumenty) + ", na kwotę " +
                     Kwota(razem) + "; ich przelewy nie trafiły do pliku " + przebieg.Plik + ".";
  if (Istnieje(przebieg.Plik)) tekst += "\r\n" + ObcyPodNazwa(przebieg);
  if (!numery.empty()) {
    AnsiString pierwsze;
    // At most NumerowWOknie numbers are shown, to keep the window readable. With 3 more than that,
    // the text ends in "... i 3 innych".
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
  // One line is made for each payment, with all the documents it covers, and a last line gives the
  // totals. Here dokumentow counts the numbers really listed, not the count kept in the record.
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

namespace {

bool PlikZTrescia(const AnsiString& sciezka) {
  std::error_code blad;
  // On an error file_size gives the largest possible value, which would pass as content, so blad
  // is tested after it. A link is not followed and counts as no file.
  return !sciezka.empty() && fs::is_regular_file(fs::symlink_status(std::string(sciezka), blad)) &&
         fs::file_size(std::string(sciezka), blad) > 0 && !blad;
}

}  // namespace

AnsiString KomunikatNierozliczonegoPrzebiegu(const TPrzerwanyPrzebieg& przebieg) {
  AnsiString tekst = "Eksport zobowiązań rozpoczęty " + Poczatek(przebieg) +
                     " bez rozliczania dokumentów nie został zakończony.\r\nPrzelewy zapisane przed przerwaniem "
                     "pozostawiono w pliku " + przebieg.PlikTymczasowy + "; ostatni z nich może być niepełny.";
  if (PlikZTrescia(przebieg.ArchiwumTymczasowe)) tekst += "\r\nKopia archiwalna: " + przebieg.ArchiwumTymczasowe + ".";
  return tekst + "\r\nŻadnego dokumentu nie rozliczono.";
}

// Goes through the leftover records one by one; a failure in one does not stop the rest. The order
// of the tests matters: foreign workstations first, then wrong file names, then runs still going,
// and only after these is anything changed. Next come the runs without settled documents, then
// those whose file is lost, so the question at the end concerns only runs that can still be
// finished.
void DokonczPrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const TDomkniecie& domknij) {
  const AnsiString stanowisko = NazwaStanowiska();
  for (const TPrzerwanyPrzebieg& p : PrzerwanePrzebiegi(baza, program)) {
    // Another workstation's run: its files are on that workstation's disk
    // and its record is that workstation's to finish.
    if (p.Stanowisko != stanowisko) {
      Application->MessageBox(KomunikatObcegoPrzebiegu(p), "Uwaga", MB_OK | MB_ICONINFORMATION);
      continue;
    }
    // Checked before WUzyciu opens the temporary file, so a name that does not belong to the run
    // is not even opened.
    const AnsiString obce = BladPlikowPrzebiegu(p);
    if (!obce.empty()) {
      Application->MessageBox(obce, "Uwaga", MB_OK | MB_ICONERROR);
      continue;
    }
    // A run still going in another program is its own business.
    if (NazwaTymczasowa(p.Plik) != p.PlikTymczasowy && WUzyciu(p.PlikTymczasowy)) continue;
    // All three conditions are needed: a run that was to settle documents goes to the next branch
    // even if its file has content, because transfers without a settlement are not to be kept
    // there.
    if (p.Czesc.Dokumenty == 0 && !p.Rozliczanie && PlikZTrescia(p.PlikTymczasowy)) {
      // Nothing was settled and nothing may be cut: the transfers written
      // stay where they are and the user learns where.
      try {
        // The record goes before the message. If the delete fails, the user sees the error
        // instead, and the same case comes up again at the next start.
        UsunZapis(baza, p.Id, p.Stanowisko, p.Proces);
      } catch (const std::exception& e) {
        Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
        continue;
      }
      Application->MessageBox(KomunikatNierozliczonegoPrzebiegu(p), "Uwaga", MB_OK | MB_ICONWARNING);
      continue;
    }
    if (p.Czesc.Dokumenty == 0) {
      try {
        // Nothing was settled, so the user is not asked, and a failure stays silent. The record
        // then remains and the clean-up is tried again at the next start.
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
      // The list must be on the disk before the record goes: deleting the record also deletes its
      // EksportPrzebiegDok rows, and with them the knowledge of which payments lack a transfer. An
      // empty answer means the list was not written, so the record is kept.
      const AnsiString lista = ZapiszListeDoPrzelewu(p, platnosci);
      if (lista.empty()) {
        Application->MessageBox("Nie można zapisać pliku " + NazwaListyDokumentow(p.Plik) +
                                    ".\r\nZapis eksportu pozostaje; pytanie wróci przy następnym uruchomieniu.",
                                "Uwaga", MB_OK | MB_ICONERROR);
        continue;
      }
      try {
        UsunZapis(baza, p.Id, p.Stanowisko, p.Proces);
      } catch (const std::exception& e) {
        Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
        continue;
      }
      Application->MessageBox("Listę dokumentów do ręcznego przelewu zapisano w pliku " + lista + ".", "Uwaga",
                              MB_OK | MB_ICONINFORMATION);
      continue;
    }
    // Any answer but yes leaves files and record as they are, and the question returns at the next
    // start.
    if (Application->MessageBox(PytanieOPrzebieg(p), "Uwaga", MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    try {
      const AnsiString odsuniete = DokonczPrzebieg(baza, p, domknij);
      // A plain success shows no window; the text is filled only when another file was moved aside
      // or an archive was left alone.
      if (!odsuniete.empty()) Application->MessageBox(odsuniete, "Uwaga", MB_OK | MB_ICONINFORMATION);
    } catch (const std::exception& e) {
      Application->MessageBox(AnsiString(e.what()), "Uwaga", MB_OK | MB_ICONERROR);
    }
  }
}
