/*
 * Creates and frees the objects the program shares through one context, and answers questions from
 * the numbered settings, the machine key, the database and the disk. The constructor makes the
 * settings groups first, since GetParam finds settings in them, and then the buffers. Helpers such
 * as GetNumeryDokumentow are made at their first call, and the destructor frees both kinds. The
 * opening-balance date is kept once reckoned, and the answer about lots is kept only inside a
 * TZakresPartii. Work on the local files has to sit between ZablokujPlikiLokalne and
 * OdblokujPlikiLokalne. The free functions for texts and id lists need no context.
 */
#include "context/Dwykazy.h"

#include "qx7tools/Codepage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "context/Dtrvnrdk.h"
#include "context/Utrvbsm.h"
#include "context/Utrvdlog.h"
#include "context/Utrvfpl.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

const char* const KluczProduktu = "SOFTWARE\\QUILLON\\TRVWin";

// Opens the product's subkey of the machine settings read-only.
bool OtworzKlucz(TRegistry& reg, const char* podklucz) {
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  // The two names are simply joined, so podklucz has to begin with its own backslash, as
  // "\\Instalacja" does.
  return reg.OpenKeyReadOnly(std::string(KluczProduktu) + podklucz);
}

}  // namespace

TDmTRVListaElementow* WspolnaListaAsortymentow = nullptr;
// -1 means that no assortment has been verified yet.
int SprawdzonyDomyslnyAsortyment = -1;

TDmTRVWDWykazy::TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor)
    : TDmTRVWDBase(owner), ListaSterownikow(sterowniki), Baza(baza) {
  UstawWidokKontekstu([](TDmTRVWDWykazy* w) -> TTRVKontekstRamy* { return w; });
  // Has to come before the GetParam call below: with true as its second argument it raises when
  // the setting's group lacks the parameter.
  UtworzGrupyUstawien();
  WspolnaListaAsortymentow = nullptr;
  SprawdzonyDomyslnyAsortyment = -1;
  if (bufor) {
    BuforTowarow = bufor;
    // Remembered for the destructor, which deletes the goods buffer only when the context made it
    // here.
    BuforTowarowObcy = true;
  } else {
    BuforTowarow = new TTRVBuforTowarow(nullptr, Baza);
  }
  BuforyStanowMag = new TTRVBuforyStanowMag(this);
  KontrolaCentralna = new TTRVKontrolaCentralna(this);
  // The pointer is kept for the context's lifetime, so DaneZmianyStawekVat reads the current value
  // at each call without another look-up.
  ParamDataZmianyStawekVat = GetParam(344, true);
  WczytajWeryfikacjePozycji();
  // For other program kinds the texts stay empty and CzyStanStacjiPaliw answers false until
  // WczytajStanStacjiPaliw is called.
  if (Baza && (Baza->RodzajProgramu() == 3 || Baza->RodzajProgramu() == 5)) WczytajStanStacjiPaliw();
}

TDmTRVWDWykazy::~TDmTRVWDWykazy() {
  Etykiety.Zwolnij();
  KodyKreskowe.Zwolnij();
  delete ZapytanieZmianyStawekVat;
  FreeDataModule(WspolnaListaAsortymentow);
  WspolnaListaAsortymentow = nullptr;
  ZamknijBlokadePlikow();
  delete KontrolaCentralna;
  FreeDataModule(Kontrahent);
  FreeDataModule(ListaKontrahentow);
  FreeDataModule(ListaMagazynow);
  delete FormyPlatnosci;
  FreeDataModule(ListaAsortymentow);
  FreeDataModule(ListaJednostek);
  delete IdyZlecen;
  delete TekstyZlecen;
  FreeDataModule(NumeryDokumentow);
  // Runs the zwolnij half of each pair, last registered first, so an object that uses an earlier
  // one goes before it. The stock buffers, the goods buffer and the logistic data are still alive
  // at this point.
  for (auto it = ObiektyUstawien.rbegin(); it != ObiektyUstawien.rend(); ++it) it->first();
  delete BuforyStanowMag;
  if (!BuforTowarowObcy) delete BuforTowarow;
  delete DaneLogistyczne;
}

void TDmTRVWDWykazy::WczytajWeryfikacjePozycji() {
  // Set before the read, so a missing key, a value of another type or an exception all end in
  // false.
  WeryfikacjaPozycji = false;
  try {
    TRegistry reg;
    int wartosc;
    if (OtworzKlucz(reg, "\\Instalacja") && reg.TryReadInteger("WeryfikacjaPozycji", wartosc))
      WeryfikacjaPozycji = wartosc != 0;
  } catch (...) {
  }
}

bool TDmTRVWDWykazy::WczytajStanStacjiPaliw() {
  // Emptied first so that a reload cannot keep a text that has since been removed from the key. If
  // a read raises, the texts read before it stay, and the result depends on whether the three
  // required ones are among them.
  StanStacjiPaliw = {};
  try {
    TRegistry reg;
    if (OtworzKlucz(reg, "\\StanStacjiPaliw")) {
      std::string s;
      if (reg.TryReadString("CmdLine", s)) StanStacjiPaliw.CmdLine = Trim(s);
      if (reg.TryReadString("FilePath", s)) StanStacjiPaliw.FilePath = Trim(s);
      if (reg.TryReadString("BackupPath", s)) StanStacjiPaliw.BackupPath = Trim(s);
      if (reg.TryReadString("TablePath", s)) StanStacjiPaliw.TablePath = Trim(s);
    }
  } catch (...) {
  }
  return CzyStanStacjiPaliw();
}

bool TDmTRVWDWykazy::CzyStanStacjiPaliw() const {
  // TablePath is left out on purpose of the test: the area counts as configured without it.
  return !StanStacjiPaliw.CmdLine.empty() && !StanStacjiPaliw.FilePath.empty() &&
         !StanStacjiPaliw.BackupPath.empty();
}

bool TDmTRVWDWykazy::CzySklepSieci(int& nrSklepu, int& iloscSklepow, bool zglaszaj) {
  // Both outputs are filled before the outcome is known, so they hold values even when the answer
  // is false or an error is raised. With 5 shops a setting of 7 becomes 5 and one of -2 becomes 0;
  // with 0 shops every setting becomes 0, which means no shop.
  nrSklepu = GetParam(220, true)->GetAsInteger();
  iloscSklepow = IloscSklepowWSieci;
  nrSklepu = std::min(std::max(nrSklepu, 0), iloscSklepow);
  if (nrSklepu > 0) return true;
  if (zglaszaj) throw ETRVWDError(2863);
  return false;
}

bool TDmTRVWDWykazy::CzyCentralaSieci(int& iloscSklepow, bool zglaszaj) {
  iloscSklepow = IloscSklepowWSieci;
  if (!CentralaSieci && zglaszaj) throw ETRVWDError(2862);
  return CentralaSieci;
}

// Looks for a kept answer first and asks the database only when there is none. The mutex is
// released during the database call, so other threads need not wait for it. That is why the second
// block tests depth and thread again before it stores the answer: the scope must still belong to
// this thread.
bool TDmTRVWDWykazy::CzyPartieMagazynowe() {
  {
    std::lock_guard<std::mutex> lock(zakresMutex_);
    if (zakresGlebokosc_ > 0 && zakresWatek_ == std::this_thread::get_id() && zakresPartie_ >= 0)
      return zakresPartie_ != 0;
  }
  const bool partie = Baza->CzyUpgradeWykryty(117);
  std::lock_guard<std::mutex> lock(zakresMutex_);
  if (zakresGlebokosc_ > 0 && zakresWatek_ == std::this_thread::get_id()) zakresPartie_ = partie ? 1 : 0;
  return partie;
}

// The first scope claims the context for its thread and marks the answer unknown (-1). Further
// scopes of that thread only raise the depth. If thread A opens two, the depth is 2; a scope made
// by B meanwhile changes nothing, and B keeps asking the database. The context must outlive the
// scope, whose destructor locks its mutex.
TDmTRVWDWykazy::TZakresPartii::TZakresPartii(TDmTRVWDWykazy* wykazy) : wykazy_(wykazy) {
  if (!wykazy_) return;
  std::lock_guard<std::mutex> lock(wykazy_->zakresMutex_);
  if (wykazy_->zakresGlebokosc_ == 0) {
    wykazy_->zakresWatek_ = std::this_thread::get_id();
    wykazy_->zakresPartie_ = -1;
  } else if (wykazy_->zakresWatek_ != std::this_thread::get_id()) {
    // wlasny_ stays false here, so the destructor will not lower a depth this scope never raised.
    return;
  }
  ++wykazy_->zakresGlebokosc_;
  wlasny_ = true;
}

TDmTRVWDWykazy::TZakresPartii::~TZakresPartii() {
  if (!wlasny_) return;
  std::lock_guard<std::mutex> lock(wykazy_->zakresMutex_);
  // Only the outermost scope drops the answer. zakresWatek_ keeps its old value, which is why it
  // is compared only together with a depth above 0.
  if (--wykazy_->zakresGlebokosc_ == 0) wykazy_->zakresPartie_ = -1;
}

TDmTRVNumeryDokumentow* TDmTRVWDWykazy::GetNumeryDokumentow() {
  if (!NumeryDokumentow) NumeryDokumentow = CreateDataModule<TDmTRVNumeryDokumentow>(nullptr, this);
  return NumeryDokumentow;
}

TTRVDaneLogistyczne* TDmTRVWDWykazy::GetDaneLogistyczne() {
  if (!DaneLogistyczne) {
    // The unique_ptr holds the object until Wczytaj has finished. If that raises, the object is
    // freed, DaneLogistyczne stays null and the next call tries again.
    auto dane = std::make_unique<TTRVDaneLogistyczne>(this);
    dane->Wczytaj();
    DaneLogistyczne = dane.release();
  }
  return DaneLogistyczne;
}

AnsiString TDmTRVWDWykazy::TekstUstawienia(int numer) { return GetParam(numer, true)->GetAsString(); }

void TDmTRVWDWykazy::ZachowajObiektUstawien(std::function<void()> zwolnij, std::function<void()> wczytaj) {
  ObiektyUstawien.emplace_back(std::move(zwolnij), std::move(wczytaj));
}

std::int64_t TDmTRVWDWykazy::GetCzasWczytania() {
  const std::int64_t teraz = SteadyMs();
  if (CzasWczytania > teraz) CzasWczytania = teraz;
  return CzasWczytania;
}

int TDmTRVWDWykazy::ZapamietajZlecenia(const TVelSetOfIntegers* idy, const TStringList* teksty,
                                        const AnsiString& tytul) {
  if (!idy || !teksty) return 0;
  // With 3 ids and 2 texts, 2 pairs are kept. The arguments must not be IdyZlecen and TekstyZlecen
  // themselves, because those are cleared before the copying starts.
  const int n = std::min(idy->GetCount(), teksty->GetCount());
  if (n <= 0) return 0;
  if (!IdyZlecen) IdyZlecen = new TVelSetOfIntegers(100);
  if (!TekstyZlecen) TekstyZlecen = new TStringList;
  IdyZlecen->Clear();
  TekstyZlecen->Clear();
  for (int i = 0; i < n; ++i) {
    IdyZlecen->Add(idy->GetValues(i));
    TekstyZlecen->Add(teksty->GetStrings(i));
  }
  TytulZlecen = tytul;
  return n;
}

void TDmTRVWDWykazy::OdswiezBuforTowarow(bool zPostepem) {
  if (!zPostepem) {
    // With a null window RaportPostepuBufora returns at once, so this read shows nothing and
    // cannot be stopped by the user.
    BuforTowarow->WczytajZmiany(RaportPostepuBufora, nullptr);
    return;
  }
  TTRVBuforTowarow* bufor = BuforTowarow;
  auto krok = [bufor](TFmTRVProgress* okno) {
    okno->UstawTekst1("Odświeżanie bufora towarów");
    bufor->WczytajZmiany(RaportPostepuBufora, okno);
  };
  // A read that did not finish (stopped or failed) ends in a silent abort.
  if (!UruchomZPostepem(this, true, nullptr, krok)) Abort();
}

void RaportPostepuBufora(TObject* okno, int procent, const AnsiString& tekst) {
  // A null pointer or another kind of object gives null here, so the function can serve as the
  // callback for reads without a window.
  auto* postep = dynamic_cast<TFmTRVProgress*>(okno);
  if (!postep) return;
  postep->UstawTekst2(tekst);
  postep->UstawProcent(procent);
  // A stop takes effect only when the read next reports its progress; Abort then leaves the read
  // by an exception.
  if (postep->CzyPrzerwano()) Abort();
}

// Setting 7 shows the cases. For a user without limits it gives 7 if warehouse 7 exists, otherwise
// -1. For a user assigned 9 and 4, with 9 deleted, it gives 4, the first of the user's warehouses
// in their own order that still exists.
int TDmTRVWDWykazy::GetDomyslnyMagazyn(bool docelowyMM) {
  const int w = GetParam(docelowyMM ? 29 : 28, true)->GetAsInteger();
  if (GetParam(51, true)->GetAsInteger() == 0 || Baza->GetIleMagazynowUzytkownika() <= 0) {
    // A negative setting names no warehouse, so it is returned as it stands, without a query.
    if (w < 0) return w;
    // A deleted warehouse's id left in the setting names no warehouse.
    TKMQuery q;
    Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select MagId from Magazyn where MagId = " + IntToStr(w));
    q.Open();
    return q.GetEof() ? -1 : w;
  }
  // Among the user's warehouses only those that still exist: a deleted one's
  // id left in the links is passed over.
  TVelSetOfIntegers istniejace(100);
  // The limiting conditions were just tested above and are tested again inside, so the set comes
  // back holding only the user's existing warehouses, not all of them.
  GetMagazynyUzytkownika(&istniejace);
  if (istniejace.Contains(w)) return w;
  for (int i = 0; i < Baza->GetIleMagazynowUzytkownika(); ++i)
    if (istniejace.Contains(Baza->GetMagazynyUzytkownika(i))) return Baza->GetMagazynyUzytkownika(i);
  return -1;
}

bool TDmTRVWDWykazy::GetMagazynyUzytkownika(TVelSetOfIntegers* zbior) {
  // Every warehouse there is.
  TVelSetOfIntegers istniejace(100);
  {
    TKMQuery q;
    Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select MagId from Magazyn");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) istniejace.Add(q.FieldByName("MagId")->GetAsInteger());
  }
  if (zbior) zbior->CopySet(&istniejace);
  if (GetParam(51, true)->GetAsInteger() == 0 || Baza->GetIleMagazynowUzytkownika() <= 0) return false;
  if (zbior) {
    // The full copy made above serves the unlimited user; here it is replaced by the part assigned
    // to the user. The result can be an empty set together with true, when none of the assigned
    // warehouses exists any more.
    zbior->Clear();
    for (int i = 0; i < Baza->GetIleMagazynowUzytkownika(); ++i) {
      const int magId = Baza->GetMagazynyUzytkownika(i);
      if (istniejace.Contains(magId)) zbior->Add(magId);
    }
  }
  return true;
}

bool TDmTRVWDWykazy::DaneZmianyStawekVat(int towId, int magId, TDateTime dataDokumentu, short* stawka,
                                         long double* cenaZak, long double* cenaDet) {
  const TDateTime zmiana = ParamDataZmianyStawekVat->GetAsDateTime();
  // A TDateTime counts days and 0 stands for no date; comparing with 0.1 avoids an exact test of a
  // floating-point value.
  if (zmiana < 0.1) return false;
  // Whole days are compared. With a change on 1 January, a document of 31 December 18:00 goes on,
  // one of 1 January 00:00 is refused, and an undated one goes on.
  if (dataDokumentu >= 0.1 && DateOf(dataDokumentu) >= DateOf(zmiana)) return false;
  if (!ZapytanieZmianyStawekVat) ZapytanieZmianyStawekVat = new TKMQuery;
  // One query object is kept and reused by later calls, so it must be closed on every way out,
  // including an exception.
  TKMQuery* q = ZapytanieZmianyStawekVat;
  Baza->PowiazQuery(q);
  q->SetForwardOnly(true);
  // D.Data is fixed to a single day, so KolejnyWDniu is what decides which line comes first.
  q->GetSQL()->SetText(
      "select D.MagId, PD.Stawka, PD.CenaPoRab as CenaZak, PD.CenaDet\r\n"
      "from PozDok PD, Dok D\r\n"
      "where PD.DokId = D.DokId\r\n"
      "and   PD.TowId = " +
      IntToStr(towId) +
      "\r\n"
      "and   PD.TypPoz = 4\r\n"
      "and   D.Data = " +
      TdtTools::ToDBField(DateOf(zmiana), 9) +
      "\r\n"
      "and   D.Aktywny <> 0\r\n"
      "and   D.TypDok = 100\r\n"
      "order by D.Data asc, D.KolejnyWDniu asc");
  bool wziety = false;
  try {
    q->Open();
    for (q->First(); !q->GetEof(); q->Next()) {
      // The first line, replaced by the line of the warehouse asked for.
      const bool tenMagazyn = magId >= 0 && q->FieldByName("MagId")->GetAsInteger() == magId;
      // For magId 5 and lines of warehouses 2, 3 and 5, the values of 2 are taken, 3 is passed
      // over, 5 overwrites them and the loop ends. Without a line for 5 the values of 2 remain.
      // With a negative magId the first line ends the loop. With no line at all the outputs are
      // not touched.
      if (!wziety || tenMagazyn) {
        if (stawka) *stawka = StawkaVatZPola(q->FieldByName("Stawka"));
        if (cenaZak) *cenaZak = CenaZPola(q->FieldByName("CenaZak"));
        if (cenaDet) *cenaDet = CenaZPola(q->FieldByName("CenaDet"));
        wziety = true;
      }
      if (magId < 0 || tenMagazyn) break;
    }
  } catch (...) {
    q->Close();
    throw;
  }
  q->Close();
  return wziety;
}

namespace {

TTRVZaczep<TDataBilansuOtwarciaUstawien> DataBilansuOtwarciaUstawien;

}  // namespace

TDataBilansuOtwarciaUstawien UstawDateBilansuOtwarcia(TDataBilansuOtwarciaUstawien data) {
  return DataBilansuOtwarciaUstawien.Ustaw(std::move(data));
}

TDateTime ObliczDateBilansuOtwarcia(TDmTRVWDWykazy* wykazy) {
  // Tested first because calling an empty std::function would raise an error that says nothing
  // about the opening balance.
  if (!DataBilansuOtwarciaUstawien()) throw Exception("Nie można ustalić daty bilansu otwarcia");
  return DataBilansuOtwarciaUstawien()(wykazy);
}

TDateTime TDmTRVWDWykazy::GetDataBilansuOtwarcia() {
  // A separate flag is needed because 0 is a valid answer, meaning no opening balance. It is set
  // only after the calculation, so one that raises is tried again at the next call.
  if (!DataBilansuOtwarciaUstalona) {
    ZapamietanaDataBilansuOtwarcia = ObliczDateBilansuOtwarcia(this);
    DataBilansuOtwarciaUstalona = true;
  }
  return ZapamietanaDataBilansuOtwarcia;
}

AnsiString TDmTRVWDWykazy::PlikBlokadyLokalnej() {
  // The path follows from the settings file, so all programs that use the same file meet at the
  // same lock.
  const std::filesystem::path ustawienia(TRegistry::RootFile(HKEY_LOCAL_MACHINE));
  return (ustawienia.parent_path() / "pliki-lokalne.lock").string();
}

namespace {

AnsiString OpisBleduBlokady(const std::string& plik, int blad, const AnsiString& operacja) {
  AnsiString przyczyna;
  switch (blad) {
    case EACCES:
    case EPERM: przyczyna = "brak prawa zapisu w folderze"; break;
    case EROFS: przyczyna = "folder jest tylko do odczytu"; break;
    case ENOSPC:
    case EDQUOT: przyczyna = "brak miejsca na dysku"; break;
    case ENOENT:
    case ENOTDIR: przyczyna = "folder nie istnieje i nie można go utworzyć"; break;
    default: przyczyna = "błąd systemu " + IntToStr(blad); break;
  }
  return "Nie można utworzyć pliku blokady lokalnych plików „" + plik + "”: " + przyczyna +
         ". Nie można wykonać operacji: " + operacja;
}

}  // namespace

// Each true must be matched by one OdblokujPlikiLokalne, and a false or an exception by none.
// Nested calls only raise the count and do not wait.
bool TDmTRVWDWykazy::ZablokujPlikiLokalne(bool zglaszaj, const AnsiString& operacja) {
  if (licznikBlokadPlikow_ > 0) {
    ++licznikBlokadPlikow_;
    return true;
  }
  if (blokadaPlikow_ < 0) {
    const std::filesystem::path plik(PlikBlokadyLokalnej());
    std::error_code ec;
    // The error is ignored here because the open below fails too when the folder is missing, and
    // its errno supplies the reason.
    std::filesystem::create_directories(plik.parent_path(), ec);
    // flock belongs to the open file, so a second context in the same process, with its own
    // descriptor, is kept out as well. O_CLOEXEC stops a started program from inheriting the
    // descriptor and holding the lock on.
    blokadaPlikow_ = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (blokadaPlikow_ < 0) {
      // No file, no other instance: the cause is the folder.
      if (zglaszaj) throw Exception(OpisBleduBlokady(plik.string(), errno, operacja));
      return false;
    }
  }
  // The steady clock keeps the limit right when the system time is changed. At least one attempt
  // is made, and a failure of any kind is retried every 50 ms until the limit.
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(zglaszaj ? 10 : 1);
  while (::flock(blokadaPlikow_, LOCK_EX | LOCK_NB) != 0) {
    if (std::chrono::steady_clock::now() >= koniec) {
      if (zglaszaj) throw ETRVWDError(2929, operacja);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  licznikBlokadPlikow_ = 1;
  return true;
}

void TDmTRVWDWykazy::OdblokujPlikiLokalne() {
  if (licznikBlokadPlikow_ <= 0) return;
  // After two locks the first call lowers the count to 1 and keeps the lock; the second reaches 0
  // and releases it. The descriptor stays open for the next lock.
  if (--licznikBlokadPlikow_ == 0 && blokadaPlikow_ >= 0) ::flock(blokadaPlikow_, LOCK_UN);
}

void TDmTRVWDWykazy::ZamknijBlokadePlikow() {
  // The count is dropped whatever the nesting, so calls of OdblokujPlikiLokalne still to come do
  // nothing.
  licznikBlokadPlikow_ = 0;
  if (blokadaPlikow_ >= 0) ::close(blokadaPlikow_);
  blokadaPlikow_ = -1;
}

bool TDmTRVWDWykazy::GetKatalogZdjec(AnsiString* katalog) {
  if (katalog) katalog->clear();
  AnsiString folder;
  Baza->OdczytajKatalogZdjec(folder);
  folder = Trim(folder);
  if (folder.empty() || !DirectoryExists(folder)) return false;
  if (katalog) *katalog = folder;
  return true;
}

namespace {

// The file's canonical path lies inside the folder's canonical path (a link
// in the folder that leads out of it does not).
bool WKatalogu(const AnsiString& folder, const AnsiString& plik) {
  std::error_code blad;
  const std::filesystem::path k = std::filesystem::canonical(std::filesystem::path(folder), blad);
  if (blad) return false;
  const std::filesystem::path p = std::filesystem::canonical(std::filesystem::path(plik), blad);
  if (blad) return false;
  // Whole path components are compared, not characters, so "/a/foto2/x.jpg" is not taken to lie in
  // "/a/foto". Something of the file's path must be left over at the end, which rules out the
  // folder itself.
  auto ik = k.begin(), ip = p.begin();
  for (; ik != k.end(); ++ik, ++ip)
    if (ip == p.end() || *ik != *ip) return false;
  return ip != p.end();
}

}  // namespace

bool TDmTRVWDWykazy::SciezkaZdjecia(const AnsiString& plik, bool zglaszaj, const AnsiString& katalog,
                                    AnsiString& sciezka) {
  sciezka.clear();
  const AnsiString nazwa = Trim(plik);
  if (nazwa.empty()) return false;
  AnsiString folder = Trim(katalog);
  // An empty name and an unavailable pictures' folder give false even with zglaszaj; only the
  // check further down raises.
  if (folder.empty() && !GetKatalogZdjec(&folder)) return false;
  // The name comes from the database: it must not lead outside the folder.
  const bool bezpieczna = nazwa.find_first_of("/\\") == AnsiString::npos && nazwa.find("..") == AnsiString::npos;
  // Built for a refused name too, but the disk is not asked about it: both conditions below test
  // bezpieczna first. That test also refuses ".." inside a name, as in "a..b.jpg".
  AnsiString pelna = IncludeTrailingPathDelimiter(folder) + nazwa;
  // A file whose name is in an old 8-bit encoding is found by how it reads.
  if (bezpieczna && !FileExists(pelna))
    for (const TPlikZdjecia& p : PlikiZdjecWKatalogu(folder))
      if (p.Nazwa == nazwa) {
        // The bytes on the disk are needed to open the file, since the name as it reads does not
        // exist there. The first match in the folder's order wins.
        pelna = IncludeTrailingPathDelimiter(folder) + p.NazwaNaDysku;
        break;
      }
  if (!bezpieczna || !FileExists(pelna) || !WKatalogu(folder, pelna)) {
    if (zglaszaj) throw Exception("Nie znaleziono pliku zdjęcia");
    return false;
  }
  sciezka = pelna;
  return true;
}

// A folder that cannot be opened gives an empty list, and an error on the way ends the list with
// the files found so far.
std::vector<TPlikZdjecia> PlikiZdjecWKatalogu(const AnsiString& katalog) {
  std::vector<TPlikZdjecia> pliki;
  std::error_code blad;
  // Names are read as bytes: a name that is not UTF-8 is still a file.
  for (std::filesystem::directory_iterator i(std::filesystem::path(std::string(katalog)), blad), koniec;
       !blad && i != koniec; i.increment(blad)) {
    // A separate error code, so that an entry that cannot be examined is skipped without ending
    // the whole loop through blad.
    std::error_code b;
    if (!i->is_regular_file(b)) continue;
    const std::string bajty = i->path().filename().string();
    // The length is tested first because substr would raise for a start beyond a shorter name.
    // "A.JPG" passes; "a.jpeg" does not, as its last four bytes are "jpeg".
    if (bajty.size() < 4 || LowerCase(bajty.substr(bajty.size() - 4)) != ".jpg") continue;
    pliki.push_back({FileNameText(bajty), bajty});
  }
  return pliki;
}

// The limit counts characters, not bytes: "żółw" has 4 characters in 7 bytes, so n = 5 leaves it
// whole and n = 3 gives "żół". The second trim removes a space left at the cut: "ab cd" with n = 3
// gives "ab".
AnsiString ObetnijTekst(const AnsiString& tekst, int n) {
  AnsiString t = Trim(tekst);
  if (n < 0) n = 0;
  // No more bytes than n: no more characters either.
  if (t.size() > static_cast<size_t>(n) && vcl::utf8::Length(t) > static_cast<size_t>(n)) t = Trim(vcl::utf8::Left(t, n));
  return t;
}

AnsiString ListaIdowNaTekst(const TVelSetOfIntegers* zbior, int wciecie, int naLinie) {
  // The caller has to handle the empty text itself before placing it between the brackets of an
  // "in" condition.
  if (!zbior || zbior->GetCount() == 0) return "";
  const AnsiString wciecieTekst(std::clamp(wciecie, 0, 80), ' ');
  // The lower bound of 1 also keeps the remainder below from dividing by zero. For ids 1 to 5 with
  // indent 2 and naLinie 2 the lines are "  1, 2,", "  3, 4," and "  5".
  naLinie = std::clamp(naLinie, 1, 64);
  AnsiString wynik = wciecieTekst;
  for (int i = 0; i < zbior->GetCount(); ++i) {
    if (i > 0) wynik += i % naLinie == 0 ? ",\r\n" + wciecieTekst : ", ";
    wynik += IntToStr(zbior->GetValues(i));
  }
  return wynik;
}

namespace {

// The Polish letters of Windows-1250 that the special-character form keeps.
const char32_t LiteryPolskie[] = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

// The backslash is missing from the list, so it is itself encoded as \5C, and that keeps the
// decoding unambiguous. Space, both quotes, the semicolon and the tilde are encoded too. The cast
// is needed because isalnum does not accept negative values, and the limit of 128 keeps the locale
// from adding letters.
bool ZnakBezZmian(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u) && u < 128) return true;
  return AnsiString("!#$%&()*+,-./:<=>?@[]^_{|}").find(c) != AnsiString::npos;
}

int CyfraSzesnastkowa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

AnsiString ZakodujZnakiSpecjalne(const AnsiString& tekst) {
  AnsiString wynik;
  size_t i = 0;
  while (i < tekst.size()) {
    // A Polish letter stays whole (its UTF-8 bytes).
    size_t nastepny = i;
    const char32_t znak = vcl::utf8::Next(tekst, nastepny);
    // The search length leaves out the array's closing zero, which is not a letter. Other
    // characters beyond ASCII fall through and are encoded byte by byte: "é" becomes \C3\A9, while
    // "ż" stays.
    if (static_cast<unsigned char>(tekst[i]) >= 0x80 &&
        std::char_traits<char32_t>::find(LiteryPolskie, std::size(LiteryPolskie) - 1, znak)) {
      wynik.append(tekst, i, nastepny - i);
      i = nastepny;
      continue;
    }
    const char c = tekst[i++];
    if (ZnakBezZmian(c)) {
      wynik += c;
    } else {
      // Room for the backslash, two digits and the closing zero. The cast to unsigned char keeps a
      // byte from 0x80 up at two digits instead of a sign-extended number.
      char kod[4];
      std::snprintf(kod, sizeof kod, "\\%02X", static_cast<unsigned char>(c));
      wynik += kod;
    }
  }
  return wynik;
}

AnsiString OdkodujZnakiSpecjalne(const AnsiString& tekst) {
  AnsiString wynik;
  for (size_t i = 0; i < tekst.size(); ++i) {
    // Both digits must lie within the text, so a "\4" at its end is copied unchanged. For "\20", h
    // is 2 and l is 0, which gives byte 32, a space.
    const int h = tekst[i] == '\\' && i + 2 < tekst.size() ? CyfraSzesnastkowa(tekst[i + 1]) : -1;
    const int l = h >= 0 ? CyfraSzesnastkowa(tekst[i + 2]) : -1;
    if (l >= 0) {
      wynik += static_cast<char>(h * 16 + l);
      // Skips the two digits; the loop's own step passes the backslash.
      i += 2;
    } else {
      wynik += tekst[i];
    }
  }
  return wynik;
}
