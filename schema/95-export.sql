-- Payment export.

-- An export run whose export file has not got its own name yet. Written
-- when the run starts and in the transaction of every settlement of the
-- run: the export file and archive copy, the temporary files they are
-- written as (PlikTymczasowy, ArchiwumTymczasowe: empty for an archive
-- written in place), their lengths up to the last settled transfer, how
-- many transfers and settled documents that is. Removed once the file has
-- its name; a row left by a run that was killed lets the program finish the
-- file (or remove it, with nothing settled) at its next start.
-- Stanowisko, Uzytkownik, Proces: the workstation (host name), system user
-- and process of the run; only that workstation finishes it.
-- PlikWezel: the temporary export file's identity on its disk (device,
-- inode, birth time), which its rename keeps: after a kill with the
-- temporary file gone, a file under the name is the run's only with it.
CREATE TABLE EksportPrzebieg (
  PrzebiegId INTEGER PRIMARY KEY AUTOINCREMENT,
  Program TEXT COLLATE PL NOT NULL,
  Plik TEXT COLLATE PL NOT NULL,
  Archiwum TEXT COLLATE PL NOT NULL DEFAULT '',
  Rozpoczety REAL NOT NULL,
  DlugoscEksportu INTEGER NOT NULL DEFAULT 0,
  DlugoscArchiwum INTEGER NOT NULL DEFAULT 0,
  Przelewy INTEGER NOT NULL DEFAULT 0,
  Dokumenty INTEGER NOT NULL DEFAULT 0,
  Stanowisko TEXT COLLATE PL NOT NULL DEFAULT '',
  Uzytkownik TEXT COLLATE PL NOT NULL DEFAULT '',
  Proces INTEGER NOT NULL DEFAULT 0,
  PlikTymczasowy TEXT COLLATE PL NOT NULL DEFAULT '',
  ArchiwumTymczasowe TEXT COLLATE PL NOT NULL DEFAULT '',
  PlikWezel TEXT COLLATE PL NOT NULL DEFAULT '',
  Rozliczanie INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX EksportPrzebiegProgram ON EksportPrzebieg (Program);

-- The payment documents (type 51) a run's settlements created, written in the
-- same transaction as each settlement: after a run whose temporary file was
-- lost they tell which documents are settled without a bank file.
CREATE TABLE EksportPrzebiegDok (
  PrzebiegId INTEGER NOT NULL,
  DokId INTEGER NOT NULL,
  PRIMARY KEY (PrzebiegId, DokId)
);
