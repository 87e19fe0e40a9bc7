#pragma once
// The export file of a run: written under a temporary name in the export
// folder and given its own name only when the run ends, so the bank program
// never imports a half-written file. A run that did not end well keeps in
// the file exactly the transfers of the documents it settled; what the user
// is told then.
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMFile;
class TSaveDialog;

// A run's file sciezka is written as a temporary file beside it under an
// unpredictable name, created exclusively, never through a link, and held
// open until it gets its name or goes.
// Creates the temporary file of sciezka (one left by an earlier failed
// rename stays on the disk) and opens it for writing at 0.
std::unique_ptr<TMFile> UtworzPlikTymczasowy(const AnsiString& sciezka);
// The name of sciezka's open temporary file; empty when there is none.
AnsiString NazwaTymczasowa(const AnsiString& sciezka);
// Takes over tymczasowa, left by a run that was killed, as the temporary file
// of sciezka; raises when it is missing, not a plain file or still in use.
void PrzejmijPlikTymczasowy(const AnsiString& sciezka, const AnsiString& tymczasowa);
// Removes sciezka's temporary file (when its name still names it).
void UsunPlikTymczasowy(const AnsiString& sciezka);
// Lets go of sciezka's temporary file without touching it.
void ZwolnijPlikTymczasowy(const AnsiString& sciezka);

// The part of a run's export file and archive copy that holds the transfers
// of documents already settled: both lengths just after the last settled
// transfer, and how many transfers and documents that is.
struct TCzescRozliczona {
  std::int64_t DlugoscEksportu = 0;
  std::int64_t DlugoscArchiwum = 0;
  int Przelewy = 0;
  int Dokumenty = 0;
  // Transfers written since the last settlement.
  int Nierozliczone = 0;

  // A transfer written to the files.
  void Zapisano() { ++Nierozliczone; }
  // After a committed settlement: everything written so far belongs to the
  // dokumenty documents settled by the run up to now.
  void Rozliczono(const TMFile* eksport, const TMFile* archiwum, int dokumenty);
};

// Flushes a written file, or a folder's entries, to the disk; an error raises.
void ZapiszNaDysk(const AnsiString& sciezka);
void ZapiszKatalogNaDysk(const AnsiString& katalog);

// After a run whose files are closed. udany: the temporary file, flushed to
// disk, becomes sciezka, replacing a file of that name, and the folder is
// flushed; a failing rename raises and leaves the temporary file; an archive
// written under its temporary name gets its name first. Otherwise the
// temporary files are removed, and an archive copy written in place too when
// nothing was written to it.
// zachowaj false: a file under sciezka is replaced (an archive of its own
// name that holds only its run's lines).
void ZakonczPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum, bool udany,
                         bool zachowaj = true);

// Makes a file cut just after its last settled transfer whole again in its
// format (a table's record count and end mark); empty for a text file whose
// lines stand on their own.
using TDomkniecie = std::function<void(const AnsiString& sciezka)>;

// The temporary file of sciezka, flushed to disk, becomes sciezka and the
// folder is flushed; a failing rename raises and leaves the temporary file.
// zachowaj: a file under the name (written meanwhile by another program: a
// run moves the earlier one aside when it opens its files) is kept
// (ZachowajPlik); otherwise it is replaced (an archive copy's earlier copy).
void NadajNazwePliku(const AnsiString& sciezka, bool zachowaj = false);

// After a run that did not end well, files closed: the temporary file cut to
// czesc's length (then domknij) becomes sciezka exactly as after a run that
// ended well, the archive copy is cut likewise: in place, or, when it is
// written under its temporary name, that file cut and renamed. With no
// settled document the export file and an archive written in place are
// removed, a temporary archive too (the archive of an earlier run stays).
// True when a final file was written.
bool ZakonczPrzerwanyPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum,
                                  const TCzescRozliczona& czesc, const TDomkniecie& domknij = {});

// The warning after a run that did not end well but settled documents: the
// file (and archive copy) holding their transfers, how many, and the numbers
// (the first NumerowWOknie of them; the whole list then goes to the file
// NazwaListyDokumentow of sciezka, named in the text).
AnsiString KomunikatPrzerwanegoEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum,
                                        const TCzescRozliczona& czesc, const std::vector<AnsiString>& rozliczone);

// The warning after a run without settlement that did not end well: the
// transfers it wrote before it stopped are in the file sciezka.
AnsiString KomunikatPrzerwanegoBezRozliczenia(const AnsiString& sciezka, const TCzescRozliczona& czesc);

// The warning after a run that did not end well but settled documents while
// no file holds their transfers; a long list likewise goes beside sciezka.
AnsiString KomunikatRozliczonych(const std::vector<AnsiString>& rozliczone, const AnsiString& sciezka = "");

// How many document numbers a message box lists.
constexpr size_t NumerowWOknie = 20;
// The first NumerowWOknie numbers joined with ", "; a longer list ends with
// "... i N innych." and the name of the text file beside sciezka that holds
// all of them under naglowek (none written when sciezka is empty).
AnsiString ListaNumerow(const std::vector<AnsiString>& numery, const AnsiString& sciezka, const AnsiString& naglowek);
// The text file that lists a run's documents: sciezka + ".rozliczone.txt".
AnsiString NazwaListyDokumentow(const AnsiString& sciezka);
// Writes naglowek and the numbers, one a line, to that file (never through a
// link); answers its name, empty when it could not be written.
AnsiString ZapiszListeDokumentow(const AnsiString& sciezka, const AnsiString& naglowek,
                                 const std::vector<AnsiString>& numery);

// The box after a file of the run could not be made: "Błąd otwarcia pliku"
// with the path and the cause a person can act on (a missing or read-only
// folder, a read-only disk, no space, a folder of that name, the file in
// use); an unknown cause keeps the old guess and the error as a detail.
AnsiString KomunikatBleduOtwarcia(const AnsiString& sciezka, const std::exception& blad);

// A finished export file is never deleted or replaced by a run: an earlier
// file of a run's name is kept beside it under a name that says when it was
// written, and the run's messages say where.
// Moves a plain file at sciezka (not a link, folder or anything else) to
// sciezka + "." + the time it was last written (yyyymmdd_hhnnss, then "_2",
// "_3" ... when taken), never over a file there; answers that name (empty:
// no plain file there) and remembers it for the messages about sciezka. A
// failing rename raises.
AnsiString ZachowajPlik(const AnsiString& sciezka);
// When a run opens its files: forgets what was kept from sciezka before and
// keeps the file there now (ZachowajPlik); true when one was kept.
bool OdsunPoprzedniPlik(const AnsiString& sciezka);
// The names the files kept from sciezka went to since its run opened it.
std::vector<AnsiString> ZachowanePliki(const AnsiString& sciezka);
// What is known of the file kept under cel (how many settled transfers it
// holds), said after its name in the messages.
void OpiszZachowany(const AnsiString& cel, const AnsiString& opis);
// The sentences naming them ("" when none), for the end of a message.
AnsiString ZdanieOZachowanych(const AnsiString& sciezka);
// A file found under a killed run's name when the run is finished later is
// not the run's (a later run's): it is moved to sciezka + "." + the date and
// time now (yyyymmdd_hhnnss, then "_2", "_3" ... when taken), never
// replacing a file there. Answers that name; empty when no plain file was
// there. A failing rename raises.
AnsiString OdsunPozniejszyPlik(const AnsiString& sciezka);
// "Eksport zobowiązań zakończono", with the files kept from sciezka.
AnsiString KomunikatZakonczenia(const AnsiString& sciezka);
// The message after a run that did not end well and left no file under
// sciezka, with the files kept from it.
AnsiString KomunikatBezPliku(const AnsiString& sciezka, bool odsuniety = false);
// The message of a run that ended without writing a transfer: it leaves no
// file (and names the files kept from it).
AnsiString KomunikatBezPrzelewow(const AnsiString& sciezka, bool odsuniety = false);

// A folder as typed without its trailing separators; the root folder "/"
// stays "/".
AnsiString KatalogBezSeparatora(const AnsiString& katalog);
// nazwa in katalog: "/" + nazwa in the root folder, nazwa alone without one.
AnsiString SciezkaWKatalogu(const AnsiString& katalog, const AnsiString& nazwa);
// The folder of a path ("/" for a file in the root folder, "" without one).
AnsiString KatalogSciezki(const AnsiString& sciezka);

// The question before a run takes the name of an existing file: "Plik ...
// już istnieje. Czy usunąć go?" (OK/Cancel); true when there is none or OK.
// The earlier file is then kept aside (OdsunPoprzedniPlik), never deleted.
bool ZgodaNaNazwe(const AnsiString& sciezka);

// The files a run writes: the export file (its temporary file open)
// and its archive copy (null without one).
struct TPlikiEksportu {
  std::unique_ptr<TMFile> Eksport;
  std::unique_ptr<TMFile> Archiwum;
  // The export file's own name (NazwaTymczasowa of it is written).
  AnsiString Sciezka;
  AnsiString SciezkaArchiwum;
  // An earlier file of the name was kept aside (OdsunPoprzedniPlik).
  bool Odsuniety = false;
  TPlikiEksportu();
  ~TPlikiEksportu();
};

// Asks for the export file with the dialog, proposing nazwa in katalogWymiany
// (without a trailing separator). A name without an extension gets the
// filter's first one; an existing file is kept aside (OdsunPoprzedniPlik)
// after the question "... już istnieje. Czy usunąć go?". Opens it under its temporary name and,
// when katalogArchiwum is not empty, the archive copy nazwaArchiwum there
// (in katalogWymiany with "Arch_" in front when that is the same folder, or
// when the archive folder cannot be created, after telling the user): in
// place, or with archiwumTymczasowe under its temporary name, so that an
// earlier copy of that name stays until the run's copy replaces it.
// False when the dialog or the question is cancelled, or when a file cannot
// be opened ("Błąd otwarcia pliku ...", nothing left open).
bool OtworzPlikiEksportu(TSaveDialog* dialog, const AnsiString& katalogWymiany, const AnsiString& nazwa,
                         const AnsiString& katalogArchiwum, const AnsiString& nazwaArchiwum, TPlikiEksportu& pliki,
                         bool archiwumTymczasowe = false);
