-- The core of every database: settings, change log, users and their rights.
-- Texts use the collation PL that the programs' connection registers.

-- Settings: the parameters of named configuration sets. Narzucony = 1 marks
-- a value that the head office imposes.
CREATE TABLE Konfig (
  KonfigId INTEGER PRIMARY KEY,
  ParGrupa TEXT COLLATE PL NOT NULL,
  ParNazwa TEXT COLLATE PL NOT NULL,
  ParWartosc TEXT COLLATE PL,
  Narzucony INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX KonfigParametr ON Konfig (ParGrupa, ParNazwa);

-- The change log: one row per change of a catalogue record.
CREATE TABLE RejestrZmian (
  RzId INTEGER PRIMARY KEY,
  Kod INTEGER NOT NULL,
  Opis TEXT COLLATE PL,
  Tabela INTEGER NOT NULL,
  Id INTEGER,
  Id2 INTEGER,
  Opis2 TEXT COLLATE PL,
  UzId INTEGER,
  Czas REAL NOT NULL
);
CREATE INDEX RejestrZmianRekord ON RejestrZmian (Tabela, Id);

-- Users, their rights (one row per right number 0..94) and their links
-- (RodzajPow 2000: an assigned warehouse, Id = MagId).
CREATE TABLE Uzytkownik (
  UzId INTEGER PRIMARY KEY,
  Identyfikator TEXT COLLATE PL NOT NULL,
  Nazwisko TEXT COLLATE PL,
  Haslo TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  NrKasjera INTEGER,
  KodKasjera TEXT COLLATE PL,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Uprawnienie (
  UzId INTEGER NOT NULL,
  Rodzaj INTEGER NOT NULL,
  PRIMARY KEY (UzId, Rodzaj)
);
CREATE TABLE PowiazanieUz (
  UzId INTEGER NOT NULL,
  RodzajPow INTEGER NOT NULL,
  Id INTEGER NOT NULL
);
CREATE INDEX PowiazanieUzUzytkownik ON PowiazanieUz (UzId, RodzajPow);

-- Database upgrades present (117: warehouse lots are in use).
CREATE TABLE Upgrade (
  Nr INTEGER PRIMARY KEY,
  Data REAL
);

-- A new database has one administrator holding every right.
INSERT INTO Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) VALUES (1, 'admin', 'Administrator', 1);
WITH RECURSIVE Prawo(Nr) AS (SELECT 0 UNION ALL SELECT Nr + 1 FROM Prawo WHERE Nr < 94)
INSERT INTO Uprawnienie (UzId, Rodzaj) SELECT 1, Nr FROM Prawo;
