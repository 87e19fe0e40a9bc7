/*
 * Carries an export file, and its archive copy if there is one, from the save dialog to its final
 * name. OtworzPlikiEksportu creates the temporary file, registers it under the final path and
 * moves an earlier file aside. While the run writes, TCzescRozliczona marks how far the transfers
 * are settled; at the end the file is renamed whole, cut back to that mark, or removed. The
 * message functions then tell the user what was saved and kept. Two maps, each with its own mutex,
 * link these steps by path, so every step must get the same path text.
 */
#include "export/Cpelt1Plik.h"

#include "qx7files/Mfile.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The open temporary files, by the name each will get.
std::mutex tymczasoweBrama;
// The key is the path text as given, not normalised: "/a/x" and "/a//x" are two entries.
std::map<std::string, std::shared_ptr<TMTempFile>> tymczasowe;

// The caller gets its own share of the object, so the file can be used after the lock is released,
// even if another thread drops the entry meanwhile. Null when nothing is registered.
std::shared_ptr<TMTempFile> Tymczasowy(const AnsiString& sciezka) {
  std::lock_guard<std::mutex> brama(tymczasoweBrama);
  const auto it = tymczasowe.find(sciezka);
  return it == tymczasowe.end() ? nullptr : it->second;
}

void Zarejestruj(const AnsiString& sciezka, std::shared_ptr<TMTempFile> plik) {
  std::lock_guard<std::mutex> brama(tymczasoweBrama);
  tymczasowe[sciezka] = std::move(plik);
}

}  // namespace

std::unique_ptr<TMFile> UtworzPlikTymczasowy(const AnsiString& sciezka) {
  auto plik = std::make_shared<TMTempFile>(std::string(sciezka));
  // Opened before it is registered, so a failure here leaves no entry behind. The caller owns the
  // open file, while the registry keeps the object that can rename or remove it.
  auto zapis = plik->OpenFile();
  Zarejestruj(sciezka, std::move(plik));
  return zapis;
}

// An empty result means that no temporary file is registered; ArchiwumTymczasowe relies on this to
// tell an archive written in place from one that still awaits its name.
AnsiString NazwaTymczasowa(const AnsiString& sciezka) {
  const auto plik = Tymczasowy(sciezka);
  return plik ? AnsiString(plik->GetPath()) : AnsiString();
}

// Registers a temporary file that already exists, so that cutting, renaming and removing work on
// it as on one created here.
void PrzejmijPlikTymczasowy(const AnsiString& sciezka, const AnsiString& tymczasowa) {
  // Still held here (a rename that failed earlier in this program).
  if (NazwaTymczasowa(sciezka) == tymczasowa) return;
  Zarejestruj(sciezka, std::make_shared<TMTempFile>(std::string(tymczasowa), std::string(sciezka)));
}

void UsunPlikTymczasowy(const AnsiString& sciezka) {
  if (const auto plik = Tymczasowy(sciezka)) plik->Remove();
  ZwolnijPlikTymczasowy(sciezka);
}

// Only forgets the entry, without a call of Remove or Commit. Do not call it with tymczasoweBrama
// held: the mutex is not recursive.
void ZwolnijPlikTymczasowy(const AnsiString& sciezka) {
  std::lock_guard<std::mutex> brama(tymczasoweBrama);
  tymczasowe.erase(sciezka);
}

namespace {

// Cuts a file of the run, never one a symbolic link at its name points to.
void Przytnij(const AnsiString& sciezka, std::int64_t dlugosc) {
  const int fd = ::open(std::string(sciezka).c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  // The result is kept until the descriptor is closed, so the exception below leaks none.
  const bool ok = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(dlugosc)) == 0;
  if (fd >= 0) ::close(fd);
  if (!ok) throw Exception("Nie można skrócić pliku " + sciezka + ".");
}

// Cuts sciezka's temporary file.
void PrzytnijTymczasowy(const AnsiString& sciezka, std::int64_t dlugosc) {
  const auto plik = Tymczasowy(sciezka);
  if (!plik) throw Exception("Nie można skrócić pliku " + sciezka + ".");
  try {
    plik->SetSize(dlugosc);
  } catch (const std::exception&) {
    // The message names the temporary file, the one that holds the data at this point, and not the
    // final path.
    throw Exception("Nie można skrócić pliku " + plik->GetPath() + ".");
  }
}

// fsync works on the file and not on the descriptor that wrote it, so a file written and closed
// elsewhere can be opened again here just to be flushed. The caller's tryb adds O_DIRECTORY for a
// folder.
void Synchronizuj(const AnsiString& sciezka, int tryb) {
  const int fd = ::open(std::string(sciezka).c_str(), tryb | O_CLOEXEC);
  if (fd < 0) throw Exception("Nie można otworzyć " + sciezka + " do zapisu na dysk.");
  const int wynik = ::fsync(fd);
  ::close(fd);
  if (wynik != 0) throw Exception("Nie można zapisać na dysk " + sciezka + ".");
}

// The name of an archive copy's temporary file, or "" for an archive written
// in place (or none).
AnsiString ArchiwumTymczasowe(const AnsiString& sciezkaArchiwum) {
  return sciezkaArchiwum.empty() ? AnsiString() : NazwaTymczasowa(sciezkaArchiwum);
}

}  // namespace

namespace {
// Declared ahead because NadajNazwePliku calls it, while its body needs helpers defined further
// down.
void OdsunObcaListe(const AnsiString& sciezka);
}  // namespace

// Gives the finished temporary file its final name. With zachowaj a file found under that name is
// moved aside and not replaced. On failure the entry stays registered and the message names the
// temporary file, so the transfers can be found and the rename tried again.
void NadajNazwePliku(const AnsiString& sciezka, bool zachowaj) {
  const auto plik = Tymczasowy(sciezka);
  if (!plik) throw Exception("Nie można zapisać pliku " + sciezka + ".");
  // Done before the rename, so a list left by another file does not end up beside the new one.
  if (zachowaj) OdsunObcaListe(sciezka);
  try {
    try {
      plik->Commit(!zachowaj);
    } catch (const EMFileError& e) {
      // The run kept the earlier file aside when it opened its files: a
      // file under the name now was written meanwhile by another program,
      // and stays beside this one.
      if (!zachowaj || e.GetErrno() != EEXIST) throw;
      ZachowajPlik(sciezka);
      // One more attempt only: if the name is taken again by now, the outer handler reports it.
      plik->Commit(false);
    }
  } catch (const std::exception&) {
    throw Exception("Nie można zapisać pliku " + sciezka + "\nPrzelewy pozostały w pliku " + plik->GetPath() + ".");
  }
  ZwolnijPlikTymczasowy(sciezka);
}

// To be called when a document has been settled. The current lengths become the places where an
// interrupted run is cut. Nierozliczone moves into Przelewy, so 5 settled and 3 waiting transfers
// become 8 and 0; dokumenty is the running total and replaces the old value.
void TCzescRozliczona::Rozliczono(const TMFile* eksport, const TMFile* archiwum, int dokumenty) {
  DlugoscEksportu = eksport ? eksport->GetSize() : 0;
  DlugoscArchiwum = archiwum && archiwum->GetActive() ? archiwum->GetSize() : 0;
  Przelewy += Nierozliczone;
  Nierozliczone = 0;
  Dokumenty = dokumenty;
}

void ZapiszNaDysk(const AnsiString& sciezka) { Synchronizuj(sciezka, O_RDONLY); }

// A rename changes the folder and not the file, so the new name is sure to outlast a power failure
// only when the folder is flushed too.
void ZapiszKatalogNaDysk(const AnsiString& katalog) { Synchronizuj(katalog, O_RDONLY | O_DIRECTORY); }

void ZakonczPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum, bool udany, bool zachowaj) {
  if (sciezka.empty()) return;
  std::error_code blad;
  const bool wTymczasowym = !ArchiwumTymczasowe(sciezkaArchiwum).empty();
  if (udany) {
    // The archive goes first: if its rename throws, the export file has not yet appeared under its
    // final name.
    if (wTymczasowym)
      NadajNazwePliku(sciezkaArchiwum);
    else if (!sciezkaArchiwum.empty() && fs::is_regular_file(std::string(sciezkaArchiwum), blad))
      ZapiszNaDysk(sciezkaArchiwum);
    NadajNazwePliku(sciezka, zachowaj);
    return;
  }
  // A failed run leaves no export file. An archive written in place goes only when it is empty;
  // one with content stays.
  UsunPlikTymczasowy(sciezka);
  if (wTymczasowym)
    UsunPlikTymczasowy(sciezkaArchiwum);
  else if (!sciezkaArchiwum.empty() && fs::is_regular_file(std::string(sciezkaArchiwum), blad) &&
           fs::file_size(std::string(sciezkaArchiwum), blad) == 0 && !blad)
    fs::remove(std::string(sciezkaArchiwum), blad);
}

// Ends a run that stopped midway and returns true when a file with the settled transfers was
// saved. With no settled document the export file and the archive are removed, here even an
// archive written in place that has content.
bool ZakonczPrzerwanyPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum,
                                  const TCzescRozliczona& czesc, const TDomkniecie& domknij) {
  if (sciezka.empty()) return false;
  std::error_code blad;
  // An archive written under a temporary name replaces the earlier one
  // only with this run's settled transfers.
  const bool wTymczasowym = !ArchiwumTymczasowe(sciezkaArchiwum).empty();
  const bool archiwum = wTymczasowym || (!sciezkaArchiwum.empty() && fs::is_regular_file(std::string(sciezkaArchiwum), blad));
  if (czesc.Dokumenty == 0) {
    UsunPlikTymczasowy(sciezka);
    if (wTymczasowym)
      UsunPlikTymczasowy(sciezkaArchiwum);
    else if (archiwum)
      fs::remove(std::string(sciezkaArchiwum), blad);
    return false;
  }
  // What follows the last settled transfer belongs to no settled document.
  PrzytnijTymczasowy(sciezka, czesc.DlugoscEksportu);
  // Runs after the cut and before the rename. If the last settled transfer ended at byte 1200 of
  // 1500, domknij gets a file of 1200 bytes, and whatever it adds is there before the file takes
  // its name.
  if (domknij) domknij(NazwaTymczasowa(sciezka));
  if (wTymczasowym) {
    PrzytnijTymczasowy(sciezkaArchiwum, czesc.DlugoscArchiwum);
    NadajNazwePliku(sciezkaArchiwum);
  } else if (archiwum) {
    // This archive already stands under its final name, so it is cut there and flushed, with no
    // rename.
    Przytnij(sciezkaArchiwum, czesc.DlugoscArchiwum);
    ZapiszNaDysk(sciezkaArchiwum);
  }
  // Passes true for zachowaj, so a file another program wrote under this name meanwhile is moved
  // aside and not replaced.
  NadajNazwePliku(sciezka, true);
  return true;
}

AnsiString NazwaListyDokumentow(const AnsiString& sciezka) { return sciezka + ".rozliczone.txt"; }

// Returns the list's path, or an empty text when it could not be written. Nothing is raised,
// because the list only supplements a message that must still reach the user.
AnsiString ZapiszListeDokumentow(const AnsiString& sciezka, const AnsiString& naglowek,
                                 const std::vector<AnsiString>& numery) {
  if (sciezka.empty()) return "";
  const AnsiString lista = NazwaListyDokumentow(sciezka);
  // Written whole under a temporary name, or not at all.
  std::unique_ptr<TMTempFile> tymczasowa;
  try {
    tymczasowa = std::make_unique<TMTempFile>(std::string(lista));
    {
      // The inner block closes the writer before Commit renames the file.
      const auto plik = tymczasowa->OpenFile();
      plik->WriteLine(naglowek);
      for (const AnsiString& n : numery) plik->WriteLine(n);
      plik->Flush();
    }
    tymczasowa->Commit();
  } catch (const std::exception&) {
    // Null here when creating the temporary file itself failed; then there is nothing to remove.
    if (tymczasowa) tymczasowa->Remove();
    return "";
  }
  return lista;
}

// Builds the text for a message and may write a file on the way: when more than NumerowWOknie
// numbers come, the rest are only counted and the full list goes beside sciezka. With 3 too many
// the text goes on with " ... i 3 innych.". An empty sciezka writes no list and says nothing of
// one.
AnsiString ListaNumerow(const std::vector<AnsiString>& numery, const AnsiString& sciezka, const AnsiString& naglowek) {
  AnsiString tekst;
  size_t i = 0;
  for (; i < numery.size() && i < NumerowWOknie; ++i) tekst += (i ? ", " : "") + numery[i];
  if (i == numery.size()) return tekst;
  tekst += " ... i " + IntToStr(static_cast<int>(numery.size() - i)) + " innych.";
  const AnsiString lista = ZapiszListeDokumentow(sciezka, naglowek, numery);
  if (!lista.empty())
    tekst += "\r\nPełna lista dokumentów (" + IntToStr(static_cast<int>(numery.size())) + ") jest w pliku " + lista + ".";
  else if (!sciezka.empty())
    tekst += "\r\nPełnej listy dokumentów nie można zapisać w pliku " + NazwaListyDokumentow(sciezka) + ".";
  return tekst;
}

// Call it after the file has its name: NadajNazwePliku with zachowaj moves a list beside that name
// aside, and would take the one written here for a foreign one.
AnsiString KomunikatPrzerwanegoEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum,
                                        const TCzescRozliczona& czesc, const std::vector<AnsiString>& rozliczone) {
  AnsiString tekst = "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + sciezka +
                     " (przelewów: " + IntToStr(czesc.Przelewy) + ", dokumentów: " + IntToStr(czesc.Dokumenty) + ").";
  if (!sciezkaArchiwum.empty()) tekst += "\r\nKopia archiwalna: " + sciezkaArchiwum + ".";
  tekst += "\r\nRozliczono dokumenty: " +
           ListaNumerow(rozliczone, sciezka, "Dokumenty rozliczone przelewami z pliku " + sciezka + ":");
  return tekst + ZdanieOZachowanych(sciezka);
}

// No document was settled, so the transfers still waiting in Nierozliczone are counted with the
// others.
AnsiString KomunikatPrzerwanegoBezRozliczenia(const AnsiString& sciezka, const TCzescRozliczona& czesc) {
  return "Eksport nie został zakończony.\r\nPrzelewy zapisane przed przerwaniem są w pliku " + sciezka +
         " (przelewów: " + IntToStr(czesc.Przelewy + czesc.Nierozliczone) + "); żadnego dokumentu nie rozliczono." +
         ZdanieOZachowanych(sciezka);
}

AnsiString KomunikatRozliczonych(const std::vector<AnsiString>& rozliczone, const AnsiString& sciezka) {
  return "Eksport nie został zakończony, plik eksportu nie został zapisany.\r\nRozliczono dokumenty: " +
         ListaNumerow(rozliczone, sciezka, "Dokumenty rozliczone bez zapisanego pliku " + sciezka + ":");
}

// Takes the system error number from either exception type that carries one and turns it into a
// cause the user can act on. With no number it stays 0, and the exception's own text is shown.
AnsiString KomunikatBleduOtwarcia(const AnsiString& sciezka, const std::exception& blad) {
  int kod = 0;
  if (const auto* e = dynamic_cast<const EMFileError*>(&blad))
    kod = e->GetErrno();
  else if (const auto* e = dynamic_cast<const std::system_error*>(&blad))
    kod = e->code().value();
  AnsiString katalog = fs::path(std::string(sciezka)).parent_path().string();
  // A bare file name has no parent path; it lies in the current folder.
  if (katalog.empty()) katalog = ".";
  AnsiString przyczyna;
  switch (kod) {
    case ENOENT:
    case ENOTDIR: przyczyna = "Folder " + katalog + " nie istnieje."; break;
    case EACCES:
    case EPERM: przyczyna = "Folder " + katalog + " jest tylko do odczytu (brak prawa zapisu)."; break;
    case EROFS: przyczyna = "Folder " + katalog + " leży na dysku tylko do odczytu."; break;
    case ENOSPC:
    case EDQUOT: przyczyna = "Brak miejsca na dysku w folderze " + katalog + "."; break;
    case EFBIG: przyczyna = "Plik przekroczyłby rozmiar dozwolony w systemie."; break;
    case EISDIR: przyczyna = "Pod tą nazwą jest folder."; break;
    case ELOOP: przyczyna = "Pod tą nazwą jest dowiązanie symboliczne; plik nie zostanie zapisany przez nie."; break;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: przyczyna = "Plik jest używany przez inną aplikację."; break;
    default:
      przyczyna = "Być może plik jest używany przez inną aplikację.\n" +
                  (kod ? AnsiString(OpisBleduSystemu(kod)) : AnsiString(blad.what()));
  }
  return "Błąd otwarcia pliku " + sciezka + ".\n" + przyczyna;
}

namespace {

// The files kept aside from each name since its run opened its files.
std::mutex zachowaneBrama;
// Keyed by the original name, with the kept names in the order they were moved. The map of
// descriptions below is keyed by the kept name instead; zachowaneBrama guards both.
std::map<std::string, std::vector<AnsiString>> zachowane;
// What a run's record knows of a kept file, by the name it was kept under.
std::map<std::string, AnsiString> opisyZachowanych;

// Moves a plain file at sciezka to sciezka + "." + czas (yyyymmdd_hhnnss,
// then "_2", "_3" ... when taken), never over a file there.
AnsiString PrzeniesPodDatowanaNazwe(const AnsiString& sciezka, const std::string& czas, const AnsiString& blad) {
  const AnsiString datowana = sciezka + "." + czas;
  // The rename itself finds out whether a name is free, which leaves no gap between a check and
  // the move. After "x.<czas>" come "x.<czas>_2" to "x.<czas>_999".
  for (int n = 1; n < 1000; ++n) {
    const AnsiString cel = n == 1 ? datowana : datowana + "_" + IntToStr(n);
    if (RenameNoReplace(sciezka, cel)) return cel;
    // Only a taken name is worth another try; any other error would meet the next name as well.
    if (errno != EEXIST) break;
  }
  throw Exception(blad);
}

bool ZwyklyPlik(const AnsiString& sciezka) {
  std::error_code blad;
  // symlink_status looks at the link itself, so a symbolic link is not a plain file even when it
  // points to one. A missing file or a failed query gives false too.
  return !sciezka.empty() && fs::is_regular_file(fs::symlink_status(std::string(sciezka), blad));
}

// When the file at sciezka was last written, in local time.
std::string CzasZapisu(const AnsiString& sciezka) {
  struct stat st {};
  std::time_t t = std::time(nullptr);
  // If the file cannot be queried, the current time set above stands in for its date.
  if (::lstat(std::string(sciezka).c_str(), &st) == 0) t = st.st_mtime;
  std::tm tm {};
  ::localtime_r(&t, &tm);
  char tekst[32];
  std::strftime(tekst, sizeof tekst, "%Y%m%d_%H%M%S", &tm);
  return tekst;
}

void Zachowano(const AnsiString& sciezka, const AnsiString& cel) {
  std::lock_guard<std::mutex> brama(zachowaneBrama);
  zachowane[sciezka].push_back(cel);
}

}  // namespace

// Renames the file with the time of its own last write and records the new name for the messages.
// Returns an empty text when no plain file is there, and throws when one is there but cannot be
// moved.
AnsiString ZachowajPlik(const AnsiString& sciezka) {
  if (!ZwyklyPlik(sciezka)) return "";
  const AnsiString cel = PrzeniesPodDatowanaNazwe(sciezka, CzasZapisu(sciezka),
                                                  "Nie można zachować wcześniejszego pliku " + sciezka +
                                                      " pod inną nazwą; plik eksportu nie został zapisany.");
  Zachowano(sciezka, cel);
  // The file's list of settled documents goes with it.
  const AnsiString lista = NazwaListyDokumentow(sciezka);
  // The result is not checked: the file itself is already kept, and a list that could not follow
  // does not stop the run.
  if (ZwyklyPlik(lista))
    RenameNoReplace(lista, NazwaListyDokumentow(cel));
  return cel;
}

namespace {

// A list of settled documents beside sciezka describes no file of this run
// (its file went): kept under a dated name, so the new file stands alone.
void OdsunObcaListe(const AnsiString& sciezka) {
  const AnsiString lista = NazwaListyDokumentow(sciezka);
  if (!ZwyklyPlik(lista)) return;
  // Failure is swallowed, because a list that cannot be moved must not keep the export file from
  // its name. The error text is therefore empty.
  try {
    PrzeniesPodDatowanaNazwe(lista, CzasZapisu(lista), "");
  } catch (const std::exception&) {
  }
}

}  // namespace

// Starts a new record for this name, so messages do not mention files kept by an earlier run. True
// when a file was moved aside.
bool OdsunPoprzedniPlik(const AnsiString& sciezka) {
  {
    // The block ends the lock before ZachowajPlik, which takes the same mutex in Zachowano;
    // holding it on would block this thread for good.
    std::lock_guard<std::mutex> brama(zachowaneBrama);
    zachowane.erase(sciezka);
  }
  return !ZachowajPlik(sciezka).empty();
}

void OpiszZachowany(const AnsiString& cel, const AnsiString& opis) {
  std::lock_guard<std::mutex> brama(zachowaneBrama);
  opisyZachowanych[cel] = opis;
}

// Returns a copy, so the caller can go through it without the lock.
std::vector<AnsiString> ZachowanePliki(const AnsiString& sciezka) {
  std::lock_guard<std::mutex> brama(zachowaneBrama);
  const auto it = zachowane.find(sciezka);
  return it == zachowane.end() ? std::vector<AnsiString>{} : it->second;
}

// Dated with the present moment and not with the file's last write. The move is not recorded among
// the kept files, so ZdanieOZachowanych does not mention it.
AnsiString OdsunPozniejszyPlik(const AnsiString& sciezka) {
  if (!ZwyklyPlik(sciezka)) return "";
  return PrzeniesPodDatowanaNazwe(sciezka, std::string(FormatDateTime("yyyymmdd_hhnnss", Now())),
                                  "Nie można przenieść pliku " + sciezka + ", który nie pochodzi z tego eksportu.");
}

// One sentence per kept file, and an empty text when there is none, so the messages append it
// without asking. The lock is taken anew for each description, since ZachowanePliki has released
// it.
AnsiString ZdanieOZachowanych(const AnsiString& sciezka) {
  AnsiString tekst;
  for (const AnsiString& cel : ZachowanePliki(sciezka)) {
    AnsiString opis;
    {
      std::lock_guard<std::mutex> brama(zachowaneBrama);
      const auto it = opisyZachowanych.find(cel);
      if (it != opisyZachowanych.end()) opis = " (" + it->second + ")";
    }
    tekst += "\r\nWcześniejszy plik " + sciezka + " zachowano pod nazwą " + cel + opis + "; nie pochodzi z tego eksportu.";
  }
  return tekst;
}

AnsiString KomunikatZakonczenia(const AnsiString& sciezka) {
  return "Eksport zobowiązań zakończono" + ZdanieOZachowanych(sciezka);
}

AnsiString KomunikatBezPliku(const AnsiString& sciezka, bool) {
  return "Eksport nie został zakończony, plik eksportu " + sciezka + " nie został zapisany." +
         ZdanieOZachowanych(sciezka);
}

AnsiString KomunikatBezPrzelewow(const AnsiString& sciezka, bool) {
  return "Nie wyeksportowano żadnego przelewu, plik eksportu " + sciezka + " nie został zapisany." +
         ZdanieOZachowanych(sciezka);
}

// A lone "/" stays, as it is the root folder: "/a//" gives "/a", "/" gives "/".
AnsiString KatalogBezSeparatora(const AnsiString& katalog) {
  AnsiString k = katalog;
  while (k.size() > 1 && k.back() == '/') k.pop_back();
  return k;
}

// Puts exactly one slash between folder and name, whether the folder ends in one or not. An empty
// folder gives the bare name.
AnsiString SciezkaWKatalogu(const AnsiString& katalog, const AnsiString& nazwa) {
  const AnsiString k = KatalogBezSeparatora(katalog);
  if (k.empty()) return nazwa;
  return k == "/" ? "/" + nazwa : k + "/" + nazwa;
}

// "x" gives an empty text, "/x" gives "/" and "/a//x" gives "/a".
AnsiString KatalogSciezki(const AnsiString& sciezka) {
  const size_t p = sciezka.find_last_of('/');
  if (p == std::string::npos) return "";
  return p == 0 ? AnsiString("/") : KatalogBezSeparatora(sciezka.substr(0, p));
}

// Only asks, and only when the file exists; nothing on disk changes here.
bool ZgodaNaNazwe(const AnsiString& sciezka) {
  return !FileExists(sciezka) ||
         Application->MessageBox("Plik " + sciezka + " już istnieje. Czy usunąć go?", "UWAGA", MB_OKCANCEL) == IDOK;
}

// Defined here, where TMFile is a complete type, which the owning pointers need to destroy their
// files.
TPlikiEksportu::TPlikiEksportu() = default;
TPlikiEksportu::~TPlikiEksportu() = default;

namespace {

AnsiString NazwaZeSciezki(const AnsiString& sciezka) {
  const size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

// Never through a symbolic link at the name; an existing file is emptied.
std::unique_ptr<TMFile> OtworzOdPoczatku(const AnsiString& sciezka) {
  auto plik = std::make_unique<TMFile>();
  plik->SetPath(sciezka);
  plik->SetReadOnly(false);
  plik->SetCreation(TMCreation::Replace);
  plik->Open();
  plik->SetPointer(0);
  return plik;
}

}  // namespace

// Lets the user choose the name and opens the files of the run. False when the dialog or the
// question is declined, or when an error was shown; pliki then holds no open file.
bool OtworzPlikiEksportu(TSaveDialog* dialog, const AnsiString& katalogWymiany, const AnsiString& nazwa,
                         const AnsiString& katalogArchiwum, const AnsiString& nazwaArchiwum, TPlikiEksportu& pliki,
                         bool archiwumTymczasowe) {
  pliki.Eksport.reset();
  pliki.Archiwum.reset();
  pliki.Sciezka.clear();
  pliki.SciezkaArchiwum.clear();
  // The file being made when something fails.
  AnsiString otwierany = SciezkaWKatalogu(katalogWymiany, nazwa);
  try {
    dialog->SetFileName(SciezkaWKatalogu(katalogWymiany, nazwa));
    dialog->SetInitialDir(katalogWymiany);
    if (!dialog->Execute()) return false;
    AnsiString sciezka = dialog->GetFileName();
    // The default extension from the dialog's filter ("*.pli)|" gives "pli").
    const AnsiString filtr = dialog->GetFilter();
    AnsiString rozszerzenie;
    if (size_t p = filtr.find("*."); p != std::string::npos) {
      // In "Pliki (*.pli)|*.pli" the star is at 7 and the bracket at 12, so 12 - 7 - 2 = 3
      // characters from 9 on give "pli".
      size_t k = filtr.find(")|");
      if (k != std::string::npos && k > p + 2) rozszerzenie = filtr.substr(p + 2, k - p - 2);
    }
    const AnsiString wybrana = NazwaZeSciezki(sciezka);
    // Sought in the name alone, as a dot in a folder's name is no extension. "plik" and "plik."
    // both become "plik.pli", while "plik.txt" stays.
    const size_t kropka = wybrana.find_last_of('.');
    if (kropka == std::string::npos)
      sciezka += "." + rozszerzenie;
    else if (kropka == wybrana.size() - 1)
      sciezka += rozszerzenie;
    otwierany = sciezka;
    // The question is about the file that will be written.
    if (!ZgodaNaNazwe(sciezka)) return false;
    pliki.Sciezka = sciezka;
    // Written under a temporary name until the run ends well.
    pliki.Eksport = UtworzPlikTymczasowy(sciezka);

    if (!katalogArchiwum.empty()) {
      AnsiString sciezkaArchiwum;
      std::error_code blad;
      // In the same folder the prefix keeps the copy apart from the export file, which may bear
      // the same name. A missing folder is created, and if that fails the copy goes to the
      // exchange folder, with the prefix for the same reason.
      if (katalogArchiwum == katalogWymiany)
        sciezkaArchiwum = SciezkaWKatalogu(katalogArchiwum, "Arch_" + nazwaArchiwum);
      else if (DirectoryExists(katalogArchiwum))
        sciezkaArchiwum = SciezkaWKatalogu(katalogArchiwum, nazwaArchiwum);
      else if (fs::create_directories(std::string(katalogArchiwum), blad) && !blad)
        sciezkaArchiwum = SciezkaWKatalogu(katalogArchiwum, nazwaArchiwum);
      else {
        Application->MessageBox("Błąd tworzenia folderu archiwum " + katalogArchiwum +
                                    "\narchiwa zostaną zapisane do: " + katalogWymiany,
                                "Informacja", MB_OK);
        sciezkaArchiwum = SciezkaWKatalogu(katalogWymiany, "Arch_" + nazwaArchiwum);
      }
      // From here on an error message names the archive, until the last step as well.
      otwierany = sciezkaArchiwum;
      // Under its temporary name an earlier copy of the name stays until
      // this run's copy replaces it.
      pliki.Archiwum =
          archiwumTymczasowe ? UtworzPlikTymczasowy(sciezkaArchiwum) : OtworzOdPoczatku(sciezkaArchiwum);
      pliki.SciezkaArchiwum = sciezkaArchiwum;
    }
    // The earlier file leaves the name last: nothing else can fail after it.
    pliki.Odsuniety = OdsunPoprzedniPlik(sciezka);
  } catch (const EAbort&) {
    // EAbort stands for a silent stop, so it passes on without a message box.
    throw;
  } catch (const std::exception& e) {
    // The temporary export file opened here goes with it.
    if (pliki.Eksport) {
      // The writer is closed first, then its temporary file is removed by the path it was
      // registered under.
      pliki.Eksport.reset();
      UsunPlikTymczasowy(pliki.Sciezka);
    }
    if (pliki.Archiwum) {
      pliki.Archiwum.reset();
      // An archive opened in place is only closed; its file stays on disk.
      if (archiwumTymczasowe) UsunPlikTymczasowy(pliki.SciezkaArchiwum);
    }
    pliki.Sciezka.clear();
    pliki.SciezkaArchiwum.clear();
    Application->MessageBox(KomunikatBleduOtwarcia(otwierany, e), "UWAGA", MB_OK);
    return false;
  }
  return true;
}
