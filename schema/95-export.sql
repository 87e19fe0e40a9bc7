-- Payment export.

-- An export run that settled documents while its export file has not got
-- its own name yet. Written in the transaction of every settlement of the
-- run: the export file and archive copy (the export file sits under its
-- temporary name until then) with their lengths up to the last settled
-- transfer, how many transfers and settled documents that is. Removed once
-- the file has its name; a row left by a run that was killed lets the
-- program finish the file at its next start.
CREATE TABLE EksportPrzebieg (
  PrzebiegId INTEGER PRIMARY KEY AUTOINCREMENT,
  Program VARCHAR(40) NOT NULL,
  Plik VARCHAR(1000) NOT NULL,
  Archiwum VARCHAR(1000) NOT NULL DEFAULT '',
  Rozpoczety REAL NOT NULL,
  DlugoscEksportu INTEGER NOT NULL DEFAULT 0,
  DlugoscArchiwum INTEGER NOT NULL DEFAULT 0,
  Przelewy INTEGER NOT NULL DEFAULT 0,
  Dokumenty INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX EksportPrzebiegProgram ON EksportPrzebieg (Program);
